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
#include <iterator>
#include <random>
#include <string>

#include "model/model.h"
#include "base/gbk.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/diagram_fixture.h"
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

// What the chain's labels hold.
enum class LabelKind {
  kScriptSwitching,  // "x" and an ideographic space, over and over
  kPlain,            // "x" over and over
  kRandomSwitching,  // runs of one to three letters and of one or two CJK symbols, each label its own
  kRandomGbk,        // letters, digits and GB2312 characters at random, each label its own
};

// A label of `bytes` bytes at most (a character short of them, at most).
std::string label_of(LabelKind kind, size_t bytes, std::mt19937& random) {
  static const char* const kSymbols[] = {"、", "。", "·",  "ˉ",  "—",  "～", "…",  "“",
                                         "”",  "〔", "〕", "《", "》", "【", "】", "　"};
  const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  std::string label;
  const auto fits = [&](size_t more) { return label.size() + more <= bytes; };
  switch (kind) {
    case LabelKind::kScriptSwitching:
      while (fits(3)) label += "x　";
      break;
    case LabelKind::kPlain: label.assign(bytes, 'x'); break;
    case LabelKind::kRandomSwitching:
      while (fits(10)) {
        for (size_t k = 0, n = 1 + pick(3); k < n; ++k) label += static_cast<char>('a' + pick(26));
        for (size_t k = 0, n = 1 + pick(2); k < n; ++k) label += kSymbols[pick(std::size(kSymbols))];
      }
      break;
    case LabelKind::kRandomGbk:
      while (fits(2)) {
        if (pick(4) == 0) {
          label += static_cast<char>(pick(2) ? 'A' + pick(26) : '0' + pick(10));
        } else {
          label += static_cast<char>(0xB0 + pick(0xF7 - 0xB0 + 1));
          label += static_cast<char>(0xA1 + pick(0xFE - 0xA1 + 1));
        }
      }
      break;
  }
  return label;
}

// A chain of `parts` resistors in series across the supply, each labelled
// with a label of the kind of `bytes` bytes.
void set_labelled_chain(int parts, size_t bytes, LabelKind kind) {
  init_global_data();
  diagram_fixture::set_resistor_chain(parts);
  std::mt19937 random(7);
  for (size_t k = 1; k < experiment.components.size(); ++k) {
    Component& c = experiment.components[k];
    c.label = label_of(kind, bytes, random);
    c.label_is_ascii = is_single_byte_text(c.label);
  }
}

// The chain of parts labelled with the kind of the argument's bytes each:
// the window opened on it, its build and picture, from a window and canvas
// of its own each time (what a user waits for on pressing 电路图). The
// toolkit lays out the script-switching label as one run a character.
// Reports the UTF-16 units the canvas handed the toolkit to lay out.
void BM_WindowBuildLabelledChain(benchmark::State& state, LabelKind kind, int parts) {
  ensure_application();
  platform_hooks.message_box = [](const MessageRequest&) { return 0; };
  set_labelled_chain(parts, static_cast<size_t>(state.range(0)), kind);
  instruments.diagram_source = 1;
  instruments.source_direction = 0;
  load_pictures();
  long long units = 0;
  for (auto _ : state) {
    open_diagram_window();
    if (!diagram_window || instruments.diagram_drawn != 1) {
      state.SkipWithError("the window did not draw the chain");
      break;
    }
    state.PauseTiming();
    units = diagram_window->surface.units_laid_out();
    delete diagram_window;
    state.ResumeTiming();
  }
  state.counters["units_laid_out"] = static_cast<double>(units);
  state.counters["peak_mb"] = peak_megabytes();
}
// Labels of 512 bytes to 32 KB, four times apart.
void label_sizes(benchmark::internal::Benchmark* b) {
  for (int bytes = 512; bytes <= 32768; bytes *= 4) b->Arg(bytes);
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_WindowBuildLabelledChain, ScriptSwitching, LabelKind::kScriptSwitching, 500)
    ->Arg(0)
    ->Apply(label_sizes);
BENCHMARK_CAPTURE(BM_WindowBuildLabelledChain, Plain, LabelKind::kPlain, 500)->Apply(label_sizes);
BENCHMARK_CAPTURE(BM_WindowBuildLabelledChain, RandomSwitching, LabelKind::kRandomSwitching, 500)->Apply(label_sizes);
BENCHMARK_CAPTURE(BM_WindowBuildLabelledChain, RandomGbk, LabelKind::kRandomGbk, 500)->Apply(label_sizes);
// A file of some 16 MB: 2,000 parts with labels of 8 KB.
BENCHMARK_CAPTURE(BM_WindowBuildLabelledChain, SixteenMegabytesScriptSwitching, LabelKind::kScriptSwitching, 2000)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowBuildLabelledChain, SixteenMegabytesRandomSwitching, LabelKind::kRandomSwitching, 2000)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
