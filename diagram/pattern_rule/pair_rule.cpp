#include "diagram/pattern_rule/pair_rule.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/item_hints.h"
#include "diagram/core/terminal_index.h"
#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

// The rule folds the first ordered pair of items (item order, then partner
// order) for which a block holds, and starts again. A sweep looks only at
// pairs whose signature can make a block hold, and skips those found
// holding no block earlier in the call whose groups have not changed since.
//
// What a pair reads, and so what an item's data hold, stands in the groups
// that hold a text of its items: a merge changes only the groups that hold
// a text it renames or removes. The call keeps each item's data from sweep
// to sweep and reads again only the items that touch a group the merge
// rewrote, and those it made; the items whose pairs, as first item, may
// fold since they were last tried are kept in order, so a sweep starts at
// the first of them instead of walking every pair found holding no block.
//
// Two items are in contact when one group holds a text of each: an end, a
// lone neighbour or the far end of one. For a pair not in contact every flag
// is 0, every third terminal empty and each lone neighbour the item's own,
// so whether a block holds depends only on which of the items' texts are
// empty and which equal each other on each side (its form): that is worked
// out once per pair of forms, on a stand-in pair whose second item's texts
// are made unlike any of the first's.
//
// A pair's signature reads only the groups that hold a text of either item,
// in their order. A pair found folding nothing is remembered with the
// contents of those groups (its view) from one call to the next, until
// forget_three_terminal_pairs: while the view stays the same, no block can
// hold.

