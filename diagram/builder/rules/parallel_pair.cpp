#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace {

// The record of a pseudo item ("拟组件" in its name), or nullptr for a real
// item or a number that names no record.
PseudoComponent* pseudo_record(const std::string& item, PseudoTable& table) {
  const std::string prefix = kPseudoComponentPrefix;
  if (!gbk_contains(item, prefix) || item.size() <= prefix.size()) return nullptr;
  const long k = std::strtol(item.c_str() + prefix.size(), nullptr, 10);
  if (k < 1 || static_cast<size_t>(k) > table.size()) return nullptr;
  return &table[static_cast<size_t>(k) - 1];
}

// The members of the "≡" record of items a and b (their records ra and rb,
// null for a real item): a's, then b's. A record folded here stands nowhere
// after, and the new record holds its members rather than its name, so no
// record names it again: when the fold's records alone bear record names
// (owned), each gives its members up rather than have them copied, so that a
// bank folded one item into the record of those before costs each item its
// own member, not all of them. The members copied or moved one by one count
// as texts read.
TextArray pair_members(const std::string& a, const std::string& b_member, PseudoComponent* ra, PseudoComponent* rb,
                       bool owned, const TerminalIndex& index) {
  TextArray members;
  if (!ra && !rb) {
    fill_text_array(members, a + kEndLeft, b_member);
    return members;
  }
  const bool give = owned && ra != rb;
  if (ra && give) {
    members = std::move(ra->members);
  } else if (ra) {
    note_texts_read(index, ra->members.size());
    members = ra->members;
  } else {
    members = {a + kEndLeft};
  }
  if (!rb) {
    members.push_back(b_member);
    return members;
  }
  note_texts_read(index, rb->members.size());
  if (give) {
    members.insert(members.end(), std::make_move_iterator(rb->members.begin()),
                   std::make_move_iterator(rb->members.end()));
    rb->members.clear();
  } else {
    members.insert(members.end(), rb->members.begin(), rb->members.end());
  }
  return members;
}

// Folds items a and b into a new "≡" record; false when an item of the
// record's name stood in the groups before. Only the groups that hold an end
// of either change; the index follows them. The working record takes all
// but the members, which go to the table's record alone.
bool merge_pair(const std::string& a, const std::string& b, bool crossed, NodeGroupList& node_groups,
                TerminalIndex& index, PseudoTable& table, int& pseudo_count, PseudoComponent& record,
                LargeGroupRewrites& large, bool owned) {
  record.name = next_pseudo_name(pseudo_count);
  const bool name_was_new = !item_stands(index, record.name);
  PseudoComponent* ra = pseudo_record(a, table);
  PseudoComponent* rb = pseudo_record(b, table);
  const std::string b_member = b + (crossed ? kEndRight : kEndLeft);
  if (rb && crossed) {
    note_texts_read(index, rb->members.size());
    flip_outer_end_glyphs(rb->members);
  }
  if (!ra && !rb) {
    record.width = 2.5;
    record.height = 2.25;
  } else if (ra && !rb) {
    record.width = ra->width + 1;
    record.height = ra->height + 1;
  } else if (!ra) {
    record.width = rb->width + 1;
    record.height = rb->height + 1;
  } else {
    record.width = ra->width + rb->width - 0.5;
    record.height = ra->height + rb->height - 0.25;
  }
  TextArray members = pair_members(a, b_member, ra, rb, owned, index);
  record.members.clear();
  record.type_symbol = kTypeIdenticalTo;
  table.push_back(record);
  table.back().members = std::move(members);
  const TerminalPairs pairs = {{a + kEndLeft, record.name + kEndLeft},     {b + kEndLeft, ""},
                               {a + kEndMiddle, record.name + kEndMiddle}, {b + kEndMiddle, ""},
                               {a + kEndRight, record.name + kEndRight},   {b + kEndRight, ""}};
  std::vector<int> places;
  rewrite_indexed_groups(node_groups, pairs, nullptr, index, places, &large);
  return name_was_new;
}

