#include "diagram/core/group_rewrite.h"

#include <algorithm>
#include <unordered_map>

namespace {

// replace_terminals_in_node_group with up to five pairs, in place: a
// terminal takes the new text of the first pair whose old text it is, and
// goes when that is empty. Only the pairs of `compared` (a bit each, as
// compared_pairs leaves them) can be taken: the others' old texts are known
// to stand nowhere in the group. taken[k] is set when a terminal took pair
// k; false when none did.
bool rewrite_in_place(TextArray& terminals, const TerminalPair* pairs, size_t count, unsigned compared,
                      bool (&taken)[5]) {
  if (compared == 0) return false;
  // The pairs compared, in order.
  size_t which[5];
  size_t compared_count = 0;
  for (size_t k = 0; k < count; ++k)
    if (compared >> k & 1) which[compared_count++] = k;
  bool changed = false;
  size_t kept = 0;
  for (size_t p = 0; p < terminals.size(); ++p) {
    size_t k = count;
    for (size_t c = 0; c < compared_count; ++c)
      if (same_text(terminals[p], pairs[which[c]].old_text)) {
        k = which[c];
        break;
      }
    if (k == count) {
      if (kept != p) terminals[kept] = std::move(terminals[p]);
      ++kept;
      continue;
    }
    taken[k] = changed = true;
    if (pairs[k].new_text.empty()) continue;
    terminals[kept++] = pairs[k].new_text;
  }
  terminals.resize(kept);
  return changed;
}

// The pairs a rewrite compares of those of `compared`: the first even when
// its old text is empty, the others only when theirs is not.
unsigned compared_pairs(const TerminalPair* pairs, size_t count, unsigned compared) {
  for (size_t k = 1; k < count; ++k)
    if (pairs[k].old_text.empty()) compared &= ~(1u << k);
  return compared;
}

// Whether one group holds a text, before a rewrite (as the index says, read
// when the rewrite first meets the text) and now, for the texts the
// rewrite met.
class Holding {
 public:
  Holding(const TerminalIndex& index, int group) : index_(index), group_(group) {}
  bool now(const std::string& text) { return entry(text).now; }
  void set(const std::string& text, bool held) { entry(text).now = held; }
  // Puts the index in step with the group, for each text that came or went.
  void update(TerminalIndex& index) const {
    for (size_t k = 0; k < count_; ++k) {
      const Entry& e = k < kInline ? inline_[k] : more_[k - kInline];
      if (e.now != e.before) set_place(index, *e.text, group_, e.now);
    }
  }

