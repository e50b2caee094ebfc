// What DiagramWindow keeps for the build driver and the recursive drawer:
// the leaf symbols and the size of one grid unit (the picture of the last
// diagram is the window's own, in diagram/qt_diagram_window.h). The window's open flag, source and power direction are in
// `instruments`, the lead marks in `board.diagram_lead_marks`.
#pragma once
#include <vector>

#include "platform/picture.h"

inline constexpr int kDiagramSymbolCount = 59;

// The leaf symbols, 1-based through picture_at(); loaded while the window is open.
extern std::vector<Picture> diagram_pictures;
// Pixels per grid unit (96 and 56 while the window is open).
extern int diagram_cell_width;
extern int diagram_cell_height;
// 1 after the window was minimised, until the picture is put back.
extern int diagram_window_was_minimized;