// Turns a "≡" record of this call with one or two free ends into a
// two-terminal or hanging record. Each end's groups are looked up (the last
// names the group the end is in; the end is free when one of them holds it
// alone), and the index follows the groups it changes.
void retag(const std::string& name, NodeGroupList& node_groups, TerminalIndex& index, PseudoTable& table,
           LargeGroupRewrites& large) {
  const char* glyphs[3] = {kEndMiddle, kEndLeft, kEndRight};
  int group_of[3] = {-1, -1, -1};
  bool free_end[3] = {false, false, false};
  for (int e = 0; e < 3; ++e)
    for (const int g : groups_holding(index, name + glyphs[e])) {
      group_of[e] = g;
      if (node_groups[static_cast<size_t>(g)].terminals.size() == 1) free_end[e] = true;
    }
  PseudoComponent* r = pseudo_record(name, table);
  if (!r) return;
  const std::string up = name + kEndUp, down = name + kEndDown;
  const std::string mid = name + kEndMiddle, left = name + kEndLeft, right = name + kEndRight;
  auto rewrite = [&](int e, const std::string& from, const std::string& to) {
    if (group_of[e] >= 0) rewrite_indexed_group(node_groups, {{from, to}}, index, group_of[e], &large);
  };
  auto empty = [&](int e) {
    if (group_of[e] < 0) return;
    unindex_groups(node_groups, {group_of[e]}, index);
    node_groups[static_cast<size_t>(group_of[e])].terminals.clear();
  };
  auto grow = [&] {
    r->width += 0.25;
    r->height += 0.125;
  };
  const bool m = free_end[0], l = free_end[1], rt = free_end[2];
  if (m && !l && !rt) {
    r->sides = {kLeft};
    r->type_symbol = kTypeBackslash;
    rewrite(1, left, up);
    rewrite(2, right, down);
    empty(0);
  } else if (l && !m && !rt) {
    grow();
    r->sides = {kLeft};
    r->type_symbol = kTypeSlash;
    rewrite(0, mid, up);
    rewrite(2, right, down);
    empty(1);
  } else if (rt && !m && !l) {
    grow();
    r->sides = {kRight};
    r->type_symbol = kTypeSlash;
    rewrite(0, mid, up);
    rewrite(1, left, down);
    empty(2);
  } else if (m && l && !rt) {
    r->sides = {kRight};
    r->type_symbol = kTypeTherefore;
    rewrite(2, right, up);
    empty(1);
    empty(0);
  } else if (m && rt && !l) {
    r->sides = {kLeft};
    r->type_symbol = kTypeTherefore;
    rewrite(1, left, up);
    empty(2);
    empty(0);
  } else if (l && rt && !m) {
    grow();
    r->sides = {kLeft};
    r->type_symbol = kTypeBecause;
    rewrite(0, mid, up);
    empty(1);
    empty(2);
  }
}

// The items of a call in their order, each one's ◎ end looked up; an item
// folded away leaves its place empty.
struct ItemOrder {
  TextArray items;
  std::unordered_map<std::string, size_t> by_middle_end;

  void take(const TextArray& list) {
    items = list;
    by_middle_end.clear();
    for (size_t k = 0; k < items.size(); ++k) by_middle_end.emplace(items[k] + kEndMiddle, k);
  }
};

// Whether items a and b pair: their ◎ ends share a group, and so do their
// outer ends, each with one of the other's (crossed or not).
bool items_pair(const std::string& a, const std::string& b, const TerminalIndex& index, bool& crossed) {
  if (!texts_meet(index, a + kEndMiddle, b + kEndMiddle)) return false;
  const std::string a_left = a + kEndLeft, a_right = a + kEndRight;
  const std::string b_left = b + kEndLeft, b_right = b + kEndRight;
  const bool left_left = texts_meet(index, a_left, b_left);
  const bool right_right = texts_meet(index, a_right, b_right);
  crossed = !left_left;
  if (left_left && right_right) return true;
  return texts_meet(index, a_left, b_right) && texts_meet(index, a_right, b_left);
}

