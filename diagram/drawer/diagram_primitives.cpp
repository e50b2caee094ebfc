#include "diagram/drawer/diagram_primitives.h"

#include "base/symbols.h"

void set_diagram_pen(Canvas& canvas, DiagramPen& pen, int width, int colour) {
  pen.width = width;
  pen.colour = colour;
  canvas.set_pen(width, colour);
}

void set_diagram_pen_width(Canvas& canvas, DiagramPen& pen, int width) {
  set_diagram_pen(canvas, pen, width, pen.colour);
}

void draw_junction_dot(Canvas& canvas, int x, int y) { canvas.line(x, y, x, y); }

const std::string& flip_side_text(const std::string& side) {
  static const std::string left = kLeft, right = kRight, none;
  if (side == left) return right;
  if (side == right) return left;
  return none;
}

void draw_diagram_label(Canvas& canvas, FontSpec& font, const std::string& label, int single_byte, int x, int y) {
  size_t digit = 0;
  while (digit < label.size() && !(label[digit] >= '0' && label[digit] <= '9')) {
    // A GBK trail byte may look like a digit: step by characters.
    const unsigned char c = static_cast<unsigned char>(label[digit]);
    digit += (c >= 0x81 && digit + 1 < label.size()) ? 2 : 1;
  }
  const bool large = single_byte == 1;
  font.bold = 0;
  font.size = large ? 11 : 9;
  canvas.set_font(font);
  // An empty text shows nothing and is not written.
  if (digit >= label.size()) {
    if (!label.empty()) canvas.text(x, y, label);
    return;
  }
  const std::string prefix = label.substr(0, digit);
  if (!prefix.empty()) canvas.text(x, y, prefix);
  font.size = 8;
  canvas.set_font(font);
  const int n = static_cast<int>(prefix.size());
  if (large) canvas.text(x + 8 * n + (!prefix.empty() && prefix.back() == 'L' ? 0 : 2), y + 3, label.substr(digit));
  else canvas.text(x + 6 * n, y + 2, label.substr(digit));
}
