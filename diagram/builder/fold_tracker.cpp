#include "diagram/builder/fold_tracker.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "base/symbols.h"
#include "diagram/builder/rule_watch.h"
#include "solver/working_set.h"

namespace {

const char* const kEndGlyphs[3] = {kEndMiddle, kEndLeft, kEndRight};
constexpr unsigned kEveryRule = (1u << ItemHints::kRuleCount) - 1;

}  // namespace

FoldTracker::FoldTracker() : zone_(std::make_unique<RuleZone>()) {}
FoldTracker::~FoldTracker() = default;

void FoldTracker::begin(WorkingSet& ws, NodeGroupList& groups, KeptTerminalIndex& kept, uint64_t step_limit) {
  step_limit_ = step_limit;
  ws_ = &ws;
  groups_ = &groups;
  kept_ = &kept;
  take_terminal_index(kept, groups);
  kept.synced = true;
  kept.hints = this;
  kept.index.large_groups = &large_groups_;
  large_groups_.follow(&slot_at_);
  steps_ = 0;
  start();
}

void FoldTracker::end() {
  kept_->index.rewritten = nullptr;
  kept_->index.large_groups = nullptr;
  large_groups_.clear();
  kept_->synced = false;
  kept_->hints = nullptr;
  kept_->kept = false;
  kept_->items_known = false;
}

// Everything anew: the list holds the set's live groups in order, and every
// item is to be looked at by every rule.
void FoldTracker::start() {
  run_ = ++kept_->hint_runs;
  ++changes_read_;
  large_groups_.clear();
  generation_ = ws_->generation();
  read_ = ws_->changes_noted();
  slot_at_.clear();
  for (size_t s = 0; s < ws_->group_slots(); ++s)
    if (ws_->live(s)) slot_at_.push_back(s);
  lagging_.assign(ws_->group_slots(), 0);
  lagging_slots_.clear();
  for (std::vector<int>& terms : lagging_terms_) terms.clear();
  lagging_terms_.resize(ws_->group_slots());
  empty_slots_.clear();
  for (const size_t s : slot_at_)
    if (ws_->terms(s).empty()) empty_slots_.push_back(s);
  slots_seen_ = ws_->group_slots();
  first_group_ = slot_at_.empty() ? ws_->group_slots() : slot_at_.front();
  // The items of the last fold go; their room stays.
  for (const int id : item_ids_) {
    Item& it = items_[static_cast<size_t>(id)];
    for (const int t : it.texts) readers_[static_cast<size_t>(t)].clear();
    it.texts.clear();
    it.to_look_at = 0;
    it.known = it.zone_read = false;
  }
  item_ids_.clear();
  across_readers_.clear();
  for (std::vector<int>& list : to_look_at_) list.clear();
  reached_.clear();
  reached_mark_.clear();
  for (std::vector<int>& texts : other_texts_) texts.clear();
  text_noted_.clear();
  for (const size_t s : slot_at_)
    for (const int t : ws_->terms(s)) {
      note_text(t);
      if (ws_->three_end(t)) reach(ws_->item(t));
    }
  look_at_reached();
}

void FoldTracker::note_text(int t) {
  const size_t k = static_cast<size_t>(t);
  if (text_noted_.size() <= k) text_noted_.resize(ws_->terminals().size(), 0);
  if (text_noted_[k]) return;
  text_noted_[k] = 1;
  if (ws_->opposite(t) != ws_->terminals().no_terminal()) return;
  const size_t item = static_cast<size_t>(ws_->item(t));
  if (other_texts_.size() <= item) other_texts_.resize(ws_->terminals().size());
  other_texts_[item].push_back(t);
}

FoldTracker::Item& FoldTracker::item(int id) {
  const size_t k = static_cast<size_t>(id);
  if (items_.size() <= k) items_.resize(ws_->terminals().size());
  Item& it = items_[k];
  if (!it.known) {
    it.known = true;
    it.name = ws_->text(id);
    for (int e = 0; e < 3; ++e) it.ends[e] = ws_->id(it.name + kEndGlyphs[e]);
    item_ids_.push_back(id);
  }
  return it;
}

int FoldTracker::item_of_name(const std::string& name) { return ws_->id(name); }

void FoldTracker::reach(int id) {
  const size_t k = static_cast<size_t>(id);
  if (reached_mark_.size() <= k) reached_mark_.resize(ws_->terminals().size(), 0);
  if (reached_mark_[k]) return;
  reached_mark_[k] = 1;
  reached_.push_back(id);
}