// The items that may pair with a: those with an end in the groups of
// whichever of a's ends stands among the fewest terminals (a's ◎ end meets
// their ◎ end, each outer end an outer end), each once, a left out.
void pairing_candidates(const std::string& a, const NodeGroupList& node_groups, const TerminalIndex& index,
                        TextArray& candidates) {
  candidates.clear();
  const char* const glyphs[3] = {kEndMiddle, kEndLeft, kEndRight};
  const GroupPlaces* fewest = nullptr;
  bool middle = true;
  size_t least = 0;
  for (int e = 0; e < 3; ++e) {
    const GroupPlaces& places = groups_holding(index, a + glyphs[e]);
    size_t terminals = 0;
    for (const int g : places) terminals += node_groups[static_cast<size_t>(g)].terminals.size();
    if (fewest && terminals >= least) continue;
    fewest = &places;
    least = terminals;
    middle = e == 0;
  }
  for (const int g : *fewest) note_texts_read(index, node_groups[static_cast<size_t>(g)].terminals.size());
  for (const int g : *fewest)
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) {
      if (!is_three_terminal_end(t)) continue;
      const bool t_middle = gbk_last_char(t) == kEndMiddle;
      if (t_middle != middle) continue;
      std::string item = component_of_terminal(t);
      if (item != a) candidates.push_back(std::move(item));
    }
  note_texts_read(index, candidates.size());
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
}

// The items as the groups now stand, after a record's name stood already.
void collect_items_again(const NodeGroupList& node_groups, const TerminalIndex& index, LargeGroupRewrites& large,
                         TextArray& items) {
  large.close();
  collect_items_reading(node_groups, index, items);
}

// The place to look on from after items i and j folded into the record
// `name`: the record takes i's place and j's goes, and the look goes on at
// the record. When an item of the record's name stood there already, the
// items are collected again and the look starts over.
size_t follow_merge(size_t i, size_t j, const std::string& name, bool name_was_new, const NodeGroupList& node_groups,
                    const TerminalIndex& index, ItemOrder& order, LargeGroupRewrites& large) {
  if (!name_was_new) {
    TextArray items;
    collect_items_again(node_groups, index, large, items);
    order.take(items);
    return 0;
  }
  order.by_middle_end.erase(order.items[i] + kEndMiddle);
  order.by_middle_end.erase(order.items[j] + kEndMiddle);
  order.items[i] = name;
  order.items[j].clear();
  order.by_middle_end.emplace(name + kEndMiddle, i);
  return i;
}

// Looks at item i: folds it with the first item after it that it pairs with
// (made gets the record). Gives the place to look on from: the next item's
// when it pairs with none.
size_t look_at(size_t i, NodeGroupList& node_groups, TerminalIndex& index, ItemOrder& order, PseudoTable& table,
               int& pseudo_count, PseudoComponent& record, TextArray& made, TextArray& candidates,
               std::vector<size_t>& partners, LargeGroupRewrites& large, bool owned) {
  const std::string& a = order.items[i];
  if (a.empty()) return i + 1;
  pairing_candidates(a, node_groups, index, candidates);
  partners.clear();
  for (const std::string& b : candidates) {
    const auto found = order.by_middle_end.find(b + kEndMiddle);
    if (found != order.by_middle_end.end() && found->second > i) partners.push_back(found->second);
  }
  note_texts_read(index, partners.size());
  std::sort(partners.begin(), partners.end());
  for (const size_t j : partners) {
    bool crossed = false;
    if (!items_pair(a, order.items[j], index, crossed)) continue;
    const bool name_was_new =
        merge_pair(a, order.items[j], crossed, node_groups, index, table, pseudo_count, record, large, owned);
    made.push_back(record.name);
    return follow_merge(i, j, record.name, name_was_new, node_groups, index, order, large);
  }
  return i + 1;
}

// How an item's ends stand in the groups, for the items it pairs with: each
// end in one group, when its class (the group of its ◎ end, and those of its
// outer ends, the lower place first) is that of exactly the items it pairs
// with, whichever way round; an end in none, when it pairs with no item; an
// end in several (a part named like a record), when only the meetings tell.
enum class Standing { kInOne, kNowhere, kInSeveral };

struct PairClass {
  int middle = 0, low = 0, high = 0;
  bool operator==(const PairClass&) const = default;
};

struct PairClassHash {
  size_t operator()(const PairClass& c) const {
    const uint64_t outer = uint64_t{static_cast<uint32_t>(c.low)} << 32 | static_cast<uint32_t>(c.high);
    return std::hash<uint64_t>()(outer ^ static_cast<uint64_t>(c.middle) * 0x9E3779B97F4A7C15ull);
  }
};

