// solve_circuit: the one entry of the solver, with its re-solves for the
// diode, the temperature-dependent lamp and burnt lamps.
#include <cmath>
#include <memory>
#include <utility>

#include "base/hooks.h"
#include "base/numbers.h"
#include "model/apparatus.h"
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver_messages.h"
#include "solver/working_set.h"

SolverHooks solver_hooks;
REGISTER_HOOK(solver_hooks.experiment_redraw);
REGISTER_HOOK(solver_hooks.hint_box_text);

namespace {
struct RunFlags {
  bool source_present = false;
  bool source_closed = false;
  bool ideal_meters = false;
  bool ideal_voltmeters = false;
  bool multimeter_on_ohms = false;
  bool multimeter_connected = false;
  bool flask_present = false;
  int diode_index = 0;
  int thermal_lamp_index = 0;
  SourceValues source;  // 电源1's values, copied at every run
};

// Resets every result field and notes what the circuit holds.
void reset_components(ExperimentState& circuit, RunFlags& f) {
  ComponentList& components = circuit.components;
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = components[i];
    c.in_circuit = 0;
    c.current = 0.0;
    c.voltage = 0.0;
    c.reading = kNoValue;
    if (is_text(c.kind, "电铃") || is_text(c.kind, "电动机")) c.state = 0;
    if (is_text(c.kind, "温变电灯")) f.thermal_lamp_index = static_cast<int>(i) + 1;
    if (is_text(c.kind, "二极管")) {
      f.diode_index = static_cast<int>(i) + 1;
      c.state = 0;
    }
    if (is_text(c.kind, "电热烧瓶")) f.flask_present = true;
    if (is_text(c.id, "电源1")) {
      f.source_present = true;
      f.source = SourceValues{c.param1, c.param2};
    }
    const bool multimeter = is_text(c.kind, "多用表");
    if (is_ideal_current_meter_id(c.id) || (multimeter && is_current_range(c.state))) f.ideal_meters = true;
    if (is_ideal_voltmeter_id(c.id) || (multimeter && is_voltage_range(c.state))) f.ideal_voltmeters = true;
    if (multimeter && is_ohm_range(c.state)) f.multimeter_on_ohms = true;
  }
}

void note_wired_terminals(ExperimentState& circuit, RunFlags& f) {
  bool plus = false, minus = false, probe_plus = false, probe_minus = false;
  for (const Wire& w : circuit.wires) {
    if (f.source_present) {
      if ((is_text(w.end_a, "电源1∧") && !w.end_b.empty()) || (is_text(w.end_b, "电源1∧") && !w.end_a.empty()))
        plus = true;
      if ((is_text(w.end_a, "电源1∨") && !w.end_b.empty()) || (is_text(w.end_b, "电源1∨") && !w.end_a.empty()))
        minus = true;
    }
    // A probe counts as wired even when the wire's other end is free.
    if (f.multimeter_on_ohms) {
      if (is_text(w.end_a, "多用表1∧") || is_text(w.end_b, "多用表1∧")) probe_plus = true;
      if (is_text(w.end_a, "多用表1∨") || is_text(w.end_b, "多用表1∨")) probe_minus = true;
    }
  }
  if (probe_plus && probe_minus) {
    if (Component* m = at_index(circuit.components, circuit.multimeter_index)) m->in_circuit = 1;
    f.multimeter_connected = true;
  }
  f.source_closed = plus && minus;
}

// Ends a run that solves nothing: the temperature-dependent lamp cold, the
// flasks cooled.
void finish_unsolved_run(ExperimentState& circuit, Component* thermal_lamp, bool flask_present) {
  if (thermal_lamp) thermal_lamp->param2 = thermal_lamp->param5;
  if (flask_present)
    for (Component& c : circuit.components)
      if (is_text(c.kind, "电热烧瓶")) cool_flask(c);
}

// Ends a run whose circuit proved beyond the solver as one that solved
// nothing, its parts as the run found them before its first solve, and says
// so. A lamp that burnt stays burnt: a solve found it overdriven, and a
// burnt lamp is mended only by the user. The others, out of the circuit,
// are drawn dark.
void finish_beyond_the_solver(ExperimentState& circuit, SolveResultList& solve_results, Component* thermal_lamp,
                              bool flask_present) {
  solve_results.clear();
  RunFlags start;
  reset_components(circuit, start);
  note_wired_terminals(circuit, start);
  circuit.source_shorted = 0;
  circuit.solver_message = kCapacityMessage;
  finish_unsolved_run(circuit, thermal_lamp, flask_present);
}
}  // namespace

