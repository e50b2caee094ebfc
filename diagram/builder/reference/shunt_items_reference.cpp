#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/reference/reference_rules.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace reference {
namespace {

struct ShuntTerminals {
  std::string left_right;  // across ○ and ●, its terminal at ○
  std::string left_mid;    // across ○ and ◎, its terminal at ○
  std::string right_mid;   // across ● and ◎, its terminal at ◎
};

// The record of a with the items across its ends, appended to the table, and
// the rewrite that folds them.
TerminalPairs make_record(const std::string& a, const ShuntTerminals& s, PseudoTable& table, int& pseudo_count,
                          PseudoComponent& record) {
  auto w = [&](const std::string& t) { return component_layout_width(component_of_terminal(t), table); };
  auto h = [&](const std::string& t) { return component_layout_height(component_of_terminal(t), table); };
  const double wa = component_layout_width(a, table), ha = component_layout_height(a, table);
  const std::string a_left = a + kEndLeft;
  const std::string& lr = s.left_right;
  const std::string& lm = s.left_mid;
  const std::string& rm = s.right_mid;
  const bool has_lr = !lr.empty(), has_lm = !lm.empty(), has_rm = !rm.empty();
  record.name = next_pseudo_name(pseudo_count);
  if (has_lr && !has_lm && !has_rm) {
    record.width = max_of_two_reals(wa, w(lr)) + 0.5;
    record.height = ha + h(lr);
    fill_text_array(record.members, a_left, lr);
    record.type_symbol = kTypeBoxVerticalLightAndHorizontalHeavy;
  } else if (has_lm && !has_lr && !has_rm) {
    record.width = wa + w(lm) + 0.5;
    record.height = ha + h(lm) + 0.375;
    fill_text_array(record.members, a_left, lm);
    record.type_symbol = kTypeBoxRightHeavyAndLeftVerticalLight;
  } else if (has_rm && !has_lr && !has_lm) {
    record.width = wa + w(rm) + 0.5;
    record.height = ha + h(rm) + 0.375;
    fill_text_array(record.members, a_left, rm);
    record.type_symbol = kTypeBoxRightDownHeavyAndLeftUpLight;
  } else if (!has_lr) {
    record.width = wa + w(lm) + w(rm) + 0.5;
    record.height = ha + max_of_two_reals(h(lm), h(rm)) + 0.375;
    fill_text_array(record.members, a_left, lm, rm);
    record.type_symbol = kTypeBoxUpHeavyAndDownHorizontalLight;
  } else if (!has_rm) {
    record.width = max_of_two_reals(w(lr), wa + w(lm)) + 0.5;
    record.height = ha + h(lr) + h(lm) + 0.375;
    fill_text_array(record.members, a_left, lr, lm);
    record.type_symbol = kTypeBoxDownHeavyAndUpHorizontalLight;
  } else if (!has_lm) {
    record.width = max_of_two_reals(w(lr), wa + w(rm)) + 0.5;
    record.height = ha + h(lr) + h(rm) + 0.375;
    fill_text_array(record.members, a_left, lr, rm);
    record.type_symbol = kTypeBoxRightLightAndLeftVerticalHeavy;
  } else {
    record.width = max_of_two_reals(w(lr), wa + w(lm) + w(rm)) + 0.5;
    record.height = ha + h(lr) + max_of_two_reals(h(lm), h(rm)) + 0.375;
    fill_text_array(record.members, a_left, lr, lm, rm);
    record.type_symbol = kTypeBoxVerticalHeavyAndHorizontalLight;
  }
  record.sides = {kLeft};
  table.push_back(record);
  TerminalPairs pairs = {{a_left, record.name + kEndLeft},
                         {a + kEndRight, record.name + kEndRight},
                         {a + kEndMiddle, record.name + kEndMiddle}};
  for (const std::string* x : {&lr, &lm, &rm})
    if (!x->empty()) {
      pairs.push_back({*x, ""});
      pairs.push_back({opposite_terminal(*x), ""});
    }
  return pairs;
}

// Which pair of a's ends item b stands across, from where b's ends meet a's:
// f[1] up and left, f[2] down and left, f[3] up and right, f[4] down and
// right, f[5] up and middle, f[6] down and middle.
void take_shunt(const bool (&f)[7], const std::string& b_up, const std::string& b_down, ShuntTerminals& s) {
  if (f[1] && f[4]) s.left_right = b_up;
  else if (f[2] && f[3]) s.left_right = b_down;
  else if (f[1] && f[6]) s.left_mid = b_up;
  else if (f[2] && f[5]) s.left_mid = b_down;
  else if (f[3] && f[6]) s.right_mid = b_down;
  else if (f[4] && f[5]) s.right_mid = b_up;
}

// Before the index: every group scanned for every candidate, the items tried
// again from the first after every fold.

ShuntTerminals find_shunts(const std::string& a, const TextArray& names, const NodeGroupList& node_groups) {
  ShuntTerminals s;
  const std::string a_left = a + kEndLeft, a_right = a + kEndRight, a_mid = a + kEndMiddle;
  for (const std::string& b : names) {
    if (b == kPseudoSourceItem || b == a) continue;
    const std::string b_up = b + kEndUp, b_down = b + kEndDown;
    bool f[7] = {};
    for (const NodeGroup& g : node_groups) {
      const TextArray& t = g.terminals;
      const bool has_up = text_array_contains(t, b_up), has_down = text_array_contains(t, b_down);
      if (!has_up && !has_down) continue;
      if (text_array_contains(t, a_left)) f[1] |= has_up, f[2] |= has_down;
      if (text_array_contains(t, a_right)) f[3] |= has_up, f[4] |= has_down;
      if (text_array_contains(t, a_mid)) f[5] |= has_up, f[6] |= has_down;
    }
    take_shunt(f, b_up, b_down, s);
  }
  return s;
}

// Before the fold's hints: one look over the whole list a call, the look
// after a fold going on at the record, read again when the record's name
// stood in the groups.

// What a call reads the groups through: the items' names in the order of
// their first terminals (the candidates across an item's ends are taken in
// it), an index of the groups, kept in step with the folds, and the items
// whose ∧ and ∨ ends stand in each two groups. A fold takes out the items it
// takes in and renames only three-terminal ends, so an item across two groups
// stays there, or goes (the index then says it meets nothing).
struct Look {
  TextArray names;
  TerminalIndex index;
  std::unordered_map<uint64_t, std::vector<size_t>> across;  // ∧ end's group, ∨ end's: the items' places