namespace {

// Where an item's first end stands: the items are in the order
// collect_three_terminal_items meets them.
struct Place {
  int group = 0;
  int at = 0;  // in the group's terminals
  int id = 0;  // the item's number
  bool operator<(const Place& other) const { return group != other.group ? group < other.group : at < other.at; }
  bool operator>(const Place& other) const { return other < *this; }
};

// One item of the call.
struct Item {
  std::string name;
  std::string ends[kEndCount];              // ◎ ○ ●
  std::array<std::string, kEndCount> lone;  // its lone neighbours
  std::vector<int> touched;                 // the groups that hold its texts, in order
  uint32_t view = 0;                        // the number of its name and the terminals of those groups
  uint32_t form = 0;
  bool standing = false;  // a group holds an end of it; the rest is read for the groups as they stand
  Place place;
  bool unsettled = false;  // its pairs, as first item, may fold; its place is among the unsettled
  size_t form_slot = 0;    // its place among the items of its form
};

// The texts of a side a condition can compare: the lone neighbours and their
// far ends (far[end] the far end of lone[end]).
uint32_t form_of(const std::string (&lone)[kEndCount], const std::string (&far)[kEndCount]) {
  static const std::string kEmpty, kNone = kNoTerminal;
  const std::string* texts[2 + 2 * kEndCount] = {&kEmpty, &kNone};
  for (int end = 0; end < kEndCount; ++end) {
    texts[2 + end] = &lone[end];
    texts[2 + kEndCount + end] = &far[end];
  }
  uint32_t form = 0;
  for (int k = 2; k < 2 + 2 * kEndCount; ++k) {
    int first = 0;
    while (*texts[first] != *texts[k]) ++first;
    form = form * 8 + static_cast<uint32_t>(first);
  }
  return form;
}

// The flags of a signature as bits: C(a,b) at 3a+b, X(a,b) at 9+3a+b, Fn at
// 18+n; -1 for a flag atom outside them.
int flag_bit(const PatternAtom& atom) {
  if (atom.family == 'F') return atom.a >= 0 && atom.a < 28 ? 18 + atom.a : -1;
  if (atom.a < 0 || atom.a >= kEndCount || atom.b < 0 || atom.b >= kEndCount) return -1;
  return (atom.family == 'X' ? 9 : 0) + 3 * atom.a + atom.b;
}

// The texts of a signature a condition can ask to be there, as bits: the lone
// neighbours (A's at 0-2, B's at 3-5) and the third terminals U00-U36 at
// 6 + n. An end read as a signature text stands for U00, never there.
int text_bit(const PatternText& text) {
  if (text.kind == PatternText::kLone) return (text.side ? 3 : 0) + text.end;
  return 6 + text.number;
}

uint64_t texts_present(const PairSignature& s) {
  uint64_t present = 0;
  for (int end = 0; end < kEndCount; ++end) {
    if (!s.lone_i[end].empty()) present |= uint64_t{1} << end;
    if (!s.lone_j[end].empty()) present |= uint64_t{1} << (3 + end);
  }
  for (size_t n = 0; n < s.third.size(); ++n)
    if (!s.third[n].empty()) present |= uint64_t{1} << (6 + n);
  return present;
}

// The flags an alternative of a block's condition asks to be 1 and to be 0,
// and the texts it asks to be there: a pair that differs there cannot hold
// it.
struct FlagNeeds {
  uint64_t one = 0;
  uint64_t zero = 0;
  uint64_t present = 0;
  uint32_t block = 0;
  uint32_t alternative = 0;
};

// Every alternative of every block, in the table's order.
std::vector<FlagNeeds> flag_needs(const std::vector<PatternBlock>& blocks) {
  std::vector<FlagNeeds> needs;
  for (size_t b = 0; b < blocks.size(); ++b) {
    for (size_t k = 0; k < blocks[b].condition.size(); ++k) {
      FlagNeeds need;
      need.block = static_cast<uint32_t>(b);
      need.alternative = static_cast<uint32_t>(k);
      for (const PatternAtom& atom : blocks[b].condition[k]) {
        if (atom.kind == PatternAtom::kNotEmpty) {
          const int bit = text_bit(atom.left);
          if (bit >= 0 && bit < 64) need.present |= uint64_t{1} << bit;
        }
        if (atom.kind != PatternAtom::kFlag) continue;
        const int bit = flag_bit(atom);
        if (bit < 0) continue;  // left to the full test
        (atom.negated ? need.zero : need.one) |= uint64_t{1} << bit;
      }
      needs.push_back(need);
    }
  }
  return needs;
}

// Those of the program's table, worked out once.
const std::vector<FlagNeeds>& table_flag_needs() {
  static const std::vector<FlagNeeds> needs = flag_needs(pattern_table());
  return needs;
}

int first_block_holding(const PatternPair& pair, PairRuleMemory& memory) {
  const std::vector<PatternBlock>& blocks = pattern_table();
  const PairSignature& s = pair.signature;
  uint64_t ones = 0, zeros = 0;
  auto add = [&](int flag, int bit) {
    if (flag == 1) ones |= uint64_t{1} << bit;
    if (flag == 0) zeros |= uint64_t{1} << bit;
  };
  for (int a = 0; a < kEndCount; ++a) {
    for (int b = 0; b < kEndCount; ++b) {
      add(s.shared[a][b], 3 * a + b);
      add(s.alone[a][b], 9 + 3 * a + b);
    }
  }
  for (int n = 0; n < 28; ++n) add(s.far_end[static_cast<size_t>(n)], 18 + n);
  // The alternatives whose flags and texts agree, in order, found once for
  // each set of flags and texts there (pairs in contact mostly repeat a few).
  const std::vector<FlagNeeds>& needs = table_flag_needs();
  const PairRuleMemory::AgreeingKey key{ones, zeros, texts_present(s)};
  auto& agreeing = memory.agreeing;
  if (agreeing.size() > 4096) agreeing.clear();
  auto [found, fresh] = agreeing.try_emplace(key);
  if (fresh)
    for (size_t k = 0; k < needs.size(); ++k)
      if ((ones & needs[k].one) == needs[k].one && (zeros & needs[k].zero) == needs[k].zero &&
          (key.present & needs[k].present) == needs[k].present)
        found->second.push_back(static_cast<uint32_t>(k));
  // A block holds when one of its alternatives does (pattern_condition_holds).
  for (const uint32_t k : found->second)
    if (pattern_conjunction_holds(blocks[needs[k].block].condition[needs[k].alternative], pair))
      return static_cast<int>(needs[k].block);
  return -1;
}

// A side terminal of an item as a bit: its end at end, the far end of the
// lone neighbour there at 3 + end.
uint8_t side_bit(int end, bool far) { return static_cast<uint8_t>(1u << (far ? 3 + end : end)); }

// Where the side terminals of two items meet, as bit 6 * first's + second's
// side terminal, when they share groups whose side terminals are the masks.
uint64_t meetings_of(uint8_t first, uint8_t second) {
  uint64_t meetings = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      if ((first >> i & 1) && (second >> j & 1)) meetings |= uint64_t{1} << (6 * i + j);
  return meetings;
}

// Whether some block holds for a pair of items of the two forms (lone
// neighbours first_lone and second_lone) that share no group of three
// terminals or fewer and whose side terminals meet as `meetings` says (in
// larger groups). Every such pair has the same signature but for the texts,
// which the forms relate: worked out once per forms and meetings, on a
// stand-in pair whose second item's texts are made unlike any of the first's.
bool classes_can_fold(const std::string (&first_lone)[kEndCount], uint32_t first_form,
                      const std::string (&second_lone)[kEndCount], uint32_t second_form, uint64_t meetings,
                      PairRuleMemory& memory) {
  auto& known = memory.classes_folding;
  const PairRuleMemory::ClassesKey key{first_form, second_form, meetings};
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const std::string mark = "\x01";
  PairSignature signature;
  for (int end = 0; end < kEndCount; ++end) {
    signature.lone_i[end] = first_lone[end];
    if (!second_lone[end].empty()) signature.lone_j[end] = mark + second_lone[end];
  }
  auto meet = [&](int end_i, bool far_i, int end_j, bool far_j) {
    if ((far_i && first_lone[end_i].empty()) || (far_j && second_lone[end_j].empty())) return false;
    const int i = far_i ? 3 + end_i : end_i, j = far_j ? 3 + end_j : end_j;
    return (meetings >> (6 * i + j) & 1) != 0;
  };
  for (int a = 0; a < kEndCount; ++a)
    for (int b = 0; b < kEndCount; ++b) signature.shared[a][b] = meet(a, false, b, false) ? 1 : 0;
  set_far_end_flags(signature, meet);
  const std::string first_name, second_name = mark;
  const bool can = first_block_holding(PatternPair{first_name, second_name, signature}, memory) >= 0;
  known.emplace(key, can);
  return can;
}

// Whether some block holds for a pair of the two forms not in contact.
bool forms_can_fold(const Item& first, const Item& second, PairRuleMemory& memory) {
  std::string first_lone[kEndCount], second_lone[kEndCount];
  for (int end = 0; end < kEndCount; ++end) {
    first_lone[end] = first.lone[static_cast<size_t>(end)];
    second_lone[end] = second.lone[static_cast<size_t>(end)];
  }
  return classes_can_fold(first_lone, first.form, second_lone, second.form, 0, memory);
}

// The number of an item's view: its name and the terminals of the groups it
// touches. text is a buffer for the view.
uint32_t view_of(const std::string& name, const std::vector<int>& touched, const NodeGroupList& node_groups,
                 std::string& text, PairRuleMemory& memory) {
  text.assign(name);
  text += '\x04';
  for (const int g : touched) {
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) {
      text += t;
      text += '\x03';
    }
    text += '\x04';
  }
  auto& numbers = memory.view_numbers;
  return numbers.emplace(text, static_cast<uint32_t>(numbers.size())).first->second;
}

// Places in order, the first on top. Most come in order (the items as the
// call first reads them) and are kept in a list; the others, put on by
// merges, in a heap.
class PlaceQueue {
 public:
  bool empty() const { return next_ == in_order_.size() && others_.empty(); }
  const Place& top() const { return from_list() ? in_order_[next_] : others_.top(); }
  void pop() {
    if (from_list()) ++next_;
    else others_.pop();
  }
  void push(const Place& place) {
    if (in_order_.size() == next_ || in_order_.back() < place) in_order_.push_back(place);
    else others_.push(place);
  }

 private:
  bool from_list() const { return next_ < in_order_.size() && (others_.empty() || in_order_[next_] < others_.top()); }
  std::vector<Place> in_order_;
  size_t next_ = 0;
  std::priority_queue<Place, std::vector<Place>, std::greater<Place>> others_;
};

