#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

LineSpan lines_reaching_canvas(Canvas& canvas, double y, double line_height) {
  // Line k shows when its top stands within the reach of the canvas's rows,
  // a pixel more for the callers' rounding of its place.
  const double reach = canvas.text_reach() + 1.0;
  const double above = -reach - y, below = canvas.height() + reach - y;  // the room for line_height * k
  if (line_height == 0) return above <= 0 && 0 <= below ? LineSpan{0, LLONG_MAX} : LineSpan{};
  const double first = std::max(0.0, std::ceil((line_height > 0 ? above : below) / line_height));
  const double last = std::floor((line_height > 0 ? below : above) / line_height);
  if (last < first) return {};
  return {static_cast<long long>(first), static_cast<long long>(std::min(last, 0x1p62))};
}

PenSpan pens_reaching_canvas(Canvas& canvas, double x, double y, int angle) {
  const double reach = canvas.text_reach();
  const double turn = angle / 10.0 * M_PI / 180.0;
  // The pen positions p whose point (x, y) + p (cos, -sin) of the turn
  // stands within reach of the canvas, one axis after the other.
  PenSpan span{-HUGE_VAL, HUGE_VAL};
  const auto within = [&](double from, double step, double size) {
    if (std::abs(step) < 1e-9) {
      if (from < -reach || from > size + reach) span.last = -HUGE_VAL;
      return;
    }
    const double a = (-reach - from) / step, b = (size + reach - from) / step;
    span.first = std::max(span.first, std::min(a, b));
    span.last = std::min(span.last, std::max(a, b));
  };
  within(x, std::cos(turn), canvas.width());
  within(y, -std::sin(turn), canvas.height());
  return span;
}

size_t text_end_reaching_canvas(Canvas& canvas, int x, int y, int angle, const std::string& text, size_t from,
                                size_t to) {
  to = std::min(to, text.size());
  if (from >= to || to - from <= kTextDrawnWhole) return to;
  const PenSpan span = pens_reaching_canvas(canvas, x, y, angle);
  if (span.last < std::max(span.first, 0.0)) return from;
  // The character after a start stands at the start's width, less any
  // kerning with its neighbour, which is far less than a reach: past a
  // start wider than the span by a reach more, none reaches the canvas.
  const double beyond = span.last + canvas.text_reach();
  // A cut before the first character with a script of its own would draw
  // the characters before it in no script (in other faces, in some fonts),
  // however far that character stands: the part goes on to it.
  const size_t scripted = canvas.first_scripted_char(text, from, to);
  const size_t least = scripted < to ? scripted + gbk_char_len(text, scripted) : from;
  size_t end = from;
  for (size_t most = 256;; most *= 2) {
    while (end < to && (end - from < most || end < least)) end += gbk_char_len(text, end);
    if (end >= to) return to;
    if (canvas.text_width(text.substr(from, end - from)) > beyond) return end;
  }
}

void write_text_part(Canvas& canvas, int x, int y, const std::string& text, size_t from, size_t to) {
  if (from == 0 && to >= text.size()) canvas.text(x, y, text);
  else canvas.text(x, y, text.substr(from, to - from));
}
