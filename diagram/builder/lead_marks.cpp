#include "diagram/builder/lead_marks.h"

#include <string_view>
#include <unordered_map>
#include <utility>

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

// The renames of the items' ends. Made one after the other, each rename
// reads the whole group, and the supply's node holds an end of every item of
// a bank. After its first few renames, the renames of a large group are put
// off and made at the end in one pass over the group, each terminal taking
// the new text of the end it is: no two renames name the same end (the items
// differ), and no new text is an end renamed (a new text ends in ∧ or ∨, an
// end in ○, ◎ or ●), so no rename meets what an earlier one wrote. A group
// with renames put off stays large, as nothing changes it until the end.
class EndRenames {
 public:
  void rename(NodeGroupList& node_groups, int g, const std::string& end, std::string new_text) {
    NodeGroup& group = node_groups[static_cast<size_t>(g)];
    if (group.terminals.size() > kLargeNodeGroup) {
      if (made_at_once_.empty()) made_at_once_.assign(node_groups.size(), 0);
      int& made = made_at_once_[static_cast<size_t>(g)];
      if (made == kFew) {
        put_off_.push_back({g, static_cast<int>(pairs_.size())});
        pairs_.emplace_back(end, std::move(new_text));
        return;
      }
      ++made;
    }
    replace_terminals_in_node_group(group, end, new_text);
  }

  // The renames put off, one pass a group.
  void finish(NodeGroupList& node_groups) {
    if (put_off_.empty()) return;
    // The pairs by group (counted, then placed), each group's in the order they came.
    std::vector<size_t> first(node_groups.size() + 1, 0);
    for (const PutOff& p : put_off_) ++first[static_cast<size_t>(p.group) + 1];
    for (size_t g = 1; g < first.size(); ++g) first[g] += first[g - 1];
    std::vector<size_t> next(first.begin(), first.end() - 1);
    std::vector<int> pairs_by_group(put_off_.size());
    for (const PutOff& p : put_off_) pairs_by_group[next[static_cast<size_t>(p.group)]++] = p.pair;
    std::unordered_map<std::string_view, const std::string*> new_text_of;
    for (size_t g = 0; g + 1 < first.size(); ++g) {
      if (first[g] == first[g + 1]) continue;
      new_text_of.clear();
      for (size_t k = first[g]; k < first[g + 1]; ++k) {
        const auto& [end, new_text] = pairs_[static_cast<size_t>(pairs_by_group[k])];
        new_text_of.emplace(end, &new_text);
      }
      rewrite_terminals(node_groups[g].terminals, [&](const std::string& t) -> const std::string* {
        const auto found = new_text_of.find(t);
        return found == new_text_of.end() ? nullptr : found->second;
      });
    }
  }

 private:
  static constexpr int kFew = 8;
  struct PutOff {
    int group, pair;
  };
  std::vector<int> made_at_once_;                           // by group, the renames made at once in a large one
  std::vector<PutOff> put_off_;                             // in the order they came
  std::vector<std::pair<std::string, std::string>> pairs_;  // end, new text (empty: the end goes)
};

}  // namespace

int classify_three_terminal_items(NodeGroupList& node_groups, std::vector<DiagramLeadMark>& marks) {
  TextArray items;
  collect_three_terminal_items(node_groups, items);
  // Renaming one item's ends moves no other item's ends: the index of the
  // groups as they came stays right for every item's own ends.
  TerminalIndex index;
  build_terminal_index(node_groups, index);
  EndRenames renames;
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
        for (const int g : groups_holding(index, end)) renames.rename(node_groups, g, end, renamed(item, rename));
  }
  renames.finish(node_groups);
  return three_ends;
}
