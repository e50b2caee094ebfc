// Where each terminal text stands in a list of node groups, so that the
// rules look up the few groups that hold a text instead of scanning every
// group for it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solver/solver.h"

// Whether two texts are equal, as ==. The terminals of one node mostly
// differ in the number before their end mark: their last eight bytes tell
// them apart, and a text of up to sixteen bytes is read whole as two words.
inline bool same_text(const std::string& a, const std::string& b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n < sizeof(uint64_t)) return std::memcmp(a.data(), b.data(), n) == 0;
  uint64_t x, y;
  std::memcpy(&x, a.data() + n - sizeof x, sizeof x);
  std::memcpy(&y, b.data() + n - sizeof y, sizeof y);
  if (x != y) return false;
  if (n > 2 * sizeof(uint64_t)) return std::memcmp(a.data(), b.data(), n - sizeof x) == 0;
  std::memcpy(&x, a.data(), sizeof x);
  std::memcpy(&y, b.data(), sizeof y);
  return x == y;
}

// Rewrites a group's terminals in place, in order: a terminal for which
// new_text_of gives a text takes it, or goes when that text is empty; one for
// which it gives null stays as it is.
template <class NewTextOf>
void rewrite_terminals(TextArray& terminals, NewTextOf&& new_text_of) {
  size_t kept = 0;
  for (size_t p = 0; p < terminals.size(); ++p) {
    const std::string* now = new_text_of(terminals[p]);
    if (now == nullptr) {
      if (kept != p) terminals[kept] = std::move(terminals[p]);
      ++kept;
    } else if (!now->empty()) {
      terminals[kept++] = *now;
    }
  }
  terminals.resize(kept);
}

// A group of more terminals than this is large: the rules rewrite it by
// what the index says it holds rather than by comparing every terminal, and
// the lead marks put its renames off to make them in one pass.
inline constexpr size_t kLargeNodeGroup = 16;

// The places of the groups that hold one text, ascending, each once. Most
// texts stand in one group: up to two places are held without an allocation.
class GroupPlaces {
 public:
  const int* begin() const { return count_ <= kInline ? inline_ : more_.data(); }
  const int* end() const { return begin() + count_; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int front() const { return *begin(); }
  void insert(int place);  // where it belongs; nothing when already there
  void erase(int place);   // nothing when not there
  void clear() {
    count_ = 0;
    more_.clear();
  }
  bool operator==(const GroupPlaces& other) const;
  // The places count down past the groups dropped from the list since the
  // entry last read them: `dropped` holds each drop's place at its time,
  // `before` (ascending) the same as places before the first of them.
  void catch_up(const std::vector<int>& dropped, const std::vector<int>& before) {
    if (seen_ == dropped.size()) return;
    int* const first = count_ <= kInline ? inline_ : more_.data();
    if (seen_ == 0) {
      for (size_t k = 0; k < count_; ++k)
        first[k] -= static_cast<int>(std::lower_bound(before.begin(), before.end(), first[k]) - before.begin());
      seen_ = dropped.size();
      return;
    }
    for (; seen_ < dropped.size(); ++seen_)
      for (size_t k = 0; k < count_; ++k) first[k] -= first[k] > dropped[seen_] ? 1 : 0;
  }
  void drops_forgotten() { seen_ = 0; }

 private:
  static constexpr size_t kInline = 2;
  size_t count_ = 0;
  int inline_[kInline] = {};
  std::vector<int> more_;  // all the places when more than kInline
  size_t seen_ = 0;        // the drops read (see TerminalIndex::dropped)
};

// The groups a rule rewrote, in turn: each one's place and, when known, the
// renames of that one rewrite (each terminal takes the new text of the first
// pair whose old text it is, and goes when that is empty), `count` pairs of
// `renames` from `first`; else the group changed in any way. And the texts
// the rule read past the few of a small group, one a text: the terminals of
// large groups (kLargeNodeGroup) that the rewrites with renames read through
// or that the rule read otherwise, and the texts it sorted or moved, past as
// many in one go (note_texts_read); or, for a rule that counts them all,
// every text it read (count_texts_read).
struct RewrittenGroups {
  struct Group {
    int place = 0;
    bool renames_known = false;
    uint32_t first = 0, count = 0;
  };
  std::vector<Group> groups;
  std::vector<std::pair<std::string, std::string>> renames;
  uint64_t large_texts_read = 0;
  // How many texts the rule may read before the fold that notes them is past
  // its step limit (past_step_limit); the fold sets it, clear leaves it.
  uint64_t texts_allowed = UINT64_MAX;
  void clear() {
    groups.clear();
    renames.clear();
    large_texts_read = 0;
  }
};

class KeptLargeGroups;

struct TerminalIndex {
  // The places of the groups that hold each text. An entry counts its places
  // down past the groups dropped from the list when it is read, so a drop
  // costs the entries read after it, not every entry; and an entry a text no
  // group holds any more may stay, empty, for when one holds it again. Read
  // them through the functions below (or settle_terminal_index before
  // walking the map).
  mutable std::unordered_map<std::string, GroupPlaces> groups;
  std::vector<int> dropped;         // the places of the groups dropped, in turn
  std::vector<int> dropped_before;  // the same as places before the first of them, ascending
  // When set, the groups taken out, put back or rewritten (below and
  // rewrite_indexed_groups) are noted: the groups a rule rewrote, for a fold
  // that follows the rules.
  RewrittenGroups* rewritten = nullptr;
  // When set, where the texts of the large groups stand in them, kept by the
  // fold from one call of a rule to the next (group_rewrite.h): the groups
  // taken out and put back (below) are forgotten there.
  KeptLargeGroups* large_groups = nullptr;
};

// Fills the index from scratch.
void build_terminal_index(const NodeGroupList& node_groups, TerminalIndex& index);

// Takes the groups at places out of the index before they are rewritten, and
// puts them back after: the index then stands as if built anew.
void unindex_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index);
void index_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index);
// The groups at the places (ascending, each once) were taken out of the list:
// the index drops them and counts the places of the groups after them down.
void drop_indexed_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index);
// The map as a build from the groups would make it: every entry counted down
// past the drops, none left empty (before the map is walked or compared).
void settle_terminal_index(TerminalIndex& index);
// The group at the place now holds the text, or no longer does.
void index_place(TerminalIndex& index, const std::string& text, int place);
void unindex_place(TerminalIndex& index, const std::string& text, int place);
// Either, as held says; nothing when the index says so already.
void set_place(TerminalIndex& index, const std::string& text, int place, bool held);

