// The hand-drawing board's handlers on crowded drawings, in the running
// program (its main window and the board window, offscreen): a bank whose two
// nodes hold every terminal, a pile of elements at one place with nodes that
// list them all, two piles side by side whose touching sides meet at one
// point, a pile of wires under one element's place, an element whose name is
// as long as a file holds, and a long annotation. Each handler a press, a
// move, a release, a double click, a button, a toolbar command or the
// window's size calls is run on each drawing at 4,000 to 64,000 parts (the
// name and the annotation: 256 bytes a part), timed in processor time of the
// program's thread; the table at the end gives each row's growth for four
// times the parts.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/board_bench [--benchmark_filter=^pile/]
//       [--board_sizes=4000,16000,64000] [--board_budget=30]
//
// A step whose time at the next size, by its growth so far, would pass the
// budget (seconds) is not run there. To count one step's instructions:
//   valgrind --tool=callgrind --toggle-collect='*timed_step*' ./build/bench/board_bench
//       --benchmark_filter='^bank/drag/16000$'
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench/bench_program.h"
#include "bench/sweep_circuits.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_move.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "board/board_transforms.h"
#include "board/testdata/board_places.h"
#include "board/qt_board_window.h"
#include "diagram/qt_diagram_window.h"
#include "files/experiment_text.h"
#include "files/file_hooks.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/platform_hooks.h"
#include "platform/run_environment.h"

namespace {

namespace fs = std::filesystem;

std::vector<int> sizes = {4000, 16000, 64000};
double budget_seconds = 30;

void read_options(int& argc, char** argv) {
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a.rfind("--board_sizes=", 0) == 0) {
      sizes.clear();
      std::stringstream in(a.substr(14));
      for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) sizes.push_back(std::atoi(item.c_str()));
    } else if (a.rfind("--board_budget=", 0) == 0) {
      budget_seconds = std::atof(a.substr(15).c_str());
    } else {
      argv[kept++] = argv[k];
    }
  }
  argc = kept;
}

using bench::thread_seconds;

// ---- the drawings --------------------------------------------------------------

BoardElement element(const std::string& kind, int serial, int x, int y, int code) {
  BoardElement e;
  init_component_record(kind, {}, 0, serial, x, y, e);
  e.picture = code;
  e.state = shape_terminal_class(code);
  return e;
}

BoardNode node(Point p, std::vector<int> starts, std::vector<int> ends, std::vector<std::string> terminals) {
  BoardNode n;
  n.position = p;
  n.start_wire_ids = std::move(starts);
  n.end_wire_ids = std::move(ends);
  n.terminals = std::move(terminals);
  n.junction = n.start_wire_ids.size() + n.end_wire_ids.size() + n.terminals.size() >= 3 ? 1 : 0;
  return n;
}

BoardWire wire(int id, std::vector<Point> points) {
  BoardWire w;
  w.id = id;
  w.points = std::move(points);
  return w;
}

// The parts of a shape, laid as a saved file would give them; the grid
// places every step presses on are within the window's grid (18 x 14 cells).
BoardState bank(int n) {
  BoardState s;
  sweep::lay_out_on_board(sweep::make_circuit(sweep::Shape::kBank, sweep::part_kinds().front(), n), s);
  return s;
}

// n elements at (4, 4); the nodes at their left and (when `both`) right
// sides list them all, each with a wire leading away.
BoardState pile(int n, const char* kind, int code, bool both) {
  BoardState s;
  std::vector<std::string> left, right;
  for (int k = 1; k <= n; ++k) {
    s.board_elements.push_back(element(kind, k, 4, 4, code));
    const ShapeSides sides = shape_terminal_sides(code);
    if (!sides.left.empty()) left.push_back(s.board_elements.back().id + sides.left);
    if (both && !sides.right.empty()) right.push_back(s.board_elements.back().id + sides.right);
  }
  s.board_wires = {wire(1, {{1, 5}, {4, 5}}), wire(2, {{6, 5}, {9, 5}})};
  s.board_nodes = {node({4, 5}, {}, {1}, left), node({6, 5}, {2}, {}, right)};
  s.board_wire_counter = 2;
  s.board_serial_counters[board_serial_slot(kind)] = n;
  return s;
}