 private:
  struct Entry {
    const std::string* text;
    bool before, now;
  };
  // A rewrite meets a few texts: held in place, the rest (never seen) aside.
  static constexpr size_t kInline = 24;
  Entry& entry(const std::string& text) {
    for (size_t k = 0; k < count_; ++k) {
      Entry& e = k < kInline ? inline_[k] : more_[k - kInline];
      if (*e.text == text) return e;
    }
    const GroupPlaces& holding = groups_holding(index_, text);
    const bool held = std::binary_search(holding.begin(), holding.end(), group_);
    const Entry made{&text, held, held};
    if (count_ < kInline) return inline_[count_++] = made;
    ++count_;
    return more_.emplace_back(made);
  }
  const TerminalIndex& index_;
  int group_;
  Entry inline_[kInline];
  size_t count_ = 0;
  std::vector<Entry> more_;
};

// The pairs five at a time, in order. holding, when given, follows which of
// the texts the group holds, and, in a large group (kLargeNodeGroup),
// spares comparing the terminals with an old text it does not hold; noted,
// when given, gets each rewrite that changed the group (place, and the pairs
// it took), and the texts of a large group each rewrite read through. large,
// when given, rewrites a large group.
void rewrite_group(NodeGroup& group, const TerminalPairs& pairs, Holding* holding = nullptr,
                   RewrittenGroups* noted = nullptr, int place = 0, LargeGroupRewrites* large_rewrites = nullptr) {
  for (size_t at = 0; at < pairs.size(); at += 5) {
    const size_t count = std::min<size_t>(5, pairs.size() - at);
    unsigned compared = 0x1F;
    const bool large = holding && group.terminals.size() > kLargeNodeGroup;
    if (large)
      for (size_t k = 0; k < count; ++k)
        if (!holding->now(pairs[at + k].old_text)) compared &= ~(1u << k);
    compared = compared_pairs(&pairs[at], count, compared);
    bool taken[5] = {};
    bool changed = false;
    if (large && large_rewrites) {
      changed = large_rewrites->rewrite(place, &pairs[at], count, compared, taken);
    } else {
      if (large && noted && compared) noted->large_texts_read += group.terminals.size();
      changed = rewrite_in_place(group.terminals, &pairs[at], count, compared, taken);
    }
    if (!changed || !holding) continue;
    if (noted) {
      const uint32_t first = static_cast<uint32_t>(noted->renames.size());
      for (size_t k = 0; k < count; ++k)
        if (taken[k]) noted->renames.emplace_back(pairs[at + k].old_text, pairs[at + k].new_text);
      noted->groups.push_back({place, true, first, static_cast<uint32_t>(noted->renames.size()) - first});
    }
    // A text every terminal holding it left is gone, unless a terminal took it.
    for (size_t k = 0; k < count; ++k)
      if (taken[k]) holding->set(pairs[at + k].old_text, false);
    for (size_t k = 0; k < count; ++k)
      if (taken[k] && !pairs[at + k].new_text.empty()) holding->set(pairs[at + k].new_text, true);
  }
}

}  // namespace

void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs) {
  for (NodeGroup& group : node_groups) rewrite_group(group, pairs);
}

void rewrite_node_groups_at(NodeGroupList& node_groups, const TerminalPairs& pairs, const std::vector<int>& places) {
  for (const int g : places) rewrite_group(node_groups[static_cast<size_t>(g)], pairs);
}

