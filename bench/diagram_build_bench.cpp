// Speed of the whole simplified diagram as the window makes it: the fold of
// the experiment area, the layout and the drawing with the real leaf pictures
// on an image canvas of the diagram's size, for random circuits of 40, 160
// and 640 components (the supply included) with rheostats and double-throw
// switches (as dividers, selectors and two-ended parts), series and parallel
// parts and hanging items; no bridges, cross links or random pairs, which the
// fold leaves unfolded in most large circuits. The circuit is the
// first of the end-to-end test's random circuits, from a fixed seed on, that
// has exactly that many components and folds to a drawable diagram.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "model/model.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/drawer/leaf.h"
#include "diagram/end_to_end/random_circuits.h"
#include "bench/diagram_bench_circuit.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"

namespace {

void ensure_application() {
  static int argc = 1;
  static char name[] = "diagram_build_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// The fold of one timed iteration, apart from the folds that pick the circuit, so
// that a profiler can count the iterations alone:
//   valgrind --tool=callgrind --toggle-collect='*timed_fold*' ...
// (or '*timed_build_and_draw*' for the whole build).
[[gnu::noinline]] DiagramBuild timed_fold() { return diagram_fixture::fold_model(1); }

// One timed build: the fold, the layout and the drawing.
[[gnu::noinline]] void timed_build_and_draw(QtCanvas& canvas, const DiagramDrawInputs& inputs) {
  DiagramBuild build = timed_fold();
  const DiagramLayout layout = plan_diagram_layout(build, 0, 96, 56, 0);
  draw_diagram_layout(canvas, build, layout, 96, 56, inputs);
}

void BM_BuildAndDrawDiagram(benchmark::State& state) {
  ensure_application();
  init_global_data();
  std::vector<Picture> pictures;
  for (int n = 1; n <= kDiagramSymbolCount; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "diagram_symbol_%02d", n);
    pictures.push_back(load_builtin_picture(name));
  }
  instruments.diagram_source = 1;
  instruments.source_direction = 0;
  const int components = static_cast<int>(state.range(0));
  if (!set_diagram_bench_circuit(components)) {
    state.SkipWithError("no random circuit of that size folds to a drawable diagram");
    return;
  }
  const DiagramBuild first = diagram_fixture::fold_model(1);
  const DiagramLayout size = plan_diagram_layout(first, 0, 96, 56, 0);
  QtCanvas canvas(size.width, size.height);
  const DiagramDrawInputs inputs = diagram_fixture::model_draw_inputs(&pictures);
  for (auto _ : state) {
    timed_build_and_draw(canvas, inputs);
    benchmark::DoNotOptimize(canvas.image());
  }
  state.counters["records"] = static_cast<double>(first.pseudo_table.size());
  state.counters["free"] = static_cast<double>(first.free_circuits.size());
  state.counters["width"] = size.width;
  state.counters["height"] = size.height;
}
BENCHMARK(BM_BuildAndDrawDiagram)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMillisecond);

// The fold alone of the same circuits, to tell the fold's share from the
// drawing's.
void BM_FoldDiagram(benchmark::State& state) {
  init_global_data();
  if (!set_diagram_bench_circuit(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no random circuit of that size folds to a drawable diagram");
    return;
  }
  for (auto _ : state) {
    DiagramBuild build = timed_fold();
    benchmark::DoNotOptimize(build);
  }
}
BENCHMARK(BM_FoldDiagram)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