void FoldTracker::reach_readers(int text, bool held_only) {
  if (static_cast<size_t>(text) >= readers_.size()) return;
  for (const int entry : readers_[static_cast<size_t>(text)])
    if (!held_only || (entry & 1)) reach(entry >> 1);
}

void FoldTracker::forget_zone(int id) {
  Item& it = items_[static_cast<size_t>(id)];
  for (const int t : it.texts) {
    std::vector<int>& list = readers_[static_cast<size_t>(t)];
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k] >> 1 == id) {
        list[k] = list.back();
        list.pop_back();
        break;
      }
  }
  it.texts.clear();
}

void FoldTracker::read_zone(int id) {
  Item& it = item(id);
  read_rule_zone(*ws_, it.ends, 3, *zone_, false);
  const int none = ws_->terminals().no_terminal();
  if (readers_.size() < ws_->terminals().size()) readers_.resize(ws_->terminals().size());
  const std::vector<int>& held = zone_->held;
  for (const int t : zone_->texts) {
    if (t == none) continue;
    const bool read_whole = std::find(held.begin(), held.end(), t) != held.end();
    it.texts.push_back(t);
    readers_[static_cast<size_t>(t)].push_back(2 * id + (read_whole ? 1 : 0));
  }
}

namespace {

uint64_t pair_key(size_t a, size_t b) {
  const size_t low = std::min(a, b), high = std::max(a, b);
  return uint64_t{static_cast<uint32_t>(low)} << 32 | static_cast<uint32_t>(high);
}

}  // namespace

// The pairs of groups the item's ends stand in as the rule of items across
// an item's ends takes it, unless both are of a few terminals: a terminal
// coming into such a group reaches the items whose ends it holds through
// their zones (read_changes). Until the item is taken again nothing changed
// where its ends stand, or the change reached it.
void FoldTracker::read_pairs(Item& it, int id) {
  ++it.pairs_read;
  std::vector<std::pair<size_t, int>>& held = pair_groups_;  // a group, the ends it holds
  held.clear();
  for (const int e : it.ends)
    ws_->for_each_holder(e, [&](size_t g) {
      for (std::pair<size_t, int>& h : held)
        if (h.first == g) {
          ++h.second;
          return;
        }
      held.push_back({g, 1});
    });
  for (size_t i = 0; i < held.size(); ++i)
    for (size_t j = i; j < held.size(); ++j) {
      if (i == j && held[i].second < 2) continue;
      if (ws_->terms(held[i].first).size() <= kReadWhole && ws_->terms(held[j].first).size() <= kReadWhole) continue;
      across_readers_[pair_key(held[i].first, held[j].first)].push_back({id, it.pairs_read});
    }
}

// An end of a two-terminal item came into the group: the items whose ends
// stand in it and in a group of the item's other end, as last read, are for
// the rule of items across an item's ends to look at.
void FoldTracker::reach_across(size_t group, int terminal) {
  // Read as the rule reads an item's end: its name, then ∧ or ∨ (the bytes).
  const std::string& text = ws_->text(terminal);
  const size_t mark = std::string_view(kEndUp).size();
  if (text.size() <= mark) return;
  const bool up = text.compare(text.size() - mark, mark, kEndUp) == 0;
  if (!up && text.compare(text.size() - mark, mark, kEndDown) != 0) return;
  Terminals& texts = ws_->terminals();
  const int item = texts.item(terminal);
  const unsigned bit = 1u << kShunt;
  ws_->for_each_holder(up ? texts.down_of(item) : texts.up_of(item), [&](size_t other) {
    const auto found = across_readers_.find(pair_key(group, other));
    if (found == across_readers_.end()) return;
    std::vector<std::pair<int, uint32_t>>& readers = found->second;
    size_t kept = 0;
    for (const std::pair<int, uint32_t>& reader : readers) {
      Item& it = items_[static_cast<size_t>(reader.first)];
      if (it.pairs_read != reader.second) continue;
      readers[kept++] = reader;
      if (it.to_look_at & bit) continue;
      it.to_look_at |= bit;
      to_look_at_[kShunt].push_back(reader.first);
    }
    readers.resize(kept);
  });
}

