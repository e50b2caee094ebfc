// Circuits a file can hold whose diagram once took work that grew faster
// than the circuit, for the diagram's tests and benchmarks: branches of
// bridges across the supply, a tower of bridges hanging from it, a board
// whose wires share two wire numbers, rheostats each with the items across
// its ends, rheostats each folded once the one after it is, and resistor
// ladders; now and then with the parts named like the fold's records
// (拟组件N) or with long ids.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/diagram_fixture.h"

namespace diagram_fixture {

// Parts and wires of one circuit on the experiment area, 电源1 first.
struct CraftedCircuit {
  std::vector<std::string> ids = {"电源1"};
  WirePairs wires;
  // A new part of the kind: its id the kind, `padding` x's and its serial.
  std::string part(const std::string& kind, size_t padding = 0) {
    const std::string id = kind + std::string(padding, 'x') + std::to_string(++serial);
    ids.push_back(id);
    return id;
  }
  // A two-terminal part between two terminals' nodes: its ∧ at a, ∨ at b.
  std::string between(const std::string& a, const std::string& b, const std::string& kind = "电阻",
                      size_t padding = 0) {
    const std::string id = part(kind, padding);
    wires.push_back({a, id + "∧"});
    wires.push_back({id + "∨", b});
    return id;
  }
  DiagramCircuit on_experiment_area() const { return experiment_area_circuit(components_of(ids), wires_of(wires)); }
  int serial = 0;
};

// A 3 x 3 mesh of resistors between the two terminals: a grid of 4 x 4
// nodes, its corners at a and b, that no rule folds.
inline void add_mesh(CraftedCircuit& c, const std::string& a, const std::string& b) {
  std::string node[4][4];
  node[0][0] = a;
  node[3][3] = b;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      if (row + 1 < 4) {
        const std::string& from = node[row][col];
        const std::string id = c.part("电阻");
        if (!from.empty()) c.wires.push_back({from, id + "∧"});
        node[row][col] = from.empty() ? id + "∧" : from;
        std::string& to = node[row + 1][col];
        if (to.empty()) to = id + "∨";
        else c.wires.push_back({id + "∨", to});
      }
      if (col + 1 < 4) {
        const std::string& from = node[row][col];
        const std::string id = c.part("电阻");
        if (!from.empty()) c.wires.push_back({from, id + "∧"});
        node[row][col] = from.empty() ? id + "∧" : from;
        std::string& to = node[row][col + 1];
        if (to.empty()) to = id + "∨";
        else c.wires.push_back({id + "∨", to});
      }
    }
}

// A bridge of five resistors below the top terminal's node: two arms from it
// to the sides, two from the sides to the bottom and the middle across the
// sides. Returns a terminal of the bottom node.
inline std::string add_bridge(CraftedCircuit& c, const std::string& top, size_t padding = 0) {
  const std::string r1 = c.part("电阻", padding), r2 = c.part("电阻", padding), r3 = c.part("电阻", padding);
  const std::string r4 = c.part("电阻", padding), r5 = c.part("电阻", padding);
  c.wires.push_back({top, r1 + "∧"});
  c.wires.push_back({top, r2 + "∧"});
  c.wires.push_back({r1 + "∨", r3 + "∧"});
  c.wires.push_back({r2 + "∨", r4 + "∧"});
  c.wires.push_back({r1 + "∨", r5 + "∧"});
  c.wires.push_back({r2 + "∨", r5 + "∨"});
  c.wires.push_back({r3 + "∨", r4 + "∨"});
  return r3 + "∨";
}

// Branches across the supply, each a resistor, a bridge of five resistors
// and a resistor in series: seven parts a branch. The ids are padded to
// `padding` bytes more; with `mesh`, a 3 x 3 mesh across the supply beside.
inline CraftedCircuit bridge_branches(int branches, size_t padding = 0, bool mesh = false) {
  CraftedCircuit c;
  for (int k = 0; k < branches; ++k) {
    const std::string in = c.between("电源1∧", "", "电阻", padding);
    c.wires.pop_back();
    c.between(add_bridge(c, in + "∨", padding), "电源1∨", "电阻", padding);
  }
  c.between("电源1∧", "电源1∨");
  if (mesh) add_mesh(c, "电源1∧", "电源1∨");
  return c;
}

// A tower of bridges hanging from the supply's ∧ end: each bridge's bottom
// node is the next one's top, the last bottom wired to nothing else, and a
// resistor across the supply. `levels` bridges of five resistors.
inline CraftedCircuit bridge_tower(int levels) {
  CraftedCircuit c;
  std::string top = "电源1∧";
  for (int k = 0; k < levels; ++k) top = add_bridge(c, top);
  c.between("电源1∧", "电源1∨");
  return c;
}

