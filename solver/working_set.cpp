// Interned terminal texts, the terminal-to-group index and the resistance
// index of one fold.
#include "solver/working_set.h"

#include <algorithm>
#include <memory>

#include "base/gbk.h"
#include "base/numbers.h"
#include "solver/internal.h"

// ---- TextIds ------------------------------------------------------------------

uint64_t TextIds::hash(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  // Read as unsigned char: where plain char is signed, a byte over 0x7F would spread its sign over
  // the upper bits and hash differently.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The slot that holds the text or, when it has none, the empty slot it would take. Linear probing
// from the hash; slots_ must not be empty.
size_t TextIds::slot_of(std::string_view text, uint64_t h) const {
  // The mask works as a modulus because the table's size is a power of two: 64 at first, then
  // doubled.
  const size_t mask = slots_.size() - 1;
  size_t s = static_cast<size_t>(h) & mask;
  // Ends because intern grows the table before more than half of it is taken, so an empty slot
  // (-1) is met.
  while (slots_[s] >= 0) {
    const size_t id = static_cast<size_t>(slots_[s]);
    if (hashes_[id] == h && texts_[id] == text) return s;
    s = (s + 1) & mask;
  }
  return s;
}

// Adds nothing: an absent text lands on an empty slot, whose -1 is the answer itself.
int TextIds::find(std::string_view text) const {
  if (slots_.empty()) return -1;
  return slots_[slot_of(text, hash(text))];
}

// Places every text again from its kept hash. The texts in slots all differ, so the first empty
// slot will do and none is compared.
void TextIds::grow() {
  slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, -1);
  const size_t mask = slots_.size() - 1;
  for (size_t id = 0; id < texts_.size(); ++id) {
    // A text added by add_unfound must not gain a slot here, or a look-up would begin to find it.
    if (unfound_[id]) continue;
    size_t s = static_cast<size_t>(hashes_[id]) & mask;
    while (slots_[s] >= 0) s = (s + 1) & mask;
    slots_[s] = static_cast<int>(id);
  }
}

// Room for `count` texts with no growth on the way: 256 texts take 512 slots, reached from 64 by
// three doublings.
void TextIds::reserve(size_t count) {
  texts_.reserve(count);
  hashes_.reserve(count);
  unfound_.reserve(count);
  while (slots_.size() < 2 * count) grow();
}

int TextIds::intern(std::string_view text) {
  // Grown before the slot is looked for, since growing moves every slot. With 64 slots the 33rd
  // text doubles them (33 * 2 > 64).
  if ((texts_.size() + 1) * 2 > slots_.size()) grow();
  const uint64_t h = hash(text);
  const size_t s = slot_of(text, h);
  if (slots_[s] >= 0) return slots_[s];
  // The text may lie inside texts_ itself: copy it before the vector grows.
  std::string copy(text);
  texts_.push_back(std::move(copy));
  hashes_.push_back(h);
  unfound_.push_back(0);
  slots_[s] = static_cast<int>(texts_.size() - 1);
  return slots_[s];
}

// Gives the text a number that no look-up leads to; interning the same text later makes a second
// number for it.
int TextIds::add_unfound(std::string_view text) {
  // Its slot stays empty, now and whenever the slots grow.
  texts_.emplace_back(text);
  hashes_.push_back(hash(text));
  unfound_.push_back(1);
  return static_cast<int>(texts_.size() - 1);
}

// ---- Terminals --------------------------------------------------------------------

Terminals::Terminals() {
  ids_.reserve(256);
  facts_.reserve(256);
  // The first number given out, so 0. The real text of kNoTerminal, should a circuit hold it, gets
  // another number and is not taken for the mark.
  no_terminal_ = ids_.add_unfound(kNoTerminal);
  Facts none;
  // Its own opposite, so asking for the opposite of the no-terminal stays on it.
  none.opposite = no_terminal_;
  facts_.push_back(none);
}

// Keeps facts_ in step with ids_, one entry a number: a text just interned has the number
// facts_.size(), and its entry is added here. Emptiness and the three-terminal end are settled at
// once; the other facts are learned when first asked for.
int Terminals::id(std::string_view text) {
  const int t = ids_.intern(text);
  if (static_cast<size_t>(t) < facts_.size()) return t;
  Facts f;
  const std::string& s = ids_.text(t);
  f.empty = s.empty();
  f.three = is_three_terminal_end(s) == 1;
  facts_.push_back(f);
  return t;
}

bool Terminals::learn_up_end(int t) {
  Facts& f = facts_[static_cast<size_t>(t)];
  f.up_end = gbk_last_char(ids_.text(t)) == kEndUp ? 1 : 0;
  return f.up_end == 1;
}

int Terminals::learn_opposite(int t) {
  const std::string& text = ids_.text(t);
  const int o = has_two_terminal_end(text) ? id(opposite_terminal(text)) : no_terminal_;
  // Indexed only after id() has run: a new text adds to facts_ and may move it, so a reference
  // taken earlier could dangle.
  facts_[static_cast<size_t>(t)].opposite = o;
  // An ∧/∨ text and its opposite are each other's opposite.
  if (o != no_terminal_) facts_[static_cast<size_t>(o)].opposite = t;
  return o;
}