// Every rule is to look at the items reached by what was read. An item's
// zone is read again when a rule takes it: until then every rule looks at it
// anyway, and its zone as it was reaches it no less often than it should.
void FoldTracker::look_at_reached() {
  for (const int id : reached_) {
    reached_mark_[static_cast<size_t>(id)] = 0;
    Item& it = item(id);
    it.zone_read = false;
    for (int rule = 0; rule < kRuleCount; ++rule)
      if (!(it.to_look_at & (1u << rule))) to_look_at_[rule].push_back(id);
    it.to_look_at = kEveryRule;
  }
  reached_.clear();
}

// A change reaches the items that read its terminal, and, in a group read
// whole before or after the changes, the items that read any terminal the
// group held or holds; a three-terminal end reaches its item. Another first
// group reaches every item. A two-terminal item's end that a group took
// reaches, for the rule of items across an item's ends alone, the items it
// may stand across (reach_across).
void FoldTracker::read_changes() {
  if (ws_->generation() != generation_) {
    start();
    return;
  }
  const std::vector<WorkingSet::Change>& all = ws_->changes();
  const size_t base = ws_->changes_noted() - all.size();
  if (read_ != ws_->changes_noted()) ++changes_read_;
  if (read_ < base) {
    start();
    return;
  }
  // By group: the terminals taken less those let go. Until an item is met no
  // zone is read, and the changes reach no item through one (a ladder).
  const bool zones = !item_ids_.empty();
  if (net_.size() < ws_->group_slots()) net_.resize(ws_->group_slots(), 0);
  const size_t from = read_ - base;
  for (size_t k = from; k < all.size(); ++k) {
    const WorkingSet::Change& c = all[k];
    if (zones) {
      net_[c.group] += c.taken ? 1 : -1;
      reach_readers(c.terminal, false);
    }
    if (c.taken) note_text(c.terminal);
    if (c.taken && !across_readers_.empty()) reach_across(c.group, c.terminal);
    if (ws_->three_end(c.terminal)) reach(ws_->item(c.terminal));
    if (!from_list_ && c.group < lagging_.size()) {
      if (!lagging_[c.group]) {
        lagging_[c.group] = 1;
        lagging_slots_.push_back(c.group);
      }
      lagging_terms_[c.group].push_back(c.terminal);
    }
  }
  read_ = ws_->changes_noted();
  // A group read whole before or after: the terminals it holds reach the
  // items that read them (those it let go reached every item reading them
  // above). A group's net count is cleared (to kSeen) once it is judged.
  constexpr long long kSeen = std::numeric_limits<long long>::min();
  for (size_t k = zones ? from : all.size(); k < all.size(); ++k) {
    const size_t g = all[k].group;
    if (net_[g] != kSeen) {
      const long long now = ws_->live(g) ? static_cast<long long>(ws_->terms(g).size()) : 0;
      const bool small =
          now <= static_cast<long long>(kReadWhole) || now - net_[g] <= static_cast<long long>(kReadWhole);
      net_[g] = kSeen;
      if (small && ws_->live(g))
        for (const int t : ws_->terms(g)) reach_readers(t, true);
    }
  }
  for (size_t k = zones ? from : all.size(); k < all.size(); ++k) net_[all[k].group] = 0;
  size_t first_group = first_group_;
  while (first_group < ws_->group_slots() && !ws_->live(first_group)) ++first_group;
  if (first_group != first_group_) {
    first_group_ = first_group;
    steps_ += item_ids_.size();
    for (const int id : item_ids_) reach(id);
  }
  look_at_reached();
}

