// The working set of one fold: terminal texts as small integers, node
// groups with stable identities, and an index from each terminal to the
// groups that hold it. The rules in solver.h run on plain node-group lists;
// each loads its list here, works on the integers and writes the list back,
// while a solve keeps its terminals through the whole run and one working
// set through each fold. The texts stay for what records, results and the
// diagram builder see. Not part of the solver's interface, but for the
// diagram's reduction loop (diagram/builder/build_driver.cpp), which holds
// its groups here from rule to rule and reads what changed.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/solver.h"

// Texts interned to dense ids 0, 1, 2, ... in order of first sight.
class TextIds {
 public:
  int find(std::string_view text) const;
  int intern(std::string_view text);
  // A new id with the text that neither find nor intern ever gives: a
  // sentinel that shows a text (a record's member) yet equals no text.
  int add_unfound(std::string_view text);
  void reserve(size_t count);
  const std::string& text(int id) const { return texts_[static_cast<size_t>(id)]; }
  size_t size() const { return texts_.size(); }

 private:
  static uint64_t hash(std::string_view text);
  size_t slot_of(std::string_view text, uint64_t h) const;
  void grow();
  std::vector<std::string> texts_;
  std::vector<uint64_t> hashes_;
  std::vector<int> slots_;  // -1 empty; a power of two long
  std::vector<char> unfound_;  // by id: 1 for a text add_unfound added
};

// The texts of one solve with what the rules ask of them, cached by id.
// Shared by the working sets of the solve, which only add texts.
class Terminals {
 public:
  Terminals();
  int id(std::string_view text);
  int find(std::string_view text) const { return ids_.find(text); }
  const std::string& text(int t) const { return ids_.text(t); }
  size_t size() const { return ids_.size(); }
  int opposite(int t) {  // the id of opposite_terminal(text(t))
    const int o = facts_[static_cast<size_t>(t)].opposite;
    return o >= 0 ? o : learn_opposite(t);
  }
  int item(int t) {  // the id of component_of_terminal(text(t))
    const int i = facts_[static_cast<size_t>(t)].item;
    return i >= 0 ? i : learn_item(t);
  }
  int up_of(int item);    // the id of item + "∧"
  int down_of(int item);  // the id of item + "∨"
  bool empty(int t) const { return facts_[static_cast<size_t>(t)].empty; }
  bool three_end(int t) const { return facts_[static_cast<size_t>(t)].three; }
  bool ends_up(int t) {  // the last character is ∧
    const signed char up = facts_[static_cast<size_t>(t)].up_end;
    return up >= 0 ? up == 1 : learn_up_end(t);
  }
  // The opposite of every text without an ∧/∨ end: an id of its own, shown
  // as kNoTerminal, that no text is given, so no group ever holds it and a
  // text without an end is matched by nothing, whatever its bytes (a file
  // may end a wire on "※§※" itself). It is its own opposite.
  int no_terminal() const { return no_terminal_; }
  // The name "拟组件" + number of a pseudo component, and the ids of the
  // name and its two ends, known to be each other's opposite.
  void pseudo_name(int number, std::string& name, int& item, int& up, int& down);

 private:
  struct Facts {
    int opposite = -1;
    int item = -1;
    int up = -1;
    int down = -1;
    bool empty = false;
    bool three = false;
    signed char up_end = -1;  // -1 not known yet
  };
  int learn_opposite(int t);
  bool learn_up_end(int t);
  int learn_item(int t);
  struct Named {
    int item = -1, up = -1, down = -1;
  };
  TextIds ids_;
  std::vector<Facts> facts_;
  std::vector<Named> pseudo_names_;  // by number
  int no_terminal_ = -1;
};