  static uint64_t key(int up_group, int down_group) {
    return uint64_t{static_cast<uint32_t>(up_group)} << 32 | static_cast<uint32_t>(down_group);
  }
  void read(const NodeGroupList& node_groups) {
    names.clear();
    collect_component_names(node_groups, names);
    build_terminal_index(node_groups, index);
    across.clear();
    for (size_t k = 0; k < names.size(); ++k) {
      if (names[k] == kPseudoSourceItem) continue;
      for (const int up : groups_holding(index, names[k] + kEndUp))
        for (const int down : groups_holding(index, names[k] + kEndDown)) across[key(up, down)].push_back(k);
    }
  }
};

// The items that may be across two of a's ends: those whose ∧ and ∨ ends
// stand in groups that hold ends of a. In the order of names, each once.
std::vector<size_t> shunt_candidates(const std::string& a, const std::string (&ends)[3], const Look& look) {
  std::vector<int> groups;
  for (const std::string& end : ends) {
    const GroupPlaces& places = groups_holding(look.index, end);
    groups.insert(groups.end(), places.begin(), places.end());
  }
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  std::vector<size_t> candidates;
  for (const int up : groups)
    for (const int down : groups) {
      const auto found = look.across.find(Look::key(up, down));
      if (found == look.across.end()) continue;
      for (const size_t place : found->second)
        if (look.names[place] != a) candidates.push_back(place);
    }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  return candidates;
}

// The items across two of a's ends, each kind the last in the order of names
// that is; whether a group holds both ends is read off the index.
ShuntTerminals find_shunts(const std::string& a, const Look& look) {
  const TerminalIndex& index = look.index;
  ShuntTerminals s;
  const std::string a_left = a + kEndLeft, a_right = a + kEndRight, a_mid = a + kEndMiddle;
  const std::string ends[3] = {a_left, a_right, a_mid};
  for (const size_t place : shunt_candidates(a, ends, look)) {
    const std::string& b = look.names[place];
    const std::string b_up = b + kEndUp, b_down = b + kEndDown;
    const GroupPlaces& up = groups_holding(index, b_up);
    const GroupPlaces& down = groups_holding(index, b_down);
    const GroupPlaces& left = groups_holding(index, a_left);
    const GroupPlaces& right = groups_holding(index, a_right);
    const GroupPlaces& mid = groups_holding(index, a_mid);
    const bool f[7] = {false,
                       places_meet(up, left),
                       places_meet(down, left),
                       places_meet(up, right),
                       places_meet(down, right),
                       places_meet(up, mid),
                       places_meet(down, mid)};
    take_shunt(f, b_up, b_down, s);
  }
  return s;
}

// Whether no group holds a terminal of the item named name.
bool no_terminal_of(const std::string& name, const TerminalIndex& index) {
  for (const char* end : {kEndUp, kEndDown, kEndMiddle, kEndLeft, kEndRight})
    if (!groups_holding(index, name + end).empty()) return false;
  return true;
}

// Folds a with the items across its ends into a new record; false when an
// item of the record's name stood in the groups before. Only the groups that
// hold a text the fold renames or removes change; the index follows them.
bool merge(const std::string& a, const ShuntTerminals& s, NodeGroupList& node_groups, TerminalIndex& index,
           PseudoTable& table, int& pseudo_count, PseudoComponent& record, LargeGroupRewrites& large) {
  const TerminalPairs pairs = make_record(a, s, table, pseudo_count, record);
  const bool name_was_new = no_terminal_of(record.name, index);
  std::vector<int> changed;
  rewrite_indexed_groups(node_groups, pairs, nullptr, index, changed, &large);
  return name_was_new;
}

// Whether no group holds a terminal of a or of the items across its ends
// any more: then the others keep their order.
bool all_gone(const std::string& a, const ShuntTerminals& s, const TerminalIndex& index) {
  if (!no_terminal_of(a, index)) return false;
  for (const std::string* x : {&s.left_right, &s.left_mid, &s.right_mid})
    if (!x->empty() && !no_terminal_of(component_of_terminal(*x), index)) return false;
  return true;
}

}  // namespace

bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count) {
  TextArray names;  // the items in the groups, once per look
  return fold_each_three_terminal_item(node_groups, [&](const std::string& a, bool first, PseudoComponent& record) {
    if (first) {
      names.clear();
      collect_component_names(node_groups, names);
    }
    const ShuntTerminals s = find_shunts(a, names, node_groups);
    if (s.left_right.empty() && s.left_mid.empty() && s.right_mid.empty()) return false;
    ::rewrite_node_groups(node_groups, make_record(a, s, pseudo_table, pseudo_count, record));
    return true;
  });
}

// The items are tried in order. A fold renames item a's ends where they
// stand into the record's three (an item of three ends is across no other's)
// and takes out the items across a's ends: no item tried before finds an
// item across its ends it did not find, and the others keep their order and
// that of their names. So the look after a fold goes on at the record, in
// a's place; it starts over when the record's name stood in the groups
// before, or a terminal of the items folded is left.
bool reduce_three_terminal_with_attached_items_in_one_look(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                                           int& pseudo_count) {
  TextArray items;
  collect_three_terminal_items(node_groups, items);
  if (items.empty()) return false;
  Look look;
  look.read(node_groups);
  PseudoComponent record = make_working_record();
  bool result = false;
  // The looks read the index alone: a large group the folds rewrite item
  // after item is rewritten by place, and stands whole again before the
  // groups are read.
  LargeGroupRewrites large(node_groups, look.index);
  for (size_t place = 0; place < items.size();) {
    const std::string a = items[place];
    const ShuntTerminals s = find_shunts(a, look);
    if (s.left_right.empty() && s.left_mid.empty() && s.right_mid.empty()) {
      ++place;
      continue;
    }
    result = true;
    const bool name_was_new = merge(a, s, node_groups, look.index, pseudo_table, pseudo_count, record, large);
    if (name_was_new && all_gone(a, s, look.index)) {
      items[place] = record.name;
      continue;
    }
    large.close();
    look.read(node_groups);
    items.clear();
    collect_three_terminal_items(node_groups, items);
    place = 0;
  }
  large.close();
  return result;
}

}  // namespace reference
