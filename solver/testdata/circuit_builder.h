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

// A wire from a to b, numbered after the circuit's last.
inline void join(ExperimentState& circuit, const std::string& a, const std::string& b) {
  Wire w;
  w.id = static_cast<int>(circuit.wires.size()) + 1;
  w.end_a = a;
  w.end_b = b;
  circuit.wires.push_back(w);
}

inline void wire(const std::string& a, const std::string& b) { join(experiment, a, b); }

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
  auto join = [&](const std::string& a, const std::string& b) { testing_circuit::join(circuit, a, b); };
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

// A chain of `stages` ideal ammeters from `input`, a resistor of 1 to 7 ohm
// from each of its nodes to `rail` and an ideal ammeter across every two
// links: each link lies in loops of ammeters beside many groups that hold
// branch ends, so the current of each is summed over an order found again
// for it. With `odd_shunt` the second stage's resistor takes that id.
inline void add_ammeter_mesh(ExperimentState& circuit, int stages, const std::string& input, const std::string& rail,
                             const std::string& odd_shunt = {}) {
  auto add_part = [&](const char* kind, const std::string& id, double ohms) {
    Component c;
    c.kind = kind;
    c.id = id;
    c.param2 = ohms;
    circuit.components.push_back(c);
  };
  std::string before = input, node = input;
  for (int k = 1; k <= stages; ++k) {
    const std::string link = "理想电流表" + std::to_string(2 * k - 1);
    const std::string shunt = !odd_shunt.empty() && k == 2 ? odd_shunt : "电阻" + std::to_string(k);
    add_part("流表双", link, 0);
    add_part("电阻", shunt, 1 + k % 7);
    join(circuit, node, link + "∧");
    join(circuit, link + "∨", shunt + "∧");
    join(circuit, shunt + "∨", rail);
    if (k >= 2) {
      const std::string across = "理想电流表" + std::to_string(2 * k);
      add_part("流表双", across, 0);
      join(circuit, before, across + "∧");
      join(circuit, across + "∨", link + "∨");
    }
    before = node;
    node = link + "∨";
  }
}

// A bank of `lamps` lamps of 10 ohm in parallel between `plus` and `minus`,
// joined to the supply 电源1 without resistance, whose EMF and internal
// resistance are given, rated so that each solve burns exactly one: with m
// lamps whole the bank takes U(m) = E R / (R + m r) volts, which rises as
// lamps burn, and lamp k burns at 1.2 times its rating, half way between
// U(lamps - k + 1), the voltage of the solve that burns it, and the voltage
// of the solve before it. The supply must keep the gaps well over 1e-7 V
// (6 V and 1 milliohm do up to 16,000 lamps).
inline void add_burning_lamp_bank(ExperimentState& circuit, int lamps, double emf, double internal,
                                  const std::string& plus = "电源1∧", const std::string& minus = "电源1∨") {
  const double r = 10;
  auto volts = [&](int whole) { return emf * r / (r + whole * internal); };
  for (int k = 1; k <= lamps; ++k) {
    Component c;
    c.kind = "电灯";
    c.id = "电灯" + std::to_string(k);
    c.param2 = r;
    c.param4 = (volts(lamps - k + 1) + volts(lamps - k + 2)) / 2 / 1.2;
    circuit.components.push_back(c);
    join(circuit, plus, c.id + "∧");
    join(circuit, minus, c.id + "∨");
  }
}

// A catalogue part as the parts menu makes it, in the state given, with
// the catalogue's first id: a shape's copies take ids of their own.
inline Component catalogue_part(const std::string& kind, int state = 0) {
  Component c;
  init_component_record(kind, {}, 1, 1, 0, 0, c);
  c.state = state;
  return c;
}

// A resistor's id that begins as the multimeter's does: the solves know the
// multimeter by the start of its id, so beside the multimeter on a current
// range the ideal meters' currents take the resistor for an ideal item, an
// ideal item's end then holds a branch's end, and the currents take the
// shorting of each item.
inline constexpr const char* kShuntReadAsMultimeter = "多用表999999";

