// Speed of one mouse move of a rheostat-wiper drag on a 40-component circuit:
// every move solves the circuit and redraws the experiment area on an image
// canvas with the built-in pictures. The goal is well under 10 ms a move.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/model.h"
#include "experiment_view/view.h"
#include "interaction/interaction.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"

namespace {

int add_part(const char* kind, int x, int y) {
  const int slot = catalogue_entry(kind)->slot;
  Component c;
  init_component_record(kind, experiment.components, 1, ++experiment.serial_counters[slot], x, y, c);
  experiment.components.push_back(c);
  return static_cast<int>(experiment.components.size());
}

// A wire between two terminals, drawn as a smoothed curve like the wire tool's.
void add_wire(int a, const std::string& end_a, int b, const std::string& end_b) {
  Point pa, pb;
  terminal_point(experiment.components[a - 1], end_a, pa.x, pa.y);
  terminal_point(experiment.components[b - 1], end_b, pb.x, pb.y);
  Wire w;
  smooth_wire_points({pa, Point{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2 + 25}, pb}, w.points);
  w.end_a = experiment.components[a - 1].id + end_a;
  w.end_b = experiment.components[b - 1].id + end_b;
  experiment.wires.push_back(w);
}

// The supply, the rheostat and 38 resistors and lamps: 14 in series and 12
// parallel pairs, laid out on a grid of the area.
void build_circuit() {
  init_global_data();
  prefs.wire_pen_width = 2;
  const int supply = add_part("电源", 20, 20);
  const int rheostat = add_part("变阻器", 360, 20);
  add_wire(supply, "∧", rheostat, "左∧");
  int node = rheostat;
  std::string node_end = "右∧";
  int cell = 0;
  auto next_position = [&cell](int& x, int& y) {
    x = 20 + (cell % 7) * 165;
    y = 150 + (cell / 7) * 110;
    ++cell;
  };
  for (int k = 0; k < 26; ++k) {
    int x, y;
    next_position(x, y);
    const int part = add_part(k % 2 ? "电灯" : "电阻", x, y);
    if (k % 2 == 0 && k < 24) {
      // The next part joins this one in parallel.
      int x2, y2;
      next_position(x2, y2);
      const int twin = add_part("电阻", x2, y2);
      add_wire(node, node_end, part, "∧");
      add_wire(node, node_end, twin, "∧");
      add_wire(twin, "∨", part, "∨");
    } else {
      add_wire(node, node_end, part, "∧");
    }
    node = part;
    node_end = "∨";
  }
  add_wire(node, node_end, supply, "∨");
}

void BM_RheostatDragMove(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "interaction_move_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  load_builtin_pictures();
  QtCanvas back(1200, 800), display(1200, 800);
  build_circuit();
  experiment_surfaces.back = &back;
  experiment_surfaces.display = &display;
  install_experiment_view_hooks();
  if (experiment.components.size() != 40) state.SkipWithError("the circuit is not 40 components");

  const Component& r = experiment.components[1];
  const int px = r.x + r.state + 50, py = r.y + 10;
  handle_experiment_area_left_press(px, py);
  if (mouse.canvas_drag_state.wiper_drag != 1) state.SkipWithError("the wiper was not grabbed");
  int step = 0;
  for (auto _ : state) {
    handle_experiment_area_mouse_move(px + (step % 40) - 20, py);
    ++step;
  }
  handle_experiment_area_left_release(px, py);
  experiment_surfaces = ExperimentSurfaces{};
}
BENCHMARK(BM_RheostatDragMove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
