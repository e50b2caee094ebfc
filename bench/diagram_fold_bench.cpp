// Speed of the simplified diagram's fold (no drawing) of a 40-component
// circuit with four rheostats: the supply and a switch feed four cells in
// series, each a rheostat with a lamp from its slider to its far end, two
// resistors in parallel across it, a lamp hanging from its output and a
// resistor with a lamp across it leading on; a ladder of parallel resistor
// pairs closes the circuit.
#include <benchmark/benchmark.h>

#include "model/model.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/builder/testdata/diagram_fixture.h"

namespace {

using diagram_fixture::WirePairs;

void set_four_rheostat_circuit() {
  std::vector<std::string> ids = {"电源1", "开关1"};
  WirePairs wires = {{"电源1∧", "开关1∧"}};
  int resistor = 0, lamp = 0;
  auto next = [&ids](const char* kind, int& serial) {
    const std::string id = kind + std::to_string(++serial);
    ids.push_back(id);
    return id;
  };
  std::string in = "开关1∨";
  for (int k = 1; k <= 4; ++k) {
    const std::string v = "变阻器" + std::to_string(k);
    ids.push_back(v);
    const std::string slider_lamp = next("电灯", lamp), r1 = next("电阻", resistor), r2 = next("电阻", resistor);
    const std::string hanging = next("电灯", lamp), series = next("电阻", resistor), across = next("电灯", lamp);
    const std::string out = v + "右∨";
    wires.insert(wires.end(), {{in, v + "左∧"},
                               {v + "左∨", slider_lamp + "∧"},
                               {slider_lamp + "∨", out},
                               {in, r1 + "∧"},
                               {r1 + "∨", out},
                               {in, r2 + "∧"},
                               {r2 + "∨", out},
                               {out, hanging + "∧"},
                               {out, series + "∧"},
                               {out, across + "∧"},
                               {series + "∨", across + "∨"}});
    in = series + "∨";
  }
  for (int pair = 0; pair < 5; ++pair) {
    const std::string a = next("电阻", resistor), b = next("电阻", resistor);
    wires.insert(wires.end(), {{in, a + "∧"}, {in, b + "∧"}, {a + "∨", b + "∨"}});
    in = a + "∨";
  }
  wires.push_back({in, "电源1∨"});
  diagram_fixture::set_experiment(ids, wires);
}

void BM_FoldFourRheostatCircuit(benchmark::State& state) {
  init_global_data();
  set_four_rheostat_circuit();
  if (experiment.components.size() != 40) {
    state.SkipWithError("the circuit does not hold 40 components");
    return;
  }
  if (diagram_fixture::fold_model(1).outcome != DiagramOutcome::kDrawn) {
    state.SkipWithError("the circuit does not fold to a drawable diagram");
    return;
  }
  for (auto _ : state) {
    DiagramBuild build = diagram_fixture::fold_model(1);
    benchmark::DoNotOptimize(build);
  }
}
BENCHMARK(BM_FoldFourRheostatCircuit)->Unit(benchmark::kMicrosecond);

}  // namespace
