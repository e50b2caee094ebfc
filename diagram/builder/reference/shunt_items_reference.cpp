#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"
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
    if (f[1] && f[4]) s.left_right = b_up;
    else if (f[2] && f[3]) s.left_right = b_down;
    else if (f[1] && f[6]) s.left_mid = b_up;
    else if (f[2] && f[5]) s.left_mid = b_down;
    else if (f[3] && f[6]) s.right_mid = b_down;
    else if (f[4] && f[5]) s.right_mid = b_up;
  }
  return s;
}

void merge(const std::string& a, const ShuntTerminals& s, NodeGroupList& node_groups, PseudoTable& table,
           int& pseudo_count, PseudoComponent& record) {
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
  ::rewrite_node_groups(node_groups, pairs);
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
    merge(a, s, node_groups, pseudo_table, pseudo_count, record);
    return true;
  });
}

}  // namespace reference
