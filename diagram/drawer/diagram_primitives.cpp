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

namespace {

// Writes the label's bytes from `from` to `to`, which a file may make
// megabytes long, as far as they can reach the canvas (text_end_reaching_canvas)
// when they start within its reach along their line: a few hundred bytes of
// them tell where. A long part that starts further out but reaches it later
// (a long label stands left of its symbol by its length) is handed over as it
// is: the canvas walks it to where it reaches in any case, and measuring it
// would walk it twice more. What cannot reach is not written, as an empty
// text is not.
void write_label_part(Canvas& canvas, const FontSpec& font, int x, int y, const std::string& label, size_t from,
                      size_t to) {
  const PenSpan span = pens_reaching_canvas(canvas, x, y, font.angle);
  const bool reaches_from_further_out = span.first > 0 && span.last >= span.first;
  const size_t end =
      reaches_from_further_out ? to : text_end_reaching_canvas(canvas, x, y, font.angle, label, from, to);
  if (end > from) write_text_part(canvas, x, y, label, from, end);
}

}  // namespace

void draw_diagram_label(Canvas& canvas, FontSpec& font, const std::string& label, int single_byte, int x, int y) {
  // The whole label is looked through for its number, though little of it
  // may show: the font left after it, which the free circuits' numbers are
  // written in, says whether it has one.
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
    if (!label.empty()) write_label_part(canvas, font, x, y, label, 0, label.size());
    return;
  }
  if (digit > 0) write_label_part(canvas, font, x, y, label, 0, digit);
  font.size = 8;
  canvas.set_font(font);
  const int n = static_cast<int>(digit);
  const int number_x = large ? x + 8 * n + (digit > 0 && label[digit - 1] == 'L' ? 0 : 2) : x + 6 * n;
  write_label_part(canvas, font, number_x, large ? y + 3 : y + 2, label, digit, label.size());
}