// Rheostats in series across the supply, each with a resistor across its
// two outer ends and one from its slider to its ● end. With `record_names`
// the resistors are named as the fold's records are, 拟组件N, N counting
// down from twice the units plus one.
inline CraftedCircuit rheostat_units(int units, bool record_names) {
  CraftedCircuit c;
  std::string left = "电源1∧";
  int named = 2 * units + 1;
  auto resistor = [&] {
    if (!record_names) return c.part("电阻");
    const std::string id = "拟组件" + std::to_string(named--);
    c.ids.push_back(id);
    return id;
  };
  for (int k = 0; k < units; ++k) {
    const std::string v = c.part("变阻器");
    const std::string across = resistor(), slider = resistor();
    c.wires.push_back({left, v + "左∧"});
    c.wires.push_back({left, across + "∧"});
    c.wires.push_back({v + "左∨", slider + "∧"});
    c.wires.push_back({across + "∨", v + "右∨"});
    c.wires.push_back({slider + "∨", v + "右∨"});
    left = v + "右∨";
  }
  c.wires.push_back({left, "电源1∨"});
  return c;
}

// Rheostats one after another, each slider on the node of the ● end before
// it (the first on 电源1∧) and each ○ end on 电源1∨; each ● end is led to
// 电源1∨ through two resistors in series, and a third resistor joins the
// slider's node to their joint. The fold works back from the last rheostat:
// its resistors fold into one item across its coil, the rule of items across
// a three-terminal item's ends folds the rheostat with that item, and the
// pattern rule folds the record with the resistors at its slider into one
// item across the coil of the rheostat before. So that rule is called once a
// rheostat, each call between the other rules' folds.
inline CraftedCircuit rheostat_relay(int units) {
  CraftedCircuit c;
  std::string slider_node = "电源1∧";
  for (int k = 0; k < units; ++k) {
    const std::string v = c.part("变阻器");
    c.wires.push_back({"电源1∨", v + "左∧"});
    c.wires.push_back({slider_node, v + "左∨"});
    const std::string near = c.between(v + "右∨", "", "电阻");
    c.wires.pop_back();
    const std::string joint = near + "∨";
    c.between(joint, "电源1∨");
    c.between(slider_node, joint);
    slider_node = v + "右∨";
  }
  c.wires.push_back({slider_node, "电源1∨"});
  return c;
}

// Two resistor ladders across the supply, each level a resistor in series
// and one back to 电源1∨. With `record_names` each level's series resistor
// is named as the fold's records are, 拟组件N, N counting up from 2 in turn
// over the two ladders.
inline CraftedCircuit twin_ladders(int levels, bool record_names) {
  CraftedCircuit c;
  for (int ladder = 0; ladder < 2; ++ladder) {
    std::string joint = "电源1∧";
    for (int k = 0; k < levels; ++k) {
      std::string series;
      if (record_names) {
        series = "拟组件" + std::to_string(2 + 2 * k + ladder);
        c.ids.push_back(series);
        c.wires.push_back({joint, series + "∧"});
      } else {
        series = c.between(joint, "");
        c.wires.pop_back();
      }
      joint = series + "∨";
      c.between(joint, "电源1∨");
    }
  }
  return c;
}

// The supply and a resistor across it on the board, and `wires` wires all
// numbered 1 or 2 in turn; node 1 holds 电源1∧ and 电阻1∧, node 2 电源1∨ and
// 电阻1∨, and each of the `wires` nodes lists wire 1 (the odd ones) or wire
// 2 (the even ones), the first two among them.
inline BoardState board_sharing_wire_numbers(int wires) {
  BoardState board;
  board.board_elements = components_of({"电源1", "电阻1"});
  for (int k = 0; k < wires; ++k) {
    BoardWire w;
    w.id = 1 + k % 2;
    board.board_wires.push_back(w);
  }
  for (int k = 0; k < wires; ++k) {
    BoardNode n;
    if (k % 2 == 0) n.start_wire_ids = {1};
    else n.end_wire_ids = {2};
    if (k == 0) n.terminals = {"电源1∧", "电阻1∧"};
    if (k == 1) n.terminals = {"电源1∨", "电阻1∨"};
    board.board_nodes.push_back(n);
  }
  return board;
}

inline DiagramCircuit board_with_shared_wire_numbers(int wires) {
  const BoardState board = board_sharing_wire_numbers(wires);
  return board_circuit(board.board_elements, board.board_wires, board.board_nodes);
}

}  // namespace diagram_fixture
