// Where each group stands in a long list of the groups that hold one
// terminal: an open-addressed table by group, and the working set's holder
// lists that keep one.
#include <algorithm>

#include "solver/working_set.h"

HolderPlaces::HolderPlaces(const std::vector<int>& list) {
  slots_.resize(64);
  shift_ = 64 - 6;
  for (size_t p = 0; p < list.size(); ++p) add(list[p], static_cast<int>(p));
}

size_t HolderPlaces::slot_of(int g) const {
  const size_t mask = slots_.size() - 1;
  size_t s = home(g);
  while (slots_[s].group >= 0 && slots_[s].group != g) s = (s + 1) & mask;
  return s;
}

void HolderPlaces::grow() {
  std::vector<Entry> old(slots_.size() * 2);
  old.swap(slots_);
  --shift_;
  for (const Entry& e : old)
    if (e.group >= 0) slots_[slot_of(e.group)] = e;
}

int HolderPlaces::count(int g) const {
  const Entry& e = slots_[slot_of(g)];
  if (e.group < 0) return 0;
  return e.later < 0 ? 1 : 1 + static_cast<int>(later_[static_cast<size_t>(e.later)].size());
}

int HolderPlaces::first(int g) const {
  const Entry& e = slots_[slot_of(g)];
  return e.group < 0 ? -1 : e.first;
}

void HolderPlaces::add(int g, int p) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  Entry& e = slots_[slot_of(g)];
  if (e.group < 0) {
    e = Entry{g, p, -1};
    ++used_;
    return;
  }
  if (e.later < 0) {
    if (free_later_.empty()) {
      e.later = static_cast<int>(later_.size());
      later_.emplace_back();
    } else {
      e.later = free_later_.back();
      free_later_.pop_back();
    }
  }
  std::vector<int>& later = later_[static_cast<size_t>(e.later)];
  if (p < e.first) {
    later.insert(later.begin(), e.first);
    e.first = p;
  } else {
    later.insert(std::upper_bound(later.begin(), later.end(), p), p);
  }
}

void HolderPlaces::remove_first(int g) {
  const size_t s = slot_of(g);
  Entry& e = slots_[s];
  if (e.later < 0) return erase_slot(s);
  std::vector<int>& later = later_[static_cast<size_t>(e.later)];
  e.first = later.front();
  later.erase(later.begin());
  if (later.empty()) {
    free_later_.push_back(e.later);
    e.later = -1;
  }
}

void HolderPlaces::remove_last(int g) {
  const size_t s = slot_of(g);
  Entry& e = slots_[s];
  if (e.later < 0) return erase_slot(s);
  std::vector<int>& later = later_[static_cast<size_t>(e.later)];
  later.pop_back();
  if (later.empty()) {
    free_later_.push_back(e.later);
    e.later = -1;
  }
}

void HolderPlaces::erase_slot(size_t s) {
  // Linear probing: the entries after the gap that cannot be found past it
  // move back into it.
  const size_t mask = slots_.size() - 1;
  --used_;
  for (size_t gap = s, j = s;;) {
    slots_[gap].group = -1;
    for (;;) {
      j = (j + 1) & mask;
      if (slots_[j].group < 0) return;
      const size_t h = home(slots_[j].group);
      // Stays when its home lies cyclically in (gap, j].
      const bool stays = gap <= j ? (gap < h && h <= j) : (gap < h || h <= j);
      if (!stays) break;
    }
    slots_[gap] = slots_[j];
    gap = j;
  }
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