// Two piles of n / 2 resistors, at (4, 4) and at (6, 4): every right side of
// the first meets every left side of the second at (6, 5).
BoardState two_piles(int n) {
  BoardState s;
  std::vector<std::string> joint;
  for (int k = 1; k <= n; ++k) {
    const bool first = k <= n / 2;
    s.board_elements.push_back(element("电阻", k, first ? 4 : 6, 4, 25));
    joint.push_back(s.board_elements.back().id + (first ? "∨" : "∧"));
  }
  s.board_nodes = {node({6, 5}, {}, {}, joint)};
  s.board_serial_counters[kSlotResistor] = n;
  return s;
}

// n wires from (4, 5) to (6, 5), where an element at (4, 4) has its left and
// right sides, and the two nodes listing them all.
BoardState wire_pile(int n) {
  BoardState s;
  std::vector<int> ids;
  for (int k = 1; k <= n; ++k) {
    s.board_wires.push_back(wire(k, {{4, 5}, {6, 5}}));
    ids.push_back(k);
  }
  s.board_nodes = {node({4, 5}, ids, {}, {}), node({6, 5}, {}, ids, {})};
  s.board_elements.push_back(element("电源", 1, 10, 4, 1));
  s.board_serial_counters[kSlotPowerSupply] = 1;
  s.board_wire_counter = n;
  return s;
}

// A resistor whose name is 256 n bytes, between two wires, beside a lamp.
BoardState long_label(int n) {
  BoardState s;
  s.board_elements.push_back(element("电阻", 1, 4, 4, 25));
  s.board_elements.back().label = std::string(static_cast<size_t>(n) * 255, 'R') + "1";
  s.board_elements.back().label_is_ascii = 1;
  s.board_elements.push_back(element("电灯", 1, 10, 4, 21));
  s.board_wires = {wire(1, {{1, 5}, {4, 5}}), wire(2, {{6, 5}, {10, 5}})};
  s.board_nodes = {node({4, 5}, {}, {1}, {"电阻1∧"}), node({10, 5}, {}, {2}, {"电灯1∧"}),
                   node({6, 5}, {2}, {}, {"电阻1∨"})};
  s.board_wire_counter = 2;
  s.board_serial_counters[kSlotResistor] = 1;
  s.board_serial_counters[kSlotLamp] = 1;
  return s;
}

// An annotation of 256 n bytes in lines of 64, and a resistor.
BoardState long_annotation(int n) {
  BoardState s;
  Annotation a;
  a.x = 150;
  a.y = 150;
  a.width = 200;
  a.height = 60;
  a.line_height = 14;
  a.font.size = 9;
  std::string line(62, 'a');
  for (int k = 0; k < n * 4; ++k) a.text += line + "\r\n";
  s.board_annotations.push_back(a);
  s.board_elements.push_back(element("电阻", 1, 10, 8, 25));
  s.board_serial_counters[kSlotResistor] = 1;
  return s;
}

struct ShapeMaker {
  const char* name;
  std::function<BoardState(int)> make;
};

const std::vector<ShapeMaker>& shape_makers() {
  static const std::vector<ShapeMaker> list = {
      {"bank", bank},
      {"pile", [](int n) { return pile(n, "电阻", 25, true); }},
      {"rheostat-pile", [](int n) { return pile(n, "变阻器", 29, false); }},
      {"two-piles", two_piles},
      {"wire-pile", wire_pile},
      {"long-label", long_label},
      {"long-annotation", long_annotation},
  };
  return list;
}

// ---- the steps --------------------------------------------------------------