// The resistance of an item by its text id: the first record of that name
// among the first `limit` records of the table, else the first part whose
// id is the item (or whose right or left half it is: the rheostat's left
// half holds the wiper's share of the coil). A record folds items made
// before it, so a walk down from record k looks up its members among
// records 1 .. k-1; a part whose id happens to read like a record's name (a
// damaged file) is then found as the part it is, and the walk always ends.
// Records appended to the table later are indexed when next asked for; the
// parts' ids and order must not change until the next restart.
class ResistanceIndex {
 public:
  ResistanceIndex(const ComponentList& components, const PseudoTable& pseudo_table, Terminals& terminals);
  // Sets value and returns k + 1 for record k, -(i + 1) for part i, 0 for
  // neither (value 0).
  int find(int item, size_t limit, double& value);
  const PseudoTable& table() const { return *table_; }
  // The index of other parts and another table, keeping its room.
  void restart(const ComponentList& components, const PseudoTable& pseudo_table);
  // Tells the index the name id and member ids of the record just appended
  // (spares interning its texts again).
  void appended(int name, const int* members = nullptr, size_t count = 0);
  size_t indexed() const { return indexed_records_; }
  // The member ids of record k (the table's texts interned once).
  const int* members(size_t k, size_t& count) {
    if (k + 1 >= member_from_.size()) index_members(k);
    count = member_from_[k + 1] - member_from_[k];
    return member_ids_.data() + member_from_[k];
  }

 private:
  void catch_up() {
    if (indexed_records_ < table_->size()) index_records();
  }
  void index_records();
  void index_members(size_t k);
  int part_of(int item);  // encoded first matching part: -1 none, else 3 * index + form
  const ComponentList* components_;
  const PseudoTable* table_;
  Terminals& terminals_;
  size_t indexed_records_ = 0;
  bool parts_indexed_ = false;
  TextArray part_ids_;                     // the parts' ids when they were indexed
  std::vector<int> first_record_;          // by text id, -1 none
  std::vector<int> first_part_;            // by text id of a part id, -1 none
  std::vector<int> part_cache_;            // by item id: -2 not looked up yet
  std::vector<int> member_ids_;            // the members of every indexed record, in turn
  std::vector<size_t> member_from_ = {0};  // by record: where its members start; one more at the end
};

// The parts by id, each id's parts in list order: the first part of each
// id (-1 none), after each part the next of its id. Kept while the parts
// keep their ids and order and the texts are those of the same Terminals.
struct PartsById {
  std::vector<int> first;  // by text id
  std::vector<int> next;   // by part
  std::vector<int> ids;    // by part
  TextArray part_ids;      // the parts' ids the tables were made for
  const Terminals* terminals = nullptr;
  // The ids of the last results' names, by place (a re-solve of the same
  // circuit lists the same names): -1 where a name is no text yet.
  TextArray result_names;
  std::vector<int> result_ids;
};

// Makes room's tables for the parts, unless it holds them for the same ids
// in the same order and the same terminals.
void index_parts_by_id(const ComponentList& components, Terminals& terminals, PartsById& room);

// update_appliance_states with the parts' ids looked up in `terminals`,
// its tables in `room` (kept between calls by a caller that solves often).
void update_appliance_states(const SolveResultList& solve_results, ComponentList& components, Terminals& terminals,
                             PartsById& room);

// Back-substitution over the index (see back_substitute).
void back_substitute(ResistanceIndex& index, Terminals& terminals, int item, double potential_a, double potential_b,
                     int flag, SolveResultList& results);
// distribute_ideal_current over an index made with no parts.
void distribute_ideal_current(ResistanceIndex& index, Terminals& terminals, int item, double current,
                              std::vector<MeterCurrent>& meter_currents);