// The group's copy in the list takes the set's terminals, in order; the index
// changes for the terminals that came or went: in a small group those the
// copy and the set's group do not share, in a large one those of the
// changes noted that the group holds or no longer holds.
void FoldTracker::catch_up_group(size_t position, size_t slot) {
  TextArray& texts = (*groups_)[position].terminals;
  const GroupTerms terms = ws_->terms(slot);
  std::vector<int>& changed = lagging_terms_[slot];
  const int at = static_cast<int>(position);
  constexpr size_t kSmall = 4;
  if (texts.size() <= kSmall && terms.size() <= kSmall) {
    changed.clear();
    large_groups_.forget(at);
    auto now_holds = [&](const std::string& text) {
      for (const int t : terms)
        if (ws_->text(t) == text) return true;
      return false;
    };
    for (const std::string& text : texts)
      if (!now_holds(text)) unindex_place(kept_->index, text, at);
    for (const int t : terms)
      if (std::find(texts.begin(), texts.end(), ws_->text(t)) == texts.end()) index_place(kept_->index, ws_->text(t), at);
    write_group(position, slot);
    return;
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  if (texts.size() != terms.size() || terms.size() <= WorkingSet::kLarge ||
      !rename_in_copy(texts, position, slot, changed)) {
    large_groups_.forget(at);
    if (texts.size() > kLargeNodeGroup) steps_ += texts.size();
    // When the copy is longer (the set let some go), the two are read
    // together: a text of the copy goes where the next one is the set's text
    // of the place, one that differs takes the set's text, and the others move
    // up by as many places as went before them. The place-by-place pass below
    // then finds the copy as the set's group, whatever the set changed.
    const int* const set = terms.begin();
    const size_t size = terms.size();
    size_t i = 0, j = 0, w = 0;
    while (texts.size() > size && i < size && j < texts.size()) {
      const std::string& now = ws_->text(set[i]);
      if (same_text(texts[j], now)) {
        if (w != j) texts[w] = std::move(texts[j]);
        ++j;
      } else if (j + 1 < texts.size() && texts.size() - j > size - i && same_text(texts[j + 1], now)) {
        ++j;
        continue;
      } else {
        texts[w] = now;
        if (w == j) ++j;
      }
      ++w, ++i;
    }
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(w), texts.begin() + static_cast<std::ptrdiff_t>(j));
    texts.resize(size);
    for (size_t k = i; k < size; ++k)
      if (!same_text(texts[k], ws_->text(set[k]))) texts[k] = ws_->text(set[k]);
  }
  if (texts.empty()) empty_slots_.push_back(slot);
  for (const int t : changed) set_place(kept_->index, ws_->text(t), at, ws_->held_by(t, slot));
  changed.clear();
}

// The copy as long as the set's large group: where the set renamed a few
// terminals, each standing once, and the copy holds a text the set took or
// let go at each place the set's group now holds one, the copy differs there
// alone (the other terminals stand in both as often and in the same order),
// and those places take the set's texts without the whole group being read.
bool FoldTracker::rename_in_copy(TextArray& texts, size_t position, size_t slot, const std::vector<int>& changed) {
  constexpr size_t kMost = 8;
  if (changed.size() > kMost) return false;
  int held[kMost] = {};
  int count = 0;
  for (const int t : changed)
    if (ws_->held_by(t, slot)) held[count++] = t;
  size_t found[kMost];
  if (!ws_->find_once_each(slot, held, count, found)) return false;
  std::pair<size_t, int> order[kMost];
  for (int k = 0; k < count; ++k) {
    if (found[k] == WorkingSet::kNowhere) return false;
    order[k] = {found[k], held[k]};
  }
  std::sort(order, order + count);
  // The places count the group's holes: those before each are counted off.
  const std::vector<int>& slots = ws_->slots(slot);
  size_t places[kMost];
  size_t holes = 0, p = 0;
  for (int k = 0; k < count; ++k) {
    for (; p < order[k].first; ++p) holes += slots[p] < 0 ? 1 : 0;
    places[k] = order[k].first - holes;
    if (places[k] >= texts.size()) return false;
    bool taken_or_let_go = false;
    for (const int t : changed) taken_or_let_go = taken_or_let_go || same_text(texts[places[k]], ws_->text(t));
    if (!taken_or_let_go) return false;
  }
  for (int k = 0; k < count; ++k) {
    const std::string& now = ws_->text(order[k].second);
    large_groups_.renamed(static_cast<int>(position), places[k], texts[places[k]], now);
    texts[places[k]] = now;
  }
  return true;
}

void FoldTracker::write_group(size_t position, size_t slot) {
  TextArray& texts = (*groups_)[position].terminals;
  texts.clear();
  for (const int t : ws_->terms(slot)) texts.push_back(ws_->text(t));
  if (texts.empty()) empty_slots_.push_back(slot);
}

