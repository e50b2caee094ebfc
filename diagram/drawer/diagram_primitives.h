// The drawing primitives of the simplified diagram: lines, junction dots,
// the side flip and the label with its number as a subscript. The canvas
// keeps pen and font but offers no getters, so the drawer carries its own
// copy of them in DiagramPen and FontSpec.
#pragma once
#include <string>

#include "platform/canvas.h"

// The pen the drawer last set on the canvas.
struct DiagramPen {
  int width = 0;
  int colour = 0;
};

void set_diagram_pen(Canvas& canvas, DiagramPen& pen, int width, int colour);
void set_diagram_pen_width(Canvas& canvas, DiagramPen& pen, int width);

// A line of length zero: a dot of the pen in force (width 5 in the diagram).
void draw_junction_dot(Canvas& canvas, int x, int y);

// "右" for "左", "左" for "右", the empty text for anything else.
const std::string& flip_side_text(const std::string& side);

// Writes a label with its number part (from its first ASCII digit on) as a
// subscript in size 8; the prefix is size 11 (single_byte 1) or 9. Bold goes
// off; the face stays as font has it. font is the canvas font as the caller
// last set it and is updated to what this leaves on the canvas.
void draw_diagram_label(Canvas& canvas, FontSpec& font, const std::string& label, int single_byte, int x, int y);