// Flags by group, with the next set flag at or after a group found without
// a scan of every group: one bit per group and one per word of bits.
class FlagSet {
 public:
  void clear() {
    words_.clear();
    summary_.clear();
    size_ = 0;
  }
  void push_set() {  // one more group, flagged
    if (size_ % 64 == 0) {
      words_.push_back(0);
      if (words_.size() % 64 == 1) summary_.push_back(0);
    }
    set(size_++);
  }
  bool test(size_t g) const { return (words_[g / 64] >> (g % 64)) & 1; }
  void set(size_t g) {
    words_[g / 64] |= uint64_t{1} << (g % 64);
    summary_[g / 4096] |= uint64_t{1} << (g / 64 % 64);
  }
  void reset(size_t g) {
    uint64_t& w = words_[g / 64];
    w &= ~(uint64_t{1} << (g % 64));
    if (w == 0) summary_[g / 4096] &= ~(uint64_t{1} << (g / 64 % 64));
  }
  void set_all();
  // Exactly n groups, all flagged (as n push_set on a cleared set).
  void assign_set(size_t n);
  // The first flagged group at or after g, or size() when none is.
  size_t next(size_t g) const {
    if (g >= size_) return size_;
    const uint64_t bits = words_[g / 64] & (~uint64_t{0} << (g % 64));
    if (bits != 0) return g / 64 * 64 + static_cast<size_t>(__builtin_ctzll(bits));
    return next_after_word(g / 64);
  }
  size_t size() const { return size_; }

 private:
  size_t next_after_word(size_t w) const;
  std::vector<uint64_t> words_;
  std::vector<uint64_t> summary_;  // bit w: words_[w] is not zero
  size_t size_ = 0;
};

// Where each group stands in a long list of groups (the groups that hold
// one terminal, see WorkingSet::for_each_holder): its first place, and its
// later places in order when it stands there more than once. A group is
// found there at once, not by a search of the list (the supply's terminal
// of a bank is held by a wire's group for every part).
class HolderPlaces {
 public:
  explicit HolderPlaces(const std::vector<int>& list);
  // How often g stands in the list; its first place, or -1.
  int count(int g) const;
  int first(int g) const;
  // g now stands at place p too (pushed last, or moved from the last).
  void add(int g, int p);
  // g left its first place, or its last.
  void remove_first(int g);
  void remove_last(int g);

 private:
  struct Places {
    int first = 0;
    std::vector<int> later;  // in order
  };
  std::unordered_map<int, Places> places_;
};

class WorkingSet;

// The terminals of one group of a working set, in order. A large group keeps
// holes where terminals went (see WorkingSet::rewrite) until they outnumber
// its terminals; reading its terminals closes them first, which costs no
// more than the read, while its size is known at once.
class GroupTerms {
 public:
  GroupTerms(const WorkingSet& ws, size_t g) : ws_(&ws), g_(g) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  const int* begin() const;
  const int* end() const;
  int operator[](size_t k) const { return begin()[k]; }

 private:
  const WorkingSet* ws_;
  size_t g_;
};

class WorkingSet {
 public:
  // The rules' mode and multimeter flag decide what is foldable.
  WorkingSet(Terminals& terminals, int mode, int include_multimeter);

  void clear();
  void load(const NodeGroupList& groups);  // replaces every group
  void store(NodeGroupList& groups) const;
  // Whether the live groups, in order, are exactly `groups`.
  bool holds(const NodeGroupList& groups) const;
  // The parts and the pseudo table may have changed since the last call:
  // the resistance index starts again when next asked.
  void forget_tables() { resistance_components_ = nullptr; }
  // A copy of another set's groups (of the same terminals) in this set's mode.
  void copy_groups(const WorkingSet& other);
  size_t add_group();

  int mode() const { return mode_; }
  int include_multimeter() const { return include_multimeter_; }
  Terminals& terminals() { return *terminals_; }
  int id(std::string_view text) { return terminals_->id(text); }
  const std::string& text(int t) const { return terminals_->text(t); }
  int opposite(int t) { return terminals_->opposite(t); }
  int item(int t) { return terminals_->item(t); }
  bool empty(int t) const { return terminals_->empty(t); }
  bool three_end(int t) const { return terminals_->three_end(t); }
  // The opposite that t may be matched by in the parallel rule, or -1: t
  // must be a foldable two-terminal end and its opposite a two-terminal end.
  int match_of(int t) {
    const size_t k = static_cast<size_t>(t);
    return k < match_.size() && match_[k] != -2 ? match_[k] : learn_match(t);
  }
  bool foldable(int t) {  // is_foldable_in_mode
    const size_t k = static_cast<size_t>(t);
    return k < foldable_.size() && foldable_[k] >= 0 ? foldable_[k] == 1 : learn_foldable(t);
  }

