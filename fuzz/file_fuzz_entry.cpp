#include "fuzz/file_fuzz_entry.h"

#include <algorithm>
#include <cstdio>

#include "model/display_preferences.h"
#include "model/model.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "diagram/builder/build_driver.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/drawer/test_support/stand_in_pictures.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/recording_canvas.h"
#include "solver/solver.h"

uint8_t fuzz_selector(int type, bool enciphered) {
  return static_cast<uint8_t>((type == kHandDrawingFile ? kFuzzHandDrawing : 0) | (enciphered ? kFuzzEnciphered : 0));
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
    board_window_hooks.draw_arrow = draw_arrow;
    board_window_hooks.draw_label = draw_label_with_subscript;
  }
  ~OpenedWindows() {
    experiment_surfaces = ExperimentSurfaces{};
    solver_hooks.experiment_redraw = nullptr;
    board_surfaces = BoardSurfaces{};
    board_window_hooks.draw_arrow = nullptr;
    board_window_hooks.draw_label = nullptr;
    reset_board_ui();
  }
};

// A clean program with the display preferences the selector chooses.
void reset_program(uint8_t selector) {
  init_global_data();
  prefs.wire_pen_width = kWirePenMedium;
  prefs.large_font = (selector & 4) ? 0 : 1;
  prefs.burnout_text_only = (selector & 8) ? 1 : 0;
  prefs.terminal_mark_mode = std::min((selector >> 4) & 3, kRheostatMarksAll);
  static const char* const kLabelModes[] = {kLabelsAllShown, kLabelsSupplyHidden, kLabelsAllHidden, kLabelsAllShown};
  prefs.label_display_mode = kLabelModes[(selector >> 6) & 3];
  file_hooks.message = nullptr;
  file_hooks.meter_zeroing_menu = nullptr;
  last_file_message.clear();
}

// Every record of a fold carries a registered symbol and as many members as
// the rule that makes the symbol writes: the drawer reads the members by the
// symbol. Empty when they do.
std::string check_diagram_records(const PseudoTable& table) {
  for (const PseudoComponent& r : table) {
    const TypeSymbolEntry* entry = find_type_symbol(r.type_symbol);
    if (!entry) return "a diagram record carries an unregistered symbol";
    const int members = static_cast<int>(r.members.size());
    if (entry->more_members ? members < entry->members : members != entry->members)
      return "a diagram record holds another number of members than its symbol's rule writes";
  }
  return {};
}

// The diagram window's canvas: it records the drawing and notes a line, a
// circle or a symbol that reaches past its edges, and how often a supply's
// symbol (the first two leaf pictures) was drawn.
class DiagramCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  bool off_canvas = false;
  int supply_symbols = 0;

  void line(int x1, int y1, int x2, int y2) override {
    note(x1, y1);
    note(x2, y2);
    RecordingCanvas::line(x1, y1, x2, y2);
  }
  void ellipse(int x1, int y1, int x2, int y2) override {
    note(x1, y1);
    note(x2, y2);
    RecordingCanvas::ellipse(x1, y1, x2, y2);
  }
  void draw_picture(const Picture& picture, int x, int y, PictureMode mode, int transparent_colour, int w,
                    int h) override {
    note(x, y);
    note(x + (w > 0 ? w : picture.width), y + (h > 0 ? h : picture.height));
    if (picture.name == "diagram_symbol_01" || picture.name == "diagram_symbol_02") ++supply_symbols;
    RecordingCanvas::draw_picture(picture, x, y, mode, transparent_colour, w, h);
  }

 private:
  void note(int x, int y) {
    if (x < 0 || y < 0 || x > width() || y > height()) off_canvas = true;
  }
};

// The simplified diagram of a source (1 the experiment area, 2 the board), as
// the diagram window builds it, drawn in both power directions on canvases of
// the size the window takes. The build draws or gives one of its two
// refusals; a drawing shows the supply and stays on the canvas. Empty when all
// of it held.
std::string draw_source_diagram(int source, DiagramNodeDrawer node_drawer) {
  instruments.diagram_source = source;
  const DiagramBuild folded = diagram_fixture::fold_model(source);
  std::string fault = check_diagram_records(folded.pseudo_table);
  if (!fault.empty()) return fault;
  if (folded.outcome == DiagramOutcome::kNoSupply || folded.outcome == DiagramOutcome::kBeyondCapacity) return {};
  if (folded.outcome != DiagramOutcome::kDrawn) return "the diagram build gave no known outcome";
  for (int direction : {0, 1}) {
    instruments.source_direction = direction;
    DiagramDrawInputs inputs = diagram_fixture::model_draw_inputs(&stand_in_diagram_symbols());
    inputs.node_drawer = node_drawer;
    DiagramBuild build = folded;
    const DiagramLayout layout =
        plan_diagram_layout(build, direction, kDiagramCellWidth, kDiagramCellHeight, prefs.frame_extra_height);
    if (layout.one_item_across_source && layout.root_terminal.empty())
      return "the diagram's layout found no item across the source";
    DiagramCanvas canvas(layout.window_width - kDiagramFrameWidth, layout.window_height - kDiagramFrameHeight);
    draw_diagram_layout(canvas, build, layout, kDiagramCellWidth, kDiagramCellHeight, inputs);
    if (canvas.supply_symbols == 0) return "a drawn diagram does not show the supply";
    if (canvas.off_canvas) return "a drawn diagram reaches past its canvas";
  }
  return {};
}

// What the program does with a file once it is read: an experiment is solved,
// which redraws the experiment area with the results; a hand drawing is drawn
// on the board. Then the simplified diagram of the file's source is built and
// drawn; it reads the model and must leave it as it was.
std::string use_opened_file(int type, DiagramNodeDrawer node_drawer) {
  OpenedWindows windows;
  if (type == kHandDrawingFile) redraw_hand_drawing_board();
  else solve_circuit();
  const std::string before = build_experiment_text(type);
  std::string fault = draw_source_diagram(type == kHandDrawingFile ? 2 : 1, node_drawer);
  if (fault.empty() && build_experiment_text(type) != before) fault = "building the diagram changed the model";
  return fault;
}

// The read of run_file_read_fuzz_input; opened tells whether a text was read
// (a refused file leaves the program as it was reset).
std::string read_fuzz_input(const uint8_t* data, size_t size, bool& opened) {
  opened = false;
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
  // The model's lists hold what the file text engine reads, handed over whole.
  if (build_file_text(read_file_text(text, type).records, type) != saved)
    return "the model holds other records than the file text gives";
  reset_program(data[0]);
  parse_experiment_text(saved, type);
  if (!last_file_message.empty()) return "a saved text was taken for an old file";
  std::string saved_again = build_experiment_text(type);
  if (saved_again != saved) return "a saved text reads back differently";
  opened = true;
  return {};
}

}  // namespace

std::string run_file_read_fuzz_input(const uint8_t* data, size_t size) {
  bool opened = false;
  return read_fuzz_input(data, size, opened);
}

std::string run_file_fuzz_input(const uint8_t* data, size_t size, DiagramNodeDrawer node_drawer) {
  bool opened = false;
  std::string fault = read_fuzz_input(data, size, opened);
  if (!fault.empty() || !opened) return fault;
  return use_opened_file((data[0] & kFuzzHandDrawing) ? kHandDrawingFile : kExperimentFile, node_drawer);
}