// The item's name is interned among the same numbers as the terminals, so an item's number also
// serves for text, facts and resistance look-ups.
int Terminals::learn_item(int t) {
  const int i = id(component_of_terminal(ids_.text(t)));
  facts_[static_cast<size_t>(t)].item = i;
  return i;
}

// The item's up end, made at the first call and remembered; a negative entry means not made yet.
// The number is taken before facts_ is indexed for writing, as id() may move the entries.
int Terminals::up_of(int item) {
  if (facts_[static_cast<size_t>(item)].up < 0) {
    const int u = id(ids_.text(item) + kEndUp);
    facts_[static_cast<size_t>(item)].up = u;
  }
  return facts_[static_cast<size_t>(item)].up;
}

int Terminals::down_of(int item) {
  if (facts_[static_cast<size_t>(item)].down < 0) {
    const int d = id(ids_.text(item) + kEndDown);
    facts_[static_cast<size_t>(item)].down = d;
  }
  return facts_[static_cast<size_t>(item)].down;
}

// The name, item and two ends of the record of that number. The first call makes the three texts,
// and later ones read them back, so a solve repeated on the same terminals builds no text for
// them.
void Terminals::pseudo_name(int number, std::string& name, int& item, int& up, int& down) {
  const size_t k = static_cast<size_t>(number);
  if (k < pseudo_names_.size() && pseudo_names_[k].item >= 0) {
    name = ids_.text(pseudo_names_[k].item);
    item = pseudo_names_[k].item;
    up = pseudo_names_[k].up;
    down = pseudo_names_[k].down;
    return;
  }
  name = "拟组件" + int_to_text(number);
  up = id(name + kEndUp);
  down = id(name + kEndDown);
  item = id(name);
  // The facts are known from how the names were built, so they are filled in here rather than
  // parsed from the texts later.
  facts_[static_cast<size_t>(up)].opposite = down;
  facts_[static_cast<size_t>(down)].opposite = up;
  facts_[static_cast<size_t>(up)].item = item;
  facts_[static_cast<size_t>(down)].item = item;
  // Numbers from 1,048,576 up are named but not remembered, so one large number cannot stretch the
  // table; a negative one, turned into a huge size_t, is kept out too.
  if (k < 1u << 20) {
    if (pseudo_names_.size() <= k) pseudo_names_.resize(k + 1);
    pseudo_names_[k] = Named{item, up, down};
  }
}

// ---- ResistanceIndex -------------------------------------------------------------

ResistanceIndex::ResistanceIndex(const ComponentList& components, const PseudoTable& pseudo_table, Terminals& terminals)
    : components_(&components), table_(&pseudo_table), terminals_(terminals) {}

// Points the index at other parts and another table while keeping its vectors' room. The records
// are always indexed afresh, the parts only when their ids or their order differ.
void ResistanceIndex::restart(const ComponentList& components, const PseudoTable& pseudo_table) {
  components_ = &components;
  table_ = &pseudo_table;
  indexed_records_ = 0;
  std::fill(first_record_.begin(), first_record_.end(), -1);
  member_ids_.clear();
  // Record r's members stand from member_from_[r] up to member_from_[r + 1], so an empty list
  // still needs the leading 0.
  member_from_.assign(1, 0);
  // Parts with the same ids in the same order keep their index; values are
  // read from the parts at each look-up.
  bool same_parts = parts_indexed_ && part_ids_.size() == components.size();
  for (size_t i = 0; i < components.size() && same_parts; ++i) same_parts = part_ids_[i] == components[i].id;
  if (same_parts) return;
  parts_indexed_ = false;
  std::fill(first_part_.begin(), first_part_.end(), -1);
  // -2 stands for an item not asked about yet, -1 for one that is no part.
  std::fill(part_cache_.begin(), part_cache_.end(), -2);
}

// Catches up with records that were added to the table without a call of appended. Their members
// are left out here and read from the table by index_members.
void ResistanceIndex::index_records() {
  while (indexed_records_ < table_->size()) appended(terminals_.id((*table_)[indexed_records_].name));
}

// Takes the next record in the table's order: its place is indexed_records_, so a call out of turn
// would give the name the wrong record.
void ResistanceIndex::appended(int name, const int* members, size_t count) {
  // Members are taken only when those of every earlier record are already listed; otherwise they
  // would stand under the wrong record, and index_members adds them later.
  if (members && member_from_.size() == indexed_records_ + 1) {
    member_ids_.insert(member_ids_.end(), members, members + count);
    member_from_.push_back(member_ids_.size());
  }
  const size_t id = static_cast<size_t>(name);
  if (first_record_.size() <= id) first_record_.resize(std::max(id + 1, terminals_.size()), -1);
  // Of records with the same name the first one counts.
  if (first_record_[id] < 0) first_record_[id] = static_cast<int>(indexed_records_);
  ++indexed_records_;
}