  // Groups by identity; the identity is also the order. A dropped group
  // keeps its identity and is skipped.
  size_t group_slots() const { return count_; }
  bool live(size_t g) const { return live_[g] != 0; }
  size_t live_count() const { return live_count_; }
  GroupTerms terms(size_t g) const { return GroupTerms(*this, g); }
  void drop(size_t g);
  int drop_empty();  // drop_empty_node_groups
  bool group_has_three_end(size_t g) const;

  // Groups that may hold a shorted pair (a terminal was added since the
  // short test last found none), groups that may start a series chain
  // (changed since the series rule last found they could not) and groups
  // that may have a parallel partner (they, or a group holding an opposite
  // of one of their terminals, changed since the parallel rule last found
  // none). Only sets of a folding mode keep the last.
  // The next_* functions give the first flagged group at or after g, or
  // group_slots() when there is none.
  size_t next_may_short(size_t g) const { return may_short_.next(g); }
  void shorts_checked(size_t g);
  size_t next_may_seed(size_t g) const { return may_seed_.next(g); }
  void seed_checked(size_t g) { may_seed_.reset(g); }
  bool may_pair(size_t g) const { return may_pair_.test(g); }
  size_t next_may_pair(size_t g) const { return may_pair_.next(g); }
  // The search found no partner for g, or found one and lists the other
  // groups that matched g twice, ascending when there are more than
  // kFewPairCandidates (the fold of the first changes g, which keeps its
  // flag); without the list, the candidates in the heap stay as they are.
  void pairs_checked(size_t g);
  void pair_found(size_t g, const std::vector<size_t>& others);
  void pair_found(size_t g);
  // g has two terminals or fewer: only a new terminal can make it searched.
  void pair_not_searched(size_t g) { may_pair_.reset(g); }
  // A dropped group's flags: no rule reads them again.
  void forget_flags(size_t g);

  // The terminals added to a group since the short test or the parallel
  // search last looked at it, when the rule may look at what changed alone;
  // null when it must look at the whole group (never looked at). Each ∧/∨
  // text held and its opposite are each other's opposite, and a text without
  // an end is matched by nothing (Terminals::no_terminal), so a new pair has
  // a terminal new to one of its groups. The pair candidates: the groups
  // that gained a terminal opposite to one of g's, grew to three terminals,
  // or matched g twice at its last search, maybe some more than once, and
  // maybe some left unread by a search that stopped at a partner before
  // them; taken smallest first.
  const std::vector<int>* shorts_added(size_t g) const {
    return short_whole_[g] ? nullptr : &short_added_[g];
  }
  const std::vector<int>* pairs_added(size_t g) const {
    return (pair_whole_[g] & kPairWhole) || mode_ == 0 ? nullptr : &pair_added_[g];
  }
  // A few candidates are read all at each search; many (a rail that matched
  // thousands of rungs twice at once) wait in a heap, read smallest first up
  // to the partner, so that each fold costs the rungs it reads, not all.
  std::vector<size_t>& pair_candidates(size_t g) { return pair_candidates_[g]; }
  static constexpr size_t kFewPairCandidates = 16;
  bool pair_candidates_heaped(size_t g) const { return (pair_whole_[g] & kPairHeap) != 0; }
  void heap_pair_candidates(size_t g) {
    std::make_heap(pair_candidates_[g].begin(), pair_candidates_[g].end(), std::greater<size_t>());
    pair_whole_[g] |= kPairHeap;
  }
  void add_pair_candidate(size_t g, size_t candidate) {
    std::vector<size_t>& candidates = pair_candidates_[g];
    candidates.push_back(candidate);
    if (pair_whole_[g] & kPairHeap) std::push_heap(candidates.begin(), candidates.end(), std::greater<size_t>());
  }
  bool take_pair_candidate(size_t g, size_t& candidate) {
    std::vector<size_t>& heap = pair_candidates_[g];
    if (heap.empty()) return false;
    std::pop_heap(heap.begin(), heap.end(), std::greater<size_t>());
    candidate = heap.back();
    heap.pop_back();
    return true;
  }
  // What the parallel rule's searches for a partner read since the set was
  // made: each terminal of a group searched whole, and each candidate read.
  // A ladder or a bank costs a fold the few around it; counted, never timed,
  // for the benchmarks and the tests.
  uint64_t pair_reads() const { return pair_reads_; }
  void count_pair_reads(size_t reads) { pair_reads_ += reads; }

