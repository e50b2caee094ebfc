/*
 * Records each setting in canvas.settings and then hands it to the canvas itself. The pen goes out
 * whole, so the setters for one pen property fetch the other two from that record. A pen set
 * directly on the canvas would leave the record stale, and the next set_pen_width would bring the
 * old colour back. The two picture functions skip a null picture.
 */
#include "experiment_view/canvas_state.h"

void set_pen(Canvas& canvas, int width, int colour, PenStyle style) {
  CanvasSettings& s = canvas.settings;
  s.pen_width = width;
  s.pen_colour = colour;
  s.pen_style = style;
  canvas.set_pen(width, colour, style);
}

void set_pen_width(Canvas& canvas, int width) {
  const CanvasSettings& s = canvas.settings;
  set_pen(canvas, width, s.pen_colour, s.pen_style);
}

void set_pen_colour(Canvas& canvas, int colour) {
  const CanvasSettings& s = canvas.settings;
  set_pen(canvas, s.pen_width, colour, s.pen_style);
}

void set_pen_style(Canvas& canvas, PenStyle style) {
  const CanvasSettings& s = canvas.settings;
  set_pen(canvas, s.pen_width, s.pen_colour, style);
}

void set_brush_colour(Canvas& canvas, int colour) {
  canvas.settings.brush_colour = colour;
  canvas.set_brush(colour, true);
}

void set_text_colour(Canvas& canvas, int colour) {
  canvas.settings.text_colour = colour;
  canvas.set_text_colour(colour);
}

void set_font(Canvas& canvas, const FontSpec& font) {
  canvas.settings.font = font;
  canvas.set_font(font);
}

void set_font_size_bold(Canvas& canvas, int size, int bold) {
  // Works on a copy so that the other font fields keep their values and set_font still does the
  // recording.
  FontSpec font = canvas.settings.font;
  font.size = size;
  font.bold = bold;
  set_font(canvas, font);
}

void draw_transparent(Canvas& canvas, const Picture* picture, int x, int y, int w, int h) {
  if (picture) canvas.draw_picture(*picture, x, y, PictureMode::Transparent, 0xFFFFFF, w, h);
}

void draw_opaque(Canvas& canvas, const Picture* picture, int x, int y, int w, int h) {
  if (picture) canvas.draw_picture(*picture, x, y, PictureMode::Copy, 0xFFFFFF, w, h);
}
