#include "diagram/core/node_group_preparation.h"

#include <string_view>
#include <unordered_set>

#include "base/gbk.h"
#include "base/symbols.h"

void rename_three_terminal_ends(NodeGroup& group) {
  for (std::string& t : group.terminals) {
    // Every name renamed holds 左 or 右; a text without their bytes keeps its name.
    if (t.find("左") == std::string::npos && t.find("右") == std::string::npos) continue;
    t = gbk_replace_all(t, "左∧", kEndLeft);
    t = gbk_replace_all(t, "左∨", kEndMiddle);
    t = gbk_replace_all(t, "右∧", kEndMiddle);
    t = gbk_replace_all(t, "右∨", kEndRight);
  }
}

void keep_each_terminal_once(NodeGroupList& node_groups, const TextArray& wired) {
  // Texts are looked up in sets: a board node, or the return rail of a
  // ladder, holds thousands of terminals.
  std::unordered_set<std::string_view> wired_texts;
  auto both_terminals_wired = [&](const std::string& t) {
    if (gbk_last_char(t) != kEndMiddle) return false;
    if (wired_texts.empty()) wired_texts.insert(wired.begin(), wired.end());
    const std::string item = component_of_terminal(t);
    return wired_texts.count(item + "左∨") && wired_texts.count(item + "右∧");
  };
  // A group of a few terminals is searched; a larger one looked up.
  constexpr size_t kSearched = 16;
  std::vector<char> first;
  NodeGroupList kept;
  for (NodeGroup& group : node_groups) {
    const TextArray& terminals = group.terminals;
    first.assign(terminals.size(), 1);
    if (terminals.size() <= kSearched) {
      for (size_t k = 1; k < terminals.size(); ++k)
        for (size_t before = 0; before < k && first[k]; ++before)
          if (terminals[before] == terminals[k]) first[k] = 0;
    } else {
      std::unordered_set<std::string_view> met;
      met.reserve(terminals.size());
      for (size_t k = 0; k < terminals.size(); ++k) first[k] = met.insert(terminals[k]).second;
    }
    TextArray once;
    for (size_t k = 0; k < terminals.size(); ++k)
      if (first[k]) once.push_back(std::move(group.terminals[k]));
    const bool joins_nothing = once.size() == 1 && (group.terminals.size() > 1 || both_terminals_wired(once[0]));
    if (!joins_nothing) kept.push_back(NodeGroup{std::move(once)});
  }
  node_groups = std::move(kept);
}

void keep_source_connected_groups(NodeGroupList& node_groups) {
  NodeGroupList pending = std::move(node_groups);
  std::unordered_set<std::string> reached{"电源1"};
  NodeGroupList kept;
  bool kept_any = true;
  while (kept_any) {
    kept_any = false;
    NodeGroupList next;
    for (NodeGroup& group : pending) {
      bool joined = false;
      for (const std::string& t : group.terminals)
        if (reached.count(component_of_terminal(t))) joined = true;
      if (!joined) {
        next.push_back(std::move(group));
        continue;
      }
      for (const std::string& t : group.terminals) reached.insert(component_of_terminal(t));
      kept.push_back(std::move(group));
      kept_any = true;
    }
    pending = std::move(next);
  }
  node_groups = std::move(kept);
}

void collect_three_terminal_items(const NodeGroupList& node_groups, TextArray& items) {
  std::unordered_set<std::string> met(items.begin(), items.end());
  for (const NodeGroup& group : node_groups)
    for (const std::string& t : group.terminals)
      if (is_three_terminal_end(t)) {
        std::string item = component_of_terminal(t);
        if (met.insert(item).second) items.push_back(std::move(item));
      }
}