  // What the groups took and let go, for a caller that skips a rule while
  // nothing the rule reads has changed (the diagram's fold): once on, each
  // terminal a group takes or lets go is noted, in turn. A load or a clear
  // starts another generation of the groups and an empty list.
  struct Change {
    size_t group;
    int terminal;
    bool taken;  // false: let go
  };
  void note_changes(bool on) { noting_ = on; }
  const std::vector<Change>& changes() const { return changes_; }
  // Forgets the first `count` changes (those every reader has seen).
  void forget_changes(size_t count) {
    changes_.erase(changes_.begin(), changes_.begin() + static_cast<std::ptrdiff_t>(count));
    forgotten_ += count;
  }
  // The changes noted in this generation, those forgotten included: the same
  // count, the same groups.
  size_t changes_noted() const { return forgotten_ + changes_.size(); }
  // Forgets the changes before the `noted`-th of the generation, counted as
  // changes_noted counts them.
  void forget_changes_before(size_t noted) { forget_changes(noted - forgotten_); }
  // The place in changes() of the `noted`-th change of the generation.
  size_t change_index(size_t noted) const { return noted - forgotten_; }
  uint64_t generation() const { return generation_; }
  // The first group in order that holds t, or kNowhere.
  size_t first_holder(int t) const;

  // Scratch space of the rules, kept between calls.
  struct Scratch {
    std::vector<int> terms, others, renames, matched;
    std::vector<unsigned> term_marks;
    std::vector<int> term_values;
    std::vector<unsigned> group_marks, group_marks2;
    std::vector<int> group_values;
    std::vector<size_t> groups, paired;
    std::vector<std::pair<size_t, int>> order;
    struct Match {
      int terminal;
      int opposite;
      size_t group;
    };
    std::vector<Match> matches;
    unsigned stamp = 0;
  };
  Scratch scratch;
  // Sizes the scratch tables to the terminals and groups of now.
  void size_scratch() {
    if (scratch.term_marks.size() < terminals_->size() || scratch.group_marks.size() < count_) grow_scratch();
  }

  // Each group that holds t, once per occurrence, in no set order.
  template <class F>
  void for_each_holder(int t, F&& f) const {
    if (static_cast<size_t>(t) >= holders_.size()) return;
    const Holders& h = holders_[static_cast<size_t>(t)];
    if (h.first < 0) return;
    f(static_cast<size_t>(h.first));
    for (int g : h.more) f(static_cast<size_t>(g));
  }
  bool held_by(int t, size_t g) const {
    if (static_cast<size_t>(t) >= holders_.size()) return false;
    const Holders& h = holders_[static_cast<size_t>(t)];
    if (h.first == static_cast<int>(g)) return true;
    if (h.more.empty()) return false;
    if (h.places >= 0) return placed_count(t, g) > 0;
    for (int other : h.more)
      if (other == static_cast<int>(g)) return true;
    return false;
  }
  static constexpr size_t kNowhere = static_cast<size_t>(-1);
  // Groups larger than this find the terminals a rewrite names by their
  // places, and may keep holes.
  static constexpr size_t kLarge = 16;
  // How often g holds t.
  int occurrences(int t, size_t g) const {
    if (static_cast<size_t>(t) >= holders_.size()) return 0;
    const Holders& h = holders_[static_cast<size_t>(t)];
    int n = h.first == static_cast<int>(g) ? 1 : 0;
    if (h.places >= 0) return n + placed_count(t, g);
    for (int other : h.more) n += other == static_cast<int>(g) ? 1 : 0;
    return n;
  }
  // The position of each of the distinct ts (at most 8; kNowhere for one g
  // does not hold) when g holds each once at most; false when that is not so.
  // Positions count a large group's holes: they order, not index, its terms.
  bool find_once_each(size_t g, const int* ts, int count, size_t* positions) const;
  bool held(int t) const {
    return static_cast<size_t>(t) < holders_.size() && holders_[static_cast<size_t>(t)].first >= 0;
  }
  // Group g's slots as they stand: its terminals in order, a hole -1. A
  // reader that passes over the holes spares closing them (which costs the
  // whole group each time a terminal near its front went).
  const std::vector<int>& slots(size_t g) const { return groups_[g].slots; }
  // Counts the closings of holes: positions found before the last one (by
  // find_once_each) may not be compared with those found after it.
  uint64_t closings() const { return closings_; }

