// Files whose parts' ids hold the marks the solver and the diagram read in
// terminal texts (○ ◎ ● ※ 拟 左 右, one a part in turn, before the serial),
// beside their twins whose ids hold a plain character there: the opening of
// the file (its text read into the lists and solved, as the open command does
// before the redraw) and the whole build of the simplified diagram (as the
// stages benchmark makes it). A chain of resistors across the supply, and the
// end-to-end tests' random circuits (rheostats and double-throw switches with
// their halves, hanging items, terminal posts), at 2,500 to 160,000 parts
// (files of 0.3 to 26 MB).
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>

#include "base/gbk.h"
#include "bench/whole_diagram_build.h"
#include "model/catalogue.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/end_to_end/random_circuits.h"
#include "files/experiment_text.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"

namespace {

enum Shape { kChain, kRandom };

constexpr const char* kMarks[] = {"○", "◎", "●", "※", "拟", "左", "右"};

// The id with the mark (or, in the twin, 庚) before its serial digits.
std::string marked(const std::string& id, size_t k, bool twin) {
  size_t end = id.size();
  while (end > 0 && id[end - 1] >= '0' && id[end - 1] <= '9') --end;
  return id.substr(0, end) + (twin ? "庚" : kMarks[k % std::size(kMarks)]) + id.substr(end);
}

// The parts and wires of the shape with every id but the supply's marked.
ExperimentState circuit_of(Shape shape, int parts, bool twin) {
  ExperimentState c;
  if (shape == kChain) {
    diagram_fixture::set_resistor_chain(parts);
    c.components = experiment.components;
    c.wires = experiment.wires;
  } else {
    RandomCircuitOptions o;
    o.parts = parts;
    o.cross_links = false;
    o.pairs = false;
    o.bridges = false;
    put_on_experiment_area(make_random_circuit(7, o), 7, c);
  }
  // Each part a fresh catalogue record (its resistance, the supply's
  // voltage), switches open and double-throw switches on neither side, as
  // the opening benchmark lays them: closed ones alone would short the supply.
  for (Component& p : c.components) {
    Component fresh;
    init_component_record(p.kind, {}, 1, 1, 20, 20, fresh);
    fresh.id = p.id;
    fresh.label = p.label;
    fresh.label_is_ascii = p.label_is_ascii;
    if (fresh.kind == "开关" || fresh.kind == "双掷") fresh.state = 0;
    p = fresh;
  }
  std::map<std::string, std::string> renamed;
  for (size_t k = 0; k < c.components.size(); ++k) {
    Component& p = c.components[k];
    if (p.kind == "电源") continue;
    renamed[p.id] = marked(p.id, k, twin);
    p.id = renamed[p.id];
  }
  // A wire's end under its part's new id: the longest id it starts with.
  for (Wire& w : c.wires)
    for (std::string* end : {&w.end_a, &w.end_b})
      for (std::string id = gbk_without_last_char(*end); !id.empty(); id = gbk_without_last_char(id))
        if (auto it = renamed.find(id); it != renamed.end()) {
          *end = it->second + end->substr(id.size());
          break;
        }
  return c;
}

std::string file_of(Shape shape, int parts, bool twin) {
  const ExperimentState c = circuit_of(shape, parts, twin);
  return build_file_text(c.components, c.wires, {}, {}, {}, kExperimentFile);
}

double processor_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The open as a whole; its reading of the text and its solve, each in
// processor time, as counters besides.
void BM_OpenMarkedFile(benchmark::State& state) {
  const bool twin = state.range(1) == 0;
  const std::string text = file_of(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(2)), twin);
  std::string message;
  double reading = 0, solving = 0;
  for (auto _ : state) {
    const double start = processor_ms();
    FileTextReading read = read_file_text(text, kExperimentFile);
    ExperimentState circuit;
    circuit.components = std::move(read.records.components);
    circuit.wires = std::move(read.records.wires);
    const double read_at = processor_ms();
    SolveContext context;
    solve_circuit(circuit, context);
    solving += processor_ms() - read_at;
    reading += read_at - start;
    message = circuit.solver_message;
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["flowing"] = message == kClosedCircuitMessage ? 1 : 0;
  state.counters["read_ms"] = benchmark::Counter(reading, benchmark::Counter::kAvgIterations);
  state.counters["solve_ms"] = benchmark::Counter(solving, benchmark::Counter::kAvgIterations);
}

void BM_MarkedDiagram(benchmark::State& state) {
  const bool twin = state.range(1) == 0;
  const ExperimentState c = circuit_of(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(2)), twin);
  bool drawn = false;
  for (auto _ : state) {
    DiagramFoldContext context;
    drawn = whole_build([&c] { return experiment_area_circuit(c.components, c.wires); }, context);
  }
  state.counters["drawn"] = drawn ? 1 : 0;
}

void shapes(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{kChain, kRandom}, {0, 1}, {2500, 10000, 40000, 160000}})
      ->ArgNames({"shape", "marked", "parts"})
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_OpenMarkedFile)->Apply(shapes);
BENCHMARK(BM_MarkedDiagram)->Apply(shapes);

}  // namespace

BENCHMARK_MAIN();
