// The rule of two three-terminal items joined end to end as it stood before
// its index: every pair of items tried with the node groups scanned for each
// pair of ends, and the pairs taken again from the first after every merge.
// Kept word for word for the reference test.
#include "diagram/builder/reference/reference_rules.h"

#include <cstdlib>

#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace reference {
namespace {

// The record of a pseudo item ("拟组件" in its name), or nullptr for a real
// item or a number that names no record.
PseudoComponent* pseudo_record(const std::string& item, PseudoTable& table) {
  const std::string prefix = kPseudoComponentPrefix;
  if (!gbk_contains(item, prefix) || item.size() <= prefix.size()) return nullptr;
  // Names count from 1 and the table from 0, so 拟组件3 is table[2]. Text without a leading number
  // reads as 0 and is turned away by the range check.
  const long k = std::strtol(item.c_str() + prefix.size(), nullptr, 10);
  if (k < 1 || static_cast<size_t>(k) > table.size()) return nullptr;
  return &table[static_cast<size_t>(k) - 1];
}

// Folds items a and b into a new "≡" record.
void merge_pair(const std::string& a, const std::string& b, bool crossed, NodeGroupList& node_groups,
                PseudoTable& table, int& pseudo_count, PseudoComponent& record, bool give) {
  record.name = next_pseudo_name(pseudo_count);
  // Both pointers lead into the table, so they must not be used after the push_back below, which
  // may move its storage.
  PseudoComponent* ra = pseudo_record(a, table);
  PseudoComponent* rb = pseudo_record(b, table);
  const std::string b_member = b + (crossed ? kEndRight : kEndLeft);
  // The flip has to come before the members are copied, so that b's members read in a's
  // orientation inside the new record. It changes b's own table entry as well.
  if (rb && crossed) flip_outer_end_glyphs(rb->members);
  if (!ra && !rb) {
    record.width = 2.5;
    record.height = 2.25;
    fill_text_array(record.members, a + kEndLeft, b_member);
  } else if (ra && !rb) {
    record.width = ra->width + 1;
    record.height = ra->height + 1;
    record.members = ra->members;
    record.members.push_back(b_member);
  } else if (!ra) {
    record.width = rb->width + 1;
    record.height = rb->height + 1;
    record.members = {a + kEndLeft};
    record.members.insert(record.members.end(), rb->members.begin(), rb->members.end());
  } else {
    // Two records of 2.5 by 2.25 give 4.5 by 4.25, the same as adding two plain items one at a
    // time to a single such record.
    record.width = ra->width + rb->width - 0.5;
    record.height = ra->height + rb->height - 0.25;
    record.members = ra->members;
    record.members.insert(record.members.end(), rb->members.begin(), rb->members.end());
  }
  record.type_symbol = kTypeIdenticalTo;
  // Clearing comes only after the members were copied above; the emptied records stay in the
  // table, so the numbers in later names still match their places.
  if (give && ra != rb) {
    if (ra) ra->members.clear();
    if (rb) rb->members.clear();
  }
  table.push_back(record);
  // Crossed or not, a's ends already stand in every node the pair shares, so they take the
  // record's name and b's ends simply go.
  reference::rewrite_node_groups(node_groups, {{a + kEndLeft, record.name + kEndLeft},
                                               {b + kEndLeft, ""},
                                               {a + kEndMiddle, record.name + kEndMiddle},
                                               {b + kEndMiddle, ""},
                                               {a + kEndRight, record.name + kEndRight},
                                               {b + kEndRight, ""}});
}

// Turns a "≡" record of this call with one or two free ends into a
// two-terminal or hanging record.
void retag(const std::string& name, NodeGroupList& node_groups, PseudoTable& table) {
  // Index 0 is ◎, 1 is ○ and 2 is ●, in the arrays and lambdas below alike. A group index of -1
  // means the end was found nowhere, as with a record that a later merge of the same call
  // absorbed; such a record passes through unchanged.
  const char* glyphs[3] = {kEndMiddle, kEndLeft, kEndRight};
  int group_of[3] = {-1, -1, -1};
  bool free_end[3] = {false, false, false};
  for (size_t g = 0; g < node_groups.size(); ++g)
    for (int e = 0; e < 3; ++e) {
      const std::string end = name + glyphs[e];
      if (!text_array_contains(node_groups[g].terminals, end)) continue;
      group_of[e] = static_cast<int>(g);
      // An end alone in its group is free. A merge can cause this: a node holding just a○ and b○
      // is left with the record's ○ only.
      if (node_groups[g].terminals.size() == 1) free_end[e] = true;
    }
  PseudoComponent* r = pseudo_record(name, table);
  if (!r) return;
  const std::string up = name + kEndUp, down = name + kEndDown;
  const std::string mid = name + kEndMiddle, left = name + kEndLeft, right = name + kEndRight;
  auto rewrite = [&](int e, const std::string& from, const std::string& to) {
    if (group_of[e] >= 0) replace_terminals_in_node_group(node_groups[group_of[e]], from, to);
  };
  // The group is emptied but kept in the list, so the indexes in group_of stay valid.
  auto empty = [&](int e) {
    if (group_of[e] >= 0) node_groups[group_of[e]].terminals.clear();
  };
  // Used just where ◎ stays joined and an outer end is free: 2.5 by 2.25 becomes 2.75 by 2.375.
  auto grow = [&] {
    r->width += 0.25;
    r->height += 0.125;
  };
  // One free end leaves two joined ends, which become ∧ and ∨; two free ends leave one, which
  // becomes ∧. With none or all three free no branch matches, and the record keeps its type and
  // ends.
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
    // Here the side names the outer end still joined, ●, whereas in the two branches above it
    // names the free one.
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

}  // namespace

bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  return reduce_parallel_three_terminal_pair(node_groups, pseudo_table, pseudo_count, false);
}

// Merges pairs until no two items match, and only then retags the records made, when their free
// ends are final for this call.
bool reduce_parallel_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                         bool records_give_members) {
  int result = 0;
  PseudoComponent record = make_working_record();
  TextArray made;
  for (int restart = 1; restart;) {
    restart = 0;
    TextArray items;
    // Collected anew after each merge, because the old list still names the two absorbed items.
    // The new record is now an item itself, so three items in parallel fold in two merges.
    collect_three_terminal_items(node_groups, items);
    for (size_t i = 0; i < items.size() && !restart; ++i)
      for (size_t j = i + 1; j < items.size() && !restart; ++j) {
        const std::string& a = items[i];
        const std::string& b = items[j];
        const int mid_mid = terminals_meet(node_groups, a + kEndMiddle, b + kEndMiddle);
        const int left_left = terminals_meet(node_groups, a + kEndLeft, b + kEndLeft);
        const int right_right = terminals_meet(node_groups, a + kEndRight, b + kEndRight);
        const int left_right = terminals_meet(node_groups, a + kEndLeft, b + kEndRight);
        const int right_left = terminals_meet(node_groups, a + kEndRight, b + kEndLeft);
        // ◎ must meet ◎, and the outer ends must meet either straight, ○ with ○ and ● with ●, or
        // crossed, ○ with ●.
        if (!(mid_mid && ((left_left && right_right) || (left_right && right_left)))) continue;
        // If all outer ends share one node, both ways hold and the pair counts as straight.
        merge_pair(a, b, !left_left, node_groups, pseudo_table, pseudo_count, record, records_give_members);
        made.push_back(pseudo_table.back().name);
        restart = result = 1;
      }
  }
  if (result)
    for (const std::string& name : made) retag(name, node_groups, pseudo_table);
  return result;
}

}  // namespace reference
