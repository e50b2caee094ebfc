// Back-substitution: potentials handed down the pseudo components to the
// real branches, one SolveResult each.
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

namespace {
// The walk below record `limit` + 1: members of a record are looked up among
// the records made before it (see ResistanceIndex).
class Walk {
 public:
  Walk(const ComponentList& components, const PseudoTable& pseudo_table, int flag,
       SolveResultList& results)
      : table_(pseudo_table), index_(components, pseudo_table, ids_), flag_(flag),
        results_(results) {}

  void down(const std::string& item, size_t limit, double potential_a, double potential_b) {
    const double va = potential_a, vb = potential_b;
    double r = 0;
    const int k = index_.find(ids_.intern(item), limit, r);
    // A zero-ohm branch, or a name that matches nothing, must not store an
    // infinity or NaN: x/0 becomes the signed no-value sentinel, 0/0 becomes 0.
    const double current = safe_divide(va - vb, r);
    if (k <= 0) {
      results_.push_back(SolveResult{item, va, vb, current, flag_});
      return;
    }
    // Members of record k were made before it.
    const size_t below = static_cast<size_t>(k) - 1;
    const PseudoComponent& record = table_[below];
    const TextArray& members = record.members;
    if (record.type_symbol == kTypeParallel) {
      for (const std::string& m : members) pass_member(m, below, va, vb);
    } else if (record.type_symbol == kTypeSeries) {
      double s = 0;
      for (const std::string& m : members) {
        double rm = 0;
        index_.find(ids_.intern(component_of_terminal(m)), below, rm);
        pass_member(m, below, va - current * s, va - current * (s + rm));
        s += rm;
      }
    } else if (record.type_symbol == kTypeBridge && members.size() >= 5) {
      double r5[5];
      for (int i = 0; i < 5; ++i) index_.find(ids_.intern(component_of_terminal(members[i])), below, r5[i]);
      double u1 = 0, u4 = 0;
      solve_bridge(r5[0], r5[1], r5[2], r5[3], r5[4], va - vb, &u1, nullptr, nullptr, &u4, nullptr);
      const double a = va, b = vb, t = va - u1, m = va - u4;
      const double near[5] = {a, t, t, a, m};
      const double far[5] = {t, b, m, m, b};
      for (int i = 0; i < 5; ++i) pass_member(members[i], below, near[i], far[i]);
    }
  }

 private:
  void pass_member(const std::string& member, size_t limit, double near, double far) {
    const std::string item = component_of_terminal(member);
    if (gbk_last_char(member) == kEndUp) down(item, limit, near, far);
    else down(item, limit, far, near);
  }

  const PseudoTable& table_;
  TextIds ids_;
  ResistanceIndex index_;
  int flag_;
  SolveResultList& results_;
};
}  // namespace

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table,
                     const std::string& item, double potential_a, double potential_b, int flag,
                     SolveResultList& results) {
  Walk(components, pseudo_table, flag, results).down(item, pseudo_table.size(), potential_a, potential_b);
}
