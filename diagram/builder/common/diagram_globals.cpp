/*
 * Gives the single definitions of the mutable state the header declares.
 */
#include "diagram/builder/common/diagram_globals.h"

std::vector<Picture> diagram_pictures;
int diagram_cell_width = 96;
int diagram_cell_height = 56;
int diagram_window_was_minimized = 0;