// Lists the members of the records up to and including k. member_from_ has one entry more than
// there are records listed: with 3 entries, records 0 and 1 are done and the loop starts at 2.
void ResistanceIndex::index_members(size_t k) {
  for (size_t r = member_from_.size() - 1; r <= k; ++r) {
    for (const std::string& m : (*table_)[r].members) member_ids_.push_back(terminals_.id(m));
    member_from_.push_back(member_ids_.size());
  }
}

// The part an item belongs to, as 3 * place + form, where form 0 is the right half, 1 the left
// half and 2 the whole part; -1 for no part. Part 4 as a whole is 14. The answer is remembered for
// each item until the parts change.
int ResistanceIndex::part_of(int item) {
  if (!parts_indexed_) {
    parts_indexed_ = true;
    part_ids_.clear();
    for (size_t i = 0; i < components_->size(); ++i) {
      part_ids_.push_back((*components_)[i].id);
      const size_t id = static_cast<size_t>(terminals_.id((*components_)[i].id));
      if (first_part_.size() <= id) first_part_.resize(id + 1, -1);
      // Of parts with the same id the first one counts, as with records.
      if (first_part_[id] < 0) first_part_[id] = static_cast<int>(i);
    }
  }
  const size_t k = static_cast<size_t>(item);
  if (part_cache_.size() <= k) part_cache_.resize(k + 1, -2);
  if (part_cache_[k] != -2) return part_cache_[k];
  // first_part_ reaches only as far as the parts' own numbers need, and find gives -1 for an
  // unknown text, so both ends of the range are tested.
  auto first_part = [&](int id) {
    return id >= 0 && static_cast<size_t>(id) < first_part_.size() ? first_part_[static_cast<size_t>(id)] : -1;
  };
  // Forms in the order a part tests them: right half, left half, whole.
  int best = -1;
  const std::string_view text(terminals_.text(item));
  const char* halves[2] = {kRight, kLeft};
  for (int form = 0; form < 2; ++form)
    if (text.size() >= 2 && text.substr(text.size() - 2) == halves[form]) {
      // find, not id: no text is made for a half of no part, and `text`, a view into the
      // terminals, cannot be moved by a growing vector.
      const int p = first_part(terminals_.find(text.substr(0, text.size() - 2)));
      if (p >= 0 && (best < 0 || p < best / 3)) best = 3 * p + form;
    }
  const int whole = first_part(item);
  // The earliest part wins, whatever the form; at the same place the form tested first stays. With
  // best at 12 (the right half of part 4), a whole part 2 takes over as 8, while a whole part 4
  // does not.
  if (whole >= 0 && (best < 0 || whole < best / 3)) best = 3 * whole + 2;
  part_cache_[k] = best;
  return best;
}

// Looks among the first `limit` records, then among the parts. Returns the record's place + 1, or
// -(the part's place + 1), or 0 with a value of 0 when the item is neither.
int ResistanceIndex::find(int item, size_t limit, double& value) {
  value = 0;
  catch_up();
  const size_t k = static_cast<size_t>(item);
  // Testing the first record of the name is enough: if that one is not below the limit, no later
  // one is.
  if (k < first_record_.size() && first_record_[k] >= 0 && static_cast<size_t>(first_record_[k]) < limit) {
    value = (*table_)[static_cast<size_t>(first_record_[k])].equivalent_resistance;
    return first_record_[k] + 1;
  }
  const int p = part_of(item);
  if (p < 0) return 0;
  // The code is taken apart again: 14 is part 4, form 2. For param2 30 and state 40 the left half
  // gets 12, the right half 18 and the whole 30.
  const Component& c = (*components_)[static_cast<size_t>(p / 3)];
  // The rheostat's left half holds the wiper's share of the coil.
  if (p % 3 == 0) value = c.param2 * (1 - c.state / 100.0);
  else if (p % 3 == 1) value = c.param2 * c.state / 100.0;
  else value = c.param2;
  // The 1 keeps part 0 apart from the 0 that means not found.
  return -(p / 3 + 1);
}

// ---- FlagSet ---------------------------------------------------------------------

void FlagSet::assign_set(size_t n) {
  // n flags, all set, and a summary with one bit for each word that has a flag. For n = 70 there
  // are two words, the second with its low 6 bits set, and one summary word holding 3.
  size_ = n;
  words_.assign((n + 63) / 64, ~uint64_t{0});
  // Bits past the end must stay clear, or a search would return a place beyond size_. For n = 0
  // the remainder is 0, so back() is not called on an empty vector.
  if (n % 64 != 0) words_.back() = (uint64_t{1} << (n % 64)) - 1;
  summary_.assign((words_.size() + 63) / 64, ~uint64_t{0});
  if (words_.size() % 64 != 0) summary_.back() = (uint64_t{1} << (words_.size() % 64)) - 1;
}

void FlagSet::set_all() {
  for (size_t g = 0; g < size_; ++g) set(g);
}

