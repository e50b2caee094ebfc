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
    Holding holding(index, g);
    rewrite_group(group, pairs, &holding, index.rewritten, g, large);
    if (more != nullptr) rewrite_group(group, *more, &holding, index.rewritten, g, large);
    holding.update(index);
  }
}

void rewrite_indexed_group(NodeGroupList& node_groups, const TerminalPairs& pairs, TerminalIndex& index, int place,
                           LargeGroupRewrites* large) {
  Holding holding(index, place);
  rewrite_group(node_groups[static_cast<size_t>(place)], pairs, &holding, index.rewritten, place, large);
  holding.update(index);
}

// A group's terminals by text while it is rewritten by position: the first
// place of each text, and for each place the next of the same text (-1
// ends); the places taken out.
struct LargeGroupRewrites::Open {
  int place = 0;
  std::unordered_map<std::string, int> first;
  std::vector<int> next;
  std::vector<char> gone;
  size_t gone_count = 0;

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
};

LargeGroupRewrites::LargeGroupRewrites(NodeGroupList& node_groups, TerminalIndex& index)
    : node_groups_(node_groups), index_(index) {}

LargeGroupRewrites::~LargeGroupRewrites() = default;

void LargeGroupRewrites::read(size_t texts) {
  if (index_.rewritten) index_.rewritten->large_texts_read += texts;
}

// The group's open rewrite, made at its fifth rewrite in the call; null
// before, when the rewrite reads the group through in place. The table of
// the texts' places costs some five reads of the group: a group a call
// rewrites a few times (in a lesson's circuit) is read through, one it
// rewrites for every item of a bank is opened once.
LargeGroupRewrites::Open* LargeGroupRewrites::open_of(int place) {
  constexpr int kScansBeforeOpening = 4;
  for (Open& o : open_)
    if (o.place == place) return &o;
  Scanned& read_through = scanned(place);
  if (read_through.scans < kScansBeforeOpening) {
    ++read_through.scans;
    return nullptr;
  }
  const TextArray& terminals = node_groups_[static_cast<size_t>(place)].terminals;
  Open& o = open_.emplace_back();
  o.place = place;
  o.next.assign(terminals.size(), -1);
  o.gone.assign(terminals.size(), 0);
  o.first.reserve(terminals.size());
  for (size_t at = terminals.size(); at-- > 0;) o.link(terminals[at], static_cast<int>(at));
  read(terminals.size());
  return &o;
}

bool LargeGroupRewrites::rewrite(int place, const TerminalPair* pairs, size_t count, unsigned compared,
                                 bool (&taken)[5]) {
  if (compared == 0) return false;
  TextArray& terminals = node_groups_[static_cast<size_t>(place)].terminals;
  Open* o = open_of(place);
  if (!o) {
    read(terminals.size());
    return rewrite_in_place(terminals, pairs, count, compared, taken);
  }
  // Each terminal takes the first pair of its text, as the pass in place
  // compares it with the pairs in order: the places are found for all the
  // pairs before any is renamed.
  found_.clear();
  for (size_t k = 0; k < count; ++k) {
    if (!(compared >> k & 1)) continue;
    bool earlier = false;
    for (size_t e = 0; e < k && !earlier; ++e) earlier = (compared >> e & 1) && pairs[e].old_text == pairs[k].old_text;
    const auto head = o->first.find(pairs[k].old_text);
    if (earlier || head == o->first.end()) continue;
    for (int at = head->second; at >= 0; at = o->next[static_cast<size_t>(at)]) found_.emplace_back(at, k);
  }
  for (const auto& [at, k] : found_) {
    taken[k] = true;
    o->unlink(pairs[k].old_text, at);
    if (pairs[k].new_text.empty()) {
      o->gone[static_cast<size_t>(at)] = 1;
      ++o->gone_count;
      continue;
    }
    terminals[static_cast<size_t>(at)] = pairs[k].new_text;
    o->link(pairs[k].new_text, at);
  }
  if (terminals.size() - o->gone_count <= kLargeNodeGroup) close(static_cast<size_t>(o - open_.data()));
  return !found_.empty();
}

void LargeGroupRewrites::close(size_t which) {
  Open& o = open_[which];
  if (o.gone_count > 0) {
    TextArray& terminals = node_groups_[static_cast<size_t>(o.place)].terminals;
    read(terminals.size());
    size_t kept = 0;
    for (size_t at = 0; at < terminals.size(); ++at) {
      if (o.gone[at]) continue;
      if (kept != at) terminals[kept] = std::move(terminals[at]);
      ++kept;
    }
    terminals.resize(kept);
  }
  // A group small again is rewritten in place from now on.
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(which));
}

void LargeGroupRewrites::close() {
  while (!open_.empty()) close(open_.size() - 1);
  scanned_count_ = 0;
  scanned_more_.clear();
}

// The group's reads so far, none when the call has not read it yet.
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
