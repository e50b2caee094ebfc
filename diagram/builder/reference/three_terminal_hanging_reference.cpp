// The rule of a three-terminal item with hanging items at its ends as it
// stood before the look after a fold went on from the first item that can
// fold: the items collected again and tried from the first after every
// fold. Kept word for word for the reference test.
#include <algorithm>

#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/reference/reference_rules.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace reference {

namespace {

// Folds item x with its hanging terminals (empty where none); false when the
// case is none or all three ends.
bool fold_item(const std::string& x, const std::string& d_mid, const std::string& d_left, const std::string& d_right,
               NodeGroupList& node_groups, TerminalIndex& index, PseudoTable& table, int& pseudo_count,
               PseudoComponent& record) {
  const bool mid = !d_mid.empty(), left = !d_left.empty(), right = !d_right.empty();
  if ((!mid && !left && !right) || (mid && left && right)) return false;
  const std::string x_mid = x + kEndMiddle, x_left = x + kEndLeft, x_right = x + kEndRight;
  const double wx = component_layout_width(x, table), hx = component_layout_height(x, table);
  record.name = next_pseudo_name(pseudo_count);
  const std::string up = record.name + kEndUp, down = record.name + kEndDown;
  TerminalPairs first, second;
  if (left && !right && !mid) {
    record.type_symbol = kTypeExclamation;
    fill_text_array(record.members, x_mid, d_left);
    record.sides = {kLeft};
    record.width = max_of_two_reals(wx, width_of(d_left, table)) + 1.0;
    record.height = hx + height_of(d_left, table) + 0.25;
    first = {{x_mid, up}, {x_left, ""}, {x_right, down}, {d_left, ""}, {opposite_terminal(d_left), ""}};
  } else if (right && !left && !mid) {
    record.type_symbol = kTypeExclamation;
    fill_text_array(record.members, x_mid, d_right);
    record.sides = {kRight};
    record.width = max_of_two_reals(wx, width_of(d_right, table)) + 1.0;
    record.height = hx + height_of(d_right, table) + 0.25;
    first = {{x_mid, up}, {x_right, ""}, {x_left, down}, {d_right, ""}, {opposite_terminal(d_right), ""}};
  } else if (mid && !left && !right) {
    record.type_symbol = kTypeDollar;
    fill_text_array(record.members, x_left, d_mid);
    record.sides = {kLeft};
    record.width = wx + width_of(d_mid, table) + 0.75;
    record.height = hx + height_of(d_mid, table);
    first = {{x_mid, ""}, {x_left, up}, {x_right, down}, {d_mid, ""}, {opposite_terminal(d_mid), ""}};
  } else if (left && right) {
    record.type_symbol = kTypeCircumflex;
    fill_text_array(record.members, x_mid, d_left, d_right);
    record.sides = {kLeft};
    record.width = max_of_two_reals(width_of(d_left, table), wx + width_of(d_right, table)) + 0.5;
    record.height = height_of(d_left, table) + max_of_two_reals(height_of(d_right, table), hx) + 0.125;
    first = {{x_mid, up}, {x_left, ""}, {x_right, ""}};
    second = {{d_left, ""}, {opposite_terminal(d_left), ""}, {d_right, ""}, {opposite_terminal(d_right), ""}};
  } else if (mid && right) {
    record.type_symbol = kTypeTilde;
    fill_text_array(record.members, x_left, d_mid, d_right);
    record.sides = {kLeft};
    record.width = max_of_two_reals(width_of(d_mid, table), width_of(d_right, table)) + wx + 0.25;
    record.height = height_of(d_mid, table) + max_of_two_reals(height_of(d_right, table), hx);
    first = {{x_mid, ""}, {x_left, up}, {x_right, ""}};
    second = {{d_mid, ""}, {opposite_terminal(d_mid), ""}, {d_right, ""}, {opposite_terminal(d_right), ""}};
  } else {
    record.type_symbol = kTypeTilde;
    fill_text_array(record.members, x_right, d_mid, d_left);
    record.sides = {kRight};
    record.width = max_of_two_reals(width_of(d_mid, table), width_of(d_left, table)) + wx + 0.25;
    record.height = height_of(d_mid, table) + max_of_two_reals(height_of(d_left, table), hx);
    first = {{x_mid, ""}, {x_left, ""}, {x_right, up}};
    second = {{d_mid, ""}, {opposite_terminal(d_mid), ""}, {d_left, ""}, {opposite_terminal(d_left), ""}};
  }
  table.push_back(record);
  // Only the groups that hold an old text change (the new texts are the new
  // record's ends, none of them an old text of the second rewrite); the
  // index follows them.
  std::vector<int> places;
  for (const TerminalPairs* pairs : {&first, &second})
    for (const TerminalPair& pair : *pairs) {
      const GroupPlaces& holding = groups_holding(index, pair.old_text);
      places.insert(places.end(), holding.begin(), holding.end());
    }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  unindex_groups(node_groups, places, index);
  rewrite_node_groups_at(node_groups, first, places);
  if (!second.empty()) rewrite_node_groups_at(node_groups, second, places);
  index_groups(node_groups, places, index);
  return true;
}

}  // namespace

bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                               KeptTerminalIndex& kept) {
  // The ends are looked up in the index handed over from the rule before,
  // kept in step with the folds; the first look takes the items with it.
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  const bool result = fold_each_three_terminal_item(
      node_groups,
      [&](const std::string& x, bool, PseudoComponent& record) {
        const std::string d_mid = hanging_terminal_at(node_groups, index, x + kEndMiddle);
        const std::string d_left = hanging_terminal_at(node_groups, index, x + kEndLeft);
        const std::string d_right = hanging_terminal_at(node_groups, index, x + kEndRight);
        return fold_item(x, d_mid, d_left, d_right, node_groups, index, pseudo_table, pseudo_count, record);
      },
      &three_terminal_items_at_take(kept, node_groups));
  keep_terminal_index(kept, node_groups, result);
  return result;
}

bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count) {
  KeptTerminalIndex kept;
  return reference::reduce_three_terminal_with_dangling_items(node_groups, pseudo_table, pseudo_count, kept);
}

}  // namespace reference
