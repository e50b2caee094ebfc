// Writes the saved examples of the end-to-end diagram test with the program's
// own file functions: experiments laid out as the experiment area places
// parts and wires, and a hand drawing made by pressing on the board with its
// element and wire tools. Usage: diagram_example_files <directory>
#include <cstdio>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/model.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/testdata/board_places.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/recording_canvas.h"

namespace {

// A part of the kind with its top-left corner at (x, y), as a press with its
// tool places it; returns its id.
std::string place(const std::string& kind, int x, int y, int state = 0) {
  const CatalogueEntry* entry = catalogue_entry(kind);
  const int serial = ++experiment.serial_counters[static_cast<size_t>(entry->slot)];
  Component c;
  init_component_record(kind, experiment.components, 1, serial, x, y, c);
  c.state = state ? state : c.state;
  experiment.components.push_back(c);
  return c.id;
}

// A straight wire between two terminals (id and end text).
void wire(const std::string& id_a, const std::string& end_a, const std::string& id_b, const std::string& end_b) {
  auto point = [](const std::string& id, const std::string& end) {
    Point p;
    for (const Component& c : experiment.components)
      if (c.id == id) terminal_point(c, end, p.x, p.y);
    return p;
  };
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.points = {point(id_a, end_a), point(id_b, end_b)};
  w.end_a = id_a + end_a;
  w.end_b = id_b + end_b;
  experiment.wires.push_back(w);
}

int save(const std::string& path, int type) {
  if (write_experiment_file(path, type, build_experiment_text(type))) return 1;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return 0;
}

// Two rheostats and a double-throw switch: the first rheostat divides the
// supply, its slider feeds the switch, which chooses between a lamp and the
// second rheostat with a lamp on its slider.
int two_rheostats(const std::string& dir) {
  init_global_data();
  const std::string e = place("电源", 10, 420), s = place("开关", 10, 320, 1);
  const std::string r1 = place("变阻器", 180, 300), k = place("双掷", 180, 160, 1);
  const std::string l1 = place("电灯", 30, 30), r2 = place("变阻器", 300, 30), l2 = place("电灯", 400, 190);
  wire(e, "∧", s, "∧");
  wire(s, "∨", r1, "左∧");
  wire(r1, "右∨", e, "∨");
  wire(r1, "右∧", k, "左∨");
  wire(k, "左∧", l1, "∧");
  wire(l1, "∨", e, "∨");
  wire(k, "右∨", r2, "左∧");
  wire(r2, "左∨", l2, "∧");
  wire(l2, "∨", e, "∨");
  return save(dir + "/two_rheostats.aie", kExperimentFile);
}

// A bridge of resistors behind a switch, a lamp across its middle, and a lamp
// and a resistor hanging from its top, one of them leading nowhere.
int bridge_with_free_parts(const std::string& dir) {
  init_global_data();
  const std::string e = place("电源", 10, 420), s = place("开关", 10, 320, 1);
  const std::string a = place("电阻", 170, 200), b = place("电阻", 170, 320), c = place("电阻", 380, 200);
  const std::string d = place("电阻", 380, 320), l = place("电灯", 280, 250), h = place("电灯", 170, 60);
  const std::string t = place("电阻", 380, 60);
  wire(e, "∧", s, "∧");
  wire(s, "∨", a, "∧");
  wire(s, "∨", b, "∧");
  wire(a, "∨", c, "∧");
  wire(b, "∨", d, "∧");
  wire(c, "∨", e, "∨");
  wire(d, "∨", e, "∨");
  wire(a, "∨", l, "∧");
  wire(l, "∨", b, "∨");
  wire(s, "∨", h, "∧");
  wire(h, "∨", t, "∧");
  return save(dir + "/bridge_with_free_parts.aie", kExperimentFile);
}

// The board: an element of the kind with its top-left grid corner at
// (col, row); a wire pressed from node to node.
void board_place(const std::string& kind, int col, int row) {
  board_ui.board_tool = kind;
  handle_board_left_press(board_px(col + 1), board_py(row + 1));
}
void board_wire(const std::vector<Point>& nodes) {
  board_ui.board_tool = "导线";
  for (const Point& p : nodes) handle_board_left_press(board_px(p.x), board_py(p.y));
}

// A hand drawing: the supply and a switch feed a rheostat whose slider takes
// a lamp back to the supply, with a resistor across the rheostat's two outer
// ends; three wires end on others and make junctions.
int hand_drawing(const std::string& dir) {
  init_global_data();
  reset_board_ui();
  RecordingCanvas back(621, 502), front(621, 502);
  board_surfaces = BoardSurfaces{};
  board_surfaces.back = &back;
  board_surfaces.front = &front;
  compute_board_grid(621, 502);
  board.board_wire_draft.points = {Point{}};
  board_place("电源", 1, 8);
  board_place("开关", 5, 2);
  board_place("变阻器", 10, 2);
  board_place("电灯", 14, 6);
  board_place("电阻", 10, 10);
  board_wire({{1, 9}, {1, 3}, {5, 3}});
  board_wire({{7, 3}, {10, 3}});
  board_wire({{11, 2}, {11, 1}, {14, 1}, {14, 7}});
  board_wire({{16, 7}, {16, 13}, {3, 13}, {3, 9}});
  board_wire({{12, 3}, {13, 3}, {13, 13}});
  board_wire({{10, 11}, {8, 11}, {8, 3}});
  board_wire({{12, 11}, {13, 11}});
  board_surfaces = BoardSurfaces{};
  return save(dir + "/hand_drawing.aip", kHandDrawingFile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: diagram_example_files <directory>\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int written = two_rheostats(dir) + bridge_with_free_parts(dir) + hand_drawing(dir);
  return written == 3 ? 0 : 1;
}
