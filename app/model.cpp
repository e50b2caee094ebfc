#include "app/model.h"

ExperimentState experiment;
BoardState board;
Preferences prefs;
InstrumentWindows instruments;
MouseState mouse;

void init_global_data() {
  experiment = ExperimentState{};
  board = BoardState{};
  prefs = Preferences{};
  instruments = InstrumentWindows{};
  mouse = MouseState{};
}

void free_global_data() { init_global_data(); }
