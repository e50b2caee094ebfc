#include "diagram/core/terminal_index.h"

#include <algorithm>

#include "base/symbols.h"
#include "diagram/core/group_rewrite.h"
#include "diagram/core/node_group_preparation.h"

void GroupPlaces::insert(int place) {
  const int* at = std::lower_bound(begin(), end(), place);
  if (at != end() && *at == place) return;
  const size_t k = static_cast<size_t>(at - begin());
  if (count_ < kInline) {
    for (size_t m = count_; m > k; --m) inline_[m] = inline_[m - 1];
    inline_[k] = place;
  } else {
    if (count_ == kInline) more_.assign(inline_, inline_ + kInline);
    more_.insert(more_.begin() + static_cast<std::ptrdiff_t>(k), place);
  }
  ++count_;
}

void GroupPlaces::erase(int place) {
  const int* at = std::lower_bound(begin(), end(), place);
  if (at == end() || *at != place) return;
  const size_t k = static_cast<size_t>(at - begin());
  if (count_ <= kInline) {
    for (size_t m = k; m + 1 < count_; ++m) inline_[m] = inline_[m + 1];
  } else {
    more_.erase(more_.begin() + static_cast<std::ptrdiff_t>(k));
    if (count_ - 1 == kInline) {
      std::copy(more_.begin(), more_.end(), inline_);
      more_.clear();
    }
  }
  --count_;
}

bool GroupPlaces::operator==(const GroupPlaces& other) const {
  return std::equal(begin(), end(), other.begin(), other.end());
}

void build_terminal_index(const NodeGroupList& node_groups, TerminalIndex& index) {
  // The entries of the texts that stay are emptied and filled again rather
  // than made anew; those left empty go.
  index.dropped.clear();
  index.dropped_before.clear();
  for (auto& [text, places] : index.groups) {
    places.clear();
    places.drops_forgotten();
  }
  size_t count = 0;
  for (const NodeGroup& group : node_groups) count += group.terminals.size();
  index.groups.reserve(count);
  for (size_t g = 0; g < node_groups.size(); ++g)
    for (const std::string& t : node_groups[g].terminals) index.groups[t].insert(static_cast<int>(g));
  std::erase_if(index.groups, [](const auto& entry) { return entry.second.empty(); });
}

namespace {

bool same_terminals(const NodeGroupList& a, const NodeGroupList& b) {
  if (a.size() != b.size()) return false;
  for (size_t g = 0; g < a.size(); ++g)
    if (a[g].terminals != b[g].terminals) return false;
  return true;
}

}  // namespace

TerminalIndex& take_terminal_index(KeptTerminalIndex& kept, const NodeGroupList& node_groups) {
  ++kept.takes;
  if (kept.synced) return kept.index;
  kept.taken_same = kept.kept && same_terminals(kept.groups, node_groups);
  if (!kept.taken_same) {
    build_terminal_index(node_groups, kept.index);
    kept.items_known = false;
  }
  kept.kept = false;
  return kept.index;
}

const TextArray& three_terminal_items_at_take(KeptTerminalIndex& kept, const NodeGroupList& node_groups) {
  if (!kept.items_known) {
    kept.items.clear();
    collect_three_terminal_items(node_groups, kept.items);
    kept.items_known = true;
  }
  return kept.items;
}

void keep_terminal_index(KeptTerminalIndex& kept, const NodeGroupList& node_groups, bool changed) {
  if (changed) kept.items_known = false;
  if (kept.synced) return;
  if (changed || !kept.taken_same) {
    kept.groups.resize(node_groups.size());
    for (size_t g = 0; g < node_groups.size(); ++g) kept.groups[g].terminals = node_groups[g].terminals;
  }
  kept.kept = true;
}

const GroupPlaces& groups_holding(const TerminalIndex& index, const std::string& text) {
  static const GroupPlaces kNone;
  const auto found = index.groups.find(text);
  if (found == index.groups.end()) return kNone;
  found->second.catch_up(index.dropped, index.dropped_before);
  return found->second;
}

void index_place(TerminalIndex& index, const std::string& text, int place) {
  GroupPlaces& places = index.groups[text];
  places.catch_up(index.dropped, index.dropped_before);
  places.insert(place);
}