  // replace_terminals_in_node_group on group g with `count` pairs, each
  // compared: a terminal takes the new id of the first pair whose old id it
  // is, and is deleted when that new id is -1.
  void rewrite(size_t g, const int* olds, const int* news, int count);
  // The same rewrite on every group that holds one of the old ids.
  void rewrite_all(const int* olds, const int* news, int count);
  void append(size_t g, int t);

  // The resistance of an item as member_resistance(components, table, ...)
  // sees it, and the index behind it.
  double resistance(const ComponentList& components, const PseudoTable& table, int item);
  ResistanceIndex& resistance_index(const ComponentList& components, const PseudoTable& table);
  // A rule appended a record named by the id `name` with these member ids.
  void record_added(const PseudoTable& table, int name, const std::vector<int>& members);

  // An empty record for a rule to fill, with the room of the lists of one
  // that an earlier fold gave back; and the table that the source solve keeps
  // between its runs, with the records that fill it given back when done.
  PseudoComponent new_record();
  PseudoTable& kept_table() { return kept_table_; }
  void give_back(PseudoTable& table);

 private:
  struct Holders {
    int first = -1;
    int places = -1;  // once `more` grew long, its table in holder_places_
    std::vector<int> more;
  };
  // A holder list longer than this keeps the places of its groups.
  static constexpr size_t kPlacedHolders = 32;
  void add_holder(int t, size_t g) {
    Holders& h = holders_[static_cast<size_t>(t)];
    if (h.first < 0) {
      h.first = static_cast<int>(g);
      return;
    }
    add_later_holder(t, g);
  }
  // add_holder to a list that holds a group already: g goes last, its place
  // noted where the list keeps its places, or they are made for a list that
  // just grew long.
  void add_later_holder(int t, size_t g);
  // How often g stands in t's list beyond its first, where the list keeps
  // its places.
  int placed_count(int t, size_t g) const;
  // release on a list that keeps its places.
  void release_placed(Holders& h, size_t g);
  bool learn_foldable(int t);
  void grow_scratch();
  int learn_match(int t);
  friend class GroupTerms;
  void hold(int t, size_t g);
  size_t size_of(size_t g) const { return groups_[g].size; }
  // Group g's terminals, its holes closed.
  const std::vector<int>& closed(size_t g) const {
    if (groups_[g].holes > 0) compact(g);
    return groups_[g].slots;
  }
  void place(int t, size_t p) const {
    const size_t k = static_cast<size_t>(t);
    if (places_.size() <= k) places_.resize(terminals_->size(), -1);
    places_[k] = static_cast<int>(p);
  }
  // The place of every terminal of group g.
  void place_all(size_t g) const;
  // Closes the holes of group g: its terminals and their order stay.
  void compact(size_t g) const;
  void release(int t, size_t g);
  // rewrite's pass over the whole group g for many pairs, each terminal's
  // pair found in a table made for them.
  void rewrite_many(size_t g, const int* olds, const int* news, int count, bool searched);
  // Notes, for each old id of a rewrite of many pairs, the first pair whose
  // old id it is.
  void index_pairs(const int* olds, int count);
  // Marks the groups whose matches with t may change (t held or released by g).
  void touch_partners(int t, size_t g);
  void touch_all_partners(size_t g);