// The set's changes since the last rule of the list go to the list and the
// index: groups it dropped leave the list (the places after them move up),
// groups it changed are written again, groups it added come last.
void FoldTracker::bring_list_up() {
  kept_->index.rewritten = nullptr;
  bool changed = false;
  std::vector<int>& gone = gone_;
  gone.clear();
  for (const size_t s : lagging_slots_) {
    lagging_[s] = 0;
    const auto at = std::lower_bound(slot_at_.begin(), slot_at_.end(), s);
    if (s >= slots_seen_ || at == slot_at_.end() || *at != s) {
      lagging_terms_[s].clear();
      continue;
    }
    const size_t position = static_cast<size_t>(at - slot_at_.begin());
    changed = true;
    if (!ws_->live(s)) {
      gone.push_back(static_cast<int>(position));
      lagging_terms_[s].clear();
      continue;
    }
    catch_up_group(position, s);
  }
  lagging_slots_.clear();
  // A group the set dropped empty noted no change. The set drops every empty
  // group at once: while the group longest empty stands, none went.
  size_t first_empty = 0;
  while (first_empty < empty_slots_.size() && ws_->live(empty_slots_[first_empty]) &&
         !ws_->terms(empty_slots_[first_empty]).empty())
    ++first_empty;
  if (first_empty < empty_slots_.size() && !ws_->live(empty_slots_[first_empty])) {
    size_t kept_empty = 0;
    for (size_t k = first_empty; k < empty_slots_.size(); ++k) {
      const size_t s = empty_slots_[k];
      if (!ws_->live(s)) {
        const auto at = std::lower_bound(slot_at_.begin(), slot_at_.end(), s);
        if (at != slot_at_.end() && *at == s) gone.push_back(static_cast<int>(at - slot_at_.begin()));
      } else if (ws_->terms(s).empty()) {
        empty_slots_[kept_empty++] = s;
      }
    }
    empty_slots_.resize(kept_empty);
  } else {
    empty_slots_.erase(empty_slots_.begin(), empty_slots_.begin() + static_cast<std::ptrdiff_t>(first_empty));
  }
  std::sort(gone.begin(), gone.end());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  size_t added = 0;
  for (size_t s = slots_seen_; s < ws_->group_slots(); ++s) added += ws_->live(s) ? 1 : 0;
  if (slot_at_.size() - gone.size() + added != ws_->live_count()) {
    gone.clear();
    for (size_t p = 0; p < slot_at_.size(); ++p)
      if (!ws_->live(slot_at_[p])) gone.push_back(static_cast<int>(p));
  }
  if (!gone.empty()) {
    changed = true;
    drop_indexed_groups(*groups_, gone, kept_->index);
    size_t kept = static_cast<size_t>(gone.front());
    steps_ += slot_at_.size() - kept;
    for (size_t p = kept, next_gone = 0; p < slot_at_.size(); ++p) {
      if (next_gone < gone.size() && static_cast<size_t>(gone[next_gone]) == p) {
        ++next_gone;
        continue;
      }
      slot_at_[kept] = slot_at_[p];
      // Swapped rather than moved: a swap trades the rooms, where a move
      // assignment first lets go of the one it replaces; the groups that went
      // gather at the end for the resize.
      static_assert(sizeof(NodeGroup) == sizeof(TextArray), "a group is its terminals alone");
      (*groups_)[kept].terminals.swap((*groups_)[p].terminals);
      ++kept;
    }
    slot_at_.resize(kept);
    groups_->resize(kept);
  }
  std::vector<int>& appended = appended_;
  appended.clear();
  for (size_t s = slots_seen_; s < ws_->group_slots(); ++s) {
    if (!ws_->live(s)) continue;
    slot_at_.push_back(s);
    groups_->emplace_back();
    write_group(groups_->size() - 1, s);
    appended.push_back(static_cast<int>(groups_->size() - 1));
  }
  index_groups(*groups_, appended, kept_->index);
  changed = changed || !appended.empty();
  slots_seen_ = ws_->group_slots();
  lagging_.resize(slots_seen_, 0);
  lagging_terms_.resize(slots_seen_);
  if (changed) kept_->items_known = false;
  rewritten_.clear();
  allow_reads();
  takes_before_ = kept_->takes;
  kept_->index.rewritten = &rewritten_;
}

void FoldTracker::allow_reads() { rewritten_.texts_allowed = steps_ < step_limit_ ? step_limit_ - steps_ : 0; }

void FoldTracker::take_list_changes(bool found) {
  kept_->index.rewritten = nullptr;
  if (kept_->takes != takes_before_) {
    take_rewritten();
    return;
  }
  if (!found) return;
  // Changed without the index: the set loads the list, the index is built
  // afresh, and every item is looked at anew, each text of the list read
  // again for both.
  for (const NodeGroup& g : *groups_) steps_ += 2 * g.terminals.size();
  ws_->load(*groups_);
  build_terminal_index(*groups_, kept_->index);
  kept_->items_known = false;
  start();
}

