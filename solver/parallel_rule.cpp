// Parallel rule: items side by side between two node groups become "|".
#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
struct Match {
  size_t in_i;
  size_t in_j;
};

// The terminals of one group that the rule may fold.
struct Candidates {
  std::vector<size_t> positions;
  std::vector<unsigned long long> keys;
};

void collect_candidates(const NodeGroup& g, Candidates& c) {
  c.positions.clear();
  c.keys.clear();
  for (size_t a = 0; a < g.terminals.size(); ++a) {
    const std::string& t = g.terminals[a];
    if (t.empty() || is_three_terminal_end(t)) continue;
    c.positions.push_back(a);
    c.keys.push_back(terminal_key(t));
  }
}

// A terminal standing twice in a group (a wire from a terminal to itself, in
// a damaged file) is still one item: matching it twice would fold the item
// with itself again and again.
bool already_matched(const NodeGroup& gi, const NodeGroup& gj, const std::vector<Match>& matches,
                     const std::string& t, const std::string& u) {
  for (const Match& m : matches)
    if (gi.terminals[m.in_i] == t || gj.terminals[m.in_j] == u) return true;
  return false;
}

void collect_matches(const NodeGroup& gi, const Candidates& ci, const NodeGroup& gj,
                     const Candidates& cj, int mode, int include_multimeter,
                     std::vector<Match>& matches) {
  matches.clear();
  for (size_t a = 0; a < ci.positions.size(); ++a) {
    const std::string& t = gi.terminals[ci.positions[a]];
    for (size_t b = 0; b < cj.positions.size(); ++b)
      if (ci.keys[a] == cj.keys[b] && are_opposite_terminals(t, gj.terminals[cj.positions[b]]) &&
          is_foldable_in_mode(t, mode, include_multimeter) &&
          !already_matched(gi, gj, matches, t, gj.terminals[cj.positions[b]]))
        matches.push_back({ci.positions[a], cj.positions[b]});
  }
}
}  // namespace

int reduce_parallel_group(NodeGroupList& node_groups, int mode, int include_multimeter,
                          const ComponentList& components, PseudoTable& pseudo_table,
                          int& pseudo_count) {
  int result = 0;
  std::vector<Match> matches;
  std::vector<Candidates> candidates(node_groups.size());
  for (size_t g = 0; g < node_groups.size(); ++g) collect_candidates(node_groups[g], candidates[g]);
  // A fold only renames and deletes terminals of its two groups, so no group
  // before the first of them gains a partner: the next search may start there.
  size_t start = 0;
  for (;;) {
    size_t found_i = 0, found_j = 0;
    bool found = false;
    for (size_t i = start; i < node_groups.size() && !found; ++i) {
      if (node_groups[i].terminals.size() <= 2) continue;
      for (size_t j = i + 1; j < node_groups.size(); ++j) {
        if (node_groups[j].terminals.size() <= 2) continue;
        collect_matches(node_groups[i], candidates[i], node_groups[j], candidates[j], mode,
                        include_multimeter, matches);
        if (matches.size() >= 2) {
          found_i = i;
          found_j = j;
          found = true;
          break;
        }
      }
    }
    if (!found) return result;

    ++pseudo_count;
    const std::string name = "拟组件" + int_to_text(pseudo_count);
    NodeGroup& gi = node_groups[found_i];
    NodeGroup& gj = node_groups[found_j];
    // Positions refer to the groups as matched, so read every terminal first.
    TextArray ts, us;
    for (const Match& m : matches) {
      ts.push_back(gi.terminals[m.in_i]);
      us.push_back(gj.terminals[m.in_j]);
    }
    TextArray members;
    double width = 0, height = 0;
    for (size_t k = 0; k < ts.size(); ++k) {
      members.insert(members.begin(), ts[k]);
      if (mode == 4) {
        const std::string item = component_of_terminal(ts[k]);
        width = max_of_two_reals(component_layout_width(item, pseudo_table), width);
        height += component_layout_height(item, pseudo_table);
      }
      if (k == 0) {
        replace_terminals_in_node_group(gi, ts[k], name + "∧");
        replace_terminals_in_node_group(gj, us[k], name + "∨");
      } else {
        replace_terminals_in_node_group(gi, ts[k], "");
        replace_terminals_in_node_group(gj, us[k], "");
      }
    }
    PseudoComponent record;
    record.name = name;
    record.type_symbol = kTypeParallel;
    record.sides = {std::string()};
    record.members = members;
    if (mode == 1 || mode == 2)
      record.equivalent_resistance =
          equivalent_resistance(components, pseudo_table, members, kTypeParallel);
    if (mode == 4) {
      record.width = width + 0.5;
      record.height = height;
    }
    pseudo_table.push_back(std::move(record));
    collect_candidates(gi, candidates[found_i]);
    collect_candidates(gj, candidates[found_j]);
    start = found_i;
    result = 1;
  }
}
