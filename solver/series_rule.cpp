// Series rule: chains of two-terminal items become one pseudo component "-".
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

namespace {
constexpr size_t kNone = static_cast<size_t>(-1);

// A two-terminal group the rule looks at (in the diagram, not one that holds
// an end of a three-terminal item).
bool is_link(WorkingSet& ws, size_t g) {
  return ws.live(g) && ws.terms(g).size() == 2 && !(ws.mode() == 4 && ws.group_has_three_end(g));
}

bool can_seed(WorkingSet& ws, size_t g) {
  if (!is_link(ws, g)) return false;
  const int t1 = ws.terms(g)[0], t2 = ws.terms(g)[1];
  return ws.item(t1) != ws.item(t2) && ws.foldable(t1) && ws.foldable(t2);
}

// How a link joins the chain whose members run from `front` to the far
// end `far`: 0 not at all, 1/2 at the front through its first/second
// terminal, 3/4 at the far end through its first/second terminal.
int joins(WorkingSet& ws, size_t g, int front, int far) {
  const int m1 = ws.terms(g)[0], m2 = ws.terms(g)[1];
  if (m1 == front && ws.foldable(m2)) return 1;
  if (m2 == front && ws.foldable(m1)) return 2;
  if (far == m1 && ws.foldable(m2)) return 3;
  if (far == m2 && ws.foldable(m1)) return 4;
  return 0;
}

double width_of(WorkingSet& ws, int t, const PseudoTable& table) {
  return component_layout_width(ws.text(ws.item(t)), table);
}

double height_of(WorkingSet& ws, int t, const PseudoTable& table) {
  return component_layout_height(ws.text(ws.item(t)), table);
}
}  // namespace

int fold_series(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count) {
  const int mode = ws.mode();
  int result = 0;
  std::vector<int>& members = ws.scratch.terms;
  for (;;) {
    // Only a changed group can start a chain that it could not start before.
    size_t seed = kNone;
    for (size_t g = ws.next_may_seed(0); g < ws.group_slots(); g = ws.next_may_seed(g + 1)) {
      if (!ws.live(g)) {
        ws.forget_flags(g);
        continue;
      }
      if (can_seed(ws, g)) {
        seed = g;
        break;
      }
      ws.seed_checked(g);
    }
    if (seed == kNone) return result;
    const int t1 = ws.terms(seed)[0], t2 = ws.terms(seed)[1];
    // Members are kept in chain order; growing at the front is rare and short.
    members.assign({ws.opposite(t1), t2});
    double width = 0, height = 0;
    if (mode == 4) {
      width = width_of(ws, t1, pseudo_table) + width_of(ws, t2, pseudo_table);
      height = max_of_two_reals(height_of(ws, t1, pseudo_table), height_of(ws, t2, pseudo_table));
    }
    ws.drop(seed);

    // The groups in order, each joining the chain as it stands when reached:
    // the next to join is the first one after the last that joined which
    // holds the chain's front or far end and passes the test.
    size_t next = 0;
    for (;;) {
      const int front = members.front();
      const int far = ws.opposite(members.back());
      size_t found = kNone;
      int how = 0;
      auto consider = [&](size_t g) {
        if (g < next || (found != kNone && g >= found) || !is_link(ws, g)) return;
        const int j = joins(ws, g, front, far);
        if (j == 0) return;
        found = g;
        how = j;
      };
      ws.for_each_holder(front, consider);
      ws.for_each_holder(far, consider);
      if (found == kNone) break;
      const int m1 = ws.terms(found)[0], m2 = ws.terms(found)[1];
      int added = 0;
      if (how == 1 || how == 2) {
        added = how == 1 ? m2 : m1;
        members.insert(members.begin(), ws.opposite(added));
      } else {
        added = how == 3 ? m2 : m1;
        members.push_back(added);
      }
      if (mode == 4) {
        width += width_of(ws, added, pseudo_table);
        height = max_of_two_reals(height, height_of(ws, added, pseudo_table));
      }
      ws.drop(found);
      next = found + 1;
    }

    const int start = members.front();
    const int end = ws.opposite(members.back());
    PseudoComponent record = ws.new_record();
    record.type_symbol = kTypeSeries;
    record.sides = {std::string()};
    record.members.reserve(members.size());
    for (int m : members) record.members.push_back(ws.text(m));
    if (mode == 1 || mode == 2)
      record.equivalent_resistance = combine_resistances(kTypeSeries, members.size(), [&](size_t k) {
        return ws.resistance(components, pseudo_table, ws.item(members[k]));
      });
    if (mode == 4) {
      record.width = width;
      record.height = height;
    }
    ++pseudo_count;
    int named = 0, up = 0, down = 0;
    ws.terminals().pseudo_name(pseudo_count, record.name, named, up, down);
    pseudo_table.push_back(std::move(record));
    ws.record_added(pseudo_table, named, members);

    const int olds[2] = {start, end}, news[2] = {up, down};
    ws.rewrite_all(olds, news, 2);
    result = 1;
  }
}

int reduce_series_chain(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                        PseudoTable& pseudo_table, int& pseudo_count) {
  KeptWorkingSets kept;
  return reduce_series_chain(node_groups, mode, include_multimeter, components, pseudo_table, pseudo_count, kept);
}

int reduce_series_chain(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                        PseudoTable& pseudo_table, int& pseudo_count, KeptWorkingSets& kept) {
  WorkingSet& ws = kept_working_set(kept, node_groups, mode, include_multimeter);
  const int result = fold_series(ws, components, pseudo_table, pseudo_count);
  if (result) ws.store(node_groups);
  return result;
}
