// Chains of three-terminal items for the diagram's tests and benchmarks,
// given as the parts' ids and the wires between their terminals.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "diagram/builder/testdata/diagram_fixture.h"

namespace diagram_fixture {

// Rheostats each with its slider at the supply's minus end, the first with a
// resistor across its left part, each one's right end led through a resistor
// to the next one's left end, the last's to the supply: the fold takes the
// first rheostat with its resistor, then that with the next resistor, then
// the next rheostat around the two, two records a rheostat.
inline std::pair<std::vector<std::string>, WirePairs> rheostat_chain(int rheostats) {
  std::vector<std::string> ids = {"电源1", "电阻1"};
  WirePairs wires = {{"电源1∨", "电阻1∨"}, {"变阻器1左∧", "电阻1∧"}};
  for (int k = 1; k <= rheostats; ++k) {
    const std::string rheostat = "变阻器" + std::to_string(k);
    ids.push_back(rheostat);
    wires.push_back({"电源1∨", rheostat + "左∨"});
    if (k == rheostats) {
      wires.push_back({rheostat + "右∨", "电源1∧"});
      break;
    }
    const std::string link = "电阻" + std::to_string(k + 1);
    ids.push_back(link);
    wires.push_back({rheostat + "右∨", link + "∧"});
    wires.push_back({link + "∨", "变阻器" + std::to_string(k + 1) + "左∧"});
  }
  return {ids, wires};
}

}  // namespace diagram_fixture
