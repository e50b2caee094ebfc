// The solve of the power supply 电源1 and the solver's main hint.
#include <algorithm>
#include <cmath>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/internal.h"
#include "solver/solver_messages.h"
#include "solver/working_set.h"

namespace {
void report_short(ExperimentState& circuit, const SourceValues& source, SolveResultList& results) {
  circuit.source_shorted = 1;
  circuit.solver_message = kShortCircuitMessage;
  const double current = std::fabs(source.source_internal_resistance) > kTolerance
                             ? -source.source_emf / source.source_internal_resistance
                             : -kNoValue;
  results.push_back(SolveResult{"电源1", 0, 0, current, 0});
}

void report_open(ExperimentState& circuit, const SourceValues& source, SolveResultList& results) {
  circuit.solver_message = kOpenCircuitMessage;
  results.push_back(SolveResult{"电源1", source.source_emf, 0, 0, 0});
}
}  // namespace

int fold_source_circuit(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
  return fold_between_ends(ws, "电源1∧", "电源1∨", components, pseudo_table, pseudo_count);
}

namespace {
// The bridge and dangling rules run only when nothing else folds, and read
// the changes since their last run, noted from the first such pass on. The
// first such pass is the last of most folds: there the dangling rule reads
// every group without starting to watch them.
int fold_with_watches(WorkingSet& ws, int plus, int minus, const ComponentList& components, PseudoTable& pseudo_table,
                      int& pseudo_count) {
  BridgeWatch bridges;
  DanglingWatch dangling;
  bool stuck_before = false;
  for (;;) {
    int changed = 0;
    if (remove_shorted(ws, changed) == 1) return 1;
    if (fold_series(ws, components, pseudo_table, pseudo_count)) changed = 1;
    if (fold_parallel(ws, components, pseudo_table, pseudo_count)) changed = 1;
    if (changed == 0) {
      ws.note_changes(true);
      if (fold_bridge(ws, components, pseudo_table, pseudo_count, bridges)) changed = 1;
      else if (stuck_before ? fold_dangling(ws, pseudo_table, nullptr, dangling)
                            : fold_dangling(ws, pseudo_table, nullptr))
        changed = 1;
      stuck_before = true;
      // What every rule that has started has read is kept no longer.
      size_t read = ws.changes_noted();
      if (bridges.started) read = std::min(read, bridges.read);
      if (dangling.started) read = std::min(read, dangling.read);
      ws.forget_changes_before(read);
    }
    // A supply terminal left alone in its group.
    bool alone = false;
    auto check = [&](size_t g) { alone = alone || ws.terms(g).size() == 1; };
    ws.for_each_holder(plus, check);
    ws.for_each_holder(minus, check);
    if (alone) return 2;
    if (changed == 0) return 0;
  }
}
}  // namespace

int fold_between_ends(WorkingSet& ws, const std::string& up_end, const std::string& down_end,
                      const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
  const int outcome = fold_with_watches(ws, ws.id(up_end), ws.id(down_end), components, pseudo_table, pseudo_count);
  ws.note_changes(false);
  ws.forget_changes(ws.changes().size());
  return outcome;
}

namespace {
void solve_with_table(ExperimentState& circuit, WorkingSet& ws, ComponentList& components, const SourceValues& source,
                      PseudoTable& pseudo_table, SolveResultList& solve_results) {
  int pseudo_count = 0;
  open_parts(ws, components);

  const int outcome = fold_source_circuit(ws, components, pseudo_table, pseudo_count);
  if (outcome == 1) return report_short(circuit, source, solve_results);
  if (outcome == 2) return report_open(circuit, source, solve_results);
  if (ws.live_count() > 2) {
    circuit.solver_message = kCapacityMessage;
    return;
  }
  size_t g[2] = {WorkingSet::kNowhere, WorkingSet::kNowhere};
  for (size_t k = 0, n = 0; k < ws.group_slots() && n < 2; ++k)
    if (ws.live(k)) g[n++] = k;
  // Both supply terminals are wired when the driver calls this solve; a
  // circuit that still lacks one of them (a damaged file) is an open circuit.
  if (g[1] == WorkingSet::kNowhere || ws.terms(g[0]).size() < 2 || ws.terms(g[1]).size() < 2)
    return report_open(circuit, source, solve_results);

  circuit.solver_message = kClosedCircuitMessage;
  const GroupTerms g1 = ws.terms(g[0]);
  const GroupTerms g2 = ws.terms(g[1]);
  const int plus = ws.id("电源1∧"), minus = ws.id("电源1∨");
  const int item = ws.item(g1[0] == plus || g1[0] == minus ? g1[1] : g1[0]);
  ResistanceIndex& index = ws.resistance_index(components, pseudo_table);
  double r = 0;
  index.find(item, pseudo_table.size(), r);
  // An ideal supply across a zero-ohm item has no finite current: a short.
  if (nearly_equal(source.source_internal_resistance + r, 0)) return report_short(circuit, source, solve_results);
  const double current = source.source_emf / (source.source_internal_resistance + r);
  const double u = source.source_emf - current * source.source_internal_resistance;
  solve_results.push_back(SolveResult{"电源1", u, 0, -current, 0});

  int partner = -1;
  if (g1[0] == plus) partner = g1[1];
  else if (g1[1] == plus) partner = g1[0];
  else if (g2[0] == plus) partner = g2[1];
  else if (g2[1] == plus) partner = g2[0];
  if (partner < 0) return;
  const std::string end = gbk_last_char(ws.text(partner));
  if (end == kEndUp) back_substitute(index, ws.terminals(), item, u, 0, 0, solve_results);
  else if (end == kEndDown) back_substitute(index, ws.terminals(), item, 0, u, 0, solve_results);
}
}  // namespace

void solve_source(ExperimentState& circuit, WorkingSet& ws, ComponentList& components, const SourceValues& source,
                  SolveResultList& solve_results) {
  solve_results.clear();
  solve_results.reserve(components.size() + 1);
  // The working set keeps the table and its records' room between solves.
  PseudoTable& pseudo_table = ws.kept_table();
  pseudo_table.clear();
  // Each record folds two items or more into one.
  pseudo_table.reserve(2 * components.size() + 2);
  solve_with_table(circuit, ws, components, source, pseudo_table, solve_results);
  ws.give_back(pseudo_table);
}

void solve_source_circuit(ExperimentState& circuit, const NodeGroupList& node_groups, ComponentList& components,
                          const SourceValues& source, SolveResultList& solve_results) {
  Terminals terminals;
  WorkingSet ws(terminals, 1, 0);
  ws.load(node_groups);
  solve_source(circuit, ws, components, source, solve_results);
}
