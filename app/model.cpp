#include "app/model.h"

#include "platform/pictures.h"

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

// The built-in pictures go with the model: they were loaded for this run only.
void free_global_data() {
  init_global_data();
  pictures = BuiltinPictures{};
}
