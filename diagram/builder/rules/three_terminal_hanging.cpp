#include <algorithm>
#include <numeric>

#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace {

// What a fold rewrote: the groups it changed, or every group when the
// record's ends stood in the groups before (an item may have read them
// anywhere), and the rewrite.
struct Folded {
  std::vector<int> changed;
  TerminalPairs first, second;
};

// Folds item x with its hanging terminals (empty where none); false when the
// case is none or all three ends.
bool fold_item(const std::string& x, const std::string& d_mid, const std::string& d_left, const std::string& d_right,
               NodeGroupList& node_groups, TerminalIndex& index, PseudoTable& table, int& pseudo_count,
               PseudoComponent& record, Folded& folded, LargeGroupRewrites& large) {
  const bool mid = !d_mid.empty(), left = !d_left.empty(), right = !d_right.empty();
  if ((!mid && !left && !right) || (mid && left && right)) return false;
  const std::string x_mid = x + kEndMiddle, x_left = x + kEndLeft, x_right = x + kEndRight;
  const double wx = component_layout_width(x, table), hx = component_layout_height(x, table);
  record.name = next_pseudo_name(pseudo_count);
  const std::string up = record.name + kEndUp, down = record.name + kEndDown;
  const bool name_was_new = groups_holding(index, up).empty() && groups_holding(index, down).empty();
  TerminalPairs& first = folded.first;
  TerminalPairs& second = folded.second;
  second.clear();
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
  std::vector<int>& changed = folded.changed;
  rewrite_indexed_groups(node_groups, first, &second, index, changed, &large);
  if (!name_was_new) {
    changed.resize(node_groups.size());
    std::iota(changed.begin(), changed.end(), 0);
  }
  return true;
}

}  // namespace

bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_three_terminal_with_dangling_items(node_groups, pseudo_table, pseudo_count, kept);
}

bool reduce_three_terminal_with_dangling_items(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                               KeptTerminalIndex& kept) {
  // The ends are looked up in the index handed over from the rule before,
  // kept in step with the folds; the first look takes the items with it. An
  // item that folded nothing is tried again only when a fold changes a group
  // it read, and the look after a fold starts at the first item to try: as
  // the look from the first item, since the others fold nothing again. The
  // item a fold takes goes, and the others keep their order (the record's
  // ends are two-terminal).
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  PseudoComponent record = make_working_record();
  TryReads read;
  Folded folded;
  // The looks read the index and the sizes of the groups, and groups of two
  // whole: a large group the folds rewrite item after item (the node of a
  // bank's items, each with a hanging part) is rewritten by place.
  LargeGroupRewrites large(node_groups, index);
  auto try_item = [&](const std::string& x) {
    read.clear();
    const std::string d_mid = hanging_terminal_at(node_groups, index, x + kEndMiddle, &read);
    const std::string d_left = hanging_terminal_at(node_groups, index, x + kEndLeft, &read);
    const std::string d_right = hanging_terminal_at(node_groups, index, x + kEndRight, &read);
    return fold_item(x, d_mid, d_left, d_right, node_groups, index, pseudo_table, pseudo_count, record, folded,
                     large);
  };
  auto over_every_item = [&] {
    ItemsToTry items;
    items.take(three_terminal_items_at_take(kept, node_groups), node_groups.size());
    bool any = false;
    for (size_t place; !past_step_limit(index) && items.next(place);) {
      if (!try_item(items.item(place))) {
        items.tried(place, read, node_groups);
        continue;
      }
      any = true;
      items.remove(place);
      for (const int g : folded.changed) items.changed(g, folded.first, &folded.second, node_groups);
    }
    return any;
  };
  const bool result =
      kept.hints ? try_hinted_items(*kept.hints, ItemHints::kWithHanging, index, try_item, over_every_item)
                 : over_every_item();
  large.close();
  keep_terminal_index(kept, node_groups, result);
  return result;
}
