#include "diagram/core/node_group_preparation.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/gbk.h"
#include "base/symbols.h"

// Each rename replaces every match at a character boundary in turn; as no
// new text holds 左 or 右 and no two old texts overlap, one walk over the
// characters renames the same.
void rename_three_terminal_ends(NodeGroup& group) {
  static const std::string_view kOlds[4] = {"左∧", "左∨", "右∧", "右∨"};
  static const char* const kNews[4] = {kEndLeft, kEndMiddle, kEndMiddle, kEndRight};
  std::string renamed;
  for (std::string& t : group.terminals) {
    // Every name renamed holds 左 or 右; a text without their bytes keeps its name.
    if (t.find("左") == std::string::npos && t.find("右") == std::string::npos) continue;
    renamed.clear();
    for (size_t at = 0; at < t.size();) {
      int k = 0;
      while (k < 4 && std::string_view(t).substr(at, kOlds[k].size()) != kOlds[k]) ++k;
      if (k < 4) {
        renamed += kNews[k];
        at += kOlds[k].size();
        continue;
      }
      const int length = gbk_char_len(t, at);
      renamed.append(t, at, static_cast<size_t>(length));
      at += static_cast<size_t>(length);
    }
    t = renamed;
  }
}

void keep_each_terminal_once(NodeGroupList& node_groups, const TextArray& wired) {
  // Texts are looked up in sets: a board node, or the return rail of a
  // ladder, holds thousands of terminals. The wired terminals are read
  // through for the first few sliders asked about, and put in a set only
  // when more are asked about (most circuits ask about none or a few).
  constexpr int kReadThroughWired = 4;
  int wired_asked = 0;
  std::unordered_set<std::string_view> wired_texts;
  auto is_wired = [&](const std::string& text) {
    if (wired_asked <= kReadThroughWired) return std::find(wired.begin(), wired.end(), text) != wired.end();
    return wired_texts.count(text) > 0;
  };
  auto both_terminals_wired = [&](const std::string& t) {
    if (gbk_last_char(t) != kEndMiddle) return false;
    if (++wired_asked > kReadThroughWired && wired_texts.empty()) wired_texts.insert(wired.begin(), wired.end());
    const std::string item = component_of_terminal(t);
    return is_wired(item + "左∨") && is_wired(item + "右∧");
  };
  // A group of a few terminals is searched; a larger one looked up.
  constexpr size_t kSearched = 16;
  std::vector<char> first;
  NodeGroupList kept;
  kept.reserve(node_groups.size());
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

// The groups are read pass after pass, each in order: a group with an item
// reached so far is kept, and its items are reached; a pass that keeps none
// ends the reading. A group reached from one kept later in its pass is kept in
// the next pass, one reached from a group kept earlier in the same pass. The
// groups each item stands in are looked up, so that every group is read once
// and the passes are followed by a heap of the groups that can be kept.
void keep_source_connected_groups(NodeGroupList& node_groups) {
  std::unordered_map<std::string, std::vector<size_t>> standing;  // item -> its groups, in order
  for (size_t g = 0; g < node_groups.size(); ++g)
    for (const std::string& t : node_groups[g].terminals) {
      std::vector<size_t>& groups = standing[component_of_terminal(t)];
      if (groups.empty() || groups.back() != g) groups.push_back(g);
    }
  std::vector<char> can_keep(node_groups.size(), 0);
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> this_pass;
  std::vector<size_t> next_pass;
  std::unordered_set<std::string> reached;
  size_t read_to = 0;  // the place of the pass's last kept group, plus one
  auto reach = [&](const std::string& item) {
    if (!reached.insert(item).second) return;
    const auto found = standing.find(item);
    if (found == standing.end()) return;
    for (const size_t g : found->second) {
      if (can_keep[g]) continue;
      can_keep[g] = 1;
      if (g >= read_to) this_pass.push(g);
      else next_pass.push_back(g);
    }
  };
  reach("电源1");
  NodeGroupList kept;
  for (;;) {
    if (this_pass.empty()) {
      if (next_pass.empty()) break;
      for (const size_t g : next_pass) this_pass.push(g);
      next_pass.clear();
      read_to = 0;
    }
    const size_t g = this_pass.top();
    this_pass.pop();
    read_to = g + 1;
    for (const std::string& t : node_groups[g].terminals) reach(component_of_terminal(t));
    kept.push_back(std::move(node_groups[g]));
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