// The multimeter on its 1 A range, an ideal ammeter, from `from` to "多用表1∨";
// its place noted in the circuit.
inline void add_multimeter_on_amperes(ExperimentState& circuit, const std::string& from) {
  Component meter = catalogue_part("多用表");
  meter.state = 20;
  circuit.components.push_back(meter);
  circuit.multimeter_index = static_cast<int>(circuit.components.size());
  join(circuit, from, meter.id + "∧");
}

// Copies of `part` named id_prefix + 1, 2, ... (the parts of a shape made
// at once, as a file gives them). Returns the id of the copy made.
inline std::string add_copy(ExperimentState& circuit, Component part, const std::string& id_prefix, int serial) {
  part.id = id_prefix + std::to_string(serial);
  circuit.components.push_back(part);
  return part.id;
}

// A terminal post 接线柱 + serial; returns its one terminal.
inline std::string add_post(ExperimentState& circuit, int serial) {
  Component post;
  post.kind = "接线柱";
  post.id = "接线柱" + std::to_string(serial);
  circuit.components.push_back(post);
  return post.id + "∧";
}

// A bank of `count` copies of `part` across `plus` and `minus`, each wired
// straight to both: every wire of the bank has one end on `plus` or `minus`.
inline void add_bank(ExperimentState& circuit, const Component& part, const std::string& id_prefix, int count,
                     const std::string& plus, const std::string& minus, const std::string& up_end = "∧",
                     const std::string& down_end = "∨") {
  for (int k = 1; k <= count; ++k) {
    const std::string id = add_copy(circuit, part, id_prefix, k);
    join(circuit, plus, id + up_end);
    join(circuit, minus, id + down_end);
  }
}

// `count` wires from a to b, all alike.
inline void add_parallel_wires(ExperimentState& circuit, const std::string& a, const std::string& b, int count) {
  for (int k = 0; k < count; ++k) join(circuit, a, b);
}

// A chain of wires from `from` through `posts` new terminal posts, numbered
// after `post_serial` (which it advances), to `to`.
inline void add_wire_chain(ExperimentState& circuit, const std::string& from, const std::string& to, int posts,
                           int& post_serial) {
  std::string at = from;
  for (int k = 0; k < posts; ++k) {
    const std::string post = add_post(circuit, ++post_serial);
    join(circuit, at, post);
    at = post;
  }
  join(circuit, at, to);
}

// A star of `count` copies of `part`, each from `centre` to a chain of
// `posts` terminal posts of its own; with a non-empty `end` the chain ends
// there (each copy reaches it through its own wires), else at its last post.
inline void add_star(ExperimentState& circuit, const Component& part, const std::string& id_prefix, int count,
                     const std::string& centre, const std::string& end, int posts, int& post_serial,
                     const std::string& up_end = "∧", const std::string& down_end = "∨") {
  for (int k = 1; k <= count; ++k) {
    const std::string id = add_copy(circuit, part, id_prefix, k);
    join(circuit, centre, id + up_end);
    if (!end.empty()) {
      add_wire_chain(circuit, id + down_end, end, posts, post_serial);
      continue;
    }
    std::string at = id + down_end;
    for (int p = 0; p < posts; ++p) {
      const std::string post = add_post(circuit, ++post_serial);
      join(circuit, at, post);
      at = post;
    }
  }
}

// `pairs` pairs of copies of `part` in series from `from` to `to`, the two
// of each pair in parallel.
inline void add_parallel_pairs(ExperimentState& circuit, const Component& part, const std::string& id_prefix, int pairs,
                               const std::string& from, const std::string& to, const std::string& up_end = "∧",
                               const std::string& down_end = "∨") {
  std::string at = from;
  for (int k = 1; k <= pairs; ++k) {
    const std::string a = add_copy(circuit, part, id_prefix, 2 * k - 1);
    const std::string b = add_copy(circuit, part, id_prefix, 2 * k);
    join(circuit, at, a + up_end);
    join(circuit, at, b + up_end);
    join(circuit, a + down_end, b + down_end);
    at = a + down_end;
  }
  join(circuit, at, to);
}