  Terminals* terminals_;
  int mode_;
  int include_multimeter_;
  std::vector<signed char> foldable_;  // by id: -1 not known yet
  std::vector<int> match_;             // by id: -2 not known yet
  std::vector<Holders> holders_;
  std::vector<HolderPlaces> holder_places_;
  std::vector<int> placed_;  // the terminals whose lists keep their places
  struct Group {
    std::vector<int> slots;  // the terminals in order; -1 a hole
    uint32_t size = 0;       // the terminals
    uint32_t holes = 0;
  };
  // The first count_ are the groups. Closing holes leaves what a group holds
  // as it was, so a reader may close them.
  mutable std::vector<Group> groups_;
  size_t count_ = 0;
  // By terminal: where it was last put in a group larger than kLarge, kept
  // for each terminal of such a group. Read only where it holds the
  // terminal, so a stale place costs a search, never a wrong answer.
  mutable std::vector<int> places_;
  mutable uint64_t closings_ = 0;
  uint64_t pair_reads_ = 0;
  std::vector<char> live_;
  FlagSet may_short_;
  FlagSet may_seed_;
  FlagSet may_pair_;
  // The changes the short test and the parallel search may look at alone
  // (see shorts_added and pairs_added); *_whole_ when they must look at all.
  // pair_whole_ also says whether the group's pair candidates are a heap of
  // the smallest first.
  static constexpr char kPairWhole = 1, kPairHeap = 2;
  std::vector<char> short_whole_, pair_whole_;
  std::vector<std::vector<int>> short_added_, pair_added_;
  std::vector<std::vector<size_t>> pair_candidates_;
  size_t live_count_ = 0;
  std::vector<size_t> touched_;
  std::vector<unsigned> pair_marks_;  // by terminal: pair_stamp_ when pair_of_ holds its pair
  std::vector<int> pair_of_;
  unsigned pair_stamp_ = 0;
  const ComponentList* resistance_components_ = nullptr;
  const PseudoTable* resistance_table_ = nullptr;
  std::optional<ResistanceIndex> resistance_;
  std::vector<TextArray> spare_members_, spare_sides_;  // emptied, with their room
  PseudoTable kept_table_;
  bool noting_ = false;
  std::vector<Change> changes_;
  size_t forgotten_ = 0;
  uint64_t generation_ = 0;
};

inline size_t GroupTerms::size() const { return ws_->size_of(g_); }
inline const int* GroupTerms::begin() const { return ws_->closed(g_).data(); }
inline const int* GroupTerms::end() const {
  const std::vector<int>& terms = ws_->closed(g_);
  return terms.data() + terms.size();
}

// ---- the rules on a working set (the public ones load, call and store) ----

// The working set the public rules of one mode run on, kept in `kept` with
// its terminals from call to call: it loads `groups` only when they are not
// what it holds (a caller that tries one rule after another on the same
// groups, as the diagram's fold does, spares the load, and the set's change
// flags carry what the last rules found over to the next).
WorkingSet& kept_working_set(KeptWorkingSets& kept, const NodeGroupList& groups, int mode, int include_multimeter);

// What build_node_groups builds from: the ends of the wires with two ends
// and the groups that parts join by their states, each in list order.
struct GroupSources {
  int ideal_meter_flag = 0;
  TextArray wire_ends;  // two per wire
  std::vector<TextArray> joins;
  std::vector<char> joins_meters;  // 1: the ideal meters' list gets the join too
  bool operator==(const GroupSources&) const = default;
};
void collect_group_sources(const ExperimentState& circuit, int ideal_meter_flag, GroupSources& sources);
// Whether collect_group_sources would collect `sources` now (without the copy).
bool group_sources_match(const ExperimentState& circuit, int ideal_meter_flag, const GroupSources& sources);
// build_node_groups from its sources into a working set of mode 0; the
// ideal meters' list is merged on a set kept in `kept`.
void build_groups(const GroupSources& sources, WorkingSet& node_groups, NodeGroupList& meter_node_groups,
                  KeptWorkingSets& kept);