// Returns size_ when no later word has a flag.
size_t FlagSet::next_after_word(size_t w) const {
  // The first later word with a flag, from the summary.
  const size_t after = w + 1;
  size_t s = after / 64;
  if (s >= summary_.size()) return size_;
  // Drops the summary bits of word w and those before it: for w = 5 the mask starts at bit 6.
  uint64_t words = summary_[s] & (~uint64_t{0} << (after % 64));
  while (words == 0) {
    if (++s >= summary_.size()) return size_;
    words = summary_[s];
  }
  // __builtin_ctzll is undefined for 0. The loop leaves `words` nonzero, and a summary bit must
  // therefore stand only for a word with a flag. Word 7 with bit 2 lowest gives 7 * 64 + 2 = 450.
  const size_t found = s * 64 + static_cast<size_t>(__builtin_ctzll(words));
  return found * 64 + static_cast<size_t>(__builtin_ctzll(words_[found]));
}

// ---- WorkingSet ------------------------------------------------------------------

WorkingSet::WorkingSet(Terminals& terminals, int mode, int include_multimeter)
    : terminals_(&terminals), mode_(mode), include_multimeter_(include_multimeter) {}

void WorkingSet::clear() {
  // Emptied group vectors keep their room for the next fold.
  for (size_t g = 0; g < count_; ++g) {
    // Goes through the terminals the groups hold, not all those known, so clearing costs what was
    // loaded.
    for (int t : groups_[g].slots) {
      if (t < 0) continue;
      Holders& h = holders_[static_cast<size_t>(t)];
      h.first = -1;
      h.more.clear();
    }
    groups_[g].slots.clear();
    groups_[g].size = 0;
    groups_[g].holes = 0;
  }
  for (int t : placed_) holders_[static_cast<size_t>(t)].places = -1;
  placed_.clear();
  holder_places_.clear();
  count_ = 0;
  live_count_ = 0;
  live_.clear();
  may_short_.clear();
  may_seed_.clear();
  may_pair_.clear();
  short_whole_.clear();
  pair_whole_.clear();
  for (std::vector<int>& added : short_added_) added.clear();
  for (std::vector<int>& added : pair_added_) added.clear();
  for (std::vector<size_t>& candidates : pair_candidates_) candidates.clear();
  // Makes the next resistance_index call start its index again, even for parts and a table at the
  // same addresses.
  resistance_components_ = nullptr;
  changes_.clear();
  forgotten_ = 0;
  // Counted up at each clear, also within load and copy_groups, since group numbers start from 0
  // again.
  ++generation_;
}

// Groups are numbered in the list's order, empty ones included, and every flag starts set, so the
// rules look at each group once.
void WorkingSet::load(const NodeGroupList& groups) {
  clear();
  // A new generation: what the groups took on loading is no change to note.
  const bool noting = noting_;
  noting_ = false;
  for (const NodeGroup& group : groups) {
    const size_t g = add_group();
    for (const std::string& text : group.terminals) append(g, id(text));
  }
  noting_ = noting;
}

// Takes the other set's groups with their numbers, dropped groups and holes. Terminal numbers are
// copied as they stand, so both sets must use the same Terminals.
void WorkingSet::copy_groups(const WorkingSet& other) {
  clear();
  // hold() grows holders_ as it goes; the add_holder calls below are made without it, so the room
  // has to be there first.
  if (holders_.size() < terminals_->size()) holders_.resize(terminals_->size());
  // The groups as add_group would add them, at once.
  const size_t n = other.count_;
  if (groups_.size() < n) groups_.resize(n);
  if (short_added_.size() < n) {
    short_added_.resize(n);
    pair_added_.resize(n);
    pair_candidates_.resize(n);
  }
  count_ = n;
  may_short_.assign_set(n);
  may_seed_.assign_set(n);
  may_pair_.assign_set(n);
  short_whole_.assign(n, 1);
  pair_whole_.assign(n, 1);
  for (size_t g = 0; g < n; ++g) {
    groups_[g].slots = other.groups_[g].slots;
    groups_[g].size = other.groups_[g].size;
    groups_[g].holes = other.groups_[g].holes;
    for (int t : groups_[g].slots)
      if (t >= 0) add_holder(t, g);
  }
  // The same terminals in the same places.
  places_ = other.places_;
  live_ = other.live_;
  live_count_ = other.live_count_;
  // assign_set flagged the dropped groups along with the live ones.
  for (size_t g = 0; g < count_; ++g)
    if (!live_[g]) forget_flags(g);
}

size_t WorkingSet::add_group() {
  // Past count_ there may be emptied groups from an earlier load; a new one is made only when
  // these run out.
  if (groups_.size() == count_) groups_.emplace_back();
  live_.push_back(1);
  may_short_.push_set();
  may_seed_.push_set();
  may_pair_.push_set();
  short_whole_.push_back(1);
  pair_whole_.push_back(1);
  if (short_added_.size() == count_) {
    short_added_.emplace_back();
    pair_added_.emplace_back();
    pair_candidates_.emplace_back();
  }
  ++live_count_;
  return count_++;
}

