// Currents of ideal ammeters and galvanometers from the solved branches.
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/working_set.h"

namespace {
bool is_ideal_item_terminal(const std::string& t, int include_multimeter) {
  if (is_ideal_current_meter_id(t) || begins_with(t, "拟组件")) return true;
  return include_multimeter == 1 && begins_with(t, "多用表");
}

// The current that the solved branches bring into X through the group:
// found is set when some branch end lies in it.
double branch_current_into(const TextArray& group, const SolveResultList& results, double sign, bool& found) {
  double j = 0;
  found = false;
  for (const std::string& t : group)
    for (const SolveResult& r : results) {
      if (t == r.name + "∧") {
        j -= sign * r.current;
        found = true;
      } else if (t == r.name + "∨") {
        j += sign * r.current;
        found = true;
      }
    }
  return j;
}
}  // namespace

void fold_meter_circuit(WorkingSet& ws, PseudoTable& pseudo_table, int& pseudo_count) {
  const ComponentList no_components;
  for (;;) {
    int changed = 0;
    if (fold_series(ws, no_components, pseudo_table, pseudo_count)) changed = 1;
    if (fold_parallel(ws, no_components, pseudo_table, pseudo_count)) changed = 1;
    remove_shorted(ws, changed);
    if (fold_dangling(ws, pseudo_table, nullptr)) changed = 1;
    if (changed == 0) return;
  }
}

void short_other_ideal_items(const std::string& item, const TextArray& ideal_items, const NodeGroupList& groups,
                             NodeGroupList& result) {
  KeptWorkingSets kept;
  short_other_ideal_items(item, ideal_items, groups, result, kept);
}

void short_other_ideal_items(const std::string& item, const TextArray& ideal_items, const NodeGroupList& groups,
                             NodeGroupList& result, KeptWorkingSets& kept) {
  result = groups;
  for (const std::string& y : ideal_items)
    if (y != item) result.push_back(NodeGroup{{y + "∧", y + "∨"}});
  merge_node_groups(result, kept);
  for (const std::string& y : ideal_items) {
    if (y == item) continue;
    for (NodeGroup& g : result) replace_terminals_in_node_group(g, y + "∧", "", y + "∨", "");
  }
}

namespace {
// The hand-down below record `limit` + 1: members of a record are looked up
// among the records made before it, so a part whose id reads like a
// record's name ends the walk as a part. A file sets how deep records nest,
// so the records being handed down wait on a stack of their own, each
// handing its members the current in turn, a member's own members before
// the next. Each item's record is looked up in the index (made with no
// parts), not searched for from the first record: a ladder of thousands of
// stages hands the current to thousands of items.
struct CurrentHandDown {
  ResistanceIndex& index;
  Terminals& terminals;
  std::vector<MeterCurrent>& meter_currents;

  struct Record {
    size_t index = 0;
    double value = 0;  // the current each member carries from its ∧ end to its ∨ end
    size_t next = 0;   // the next member to hand it to
  };
  std::vector<Record> pending;

  void visit(int item, double current, size_t limit) {
    double unused = 0;
    const int k = index.find(item, limit, unused);
    if (k <= 0) {
      meter_currents.push_back(MeterCurrent{terminals.text(item), current});
      return;
    }
    const size_t at = static_cast<size_t>(k) - 1;
    const PseudoComponent& record = index.table()[at];
    const bool unbounded = is_no_value(current);
    const double n = static_cast<double>(record.members.size());
    double value = current;
    if (record.type_symbol == kTypeParallel) value = unbounded ? current : safe_divide(current, n);
    else if (record.type_symbol != kTypeSeries) return;
    pending.push_back(Record{at, value, 0});
  }

  // Hands the current to the next member of the record on top of the stack,
  // or takes the record off when all of them have it.
  void step() {
    Record& top = pending.back();
    size_t count = 0;
    const int* members = index.members(top.index, count);
    if (top.next >= count) {
      pending.pop_back();
      return;
    }
    const int m = members[top.next++];
    const std::string end = gbk_last_char(terminals.text(m));
    const int member_item = terminals.item(m);
    const double value = top.value;
    const size_t below = top.index;
    if (end == kEndUp) visit(member_item, value, below);
    else if (end == kEndDown) visit(member_item, -value, below);
  }