// The node groups, rebuilt whenever the diode's state changes what they join,
// and written out as a plain list when a solve other than the source's asks.
// Kept in the solve's context between runs with the terminal texts and the
// source solve's working set: a drag re-solves the same circuit, whose texts are then known and
// whose groups reuse their room.
struct SolveGroups {
  Terminals terminals;
  WorkingSet node_groups{terminals, 0, 0};
  WorkingSet source{terminals, 1, 0};
  NodeGroupList meter_node_groups;
  bool diode_joined = false;
  // The room of the results and of the parts by id, reused by each run.
  SolveResultList results;
  PartsById parts_by_id;
  // Builds again only when the wires or the parts' joins changed.
  void build(const ExperimentState& circuit, const RunFlags& f, KeptWorkingSets& kept) {
    const int flag = f.ideal_meters ? 1 : 0;
    if (!built_ || !group_sources_match(circuit, flag, sources_)) {
      collect_group_sources(circuit, flag, sources_);
      build_groups(sources_, node_groups, meter_node_groups, kept);
      built_ = true;
      listed_ = false;
    }
    const Component* d = at_index(circuit.components, f.diode_index);
    diode_joined = d && d->state == 1;
  }
  const NodeGroupList& list() {
    if (!listed_) node_groups.store(list_);
    listed_ = true;
    return list_;
  }

 private:
  GroupSources sources_;
  bool built_ = false;
  NodeGroupList list_;
  bool listed_ = false;
};

SolveContext::SolveContext() = default;
SolveContext::SolveContext(SolveContext&&) noexcept = default;
SolveContext& SolveContext::operator=(SolveContext&&) noexcept = default;
SolveContext::~SolveContext() = default;

