// Where each group stands in a long list of the groups that hold one
// terminal, and the working set's holder lists that keep such a table.
#include <algorithm>

#include "solver/working_set.h"

HolderPlaces::HolderPlaces(const std::vector<int>& list) {
  for (size_t p = 0; p < list.size(); ++p) add(list[p], static_cast<int>(p));
}

int HolderPlaces::count(int g) const {
  const auto it = places_.find(g);
  return it == places_.end() ? 0 : 1 + static_cast<int>(it->second.later.size());
}

int HolderPlaces::first(int g) const {
  const auto it = places_.find(g);
  return it == places_.end() ? -1 : it->second.first;
}

void HolderPlaces::add(int g, int p) {
  const auto [it, added] = places_.try_emplace(g, Places{p, {}});
  if (added) return;
  Places& e = it->second;
  if (p < e.first) {
    e.later.insert(e.later.begin(), e.first);
    e.first = p;
  } else {
    e.later.insert(std::upper_bound(e.later.begin(), e.later.end(), p), p);
  }
}

void HolderPlaces::remove_first(int g) {
  const auto it = places_.find(g);
  if (it == places_.end()) return;
  Places& e = it->second;
  if (e.later.empty()) {
    places_.erase(it);
    return;
  }
  e.first = e.later.front();
  e.later.erase(e.later.begin());
}

void HolderPlaces::remove_last(int g) {
  const auto it = places_.find(g);
  if (it == places_.end()) return;
  Places& e = it->second;
  if (e.later.empty()) places_.erase(it);
  else e.later.pop_back();
}

// ---- WorkingSet's long holder lists ------------------------------------------------

void WorkingSet::add_later_holder(int t, size_t g) {
  Holders& h = holders_[static_cast<size_t>(t)];
  h.more.push_back(static_cast<int>(g));
  if (h.places < 0 && h.more.size() <= kPlacedHolders) return;
  if (h.places >= 0) {
    holder_places_[static_cast<size_t>(h.places)].add(h.more.back(), static_cast<int>(h.more.size() - 1));
    return;
  }
  h.places = static_cast<int>(holder_places_.size());
  holder_places_.emplace_back(h.more);
  placed_.push_back(t);
}

int WorkingSet::placed_count(int t, size_t g) const {
  return holder_places_[static_cast<size_t>(holders_[static_cast<size_t>(t)].places)].count(static_cast<int>(g));
}

void WorkingSet::release_placed(Holders& h, size_t g) {
  // As release lets go of a short list's group: the list's last group takes
  // the place of g's first (or g was the first, and the last takes that).
  HolderPlaces& places = holder_places_[static_cast<size_t>(h.places)];
  if (h.first == static_cast<int>(g)) {
    if (h.more.empty()) {
      h.first = -1;
    } else {
      h.first = h.more.back();
      places.remove_last(h.first);
      h.more.pop_back();
    }
    return;
  }
  const int p = places.first(static_cast<int>(g));
  if (p < 0) return;
  const size_t last = h.more.size() - 1;
  places.remove_first(static_cast<int>(g));
  if (static_cast<size_t>(p) != last) {
    const int moved = h.more[last];
    places.remove_last(moved);
    places.add(moved, p);
    h.more[static_cast<size_t>(p)] = moved;
  }
  h.more.pop_back();
}