void FoldTracker::folded() { take_rewritten(); }

// The groups the rule rewrote go to the set: each of the list's group is the
// set's with terminals renamed or taken out in place, and maybe some added.
void FoldTracker::take_rewritten() {
  // A group the list's rewrite changed in any way is read off the list once;
  // the others take the renames, in turn, as the list's rewrite made them
  // (each terminal in its place).
  if (aligned_.size() < groups_->size()) aligned_.resize(groups_->size(), 0);
  steps_ += rewritten_.large_texts_read;
  for (const RewrittenGroups::Group& g : rewritten_.groups) {
    if (g.renames_known) continue;
    aligned_[static_cast<size_t>(g.place)] = 1;
    // The set's group is read against the list's whole.
    const size_t texts = (*groups_)[static_cast<size_t>(g.place)].terminals.size();
    if (texts > kLargeNodeGroup) steps_ += texts;
  }
  for (const RewrittenGroups::Group& g : rewritten_.groups) {
    char& aligned = aligned_[static_cast<size_t>(g.place)];
    if (!aligned) {
      rename_in_set(slot_at_[static_cast<size_t>(g.place)], g);
      continue;
    }
    if (aligned == 1) sync_group(static_cast<size_t>(g.place));
    aligned = 2;
  }
  for (const RewrittenGroups::Group& g : rewritten_.groups) aligned_[static_cast<size_t>(g.place)] = 0;
  rewritten_.clear();
  allow_reads();
  from_list_ = true;
  read_changes();
  from_list_ = false;
}

void FoldTracker::rename_in_set(size_t slot, const RewrittenGroups::Group& rewrite) {
  int olds[5], news[5];
  int count = 0;
  for (uint32_t k = rewrite.first; k < rewrite.first + rewrite.count; ++k) {
    const auto& [old_text, new_text] = rewritten_.renames[k];
    olds[count] = ws_->id(old_text);
    news[count++] = new_text.empty() ? -1 : ws_->id(new_text);
  }
  ws_->rewrite(slot, olds, news, count);
  if (ws_->terms(slot).empty()) empty_slots_.push_back(slot);
}

void FoldTracker::sync_group(size_t position) {
  const size_t slot = slot_at_[position];
  const TextArray& list = (*groups_)[position].terminals;
  if (list.empty()) empty_slots_.push_back(slot);
  scratch_terms_.assign(ws_->terms(slot).begin(), ws_->terms(slot).end());
  const std::vector<int>& set = scratch_terms_;
  auto same = [&] {
    const GroupTerms now = ws_->terms(slot);
    if (now.size() != list.size()) return false;
    for (size_t k = 0; k < list.size(); ++k)
      if (ws_->text(now[k]) != list[k]) return false;
    return true;
  };
  // Terminals kept, renamed or taken out in order, as a rewrite of the list
  // leaves them; where that does not give the list's group, the set's group
  // is emptied and filled again.
  std::vector<int> olds, news;
  size_t j = 0;
  for (size_t i = 0; i < set.size(); ++i) {
    if (j < list.size() && ws_->text(set[i]) == list[j]) {
      ++j;
      continue;
    }
    olds.push_back(set[i]);
    if (set.size() - i > list.size() - j) {
      news.push_back(-1);
      continue;
    }
    news.push_back(ws_->id(list[j++]));
  }
  if (olds.empty() && j == list.size()) return;
  if (!olds.empty()) ws_->rewrite(slot, olds.data(), news.data(), static_cast<int>(olds.size()));
  for (; j < list.size(); ++j) ws_->append(slot, ws_->id(list[j]));
  if (same()) return;
  scratch_terms_.assign(ws_->terms(slot).begin(), ws_->terms(slot).end());
  std::sort(scratch_terms_.begin(), scratch_terms_.end());
  scratch_terms_.erase(std::unique(scratch_terms_.begin(), scratch_terms_.end()), scratch_terms_.end());
  news.assign(scratch_terms_.size(), -1);
  if (!scratch_terms_.empty())
    ws_->rewrite(slot, scratch_terms_.data(), news.data(), static_cast<int>(scratch_terms_.size()));
  for (const std::string& text : list) ws_->append(slot, ws_->id(text));
}