Standing pair_class(const std::string& item, const TerminalIndex& index, PairClass& c) {
  const GroupPlaces& middle = groups_holding(index, item + kEndMiddle);
  const GroupPlaces& left = groups_holding(index, item + kEndLeft);
  const GroupPlaces& right = groups_holding(index, item + kEndRight);
  if (middle.empty() || left.empty() || right.empty()) return Standing::kNowhere;
  if (middle.size() > 1 || left.size() > 1 || right.size() > 1) return Standing::kInSeveral;
  c.middle = middle.front();
  c.low = std::min(left.front(), right.front());
  c.high = std::max(left.front(), right.front());
  return Standing::kInOne;
}

// The look at every item in order, item by item through look_at.
void look_item_by_item(const TextArray& items, NodeGroupList& node_groups, TerminalIndex& index, PseudoTable& table,
                       int& pseudo_count, PseudoComponent& record, TextArray& made, LargeGroupRewrites& large,
                       bool owned) {
  ItemOrder order;
  order.take(items);
  TextArray candidates;
  std::vector<size_t> partners;
  for (size_t i = 0; i < order.items.size() && !past_step_limit(index);)
    i = look_at(i, node_groups, index, order, table, pseudo_count, record, made, candidates, partners, large, owned);
}

// The look at every item in order, as look_at makes it. When each end of
// every item stands in one group, an item pairs with the items of its class
// alone, and the record of a merge stands where the first item stood, in its
// class: each item not folded yet folds with every later item of its class
// in turn, read off the classes rather than the groups, so that a bank of
// items whose ends all stand at crowded nodes costs each item its class,
// not the node. Else item by item. When a record's name stood already, the
// items are collected again and the look starts over.
void look_in_order(TextArray items, NodeGroupList& node_groups, TerminalIndex& index, PseudoTable& table,
                   int& pseudo_count, PseudoComponent& record, TextArray& made, LargeGroupRewrites& large, bool owned) {
  std::vector<PairClass> classes;
  std::vector<Standing> standing;
  std::unordered_map<PairClass, std::vector<size_t>, PairClassHash> of_class;
  for (bool over = true; over;) {
    over = false;
    classes.assign(items.size(), PairClass{});
    standing.assign(items.size(), Standing::kNowhere);
    of_class.clear();
    for (size_t k = 0; k < items.size(); ++k) {
      standing[k] = pair_class(items[k], index, classes[k]);
      if (standing[k] == Standing::kInSeveral) {
        look_item_by_item(items, node_groups, index, table, pseudo_count, record, made, large, owned);
        return;
      }
      if (standing[k] == Standing::kInOne) of_class[classes[k]].push_back(k);
    }
    for (size_t i = 0; i < items.size() && !over; ++i) {
      if (standing[i] != Standing::kInOne) continue;
      const std::vector<size_t>& same = of_class.at(classes[i]);
      if (same.front() != i) continue;
      std::string a = items[i];
      for (size_t k = 1; k < same.size() && !over; ++k) {
        if (past_step_limit(index)) return;
        const std::string& b = items[same[k]];
        bool crossed = false;
        items_pair(a, b, index, crossed);
        over = !merge_pair(a, b, crossed, node_groups, index, table, pseudo_count, record, large, owned);
        made.push_back(record.name);
        a = record.name;
      }
    }
    if (over) collect_items_again(node_groups, index, large, items);
  }
}

// Whether the item stands with each end in one group and every one of them
// large: its partners are then looked up by its class rather than read off
// the groups (c gets the class).
bool crowded(const std::string& name, const NodeGroupList& node_groups, const TerminalIndex& index, PairClass& c) {
  if (pair_class(name, index, c) != Standing::kInOne) return false;
  for (const int g : {c.middle, c.low, c.high})
    if (node_groups[static_cast<size_t>(g)].terminals.size() <= kLargeNodeGroup) return false;
  return true;
}