// Only the entries of the texts that came into a group or left it change: a
// group of thousands of terminals (the node of a chain's sliders) costs the
// rewrite the few, and the entries of the texts that stay are left alone.
void rewrite_indexed_groups(NodeGroupList& node_groups, const TerminalPairs& pairs, const TerminalPairs* more,
                            TerminalIndex& index, std::vector<int>& places, LargeGroupRewrites* large) {
  places.clear();
  for (const TerminalPairs* rewrite : {&pairs, more}) {
    if (rewrite == nullptr) continue;
    for (const TerminalPair& pair : *rewrite) {
      const GroupPlaces& holding = groups_holding(index, pair.old_text);
      places.insert(places.end(), holding.begin(), holding.end());
    }
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  for (const int g : places) {
    NodeGroup& group = node_groups[static_cast<size_t>(g)];
    // Rewritten in place, a large group's kept table no longer stands.
    if (large == nullptr && index.large_groups != nullptr) index.large_groups->forget(g);
    Holding holding(index, g);
    rewrite_group(group, pairs, &holding, index.rewritten, g, large);
    if (more != nullptr) rewrite_group(group, *more, &holding, index.rewritten, g, large);
    holding.update(index);
  }
}

void rewrite_indexed_group(NodeGroupList& node_groups, const TerminalPairs& pairs, TerminalIndex& index, int place,
                           LargeGroupRewrites* large) {
  if (large == nullptr && index.large_groups != nullptr) index.large_groups->forget(place);
  Holding holding(index, place);
  rewrite_group(node_groups[static_cast<size_t>(place)], pairs, &holding, index.rewritten, place, large);
  holding.update(index);
}

// A large group's terminals by text: the first place of each text, and for
// each place the next of the same text (-1 ends). A place is where the
// terminal stood when the table was made: the terminals taken out since
// (removed) are counted in a tree of sums (each node the removed of a run of
// places, the runs halving), so that taking one out moves no place and the
// terminal at a place stands as many places up as were removed before it.
// The places a call takes out once it leaves gaps are gaps until it closes
// them.
struct KeptLargeGroups::Table {
  static constexpr char kHeld = 0, kGap = 1, kRemoved = 2;
  std::unordered_map<std::string, int> first;
  std::vector<int> next;
  std::vector<char> state;        // by place
  std::vector<int> removed_tree;  // by place + 1
  size_t removed = 0, gaps = 0;
  bool leaving_gaps = false;  // the call rewriting the group leaves gaps, until it closes them
  bool forgotten = false;     // to go once its gaps are closed

  explicit Table(const TextArray& terminals) {
    next.assign(terminals.size(), -1);
    state.assign(terminals.size(), kHeld);
    first.reserve(terminals.size());
    for (size_t at = terminals.size(); at-- > 0;) link(terminals[at], static_cast<int>(at));
  }
  void link(const std::string& text, int at) {
    const auto [found, added] = first.try_emplace(text, at);
    next[static_cast<size_t>(at)] = added ? -1 : found->second;
    found->second = at;
  }
  void unlink(const std::string& text, int at) {
    const auto found = first.find(text);
    int* link = &found->second;
    while (*link != at) link = &next[static_cast<size_t>(*link)];
    *link = next[static_cast<size_t>(at)];
    if (found->second < 0) first.erase(found);
  }
  // Where the terminal of the place stands in the group.
  size_t position(int at) const {
    size_t before = 0;
    if (removed > 0)
      for (size_t k = static_cast<size_t>(at); k > 0; k &= k - 1) before += static_cast<size_t>(removed_tree[k]);
    return static_cast<size_t>(at) - before;
  }
  void remove(int at) {
    state[static_cast<size_t>(at)] = kRemoved;
    if (removed_tree.empty()) removed_tree.assign(next.size() + 1, 0);
    // Each node whose run holds the place: the next is past the lowest bit.
    for (size_t k = static_cast<size_t>(at) + 1; k < removed_tree.size(); k += k & (~k + 1)) ++removed_tree[k];
    ++removed;
  }
  // The place of the text's terminal at the position, -1 when none.
  int place_at(const std::string& text, size_t at) const {
    const auto found = first.find(text);
    if (found == first.end()) return -1;
    for (int p = found->second; p >= 0; p = next[static_cast<size_t>(p)])
      if (position(p) == at) return p;
    return -1;
  }
};

namespace {

// A group's table is kept from one call to the next only while the group
// holds more texts than this: a smaller one is read through in about the
// time its table takes to find a text, and its table costs more to make than
// the calls left to it save.
constexpr size_t kKeptTableGroup = 128;

}  // namespace

KeptLargeGroups::KeptLargeGroups() = default;
KeptLargeGroups::~KeptLargeGroups() = default;

void KeptLargeGroups::forget_table(size_t key) {
  if (tables_[key]->leaving_gaps) tables_[key]->forgotten = true;
  else tables_[key].reset();
}

void KeptLargeGroups::renamed(int place, size_t position, const std::string& old_text, const std::string& new_text) {
  const size_t k = key(place);
  if (k >= tables_.size() || !tables_[k]) return;
  Table& t = *tables_[k];
  const int at = t.leaving_gaps ? -1 : t.place_at(old_text, position);
  if (at < 0) {
    forget(place);
    return;
  }
  t.unlink(old_text, at);
  t.link(new_text, at);
}

void KeptLargeGroups::clear() {
  tables_.clear();
  reads_.clear();
}

size_t KeptLargeGroups::tables() const {
  size_t n = 0;
  for (const std::unique_ptr<Table>& t : tables_) n += t ? 1 : 0;
  return n;
}

LargeGroupRewrites::LargeGroupRewrites(NodeGroupList& node_groups, TerminalIndex& index)
    : node_groups_(node_groups), index_(index), tables_(index.large_groups ? *index.large_groups : own_) {}

LargeGroupRewrites::~LargeGroupRewrites() = default;

void LargeGroupRewrites::read(size_t texts) {
  if (index_.rewritten) index_.rewritten->large_texts_read += texts;
}

// The group's table, made when the group of more than kKeptTableGroup texts
// was read through a few times since its table last went (or the call
// began), or when the rewrite leaves gaps; null before, when the rewrite
// reads the group through in place. The table costs some five reads of the
// group: a group rewritten a few times (in a lesson's circuit) is read
// through, one rewritten for every item of a bank, or in every call of a
// fold, is read once to make its table.
KeptLargeGroups::Table* LargeGroupRewrites::table_of(size_t key, int place, bool gaps) {
  constexpr uint32_t kScansBeforeOpening = 4;
  if (tables_.reads_.size() <= key) {
    tables_.reads_.resize(key + 1, 0);
    tables_.tables_.resize(key + 1);
  }
  uint32_t& reads = tables_.reads_[key];
  const TextArray& terminals = node_groups_[static_cast<size_t>(place)].terminals;
  if (!gaps && (reads < kScansBeforeOpening || terminals.size() <= kKeptTableGroup)) {
    ++reads;
    return nullptr;
  }
  tables_.tables_[key] = std::make_unique<KeptLargeGroups::Table>(terminals);
  read(terminals.size());
  return tables_.tables_[key].get();
}

bool LargeGroupRewrites::rewrite(int place, const TerminalPair* pairs, size_t count, unsigned compared,
                                 bool (&taken)[5]) {
  // The rewrites of the group in this call before gaps are left.
  constexpr int kRewritesBeforeGaps = 4;
  if (compared == 0) return false;
  TextArray& terminals = node_groups_[static_cast<size_t>(place)].terminals;
  const size_t key = tables_.key(place);
  KeptLargeGroups::Table* t = key < tables_.tables_.size() ? tables_.tables_[key].get() : nullptr;
  bool gaps = t != nullptr && t->leaving_gaps;
  if (!gaps) {
    Scanned& in_call = scanned(place);
    gaps = in_call.scans >= kRewritesBeforeGaps;
    if (!gaps) ++in_call.scans;
  }
  // A table kept from an earlier rewrite stands for the group only while
  // the group holds what the table says; one that no longer does (the group
  // changed by a way that did not tell the table) goes, and the group is
  // read through.
  if (t != nullptr && !t->leaving_gaps && t->next.size() - t->removed != terminals.size()) {
    tables_.forget(place);
    t = nullptr;
  }
  if (t == nullptr) t = table_of(key, place, gaps);
  if (t == nullptr) {
    read(terminals.size());
    return rewrite_in_place(terminals, pairs, count, compared, taken);
  }
  // Each terminal takes the first pair of its text, as the pass in place
  // compares it with the pairs in order: the places are found for all the
  // pairs before any is renamed. Every terminal of an old text found takes
  // its pair: the text's entry goes before any new text comes in.
  found_.clear();
  decltype(t->first)::iterator heads[5];
  size_t headed = 0;
  for (size_t k = 0; k < count; ++k) {
    if (!(compared >> k & 1)) continue;
    bool earlier = false;
    for (size_t e = 0; e < k && !earlier; ++e) earlier = (compared >> e & 1) && pairs[e].old_text == pairs[k].old_text;
    if (earlier) continue;
    const auto head = t->first.find(pairs[k].old_text);
    if (head == t->first.end()) continue;
    for (int at = head->second; at >= 0; at = t->next[static_cast<size_t>(at)]) found_.emplace_back(at, k);
    heads[headed++] = head;
  }
  if (!t->leaving_gaps) {
    for (const auto& [at, k] : found_) {
      const size_t position = t->position(at);
      if (position < terminals.size() && terminals[position] == pairs[k].old_text) continue;
      tables_.forget(place);
      read(terminals.size());
      return rewrite_in_place(terminals, pairs, count, compared, taken);
    }
  }
  if (gaps && !t->leaving_gaps) {
    t->leaving_gaps = true;
    open_.push_back(place);
  }
  for (size_t h = 0; h < headed; ++h) t->first.erase(heads[h]);
  going_.clear();
  for (const auto& [at, k] : found_) {
    taken[k] = true;
    if (pairs[k].new_text.empty()) {
      if (!gaps) {
        going_.emplace_back(t->position(at), at);
        continue;
      }
      t->state[static_cast<size_t>(at)] = KeptLargeGroups::Table::kGap;
      ++t->gaps;
      continue;
    }
    terminals[t->position(at)] = pairs[k].new_text;
    t->link(pairs[k].new_text, at);
  }
  if (!going_.empty()) take_out(terminals, *t);
  if (terminals.size() - t->gaps <= kLargeNodeGroup) close(place);
  else if (!gaps && terminals.size() <= kKeptTableGroup) tables_.tables_[key].reset();
  return !found_.empty();
}

// The terminals the rewrite takes out while it leaves no gaps (going_, by
// position) go at once: those after the first move up, as many places as
// went before them.
void LargeGroupRewrites::take_out(TextArray& terminals, KeptLargeGroups::Table& t) {
  std::sort(going_.begin(), going_.end());
  const size_t from = going_.front().first;
  size_t kept = from;
  for (size_t p = from, next_going = 0; p < terminals.size(); ++p) {
    if (next_going < going_.size() && going_[next_going].first == p) {
      ++next_going;
      continue;
    }
    terminals[kept++] = std::move(terminals[p]);
  }
  read(terminals.size() - from);
  terminals.resize(kept);
  for (const auto& [position, at] : going_) t.remove(at);
}

// Closes the group's gaps, in one pass over the group, and forgets its table
// when the group is no longer large enough to keep it (a small one is
// rewritten in place from now on), changed otherwise since, or the call's
// own.
void LargeGroupRewrites::close(int place) {
  const size_t key = tables_.key(place);
  if (key >= tables_.tables_.size() || !tables_.tables_[key]) return;
  KeptLargeGroups::Table& t = *tables_.tables_[key];
  t.leaving_gaps = false;
  TextArray& terminals = node_groups_[static_cast<size_t>(place)].terminals;
  const bool kept_on = !t.forgotten && &tables_ != &own_ && terminals.size() - t.gaps > kKeptTableGroup;
  if (t.gaps > 0) {
    read(terminals.size());
    // The places in order, those removed before standing nowhere: the
    // terminals that are not gaps move up.
    using Table = KeptLargeGroups::Table;
    size_t kept = 0, at = 0;
    for (size_t p = 0; p < t.state.size(); ++p) {
      if (t.state[p] == Table::kRemoved) continue;
      if (t.state[p] == Table::kGap) {
        if (kept_on) t.remove(static_cast<int>(p));
      } else {
        if (kept != at) terminals[kept] = std::move(terminals[at]);
        ++kept;
      }
      ++at;
    }
    terminals.resize(kept);
    t.gaps = 0;
  }
  if (!kept_on) {
    tables_.tables_[key].reset();
    tables_.reads_[key] = 0;
  }
}

void LargeGroupRewrites::close() {
  for (const int place : open_) close(place);
  open_.clear();
  if (&tables_ == &own_) own_.clear();
  scanned_count_ = 0;
  scanned_more_.clear();
}

// The group's rewrites so far, none when the call has not rewritten it yet.
LargeGroupRewrites::Scanned& LargeGroupRewrites::scanned(int place) {
  const size_t in_place = std::min(scanned_count_, kScannedInPlace);
  for (size_t k = 0; k < in_place; ++k)
    if (scanned_[k].place == place) return scanned_[k];
  for (Scanned& s : scanned_more_)
    if (s.place == place) return s;
  ++scanned_count_;
  if (in_place < kScannedInPlace) return scanned_[in_place] = Scanned{place, 0};
  return scanned_more_.emplace_back(Scanned{place, 0});
}
