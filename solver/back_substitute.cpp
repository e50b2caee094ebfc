// Back-substitution: potentials handed down the pseudo components to the
// real branches, one SolveResult each.
#include <vector>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

namespace {
// Type symbols are one character each.
bool is_type(const std::string& type, const char* symbol) { return type.size() == 1 && type[0] == symbol[0]; }

// The walk below record `limit` + 1: members of a record are looked up among
// the records made before it (see ResistanceIndex). A file sets how deep
// records nest, so the records being handed down wait on a stack of their
// own rather than on the call stack; each hands its members down in turn,
// the next member once the last one's own members are done.
struct Walk {
  ResistanceIndex& index;
  Terminals& terminals;
  int flag;
  SolveResultList& results;

  // A record whose members are being handed down.
  struct Record {
    enum Kind { kParallel, kSeries, kBridge } kind = kParallel;
    size_t below = 0;  // the record's place: its members are looked up below it
    size_t count = 0;  // its members (the first five for the bridge)
    size_t next = 0;   // the next member to hand down
    double va = 0, vb = 0;
    // Series: the current and the resistance of the members before the next.
    // Bridge: the potentials t and u of its two inner nodes.
    double current = 0, s = 0;
  };
  std::vector<Record> pending;

  void down(int item, size_t limit, double potential_a, double potential_b) {
    double r = 0;
    const int k = index.find(item, limit, r);
    down_found(item, k, r, potential_a, potential_b);
  }

  // down() once the item's look-up below `limit` gave k and r: a branch's
  // result is stored, a record's members wait on the stack.
  void down_found(int item, int k, double r, double potential_a, double potential_b) {
    const double va = potential_a, vb = potential_b;
    // A zero-ohm branch, or a name that matches nothing, must not store an
    // infinity or NaN: x/0 becomes the signed no-value sentinel, 0/0 becomes 0.
    const double current = safe_divide(va - vb, r);
    if (k <= 0) {
      results.push_back(SolveResult{terminals.text(item), va, vb, current, flag});
      return;
    }
    Record record;
    // Members of record k were made before it.
    record.below = static_cast<size_t>(k) - 1;
    const std::string& type = index.table()[record.below].type_symbol;
    index.members(record.below, record.count);
    record.va = va;
    record.vb = vb;
    record.current = current;
    if (is_type(type, kTypeParallel)) {
      record.kind = Record::kParallel;
    } else if (is_type(type, kTypeSeries)) {
      record.kind = Record::kSeries;
    } else if (is_type(type, kTypeBridge) && record.count >= 5) {
      record.kind = Record::kBridge;
      double r5[5];
      for (int i = 0; i < 5; ++i)
        index.find(terminals.item(member(record, static_cast<size_t>(i))), record.below, r5[i]);
      double u1 = 0, u4 = 0;
      solve_bridge(r5[0], r5[1], r5[2], r5[3], r5[4], va - vb, &u1, nullptr, nullptr, &u4, nullptr);
      record.current = va - u1;
      record.s = va - u4;
      record.count = 5;
    } else {
      return;
    }
    pending.push_back(record);
  }

  // The walk indexes no more records below one it hands down, but reads
  // each member afresh.
  int member(const Record& record, size_t m) {
    size_t count = 0;
    return index.members(record.below, count)[m];
  }

  void pass_member(int member, size_t limit, double near, double far) {
    const int item = terminals.item(member);
    if (terminals.ends_up(member)) down(item, limit, near, far);
    else down(item, limit, far, near);
  }

  // Hands down the next member of the record on top of the stack (which
  // may put the member's own record on top), or takes the record off when
  // all of them are done.
  void step() {
    Record& record = pending.back();
    if (record.next >= record.count) {
      pending.pop_back();
      return;
    }
    const size_t m = record.next++;
    switch (record.kind) {
      case Record::kParallel: pass_member(member(record, m), record.below, record.va, record.vb); break;
      case Record::kSeries: {
        double rm = 0;
        const int member_item = terminals.item(member(record, m));
        const int km = index.find(member_item, record.below, rm);
        const double near = record.va - record.current * record.s, far = record.va - record.current * (record.s + rm);
        const bool up = terminals.ends_up(member(record, m));
        record.s += rm;
        if (up) down_found(member_item, km, rm, near, far);
        else down_found(member_item, km, rm, far, near);
        break;
      }
      case Record::kBridge: {
        // Members 1 to 5 run from a to t, t to b, t to u, a to u and u to b:
        // a and b the record's ends, t and u its inner nodes.
        const double a = record.va, b = record.vb, t = record.current, u = record.s;
        const double near[5] = {a, t, t, a, u};
        const double far[5] = {t, b, u, u, b};
        pass_member(member(record, m), record.below, near[m], far[m]);
        break;
      }
    }
  }

  void run(int item, size_t limit, double potential_a, double potential_b) {
    down(item, limit, potential_a, potential_b);
    while (!pending.empty()) step();
  }
};
}  // namespace

void back_substitute(ResistanceIndex& index, Terminals& terminals, int item, double potential_a, double potential_b,
                     int flag, SolveResultList& results) {
  Walk{index, terminals, flag, results, {}}.run(item, index.table().size(), potential_a, potential_b);
}

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                     double potential_a, double potential_b, int flag, SolveResultList& results) {
  Terminals terminals;
  ResistanceIndex index(components, pseudo_table, terminals);
  back_substitute(index, terminals, terminals.id(item), potential_a, potential_b, flag, results);
}