// The memory's class of an item, kept in step with the groups once the
// memory is made: the item is entered again as it stands now, when crowded,
// or left out. Only the crowded items are looked up by their class, and the
// others of a crowded item's class stand in its groups: crowded too, as long
// as they stand there (a group grows no larger).
void remember_item(const std::string& name, const NodeGroupList& node_groups, const TerminalIndex& index,
                   const ItemHints& hints, ParallelPairMemory& memory) {
  if (!memory.made) return;
  const auto known = memory.class_of.find(name);
  if (known != memory.class_of.end()) {
    const auto members = memory.members.find(known->second);
    if (members != memory.members.end()) {
      members->second.erase(name);
      if (members->second.empty()) memory.members.erase(members);
    }
    memory.class_of.erase(known);
  }
  PairClass c;
  if (!crowded(name, node_groups, index, c)) return;
  const ParallelPairMemory::Class remembered{hints.group_identity(c.middle), hints.group_identity(c.low),
                                             hints.group_identity(c.high)};
  memory.class_of.emplace(name, remembered);
  memory.members[remembered].insert(name);
}

// Makes the memory for the run of hints the call has, from every item as the
// groups stand, unless it is made.
void make_memory(ParallelPairMemory& memory, const ItemHints& hints, const NodeGroupList& node_groups,
                 const TerminalIndex& index) {
  if (memory.made && memory.hint_run == hints.run()) return;
  memory.class_of.clear();
  memory.members.clear();
  memory.hint_run = hints.run();
  memory.made = true;
  TextArray items;
  collect_items_reading(node_groups, index, items);
  for (const std::string& item : items) remember_item(item, node_groups, index, hints, memory);
}

// The items that may pair with x: when x is crowded, the others of its class
// (the memory made when first asked); else those pairing_candidates reads
// off the groups.
void candidates_of(const std::string& x, const NodeGroupList& node_groups, const TerminalIndex& index,
                   const ItemHints& hints, ParallelPairMemory& memory, TextArray& candidates) {
  PairClass c;
  if (!crowded(x, node_groups, index, c)) {
    pairing_candidates(x, node_groups, index, candidates);
    return;
  }
  make_memory(memory, hints, node_groups, index);
  candidates.clear();
  for (const std::string& y : memory.members.at(memory.class_of.at(x)))
    if (y != x) candidates.push_back(y);
  note_texts_read(index, candidates.size());
}

// The pairs the hints allow, as look_at tries every pair: an item to look at
// (or a record of this call) pairs with any item after it, another item only
// with one to look at. Whatever the others pair with, they paired with it
// when they were last looked at. The items that may pair with one are read
// off the memory's classes: a record that the pair rule made where a bank's
// items stand costs its class, not the crowded nodes.
bool fold_hinted_pairs(ItemHints& hints, const TextArray& first_taken, NodeGroupList& node_groups,
                       TerminalIndex& index, PseudoTable& table, int& pseudo_count, PseudoComponent& record,
                       TextArray& made, LargeGroupRewrites& large, bool owned, ParallelPairMemory& memory) {
  std::unordered_set<std::string> fresh(first_taken.begin(), first_taken.end());
  if (memory.made && memory.hint_run != hints.run()) memory.made = false;
  for (const std::string& d : first_taken) remember_item(d, node_groups, index, hints, memory);
  TextArray taken, candidates, firsts, partners;
  std::unordered_map<std::string, size_t> first_at;  // each first's place in firsts
  auto before = [&hints](const std::string& x, const std::string& y) { return hints.before(x, y); };
  // The items that may be first of a pair that folds, in order: each class
  // met is read once.
  auto take_firsts = [&] {
    taken.clear();
    hints.take(ItemHints::kParallelPair, taken);
    for (const std::string& d : taken) remember_item(d, node_groups, index, hints, memory);
    fresh.insert(taken.begin(), taken.end());
    firsts.clear();
    std::unordered_set<const std::unordered_set<std::string>*> classes_read;
    for (const std::string& d : fresh) {
      if (past_step_limit(index)) break;
      if (!item_stands(index, d)) continue;
      firsts.push_back(d);
      const auto known = memory.class_of.find(d);
      if (known != memory.class_of.end() && !classes_read.insert(&memory.members.at(known->second)).second) continue;
      candidates_of(d, node_groups, index, hints, memory, candidates);
      bool crossed = false;
      for (const std::string& b : candidates)
        if (items_pair(b, d, index, crossed)) firsts.push_back(b);
    }
    note_texts_read(index, firsts.size());
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    std::sort(firsts.begin(), firsts.end(), before);
    first_at.clear();
    for (size_t k = 0; k < firsts.size(); ++k) first_at.emplace(firsts[k], k);
  };
  take_firsts();
  for (size_t i = 0; i < firsts.size() && !past_step_limit(index);) {
    std::string& a = firsts[i];
    if (a.empty()) {
      ++i;
      continue;
    }
    candidates_of(a, node_groups, index, hints, memory, candidates);
    partners.clear();
    const bool a_fresh = fresh.count(a) > 0;
    for (const std::string& b : candidates)
      if ((a_fresh || fresh.count(b)) && before(a, b)) partners.push_back(b);
    note_texts_read(index, partners.size());
    std::sort(partners.begin(), partners.end(), before);
    const std::string* b = nullptr;
    bool crossed = false;
    for (const std::string& partner : partners)
      if (items_pair(a, partner, index, crossed)) {
        b = &partner;
        break;
      }
    if (!b) {
      ++i;
      continue;
    }
    const bool name_was_new =
        merge_pair(a, *b, crossed, node_groups, index, table, pseudo_count, record, large, owned);
    made.push_back(record.name);
    hints.folded();
    fresh.insert(record.name);
    const auto b_at = first_at.find(*b);
    if (b_at != first_at.end()) firsts[b_at->second].clear();
    remember_item(a, node_groups, index, hints, memory);
    remember_item(*b, node_groups, index, hints, memory);
    remember_item(record.name, node_groups, index, hints, memory);
    a = record.name;
    first_at.emplace(a, i);
    // An item of the record's name stood there already: the look starts over.
    if (!name_was_new) {
      take_firsts();
      i = 0;
    }
  }
  return !made.empty();
}

}  // namespace