// The state one call keeps between sweeps.
struct CallState {
  std::unordered_map<std::string, int> ids;  // item name → number
  std::vector<Item> items;                   // by number
  std::vector<int> changed_in;               // by number: the last sweep that changed its groups
  std::unordered_map<uint64_t, int> tried;   // ordered pair of numbers → the sweep that found no block
  int sweep = 0;
  TerminalIndex* index = nullptr;  // kept up to date by the merges
  // The places of the items whose pairs, as first item, may fold, the first
  // on top: an item is taken off once its partners are tried, and put back
  // when it or a partner changes. A place an item has left stays until it
  // comes to the top, where it is passed over.
  PlaceQueue unsettled;
  std::vector<std::vector<int>> items_at;                  // by group: the standing items that touch it
  std::unordered_map<uint32_t, std::vector<int>> of_form;  // the standing items of each form
  std::string view_text;                                   // a buffer for the views
};

// The item's number for the whole call, given when it is first met.
int number_of(CallState& call, const std::string& name) {
  const auto [found, fresh] = call.ids.emplace(name, static_cast<int>(call.items.size()));
  if (fresh) {
    Item& item = call.items.emplace_back();
    item.name = name;
    for (int end = 0; end < kEndCount; ++end) item.ends[end] = name + three_terminal_end_glyph(end);
    call.changed_in.push_back(-1);
  }
  return found->second;
}

// The item's place: the first group that holds an end, and the first end
// there; false when no group holds one. at_end gets the groups of each end.
bool find_place(Item& item, int id, const NodeGroupList& node_groups, const TerminalIndex& index,
                const GroupPlaces* (&at_end)[kEndCount]) {
  int group = -1;
  for (int end = 0; end < kEndCount; ++end) {
    at_end[end] = &groups_holding(index, item.ends[end]);
    if (!at_end[end]->empty() && (group < 0 || at_end[end]->front() < group)) group = at_end[end]->front();
  }
  if (group < 0) return false;
  const TextArray& terminals = node_groups[static_cast<size_t>(group)].terminals;
  size_t at = 0;
  while (terminals[at] != item.ends[0] && terminals[at] != item.ends[1] && terminals[at] != item.ends[2]) ++at;
  item.place = {group, static_cast<int>(at), id};
  return true;
}

// The item's lone neighbours, its form and the groups it touches.
void read_surroundings(Item& item, const GroupPlaces* const (&at_end)[kEndCount], const NodeGroupList& node_groups,
                       const TerminalIndex& index) {
  std::string own[kEndCount], far[kEndCount];
  lone_neighbours_of_item(node_groups, index, item.ends, own);
  for (int end = 0; end < kEndCount; ++end) far[end] = opposite_terminal(own[end]);
  item.form = form_of(own, far);
  item.touched.clear();
  for (int end = 0; end < kEndCount; ++end) {
    item.lone[static_cast<size_t>(end)] = own[end];
    item.touched.insert(item.touched.end(), at_end[end]->begin(), at_end[end]->end());
    const GroupPlaces& places = groups_holding(index, own[end]);
    item.touched.insert(item.touched.end(), places.begin(), places.end());
    if (own[end].empty()) continue;
    const GroupPlaces& far_places = groups_holding(index, far[end]);
    item.touched.insert(item.touched.end(), far_places.begin(), far_places.end());
  }
  std::sort(item.touched.begin(), item.touched.end());
  item.touched.erase(std::unique(item.touched.begin(), item.touched.end()), item.touched.end());
}

// Reads the item off the groups as they stand and enters it among the
// unsettled items (nothing when no group holds an end of it).
void enter_item(CallState& call, int id, const NodeGroupList& node_groups, PairRuleMemory& memory) {
  Item& item = call.items[static_cast<size_t>(id)];
  const GroupPlaces* at_end[kEndCount];
  item.standing = find_place(item, id, node_groups, *call.index, at_end);
  if (!item.standing) return;
  read_surroundings(item, at_end, node_groups, *call.index);
  for (const int g : item.touched) call.items_at[static_cast<size_t>(g)].push_back(id);
  item.view = view_of(item.name, item.touched, node_groups, call.view_text, memory);
  std::vector<int>& of_form = call.of_form[item.form];
  item.form_slot = of_form.size();
  of_form.push_back(id);
  item.unsettled = true;
  call.unsettled.push(item.place);
}

// Takes a standing item out of what the call keeps of it, before its groups
// are read again.
void leave_item(CallState& call, int id) {
  Item& item = call.items[static_cast<size_t>(id)];
  if (!item.standing) return;
  item.standing = false;
  for (const int g : item.touched) {
    std::vector<int>& at = call.items_at[static_cast<size_t>(g)];
    at.erase(std::find(at.begin(), at.end(), id));
  }
  std::vector<int>& of_form = call.of_form[item.form];
  of_form[item.form_slot] = of_form.back();
  call.items[static_cast<size_t>(of_form[item.form_slot])].form_slot = item.form_slot;
  of_form.pop_back();
}

// The items whose pairs with the changed item may fold now: those in contact
// with it, and those of a form that folds with its form.
void unsettle_partners(CallState& call, int id, PairRuleMemory& memory) {
  auto unsettle = [&call](int k) {
    Item& partner = call.items[static_cast<size_t>(k)];
    if (partner.unsettled) return;
    partner.unsettled = true;
    call.unsettled.push(partner.place);
  };
  const Item& item = call.items[static_cast<size_t>(id)];
  for (const int g : item.touched)
    for (const int k : call.items_at[static_cast<size_t>(g)]) unsettle(k);
  for (const auto& [form, members] : call.of_form) {
    if (members.empty() || !forms_can_fold(call.items[static_cast<size_t>(members.front())], item, memory)) continue;
    for (const int k : members) unsettle(k);
  }
}

// The partners of item a, in the items' order: those in contact with it,
// and those of a form that can fold with its form.
void partners_of(const Item& a, CallState& call, PairRuleMemory& memory, std::vector<int>& partners) {
  partners.clear();
  for (const int g : a.touched) {
    const std::vector<int>& at = call.items_at[static_cast<size_t>(g)];
    partners.insert(partners.end(), at.begin(), at.end());
  }
  for (const auto& [form, members] : call.of_form)
    if (!members.empty() && forms_can_fold(a, call.items[static_cast<size_t>(members.front())], memory))
      partners.insert(partners.end(), members.begin(), members.end());
  const std::vector<Item>& items = call.items;
  std::sort(partners.begin(), partners.end(), [&items](int x, int y) {
    return items[static_cast<size_t>(x)].place < items[static_cast<size_t>(y)].place;
  });
  partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
}