// Writes the live groups closed up, in order: of groups 0, 1 and 2 with 1 dropped, group 2 becomes
// the list's second. A live group without terminals is written as an empty one.
void WorkingSet::store(NodeGroupList& groups) const {
  groups.resize(live_count_);
  size_t k = 0;
  for (size_t g = 0; g < count_; ++g) {
    if (!live_[g]) continue;
    TextArray& out = groups[k++].terminals;
    out.resize(size_of(g));
    size_t p = 0;
    for (int t : terms(g)) out[p++] = text(t);
  }
}

// Whether store would write exactly this list: the same live groups, with the same texts in the
// same order.
bool WorkingSet::holds(const NodeGroupList& groups) const {
  if (groups.size() != live_count_) return false;
  size_t k = 0;
  for (size_t g = 0; g < count_; ++g) {
    if (!live_[g]) continue;
    const TextArray& texts = groups[k++].terminals;
    if (texts.size() != size_of(g)) return false;
    size_t p = 0;
    for (int t : terms(g))
      if (texts[p++] != text(t)) return false;
  }
  return true;
}

// The set points at the terminals beside it. They are declared first, so they are built before it
// and outlive it, and the pair is held by pointer so that its address stays put when the list of
// sets moves.
struct KeptWorkingSet {
  KeptWorkingSet(int mode, int include_multimeter) : ws(terminals, mode, include_multimeter) {}
  Terminals terminals;
  WorkingSet ws;
};

// Defined here because KeptWorkingSet is complete only in this file, and destroying a unique_ptr
// to it needs the whole type.
KeptWorkingSets::KeptWorkingSets() = default;
KeptWorkingSets::KeptWorkingSets(KeptWorkingSets&&) noexcept = default;
KeptWorkingSets& KeptWorkingSets::operator=(KeptWorkingSets&&) noexcept = default;
KeptWorkingSets::~KeptWorkingSets() = default;

namespace {
// Texts a kept set may gather before it starts again with fresh terminals.
constexpr size_t kKeptTextLimit = size_t{1} << 18;
}  // namespace

// The kept set of this mode and multimeter setting, loaded with the groups. The reference lasts
// until a later call on the same kept sets replaces or clears its entry.
WorkingSet& kept_working_set(KeptWorkingSets& kept_sets, const NodeGroupList& groups, int mode,
                             int include_multimeter) {
  std::vector<std::unique_ptr<KeptWorkingSet>>& kept = kept_sets.sets;
  std::unique_ptr<KeptWorkingSet>* slot = nullptr;
  for (std::unique_ptr<KeptWorkingSet>& k : kept)
    if (k->ws.mode() == mode && k->ws.include_multimeter() == include_multimeter) slot = &k;
  if (!slot) {
    // A seventeenth pair of settings throws all the kept sets away, which bounds the memory they
    // hold.
    if (kept.size() >= 16) kept.clear();
    kept.push_back(nullptr);
    slot = &kept.back();
  }
  // Terminals are never taken out one by one, so a set past 262,144 texts is built anew with its
  // numbers starting over.
  if (!*slot || (*slot)->terminals.size() > kKeptTextLimit)
    *slot = std::make_unique<KeptWorkingSet>(mode, include_multimeter);
  WorkingSet& ws = (*slot)->ws;
  ws.forget_tables();
  // A set that already holds these groups is used as it is, keeping its holders, places and flags.
  if (!ws.holds(groups)) ws.load(groups);
  return ws;
}

// Remembered in the working set rather than with the terminals, since the answer depends on the
// mode and the multimeter setting.
bool WorkingSet::learn_foldable(int t) {
  const size_t k = static_cast<size_t>(t);
  if (foldable_.size() <= k) foldable_.resize(terminals_->size(), -1);
  if (foldable_[k] < 0) foldable_[k] = is_foldable_in_mode(text(t), mode_, include_multimeter_) ? 1 : 0;
  return foldable_[k] == 1;
}

// The opposite end that t can be matched with, or -1 for none. -2 in match_ marks a terminal not
// worked out yet, so a -1 is remembered too.
int WorkingSet::learn_match(int t) {
  int m = -1;
  if (!empty(t) && !three_end(t) && foldable(t)) {
    // A text without an ∧/∨ end has the no-terminal, which no group holds.
    const int o = opposite(t);
    if (!empty(o) && !three_end(o) && o != terminals_->no_terminal()) m = o;
  }
  const size_t k = static_cast<size_t>(t);
  if (match_.size() <= k) match_.resize(terminals_->size(), -2);
  match_[k] = m;
  return m;
}

bool WorkingSet::group_has_three_end(size_t g) const {
  for (int t : terms(g))
    if (three_end(t)) return true;
  return false;
}

