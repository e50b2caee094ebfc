// The drawing steps' way of changing a canvas's settings: through here,
// so that what was set stays known (the canvas's settings member).
#pragma once
#include "platform/canvas.h"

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
