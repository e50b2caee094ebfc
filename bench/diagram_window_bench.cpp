// The diagram window's build path beside the drawing alone, for random
// circuits of 40, 160 and 640 components (the circuits of diagram_build_bench:
// the first, from a fixed seed on, of exactly that many components that folds
// to a drawable diagram).
//
// BM_DrawingAlone: the fold, the layout and the drawing on one image canvas of
// the diagram's size, made once and drawn on again.
// BM_WindowBuild: build_simplified_diagram on an open DiagramWindow, the
// picture the window keeps included.
//
// Each reports `peak_mb`, the process's peak resident memory after the run
// (getrusage). The peak never falls, so run one benchmark per process to
// compare them (bench/README.md shows how).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>

#include "model/model.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/drawer/leaf.h"
#include "diagram/end_to_end/random_circuits.h"
#include "bench/diagram_bench_circuit.h"
#include "diagram/qt_diagram_window.h"
#include "platform/messages.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"

namespace {

void ensure_application() {
  static int argc = 1;
  static char name[] = "diagram_window_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int prepare(benchmark::State& state) {
  ensure_application();
  init_global_data();
  platform_hooks.message_box = [](const MessageRequest&) { return 0; };
  instruments.diagram_source = 1;
  instruments.source_direction = 0;
  if (set_diagram_bench_circuit(static_cast<int>(state.range(0)))) return 1;
  state.SkipWithError("no random circuit of that size folds to a drawable diagram");
  return 0;
}

void report_size(benchmark::State& state, const DiagramLayout& layout) {
  state.counters["width"] = layout.width;
  state.counters["height"] = layout.height;
  state.counters["peak_mb"] = peak_megabytes();
}

void load_pictures() {
  diagram_pictures.clear();
  for (int n = 1; n <= kDiagramSymbolCount; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "diagram_symbol_%02d", n);
    diagram_pictures.push_back(load_builtin_picture(name));
  }
}

void BM_DrawingAlone(benchmark::State& state) {
  if (!prepare(state)) return;
  load_pictures();
  const DiagramBuild first = diagram_fixture::fold_model(1);
  const DiagramLayout size = plan_diagram_layout(first, 0, 96, 56, 0);
  QtCanvas canvas(size.width, size.height);
  for (auto _ : state) {
    DiagramBuild build = diagram_fixture::fold_model(1);
    const DiagramLayout layout = plan_diagram_layout(build, 0, 96, 56, 0);
    draw_diagram_layout(canvas, build, layout, 96, 56, diagram_fixture::model_draw_inputs(&diagram_pictures));
    benchmark::DoNotOptimize(canvas.image());
  }
  report_size(state, size);
}
BENCHMARK(BM_DrawingAlone)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMillisecond);

void BM_WindowBuild(benchmark::State& state) {
  if (!prepare(state)) return;
  open_diagram_window();
  if (!diagram_window || instruments.diagram_drawn != 1) {
    state.SkipWithError("the window did not draw the circuit");
    return;
  }
  for (auto _ : state) {
    if (!build_simplified_diagram(DiagramSource::kExperimentArea)) {
      state.SkipWithError("the build refused the circuit");
      break;
    }
    benchmark::DoNotOptimize(diagram_window->surface.image());
  }
  report_size(state, plan_diagram_layout(diagram_fixture::fold_model(1), 0, 96, 56, 0));
  delete diagram_window;
}
BENCHMARK(BM_WindowBuild)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