// The pairs are tried in order (i before j in the items' order); only the
// items whose ◎ end shares a group with that of item i can pair with it, and
// the ends' meetings are read off an index of the groups. A merge renames the
// first item's ends where they stand and takes out the second's: the record
// takes the first item's place in the order, and each earlier item meets it
// where it met the first item, which paired with none of them. So the look
// after a merge goes on at the record instead of starting over (it starts
// over only when the record's name stood among the items already). Where
// every end stands in one group, the items an item pairs with are those of
// its class (look_in_order), found without reading a group.
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_parallel_three_terminal_pair(node_groups, pseudo_table, pseudo_count, kept);
}

bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         KeptTerminalIndex& kept) {
  ParallelPairMemory memory;
  return reduce_parallel_three_terminal_pair(node_groups, pseudo_table, pseudo_count, kept, memory);
}

bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         KeptTerminalIndex& kept, ParallelPairMemory& memory) {
  PseudoComponent record = make_working_record();
  TextArray made;
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  TextArray taken;
  // The looks read the index and, but for the look by classes, the sizes of
  // the groups and the terminals of the groups of an item's end that hold the
  // fewest (what they read of a large group counts toward the fold's steps,
  // and stops the call past its limit): a large group the
  // merges and retags rewrite again and again (the supply's node of a bank of
  // pairs) is rewritten by place, a read of it meeting at worst items that
  // went, which pair with none.
  LargeGroupRewrites large(node_groups, index);
  if (kept.hints) kept.hints->take(ItemHints::kParallelPair, taken);
  const bool owned = kept.record_names_owned;
  if (kept.hints && !kept.hints->most(taken)) {
    fold_hinted_pairs(*kept.hints, taken, node_groups, index, pseudo_table, pseudo_count, record, made, large, owned,
                      memory);
  } else {
    // Every item looked at: the memory is made anew when next asked.
    memory.made = false;
    look_in_order(three_terminal_items_at_take(kept, node_groups), node_groups, index, pseudo_table, pseudo_count,
                  record, made, large, owned);
  }
  for (const std::string& name : made) retag(name, node_groups, index, pseudo_table, large);
  // A retag leaves a record standing by two ends, out of every class.
  if (kept.hints)
    for (const std::string& name : made) remember_item(name, node_groups, index, *kept.hints, memory);
  large.close();
  keep_terminal_index(kept, node_groups, !made.empty());
  return !made.empty();
}