// `levels` levels between `plus` and `minus`, each two copies of `part` side
// by side from `plus` to a node of the level's own and a third copy from that
// node to `minus`, numbered 1, 2, ... by `id_prefix`, three a level: the
// nodes of `plus` and `minus` hold an end of every level, and the parallel
// rule folds each level's pair at `plus`'s node, the series rule the pair
// with the third and the parallel rule every level at once at the end.
inline void add_paired_levels(ExperimentState& circuit, const Component& part, const std::string& id_prefix, int levels,
                              const std::string& plus, const std::string& minus) {
  for (int k = 1; k <= levels; ++k) {
    const std::string a = add_copy(circuit, part, id_prefix, 3 * k - 2);
    const std::string b = add_copy(circuit, part, id_prefix, 3 * k - 1);
    const std::string c = add_copy(circuit, part, id_prefix, 3 * k);
    join(circuit, plus, a + "∧");
    join(circuit, plus, b + "∧");
    join(circuit, a + "∨", b + "∨");
    join(circuit, b + "∨", c + "∧");
    join(circuit, c + "∨", minus);
  }
}

// The supply 电源1 of 6 V and 0.5 ohm.
inline Component supply_of_six_volts() {
  Component supply = catalogue_part("电源");
  supply.param1 = 6;
  supply.param2 = 0.5;
  return supply;
}

// The supply 电源1 (6 V, 0.5 ohm) and paired levels of resistors across it;
// with `odd_id`, first a resistor of that id across the supply too (a file
// may give a part any id), and with `loose_end` a wire from 电源1∧ to that
// text, which no part bears (a file may end a wire on any text).
inline ExperimentState paired_levels_circuit(int levels, const std::string& odd_id = {},
                                             const std::string& loose_end = {}) {
  ExperimentState circuit;
  circuit.components.push_back(supply_of_six_volts());
  const Component resistor = catalogue_part("电阻");
  if (!odd_id.empty()) {
    Component odd = resistor;
    odd.id = odd_id;
    circuit.components.push_back(odd);
    join(circuit, "电源1∧", odd_id + "∧");
    join(circuit, odd_id + "∨", "电源1∨");
  }
  if (!loose_end.empty()) join(circuit, "电源1∧", loose_end);
  add_paired_levels(circuit, resistor, "电阻", levels, "电源1∧", "电源1∨");
  return circuit;
}

// A circuit every solve of the driver reads, around the part `odd` of the
// kind given (电阻 or 变阻器): 电源1 (6 V, 0.5 ohm) feeds, through the ideal
// ammeter 理想电流表1, the node P; 电阻2 (20 ohm) and `odd` (10 ohm) run side
// by side from P to Q (a rheostat by its coil, its wiper on Q, at 40 %);
// 电阻3 (30 ohm) and the lamp 电灯1 (30 ohm) from Q to 电源1∨; 电阻4 (40 ohm)
// from P through the ideal ammeter 理想电流表2 to 电源1∨. With a
// `loose_end`, a wire from Q ends there (an empty one: a free end). Every
// part has the label 甲.
inline ExperimentState circuit_around(const std::string& odd, const std::string& kind,
                                      const char* loose_end = nullptr) {
  ExperimentState c;
  c.components.push_back(supply_of_six_volts());
  c.components.back().label = "甲";
  auto add_part = [&](const std::string& part_kind, const std::string& id, double ohms, int state = 0) {
    Component p = catalogue_part(part_kind, state);
    p.id = id;
    p.label = "甲";
    p.param2 = ohms;
    c.components.push_back(p);
  };
  add_part("流表双", "理想电流表1", 0);
  add_part("电阻", "电阻2", 20);
  add_part(kind, odd, 10, kind == "变阻器" ? 40 : 0);
  add_part("电阻", "电阻3", 30);
  add_part("电灯", "电灯1", 30);
  add_part("电阻", "电阻4", 40);
  add_part("流表双", "理想电流表2", 0);
  join(c, "电源1∧", "理想电流表1∧");
  join(c, "理想电流表1∨", "电阻2∧");
  if (kind == "变阻器") {
    join(c, "电阻2∧", odd + "左∧");
    join(c, odd + "右∨", "电阻2∨");
    join(c, odd + "左∨", "电阻2∨");
  } else {
    join(c, "电阻2∧", odd + "∧");
    join(c, odd + "∨", "电阻2∨");
  }
  join(c, "电阻2∨", "电阻3∧");
  join(c, "电阻3∧", "电灯1∧");
  join(c, "电阻3∨", "电源1∨");
  join(c, "电灯1∨", "电源1∨");
  join(c, "电阻2∧", "电阻4∧");
  join(c, "电阻4∨", "理想电流表2∧");
  join(c, "理想电流表2∨", "电源1∨");
  if (loose_end) join(c, "电阻2∨", loose_end);
  return c;
}

