// The main window's picture toolbar 实物工具条: its buttons and what each does.
#pragma once
#include <vector>

#include "files/file_hooks.h"

struct ToolbarButton {
  const char* caption;  // empty for a separator
  const char* tip;
  int picture;  // number in the toolbar's picture strip; -1 for a separator
};

// The buttons by the index the toolbar reports, the first being 0. Button 10
// (退出) is the one start-up appends.
const std::vector<ToolbarButton>& main_toolbar_buttons();

// A press of the button at index: a pending annotation is stored first, then
// the button's command runs; separators and unknown indices do nothing more.
void handle_main_toolbar_button(int index);

// The diagram command of the toolbar (source 1, the experiment area) and of
// the board (source 2): the first opens DiagramWindow, whose creation builds
// from diagram_source; while it is drawn, the window comes to the front and
// is built again from the source.
void open_simplified_diagram(int source);