// Whether no group holds the two-terminal ends of the record the next merge
// names: then no item reads its texts as a lone neighbour or the far end of
// one, and the groups the merge rewrites are all that an item can read
// differently (an item of the record's name is read again with them).
bool next_record_is_new(const TerminalIndex& index, int pseudo_count) {
  const std::string name = pattern_record_name(pseudo_count + 1);
  return groups_holding(index, name + kEndUp).empty() && groups_holding(index, name + kEndDown).empty();
}

// The groups a merge by the block rewrites: those that hold a text it
// renames or removes.
std::vector<int> groups_rewritten(const PatternBlock& block, const PatternPair& pair, const TerminalIndex& index) {
  std::vector<int> changed;
  for (const PatternNewEnd& new_end : block.new_ends) {
    const GroupPlaces& places = groups_holding(index, pattern_text_value(new_end.old_text, pair));
    changed.insert(changed.end(), places.begin(), places.end());
  }
  for (const PatternText& removed : block.removed) {
    const GroupPlaces& places = groups_holding(index, pattern_text_value(removed, pair));
    changed.insert(changed.end(), places.begin(), places.end());
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  return changed;
}

// Reads the items again after a merge, and unsettles them and their
// partners. All leave before any enters: a place an item leaves may be one
// another enters at.
void read_again(std::vector<int>& affected, CallState& call, const NodeGroupList& node_groups, PairRuleMemory& memory) {
  std::sort(affected.begin(), affected.end());
  affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
  for (const int id : affected) leave_item(call, id);
  for (const int id : affected) {
    enter_item(call, id, node_groups, memory);
    call.changed_in[static_cast<size_t>(id)] = call.sweep;
  }
  for (const int id : affected)
    if (call.items[static_cast<size_t>(id)].standing) unsettle_partners(call, id, memory);
}

// Merges the pair by the block and reads again the items it can change:
// those that touch a group it rewrites, and the new record when it has
// three-terminal ends. When the record's ends stood in the groups before,
// any item may read them: all are read again.
void merge_and_follow(const PatternBlock& block, const PatternPair& pair, NodeGroupList& node_groups,
                      PseudoTable& pseudo_table, int& pseudo_count, PseudoComponent& working_record,
                      std::string& absorbed_item, CallState& call, PairRuleMemory& memory) {
  TerminalIndex& index = *call.index;
  const std::vector<int> changed = groups_rewritten(block, pair, index);
  const bool record_is_new = next_record_is_new(index, pseudo_count);
  std::vector<int> affected;
  for (const int g : changed)
    affected.insert(affected.end(), call.items_at[static_cast<size_t>(g)].begin(),
                    call.items_at[static_cast<size_t>(g)].end());
  unindex_groups(node_groups, changed, index);
  merge_pattern_block(block, pair, node_groups, pseudo_table, pseudo_count, working_record, absorbed_item, &changed);
  index_groups(node_groups, changed, index);
  if (record_is_new) {
    for (const PatternNewEnd& new_end : block.new_ends)
      if (is_three_terminal_end(working_record.name + new_end.end)) {
        affected.push_back(number_of(call, working_record.name));
        break;
      }
  } else {
    TextArray names;
    collect_three_terminal_items(node_groups, names);
    for (const std::string& name : names) number_of(call, name);
    affected.resize(call.items.size());
    std::iota(affected.begin(), affected.end(), 0);
  }
  read_again(affected, call, node_groups, memory);
  ++call.sweep;
}

// Tries the pairs of item i as first item, its partners in order: 1 when a
// block merged.
int try_first_item(int i, NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                   PseudoComponent& working_record, std::string& absorbed_item, CallState& call, PairRuleMemory& memory,
                   std::vector<int>& partners, PairSignature& signature) {
  const Item& a = call.items[static_cast<size_t>(i)];
  partners_of(a, call, memory, partners);
  for (const int j : partners) {
    if (j == i) continue;
    const Item& b = call.items[static_cast<size_t>(j)];
    const uint64_t key = static_cast<uint64_t>(i) << 32 | static_cast<uint32_t>(j);
    const auto tried = call.tried.find(key);
    if (tried != call.tried.end() && tried->second > call.changed_in[static_cast<size_t>(i)] &&
        tried->second > call.changed_in[static_cast<size_t>(j)])
      continue;
    const uint64_t views = static_cast<uint64_t>(a.view) << 32 | b.view;
    std::unordered_set<uint64_t>& remembered = memory.folding_nothing;
    if (remembered.count(views)) {
      call.tried[key] = call.sweep;
      continue;
    }
    compute_pair_signature(node_groups, *call.index, a.ends, b.ends, signature);
    const PatternPair pair{a.name, b.name, signature};
    const int block = first_block_holding(pair, memory);
    if (block < 0) {
      call.tried[key] = call.sweep;
      remembered.insert(views);
      continue;
    }
    merge_and_follow(pattern_table()[static_cast<size_t>(block)], pair, node_groups, pseudo_table, pseudo_count,
                     working_record, absorbed_item, call, memory);
    return 1;
  }
  return 0;
}

// One sweep: 1 when a block merged.
int sweep_three_terminal_pairs(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                               PseudoComponent& working_record, std::string& absorbed_item, CallState& call,
                               KeptTerminalIndex& kept, PairRuleMemory& memory) {
  // The first sweep reads the items of the groups as taken; later sweeps
  // read only what the merges changed. The views are forgotten, when they
  // have grown large, before any is numbered: the items keep their numbers
  // for the whole call.
  if (!call.index) {
    if (memory.folding_nothing.size() > 200000 || memory.view_numbers.size() > 200000)
      forget_three_terminal_pairs(memory);
    call.index = &take_terminal_index(kept, node_groups);
    call.items_at.assign(node_groups.size(), {});
    const TextArray& names = three_terminal_items_at_take(kept, node_groups);
    call.items.reserve(names.size() + 1);
    for (const std::string& name : names) enter_item(call, number_of(call, name), node_groups, memory);
  }
  std::vector<int> partners;
  PairSignature signature;
  while (!call.unsettled.empty()) {
    const Place top = call.unsettled.top();
    Item& item = call.items[static_cast<size_t>(top.id)];
    const bool current = item.unsettled && item.standing && item.place.group == top.group && item.place.at == top.at;
    if (current && try_first_item(top.id, node_groups, pseudo_table, pseudo_count, working_record, absorbed_item, call,
                                  memory, partners, signature))
      return 1;
    // Tried to the last partner, or a place left: nothing is pushed meanwhile.
    if (current) item.unsettled = false;
    call.unsettled.pop();
  }
  return 0;
}

// ---- the rule with the fold's hints ----
//
// A call looks at the items the hints give (their surroundings changed since
// the last call, or they are new) and, as first items, at the items that may
// fold with them; every other pair folded nothing at the last call and reads
// the same groups. What the rule read of each item is kept from call to call.
//
// In a group of more than three terminals a signature reads only which side
// terminals of each item stand there: no lone neighbour and no third terminal
// stands in one. Two items that share only such groups (no group of three
// terminals or fewer holds a text of each) give their signature by their
// forms and the meetings of their side terminals, so whether they fold is
// known for their classes (form and side terminals in that group): a node of
// many items (the sliders of a chain of rheostats) costs an item the classes
// standing there, not the items.

// A signature reads groups of two terminals (lone neighbours, X flags) and
// of three (third terminals) whole; larger ones only for who stands there.
constexpr size_t kLargeGroup = 4;
// An item's large groups holding this many terminals or fewer in all are
// read through for the items standing there, each a partner as its sides
// meet the item's; more, and the items of the classes that can fold with it
// are looked up by the groups they stand in.
constexpr size_t kFewTerminals = 64;

using HintedItem = PairRuleMemory::HintedItem;

uint64_t class_key(uint32_t form, uint8_t mask) { return uint64_t{form} << 8 | mask; }

struct HintedCall {
  HintedCall(ItemHints& h, NodeGroupList& groups, TerminalIndex& i, PairRuleMemory& m)
      : hints(h), node_groups(groups), index(i), memory(m), unsettled(h), large(groups, i) {}
  ItemHints& hints;
  NodeGroupList& node_groups;
  TerminalIndex& index;
  PairRuleMemory& memory;
  ItemQueue unsettled;
  std::unordered_map<std::string, int> changed_in;  // the items read in this call: the sweep of the last read
  std::unordered_map<std::string, int> tried;       // first and second item: the sweep that found no block
  int sweep = 0;
  // The call reads a group of more than three terminals through the index
  // and for its size, and the terminals of an item's few (kFewTerminals)
  // for who stands there, knowing that a gap still holds the text taken out
  // there (its reader, if still standing, is one partner more to try): a
  // large group the merges rewrite again and again (the node of a bank of
  // pairs) is rewritten by place.
  LargeGroupRewrites large;
};

void ends_of(const std::string& name, std::string (&ends)[kEndCount]) {
  for (int end = 0; end < kEndCount; ++end) ends[end] = name + three_terminal_end_glyph(end);
}

// The groups of more than three terminals that hold a side terminal of the
// item, each with the side terminals it holds.
void large_groups_of(const std::string& name, const std::string (&lone)[kEndCount], HintedCall& call,
                     std::vector<std::pair<int, uint8_t>>& large) {
  large.clear();
  std::string ends[kEndCount];
  ends_of(name, ends);
  auto add = [&](const std::string& text, uint8_t bit) {
    for (const int g : groups_holding(call.index, text))
      if (call.node_groups[static_cast<size_t>(g)].terminals.size() >= kLargeGroup) large.emplace_back(g, bit);
  };
  for (int end = 0; end < kEndCount; ++end) {
    add(ends[end], side_bit(end, false));
    if (!lone[end].empty()) add(opposite_terminal(lone[end]), side_bit(end, true));
  }
  std::sort(large.begin(), large.end());
  size_t kept = 0;
  for (size_t k = 0; k < large.size(); ++k) {
    if (kept > 0 && large[kept - 1].first == large[k].first) large[kept - 1].second |= large[k].second;
    else large[kept++] = large[k];
  }
  large.resize(kept);
}

using StandingKey = PairRuleMemory::StandingKey;

// The key of the items of a form standing with the sides `masks[k]` in the
// group of identity `groups[k]`, k from 0 to count (at most three).
StandingKey standing_key(uint32_t form, const uint64_t* groups, const uint8_t* masks, size_t count) {
  std::pair<uint64_t, uint8_t> at[3];
  for (size_t k = 0; k < count; ++k) at[k] = {groups[k], masks[k]};
  std::sort(at, at + count);
  StandingKey key;
  key.form = form;
  for (size_t k = 0; k < count; ++k) {
    key.groups[k] = at[k].first;
    key.masks[k] = at[k].second;
  }
  return key;
}

// Every key the item stands under: each one, two and three of its large groups.
template <class Each>
void for_each_standing_key(const HintedItem& item, Each each) {
  const size_t n = item.groups.size();
  uint64_t groups[3];
  uint8_t masks[3];
  auto take = [&](size_t slot, size_t k) {
    groups[slot] = item.groups[k];
    masks[slot] = item.masks[k];
  };
  for (size_t a = 0; a < n; ++a) {
    take(0, a);
    each(standing_key(item.form, groups, masks, 1));
    for (size_t b = a + 1; b < n; ++b) {
      take(1, b);
      each(standing_key(item.form, groups, masks, 2));
      for (size_t c = b + 1; c < n; ++c) {
        take(2, c);
        each(standing_key(item.form, groups, masks, 3));
      }
    }
  }
}

void forget_classes(const std::string& name, const HintedItem& item, PairRuleMemory& memory) {
  auto leave = [&](uint64_t key) {
    const auto found = memory.classes.find(key);
    if (found == memory.classes.end()) return;
    found->second.erase(name);
    if (found->second.empty()) memory.classes.erase(found);
  };
  leave(class_key(item.form, 0));
  for (const uint8_t mask : item.masks) leave(class_key(item.form, mask));
  if (!memory.forms_standing.count(item.form)) return;
  for_each_standing_key(item, [&](const StandingKey& key) {
    const auto found = memory.standing.find(key);
    if (found == memory.standing.end()) return;
    found->second.erase(name);
    if (found->second.empty()) memory.standing.erase(found);
  });
}

// The items the memory has of the key (none when it has none), the items of
// its form entered by where they stand when first asked.
const std::unordered_set<std::string>& standing_items(const StandingKey& key, PairRuleMemory& memory) {
  static const std::unordered_set<std::string> kNone;
  if (memory.forms_standing.insert(key.form).second) {
    const auto of_form = memory.classes.find(class_key(key.form, 0));
    if (of_form != memory.classes.end())
      for (const std::string& name : of_form->second)
        for_each_standing_key(memory.hinted_items.at(name),
                              [&](const StandingKey& k) { memory.standing[k].insert(name); });
  }
  const auto found = memory.standing.find(key);
  return found == memory.standing.end() ? kNone : found->second;
}

// Reads the item off the groups as they stand (nothing kept when it stands
// in none).
void read_hinted_item(const std::string& name, HintedCall& call) {
  PairRuleMemory& memory = call.memory;
  const auto known = memory.hinted_items.find(name);
  if (known != memory.hinted_items.end()) {
    forget_classes(name, known->second, memory);
    memory.hinted_items.erase(known);
  }
  if (!item_stands(call.index, name)) return;
  std::string ends[kEndCount];
  ends_of(name, ends);
  HintedItem item;
  std::string far[kEndCount];
  lone_neighbours_of_item(call.node_groups, call.index, ends, item.lone);
  for (int end = 0; end < kEndCount; ++end) far[end] = opposite_terminal(item.lone[end]);
  item.form = form_of(item.lone, far);
  std::vector<std::pair<int, uint8_t>> large;
  large_groups_of(name, item.lone, call, large);
  for (const auto& [g, mask] : large) {
    item.masks.push_back(mask);
    item.groups.push_back(call.hints.group_identity(g));
  }
  memory.classes[class_key(item.form, 0)].insert(name);
  for (const uint8_t mask : item.masks) memory.classes[class_key(item.form, mask)].insert(name);
  if (memory.forms_standing.count(item.form))
    for_each_standing_key(item, [&](const StandingKey& key) { memory.standing[key].insert(name); });
  memory.hinted_items.emplace(name, std::move(item));
}

// The items that hold a text in a group of three terminals or fewer that
// holds one of the item's (its ends, lone neighbours or their far ends).
void near_items(const std::string& name, const HintedItem& item, HintedCall& call, TextArray& found) {
  std::string ends[kEndCount];
  ends_of(name, ends);
  std::vector<int> groups;
  auto add = [&](const std::string& text) {
    for (const int g : groups_holding(call.index, text))
      if (call.node_groups[static_cast<size_t>(g)].terminals.size() < kLargeGroup) groups.push_back(g);
  };
  for (int end = 0; end < kEndCount; ++end) {
    add(ends[end]);
    if (item.lone[end].empty()) continue;
    add(item.lone[end]);
    add(opposite_terminal(item.lone[end]));
  }
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  for (const int g : groups)
    for (const std::string& t : call.node_groups[static_cast<size_t>(g)].terminals) call.hints.items_reading(t, found);
}

// The standing items of the form whose side terminals in group g are `mask`:
// those of the class that stand so in g.
void class_in_group(int g, uint32_t form, uint8_t mask, HintedCall& call, TextArray& found) {
  const uint64_t group = call.hints.group_identity(g);
  const std::unordered_set<std::string>& members = standing_items(standing_key(form, &group, &mask, 1), call.memory);
  note_texts_read(call.index, members.size());
  std::vector<std::pair<int, uint8_t>> large;
  for (const std::string& y : members) {
    large_groups_of(y, call.memory.hinted_items.at(y).lone, call, large);
    for (const auto& [h, m] : large)
      if (h == g && m == mask) found.push_back(y);
  }
}

// Where the side terminals of two items meet in the large groups they share:
// `first` and `second` give, for each group of the first item's, the sides
// that stand there (0 for none).
uint64_t meetings_in(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second) {
  uint64_t meetings = 0;
  for (size_t k = 0; k < first.size(); ++k) meetings |= meetings_of(first[k], second[k]);
  return meetings;
}

// Whether an item of the class of `other`, standing with `other_sides` in
// the item's large groups (`sides`, the item's), may fold with it as first
// item (first_of) or as second.
bool classes_meet_to_fold(const HintedItem& item, const std::vector<uint8_t>& sides, const HintedItem& other,
                          const std::vector<uint8_t>& other_sides, bool first_of, PairRuleMemory& memory) {
  const uint64_t meetings = first_of ? meetings_in(other_sides, sides) : meetings_in(sides, other_sides);
  if (meetings == 0) return false;
  return first_of ? classes_can_fold(other.lone, other.form, item.lone, item.form, meetings, memory)
                  : classes_can_fold(item.lone, item.form, other.lone, other.form, meetings, memory);
}

// Whether item y, in contact with the item through its large groups only, may
// fold with it: as the sides it stands with there meet the item's.
bool meets_to_fold(const HintedItem& item, const std::vector<std::pair<int, uint8_t>>& large,
                   const std::vector<uint8_t>& sides, const std::string& y, bool first_of, HintedCall& call,
                   std::vector<std::pair<int, uint8_t>>& other_large, std::vector<uint8_t>& other_sides) {
  const HintedItem& candidate = call.memory.hinted_items.at(y);
  large_groups_of(y, candidate.lone, call, other_large);
  other_sides.assign(large.size(), 0);
  for (const auto& [g, mask] : other_large)
    for (size_t k = 0; k < large.size(); ++k)
      if (large[k].first == g) other_sides[k] = mask;
  return classes_meet_to_fold(item, sides, candidate, other_sides, first_of, call.memory);
}

// The items in two or more of the item's large groups (`large`, each with
// the item's sides there) that may fold with it, as first items (first_of)
// or as second items. An item shares with it only such groups, or is among
// its near items: the pair's signature then comes of the two forms and the
// meetings in the groups they share, and whether it folds is known for its
// class. The forms are looked at through the sides their items stand with in
// some large group: a form none of whose ways of standing in the item's
// groups folds gives no partner, and of the others, the items standing one
// of the ways that fold are looked up by the groups the way has them in. A
// bank of thousands of items across the supply, none folding with another,
// then costs each item its few classes, not the bank; and items scattered
// over many crowded nodes each the few items that stand where it does.
void partners_in_large_groups(const HintedItem& item, const std::vector<std::pair<int, uint8_t>>& large, bool first_of,
                              HintedCall& call, TextArray& found) {
  PairRuleMemory& memory = call.memory;
  std::vector<uint8_t> sides(large.size());
  for (size_t k = 0; k < large.size(); ++k) sides[k] = large[k].second;
  auto folds = [&](const HintedItem& other, const std::vector<uint8_t>& other_sides) {
    return classes_meet_to_fold(item, sides, other, other_sides, first_of, memory);
  };
  // The sides each form stands with in some large group.
  std::map<uint32_t, std::vector<uint8_t>> sides_of_form;
  for (const auto& [key, members] : memory.classes)
    if ((key & 0xFF) != 0) sides_of_form[static_cast<uint32_t>(key >> 8)].push_back(static_cast<uint8_t>(key & 0xFF));
  // Past this many ways of standing, the form's items are each looked at.
  constexpr size_t kMostWays = 4096;
  std::vector<uint8_t> other_sides(large.size());
  std::vector<std::pair<int, uint8_t>> other_large;
  std::vector<uint64_t> groups(large.size());
  for (size_t k = 0; k < large.size(); ++k) groups[k] = call.hints.group_identity(large[k].first);
  for (const auto& [form, form_sides] : sides_of_form) {
    const HintedItem& other = memory.hinted_items.at(*memory.classes.at(class_key(form, 0)).begin());
    auto try_each = [&](const std::unordered_set<std::string>& members) {
      note_texts_read(call.index, members.size());
      for (const std::string& y : members)
        if (meets_to_fold(item, large, sides, y, first_of, call, other_large, other_sides)) found.push_back(y);
    };
    // Each way: in each group none of the sides, or one of those the form
    // stands with, counted as a number in base (sides + 1).
    const size_t base = form_sides.size() + 1;
    size_t ways = 1;
    for (size_t k = 0; k < large.size() && ways <= kMostWays; ++k) ways *= base;
    size_t members = 0;
    for (const uint8_t side : form_sides) members += memory.classes.at(class_key(form, side)).size();
    if (ways > kMostWays) {
      for (const uint8_t side : form_sides) try_each(memory.classes.at(class_key(form, side)));
      continue;
    }
    // The ways that fold, worked out once for the forms and sides.
    std::string known = std::to_string(item.form) + (first_of ? "<" : ">") + std::to_string(form) + ":";
    known.append(sides.begin(), sides.end());
    known += ':';
    known.append(form_sides.begin(), form_sides.end());
    if (memory.folding_ways.size() > 4096) memory.folding_ways.clear();
    auto [folding, fresh] = memory.folding_ways.try_emplace(known);
    if (fresh) {
      std::vector<uint8_t> way(large.size());
      for (size_t n = 1; n < ways; ++n) {
        for (size_t k = 0, rest = n; k < large.size(); ++k, rest /= base)
          way[k] = rest % base == 0 ? 0 : form_sides[rest % base - 1];
        if (folds(other, way)) folding->second.push_back(way);
      }
    }
    // An item of the form folds only standing one of those ways: those
    // standing so in up to three of the groups where the way has them are
    // looked up, unless the ways outnumber the form's items.
    if (folding->second.size() > members) {
      for (const uint8_t side : form_sides) try_each(memory.classes.at(class_key(form, side)));
      continue;
    }
    for (const std::vector<uint8_t>& way : folding->second) {
      uint64_t at[3];
      uint8_t with[3];
      size_t count = 0;
      for (size_t k = 0; k < large.size() && count < 3; ++k)
        if (way[k] != 0) {
          at[count] = groups[k];
          with[count++] = way[k];
        }
      try_each(standing_items(standing_key(form, at, with, count), memory));
    }
  }
}

// The items that may fold with the item: as first items (first_of) or as
// second items, in no order, some more than once.
void hinted_partners(const std::string& name, bool first_of, HintedCall& call, TextArray& found) {
  PairRuleMemory& memory = call.memory;
  const HintedItem& item = memory.hinted_items.at(name);
  near_items(name, item, call, found);
  auto folds = [&](uint64_t key, uint8_t mask) {
    const HintedItem& other = memory.hinted_items.at(*memory.classes.at(key).begin());
    const uint32_t form = static_cast<uint32_t>(key >> 8);
    const uint8_t other_mask = static_cast<uint8_t>(key & 0xFF);
    return first_of ? classes_can_fold(other.lone, form, item.lone, item.form, meetings_of(other_mask, mask), memory)
                    : classes_can_fold(item.lone, item.form, other.lone, form, meetings_of(mask, other_mask), memory);
  };
  std::vector<std::pair<int, uint8_t>> large;
  large_groups_of(name, item.lone, call, large);
  // An item in two large groups or more may share them with another.
  if (large.size() > 1) {
    size_t held = 0;
    for (const auto& [g, mask] : large) held += call.node_groups[static_cast<size_t>(g)].terminals.size();
    if (held > kFewTerminals) {
      partners_in_large_groups(item, large, first_of, call, found);
    } else {
      // The items standing there, but for the near ones, as their sides meet
      // the item's.
      const std::unordered_set<std::string> near(found.begin(), found.end());
      TextArray standing;
      for (const auto& [g, mask] : large) {
        const TextArray& terminals = call.node_groups[static_cast<size_t>(g)].terminals;
        note_texts_read(call.index, terminals.size());
        for (const std::string& t : terminals) call.hints.items_reading(t, standing);
      }
      std::vector<uint8_t> sides(large.size());
      for (size_t k = 0; k < large.size(); ++k) sides[k] = large[k].second;
      std::vector<std::pair<int, uint8_t>> other_large;
      std::vector<uint8_t> other_sides;
      note_texts_read(call.index, standing.size());
      for (const std::string& y : standing)
        if (y != name && !near.count(y) && memory.hinted_items.count(y) &&
            meets_to_fold(item, large, sides, y, first_of, call, other_large, other_sides))
          found.push_back(y);
    }
  }
  std::vector<uint64_t> keys;
  for (const auto& [key, members] : memory.classes) keys.push_back(key);
  for (const uint64_t key : keys) {
    const uint8_t other_mask = static_cast<uint8_t>(key & 0xFF);
    if (other_mask == 0) {
      if (folds(key, 0)) {
        const std::unordered_set<std::string>& members = memory.classes.at(key);
        note_texts_read(call.index, members.size());
        found.insert(found.end(), members.begin(), members.end());
      }
      continue;
    }
    if (large.size() == 1 && folds(key, large[0].second))
      class_in_group(large[0].first, static_cast<uint32_t>(key >> 8), other_mask, call, found);
  }
}

void unsettle(const TextArray& items, HintedCall& call) {
  TextArray standing;
  for (const std::string& y : items)
    if (call.memory.hinted_items.count(y)) standing.push_back(y);
  call.unsettled.put(standing);
}

// What the memory keeps holds for the run of hints the call has.
void follow_run(PairRuleMemory& memory, const ItemHints& hints) {
  if (memory.hint_run == hints.run()) return;
  memory.hint_run = hints.run();
  memory.hinted_items.clear();
  memory.classes.clear();
  memory.standing.clear();
  memory.forms_standing.clear();
  memory.folding_ways.clear();
}

// Reads the items the hints gave (taken) again, and unsettles them and the
// items that may fold with them as first items.
void read_taken_items(HintedCall& call, const TextArray& taken) {
  TextArray standing, partners;
  for (const std::string& name : taken) {
    read_hinted_item(name, call);
    call.changed_in[name] = call.sweep;
    if (call.memory.hinted_items.count(name)) standing.push_back(name);
    else call.unsettled.remove(name);
  }
  call.unsettled.put_again(standing);
  for (const std::string& name : standing) {
    if (past_step_limit(call.index)) break;
    partners.clear();
    hinted_partners(name, true, call, partners);
    unsettle(partners, call);
  }
}

void take_hinted_items(HintedCall& call) {
  TextArray taken;
  call.hints.take(ItemHints::kPair, taken);
  read_taken_items(call, taken);
}

int last_read(const HintedCall& call, const std::string& name) {
  const auto found = call.changed_in.find(name);
  return found == call.changed_in.end() ? -1 : found->second;
}

// Tries the pairs of item a as first item, its partners in order: true when
// a block merged.
bool try_hinted_first(const std::string& a, HintedCall& call, PseudoTable& pseudo_table, int& pseudo_count,
                      PseudoComponent& working_record, std::string& absorbed_item, PairSignature& signature) {
  TextArray partners;
  hinted_partners(a, false, call, partners);
  note_texts_read(call.index, partners.size());
  std::sort(partners.begin(), partners.end());
  partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
  std::erase_if(partners, [&](const std::string& b) { return b == a || !call.memory.hinted_items.count(b); });
  std::sort(partners.begin(), partners.end(),
            [&call](const std::string& x, const std::string& y) { return call.hints.before(x, y); });
  std::string ends_a[kEndCount], ends_b[kEndCount];
  ends_of(a, ends_a);
  const int read_a = last_read(call, a);
  for (const std::string& b : partners) {
    const int read_b = last_read(call, b);
    if (read_a < 0 && read_b < 0) continue;
    std::string key = a;
    key += '\x05';
    key += b;
    const auto tried = call.tried.find(key);
    if (tried != call.tried.end() && tried->second > read_a && tried->second > read_b) continue;
    ends_of(b, ends_b);
    compute_pair_signature(call.node_groups, call.index, ends_a, ends_b, signature);
    const PatternPair pair{a, b, signature};
    const int block = first_block_holding(pair, call.memory);
    if (block < 0) {
      call.tried[key] = call.sweep;
      continue;
    }
    const PatternBlock& merged = pattern_table()[static_cast<size_t>(block)];
    const TerminalPairs rewrite =
        make_pattern_record(merged, pair, pseudo_table, pseudo_count, working_record, absorbed_item);
    std::vector<int> changed;
    rewrite_indexed_groups(call.node_groups, rewrite, nullptr, call.index, changed, &call.large);
    call.hints.folded();
    return true;
  }
  return false;
}

bool reduce_hinted_pairs(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                         TerminalIndex& index, ItemHints& hints, PairRuleMemory& memory, const TextArray& taken,
                         const TextArray& every_item) {
  HintedCall call(hints, node_groups, index, memory);
  PseudoComponent working_record;
  working_record.members = {""};
  working_record.sides = {""};
  std::string absorbed_item;
  PairSignature signature;
  bool result = false;
  read_taken_items(call, every_item.empty() ? taken : every_item);
  for (std::string a; !past_step_limit(index) && call.unsettled.take(a);) {
    if (!try_hinted_first(a, call, pseudo_table, pseudo_count, working_record, absorbed_item, signature)) continue;
    result = true;
    // The first item is tried again from its first partner, as are the
    // items the merge reached.
    take_hinted_items(call);
    if (memory.hinted_items.count(a)) call.unsettled.put({a});
    ++call.sweep;
  }
  call.large.close();
  return result;
}

}  // namespace

