// Back-substitution: potentials handed down the pseudo components to the
// real branches, one SolveResult each.
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/solver.h"

namespace {
void pass_member(const ComponentList& components, const PseudoTable& pseudo_table,
                 const std::string& member, double near, double far, int flag,
                 SolveResultList& results) {
  const std::string item = component_of_terminal(member);
  if (gbk_last_char(member) == kEndUp)
    back_substitute(components, pseudo_table, item, near, far, flag, results);
  else
    back_substitute(components, pseudo_table, item, far, near, flag, results);
}
}  // namespace

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table,
                     const std::string& item, double potential_a, double potential_b, int flag,
                     SolveResultList& results) {
  const double va = potential_a, vb = potential_b;
  double r = 0;
  const int k = member_resistance(components, pseudo_table, item, r);
  // A zero-ohm branch, or a name that matches nothing, must not store an
  // infinity or NaN: x/0 becomes the signed no-value sentinel, 0/0 becomes 0.
  const double current = safe_divide(va - vb, r);
  if (k <= 0) {
    results.push_back(SolveResult{item, va, vb, current, flag});
    return;
  }
  const PseudoComponent& record = pseudo_table[static_cast<size_t>(k) - 1];
  const TextArray& members = record.members;
  if (record.type_symbol == kTypeParallel) {
    for (const std::string& m : members)
      pass_member(components, pseudo_table, m, va, vb, flag, results);
  } else if (record.type_symbol == kTypeSeries) {
    double s = 0;
    for (const std::string& m : members) {
      double rm = 0;
      member_resistance(components, pseudo_table, component_of_terminal(m), rm);
      pass_member(components, pseudo_table, m, va - current * s, va - current * (s + rm), flag,
                  results);
      s += rm;
    }
  } else if (record.type_symbol == kTypeBridge && members.size() >= 5) {
    double r5[5];
    for (int i = 0; i < 5; ++i)
      member_resistance(components, pseudo_table, component_of_terminal(members[i]), r5[i]);
    double u1 = 0, u4 = 0;
    solve_bridge(r5[0], r5[1], r5[2], r5[3], r5[4], va - vb, &u1, nullptr, nullptr, &u4, nullptr);
    const double a = va, b = vb, t = va - u1, m = va - u4;
    const double near[5] = {a, t, t, a, m};
    const double far[5] = {t, b, m, m, b};
    for (int i = 0; i < 5; ++i)
      pass_member(components, pseudo_table, members[i], near[i], far[i], flag, results);
  }
}