Point offset(Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

Point pixel(int col, int row) { return board_node_px(col, row); }
// The middle of the element box whose top-left grid node is (col, row).
Point inside(int col, int row) { return offset(pixel(col, row), kBoardElementSpan / 2, kBoardElementSpan / 2); }

void press(Point p) { handle_board_left_press(p.x, p.y); }
void release(Point p) { handle_board_left_release(p.x, p.y); }
void move(Point p) { handle_board_mouse_move(p.x, p.y); }

void use_tool(const std::string& tool) {
  board_ui.board_tool = tool;
  show_board_tool(tool);
}

void drag(Point from, Point to) {
  use_tool("");
  press(from);
  move(offset(from, 5, 5));
  move(to);
  release(to);
}

// A press with the delete tool, the colouring tool or an element's tool.
void press_with(const std::string& tool, Point p) {
  use_tool(tool);
  press(p);
}

// The element under p selected with a click, then turned.
void select_and_rotate(Point p) {
  use_tool("");
  press(p);
  release(p);
  rotate_selected_board_element_ccw();
}

std::string file_path;  // the dialogs' answer
int answer_dialog(const FileDialogRequest&, std::string& path) {
  path = file_path;
  return 1;
}
int answer_message(const MessageRequest&) { return 0; }

struct Step {
  const char* name;
  std::function<void()> before;  // not timed
  std::function<void()> run;
};

// The steps each drawing takes: the places are the drawings' own (see above).
std::vector<Step> steps_of(const std::string& shape) {
  std::vector<Step> out;
  auto add = [&](const char* name, std::function<void()> run, std::function<void()> before = {}) {
    out.push_back(Step{name, std::move(before), std::move(run)});
  };
  add("redraw", [] { redraw_hand_drawing_board(); });
  add("resize", [] { handle_board_window_resized(); });
  add("new", [] { handle_board_toolbar_click(1); });
  add("save", [] { handle_board_toolbar_click(3); });
  add(
      "open", [] { handle_board_toolbar_click(2); }, [] { handle_board_toolbar_click(3); });
  add("picture", [] { handle_board_toolbar_click(5); });
  add("pan", [] { drag(inside(15, 11), inside(13, 12)); });
  add(
      "right press", [] { handle_board_right_press(); }, [] { use_tool("电阻"); });
  add("wire tool", [] {
    use_tool("导线");
    press(pixel(4, 5));
    move(pixel(4, 9));
    press(pixel(4, 9));
    press(pixel(12, 9));
    handle_board_right_press();
  });
  add("arrow tool", [] {
    use_tool("箭头");
    press(inside(12, 10));
    move(inside(13, 10));
    release(inside(13, 11));
  });
  add("clear with the delete tool", [] {
    use_tool("删除元件及导线");
    press(inside(15, 12));
    handle_board_double_click(inside(15, 12).x, inside(15, 12).y);
  });
  if (shape == "bank") {
    // The first resistor stands at (8, 2), the second at (14, 2), the 257th at
    // (8, 8): the drag drops the first onto it, which it replaces.
    add("drag", [] { drag(inside(8, 2), inside(8, 8)); });
    add("delete", [] { press_with("删除元件及导线", inside(14, 2)); });
    add("rotate", [] { select_and_rotate(inside(8, 2)); });
    add("place", [] { press_with("电阻", inside(11, 8)); });
    add("diagram", [] { handle_board_toolbar_click(6); });
  } else if (shape == "pile" || shape == "rheostat-pile") {
    add("drag", [] { drag(inside(4, 4), inside(8, 8)); });
    add(
        "drag onto", [] { drag(inside(12, 8), inside(4, 4)); }, [] { press_with("电阻", inside(12, 8)); });
    add("delete", [] { press_with("删除元件及导线", inside(4, 4)); });
    add("rotate", [] { select_and_rotate(inside(4, 4)); });
    add("place beside", [] { press_with("电阻", inside(6, 4)); });
    add("double click", [] {
      use_tool("");
      handle_board_double_click(inside(4, 4).x + 20, inside(4, 4).y);
      handle_board_double_click(inside(4, 4).x + 20, inside(4, 4).y);
    });
  } else if (shape == "two-piles") {
    add("drag", [] { drag(inside(6, 4), inside(6, 8)); });
    add("delete", [] { press_with("删除元件及导线", inside(4, 4)); });
    add("rotate", [] { select_and_rotate(inside(4, 4)); });
  } else if (shape == "wire-pile") {
    add("place", [] { press_with("电阻", inside(4, 4)); });
    add("delete wire", [] { press_with("删除元件及导线", pixel(5, 5)); });
    add("recolour", [] { press_with("染色", pixel(5, 5)); });
    add("drag onto", [] { drag(inside(10, 4), inside(4, 4)); });
  } else if (shape == "long-label") {
    add("drag", [] { drag(inside(4, 4), inside(8, 8)); });
    add("select", [] {
      use_tool("");
      press(inside(4, 4));
      release(inside(4, 4));
    });
    add("double click", [] {
      use_tool("");
      handle_board_double_click(inside(4, 4).x, inside(4, 4).y);
    });
    add("rotate", [] { select_and_rotate(inside(4, 4)); });
    add("delete", [] { press_with("删除元件及导线", inside(4, 4)); });
  } else if (shape == "long-annotation") {
    const Point at = offset(pixel(0, 0), 160, 160);
    add("drag annotation", [at] { drag(at, offset(at, 40, 40)); });
    add("recolour annotation", [at] { press_with("染色", at); });
    add("delete annotation", [at] { press_with("删除元件及导线", at); });
  }
  return out;
}

// ---- the table ----------------------------------------------------------------

struct Row {
  std::map<int, double> seconds;
};
std::map<std::string, Row> rows;
BoardUi window_ui;  // the board's state as the window opened, restored before each run
std::vector<std::string> row_order;

// The steps alone, for a profiler to count them.
[[gnu::noinline]] void timed_step(const std::function<void()>& step) { step(); }

void run_step(benchmark::State& state, const ShapeMaker& shape, const Step& step, int size) {
  const std::string key = std::string(shape.name) + "/" + step.name;
  if (!rows.count(key)) row_order.push_back(key);
  Row& r = rows[key];
  // The estimate from the sizes before: the last time times the last growth.
  if (r.seconds.size() >= 1) {
    const auto last = std::prev(r.seconds.end());
    double growth = static_cast<double>(size) / last->first;
    if (r.seconds.size() >= 2) growth = std::max(growth, last->second / std::prev(last)->second);
    if (last->second * growth > budget_seconds) {
      state.SkipWithError("over the budget");
      return;
    }
  }
  const BoardState drawing = shape.make(size);
  for (auto _ : state) {
    board = drawing;
    board_ui = window_ui;
    handle_board_window_resized();
    use_tool("");
    if (step.before) step.before();
    const double t0 = thread_seconds();
    timed_step(step.run);
    const double t = thread_seconds() - t0;
    state.SetIterationTime(t);
    r.seconds[size] = t;
  }
  board = BoardState{};
  board_ui = window_ui;
  handle_board_window_resized();
}

void print_table() {
  int flagged = 0;
  for (const std::string& key : row_order) {
    const Row& r = rows[key];
    std::printf("%-44s", key.c_str());
    for (int s : sizes) {
      const auto t = r.seconds.find(s);
      if (t == r.seconds.end()) std::printf("  %10s", "-");
      else std::printf("  %8.2fms", t->second * 1e3);
    }
    std::string growth;
    double worst = 0;
    for (auto it = r.seconds.begin(); it != r.seconds.end() && std::next(it) != r.seconds.end(); ++it) {
      const auto next = std::next(it);
      const double ratio = next->second / std::max(it->second, 1e-9) * (4.0 * it->first / next->first);
      char text[24];
      std::snprintf(text, sizeof text, " x%.1f", ratio);
      growth += text;
      if (next->second >= 1e-3) worst = std::max(worst, ratio);
    }
    flagged += worst > 5;
    std::printf(" %s%s\n", growth.c_str(), worst > 5 ? "  <-- over x5" : "");
  }
  std::printf("%d of %zu rows grow more than x5 per x4 (from 1 ms on)\n", flagged, row_order.size());
}

void start_program(const char* name) {
  bench::start_program(name, "marvolant_board_bench_");
  platform_hooks.message_box = answer_message;
  file_hooks.file_dialog = answer_dialog;
  file_hooks.yes_no_question = [](const std::string&, const std::string&) { return 0; };
  file_path = (bench::settings_home / "board.aip").string();
  open_board_window();
  window_ui = board_ui;
}

}  // namespace

int main(int argc, char** argv) {
  read_options(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  start_program(argv[0]);
  // The steps of each drawing, kept for the run (the benchmarks hold references).
  static std::vector<std::vector<Step>> all_steps;
  for (const ShapeMaker& shape : shape_makers()) all_steps.push_back(steps_of(shape.name));
  for (size_t k = 0; k < shape_makers().size(); ++k)
    for (const Step& step : all_steps[k])
      for (int size : sizes) {
        const std::string name = std::string(shape_makers()[k].name) + "/" + step.name + "/" + std::to_string(size);
        benchmark::RegisterBenchmark(name.c_str(), run_step, shape_makers()[k], step, size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
  benchmark::RunSpecifiedBenchmarks();
  print_table();
  delete diagram_window;
  delete board_window;
  bench::stop_program();
  benchmark::Shutdown();
  return 0;
}
