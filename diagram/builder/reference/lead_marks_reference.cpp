// The classification of three-terminal items into lead marks as it stood
// before: every group rewritten for each end renamed. Kept word for word for
// the reference test.
#include "diagram/builder/reference/reference_rules.h"

#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"

namespace reference {
namespace {

// Where the three ends of one item were found.
struct EndsFound {
  bool left = false, middle = false, right = false;  // ○ ◎ ●
  bool all_together = false, left_middle = false, left_right = false, middle_right = false;
};

EndsFound find_ends(const NodeGroupList& node_groups, const std::string& left, const std::string& middle,
                    const std::string& right) {
  EndsFound f;
  for (const NodeGroup& g : node_groups) {
    bool here_left = false, here_middle = false, here_right = false;
    if (!f.left && text_array_contains(g.terminals, left)) f.left = here_left = true;
    if (!f.middle && text_array_contains(g.terminals, middle)) f.middle = here_middle = true;
    if (!f.right && text_array_contains(g.terminals, right)) f.right = here_right = true;
    if (here_left && here_middle && here_right) f.all_together = true;
    else if (here_left && here_middle) f.left_middle = true;
    else if (here_left && here_right) f.left_right = true;
    else if (here_middle && here_right) f.middle_right = true;
    if (f.left && f.middle && f.right) break;
  }
  return f;
}

// One row of the classification: the mark and the renames of the item's
// ends (kDrop removes the end from its group, kKeep leaves it).
enum EndRename { kKeep, kUp, kDown, kDrop };
struct LeadRow {
  int variant;
  int circle_end_up;
  int circle_end_down;
  EndRename left, middle, right;  // what ○, ◎ and ● become
};

LeadRow choose_row(const EndsFound& f) {
  if (f.left && f.middle && f.right && !f.all_together && !f.left_middle && !f.left_right && !f.middle_right)
    return {0, 0, 0, kKeep, kKeep, kKeep};
  if (f.all_together) return {1, 0, 0, kUp, kDrop, kDrop};
  if (f.left_middle) return {2, 1, 0, kUp, kDrop, kDown};
  if (f.middle_right) return {2, 0, 0, kDown, kDrop, kUp};
  if (f.left_right) return {3, 0, 0, kUp, kDown, kDrop};
  if (f.left && f.right) return {4, 1, 0, kUp, kKeep, kDown};
  if (f.left && f.middle) return {5, 0, 1, kDown, kUp, kKeep};
  if (f.middle && f.right) return {5, 0, 0, kKeep, kUp, kDown};
  if (f.middle) return {6, 0, 0, kKeep, kUp, kKeep};
  if (f.left) return {4, 1, 0, kUp, kKeep, kKeep};
  return {4, 0, 0, kKeep, kKeep, kUp};
}

std::string renamed(const std::string& item, EndRename rename) {
  switch (rename) {
    case kUp: return item + kEndUp;
    case kDown: return item + kEndDown;
    default: return {};
  }
}

}  // namespace

int classify_three_terminal_items(NodeGroupList& node_groups, std::vector<DiagramLeadMark>& marks) {
  TextArray items;
  collect_three_terminal_items(node_groups, items);
  int three_ends = 0;
  for (const std::string& item : items) {
    const std::string left = item + kEndLeft, middle = item + kEndMiddle, right = item + kEndRight;
    const LeadRow row = choose_row(find_ends(node_groups, left, middle, right));
    marks.push_back(DiagramLeadMark{item, row.variant, row.circle_end_up, row.circle_end_down});
    if (row.variant == 0) {
      ++three_ends;
      continue;
    }
    const std::pair<const std::string&, EndRename> ends[] = {
        {left, row.left}, {middle, row.middle}, {right, row.right}};
    for (const auto& [end, rename] : ends)
      if (rename != kKeep)
        for (NodeGroup& g : node_groups) replace_terminals_in_node_group(g, end, renamed(item, rename));
  }
  return three_ends;
}

}  // namespace reference
