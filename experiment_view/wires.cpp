// Wires as polylines in their colour and the chosen thickness; text
// annotations line by line in their own font.
#include "base/gbk.h"
#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"

void draw_wire_polyline(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour) {
  const CanvasSettings& s = canvas.settings;
  set_pen(canvas, pen_width, colour, s.pen_style);
  // The segments from point to point, as one stroke.
  if (points.size() >= 2) canvas.polyline(points);
}

void draw_wire_polyline(const std::vector<Point>& points, int pen_width, int colour) {
  if (experiment_surfaces.back) draw_wire_polyline(*experiment_surfaces.back, points, pen_width, colour);
}

void draw_annotation(Canvas& canvas, const Annotation& annotation) {
  set_font(canvas, annotation.font);
  set_text_colour(canvas, annotation.colour);
  // Only the lines that can reach the canvas, found walking the text up to
  // the last of them (an annotation may hold hundreds of thousands).
  const std::string& text = annotation.text;
  const LineSpan shown = lines_reaching_canvas(canvas, annotation.y, annotation.line_height);
  size_t start = 0;
  for (long long line = 0; line <= shown.last; ++line) {
    const size_t end = gbk_find_at_boundary(text, "\r\n", start);
    if (line >= shown.first)
      canvas.text(annotation.x,
                  cut_toward_zero(static_cast<double>(annotation.y) +
                                  static_cast<double>(annotation.line_height) * static_cast<double>(line)),
                  text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
}
