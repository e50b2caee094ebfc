#include "files/fuzz/file_fuzz_entry.h"

#include <algorithm>
#include <cstdio>

#include "app/model.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/recording_canvas.h"
#include "solver/solver.h"

uint8_t fuzz_selector(int type, bool enciphered) {
  return static_cast<uint8_t>((type == kHandDrawingFile ? kFuzzHandDrawing : 0) |
                              (enciphered ? kFuzzEnciphered : 0));
}

std::string fuzz_input(int type, bool enciphered, const std::string& payload) {
  return std::string(1, static_cast<char>(fuzz_selector(type, enciphered))) + payload;
}

namespace {

// The canvases of the main window and of the board window, at their sizes
// when the windows first open.
struct OpenedWindows {
  TestCanvas back{621, 502};
  TestCanvas display{621, 502};
  RecordingCanvas board_back{621, 502};
  RecordingCanvas board_front{621, 502};

  OpenedWindows() {
    // The stand-in pictures have the built-in sizes; they are made once, as
    // the program loads its pictures once.
    static const bool pictures_made = [] {
      install_dummy_pictures();
      return true;
    }();
    (void)pictures_made;
    experiment_surfaces = ExperimentSurfaces{};
    experiment_surfaces.back = &back;
    experiment_surfaces.display = &display;
    install_experiment_view_hooks();

    reset_board_ui();
    for (int code = 1; code <= kBoardPictureCount; ++code) {
      Picture symbol;
      char name[32];
      std::snprintf(name, sizeof name, "board_symbol_%02d", code);
      symbol.name = name;
      symbol.width = symbol.height = 58;
      board_ui.board_symbol_pictures.push_back(symbol);
    }
    board_surfaces = BoardSurfaces{&board_back, &board_front, nullptr};
    board_draw_arrow_hook = draw_arrow;
    board_draw_label_hook = draw_label_with_subscript;
  }
  ~OpenedWindows() {
    experiment_surfaces = ExperimentSurfaces{};
    board_surfaces = BoardSurfaces{};
    board_draw_arrow_hook = nullptr;
    board_draw_label_hook = nullptr;
    reset_board_ui();
  }
};

// A clean program with the display preferences the selector chooses.
void reset_program(uint8_t selector) {
  init_global_data();
  prefs.wire_pen_width = 4;
  prefs.large_font = (selector & 4) ? 0 : 1;
  prefs.burnout_text_only = (selector & 8) ? 1 : 0;
  prefs.terminal_mark_mode = std::min((selector >> 4) & 3, 2);
  static const char* const kLabelModes[] = {"全部显示", "隐藏电源", "全部隐藏", "全部显示"};
  prefs.label_display_mode = kLabelModes[(selector >> 6) & 3];
  file_message_hook = nullptr;
  meter_zeroing_menu_hook = nullptr;
  last_file_message.clear();
}

// What the program does with a file once it is read: an experiment is solved,
// which redraws the experiment area with the results; a hand drawing is drawn
// on the board.
void use_opened_file(int type) {
  OpenedWindows windows;
  if (type == kHandDrawingFile) {
    redraw_hand_drawing_board();
    return;
  }
  solve_circuit();
  // The simplified diagram joins here: once diagram/ is part of the program,
  // build and draw the diagram of each power supply of the solved experiment.
}

}  // namespace

std::string run_file_fuzz_input(const uint8_t* data, size_t size) {
  reset_program(size == 0 ? 0 : data[0]);
  if (size == 0) return {};
  int type = (data[0] & kFuzzHandDrawing) ? kHandDrawingFile : kExperimentFile;
  std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::string text;
  if (data[0] & kFuzzEnciphered) {
    const char* refusal = nullptr;
    if (!file_text_of_type(payload, type, text, refusal)) {
      if (!text.empty()) return "a refused file left text behind";
      if (!refusal) return "a refused file gave no message";
      return {};
    }
  } else {
    text = payload;
  }

  // Whatever the text held, the model read from it must be saved and read
  // back to the same text: nothing read may be lost or changed by a save.
  parse_experiment_text(text, type);
  std::string saved = build_experiment_text(type);
  reset_program(data[0]);
  parse_experiment_text(saved, type);
  if (!last_file_message.empty()) return "a saved text was taken for an old file";
  std::string saved_again = build_experiment_text(type);
  if (saved_again != saved) return "a saved text reads back differently";

  use_opened_file(type);
  return {};
}
