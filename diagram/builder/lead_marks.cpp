#include "diagram/builder/lead_marks.h"

#include "base/symbols.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"

namespace {

// Where the three ends of one item were found.
struct EndsFound {
  bool left = false, middle = false, right = false;  // ○ ◎ ●
  bool all_together = false, left_middle = false, left_right = false, middle_right = false;
};

// The ends as a scan of the groups in order finds them: the first group
// that holds each end counts, read off the index.
EndsFound find_ends(const TerminalIndex& index, const std::string& left, const std::string& middle,
                    const std::string& right) {
  auto first_group = [&index](const std::string& end) {
    const GroupPlaces& places = groups_holding(index, end);
    return places.empty() ? -1 : places.front();
  };
  const int l = first_group(left), m = first_group(middle), r = first_group(right);
  EndsFound f;
  f.left = l >= 0;
  f.middle = m >= 0;
  f.right = r >= 0;
  if (f.left && l == m && l == r) f.all_together = true;
  else if (f.left && l == m) f.left_middle = true;
  else if (f.left && l == r) f.left_right = true;
  else if (f.middle && m == r) f.middle_right = true;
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
  // Renaming one item's ends moves no other item's ends: the index of the
  // groups as they came stays right for every item's own ends.
  TerminalIndex index;
  build_terminal_index(node_groups, index);
  int three_ends = 0;
  for (const std::string& item : items) {
    const std::string left = item + kEndLeft, middle = item + kEndMiddle, right = item + kEndRight;
    const LeadRow row = choose_row(find_ends(index, left, middle, right));
    marks.push_back(DiagramLeadMark{item, row.variant, row.circle_end_up, row.circle_end_down});
    if (row.variant == 0) {
      ++three_ends;
      continue;
    }
    const std::pair<const std::string&, EndRename> ends[] = {
        {left, row.left}, {middle, row.middle}, {right, row.right}};
    for (const auto& [end, rename] : ends)
      if (rename != kKeep)
        for (const int g : groups_holding(index, end))
          replace_terminals_in_node_group(node_groups[static_cast<size_t>(g)], end, renamed(item, rename));
  }
  return three_ends;
}
