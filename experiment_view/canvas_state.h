// The settings of a canvas as this program last set them. The canvas keeps
// pen, brush, text colour and font between calls but cannot be asked for
// them, and several steps change one setting while keeping the others, so
// every setting goes through here.
#pragma once
#include "platform/canvas.h"

struct CanvasSettings {
  int pen_width = 1;
  int pen_colour = 0;
  PenStyle pen_style = PenStyle::Solid;
  int brush_colour = 0xFFFFFF;
  int text_colour = 0;
  FontSpec font;
};

CanvasSettings& canvas_settings(const Canvas& canvas);
// Starts a canvas again from the canvas defaults. A canvas's settings also
// go when the canvas is destroyed.
void forget_canvas_settings(const Canvas& canvas);

void set_pen(Canvas& canvas, int width, int colour, PenStyle style);
void set_pen_width(Canvas& canvas, int width);
void set_pen_colour(Canvas& canvas, int colour);
void set_pen_style(Canvas& canvas, PenStyle style);
void set_brush_colour(Canvas& canvas, int colour);
void set_text_colour(Canvas& canvas, int colour);
void set_font(Canvas& canvas, const FontSpec& font);
void set_font_size_bold(Canvas& canvas, int size, int bold);

// Draws a picture when there is one; white is the transparent colour.
void draw_transparent(Canvas& canvas, const Picture* picture, int x, int y, int w = 0, int h = 0);
void draw_opaque(Canvas& canvas, const Picture* picture, int x, int y, int w = 0, int h = 0);
