// Opening a saved experiment, step by step and whole: deciphering the file's
// bytes, reading its records into the experiment area, the solve and the
// redraw that ends it (on image canvases of the experiment area's size, with
// the real pictures), as the 打开实验文件 command does once the file is read.
//
// The experiments are the end-to-end test's random circuits (series and
// parallel parts, rheostats and double-throw switches, hanging items, wires
// now and then through a terminal post; no bridges, cross links or random
// pairs) of 40, 160, 640 and 2,560 components, each part a fresh catalogue
// record (its resistance, supply voltage and picture) laid on a grid over the
// area, every wire routed from terminal to terminal, saved by the program's
// own writer and cipher.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <map>
#include <string>

#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/model.h"
#include "base/gbk.h"
#include "diagram/end_to_end/random_circuits.h"
#include "experiment_view/tools/bench_scene.h"
#include "experiment_view/view.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/cipher.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"

namespace {

constexpr int kAreaWidth = 621, kAreaHeight = 502;

void ensure_application() {
  static int argc = 1;
  static char name[] = "open_bench";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

struct Area {
  QtCanvas back{kAreaWidth, kAreaHeight};
  QtCanvas display{kAreaWidth, kAreaHeight};
};

// The wire end's component and terminal: the longest id the end starts with.
const Component* owner_of(const std::map<std::string, const Component*>& by_id, const std::string& end,
                          std::string& terminal) {
  for (std::string id = gbk_without_last_char(end); !id.empty(); id = gbk_without_last_char(id)) {
    auto it = by_id.find(id);
    if (it == by_id.end()) continue;
    terminal = end.substr(id.size());
    return it->second;
  }
  return nullptr;
}

// Lays a random circuit of exactly `parts` components (the supply and the
// terminal posts included) on the experiment area: the first, from a fixed
// seed on, that has that many.
void lay_out_experiment(int parts) {
  init_global_data();
  RandomCircuitOptions o;
  o.cross_links = false;
  o.pairs = false;
  o.bridges = false;
  int posts = 0;
  for (unsigned seed = 30; seed < 1030; ++seed) {
    o.parts = parts - 1 - posts;
    put_on_experiment_area(make_random_circuit(seed, o), seed);
    const int made = static_cast<int>(experiment.components.size());
    if (made == parts) break;
    // The posts are about one node in ten: aim the next seed at what is left.
    posts = std::max(0, posts + made - parts);
  }
  int cell = 0;
  for (Component& part : experiment.components) {
    Component c;
    init_component_record(part.kind, experiment.components, 1, 1, 20 + (cell % 9) * 64, 20 + (cell / 9 % 7) * 66, c);
    ++cell;
    c.id = part.id;
    c.label = part.label;
    c.label_is_ascii = part.label_is_ascii;
    // The catalogue's states (rheostat wipers in the middle), switches open
    // and double-throw switches on neither side: a branch of closed switches
    // alone would short the supply.
    if (c.kind == "开关" || c.kind == "双掷") c.state = 0;
    part = c;
  }
  std::map<std::string, const Component*> by_id;
  for (const Component& c : experiment.components) by_id[c.id] = &c;
  for (Wire& w : experiment.wires) {
    std::string end_a, end_b;
    const Component* a = owner_of(by_id, w.end_a, end_a);
    const Component* b = owner_of(by_id, w.end_b, end_b);
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (a && b && terminal_point(*a, end_a, ax, ay) && terminal_point(*b, end_b, bx, by))
      w.points = {{ax, ay}, {(ax + bx) / 2, (ay + by) / 2 + 12}, {bx, by}};
  }
}

// The saved file's bytes of the experiment of `parts` components, made once.
const std::string& saved_experiment(int parts) {
  static std::map<int, std::string> files;
  std::string& bytes = files[parts];
  if (bytes.empty()) {
    lay_out_experiment(parts);
    bytes = encipher_file_text(build_experiment_text(kExperimentFile), kExperimentFile);
  }
  return bytes;
}

void set_counters(benchmark::State& state) {
  state.counters["components"] = static_cast<double>(experiment.components.size());
  state.counters["wires"] = static_cast<double>(experiment.wires.size());
}

// What the open command does with the text once the file is read.
void clear_lists() {
  experiment.components.clear();
  experiment.wires.clear();
  experiment.annotations.clear();
  experiment.arrows.clear();
  experiment.serial_counters.fill(0);
}

int decipher(const std::string& bytes, std::string& text) {
  const char* refusal = nullptr;
  return file_text_of_type(bytes, kExperimentFile, text, refusal);
}

void BM_Decipher(benchmark::State& state) {
  const std::string& bytes = saved_experiment(static_cast<int>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    if (!decipher(bytes, text)) return state.SkipWithError("the saved experiment does not decipher");
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_Parse(benchmark::State& state) {
  const std::string& bytes = saved_experiment(static_cast<int>(state.range(0)));
  std::string text;
  if (!decipher(bytes, text)) return state.SkipWithError("the saved experiment does not decipher");
  for (auto _ : state) {
    state.PauseTiming();
    clear_lists();
    std::string copy = text;
    state.ResumeTiming();
    parse_experiment_text(copy, kExperimentFile);
  }
  set_counters(state);
}

void BM_Solve(benchmark::State& state) {
  lay_out_experiment(static_cast<int>(state.range(0)));
  for (auto _ : state) solve_circuit();
  set_counters(state);
  // What the solve made of the circuit (a random circuit may leave the
  // supply open or shorted by its switches).
  state.SetLabel(to_utf8(experiment.solver_message));
}

void prepare_drawing(Area& area) {
  ensure_application();
  load_builtin_pictures();
  fill_missing_pictures();
  experiment_surfaces.back = &area.back;
  experiment_surfaces.display = &area.display;
  install_experiment_view_hooks();
}

// The canvases go with the benchmark: later solves must not draw on them.
void finish_drawing() {
  solver_hooks.experiment_redraw = nullptr;
  experiment_surfaces.back = nullptr;
  experiment_surfaces.display = nullptr;
}

void BM_Redraw(benchmark::State& state) {
  Area area;
  prepare_drawing(area);
  lay_out_experiment(static_cast<int>(state.range(0)));
  solve_circuit();
  for (auto _ : state) redraw_experiment_area(1);
  set_counters(state);
  finish_drawing();
}

// The redraw after the solve of a ladder of ideal voltmeters (two per
// stage) behind the supply: no current flows, so every meter is out of the
// circuit and its hint text asks whether it has a wire.
void BM_RedrawVoltmeterLadder(benchmark::State& state) {
  Area area;
  prepare_drawing(area);
  init_global_data();
  Component supply;
  init_component_record("电源", experiment.components, 1, 1, 0, 0, supply);
  experiment.components.push_back(supply);
  Component meter;
  init_component_record("压表双", experiment.components, 1, 1, 0, 0, meter);
  testing_circuit::add_ladder(experiment, meter, static_cast<int>(state.range(0)), "电源1∧", "电源1∨");
  solve_circuit();
  for (auto _ : state) redraw_experiment_area(1);
  set_counters(state);
  finish_drawing();
}

// The whole open: decipher, read, solve and the redraw that ends the solve.
void BM_Open(benchmark::State& state) {
  Area area;
  prepare_drawing(area);
  const std::string& bytes = saved_experiment(static_cast<int>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    if (!decipher(bytes, text)) return state.SkipWithError("the saved experiment does not decipher");
    clear_lists();
    parse_experiment_text(text, kExperimentFile);
    solve_circuit();
  }
  set_counters(state);
  finish_drawing();
}

#define SIZES ->Arg(40)->Arg(160)->Arg(640)->Arg(2560)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Decipher) SIZES;
BENCHMARK(BM_Parse) SIZES;
BENCHMARK(BM_Solve) SIZES;
BENCHMARK(BM_Redraw) SIZES;
BENCHMARK(BM_Open) SIZES;
BENCHMARK(BM_RedrawVoltmeterLadder)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