// The bookkeeping for a terminal that has come into a group; the caller puts it in the slots
// itself. Each occurrence is held once and must be released once.
void WorkingSet::hold(int t, size_t g) {
  const size_t k = static_cast<size_t>(t);
  if (holders_.size() <= k) holders_.resize(terminals_->size());
  may_short_.set(g);
  may_seed_.set(g);
  may_pair_.set(g);
  // While a group is still to be read whole, its single additions need no list; after a check only
  // the terminals noted here are new.
  if (!short_whole_[g]) short_added_[g].push_back(t);
  if (!(pair_whole_[g] & kPairWhole)) pair_added_[g].push_back(t);
  add_holder(t, g);
  touch_partners(t, g);
  if (noting_) changes_.push_back(Change{g, t, true});
}

// A change to t in group g may make or undo a pair with any group that holds its opposite, so
// those groups are flagged, and those already searched get g as a candidate.
void WorkingSet::touch_partners(int t, size_t g) {
  if (mode_ == 0) return;
  const int o = terminals_->opposite(t);
  if (o == terminals_->no_terminal()) return;
  for_each_holder(o, [&](size_t h) {
    may_pair_.set(h);
    if (!(pair_whole_[h] & kPairWhole) && h != g) add_pair_candidate(h, g);
  });
}

void WorkingSet::touch_all_partners(size_t g) {
  for (int t : terms(g)) touch_partners(t, g);
}

// After a full check, only terminals added from now on can bring a short to this group.
void WorkingSet::shorts_checked(size_t g) {
  may_short_.reset(g);
  short_whole_[g] = 0;
  short_added_[g].clear();
}

// The search found nothing: the flag goes down and the candidates are dropped, until hold, release
// or touch_partners raises it again.
void WorkingSet::pairs_checked(size_t g) {
  may_pair_.reset(g);
  pair_whole_[g] = 0;
  pair_added_[g].clear();
  pair_candidates_[g].clear();
}

// The search found a pair, so the flag stays up and the next search reads `others` rather than the
// whole group. They must be in ascending order.
void WorkingSet::pair_found(size_t g, const std::vector<size_t>& others) {
  pair_found(g);
  pair_candidates_[g] = others;
  // In order, a long list is a heap as it stands.
  pair_whole_[g] = others.size() > kFewPairCandidates ? kPairHeap : 0;
}

void WorkingSet::pair_found(size_t g) {
  // Clears the whole-group mark but keeps the heap mark, as the candidates' layout has not
  // changed.
  pair_whole_[g] &= kPairHeap;
  pair_added_[g].clear();
}

void WorkingSet::release(int t, size_t g) {
  Holders& h = holders_[static_cast<size_t>(t)];
  // Losing a terminal does not raise the short flag, unlike gaining one in hold.
  may_seed_.set(g);
  may_pair_.set(g);
  touch_partners(t, g);
  if (noting_) changes_.push_back(Change{g, t, false});
  // A sole holder needs no search and no place index.
  if (h.first == static_cast<int>(g) && h.more.empty()) {
    h.first = -1;
    return;
  }
  if (h.places >= 0) return release_placed(h, g);
  if (h.first == static_cast<int>(g)) {
    // The last holder fills the gap, so holders stand in no order; first_holder looks for the
    // smallest for this reason.
    h.first = h.more.back();
    h.more.pop_back();
    return;
  }
  auto it = std::find(h.more.begin(), h.more.end(), static_cast<int>(g));
  if (it != h.more.end()) {
    *it = h.more.back();
    h.more.pop_back();
  }
}

void WorkingSet::append(size_t g, int t) {
  std::vector<int>& slots = groups_[g].slots;
  slots.push_back(t);
  const size_t size = ++groups_[g].size;
  // On passing kLarge every terminal's place is noted, the new one's included; beyond it only the
  // new one's. The place is counted in slots, which may include holes, not in terminals.
  if (size == kLarge + 1) place_all(g);
  else if (size > kLarge) place(t, slots.size() - 1);
  hold(t, g);
  // Three terminals: the group now takes part in the parallel search.
  if (size == 3) touch_all_partners(g);
}

// The group's number stays taken, so the numbers of the others still hold.
void WorkingSet::drop(size_t g) {
  // Each release touches the partners of its terminal.
  for (int t : terms(g)) release(t, g);
  groups_[g].slots.clear();
  groups_[g].size = 0;
  groups_[g].holes = 0;
  live_[g] = 0;
  --live_count_;
  forget_flags(g);
}

void WorkingSet::forget_flags(size_t g) {
  // The rules pass dropped groups by; no flag of theirs is read again.
  may_short_.reset(g);
  may_seed_.reset(g);
  may_pair_.reset(g);
}

// Returns 1 when a group was dropped, else 0. Nothing is released, as an empty group holds no
// terminal.
int WorkingSet::drop_empty() {
  int dropped = 0;
  for (size_t g = 0; g < count_; ++g)
    if (live_[g] && size_of(g) == 0) {
      live_[g] = 0;
      --live_count_;
      forget_flags(g);
      dropped = 1;
    }
  return dropped;
}

