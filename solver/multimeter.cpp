// The multimeter on an ohm range: its own cell measures what lies between
// the probes, and refuses a live circuit.
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver_messages.h"
#include "solver/working_set.h"

namespace {
// The internal cell and resistance of the ohm range at dial. The driver
// measures only on an ohm range; any other position gets the last one's.
void ohm_range(int dial, double& cell, double& internal) {
  const DialPosition* range = dial_position(dial);
  if (!is_ohm_range(dial))
    for (const DialPosition& p : kDialPositions)
      if (p.range == DialRange::kOhms) range = &p;
  cell = range->cell;
  internal = range->internal_resistance;
}

// The other of the first two terminals of the group that holds t there, or "".
std::string partner_in_first_groups(const NodeGroupList& groups, const std::string& t) {
  for (size_t i = 0; i < 2; ++i) {
    const TextArray& g = groups[i].terminals;
    if (g[0] == t) return g[1];
    if (g[1] == t) return g[0];
  }
  return {};
}

bool probes_in_first_groups(const NodeGroupList& groups) {
  return !partner_in_first_groups(groups, "多用表1∧").empty() && !partner_in_first_groups(groups, "多用表1∨").empty();
}
}  // namespace

int fold_probe_circuit(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
  return fold_between_ends(ws, "多用表1∧", "多用表1∨", components, pseudo_table, pseudo_count);
}

namespace {
// The search below record `limit` + 1, as in back-substitution: members of a
// record are only looked up among the records made before it. A file sets
// how deep records nest, so the items being searched wait on a stack of
// their own: each goes through the records of its name in table order and
// searches their members in turn, a member's own members before the next.
// The parts' names and the records of each name are looked up once for the
// search, so an item costs its own records, not a read of every part and
// every record (a ladder of thousands of stages passes thousands of items).
struct SourceSearch {
  const PseudoTable& pseudo_table;
  int& found;
  TextIds names;
  std::vector<char> part;  // by name: an id of a part, or one with 左 or 右 after it
  std::vector<int> first;  // by name: its first record of a kind the search goes into, -1 none
  std::vector<int> next;   // by record: the next record of its name and such a kind, -1 none

  SourceSearch(const ComponentList& components, const PseudoTable& table, int& found_source)
      : pseudo_table(table), found(found_source) {
    for (const Component& c : components)
      for (const std::string& name : {c.id, c.id + "左", c.id + "右"}) {
        const size_t n = static_cast<size_t>(names.intern(name));
        if (part.size() <= n) part.resize(n + 1, 0);
        part[n] = 1;
      }
    next.assign(table.size(), -1);
    // From the last record back, so each name's records chain in table order.
    for (size_t k = table.size(); k-- > 0;) {
      const PseudoComponent& r = table[k];
      if (r.type_symbol != kTypeParallel && r.type_symbol != kTypeSeries && r.type_symbol != kTypeBridge) continue;
      const size_t n = static_cast<size_t>(names.intern(r.name));
      if (first.size() <= n) first.resize(n + 1, -1);
      next[k] = first[n];
      first[n] = static_cast<int>(k);
    }
  }

  struct Item {
    int at = -1;             // the record being looked at, -1 none left
    size_t limit = 0;
    size_t member = 0;       // the next member of record `at`
    bool in_record = false;  // record `at`'s members are being searched
  };
  std::vector<Item> pending;

  // A part ends the search of its branch there; any other name waits to be
  // searched among the records.
  void visit(const std::string& item, size_t limit) {
    if (found == 1) return;
    const int n = names.find(item);
    const size_t k = static_cast<size_t>(n);
    if (n >= 0 && k < part.size() && part[k]) {
      if (item == "电源1") found = 1;
      return;
    }
    pending.push_back(Item{n >= 0 && k < first.size() ? first[k] : -1, limit});
  }

  // One step of the item on top of the stack: its next member searched, or
  // its next record of its name found, or the item done.
  void step() {
    Item& top = pending.back();
    if (top.in_record) {
      const PseudoComponent& r = pseudo_table[static_cast<size_t>(top.at)];
      if (top.member < r.members.size()) {
        const size_t below = static_cast<size_t>(top.at);
        visit(component_of_terminal(r.members[top.member++]), below);
        return;
      }
      top.in_record = false;
      top.at = next[static_cast<size_t>(top.at)];
    }
    if (top.at >= 0 && static_cast<size_t>(top.at) < top.limit) {
      top.in_record = true;
      top.member = 0;
      return;
    }
    pending.pop_back();
  }

  void run(const std::string& item, size_t limit) {
    visit(item, limit);
    // Once the source is found nothing more can change the answer.
    while (!pending.empty() && found != 1) step();
  }
};
}  // namespace

void item_contains_source(const std::string& item, const ComponentList& components, const PseudoTable& pseudo_table,
                          int& found) {
  SourceSearch(components, pseudo_table, found).run(item, pseudo_table.size());
}

void solve_multimeter_reading(ExperimentState& circuit, const NodeGroupList& node_groups, ComponentList& components,
                              std::vector<Wire>& wires, SolveResultList& results) {
  Component* meter = at_index(components, circuit.multimeter_index);
  results.clear();
  if (!meter) return;
  meter->reading = kNoValue;
  meter->in_circuit = 1;
  double cell = 0, internal = 0;
  ohm_range(meter->state, cell, internal);

  Terminals terminals;
  WorkingSet ws(terminals, 2, 0);
  ws.load(node_groups);
  PseudoTable pseudo_table;
  int pseudo_count = 0;
  open_parts(ws, components);
  const int outcome = fold_probe_circuit(ws, components, pseudo_table, pseudo_count);
  if (outcome == 1) {
    meter->reading = 0.0;
    results.push_back(SolveResult{"多用表1", 0, 0, cell / internal, 1});
    return;
  }
  if (outcome == 2) {
    results.push_back(SolveResult{"多用表1", 0, cell, 0, 1});
    return;
  }
  NodeGroupList groups;
  ws.store(groups);
  if (groups.size() > 2) {
    circuit.solver_message = kProbeCapacityMessage;
    return;
  }
  // Probes whose wires end nowhere leave no group with a probe in it: the
  // meter reads as with an open probe rather than measuring unrelated parts.
  if (groups.size() < 2 || groups[0].terminals.size() < 2 || groups[1].terminals.size() < 2 ||
      !probes_in_first_groups(groups)) {
    results.push_back(SolveResult{"多用表1", 0, cell, 0, 1});
    return;
  }

  const TextArray& g1 = groups[0].terminals;
  const std::string measured = component_of_terminal(is_probe(g1[0]) ? g1[1] : g1[0]);
  int found = 0;
  item_contains_source(measured, components, pseudo_table, found);
  if (found == 1) {
    meter->in_circuit = 0;
    meter->reading = kNoValue;
    meter->probe1_y -= 25;
    meter->probe2_y -= 25;
    remove_wires(wires, [](const Wire& w) { return is_probe(w.end_a) || is_probe(w.end_b); });
    return;
  }

  double rx = 0;
  member_resistance(components, pseudo_table, measured, rx);
  meter->in_circuit = 1;
  meter->reading = rx;
  const double current = cell / (internal + rx);
  const double u = cell - current * internal;
  results.push_back(SolveResult{"多用表1", 0, u, current, 1});
  const std::string end = gbk_last_char(partner_in_first_groups(groups, "多用表1∨"));
  if (end == kEndDown) back_substitute(components, pseudo_table, measured, 0, u, 1, results);
  else if (end == kEndUp) back_substitute(components, pseudo_table, measured, u, 0, 1, results);
}
