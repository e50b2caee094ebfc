// Back-substitution: potentials handed down the pseudo components to the
// real branches, one SolveResult each.
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

namespace {
// Type symbols are one character each.
bool is_type(const std::string& type, const char* symbol) { return type.size() == 1 && type[0] == symbol[0]; }

// The walk below record `limit` + 1: members of a record are looked up among
// the records made before it (see ResistanceIndex).
struct Walk {
  ResistanceIndex& index;
  Terminals& terminals;
  int flag;
  SolveResultList& results;

  void down(int item, size_t limit, double potential_a, double potential_b) {
    double r = 0;
    const int k = index.find(item, limit, r);
    down_found(item, k, r, potential_a, potential_b);
  }

  // down() once the item's look-up below `limit` gave k and r.
  void down_found(int item, int k, double r, double potential_a, double potential_b) {
    const double va = potential_a, vb = potential_b;
    // A zero-ohm branch, or a name that matches nothing, must not store an
    // infinity or NaN: x/0 becomes the signed no-value sentinel, 0/0 becomes 0.
    const double current = safe_divide(va - vb, r);
    if (k <= 0) {
      results.push_back(SolveResult{terminals.text(item), va, vb, current, flag});
      return;
    }
    // Members of record k were made before it.
    const size_t below = static_cast<size_t>(k) - 1;
    const std::string& type = index.table()[below].type_symbol;
    size_t count = 0;
    index.members(below, count);
    // The walk below indexes no more records, but reads each member afresh.
    auto member = [&](size_t m) { return index.members(below, count)[m]; };
    if (is_type(type, kTypeParallel)) {
      for (size_t m = 0; m < count; ++m) pass_member(member(m), below, va, vb);
    } else if (is_type(type, kTypeSeries)) {
      double s = 0;
      for (size_t m = 0; m < count; ++m) {
        double rm = 0;
        const int member_item = terminals.item(member(m));
        const int km = index.find(member_item, below, rm);
        const double near = va - current * s, far = va - current * (s + rm);
        if (terminals.ends_up(member(m))) down_found(member_item, km, rm, near, far);
        else down_found(member_item, km, rm, far, near);
        s += rm;
      }
    } else if (is_type(type, kTypeBridge) && count >= 5) {
      int five[5];
      double r5[5];
      for (int i = 0; i < 5; ++i) {
        five[i] = member(static_cast<size_t>(i));
        index.find(terminals.item(five[i]), below, r5[i]);
      }
      double u1 = 0, u4 = 0;
      solve_bridge(r5[0], r5[1], r5[2], r5[3], r5[4], va - vb, &u1, nullptr, nullptr, &u4, nullptr);
      const double a = va, b = vb, t = va - u1, m = va - u4;
      const double near[5] = {a, t, t, a, m};
      const double far[5] = {t, b, m, m, b};
      for (int i = 0; i < 5; ++i) pass_member(five[i], below, near[i], far[i]);
    }
  }

  void pass_member(int member, size_t limit, double near, double far) {
    const int item = terminals.item(member);
    if (terminals.ends_up(member)) down(item, limit, near, far);
    else down(item, limit, far, near);
  }
};
}  // namespace

void back_substitute(ResistanceIndex& index, Terminals& terminals, int item, double potential_a, double potential_b,
                     int flag, SolveResultList& results) {
  Walk{index, terminals, flag, results}.down(item, index.table().size(), potential_a, potential_b);
}

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                     double potential_a, double potential_b, int flag, SolveResultList& results) {
  Terminals terminals;
  ResistanceIndex index(components, pseudo_table, terminals);
  back_substitute(index, terminals, terminals.id(item), potential_a, potential_b, flag, results);
}
