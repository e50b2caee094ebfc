// Chains of three-terminal items for the diagram's tests and benchmarks,
// given as the parts' ids and the wires between their terminals.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/diagram_fixture.h"

namespace diagram_fixture {

enum class ChainItem { kRheostat, kDoubleThrow };
enum class ChainLink { kResistor, kLamp, kNone };

// Items each with its ◎ end (a rheostat's slider, a double-throw switch's
// common terminal) at the supply's minus end, the first with a resistor
// across its ○ part, each one's ● end led through a link (or straight) to
// the next one's ○ end, the last's to the supply; mirrored, the ends ○ and ●
// change places. The fold takes the first item with its resistor, then that
// with the next link, then the next item around the two: two records an item
// with links, one without.
struct ChainShape {
  ChainItem item = ChainItem::kRheostat;
  ChainLink link = ChainLink::kResistor;
  bool mirrored = false;
};

inline std::pair<std::vector<std::string>, WirePairs> three_terminal_chain(const ChainShape& shape, int items) {
  const std::string kind = shape.item == ChainItem::kRheostat ? "变阻器" : "双掷";
  const std::string in_end = shape.mirrored ? "右∨" : "左∧", out_end = shape.mirrored ? "左∧" : "右∨";
  std::vector<std::string> ids = {"电源1", "电阻1"};
  WirePairs wires = {{"电源1∨", "电阻1∨"}, {kind + "1" + in_end, "电阻1∧"}};
  int resistors = 1, lamps = 0;
  for (int k = 1; k <= items; ++k) {
    const std::string item = kind + std::to_string(k);
    ids.push_back(item);
    wires.push_back({"电源1∨", item + "左∨"});
    if (k == items) {
      wires.push_back({item + out_end, "电源1∧"});
      break;
    }
    const std::string next = kind + std::to_string(k + 1) + in_end;
    if (shape.link == ChainLink::kNone) {
      wires.push_back({item + out_end, next});
      continue;
    }
    const std::string link =
        shape.link == ChainLink::kResistor ? "电阻" + std::to_string(++resistors) : "电灯" + std::to_string(++lamps);
    ids.push_back(link);
    wires.push_back({item + out_end, link + "∧"});
    wires.push_back({link + "∨", next});
  }
  return {ids, wires};
}

// The chain of rheostats, each one's right end led through a resistor to the
// next one's left end.
inline std::pair<std::vector<std::string>, WirePairs> rheostat_chain(int rheostats) {
  return three_terminal_chain(ChainShape{}, rheostats);
}

// The chain on the experiment area, as the diagram window hands it to the fold.
inline DiagramCircuit chain_on_experiment_area(const ChainShape& shape, int items) {
  const auto [ids, wires] = three_terminal_chain(shape, items);
  return experiment_area_circuit(components_of(ids), wires_of(wires));
}

}  // namespace diagram_fixture
