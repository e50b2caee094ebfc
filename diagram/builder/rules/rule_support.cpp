#include "diagram/builder/rules/rule_support.h"

#include "diagram/builder/rules.h"

PseudoComponent make_working_record() {
  PseudoComponent record;
  record.members = {""};
  record.sides = {""};
  return record;
}

std::string next_pseudo_name(int& pseudo_count) {
  ++pseudo_count;
  return kPseudoComponentPrefix + std::to_string(pseudo_count);
}

void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs) {
  for (NodeGroup& group : node_groups) {
    for (size_t at = 0; at < pairs.size(); at += 5) {
      std::string texts[10];
      for (size_t k = 0; k < 5 && at + k < pairs.size(); ++k) {
        texts[2 * k] = pairs[at + k].old_text;
        texts[2 * k + 1] = pairs[at + k].new_text;
      }
      replace_terminals_in_node_group(group, texts[0], texts[1], texts[2], texts[3], texts[4],
                                      texts[5], texts[6], texts[7], texts[8], texts[9]);
    }
  }
}

bool terminals_meet(const NodeGroupList& node_groups, const std::string& x, const std::string& y) {
  for (const NodeGroup& group : node_groups)
    if (text_array_contains(group.terminals, x) && text_array_contains(group.terminals, y)) return 1;
  return 0;
}

std::string hanging_terminal_at(const NodeGroupList& node_groups, const std::string& end) {
  std::string found;
  for (const NodeGroup& group : node_groups) {
    if (group.terminals.size() != 2 || !text_array_contains(group.terminals, end)) continue;
    for (const std::string& t : group.terminals) {
      if (t == end) continue;
      if (component_of_terminal(t) == kPseudoSourceItem) break;
      if (classify_terminal_end(node_groups, t) == TerminalEnd::kHangsFree) {
        found = t;
        break;
      }
    }
  }
  return found;
}