  void run(int item, double current, size_t limit) {
    visit(item, current, limit);
    while (!pending.empty()) step();
  }
};
}  // namespace

void distribute_ideal_current(ResistanceIndex& index, Terminals& terminals, int item, double current,
                              std::vector<MeterCurrent>& meter_currents) {
  CurrentHandDown{index, terminals, meter_currents, {}}.run(item, current, index.table().size());
}

void distribute_ideal_current(const std::string& item, double current, const PseudoTable& pseudo_table,
                              std::vector<MeterCurrent>& meter_currents) {
  const ComponentList no_parts;
  Terminals terminals;
  ResistanceIndex index(no_parts, pseudo_table, terminals);
  distribute_ideal_current(index, terminals, terminals.id(item), current, meter_currents);
}

void solve_ideal_meter_currents(const ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                                ComponentList& components, const SolveResultList& solve_results) {
  KeptWorkingSets kept;
  solve_ideal_meter_currents(circuit, meter_node_groups, components, solve_results, kept);
}

void solve_ideal_meter_currents(const ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                                ComponentList& components, const SolveResultList& solve_results,
                                KeptWorkingSets& kept) {
  if (solve_results.empty()) return;
  const Component* meter = at_index(components, circuit.multimeter_index);
  const int include_multimeter = (meter && is_current_range(meter->state)) ? 1 : 0;
  Terminals terminals;
  WorkingSet ws(terminals, 3, include_multimeter);
  ws.load(meter_node_groups);
  PseudoTable pseudo_table;
  int pseudo_count = 0;
  open_parts(ws, components);
  fold_meter_circuit(ws, pseudo_table, pseudo_count);
  NodeGroupList groups;
  ws.store(groups);

  TextArray ideal_items;
  for (const NodeGroup& g : groups) {
    if (g.terminals.size() < 2) continue;
    for (const std::string& t : g.terminals)
      if (is_ideal_item_terminal(t, include_multimeter)) {
        const std::string item = component_of_terminal(t);
        if (!text_array_contains(ideal_items, item)) ideal_items.push_back(item);
      }
  }

  const ComponentList no_parts;
  ResistanceIndex& index = ws.resistance_index(no_parts, pseudo_table);
  std::vector<MeterCurrent> meter_currents;
  for (const std::string& x : ideal_items) {
    NodeGroupList shorted;
    short_other_ideal_items(x, ideal_items, groups, shorted, kept);
    const std::string up = x + "∧", down = x + "∨";
    for (const NodeGroup& g : shorted) {
      const bool has_up = text_array_contains(g.terminals, up);
      if (!has_up && !text_array_contains(g.terminals, down)) continue;
      bool found = false;
      const double j = branch_current_into(g.terminals, solve_results, has_up ? 1.0 : -1.0, found);
      if (!found) continue;
      distribute_ideal_current(index, terminals, terminals.id(x), j, meter_currents);
      break;
    }
  }

  // Each current goes to the first ideal meter of its name, found among the
  // parts of that id rather than by a read of every part.
  PartsById parts;
  index_parts_by_id(components, terminals, parts);
  for (const MeterCurrent& m : meter_currents) {
    const int id = terminals.find(m.name);
    if (id < 0 || static_cast<size_t>(id) >= parts.first.size()) continue;
    for (int p = parts.first[static_cast<size_t>(id)]; p >= 0; p = parts.next[static_cast<size_t>(p)]) {
      Component& c = components[static_cast<size_t>(p)];
      const bool ideal = is_ideal_current_meter_id(c.id) || (c.kind == "多用表" && is_current_range(c.state));
      if (!ideal) continue;
      c.current = m.current;
      c.in_circuit = 1;
      break;
    }
  }
}
