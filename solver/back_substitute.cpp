// Back-substitution: potentials handed down the pseudo components to the
// real branches, one SolveResult each.
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
// The walk below record `limit` + 1: the item is looked up among the
// records made before it (see member_resistance_within).
void back_substitute_within(const ComponentList& components, const PseudoTable& pseudo_table,
                            const std::string& item, size_t limit, double potential_a,
                            double potential_b, int flag, SolveResultList& results);

void pass_member(const ComponentList& components, const PseudoTable& pseudo_table,
                 const std::string& member, size_t limit, double near, double far, int flag,
                 SolveResultList& results) {
  const std::string item = component_of_terminal(member);
  if (gbk_last_char(member) == kEndUp)
    back_substitute_within(components, pseudo_table, item, limit, near, far, flag, results);
  else
    back_substitute_within(components, pseudo_table, item, limit, far, near, flag, results);
}

void back_substitute_within(const ComponentList& components, const PseudoTable& pseudo_table,
                            const std::string& item, size_t limit, double potential_a,
                            double potential_b, int flag, SolveResultList& results) {
  const double va = potential_a, vb = potential_b;
  double r = 0;
  const int k = member_resistance_within(components, pseudo_table, item, limit, r);
  // A zero-ohm branch, or a name that matches nothing, must not store an
  // infinity or NaN: x/0 becomes the signed no-value sentinel, 0/0 becomes 0.
  const double current = safe_divide(va - vb, r);
  if (k <= 0) {
    results.push_back(SolveResult{item, va, vb, current, flag});
    return;
  }
  // Members of record k were made before it.
  const size_t below = static_cast<size_t>(k) - 1;
  const PseudoComponent& record = pseudo_table[below];
  const TextArray& members = record.members;
  if (record.type_symbol == kTypeParallel) {
    for (const std::string& m : members)
      pass_member(components, pseudo_table, m, below, va, vb, flag, results);
  } else if (record.type_symbol == kTypeSeries) {
    double s = 0;
    for (const std::string& m : members) {
      double rm = 0;
      member_resistance_within(components, pseudo_table, component_of_terminal(m), below, rm);
      pass_member(components, pseudo_table, m, below, va - current * s, va - current * (s + rm),
                  flag, results);
      s += rm;
    }
  } else if (record.type_symbol == kTypeBridge && members.size() >= 5) {
    double r5[5];
    for (int i = 0; i < 5; ++i)
      member_resistance_within(components, pseudo_table, component_of_terminal(members[i]), below,
                               r5[i]);
    double u1 = 0, u4 = 0;
    solve_bridge(r5[0], r5[1], r5[2], r5[3], r5[4], va - vb, &u1, nullptr, nullptr, &u4, nullptr);
    const double a = va, b = vb, t = va - u1, m = va - u4;
    const double near[5] = {a, t, t, a, m};
    const double far[5] = {t, b, m, m, b};
    for (int i = 0; i < 5; ++i)
      pass_member(components, pseudo_table, members[i], below, near[i], far[i], flag, results);
  }
}
}  // namespace

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table,
                     const std::string& item, double potential_a, double potential_b, int flag,
                     SolveResultList& results) {
  back_substitute_within(components, pseudo_table, item, pseudo_table.size(), potential_a,
                         potential_b, flag, results);
}
