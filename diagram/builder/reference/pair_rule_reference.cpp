// The pair rule of three-terminal items as it stood before its index: every
// ordered pair of items tried, every node group scanned for each pair with
// the terminal texts built on the way, and the scan started again from the
// first pair after every merge. Kept word for word for the reference test.
#include "diagram/builder/reference/reference_rules.h"

#include <vector>

#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

namespace reference {

namespace {

const char* const kSourceItem = "拟电源1";

// A lone neighbour or third terminal must be an end of a two-terminal item
// other than the pseudo source.
bool passes_filter(const std::string& terminal) {
  return component_of_terminal(terminal) != kSourceItem && is_three_terminal_end(terminal) == 0;
}

// The terminal on one side of a far-end meeting or a third-terminal lookup:
// an end of the item itself, or the far end of the lone neighbour at that end.
// Empty when the lone neighbour is missing.
std::string side_terminal(const std::string& item, const std::string* lone, int end, bool far) {
  if (!far) return item + three_terminal_end_glyph(end);
  if (lone[end].empty()) return {};
  return opposite_terminal(lone[end]);
}

}  // namespace

int node_touches_three_terminal_item(const NodeGroup& group, const std::string& item) {
  for (const std::string& terminal : group.terminals)
    for (int end = 0; end < kEndCount; ++end)
      if (terminal == item + three_terminal_end_glyph(end)) return 1;
  return 0;
}
std::string third_terminal_of_node(const std::string& first, const std::string& second, const TextArray& terminals) {
  bool first_found = false;
  bool second_found = false;
  std::string third;
  for (const std::string& terminal : terminals) {
    if (terminal == first) first_found = true;
    if (terminal == second) second_found = true;
    if (terminal != first && terminal != second && !terminal.empty()) third = terminal;
  }
  return first_found && second_found ? third : std::string();
}
void compute_shared_nodes_and_lone_neighbours(const NodeGroupList& node_groups, const std::string& item_i,
                                              const std::string& item_j, PairSignature& signature) {
  for (int a = 0; a < kEndCount; ++a) {
    for (int b = 0; b < kEndCount; ++b) signature.shared[a][b] = signature.alone[a][b] = 0;
    signature.lone_i[a].clear();
    signature.lone_j[a].clear();
  }
  for (const NodeGroup& group : node_groups) {
    const TextArray& terminals = group.terminals;
    for (int a = 0; a < kEndCount; ++a)
      for (int b = 0; b < kEndCount; ++b)
        if (text_array_contains(terminals, item_i + three_terminal_end_glyph(a)) &&
            text_array_contains(terminals, item_j + three_terminal_end_glyph(b))) {
          signature.shared[a][b] = 1;
          if (terminals.size() == 2) signature.alone[a][b] = 1;
        }
    // Ti◎, Tj◎, Ti○, Tj○, Ti●, Tj●.
    for (int end = 0; end < kEndCount; ++end)
      for (int side = 0; side < 2; ++side) {
        const std::string& own = side == 0 ? item_i : item_j;
        const std::string& partner = side == 0 ? item_j : item_i;
        const std::string own_end = own + three_terminal_end_glyph(end);
        if (!text_array_contains(terminals, own_end) || reference::node_touches_three_terminal_item(group, partner) ||
            terminals.size() != 2)
          continue;
        std::string other = other_terminal_of_pair(own_end, terminals);
        if (passes_filter(other)) (side == 0 ? signature.lone_i : signature.lone_j)[end] = other;
      }
  }
}
void compute_far_end_meetings(const NodeGroupList& node_groups, const std::string& item_i, const std::string& item_j,
                              PairSignature& signature) {
  signature.far_end.fill(0);
  // F01-F09 far end with far end, F10-F17 item_i's end with a far end of
  // item_j's side, F19-F27 a far end of item_i's side with item_j's end.
  struct Meeting {
    int number, end_i, end_j;
    bool far_i, far_j;
  };
  static const std::vector<Meeting> kMeetings = [] {
    std::vector<Meeting> meetings;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        const int end_i = kOuterEndOrder[a], end_j = kOuterEndOrder[b];
        meetings.push_back({1 + 3 * a + b, end_i, end_j, true, true});
        if (10 + 3 * a + b != 18) meetings.push_back({10 + 3 * a + b, end_i, end_j, false, true});
        meetings.push_back({19 + 3 * a + b, end_i, end_j, true, false});
      }
    return meetings;
  }();
  for (const Meeting& meeting : kMeetings) {
    const std::string first = side_terminal(item_i, signature.lone_i, meeting.end_i, meeting.far_i);
    const std::string second = side_terminal(item_j, signature.lone_j, meeting.end_j, meeting.far_j);
    if (first.empty() || second.empty()) continue;
    for (const NodeGroup& group : node_groups)
      if (text_array_contains(group.terminals, first) && text_array_contains(group.terminals, second)) {
        signature.far_end[meeting.number] = 1;
        break;
      }
  }
}
void compute_three_terminal_nodes(const NodeGroupList& node_groups, const std::string& item_i,
                                  const std::string& item_j, PairSignature& signature) {
  for (std::string& text : signature.third) text.clear();
  // Un, n = 12·A + 3·K + B + 1: A and B the ends in the order ○ ● ◎, K 0 end
  // with end, 1 item_i's end with a far end at item_j, 2 item_j's end with a
  // far end at item_i, 3 far end with far end.
  std::string first[37], second[37];
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 4; ++k)
      for (int b = 0; b < 3; ++b) {
        const int n = 12 * a + 3 * k + b + 1;
        const bool far_i = k == 2 || k == 3, far_j = k == 1 || k == 3;
        first[n] = side_terminal(item_i, signature.lone_i, kOuterEndOrder[a], far_i);
        second[n] = side_terminal(item_j, signature.lone_j, kOuterEndOrder[b], far_j);
      }
  for (const NodeGroup& group : node_groups) {
    if (group.terminals.size() != 3) continue;
    for (int n = 1; n <= 36; ++n) {
      if (first[n].empty() || second[n].empty()) continue;
      std::string found = reference::third_terminal_of_node(first[n], second[n], group.terminals);
      if (!found.empty() && passes_filter(found)) signature.third[n] = found;
    }
  }
}

namespace {

// One sweep over the ordered pairs: 1 when a block merged.
int sweep_three_terminal_pairs(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                               PseudoComponent& working_record, std::string& absorbed_item) {
  const std::vector<PatternBlock>& blocks = pattern_table();
  TextArray items;
  collect_three_terminal_items(node_groups, items);
  const size_t n = items.size();
  if (n < 2) return 0;
  PairSignature signature;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      reference::compute_shared_nodes_and_lone_neighbours(node_groups, items[i], items[j], signature);
      reference::compute_far_end_meetings(node_groups, items[i], items[j], signature);
      reference::compute_three_terminal_nodes(node_groups, items[i], items[j], signature);
      const PatternPair pair{items[i], items[j], signature};
      for (const PatternBlock& block : blocks)
        if (pattern_condition_holds(block, pair)) {
          merge_pattern_block(block, pair, node_groups, pseudo_table, pseudo_count, working_record, absorbed_item);
          return 1;
        }
    }
  return 0;
}

}  // namespace

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  PseudoComponent working_record;
  working_record.members = {""};
  working_record.sides = {""};
  std::string absorbed_item;
  while (sweep_three_terminal_pairs(node_groups, pseudo_table, pseudo_count, working_record, absorbed_item)) result = 1;
  return result;
}

}  // namespace reference
