// The working set of one fold: terminal texts as small integers, node
// groups with stable identities, and an index from each terminal to the
// groups that hold it. The rules in solver.h run on plain node-group lists;
// each loads its list here, works on the integers and writes the list back,
// while the solves keep one working set through a whole fold. Not part of
// the solver's interface.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/solver.h"

// Texts interned to dense ids 0, 1, 2, ... in order of first sight.
class TextIds {
 public:
  int find(std::string_view text) const;
  int intern(std::string_view text);
  const std::string& text(int id) const { return texts_[static_cast<size_t>(id)]; }
  size_t size() const { return texts_.size(); }

 private:
  static uint64_t hash(std::string_view text);
  size_t slot_of(std::string_view text, uint64_t h) const;
  void grow();
  std::vector<std::string> texts_;
  std::vector<uint64_t> hashes_;
  std::vector<int> slots_;  // -1 empty; a power of two long
};

// The resistance of an item by its text id: the first record of that name
// among the first `limit` records of the table, else the first part whose
// id is the item (or whose right or left half it is: the rheostat's left
// half holds the wiper's share of the coil). A record folds items made
// before it, so a walk down from record k looks up its members among
// records 1 .. k-1; a part whose id happens to read like a record's name (a
// damaged file) is then found as the part it is, and the walk always ends.
// Records appended to the table later are indexed when next asked for; the
// parts must not change while the index lives.
class ResistanceIndex {
 public:
  ResistanceIndex(const ComponentList& components, const PseudoTable& pseudo_table, TextIds& ids);
  // Sets value and returns k + 1 for record k, -(i + 1) for part i, 0 for
  // neither (value 0).
  int find(int item, size_t limit, double& value);

 private:
  void catch_up();
  int part_of(int item);  // encoded first matching part: -1 none, else 3 * index + form
  const ComponentList& components_;
  const PseudoTable& table_;
  TextIds& ids_;
  size_t indexed_records_ = 0;
  bool parts_indexed_ = false;
  std::vector<int> first_record_;  // by text id, -1 none
  std::vector<int> first_part_;    // by text id of a part id, -1 none
  std::vector<int> part_cache_;    // by item id: -2 not looked up yet
};

class WorkingSet {
 public:
  // The rules' mode and multimeter flag decide what is foldable.
  WorkingSet(int mode, int include_multimeter);

  void load(const NodeGroupList& groups);  // replaces every group
  void store(NodeGroupList& groups) const;

  int mode() const { return mode_; }
  int include_multimeter() const { return include_multimeter_; }
  int id(std::string_view text) { return ensure(ids_.intern(text)); }
  const std::string& text(int t) const { return ids_.text(t); }
  size_t text_count() const { return ids_.size(); }

  // Cached facts about one terminal text.
  int opposite(int t);  // the id of opposite_terminal(text(t))
  int item(int t);      // the id of component_of_terminal(text(t))
  int up_of(int item);    // the id of item + "∧"
  int down_of(int item);  // the id of item + "∨"
  bool foldable(int t);   // is_foldable_in_mode
  bool three_end(int t);  // is_three_terminal_end
  bool empty(int t) const { return ids_.text(t).empty(); }
  // The two ends of a new pseudo component, known to be each other's opposite.
  void name_ends(const std::string& name, int& up, int& down);

  // Groups by identity; the identity is also the order. A dropped group
  // keeps its identity and is skipped.
  size_t group_slots() const { return groups_.size(); }
  bool live(size_t g) const { return live_[g] != 0; }
  size_t live_count() const { return live_count_; }
  const std::vector<int>& terms(size_t g) const { return groups_[g]; }
  void drop(size_t g);
  int drop_empty();  // drop_empty_node_groups
  bool group_has_three_end(size_t g);

  // Each group that holds t, once per occurrence, in no set order.
  template <class F>
  void for_each_holder(int t, F&& f) const {
    const Holders& h = holders_[static_cast<size_t>(t)];
    if (h.first < 0) return;
    f(static_cast<size_t>(h.first));
    for (int g : h.more) f(static_cast<size_t>(g));
  }
  bool held_by(int t, size_t g) const;
  bool held(int t) const { return holders_[static_cast<size_t>(t)].first >= 0; }

  // replace_terminals_in_node_group on group g with `count` pairs, each
  // compared: a terminal takes the new id of the first pair whose old id it
  // is, and is deleted when that new id is -1.
  void rewrite(size_t g, const int* olds, const int* news, int count);
  // The same rewrite on every group that holds one of the old ids.
  void rewrite_all(const int* olds, const int* news, int count);
  // Appends terminals to group g.
  void append(size_t g, int t);

  // The resistance of an item as member_resistance(components, table, ...) sees it.
  double resistance(const ComponentList& components, const PseudoTable& table, int item);

 private:
  struct Holders {
    int first = -1;
    std::vector<int> more;
  };
  struct Facts {
    int opposite = -2;
    int item = -2;
    int up = -2;
    int down = -2;
    signed char foldable = -1;
    signed char three = -1;
  };
  int ensure(int t);  // sizes the per-text tables after an intern
  void hold(int t, size_t g);
  void release(int t, size_t g);

  int mode_;
  int include_multimeter_;
  TextIds ids_;
  std::vector<Facts> facts_;
  std::vector<Holders> holders_;
  std::vector<std::vector<int>> groups_;
  std::vector<char> live_;
  size_t live_count_ = 0;
  std::vector<size_t> touched_;
  const ComponentList* resistance_components_ = nullptr;
  const PseudoTable* resistance_table_ = nullptr;
  std::optional<ResistanceIndex> resistance_;
};

// ---- the rules on a working set (the public ones load, call and store) ----

void merge_groups(WorkingSet& ws);
void open_parts(WorkingSet& ws, const ComponentList& components);
int remove_shorted(WorkingSet& ws, int& changed);
int fold_series(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table,
                int& pseudo_count);
int fold_parallel(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table,
                  int& pseudo_count);
int fold_dangling(WorkingSet& ws, PseudoTable& pseudo_table, std::vector<FreeItem>* free_items);
// reduce_bridge on the working set's groups.
int fold_bridge(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table,
                int& pseudo_count);

// equivalent_resistance with each member's resistance from `resistance_of`
// (called once per member, in member order).
template <class R>
double combine_resistances(const std::string& type_symbol, size_t members, R&& resistance_of) {
  if (type_symbol == kTypeSeries) {
    double sum = 0;
    for (size_t k = 0; k < members; ++k) {
      const double v = resistance_of(k);
      if (v > kTolerance) sum += v;
    }
    return sum;
  }
  if (type_symbol == kTypeParallel) {
    double conductance = 0;
    for (size_t k = 0; k < members; ++k) {
      const double v = resistance_of(k);
      if (v > kTolerance) conductance += 1 / v;
    }
    // Members of 1e-7 ohm or less only: the set is a short, 0 ohm.
    if (conductance == 0) return 0;
    return 1 / conductance;
  }
  if (type_symbol == kTypeBridge) {
    double r[5] = {0, 0, 0, 0, 0};
    for (size_t k = 0; k < 5 && k < members; ++k) r[k] = resistance_of(k);
    return solve_bridge(r[0], r[1], r[2], r[3], r[4]);
  }
  return -1.0;
}
