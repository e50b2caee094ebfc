// Circuits for the diagram's tests, given as wires between terminals, set up
// either on the experiment area or on the hand-drawing board; and readable
// failures for the diagram's records.
#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "base/gbk.h"
#include "solver/solver.h"
#include "solver/testdata/circuit_builder.h"  // PrintTo of a node group

inline void PrintTo(const PseudoComponent& r, std::ostream* os) {
  *os << to_utf8(r.name) << " " << to_utf8(r.type_symbol) << " [";
  for (size_t i = 0; i < r.members.size(); ++i) *os << (i ? ", " : "") << to_utf8(r.members[i]);
  *os << "] " << r.width << " x " << r.height;
}

inline void PrintTo(const FreeItem& f, std::ostream* os) {
  *os << to_utf8(f.name) << " " << f.width << " x " << f.height;
}

namespace diagram_fixture {

using WirePairs = std::vector<std::pair<std::string, std::string>>;

// The kind of a component from its id: the id without its serial digits.
inline std::string kind_of(const std::string& id) {
  size_t end = id.size();
  while (end > 0 && id[end - 1] >= '0' && id[end - 1] <= '9') --end;
  return id.substr(0, end);
}

inline std::vector<Component> components_of(const std::vector<std::string>& ids) {
  std::vector<Component> list;
  for (const std::string& id : ids) {
    Component c;
    c.id = id;
    c.label = id;
    c.kind = kind_of(id);
    list.push_back(c);
  }
  return list;
}

// One wire per pair, numbered from 1.
inline std::vector<Wire> wires_of(const WirePairs& pairs) {
  std::vector<Wire> wires;
  int id = 0;
  for (const auto& [a, b] : pairs) {
    Wire w;
    w.id = ++id;
    w.end_a = a;
    w.end_b = b;
    wires.push_back(w);
  }
  return wires;
}

// The circuit on the experiment area: one wire per pair.
inline void set_experiment(const std::vector<std::string>& ids, const WirePairs& wires) {
  experiment.components = components_of(ids);
  experiment.wires = wires_of(wires);
}

// The supply and `count` resistors 电阻1, 电阻2, ... in one chain across it,
// on the experiment area: a diagram far wider than any screen.
inline void set_resistor_chain(int count) {
  std::vector<std::string> parts = {"电源1"};
  WirePairs wires;
  std::string from = "电源1∧";
  for (int i = 1; i <= count; ++i) {
    const std::string id = "电阻" + std::to_string(i);
    parts.push_back(id);
    wires.push_back({from, id + "∧"});
    from = id + "∨";
  }
  wires.push_back({from, "电源1∨"});
  set_experiment(parts, wires);
}

// The prism on the experiment area: six nodes, nine edges, the supply one of
// them. No rule folds any part of it, so it is beyond the drawing capacity.
inline void set_prism_experiment() {
  set_experiment({"电源1", "电阻1", "电阻2", "电阻3", "电阻4", "电阻5", "电阻6", "电阻7", "电阻8"},
                 {{"电源1∧", "电阻2∧"},
                  {"电阻2∧", "电阻6∧"},
                  {"电源1∨", "电阻1∧"},
                  {"电阻1∧", "电阻7∧"},
                  {"电阻1∨", "电阻2∨"},
                  {"电阻2∨", "电阻8∧"},
                  {"电阻3∧", "电阻5∧"},
                  {"电阻5∧", "电阻6∨"},
                  {"电阻3∨", "电阻4∧"},
                  {"电阻4∧", "电阻7∨"},
                  {"电阻4∨", "电阻5∨"},
                  {"电阻5∨", "电阻8∨"}});
}

// The same circuit on the board: one node per terminal, in the order the
// terminals are first met, each listing the wires that end at it.
inline void set_board(const std::vector<std::string>& ids, const WirePairs& wires) {
  board.board_elements = components_of(ids);
  board.board_wires.clear();
  board.board_nodes.clear();
  TextArray seen;
  auto node_of = [&](const std::string& t) -> BoardNode& {
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == t) return board.board_nodes[i];
    seen.push_back(t);
    board.board_nodes.push_back(BoardNode{});
    board.board_nodes.back().terminals = {t};
    return board.board_nodes.back();
  };
  int id = 0;
  for (const auto& [a, b] : wires) {
    Wire w;
    w.id = ++id;
    board.board_wires.push_back(w);
    node_of(a).start_wire_ids.push_back(id);
    node_of(b).end_wire_ids.push_back(id);
  }
}

inline NodeGroupList groups(const std::vector<TextArray>& lists) {
  NodeGroupList out;
  for (const TextArray& t : lists) out.push_back(NodeGroup{t});
  return out;
}

}  // namespace diagram_fixture