// The smallest group number holding the terminal, or kNowhere when none does.
size_t WorkingSet::first_holder(int t) const {
  size_t first = kNowhere;
  for_each_holder(t, [&](size_t g) { first = std::min(first, g); });
  return first;
}

// Finds the slot of each wanted terminal, kNowhere for one the group lacks. False, with
// `positions` not to be used, when there are more than eight, one is asked for twice, or one
// stands twice in the group.
bool WorkingSet::find_once_each(size_t g, const int* ts, int count, size_t* positions) const {
  constexpr int kMost = 8;
  if (count > kMost) return false;
  const std::vector<int>& slots = groups_[g].slots;
  bool searched[kMost] = {};
  int wanted = 0;
  for (int k = 0; k < count; ++k) {
    for (int k2 = 0; k2 < k; ++k2)
      if (ts[k2] == ts[k]) return false;
    const int n = occurrences(ts[k], g);
    if (n > 1) return false;
    positions[k] = kNowhere;
    if (n == 0) continue;
    // Where the terminal was last put, when it is still there.
    const size_t t = static_cast<size_t>(ts[k]);
    // places_ keeps one place a terminal, perhaps noted for another group or out of date, so it is
    // a hint that the slot itself must confirm.
    const size_t p = t < places_.size() && places_[t] >= 0 ? static_cast<size_t>(places_[t]) : kNowhere;
    if (p < slots.size() && slots[p] == ts[k]) {
      positions[k] = p;
      continue;
    }
    searched[k] = true;
    ++wanted;
  }
  // From both ends at once: what a rule renames is most often near one end.
  auto look = [&](size_t p) {
    for (int k = 0; k < count; ++k)
      if (searched[k] && slots[p] == ts[k]) {
        positions[k] = p;
        searched[k] = false;
        --wanted;
        return;
      }
  };
  // In 5,000 slots the third from the end is met at the sixth look, rather than after 4,998.
  for (size_t lo = 0, hi = slots.size(); wanted > 0 && lo < hi;) {
    look(lo++);
    if (wanted > 0 && lo < hi) look(--hi);
  }
  return wanted == 0;
}

void WorkingSet::place_all(size_t g) const {
  const std::vector<int>& slots = groups_[g].slots;
  for (size_t p = 0; p < slots.size(); ++p)
    if (slots[p] >= 0) place(slots[p], p);
}

// Closes the holes in place, keeping the terminals' order. It may be const because only the layout
// changes; slot positions read before it no longer hold.
void WorkingSet::compact(size_t g) const {
  std::vector<int>& slots = groups_[g].slots;
  size_t kept = 0;
  for (int t : slots) {
    if (t < 0) continue;
    place(t, kept);
    slots[kept++] = t;
  }
  slots.resize(kept);
  groups_[g].holes = 0;
  ++closings_;
}

// Puts news[k] in the place of each olds[k] in the group; a negative news[k] deletes the terminal
// instead.
void WorkingSet::rewrite(size_t g, const int* olds, const int* news, int count) {
  std::vector<int>& terms = groups_[g].slots;
  uint32_t& size = groups_[g].size;
  uint32_t& holes = groups_[g].holes;
  // Only a group of more than two terminals takes part in the parallel search; crossing that line
  // either way has to be told to its partners at the end.
  const bool searched = size_of(g) > 2;
  // In a large group, each old standing once at most: only the positions
  // found change, in the order of the group, as the whole pass below would
  // change them. A terminal deleted far from the group's end leaves a hole
  // rather than moving every terminal after it; the holes are closed once
  // they outnumber the terminals, or the group is small again. So a rule
  // that renames a few terminals of a node of thousands (a ladder's return
  // rail, in whatever order its wires were listed) costs the few.
  size_t positions[8];
  // find_once_each refuses more than eight before it writes, so the arrays of eight are enough.
  if (size_of(g) > kLarge && find_once_each(g, olds, count, positions)) {
    std::pair<size_t, int> order[8];
    int found = 0;
    for (int k = 0; k < count; ++k)
      if (positions[k] != kNowhere) order[found++] = {positions[k], k};
    for (int f = 1; f < found; ++f)  // a few: in place
      for (int b = f; b > 0 && order[b] < order[b - 1]; --b) std::swap(order[b], order[b - 1]);
    size_t first_gone = kNowhere;
    for (int f = 0; f < found; ++f) {
      const auto [p, k] = order[f];
      release(olds[k], g);
      if (news[k] < 0) {
        terms[p] = -1;
        --size;
        ++holes;
        first_gone = std::min(first_gone, p);
        continue;
      }
      terms[p] = news[k];
      place(news[k], p);
      hold(news[k], g);
    }
    if (holes > 0 && (2 * holes > terms.size() || size <= kLarge)) {
      compact(g);
    } else if (first_gone != kNowhere && terms.size() - first_gone <= kLarge) {
      // Near the end the few after the first hole move up at once.
      size_t kept = first_gone;
      for (size_t p = first_gone; p < terms.size(); ++p) {
        const int t = terms[p];
        if (t < 0) continue;
        place(t, kept);
        terms[kept++] = t;
      }
      // Only the holes closed in the tail come off the count; any before first_gone are still
      // there.
      holes -= static_cast<uint32_t>(terms.size() - kept);
      terms.resize(kept);
    }
    if (searched != (size > 2)) touch_all_partners(g);
    return;
  }
  // The passes below take every slot for a terminal and would keep a hole as one.
  if (holes > 0) compact(g);
  // Many pairs (a parallel fold of thousands of items) are found by
  // terminal rather than read for every terminal.
  if (count > 8) return rewrite_many(g, olds, news, count, searched);
  // Releasing and holding leave the group's room where it is.
  int* const at = terms.data();
  const size_t n = terms.size();
  size_t kept = 0;
  for (size_t p = 0; p < n; ++p) {
    const int t = at[p];
    // Each slot is read once and a new terminal is not looked up again, so exchanging a and b in
    // one call works. If an old is listed twice, its first entry counts.
    int k = 0;
    while (k < count && olds[k] != t) ++k;
    if (k == count) {
      at[kept++] = t;
      continue;
    }
    release(t, g);
    if (news[k] < 0) continue;
    at[kept++] = news[k];
    hold(news[k], g);
  }
  terms.resize(kept);
  size = static_cast<uint32_t>(kept);
  if (kept > kLarge) place_all(g);  // the terminals may have moved
  // A group falling to two terminals leaves the parallel search; the
  // terminals it lost touched their partners as they went.
  if (searched != (kept > 2)) touch_all_partners(g);
}