void FoldTracker::take(Rule rule, TextArray& items) {
  const unsigned bit = 1u << rule;
  for (const int id : to_look_at_[rule]) {
    Item& it = items_[static_cast<size_t>(id)];
    if (!(it.to_look_at & bit)) continue;
    it.to_look_at &= ~bit;
    items.push_back(it.name);
    if (!it.zone_read) {
      forget_zone(id);
      read_zone(id);
      items_[static_cast<size_t>(id)].zone_read = true;
    }
    if (rule == kShunt) read_pairs(items_[static_cast<size_t>(id)], id);
  }
  to_look_at_[rule].clear();
}

// The first group that holds an end, and the first end's place in it: the
// group's terminals are read first, so that places count no holes.
FoldTracker::Place FoldTracker::place(Item& it) {
  size_t first = WorkingSet::kNowhere;
  for (const int e : it.ends) ws_->for_each_holder(e, [&](size_t g) { first = std::min(first, g); });
  if (first == WorkingSet::kNowhere) return {first, 0};
  int present[3];
  int count = 0;
  for (const int e : it.ends)
    if (ws_->held_by(e, first)) present[count++] = e;
  size_t at[3];
  if (ws_->find_once_each(first, present, count, at)) return {first, *std::min_element(at, at + count)};
  // Read past the holes, which stay: the place counts them as those above do.
  const std::vector<int>& slots = ws_->slots(first);
  size_t k = 0;
  while (k < slots.size() && (slots[k] < 0 || std::find(present, present + count, slots[k]) == present + count)) ++k;
  return {first, k};
}

// A place found in a group with holes counts them: it orders the group's
// terminals as the places found with the same holes do, and those found
// before the set closed holes are found again.
bool FoldTracker::before(const std::string& a, const std::string& b) {
  if (closings_seen_ != ws_->closings()) {
    closings_seen_ = ws_->closings();
    ++changes_read_;
  }
  auto place_of = [this](const std::string& name) {
    const int id = item_of_name(name);
    if (places_.size() <= static_cast<size_t>(id)) places_.resize(ws_->terminals().size());
    std::pair<uint64_t, Place>& known = places_[static_cast<size_t>(id)];
    if (known.first != changes_read_) known = {changes_read_, place(item(id))};
    return known.second;
  };
  const Place pa = place_of(a);
  return pa < place_of(b);
}

// The first group that holds a text of the item's name, and the first such
// text's place in it, as place() finds them for the three ends.
FoldTracker::Place FoldTracker::first_text_place(int item) {
  std::vector<int> texts = {ws_->terminals().up_of(item), ws_->terminals().down_of(item)};
  if (static_cast<size_t>(item) < other_texts_.size())
    texts.insert(texts.end(), other_texts_[static_cast<size_t>(item)].begin(),
                 other_texts_[static_cast<size_t>(item)].end());
  size_t first = WorkingSet::kNowhere;
  for (const int t : texts) ws_->for_each_holder(t, [&](size_t g) { first = std::min(first, g); });
  if (first == WorkingSet::kNowhere) return {first, 0};
  std::vector<int> present;
  for (const int t : texts)
    if (ws_->held_by(t, first)) present.push_back(t);
  constexpr size_t kFoundAtOnce = 8;  // as many as find_once_each takes
  std::vector<size_t> at(present.size());
  if (present.size() <= kFoundAtOnce &&
      ws_->find_once_each(first, present.data(), static_cast<int>(present.size()), at.data()))
    return {first, *std::min_element(at.begin(), at.end())};
  const std::vector<int>& slots = ws_->slots(first);
  size_t k = 0;
  while (k < slots.size() && (slots[k] < 0 || std::find(present.begin(), present.end(), slots[k]) == present.end()))
    ++k;
  return {first, k};
}

void FoldTracker::order_as_named(TextArray& items) {
  std::vector<std::pair<Place, size_t>> placed;
  for (size_t k = 0; k < items.size(); ++k) placed.emplace_back(first_text_place(item_of_name(items[k])), k);
  std::sort(placed.begin(), placed.end());
  TextArray ordered;
  for (const auto& [place, k] : placed) ordered.push_back(std::move(items[k]));
  items = std::move(ordered);
}

void FoldTracker::items_reading(const std::string& text, TextArray& items) {
  const int t = ws_->terminals().find(text);
  if (t < 0 || static_cast<size_t>(t) >= readers_.size()) return;
  for (const int entry : readers_[static_cast<size_t>(t)])
    if (entry & 1) items.push_back(items_[static_cast<size_t>(entry >> 1)].name);
}