void forget_three_terminal_pairs(PairRuleMemory& memory) {
  memory.view_numbers.clear();
  memory.folding_nothing.clear();
  memory.hint_run = 0;
  memory.hinted_items.clear();
  memory.classes.clear();
  memory.standing.clear();
  memory.forms_standing.clear();
  memory.folding_ways.clear();
}

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  PairRuleMemory memory;
  return reduce_three_terminal_pair(node_groups, pseudo_table, pseudo_count, kept, memory);
}

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept, PairRuleMemory& memory) {
  int result = 0;
  PseudoComponent working_record;
  working_record.members = {""};
  working_record.sides = {""};
  std::string absorbed_item;
  if (kept.hints) {
    TerminalIndex& index = take_terminal_index(kept, node_groups);
    ItemHints& hints = *kept.hints;
    // A memory of another run (or left by a call over every pair) is read
    // again whole, from every item.
    const bool whole = memory.hint_run != hints.run();
    follow_run(memory, hints);
    TextArray taken, every_item;
    hints.take(ItemHints::kPair, taken);
    // Given most of a few items, the call tries every pair, as without
    // hints, having read the items for the calls with hints after it; with
    // many, trying every pair would cost the items squared.
    constexpr size_t kFewItems = 16;
    if (!hints.most(taken) || hints.items_met() > kFewItems) {
      if (whole) every_item = three_terminal_items_at_take(kept, node_groups);
      result = reduce_hinted_pairs(node_groups, pseudo_table, pseudo_count, index, hints, memory, taken, every_item);
      keep_terminal_index(kept, node_groups, result);
      return result;
    }
    HintedCall reading(hints, node_groups, index, memory);
    for (const std::string& name : whole ? three_terminal_items_at_take(kept, node_groups) : taken)
      read_hinted_item(name, reading);
    keep_terminal_index(kept, node_groups, false);
  }
  CallState call;
  while (sweep_three_terminal_pairs(node_groups, pseudo_table, pseudo_count, working_record, absorbed_item, call, kept,
                                    memory))
    result = 1;
  if (call.index) keep_terminal_index(kept, node_groups, result);
  return result;
}