// The groups are gathered before any is rewritten, because rewriting changes the very holder lists
// being walked.
void WorkingSet::rewrite_all(const int* olds, const int* news, int count) {
  touched_.clear();
  for (int k = 0; k < count; ++k) for_each_holder(olds[k], [&](size_t g) { touched_.push_back(g); });
  if (touched_.size() <= 8) {  // most often two groups: in place
    for (size_t f = 1; f < touched_.size(); ++f)
      for (size_t b = f; b > 0 && touched_[b] < touched_[b - 1]; --b) std::swap(touched_[b], touched_[b - 1]);
  } else {
    std::sort(touched_.begin(), touched_.end());
  }
  // A group holding two of the olds was gathered twice. Rewriting it twice could undo the work:
  // exchanging a and b a second time puts them back.
  touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
  for (size_t g : touched_) rewrite(g, olds, news, count);
}

void WorkingSet::grow_scratch() {
  Scratch& s = scratch;
  const size_t n = terminals_->size(), m = count_;
  // The arrays only grow, with zeros in the new entries; marks already there are left as they are.
  if (s.term_marks.size() < n) {
    s.term_marks.resize(n, 0);
    s.term_values.resize(n, 0);
  }
  if (s.group_marks.size() < m) {
    s.group_marks.resize(m, 0);
    s.group_marks2.resize(m, 0);
    s.group_values.resize(m, 0);
  }
}

ResistanceIndex& WorkingSet::resistance_index(const ComponentList& components, const PseudoTable& table) {
  // Parts and table are told apart by address alone. A table that merely grew keeps its index, and
  // find takes in the new records.
  if (resistance_components_ != &components || resistance_table_ != &table) {
    if (resistance_) resistance_->restart(components, table);
    else resistance_.emplace(components, table, *terminals_);
    resistance_components_ = &components;
    resistance_table_ = &table;
  }
  return *resistance_;
}

void WorkingSet::record_added(const PseudoTable& table, int name, const std::vector<int>& members) {
  // Called once the record is in the table. An index on another table, or one lagging by more than
  // this record, is left alone and catches up at its next look-up.
  if (resistance_ && resistance_components_ && resistance_table_ == &table &&
      resistance_->indexed() + 1 == table.size())
    resistance_->appended(name, members.data(), members.size());
}

double WorkingSet::resistance(const ComponentList& components, const PseudoTable& table, int item) {
  double value = 0;
  // The table's full size as the limit lets every record count; an item that is neither record nor
  // part gives 0.
  resistance_index(components, table).find(item, table.size(), value);
  return value;
}

// An empty record that reuses the vectors' room from give_back when there is some; the two kinds
// of spare are taken independently.
PseudoComponent WorkingSet::new_record() {
  PseudoComponent record;
  if (!spare_members_.empty()) {
    record.members = std::move(spare_members_.back());
    spare_members_.pop_back();
  }
  if (!spare_sides_.empty()) {
    record.sides = std::move(spare_sides_.back());
    spare_sides_.pop_back();
  }
  return record;
}

void WorkingSet::give_back(PseudoTable& table) {
  for (PseudoComponent& record : table) {
    // Cleared before being kept, since new_record hands these vectors out as they are; clearing
    // keeps their room.
    record.members.clear();
    record.sides.clear();
    spare_members_.push_back(std::move(record.members));
    spare_sides_.push_back(std::move(record.sides));
  }
  table.clear();
  // The resistance index read that table: the next use starts it afresh.
  resistance_components_ = nullptr;
}