class ItemHints;

// The index handed from one rule to the next, held by the fold that runs them
// (one rule called alone holds its own).
struct KeptTerminalIndex {
  NodeGroupList groups;  // the terminals the index was handed back for
  TerminalIndex index;
  bool kept = false;        // handed back and not taken since
  bool taken_same = false;  // the last take found the groups as handed back
  TextArray items;          // their three-terminal items, when items_known
  bool items_known = false;
  // Set by a fold that keeps the index in step with the groups it hands the
  // rules (and the rules keep it in step with what they change): a take then
  // compares nothing and a keep copies nothing.
  bool synced = false;
  size_t takes = 0;           // the takes so far
  ItemHints* hints = nullptr;  // the fold's, for the rules of three-terminal items
  uint64_t hint_runs = 0;      // how many runs of hints the fold has started
  // Set by a fold whose circuit bears no name a record bears (拟组件): every
  // such name is then one record's, made by the fold, and a record folded
  // into another that holds its members rather than its name is read by
  // nothing after.
  bool record_names_owned = false;
};

// take gives the kept index as built from the groups: the one handed back
// last when the groups still hold the same terminals as then, else built
// afresh (the one the fold keeps in step, when synced). The caller may
// rewrite it in step with the groups; it hands it back with
// keep_terminal_index once the index stands for the groups as they are (as
// if built anew), saying whether it changed the groups since the take. An
// index not handed back is built afresh by the next take.
TerminalIndex& take_terminal_index(KeptTerminalIndex& kept, const NodeGroupList& node_groups);
void keep_terminal_index(KeptTerminalIndex& kept, const NodeGroupList& node_groups, bool changed);

// The three-terminal items of the groups (collect_three_terminal_items) as
// they stood at the last take: worked out once for as long as the groups the
// index is handed on for stay the same. Ask after the take, before changing
// the groups.
const TextArray& three_terminal_items_at_take(KeptTerminalIndex& kept, const NodeGroupList& node_groups);

// The places of the groups that hold the text (none when no group does).
const GroupPlaces& groups_holding(const TerminalIndex& index, const std::string& text);

// Whether the two lists of places share one.
bool places_meet(const GroupPlaces& a, const GroupPlaces& b);

// Whether some group holds both texts, as terminals_meet reads it off the list.
bool texts_meet(const TerminalIndex& index, const std::string& x, const std::string& y);

// Whether some group holds an end of the three-terminal item.
bool item_stands(const TerminalIndex& index, const std::string& item);

// A rule read the terminals of a group of that many, or sorted or moved that
// many texts in one go: past the size of a small group (kLargeNodeGroup)
// they count as texts read, toward the steps of the fold that notes the
// index's rewrites. Nothing when none notes them.
inline void note_texts_read(const TerminalIndex& index, size_t texts) {
  if (index.rewritten != nullptr && texts > kLargeNodeGroup) index.rewritten->large_texts_read += texts;
}
// The same for a rule that counts every text it reads, a few at a time too:
// a rule called again and again between the others' folds, each call reading
// a few small groups, then costs the fold what it reads.
inline void count_texts_read(const TerminalIndex& index, size_t texts) {
  if (index.rewritten != nullptr) index.rewritten->large_texts_read += texts;
}
// Whether the texts the rule read took the fold that notes them past its step
// limit: the rule stops where it stands (what it merged stays merged), and
// the fold is refused as beyond the drawing capacity.
inline bool past_step_limit(const TerminalIndex& index) {
  return index.rewritten != nullptr && index.rewritten->large_texts_read > index.rewritten->texts_allowed;
}