void merge_groups(WorkingSet& ws);
void open_parts(WorkingSet& ws, const ComponentList& components);
int remove_shorted(WorkingSet& ws, int& changed);
int fold_series(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count);
int fold_parallel(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count);
int fold_dangling(WorkingSet& ws, PseudoTable& pseudo_table, std::vector<FreeItem>* free_items);
// What fold_dangling keeps between its runs on one generation of a working
// set that notes its changes: it reads them from where it left off, and
// whoever holds the set forgets them once every reader has read them.
struct DanglingWatch {
  bool started = false;
  uint64_t generation = 0;
  size_t read = 0;                  // the changes read, as changes_noted counts them
  size_t groups = 0;                // the group slots at the last run
  std::vector<size_t> again;        // groups to look at again at the next run
  std::vector<unsigned> marks;      // by group: looked at in this run
  unsigned stamp = 0;
  std::vector<char> items;          // by item: met in this run (cleared after)
  // The texts the runs read: every group's terminals at the first run on a
  // generation, then those of each group looked at, each change read and
  // the groups read to put several items in order.
  uint64_t texts_read = 0;
};
// fold_dangling looking only at what the changes noted since its last run
// reach (a fold that runs it after every pass stays linear).
int fold_dangling(WorkingSet& ws, PseudoTable& pseudo_table, std::vector<FreeItem>* free_items,
                  DanglingWatch& watch);
// What fold_bridge keeps between its runs on one generation of a working
// set that notes its changes: the items that may be the middle of a bridge
// in the order the search takes them, and how far it has read the changes
// (which, as for the dangling rule, whoever holds the set forgets).
struct BridgeWatch {
  BridgeWatch();
  BridgeWatch(BridgeWatch&&) noexcept;
  BridgeWatch& operator=(BridgeWatch&&) noexcept;
  ~BridgeWatch();
  bool started = false;
  uint64_t generation = 0;
  size_t read = 0;  // the changes read, as changes_noted counts them
  // The texts the runs read: each terminal of every group read (all of them
  // at the start on a generation, those a search or the reading of the
  // changes looks at) and each change read. Counted, never timed, for a
  // caller that bounds its work (the diagram's fold).
  uint64_t texts_read = 0;
  struct Candidates;  // solver/bridge_rule.cpp
  std::unique_ptr<Candidates> candidates;
};
// reduce_bridge in the set's mode on the working set's groups, which note
// their changes. The first run on a generation of the groups tries every
// item as the middle; later runs try only the items near the groups changed
// since, as a bridge none of whose groups changed would have been found
// before. So a fold that runs out of series and parallel folds again and
// again stays linear.
int fold_bridge(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count,
                BridgeWatch& watch);

// The folds of the three solves on groups whose open parts are removed:
// the source circuit in mode 1 and the ohmmeter's in mode 2 (each returns
// 1 when its source's terminals are shorted, 2 when one is left alone, 0
// when nothing more folds) and the ideal meters' in mode 3.
int fold_source_circuit(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count);
int fold_probe_circuit(WorkingSet& ws, const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count);
// The loop both share, between the terminals up_end and down_end.
int fold_between_ends(WorkingSet& ws, const std::string& up_end, const std::string& down_end,
                      const ComponentList& components, PseudoTable& pseudo_table, int& pseudo_count);
void fold_meter_circuit(WorkingSet& ws, PseudoTable& pseudo_table, int& pseudo_count);

// solve_source_circuit on groups loaded in mode 1, which it folds.
void solve_source(ExperimentState& circuit, WorkingSet& ws, ComponentList& components, const SourceValues& source,
                  SolveResultList& solve_results);

// equivalent_resistance with each member's resistance from `resistance_of`
// (called once per member, in member order).
template <class R>
double combine_resistances(std::string_view type_symbol, size_t members, R&& resistance_of) {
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
