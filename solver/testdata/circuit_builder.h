// Builds experiment circuits and node-group lists for the solver's tests.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/model.h"
#include "platform/random.h"
#include "solver/solver.h"

// Readable failures: node groups and results printed as UTF-8.
inline void PrintTo(const NodeGroup& g, std::ostream* os) {
  *os << "{";
  for (size_t i = 0; i < g.terminals.size(); ++i) *os << (i ? ", " : "") << to_utf8(g.terminals[i]);
  *os << "}";
}

inline void PrintTo(const SolveResult& r, std::ostream* os) {
  *os << to_utf8(r.name) << " (" << r.potential_a << ", " << r.potential_b << ", " << r.current << ", " << r.flag
      << ")";
}

// The solve as the experiment area runs it: the model's experiment, with one
// context kept from solve to solve.
inline SolveContext test_solve_context;
inline void solve_experiment() { solve_circuit(experiment, test_solve_context); }

namespace testing_circuit {

// Starts a clean program with seeded meters.
inline void fresh() {
  init_global_data();
  seed_random(1);
}

// Appends a catalogue part and returns its 1-based index.
inline int add(const std::string& kind, int serial) {
  Component c;
  init_component_record(kind, experiment.components, 1, serial, 0, 0, c);
  experiment.components.push_back(c);
  if (kind == "多用表") experiment.multimeter_index = static_cast<int>(experiment.components.size());
  return static_cast<int>(experiment.components.size());
}

inline Component& part(int index) { return experiment.components[index - 1]; }

// A part whose kind is outside the catalogue (single-range meters), by hand.
inline int add_raw(const std::string& kind, const std::string& id, double ohms) {
  Component c;
  c.kind = kind;
  c.id = id;
  c.param2 = ohms;
  experiment.components.push_back(c);
  return static_cast<int>(experiment.components.size());
}

inline void wire(const std::string& a, const std::string& b) {
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.end_a = a;
  w.end_b = b;
  experiment.wires.push_back(w);
}

inline NodeGroupList groups(std::vector<std::vector<std::string>> lists) {
  NodeGroupList out;
  for (auto& l : lists) out.push_back(NodeGroup{TextArray(l.begin(), l.end())});
  return out;
}

// How add_ladder wires its stages. Rungs split: the odd stages' shunts end on
// the rail that starts at `rail`, the even stages' on a rail of their own,
// which reaches nothing else. A rail as one node: each shunt is wired to the
// rail's first terminal rather than to the shunt before it. The rail reached
// at its far end: `rail` is wired to the last stage's shunt, not the
// first's. The part's ends may be any two of its terminals (a rheostat's
// coil, a double-throw switch's blade).
struct LadderShape {
  bool split_rungs = false;
  bool rail_as_one_node = false;
  bool rail_at_far_end = false;
  std::string up_end = "∧";
  std::string down_end = "∨";
};

// A ladder of `stages` in `circuit` from the terminal `input` to the rail
// that starts at `rail`: in each stage one copy of `part` in series, then one
// back to the rail, numbered 1, 2, ... in that order by its kind's id prefix.
// Copies of one record with their own ids, as a file gives its parts, so
// that a ladder of many thousand stages is made at once.
inline void add_ladder(ExperimentState& circuit, Component part, int stages, const std::string& input,
                       const std::string& rail, const LadderShape& shape = {}) {
  const std::string prefix = catalogue_entry(part.kind)->id_prefix;
  auto add_part = [&](int serial) {
    part.id = prefix + std::to_string(serial);
    circuit.components.push_back(part);
    return part.id;
  };
  auto join = [&](const std::string& a, const std::string& b) {
    Wire w;
    w.id = static_cast<int>(circuit.wires.size()) + 1;
    w.end_a = a;
    w.end_b = b;
    circuit.wires.push_back(w);
  };
  std::string node = input, rail_ends[2] = {shape.rail_at_far_end ? std::string() : rail, {}};
  for (int k = 1; k <= stages; ++k) {
    const std::string series = add_part(2 * k - 1), shunt = add_part(2 * k);
    join(node, series + shape.up_end);
    join(series + shape.down_end, shunt + shape.up_end);
    std::string& rail_end = rail_ends[shape.split_rungs ? (k + 1) % 2 : 0];
    if (!rail_end.empty()) join(shunt + shape.down_end, rail_end);
    node = series + shape.down_end;
    if (rail_end.empty() || !shape.rail_as_one_node) rail_end = shunt + shape.down_end;
  }
  if (shape.rail_at_far_end && stages > 0) join(rail_ends[0], rail);
}

inline const SolveResult* find_result(const SolveResultList& results, const std::string& name) {
  for (const SolveResult& r : results)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace testing_circuit
