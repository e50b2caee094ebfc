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
  // Only the lines that can reach the canvas (an annotation may hold
  // hundreds of thousands).
  for_each_line_reaching_canvas(
      canvas, annotation.text, annotation.y, annotation.line_height, [&](long long line, const std::string& piece) {
        canvas.text(annotation.x,
                    cut_toward_zero(static_cast<double>(annotation.y) +
                                    static_cast<double>(annotation.line_height) * static_cast<double>(line)),
                    piece);
      });
}
