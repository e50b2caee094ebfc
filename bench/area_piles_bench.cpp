// The experiment area's actions on what lies under the pointer, in the
// running program (its main window, offscreen), at sizes four times apart:
// a wheel notch over a pile of rheostats (every wiper under the pointer
// turns), a double click on a pile of motors and of ideal ammeters, a mouse
// move over a pile of ideal ammeters (whose circuit hint names each), and a
// drag of a part whose label is as long as a file can hold (the press that
// shows it in the panel, and a move that draws it again).
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/area_piles_bench [--benchmark_filter=^wheel/]
//
// Each action runs once per size, timed in processor time of the program's
// thread. Its growth is best read in instructions:
//   valgrind --tool=callgrind --toggle-collect='handle_experiment_area_wheel*'
//       ./build/bench/area_piles_bench --benchmark_filter='^wheel/Rheostats/1000$'
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "bench/bench_program.h"
#include "bench/sweep_circuits.h"
#include "experiment_view/view.h"
#include "files/experiment_commands.h"
#include "interaction/interaction.h"
#include "model/model.h"
#include "platform/messages.h"
#include "platform/platform_hooks.h"
#include "platform/run_environment.h"
#include "solver/solver.h"

namespace {

namespace fs = std::filesystem;

using bench::program_window;
using bench::thread_seconds;

int answer_message(const MessageRequest&) { return 0; }

void start_program(const char* name) {
  bench::start_program(name, "marvolant_piles_");
  platform_hooks.message_box = answer_message;
  // The area as a maximised window on a 1280 x 1024 screen gives it, so the
  // piles the sweep lays out lie inside it.
  program_window->back_surface.resize(1100, 800);
  program_window->display_surface.resize(1100, 800);
}

const sweep::PartKind& part_kind(const char* name) {
  for (const sweep::PartKind& k : sweep::part_kinds())
    if (std::string(k.name) == name) return k;
  std::abort();
}

// The circuit on the area as a file opens it: solved, the select tool taken.
void open_circuit(const sweep::Circuit& circuit, sweep::Shape shape) {
  clear_experiment();
  sweep::lay_out_on_experiment_area(circuit, shape, experiment);
  solve_circuit();
  reset_tool_to_select();
}

// Times the action once; the preparation and the clearing are not timed.
void run_once(benchmark::State& state, const std::function<void()>& action) {
  for (auto _ : state) {
    const double start = thread_seconds();
    action();
    state.SetIterationTime(thread_seconds() - start);
  }
  state.counters["parts"] = static_cast<double>(experiment.components.size());
  state.counters["wires"] = static_cast<double>(experiment.wires.size());
  clear_experiment();
}

// The first part of the pile (the supply is the first of the list).
const Component& pile_top() { return experiment.components.at(1); }

void wheel_notch(benchmark::State& state) {
  open_circuit(sweep::make_circuit(sweep::Shape::kStacked, part_kind("Rheostats"), static_cast<int>(state.range(0))),
               sweep::Shape::kStacked);
  const Component& r = pile_top();
  handle_experiment_area_mouse_move(r.x + r.state + 55, r.y + 16);
  run_once(state, [] { handle_experiment_area_wheel(1); });
}

void double_click(benchmark::State& state, const char* kind, Point inside) {
  open_circuit(sweep::make_circuit(sweep::Shape::kStacked, part_kind(kind), static_cast<int>(state.range(0))),
               sweep::Shape::kStacked);
  const Point at{pile_top().x + inside.x, pile_top().y + inside.y};
  run_once(state, [at] { handle_experiment_area_double_click(at.x, at.y); });
}

// Inside the pile, away from the terminals.
void double_click_motors(benchmark::State& state) { double_click(state, "Motors", Point{75, 30}); }
void double_click_ammeters(benchmark::State& state) { double_click(state, "IdealAmmeters", Point{75, 60}); }

void move_over_pile(benchmark::State& state) {
  open_circuit(
      sweep::make_circuit(sweep::Shape::kStacked, part_kind("IdealAmmeters"), static_cast<int>(state.range(0))),
      sweep::Shape::kStacked);
  const Point at{pile_top().x + 75, pile_top().y + 60};
  handle_experiment_area_mouse_move(at.x, at.y);
  run_once(state, [at] { handle_experiment_area_mouse_move(at.x + 1, at.y); });
}

// A resistor across the supply whose label is `bytes` long: Chinese
// characters, then a number written small.
void open_long_label(int bytes) {
  sweep::Circuit circuit = sweep::make_circuit(sweep::Shape::kSeries, part_kind("Resistors"), 1);
  std::string label;
  while (label.size() + 8 < static_cast<size_t>(bytes)) label += "长标签电阻";
  label += "12";
  circuit.parts.at(1).label = label;
  circuit.parts.at(1).label_is_ascii = 0;
  open_circuit(circuit, sweep::Shape::kSeries);
}

Point long_label_part_point() { return Point{experiment.components.at(1).x + 75, experiment.components.at(1).y + 30}; }

void long_label_press(benchmark::State& state) {
  open_long_label(static_cast<int>(state.range(0)));
  const Point at = long_label_part_point();
  run_once(state, [at] {
    handle_experiment_area_left_press(at.x, at.y);
    handle_experiment_area_left_release(at.x, at.y);
  });
}

void long_label_drag_move(benchmark::State& state) {
  open_long_label(static_cast<int>(state.range(0)));
  const Point at = long_label_part_point();
  handle_experiment_area_left_press(at.x, at.y);
  run_once(state, [at] { handle_experiment_area_mouse_move(at.x + 7, at.y + 5); });
  handle_experiment_area_left_release(at.x + 7, at.y + 5);
}

template <class F>
void add(const char* name, F f, std::initializer_list<int64_t> sizes) {
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, f);
  for (int64_t n : sizes) b->Arg(n);
  b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  start_program(argv[0]);
  add("wheel/Rheostats", wheel_notch, {250, 1000, 4000});
  add("double click/Motors", double_click_motors, {4000, 16000, 64000});
  add("double click/IdealAmmeters", double_click_ammeters, {4000, 16000, 64000});
  add("move/IdealAmmeters", move_over_pile, {4000, 16000, 64000});
  add("label press", long_label_press, {1 << 18, 1 << 20, 1 << 22});
  add("label drag move", long_label_drag_move, {1 << 18, 1 << 20, 1 << 22});
  benchmark::RunSpecifiedBenchmarks();
  bench::stop_program();
  benchmark::Shutdown();
  return 0;
}