void set_place(TerminalIndex& index, const std::string& text, int place, bool held) {
  if (held) {
    index_place(index, text, place);
    return;
  }
  unindex_place(index, text, place);
}

void unindex_place(TerminalIndex& index, const std::string& text, int place) {
  const auto found = index.groups.find(text);
  if (found == index.groups.end()) return;
  found->second.catch_up(index.dropped, index.dropped_before);
  found->second.erase(place);
}

bool texts_meet(const TerminalIndex& index, const std::string& x, const std::string& y) {
  const GroupPlaces& a = groups_holding(index, x);
  if (a.empty()) return false;
  return places_meet(a, groups_holding(index, y));
}

bool item_stands(const TerminalIndex& index, const std::string& item) {
  for (const char* glyph : {kEndMiddle, kEndLeft, kEndRight})
    if (!groups_holding(index, item + glyph).empty()) return true;
  return false;
}

bool places_meet(const GroupPlaces& a, const GroupPlaces& b) {
  const int *i = a.begin(), *k = b.begin();
  while (i != a.end() && k != b.end()) {
    if (*i == *k) return true;
    if (*i < *k) ++i;
    else ++k;
  }
  return false;
}

void unindex_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index) {
  if (index.rewritten)
    for (const int g : places) index.rewritten->groups.push_back({g, false, 0, 0});
  if (index.large_groups)
    for (const int g : places) index.large_groups->forget(g);
  for (const int g : places)
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) unindex_place(index, t, g);
}

void index_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index) {
  if (index.rewritten)
    for (const int g : places) index.rewritten->groups.push_back({g, false, 0, 0});
  if (index.large_groups)
    for (const int g : places) index.large_groups->forget(g);
  for (const int g : places)
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) index_place(index, t, g);
}

namespace {

// The entries of the map walked for each drop waiting, at most.
constexpr size_t kEntriesPerDrop = 64;

// Every entry counts its places down past the drops.
void catch_up_all(TerminalIndex& index) {
  if (index.dropped.empty()) return;
  for (auto& [text, places] : index.groups) {
    places.catch_up(index.dropped, index.dropped_before);
    places.drops_forgotten();
  }
  index.dropped.clear();
  index.dropped_before.clear();
}

}  // namespace

void drop_indexed_groups(const NodeGroupList& node_groups, const std::vector<int>& places, TerminalIndex& index) {
  if (places.empty()) return;
  unindex_groups(node_groups, places, index);
  // Many at once (the set dropping the groups a merge emptied): the drops
  // before them are caught up with first, so that every entry counts down
  // past these by one search among them, as it does past the first drops.
  constexpr size_t kCatchUpEvery = 32;
  const bool many = places.size() >= kCatchUpEvery;
  if (many) catch_up_all(index);
  // From the last: the places of the earlier ones do not move. A drop's
  // place counts up past every earlier drop at or before it: as the earlier
  // ones are ascending, the k-th is passed while it stands at most k places
  // past this one, and the first it does not pass is found by halving.
  std::vector<int>& before = index.dropped_before;
  for (auto g = places.rbegin(); g != places.rend(); ++g) {
    index.dropped.push_back(*g);
    if (many) continue;
    const int place = *g;
    size_t low = 0, high = before.size();
    while (low < high) {
      const size_t mid = low + (high - low) / 2;
      if (before[mid] - static_cast<int>(mid) <= place) low = mid + 1;
      else high = mid;
    }
    before.insert(before.begin() + static_cast<std::ptrdiff_t>(low), place + static_cast<int>(low));
  }
  if (many) before = places;
  // Now and then every entry catches up, so that a read catches up with a
  // few. Every entry's catching up costs a walk of the map: the drops wait
  // for as many as a share of its entries, so that the walks cost the map
  // once over as many drops.
  const size_t every = std::max(kCatchUpEvery, index.groups.size() / kEntriesPerDrop);
  if (index.dropped.size() >= every) catch_up_all(index);
}

void settle_terminal_index(TerminalIndex& index) {
  std::erase_if(index.groups, [](const auto& entry) { return entry.second.empty(); });
  catch_up_all(index);
}
