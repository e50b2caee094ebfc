// Resistor ladders behind the power supply 电源1, as the diagram's tests and
// benchmarks fold them: in each stage one resistor in series, then one back
// to the supply's minus end. On the experiment area the return rail is a
// chain of wires; on the board one node per joint holds the series and shunt
// ends that meet there, and the rail is either one node of every shunt's far
// end or a chain of nodes joined by wires.
#pragma once
#include <string>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "model/catalogue.h"
#include "solver/testdata/circuit_builder.h"

namespace diagram_fixture {

inline Component ladder_part(const char* kind) {
  Component part;
  const std::vector<Component> none;
  init_component_record(kind, none, 1, 1, 0, 0, part);
  part.param2 = 10;
  return part;
}

inline ExperimentState ladder_experiment(int stages) {
  ExperimentState circuit;
  circuit.components.push_back(ladder_part("电源"));
  testing_circuit::add_ladder(circuit, ladder_part("电阻"), stages, "电源1∧", "电源1∨");
  return circuit;
}

inline DiagramCircuit ladder_on_experiment_area(int stages) {
  const ExperimentState circuit = ladder_experiment(stages);
  return experiment_area_circuit(circuit.components, circuit.wires);
}

enum class BoardRail { kOneNode, kWiredNodes };

inline void put_ladder_on_board(int stages, BoardRail rail, BoardState& board) {
  board.board_elements = ladder_experiment(stages).components;
  std::vector<BoardNode>& nodes = board.board_nodes;
  std::vector<BoardWire>& wires = board.board_wires;
  nodes.clear();
  wires.clear();
  auto node = [&](TextArray terminals) {
    BoardNode n;
    n.terminals = std::move(terminals);
    nodes.push_back(std::move(n));
    return nodes.size() - 1;
  };
  auto end = [](int serial, const char* mark) { return "电阻" + std::to_string(serial) + mark; };
  node({"电源1∧", end(1, "∧")});
  for (int k = 1; k <= stages; ++k) {
    TextArray joint = {end(2 * k - 1, "∨"), end(2 * k, "∧")};
    if (k < stages) joint.push_back(end(2 * k + 1, "∧"));
    node(joint);
  }
  if (rail == BoardRail::kOneNode) {
    TextArray all = {"电源1∨"};
    for (int k = 1; k <= stages; ++k) all.push_back(end(2 * k, "∨"));
    node(all);
  } else {
    size_t last = node({"电源1∨"});
    for (int k = 1; k <= stages; ++k) {
      const size_t next = node({end(2 * k, "∨")});
      BoardWire w;
      w.id = k;
      wires.push_back(w);
      nodes[last].start_wire_ids.push_back(k);
      nodes[next].end_wire_ids.push_back(k);
      last = next;
    }
  }
}

inline DiagramCircuit ladder_on_board(int stages, BoardRail rail) {
  BoardState ladder;
  put_ladder_on_board(stages, rail, ladder);
  return board_circuit(ladder.board_elements, ladder.board_wires, ladder.board_nodes);
}

}  // namespace diagram_fixture