// 电源1 (6 V, 0.5 ohm), a part that conducts as a wire and 电阻2 (10 ohm) in
// a loop; with a `loose_end`, a wire from the conducting part's ∧ end ends
// there (an empty one: a free end). The part is the closed switch 开关1, the
// ideal ammeter 理想电流表1 or the resistance box 电阻箱1 at 0 ohm.
inline ExperimentState loop_through(const std::string& kind, const char* loose_end = nullptr) {
  ExperimentState c;
  c.components.push_back(supply_of_six_volts());
  Component closer = catalogue_part(kind, kind == "开关" ? 1 : 0);
  if (kind == "流表双") closer.id = "理想电流表1";
  closer.param2 = 0;
  c.components.push_back(closer);
  Component r = catalogue_part("电阻");
  r.id = "电阻2";
  r.param2 = 10;
  c.components.push_back(r);
  join(c, "电源1∧", closer.id + "∧");
  join(c, closer.id + "∨", "电阻2∧");
  join(c, "电阻2∨", "电源1∨");
  if (loose_end) join(c, closer.id + "∧", loose_end);
  return c;
}

// 电源1 (6 V, 0.5 ohm) with 电阻1 (10 ohm) across it, and 电阻2 and 电阻3
// (20 and 30 ohm) in series across it; with a `loose_end`, a wire from
// 电阻2∨ ends there (an empty one: a free end).
inline ExperimentState series_pair_beside_a_resistor(const char* loose_end = nullptr) {
  ExperimentState c;
  c.components.push_back(supply_of_six_volts());
  for (int k = 1; k <= 3; ++k) {
    Component r = catalogue_part("电阻");
    r.id = "电阻" + std::to_string(k);
    r.param2 = 10.0 * k;
    c.components.push_back(r);
  }
  join(c, "电源1∧", "电阻1∧");
  join(c, "电阻1∨", "电源1∨");
  join(c, "电源1∧", "电阻2∧");
  join(c, "电阻2∨", "电阻3∧");
  join(c, "电阻3∨", "电源1∨");
  if (loose_end) join(c, "电阻2∨", loose_end);
  return c;
}

// The marks the solver and the diagram's fold read in terminal texts, and
// the end marks, which only ever stand last in a terminal (an id's own ∧ or
// ∨ is followed by its terminal's end), each with a name for test cases.
struct MarkCase {
  const char* name;
  const char* mark;
};
inline constexpr MarkCase kMarkCases[] = {
    {"NoTerminal", "※§※"},       {"NoTerminalsStart", "※§"}, {"ReferenceMark", "※"}, {"Record", "拟组件1"},
    {"PseudoSource", "拟电源1"}, {"MiddleEnd", "◎"},         {"LeftEnd", "○"},       {"RightEnd", "●"},
    {"LeftHalf", "左"},          {"RightHalf", "右"},        {"UpEnd", "∧"},         {"DownEnd", "∨"},
};

// The kinds whose parts take marked ids in the tests: a two-terminal part
// and one of halves.
struct KindCase {
  const char* name;
  const char* kind;
};
inline constexpr KindCase kKindCases[] = {{"Resistor", "电阻"}, {"Rheostat", "变阻器"}};

// The ids at each edge of a mark, for a part of the kind given: the mark
// itself, the mark before a serial, and the kind's name before the mark;
// each with the plain id of its twin, which starts with the kind's name
// where it does (the diagram draws a part by the start of its id).
struct MarkedId {
  std::string id;
  const char* edge;
  std::string twin;
};
inline std::vector<MarkedId> ids_at_the_edges_of(const char* mark, const std::string& kind) {
  return {
      {mark, "Equal", "部件9"}, {std::string(mark) + "7", "Starting", "部件9"}, {kind + mark, "Ending", kind + "9"}};
}

inline const SolveResult* find_result(const SolveResultList& results, const std::string& name) {
  for (const SolveResult& r : results)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace testing_circuit