namespace {
SolveGroups& driver_groups(SolveContext& context, const ExperimentState& circuit) {
  // Texts only accumulate; a table grown far past what the circuit needs
  // starts afresh. A solve needs a dozen texts a part at most (a rheostat's
  // ends, halves and records) and fewer for a wire: a circuit of tens of
  // thousands of parts keeps its texts from solve to solve as a small one
  // does, rather than making them all again for each.
  const size_t limit = 100000 + 16 * (circuit.components.size() + circuit.wires.size());
  std::unique_ptr<SolveGroups>& groups = context.groups;
  if (!groups || groups->terminals.size() > limit) groups = std::make_unique<SolveGroups>();
  return *groups;
}

// What the run did since the context's groups held `texts` texts and their
// source set had read `pair_reads` groups.
void count_run(const SolveGroups& groups, size_t texts, uint64_t pair_reads, SolveCounts& counted) {
  counted.texts_made = groups.terminals.size() - texts;
  counted.pair_reads = groups.source.pair_reads() - pair_reads;
}

// One solve of the source circuit and the ohmmeter, in that order.
void solve_attempt(ExperimentState& circuit, RunFlags& f, SolveGroups& groups, SolveResultList& solve_results) {
  solve_results.clear();
  SolveResultList multimeter_results;
  if (f.source_closed) {
    groups.source.copy_groups(groups.node_groups);
    solve_source(circuit, groups.source, circuit.components, f.source, solve_results);
  }
  if (f.multimeter_connected) {
    const size_t wire_count = circuit.wires.size();
    solve_multimeter_reading(circuit, groups.list(), circuit.components, circuit.wires, multimeter_results);
    // A refused measurement lifted the probes and removed their wires; later
    // solves of this run must not lift them again.
    if (circuit.wires.size() != wire_count) f.multimeter_connected = false;
    solve_results.insert(solve_results.end(), multimeter_results.begin(), multimeter_results.end());
  }
}

// A pass of solves with the diode first open, then, when it is found
// conducting, joined as a short. Groups left joined by an earlier pass are
// rebuilt open first, so the diode is tested again in every pass and ends
// the run in the state that the last solve found.
void middle_pass(ExperimentState& circuit, RunFlags& f, SolveGroups& groups, KeptWorkingSets& kept,
                 SolveResultList& solve_results) {
  Component* diode = at_index(circuit.components, f.diode_index);
  if (diode) diode->state = 0;
  if (groups.diode_joined) groups.build(circuit, f, kept);
  bool diode_changed = false, diode_rebuilt = false;
  for (;;) {
    if (diode_changed) {
      diode_rebuilt = true;
      groups.build(circuit, f, kept);
    }
    solve_attempt(circuit, f, groups, solve_results);
    if (!diode || diode_rebuilt) return;
    NodeGroupList potential_groups;
    build_potential_groups(solve_results, circuit.components, groups.list(), potential_groups);
    diode_changed = measure_open_voltages(potential_groups, circuit.components, solve_results, 1) == 1;
    if (!diode_changed) return;
  }
}

// burn_overdriven_lamps with each result's lamps found among the parts by id.
bool burn_lamps_by_id(ComponentList& components, const SolveResultList& solve_results, SolveGroups& groups) {
  PartsById& parts = groups.parts_by_id;
  index_parts_by_id(components, groups.terminals, parts);
  bool burnt = false;
  for (const SolveResult& r : solve_results) {
    const int id = groups.terminals.find(r.name);
    if (id < 0 || static_cast<size_t>(id) >= parts.first.size()) continue;
    for (int p = parts.first[static_cast<size_t>(id)]; p >= 0; p = parts.next[static_cast<size_t>(p)]) {
      Component& c = components[static_cast<size_t>(p)];
      if (is_lamp_kind(c.kind) && c.state != kLampBurnt &&
          lamp_overdriven(c.param4, std::fabs(r.potential_a - r.potential_b))) {
        c.state = kLampBurnt;
        burnt = true;
      }
    }
  }
  return burnt;
}

// Burns every lamp whose solved voltage passes its burn edge, 1.2 times its
// rating: the last of its band edges, which its level reads too (a lamp
// burns whichever of its results passes the edge first). A few lamps read
// the results; past a few thousand pairs each result finds its lamps among
// the parts by id instead (the lamps read so far are read again: a burnt
// lamp stays as it is).
bool burn_overdriven_lamps(ExperimentState& circuit, const SolveResultList& solve_results, SolveGroups& groups) {
  bool burnt = false;
  size_t pairs = 0;
  for (Component& c : circuit.components) {
    if (!is_lamp_kind(c.kind)) continue;
    pairs += solve_results.size();
    if (pairs > 4096) return burn_lamps_by_id(circuit.components, solve_results, groups) || burnt;
    for (const SolveResult& r : solve_results) {
      if (r.name != c.id) continue;
      if (c.state != kLampBurnt && lamp_overdriven(c.param4, std::fabs(r.potential_a - r.potential_b))) {
        c.state = kLampBurnt;
        burnt = true;
        break;
      }
    }
  }
  return burnt;
}

// The run of solve_circuit, which marks the circuit solving before it and
// redraws after it.
void solve_run(ExperimentState& circuit, SolveContext& context) {
  circuit.source_shorted = 0;
  call_hook(solver_hooks.hint_box_text, "");
  circuit.circuit_hint.clear();
  circuit.solver_message.clear();
  context.spent = SolveWork{};
  context.counted = SolveCounts{};

  RunFlags f;
  reset_components(circuit, f);
  note_wired_terminals(circuit, f);
  if (f.source_present && !f.source_closed) circuit.solver_message = kOpenCircuitMessage;

  ComponentList& components = circuit.components;
  Component* thermal_lamp = at_index(components, f.thermal_lamp_index);
  const bool thermal = circuit.thermal_lamp_present == 1 && thermal_lamp;
  if (circuit.wires.empty() || components.empty() || (!f.source_closed && !f.multimeter_connected))
    return finish_unsolved_run(circuit, thermal ? thermal_lamp : nullptr, f.flask_present);

  SolveGroups& groups = driver_groups(context, circuit);
  const size_t texts_before = groups.terminals.size();
  const uint64_t pair_reads_before = groups.source.pair_reads();
  KeptWorkingSets& kept = context.working_sets;
  groups.build(circuit, f, kept);
  SolveResultList& solve_results = groups.results;
  // A bank whose lamps burn one after another solves again for each.
  const uint64_t resolve_steps =
      (components.size() + circuit.wires.size()) * (f.diode_index > 0 ? 2 : 1) * (thermal ? 2 : 1);
  for (;;) {
    bool thermal_adjusted = false;
    for (;;) {
      middle_pass(circuit, f, groups, kept, solve_results);
      if (!thermal || thermal_adjusted) break;
      const SolveResult* lamp_result = nullptr;
      for (const SolveResult& r : solve_results)
        if (r.name == thermal_lamp->id) {
          lamp_result = &r;
          break;
        }
      if (!lamp_result) break;
      // Cold resistance plus the current times its square over the rating;
      // a rating of 0 must not store an infinity.
      const double cold = thermal_lamp->param5;
      thermal_lamp->param2 = cold + safe_divide(std::fabs(lamp_result->current) * cold * cold, thermal_lamp->param4);
      thermal_adjusted = true;
    }
    if (!burn_overdriven_lamps(circuit, solve_results, groups)) break;
    context.spent.resolve_steps += resolve_steps;
    if (context.spent.resolve_steps > context.limits.resolve_steps) {
      count_run(groups, texts_before, pair_reads_before, context.counted);
      return finish_beyond_the_solver(circuit, solve_results, thermal ? thermal_lamp : nullptr, f.flask_present);
    }
  }

  update_appliance_states(solve_results, components, groups.terminals, groups.parts_by_id);
  if (f.ideal_meters)
    solve_ideal_meter_currents(circuit, groups.meter_node_groups, components, solve_results, kept,
                               context.limits.meter_steps, context.spent.meter_steps);
  if (f.ideal_voltmeters) {
    NodeGroupList potential_groups;
    build_potential_groups(solve_results, components, groups.list(), potential_groups);
    measure_open_voltages(potential_groups, components, solve_results, 0);
  }
  count_run(groups, texts_before, pair_reads_before, context.counted);
}

// Whether a part's id holds a mark the solver reads in terminal texts
// (holds_own_mark), or a wire's end reads as other than itself (a text of no
// end, or one holding a mark but as a half of its part), which none of the
// program's own making do.
bool needs_own_names(const ExperimentState& circuit, const OwnTerminalNames& reading) {
  if (reading.ids_marked()) return true;
  std::string own;
  for (const Wire& w : circuit.wires)
    if (reading.read(w.end_a, own) != TextReading::kItself || reading.read(w.end_b, own) != TextReading::kItself)
      return true;
  return false;
}

// The run on the parts and wires under names of their own (own_name), so
// that no part is taken for a record, for the far end of a text without an
// end mark, for a three-terminal item's end or for another part's half, and
// a wire ending on a text of no end joins nothing: the ids and the wires'
// ends are renamed where they stand for the run and read back after it,
// before the redraw reads them. The labels are left alone.
void solve_under_own_names(ExperimentState& circuit, SolveContext& context, const OwnTerminalNames& reading) {
  // The ends first: a part's id tells how its terminals read. An end of no
  // end mark is kept to be given back, found past the probes' wires before
  // it, which a run may take away (all of them, keeping the others in order).
  struct EndOfNothing {
    size_t wire;
    size_t probe_wires_before;
    bool on_probe_wire;
    bool end_b;
    std::string text;
  };
  std::vector<EndOfNothing> ends_of_nothing;
  std::string own;
  size_t probe_wires = 0;
  const size_t wires_before = circuit.wires.size();
  for (size_t k = 0; k < wires_before; ++k) {
    Wire& w = circuit.wires[k];
    const bool probe_wire = is_probe(w.end_a) || is_probe(w.end_b);
    for (const bool end_b : {false, true}) {
      std::string& end = end_b ? w.end_b : w.end_a;
      switch (reading.read(end, own)) {
        case TextReading::kItself: break;
        case TextReading::kRenamed: end.swap(own); break;  // `own` keeps the buffer for the next name
        case TextReading::kJoinsNothing:
          ends_of_nothing.push_back(EndOfNothing{k, probe_wires, probe_wire, end_b, std::exchange(end, std::string())});
          break;
      }
    }
    probe_wires += probe_wire;
  }
  if (reading.ids_marked())
    for (Component& c : circuit.components)
      if (holds_own_mark(c.id)) c.id = own_name(c.id);
  solve_run(circuit, context);
  // A run keeps the parts as they stand.
  if (reading.ids_marked())
    for (Component& c : circuit.components) read_back_own_name(c.id);
  for (Wire& w : circuit.wires) {
    read_back_own_name(w.end_a);
    read_back_own_name(w.end_b);
  }
  const bool probes_taken = circuit.wires.size() != wires_before;
  for (EndOfNothing& e : ends_of_nothing) {
    if (probes_taken && e.on_probe_wire) continue;
    Wire& w = circuit.wires[e.wire - (probes_taken ? e.probe_wires_before : 0)];
    (e.end_b ? w.end_b : w.end_a) = std::move(e.text);
  }
}
}  // namespace

void solve_circuit(ExperimentState& circuit, SolveContext& context) {
  circuit.solving = 1;
  const OwnTerminalNames reading(circuit.components);
  if (needs_own_names(circuit, reading)) solve_under_own_names(circuit, context, reading);
  else solve_run(circuit, context);
  call_hook(solver_hooks.experiment_redraw, 1);
  circuit.solving = 0;
}
