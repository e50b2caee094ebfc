// Mouse pointers: the standard ones by their numbers (0 default, 1 arrow,
// 2 cross, 3 text beam, 4 hourglass, 5 help, 6 arrow and hourglass, 7 no,
// 8 four-way, 9 NE-SW, 10 N-S, 11 NW-SE, 12 W-E, 13 up arrow, 14 hand), the
// program's two colour pointers, and pointers made from picture data.
#pragma once
#include <QCursor>

#include "platform/picture.h"

class QWidget;

QCursor standard_cursor(int number);
void set_standard_cursor(QWidget* widget, int number);

// A pointer from a picture; pixels of transparent_colour (0xBBGGRR, -1 for
// none) are left out.
QCursor cursor_from_picture(const Picture& picture, int hot_x, int hot_y, int transparent_colour = -1);

// The dye brush of the colour bars and the recolour tool (32 x 32, hot spot 11, 26).
QCursor colouring_cursor();
// The eraser of the delete tool (32 x 32, hot spot 6, 13).
QCursor eraser_cursor();
