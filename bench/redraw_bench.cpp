// The experiment-area redraw with 40 components, wired and solved, drawn on
// image canvases of the experiment area's size (621 x 502): the goal is under
// 8 ms a redraw.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "model/model.h"
#include "experiment_view/tools/bench_scene.h"
#include "experiment_view/view.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"
#include "solver/solver.h"

namespace {

void ensure_application() {
  static int argc = 1;
  static char name[] = "redraw_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

struct Area {
  QtCanvas back{621, 502};
  QtCanvas display{621, 502};
};

void prepare(Area& area, int count) {
  ensure_application();
  load_builtin_pictures();
  fill_missing_pictures();
  experiment_surfaces.back = &area.back;
  experiment_surfaces.display = &area.display;
  install_experiment_view_hooks();
  build_crowded_bench(count, 621, 502);
  solve_circuit();
}

void BM_RedrawForty(benchmark::State& state) {
  Area area;
  prepare(area, 40);
  for (auto _ : state) redraw_experiment_area();
  state.counters["components"] = static_cast<double>(experiment.components.size());
  state.counters["wires"] = static_cast<double>(experiment.wires.size());
}
BENCHMARK(BM_RedrawForty)->Unit(benchmark::kMillisecond);

// The redraw that ends a solve also composes the hint from every meter.
void BM_RedrawFortyAfterSolve(benchmark::State& state) {
  Area area;
  prepare(area, 40);
  for (auto _ : state) redraw_experiment_area(1);
}
BENCHMARK(BM_RedrawFortyAfterSolve)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
