// The folding rules as they stood before the terminal index (string
// scans over the node groups, the parallel search over every pair of
// groups), kept word for word against the indexed ones: on the solver's
// kinds of test circuits and on the benchmark's ladders both must leave the
// same node groups, pseudo tables and solve results, bit for bit. One thing
// is as it stands now rather than as it stood: the far end of a text
// without an ∧/∨ end matches no text of a group (see are_opposite_terminals).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "model/lamp.h"
#include "solver/internal.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/testdata/part_states_on_lists.h"
#include "solver/working_set.h"

namespace before {

double equivalent_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const TextArray& members,
                             const std::string& type_symbol);

namespace {
// 1 when the last character of the text is the two-byte mark. Walks the
// characters without building the last one: the rules ask this thousands
// of times per solve.
bool last_char_is(const std::string& text, const char* mark) {
  if (text.size() < 2 || text.compare(text.size() - 2, 2, mark) != 0) return false;
  size_t i = 0;
  while (i + 2 < text.size()) i += static_cast<size_t>(gbk_char_len(text, i));
  return i == text.size() - 2;
}
}  // namespace

// A text without an ∧/∨ end is opposite to none: its far end, written
// kNoTerminal, is no terminal. (The rules once matched it with a text
// "※§※" that a file put in a group, or with one keyed like it; the
// indexed rules keep a far end of their own that no text equals.)
bool are_opposite_terminals(const std::string& a, const std::string& b) {
  const bool up = last_char_is(a, kEndUp);
  if (!up && !last_char_is(a, kEndDown)) return false;
  return a.size() == b.size() && b.compare(b.size() - 2, 2, up ? kEndDown : kEndUp) == 0 &&
         a.compare(0, a.size() - 2, b, 0, b.size() - 2) == 0;
}

// Whether a group's text is the far end `far` (an opposite_terminal): the
// far end of a text without an end mark is none.
bool is_far_end(const std::string& far, const std::string& text) { return far != kNoTerminal && far == text; }

// An old text of a rewrite: a text, or a far end (an opposite_terminal),
// none for a text without an end mark.
using OldText = std::optional<std::string>;
OldText far_end(const std::string& t) {
  const std::string far = opposite_terminal(t);
  if (far == kNoTerminal) return std::nullopt;
  return far;
}

// replace_terminals_in_node_group, a pair whose old text is no far end left
// out (it matches nothing): the first pair given is compared even when
// empty, the others only when not.
void replace_terminals(NodeGroup& group, std::initializer_list<std::pair<OldText, std::string>> pairs) {
  TextArray result;
  for (const std::string& t : group.terminals) {
    const std::string* replacement = nullptr;
    bool first = true;
    for (const auto& [old_text, new_text] : pairs) {
      const bool compared = old_text && (first || !old_text->empty());
      first = false;
      if (compared && t == *old_text) {
        replacement = &new_text;
        break;
      }
    }
    if (!replacement) result.push_back(t);
    else if (!replacement->empty()) result.push_back(*replacement);
  }
  group.terminals = std::move(result);
}

// Cheap keys for the rules' pairwise scans: the length and the four bytes
// before the end mark (where the serial digits sit), so a terminal and its
// opposite share a key, and equal texts always do. Only a filter: texts with
// equal keys are still compared.
inline unsigned long long terminal_key(const std::string& t) {
  unsigned long long key = t.size();
  const size_t end = t.size() >= 2 ? t.size() - 2 : 0;
  for (size_t k = end >= 4 ? end - 4 : 0; k < end; ++k) key = (key << 8) | static_cast<unsigned char>(t[k]);
  return key;
}

namespace {
// Position of the first group after i that shares a terminal with group i,
// or 0; shared[] marks the terminals of that group that group i holds.
size_t first_sharing_group(const NodeGroupList& groups, size_t i, std::vector<char>& shared) {
  const TextArray& a = groups[i].terminals;
  std::vector<unsigned long long> keys;
  keys.reserve(a.size());
  for (const std::string& t : a) keys.push_back(terminal_key(t));
  for (size_t j = i + 1; j < groups.size(); ++j) {
    const TextArray& b = groups[j].terminals;
    shared.assign(b.size(), 0);
    bool any = false;
    for (size_t k = 0; k < b.size(); ++k) {
      const unsigned long long key = terminal_key(b[k]);
      for (size_t m = 0; m < a.size(); ++m)
        if (keys[m] == key && b[k] == a[m]) {
          shared[k] = 1;
          any = true;
          break;
        }
    }
    if (any) return j;
  }
  return 0;
}
}  // namespace

void merge_node_groups(NodeGroupList& node_groups) {
  // A merge at pair (i, j) leaves every earlier group sharing nothing with
  // any later one, so restarting the pair scan at group i finds exactly the
  // pair a scan from the first group would find.
  std::vector<char> shared;
  size_t i = 0;
  while (i < node_groups.size()) {
    size_t j = first_sharing_group(node_groups, i, shared);
    if (j == 0) {
      ++i;
      continue;
    }
    TextArray& target = node_groups[i].terminals;
    const TextArray& absorbed = node_groups[j].terminals;
    for (size_t k = 0; k < absorbed.size(); ++k)
      if (!shared[k]) target.push_back(absorbed[k]);
    node_groups.erase(node_groups.begin() + static_cast<long>(j));
  }
}

namespace {
bool is_conducting_part(const Component& c) {
  if (is_lamp_kind(c.kind) && c.state == -1) return true;
  if (c.kind == "电阻" && c.state == -1) return true;
  if (c.kind == "开关" && c.state == 1) return true;
  if (c.kind == "电阻箱" && nearly_equal(c.param2, 0)) return true;
  if (is_ideal_current_meter_id(c.id)) return true;
  if (c.kind == "多用表" && c.state >= 17 && c.state <= 20) return true;
  if (c.kind == "二极管" && c.state == 1) return true;
  if (c.kind == "电阻测试" && nearly_equal(c.param2, 0)) return true;
  return false;
}

// The group a part's state joins, and whether the meter list gets it too.
bool part_join(const Component& c, TextArray& group, bool& for_meters) {
  const std::string& id = c.id;
  for_meters = true;
  bool rheostat = c.kind == "变阻器";
  bool double_throw = c.kind == "双掷";
  if ((rheostat && c.state == 0) || (double_throw && c.state == 1)) {
    group = {id + "左∧", id + "左∨", id + "右∧"};
  } else if ((rheostat && c.state == 100) || (double_throw && c.state == 3)) {
    group = {id + "左∨", id + "右∧", id + "右∨"};
  } else if ((rheostat && c.state >= 1 && c.state <= 99) || (double_throw && (c.state == 0 || c.state == 2))) {
    group = {id + "左∨", id + "右∧"};
  } else if (is_conducting_part(c)) {
    group = {id + "∨", id + "∧"};
    for_meters = !is_ideal_current_meter_id(id) && !(c.kind == "多用表" && c.state >= 17 && c.state <= 20);
  } else {
    return false;
  }
  return true;
}
}  // namespace

void build_node_groups(int ideal_meter_flag, NodeGroupList& meter_node_groups, NodeGroupList& node_groups) {
  meter_node_groups.clear();
  node_groups.clear();
  collect_wire_terminal_pairs(experiment.wires, node_groups);
  if (ideal_meter_flag == 1) meter_node_groups = node_groups;
  for (const Component& c : experiment.components) {
    TextArray group;
    bool for_meters = false;
    if (!part_join(c, group, for_meters)) continue;
    if (ideal_meter_flag == 1 && for_meters) meter_node_groups.push_back(NodeGroup{group});
    node_groups.push_back(NodeGroup{std::move(group)});
  }
  before::merge_node_groups(node_groups);
  if (ideal_meter_flag == 1) before::merge_node_groups(meter_node_groups);
}

namespace {
bool is_open_in_mode(const Component& c, int mode) {
  bool every_mode = mode == 1 || mode == 2 || mode == 3;
  if (!every_mode) return false;
  if (c.kind == "开关" && c.state == 0) return true;
  if (c.kind == "电阻" && c.state == 1) return true;
  if (is_lamp_kind(c.kind) && c.state == 7) return true;
  if (is_ideal_voltmeter_id(c.id)) return true;
  if (c.kind == "二极管" && c.state == 0) return true;
  if (c.kind == "多用表") {
    // In mode 2 the multimeter is the source and stays.
    if (mode == 2) return false;
    if ((c.state >= 7 && c.state <= 16) || c.state == 1) return true;
    if (c.state <= 6 && mode == 1) return true;
  }
  return false;
}

void remove_terminal_pair(NodeGroupList& groups, const std::string& a, const std::string& b) {
  for (NodeGroup& g : groups) replace_terminals_in_node_group(g, a, "", b, "");
}
}  // namespace

void apply_part_states(int mode, const ComponentList& components, NodeGroupList& node_groups) {
  for (const Component& c : components) {
    const std::string& id = c.id;
    if (is_open_in_mode(c, mode)) remove_terminal_pair(node_groups, id + "∧", id + "∨");
    if (c.kind != "双掷") continue;
    if (c.state == 0 || c.state == 2) {
      remove_terminal_pair(node_groups, id + "左∧", id + "左∨");
      remove_terminal_pair(node_groups, id + "右∧", id + "右∨");
    } else if (c.state == 1) {
      remove_terminal_pair(node_groups, id + "右∧", id + "右∨");
    } else if (c.state == 3) {
      remove_terminal_pair(node_groups, id + "左∧", id + "左∨");
    }
  }
}

int remove_shorted_items(NodeGroupList& node_groups, int mode, int include_multimeter, int& changed) {
  (void)include_multimeter;
  std::vector<unsigned long long> keys;
  for (NodeGroup& group : node_groups) {
    if (group.terminals.size() < 2) continue;
    // Most groups hold no pair; only a group that does needs the copy that
    // the deletions below are scanned over.
    bool any_pair = false;
    const TextArray& live = group.terminals;
    keys.clear();
    for (const std::string& t : live) keys.push_back(terminal_key(t));
    for (size_t j = 0; j < live.size() && !any_pair; ++j)
      for (size_t k = j + 1; k < live.size() && !any_pair; ++k)
        any_pair =
            keys[j] == keys[k] && !live[j].empty() && !live[k].empty() && are_opposite_terminals(live[j], live[k]);
    if (!any_pair) continue;
    const TextArray copy = group.terminals;
    for (size_t j = 0; j < copy.size(); ++j) {
      if (copy[j].empty()) continue;
      for (size_t k = j + 1; k < copy.size(); ++k) {
        if (copy[k].empty() || !are_opposite_terminals(copy[j], copy[k])) continue;
        if (mode == 1 && (copy[j] == "电源1∧" || copy[j] == "电源1∨")) return 1;
        if (mode == 2 && (copy[j] == "多用表1∧" || copy[j] == "多用表1∨")) return 1;
        if (mode == 1 || mode == 2 || mode == 3) {
          replace_terminals_in_node_group(group, copy[j], "", copy[k], "");
          changed = 1;
        }
      }
    }
  }
  return 0;
}

namespace {
int node_group_has_three_terminal_end(const NodeGroup& group) {
  for (const std::string& t : group.terminals)
    if (is_three_terminal_end(t)) return 1;
  return 0;
}

// Index of the first group that can start a chain, or -1.
long find_series_seed(const NodeGroupList& groups, int mode, int include_multimeter) {
  for (size_t i = 0; i < groups.size(); ++i) {
    const TextArray& t = groups[i].terminals;
    if (mode == 4 && node_group_has_three_terminal_end(groups[i])) continue;
    if (t.size() != 2) continue;
    if (component_of_terminal(t[0]) == component_of_terminal(t[1])) continue;
    if (is_foldable_in_mode(t[0], mode, include_multimeter) && is_foldable_in_mode(t[1], mode, include_multimeter))
      return static_cast<long>(i);
  }
  return -1;
}
}  // namespace

int reduce_series_chain(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                        PseudoTable& pseudo_table, int& pseudo_count) {
  int result = 0;
  for (;;) {
    long seed = find_series_seed(node_groups, mode, include_multimeter);
    if (seed < 0) return result;
    const std::string t1 = node_groups[seed].terminals[0];
    const std::string t2 = node_groups[seed].terminals[1];
    // Members are kept in chain order; growing at the front is rare and short.
    TextArray members = {opposite_terminal(t1), t2};
    double width = 0, height = 0;
    if (mode == 4) {
      width = component_layout_width(component_of_terminal(t1), pseudo_table) +
              component_layout_width(component_of_terminal(t2), pseudo_table);
      height = max_of_two_reals(component_layout_height(component_of_terminal(t1), pseudo_table),
                                component_layout_height(component_of_terminal(t2), pseudo_table));
    }
    node_groups.erase(node_groups.begin() + seed);

    NodeGroupList grown;
    grown.reserve(node_groups.size());
    for (NodeGroup& g : node_groups) {
      if ((mode == 4 && node_group_has_three_terminal_end(g)) || g.terminals.size() != 2) {
        grown.push_back(std::move(g));
        continue;
      }
      const std::string& m1 = g.terminals[0];
      const std::string& m2 = g.terminals[1];
      const std::string last_far = opposite_terminal(members.back());
      std::string new_item;
      if (is_far_end(members.front(), m1) && is_foldable_in_mode(m2, mode, include_multimeter)) {
        members.insert(members.begin(), opposite_terminal(m2));
        new_item = component_of_terminal(m2);
      } else if (is_far_end(members.front(), m2) && is_foldable_in_mode(m1, mode, include_multimeter)) {
        members.insert(members.begin(), opposite_terminal(m1));
        new_item = component_of_terminal(m1);
      } else if (is_far_end(last_far, m1) && is_foldable_in_mode(m2, mode, include_multimeter)) {
        members.push_back(m2);
        new_item = component_of_terminal(m2);
      } else if (is_far_end(last_far, m2) && is_foldable_in_mode(m1, mode, include_multimeter)) {
        members.push_back(m1);
        new_item = component_of_terminal(m1);
      } else {
        grown.push_back(std::move(g));
        continue;
      }
      if (mode == 4) {
        width += component_layout_width(new_item, pseudo_table);
        height = max_of_two_reals(height, component_layout_height(new_item, pseudo_table));
      }
    }

    // The front is a far end, as is the end.
    const OldText start = members.front() == kNoTerminal ? std::nullopt : OldText(members.front());
    const OldText end = far_end(members.back());
    PseudoComponent record;
    record.type_symbol = kTypeSeries;
    record.sides = {std::string()};
    record.members = members;
    if (mode == 1 || mode == 2)
      record.equivalent_resistance = before::equivalent_resistance(components, pseudo_table, members, kTypeSeries);
    if (mode == 4) {
      record.width = width;
      record.height = height;
    }
    ++pseudo_count;
    record.name = "拟组件" + int_to_text(pseudo_count);
    const std::string name = record.name;
    pseudo_table.push_back(std::move(record));

    for (NodeGroup& g : grown) replace_terminals(g, {{start, name + "∧"}, {end, name + "∨"}});
    node_groups = std::move(grown);
    result = 1;
  }
}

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
bool already_matched(const NodeGroup& gi, const NodeGroup& gj, const std::vector<Match>& matches, const std::string& t,
                     const std::string& u) {
  for (const Match& m : matches)
    if (gi.terminals[m.in_i] == t || gj.terminals[m.in_j] == u) return true;
  return false;
}

void collect_matches(const NodeGroup& gi, const Candidates& ci, const NodeGroup& gj, const Candidates& cj, int mode,
                     int include_multimeter, std::vector<Match>& matches) {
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

int reduce_parallel_group(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                          PseudoTable& pseudo_table, int& pseudo_count) {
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
        collect_matches(node_groups[i], candidates[i], node_groups[j], candidates[j], mode, include_multimeter,
                        matches);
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
      record.equivalent_resistance = before::equivalent_resistance(components, pseudo_table, members, kTypeParallel);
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

namespace {
bool lone_terminal_is_protected(const std::string& t, int mode) {
  if (mode == 1) return begins_with(t, "电源1");
  if (mode == 2) return begins_with(t, "多用表");
  return false;
}

const char* protected_item_name(int mode) {
  switch (mode) {
    case 1: return "电源1";
    case 2: return "多用表1";
    case 4: return "拟电源1";
    default: return nullptr;
  }
}
}  // namespace

int reduce_dangling_components(NodeGroupList& node_groups, int mode, int include_multimeter, PseudoTable& pseudo_table,
                               int& pseudo_count, std::vector<FreeItem>* free_items = nullptr) {
  (void)include_multimeter;
  (void)pseudo_count;
  int result = 0;
  if (mode != 4) {
    const size_t count = node_groups.size();
    for (size_t i = 0; i < count; ++i) {
      if (node_groups[i].terminals.size() != 1) continue;
      const std::string t = node_groups[i].terminals[0];
      if (lone_terminal_is_protected(t, mode)) continue;
      const OldText opposite = far_end(t);
      for (NodeGroup& g : node_groups) replace_terminals(g, {{t, ""}, {opposite, ""}});
      result = 1;
    }
  }

  TextArray items;
  collect_component_names(node_groups, items);
  const char* guarded = protected_item_name(mode);
  for (const std::string& item : items) {
    if (guarded && item == guarded) continue;
    const std::string up = item + "∧", down = item + "∨";
    bool has_up = false, has_down = false;
    for (const NodeGroup& g : node_groups)
      for (const std::string& t : g.terminals) {
        if (t == up) has_up = true;
        if (t == down) has_down = true;
      }
    if (has_up == has_down) continue;
    if (mode == 4 && free_items)
      free_items->push_back(FreeItem{has_up ? up : down, component_layout_width(item, pseudo_table),
                                     component_layout_height(item, pseudo_table)});
    for (NodeGroup& g : node_groups) replace_terminals_in_node_group(g, up, "", down, "");
    result = 1;
  }

  if (drop_empty_node_groups(node_groups)) result = 1;
  return result;
}

namespace {
// item == id + suffix, without building the joined text.
bool is_id_with(const std::string& item, const std::string& id, const char* suffix) {
  const std::string::size_type n = std::char_traits<char>::length(suffix);
  return item.size() == id.size() + n && item.compare(0, id.size(), id) == 0 && item.compare(id.size(), n, suffix) == 0;
}
}  // namespace

int member_resistance_within(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                             size_t limit, double& value);

int member_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                      double& value) {
  return before::member_resistance_within(components, pseudo_table, item, pseudo_table.size(), value);
}

int member_resistance_within(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                             size_t limit, double& value) {
  value = 0;
  for (size_t i = 0; i < pseudo_table.size() && i < limit; ++i)
    if (pseudo_table[i].name == item) {
      value = pseudo_table[i].equivalent_resistance;
      return static_cast<int>(i) + 1;
    }
  for (size_t i = 0; i < components.size(); ++i) {
    const Component& c = components[i];
    // The rheostat's left half holds the wiper's share of the coil.
    if (is_id_with(item, c.id, "右")) value = c.param2 * (1 - c.state / 100.0);
    else if (is_id_with(item, c.id, "左")) value = c.param2 * c.state / 100.0;
    else if (item == c.id) value = c.param2;
    else continue;
    return -(static_cast<int>(i) + 1);
  }
  return 0;
}

double equivalent_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const TextArray& members,
                             const std::string& type_symbol) {
  if (type_symbol == kTypeSeries) {
    double sum = 0;
    for (const std::string& m : members) {
      double v = 0;
      before::member_resistance(components, pseudo_table, component_of_terminal(m), v);
      if (v > kTolerance) sum += v;
    }
    return sum;
  }
  if (type_symbol == kTypeParallel) {
    double conductance = 0;
    for (const std::string& m : members) {
      double v = 0;
      before::member_resistance(components, pseudo_table, component_of_terminal(m), v);
      if (v > kTolerance) conductance += 1 / v;
    }
    // Members of 1e-7 ohm or less only: the set is a short, 0 ohm.
    if (conductance == 0) return 0;
    return 1 / conductance;
  }
  if (type_symbol == kTypeBridge) {
    double r[5] = {0, 0, 0, 0, 0};
    for (size_t k = 0; k < 5 && k < members.size(); ++k)
      before::member_resistance(components, pseudo_table, component_of_terminal(members[k]), r[k]);
    return solve_bridge(r[0], r[1], r[2], r[3], r[4]);
  }
  return -1.0;
}

namespace {
// The walk below record `limit` + 1: the item is looked up among the
// records made before it (see member_resistance_within).
void back_substitute_within(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                            size_t limit, double potential_a, double potential_b, int flag, SolveResultList& results);

void pass_member(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& member,
                 size_t limit, double near, double far, int flag, SolveResultList& results) {
  const std::string item = component_of_terminal(member);
  if (gbk_last_char(member) == kEndUp)
    back_substitute_within(components, pseudo_table, item, limit, near, far, flag, results);
  else back_substitute_within(components, pseudo_table, item, limit, far, near, flag, results);
}

void back_substitute_within(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                            size_t limit, double potential_a, double potential_b, int flag, SolveResultList& results) {
  const double va = potential_a, vb = potential_b;
  double r = 0;
  const int k = before::member_resistance_within(components, pseudo_table, item, limit, r);
  // A zero-ohm branch, or a name that matches nothing, must not store an
  // infinity or NaN: x/0 becomes the signed no-value sentinel, 0/0 becomes 0.
  const double current = safe_divide(va - vb, r);
  if (k <= 0) {
    results.push_back(SolveResult{item, va, vb, current, flag});
    return;
  }
  // Members of record k were made before it.
  const size_t below = static_cast<size_t>(k) - 1;
  const PseudoComponent& record = pseudo_table[below];
  const TextArray& members = record.members;
  if (record.type_symbol == kTypeParallel) {
    for (const std::string& m : members) pass_member(components, pseudo_table, m, below, va, vb, flag, results);
  } else if (record.type_symbol == kTypeSeries) {
    double s = 0;
    for (const std::string& m : members) {
      double rm = 0;
      before::member_resistance_within(components, pseudo_table, component_of_terminal(m), below, rm);
      pass_member(components, pseudo_table, m, below, va - current * s, va - current * (s + rm), flag, results);
      s += rm;
    }
  } else if (record.type_symbol == kTypeBridge && members.size() >= 5) {
    double r5[5];
    for (int i = 0; i < 5; ++i)
      before::member_resistance_within(components, pseudo_table, component_of_terminal(members[i]), below, r5[i]);
    double u1 = 0, u4 = 0;
    solve_bridge(r5[0], r5[1], r5[2], r5[3], r5[4], va - vb, &u1, nullptr, nullptr, &u4, nullptr);
    const double a = va, b = vb, t = va - u1, m = va - u4;
    const double near[5] = {a, t, t, a, m};
    const double far[5] = {t, b, m, m, b};
    for (int i = 0; i < 5; ++i)
      pass_member(components, pseudo_table, members[i], below, near[i], far[i], flag, results);
  }
}
}  // namespace

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                     double potential_a, double potential_b, int flag, SolveResultList& results) {
  back_substitute_within(components, pseudo_table, item, pseudo_table.size(), potential_a, potential_b, flag, results);
}

namespace {
bool is_source_terminal(const std::string& t) { return t == "电源1∧" || t == "电源1∨"; }

void report_short(const SourceValues& source, SolveResultList& results) {
  experiment.source_shorted = 1;
  experiment.solver_message = kShortCircuitMessage;
  const double current = std::fabs(source.source_internal_resistance) > kTolerance
                             ? -source.source_emf / source.source_internal_resistance
                             : -kNoValue;
  results.push_back(SolveResult{"电源1", 0, 0, current, 0});
}

void report_open(const SourceValues& source, SolveResultList& results) {
  experiment.solver_message = kOpenCircuitMessage;
  results.push_back(SolveResult{"电源1", source.source_emf, 0, 0, 0});
}

// The bridge search over every item at every depth, with the item list
// collected by a search of the list so far.
void collect_component_names_before(const NodeGroupList& node_groups, TextArray& names) {
  names.clear();
  for (const NodeGroup& g : node_groups)
    for (const std::string& t : g.terminals) {
      std::string item = component_of_terminal(t);
      if (!item.empty() && !text_array_contains(names, item)) names.push_back(item);
    }
}

const char* protected_item(int mode) {
  switch (mode) {
    case 1: return "电源1";
    case 2: return "多用表1";
    case 4: return "拟电源1";
    default: return "";
  }
}

struct Bridge {
  std::string k, l, p, q;  // arm 1 and arm 2 in T, arm 3 and arm 4 in M
};

// Tests one ordered tuple of items against the three-node groups.
bool tuple_is_bridge(const std::vector<const NodeGroup*>& three_node, const std::string* roles, int mode,
                     Bridge& bridge) {
  const std::string middle_up = roles[0] + "∧";
  const std::string middle_down = roles[0] + "∨";
  bool cond[4] = {false, false, false, false};
  for (const NodeGroup* g : three_node) {
    bool has_up = false, has_down = false;
    bool arm[5] = {false, false, false, false, false};
    const std::string* last[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    for (const std::string& t : g->terminals) {
      if (t == middle_up) has_up = true;
      if (t == middle_down) has_down = true;
      if (mode == 4 && is_three_terminal_end(t)) continue;
      const std::string item = component_of_terminal(t);
      for (int a = 1; a <= 4; ++a)
        if (item == roles[a]) {
          arm[a] = true;
          last[a] = &t;
        }
    }
    if (has_up && arm[1] && arm[2]) {
      cond[0] = true;
      bridge.k = *last[1];
      bridge.l = *last[2];
    }
    if (has_down && arm[3] && arm[4]) {
      cond[1] = true;
      bridge.p = *last[3];
      bridge.q = *last[4];
    }
    if (arm[1] && arm[3]) cond[2] = true;
    if (arm[2] && arm[4]) cond[3] = true;
  }
  return cond[0] && cond[1] && cond[2] && cond[3];
}

// Nested search over ordered five-tuples: middle outermost, then arms 1 to 4.
// The first tuple in that order that forms a bridge decides the fold, so the
// search only skips tuples that cannot meet the conditions (an item placed
// where no three-node group can hold it); the full test decides the rest.
bool find_bridge(const NodeGroupList& groups, const TextArray& items, int mode, std::string* roles, Bridge& bridge) {
  std::vector<const NodeGroup*> three_node;
  for (const NodeGroup& g : groups)
    if (g.terminals.size() == 3) three_node.push_back(&g);
  const size_t n = items.size(), ng = three_node.size();
  // touch[c * ng + g]: item c has an arm terminal in group g; up/down: the
  // group holds c + "∧" / c + "∨".
  std::vector<char> touch(n * ng, 0), up(n * ng, 0), down(n * ng, 0);
  for (size_t c = 0; c < n; ++c) {
    const std::string item_up = items[c] + "∧", item_down = items[c] + "∨";
    for (size_t g = 0; g < ng; ++g)
      for (const std::string& t : three_node[g]->terminals) {
        if (t == item_up) up[c * ng + g] = 1;
        if (t == item_down) down[c * ng + g] = 1;
        if (mode == 4 && is_three_terminal_end(t)) continue;
        if (component_of_terminal(t) == items[c]) touch[c * ng + g] = 1;
      }
  }
  auto some_group = [&](auto&& holds) {
    for (size_t g = 0; g < ng; ++g)
      if (holds(g)) return true;
    return false;
  };
  size_t u[5];
  auto possible = [&](int depth) {
    const size_t m = u[0] * ng;
    switch (depth) {
      case 0:
        return some_group([&](size_t g) { return up[m + g]; }) && some_group([&](size_t g) { return down[m + g]; });
      case 1: return some_group([&](size_t g) { return up[m + g] && touch[u[1] * ng + g]; });
      case 2: return some_group([&](size_t g) { return up[m + g] && touch[u[1] * ng + g] && touch[u[2] * ng + g]; });
      case 3:
        return some_group([&](size_t g) { return down[m + g] && touch[u[3] * ng + g]; }) &&
               some_group([&](size_t g) { return touch[u[1] * ng + g] && touch[u[3] * ng + g]; });
      default: return true;
    }
  };
  const std::string guarded = protected_item(mode);
  auto search = [&](auto&& self, int depth) -> bool {
    if (depth == 5) return tuple_is_bridge(three_node, roles, mode, bridge);
    for (size_t c = 0; c < n; ++c) {
      if (!guarded.empty() && items[c] == guarded) continue;
      bool taken = false;
      for (int d = 0; d < depth; ++d) taken = taken || u[d] == c;
      if (taken) continue;
      u[depth] = c;
      if (!possible(depth)) continue;
      roles[depth] = items[c];
      if (self(self, depth + 1)) return true;
    }
    return false;
  };
  return search(search, 0);
}
int reduce_bridge(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                  PseudoTable& pseudo_table, int& pseudo_count) {
  (void)include_multimeter;
  int result = 0;
  for (;;) {
    if (node_groups.size() < 4) return result;
    TextArray items;
    collect_component_names_before(node_groups, items);
    std::string roles[5];  // middle, arm 1 .. arm 4
    Bridge b;
    if (!find_bridge(node_groups, items, mode, roles, b)) return result;

    const std::string& middle = roles[0];
    ++pseudo_count;
    const std::string name = "拟组件" + int_to_text(pseudo_count);
    PseudoComponent record;
    record.name = name;
    record.type_symbol = kTypeBridge;
    record.sides = {std::string()};
    record.members = {opposite_terminal(b.k), b.l, middle + "∧", opposite_terminal(b.p), b.q};
    if (mode == 1 || mode == 2)
      record.equivalent_resistance = ::equivalent_resistance(components, pseudo_table, record.members, kTypeBridge);
    if (mode == 4) {
      auto w = [&](const std::string& item) { return component_layout_width(item, pseudo_table); };
      auto h = [&](const std::string& item) { return component_layout_height(item, pseudo_table); };
      record.width =
          max_of_two_reals(w(roles[1]), w(roles[3])) + w(middle) + max_of_two_reals(w(roles[2]), w(roles[4])) + 1;
      const double upper = max_of_two_reals(h(roles[1]), h(roles[2]));
      const double lower = max_of_two_reals(h(roles[3]), h(roles[4]));
      const double s = upper + lower;
      if (s / 2 - (h(middle) + 1) < -kTolerance) record.height = upper / 2 + h(middle) + lower / 2 + 1;
      else record.height = s;
    }
    pseudo_table.push_back(std::move(record));

    for (NodeGroup& g : node_groups) {
      replace_terminals(g, {{far_end(b.k), name + "∧"},
                            {far_end(b.l), name + "∨"},
                            {b.k, ""},
                            {b.l, ""},
                            {middle + "∧", ""}});
      replace_terminals(g, {{b.p, ""}, {b.q, ""}, {far_end(b.p), ""}, {far_end(b.q), ""}, {middle + "∨", ""}});
    }
    drop_empty_node_groups(node_groups);
    result = 1;
  }
}

// Folds the working groups in mode 1. Returns 1 for a shorted supply, 2 for
// a supply terminal left alone, 0 when nothing more folds.
int fold_source_circuit(NodeGroupList& groups, const ComponentList& components, PseudoTable& pseudo_table,
                        int& pseudo_count) {
  for (;;) {
    int changed = 0;
    if (before::remove_shorted_items(groups, 1, 0, changed) == 1) return 1;
    if (before::reduce_series_chain(groups, 1, 0, components, pseudo_table, pseudo_count)) changed = 1;
    if (before::reduce_parallel_group(groups, 1, 0, components, pseudo_table, pseudo_count)) changed = 1;
    if (changed == 0 && before::reduce_bridge(groups, 1, 0, components, pseudo_table, pseudo_count)) changed = 1;
    if (changed == 0 && before::reduce_dangling_components(groups, 1, 0, pseudo_table, pseudo_count)) changed = 1;
    for (const NodeGroup& g : groups)
      if (g.terminals.size() == 1 && is_source_terminal(g.terminals[0])) return 2;
    if (changed == 0) return 0;
  }
}
}  // namespace

void solve_source_circuit(const NodeGroupList& node_groups, ComponentList& components, const SourceValues& source,
                          SolveResultList& solve_results, int unused) {
  (void)unused;
  solve_results.clear();
  NodeGroupList groups = node_groups;
  PseudoTable pseudo_table;
  int pseudo_count = 0;
  before::apply_part_states(1, components, groups);

  const int outcome = before::fold_source_circuit(groups, components, pseudo_table, pseudo_count);
  if (outcome == 1) return report_short(source, solve_results);
  if (outcome == 2) return report_open(source, solve_results);
  if (groups.size() > 2) {
    experiment.solver_message = kCapacityMessage;
    return;
  }
  // Both supply terminals are wired when the driver calls this solve; a
  // circuit that still lacks one of them (a damaged file) is an open circuit.
  if (groups.size() < 2 || groups[0].terminals.size() < 2 || groups[1].terminals.size() < 2)
    return report_open(source, solve_results);

  experiment.solver_message = kClosedCircuitMessage;
  const TextArray& g1 = groups[0].terminals;
  const TextArray& g2 = groups[1].terminals;
  const std::string item = component_of_terminal(is_source_terminal(g1[0]) ? g1[1] : g1[0]);
  double r = 0;
  before::member_resistance(components, pseudo_table, item, r);
  // An ideal supply across a zero-ohm item has no finite current: a short.
  if (nearly_equal(source.source_internal_resistance + r, 0)) return report_short(source, solve_results);
  const double current = source.source_emf / (source.source_internal_resistance + r);
  const double u = source.source_emf - current * source.source_internal_resistance;
  solve_results.push_back(SolveResult{"电源1", u, 0, -current, 0});

  std::string partner;
  if (g1[0] == "电源1∧") partner = g1[1];
  else if (g1[1] == "电源1∧") partner = g1[0];
  else if (g2[0] == "电源1∧") partner = g2[1];
  else if (g2[1] == "电源1∧") partner = g2[0];
  const std::string end = gbk_last_char(partner);
  if (end == kEndUp) before::back_substitute(components, pseudo_table, item, u, 0, 0, solve_results);
  else if (end == kEndDown) before::back_substitute(components, pseudo_table, item, 0, u, 0, solve_results);
}

}  // namespace before

namespace {
using namespace testing_circuit;

// The fold of one solve and what it left behind.
struct Fold {
  int outcome = 0;
  NodeGroupList groups;
  PseudoTable table;
  int count = 0;
  bool operator==(const Fold&) const = default;
};

Fold fold_before(const NodeGroupList& start, int mode, int include_multimeter) {
  Fold f;
  f.groups = start;
  const ComponentList none;
  ComponentList& parts = experiment.components;
  before::apply_part_states(mode, parts, f.groups);
  const std::string plus = mode == 1 ? "电源1∧" : "多用表1∧", minus = mode == 1 ? "电源1∨" : "多用表1∨";
  for (;;) {
    int changed = 0;
    if (mode == 3) {
      if (before::reduce_series_chain(f.groups, 3, include_multimeter, none, f.table, f.count)) changed = 1;
      if (before::reduce_parallel_group(f.groups, 3, include_multimeter, none, f.table, f.count)) changed = 1;
      before::remove_shorted_items(f.groups, 3, include_multimeter, changed);
      if (before::reduce_dangling_components(f.groups, 3, include_multimeter, f.table, f.count)) changed = 1;
      if (changed == 0) return f;
      continue;
    }
    if (before::remove_shorted_items(f.groups, mode, 0, changed) == 1) return f.outcome = 1, f;
    if (before::reduce_series_chain(f.groups, mode, 0, parts, f.table, f.count)) changed = 1;
    if (before::reduce_parallel_group(f.groups, mode, 0, parts, f.table, f.count)) changed = 1;
    if (changed == 0 && before::reduce_bridge(f.groups, mode, 0, parts, f.table, f.count)) changed = 1;
    if (changed == 0 && before::reduce_dangling_components(f.groups, mode, 0, f.table, f.count)) changed = 1;
    for (const NodeGroup& g : f.groups)
      if (g.terminals.size() == 1 && (g.terminals[0] == plus || g.terminals[0] == minus)) return f.outcome = 2, f;
    if (changed == 0) return f;
  }
}

Fold fold_indexed(const NodeGroupList& start, int mode, int include_multimeter) {
  Fold f;
  Terminals terminals;
  WorkingSet ws(terminals, mode, include_multimeter);
  ws.load(start);
  open_parts(ws, experiment.components);
  if (mode == 1) f.outcome = fold_source_circuit(ws, experiment.components, f.table, f.count);
  else if (mode == 2) f.outcome = fold_probe_circuit(ws, experiment.components, f.table, f.count);
  else fold_meter_circuit(ws, f.table, f.count);
  ws.store(f.groups);
  return f;
}

// Builds the node groups both ways, folds them in the three solves' modes
// and solves the source circuit both ways.
void expect_same_folds(const std::string& label) {
  NodeGroupList meters_before, groups_before, meters, groups;
  before::build_node_groups(1, meters_before, groups_before);
  build_node_groups(experiment, 1, meters, groups);
  ASSERT_EQ(groups, groups_before) << label;
  ASSERT_EQ(meters, meters_before) << label;
  const Component* meter = at_index(experiment.components, experiment.multimeter_index);
  const int include_multimeter = meter && meter->state >= 17 && meter->state <= 20 ? 1 : 0;
  for (int mode : {1, 2}) {
    const Fold a = fold_before(groups, mode, 0), b = fold_indexed(groups, mode, 0);
    EXPECT_EQ(b.outcome, a.outcome) << label << " mode " << mode;
    EXPECT_EQ(b.groups, a.groups) << label << " mode " << mode;
    EXPECT_EQ(b.table, a.table) << label << " mode " << mode;
    EXPECT_EQ(b.count, a.count) << label << " mode " << mode;
  }
  const Fold a = fold_before(meters, 3, include_multimeter);
  const Fold b = fold_indexed(meters, 3, include_multimeter);
  EXPECT_EQ(b, a) << label << " mode 3";

  // The supply's values as the driver copies them.
  SourceValues source;
  for (const Component& c : experiment.components)
    if (c.id == "电源1") source = SourceValues{c.param1, c.param2};
  SolveResultList results_before, results;
  before::solve_source_circuit(groups, experiment.components, source, results_before, 1);
  const std::string message_before = experiment.solver_message;
  solve_source_circuit(experiment, groups, experiment.components, source, results);
  EXPECT_EQ(results, results_before) << label;
  EXPECT_EQ(experiment.solver_message, message_before) << label;
}

void supply(double emf, double internal) {
  const int s = add("电源", 1);
  part(s).param1 = emf;
  part(s).param2 = internal;
}

// A ladder of parts / 2 rungs behind the supply: rung k (from 0) the part
// item(2k) on from the last rung's node, then item(2k + 1) down to the rail,
// made in that order.
void ladder_of(int parts, const std::function<std::string(size_t)>& item) {
  fresh();
  supply(6, 0.5);
  std::string node = "电源1∧", rail = "电源1∨";
  for (size_t k = 0; k < static_cast<size_t>(parts / 2); ++k) {
    const std::string series = item(2 * k), shunt = item(2 * k + 1);
    wire(node, series + "∧");
    wire(series + "∨", shunt + "∧");
    wire(shunt + "∨", rail);
    node = series + "∨";
    rail = shunt + "∨";
  }
}

// The benchmark's ladder: rung k a series resistor, then one to the rail.
void ladder(int parts) {
  ladder_of(parts, [](size_t at) {
    const int k = static_cast<int>(at / 2) + 1;
    Component& c = part(add("电阻", static_cast<int>(at) + 1));
    c.param2 = at % 2 == 0 ? 1.0 + k % 7 : 10.0 + k % 5;
    return c.id;
  });
}

// The ladder with each rung's two parts of the kinds in turn: resistors,
// lamps, closed and open switches, ideal and real meters. The ideal
// ammeters and closed switches join nodes, the open ones and the ideal
// voltmeters cut rungs, so that the rail matches many rungs twice at once
// and the parallel rule takes them one by one.
void mixed_ladder(int parts) {
  const char* kinds[] = {"电阻", "流表双", "电灯", "开关", "压表双", "流计单", "开关"};
  int serials[std::size(kinds)] = {};
  ladder_of(parts, [&](size_t at) {
    const size_t kind = at % std::size(kinds);
    Component& c = part(add(kinds[kind], ++serials[kind]));
    if (c.kind == "电阻") c.param2 = 1.0 + static_cast<double>(at % 7);
    if (c.kind == "开关") c.state = kind == 3 ? 1 : 0;
    return c.id;
  });
}

// Rungs from the supply's top to its rail, each a resistor on to a pair of
// resistors side by side down to the rail: the rail matches every rung twice
// at once, and the parallel rule folds the pairs one by one.
void rungs_of_pairs(int rungs) {
  fresh();
  supply(6, 0.5);
  for (int k = 1; k <= rungs; ++k) {
    const int n = 3 * k;
    for (int r = n - 2; r <= n; ++r) part(add("电阻", r)).param2 = 1.0 + r % 5;
    const std::string top = "电阻" + std::to_string(n - 2), a = "电阻" + std::to_string(n - 1),
                      b = "电阻" + std::to_string(n);
    wire("电源1∧", top + "∧");
    wire(top + "∨", a + "∧");
    wire(top + "∨", b + "∧");
    wire(a + "∨", "电源1∨");
    wire(b + "∨", "电源1∨");
  }
}

void bridge(bool sixth) {
  fresh();
  supply(1, 0);
  add("流表双", 1);
  add("压表双", 1);
  for (int k = 1; k <= 5; ++k) part(add("电阻", k)).param2 = k;
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "电阻1∧");
  wire("电阻1∧", "电阻4∧");
  wire("电阻1∨", "电阻2∧");
  wire("电阻2∧", "电阻3∧");
  wire("电阻3∨", "电阻4∨");
  wire("电阻4∨", "电阻5∧");
  wire("电阻2∨", "电阻5∨");
  wire("电阻5∨", "电源1∨");
  wire("理想电压表1∧", "电阻3∧");
  wire("理想电压表1∨", "电阻3∨");
  if (!sixth) return;
  part(add("电阻", 6)).param2 = 6;
  wire("电阻6∧", "电源1∧");
  wire("电阻6∨", "电源1∨");
}

void rheostat_and_lamp(int wiper) {
  fresh();
  supply(6, 0);
  add("流表双", 1);
  part(add("变阻器", 1)).param2 = 20;
  part(add("变阻器", 1)).state = wiper;
  add("电灯", 1);
  add("压表双", 1);
  wire("电源1∧", "理想电流表1∧");
  wire("理想电流表1∨", "变阻器1左∧");
  wire("变阻器1右∧", "电灯1∧");
  wire("电灯1∨", "电源1∨");
  wire("理想电压表1∧", "电灯1∧");
  wire("理想电压表1∨", "电灯1∨");
}

// The multimeter across resistors in series and parallel, on a range.
void multimeter_on(int dial, bool with_supply) {
  fresh();
  if (with_supply) supply(6, 1);
  part(add("多用表", 1)).state = dial;
  for (int k = 1; k <= 4; ++k) part(add("电阻", k)).param2 = 3 * k;
  wire("多用表1∧", "电阻1∧");
  wire("电阻1∨", "电阻2∧");
  wire("电阻1∨", "电阻3∧");
  wire("电阻2∨", "电阻3∨");
  wire("电阻3∨", "电阻4∧");
  wire("电阻4∨", "多用表1∨");
  if (!with_supply) return;
  wire("电源1∧", "电阻1∧");
  wire("电源1∨", "电阻4∨");
}

// A diode, a switch and a double-throw switch in their states, and lamps.
void switches(int diode_state, int switch_state, int throw_state) {
  fresh();
  supply(6, 0.2);
  part(add("二极管", 1)).state = diode_state;
  part(add("开关", 1)).state = switch_state;
  part(add("双掷", 1)).state = throw_state;
  add("电灯", 1);
  add("电灯", 2);
  add("压表双", 1);
  wire("电源1∧", "二极管1∧");
  wire("二极管1∨", "开关1∧");
  wire("开关1∨", "双掷1左∧");
  wire("双掷1左∨", "电灯1∧");
  wire("双掷1右∨", "电灯2∧");
  wire("电灯1∨", "电源1∨");
  wire("电灯2∨", "电源1∨");
  wire("理想电压表1∧", "开关1∧");
  wire("理想电压表1∨", "开关1∨");
}

// Wires terminal t to the node's first terminal, or makes it the first.
void join_node(std::vector<std::string>& nodes, size_t node, const std::string& t) {
  if (nodes[node].empty()) nodes[node] = t;
  else wire(nodes[node], t);
}

// The item's ∧ end to node a, its ∨ end to node b.
void join_ends(std::vector<std::string>& nodes, const std::string& id, size_t a, size_t b) {
  join_node(nodes, a, id + "∧");
  join_node(nodes, b, id + "∨");
}

// Resistors between random nodes, some wires doubled or from a terminal to
// itself (as in a damaged file).
void random_network(unsigned seed, int more_nodes = 5, int more_items = 10) {
  fresh();
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  supply(3 + pick(6), 0.1 * pick(5));
  const int nodes = 3 + pick(more_nodes), items = 3 + pick(more_items);
  std::vector<std::string> at(static_cast<size_t>(nodes));
  at[0] = "电源1∧";
  at[1] = "电源1∨";
  for (int k = 1; k <= items; ++k) {
    part(add("电阻", k)).param2 = 1 + pick(20);
    for (const char* end : {"∧", "∨"}) {
      join_node(at, static_cast<size_t>(pick(nodes)), "电阻" + std::to_string(k) + end);
    }
  }
  if (pick(3) == 0) wire(experiment.wires[0].end_a, experiment.wires[0].end_b);
  if (pick(4) == 0) wire("电阻1∧", "电阻1∧");
}

// A network grown at random from the supply's two ends (6 V, its internal
// resistance drawn first): the nodes, each empty or the first terminal
// joined there, and the resistors made so far.
struct GrownNetwork {
  std::mt19937 rng;
  std::vector<std::string> nodes = {"电源1∧", "电源1∨"};
  int made = 0, serial = 0;
  explicit GrownNetwork(unsigned seed) : rng(seed) {
    fresh();
    supply(6, 0.1 * pick(3));
  }
  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  size_t node() {
    nodes.emplace_back();
    return nodes.size() - 1;
  }
  // The next resistor, of 1 to 9 ohms, from node a to node b, named id
  // (电阻 and its number when empty).
  void resistor(size_t a, size_t b, const std::string& id = {}) {
    Component& r = part(add("电阻", ++serial));
    if (!id.empty()) r.id = id;
    r.param2 = 1 + pick(9);
    ++made;
    join_ends(nodes, r.id, a, b);
  }
};

// Nested series and parallel blocks between the supply's ends, with now and
// then a resistor across two random nodes or a wire joining two: many passes,
// large node groups that match several others at once, and groups that
// change between the passes that look at them.
void nested_network(unsigned seed, int items) {
  GrownNetwork net(seed);
  auto pick = [&](int n) { return net.pick(n); };
  std::vector<std::string>& nodes = net.nodes;
  auto resistor = [&](size_t a, size_t b) { net.resistor(a, b); };
  std::function<void(size_t, size_t, int)> block = [&](size_t a, size_t b, int depth) {
    const int kind = depth > 5 || net.made >= items ? 0 : pick(3);
    if (kind == 0) return resistor(a, b);
    const int count = 2 + pick(3);
    if (kind == 1) {  // in parallel
      for (int k = 0; k < count; ++k) block(a, b, depth + 1);
      return;
    }
    size_t from = a;  // in series through new nodes
    for (int k = 0; k < count; ++k) {
      size_t to = b;
      if (k + 1 < count) to = net.node();
      block(from, to, depth + 1);
      from = to;
    }
  };
  while (net.made < items) block(0, 1, 0);
  for (int k = pick(3); k > 0; --k)
    resistor(static_cast<size_t>(pick(static_cast<int>(nodes.size()))),
             static_cast<size_t>(pick(static_cast<int>(nodes.size()))));
  if (pick(4) == 0) {
    const std::string& a = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))];
    const std::string& b = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))];
    if (!a.empty() && !b.empty()) wire(a, b);
  }
}

// Resistors, ideal ammeters and galvanometers between random nodes, some
// hanging from the rest by chains whose far ends lead nowhere, the wires in
// a random order: the ideal meters' fold takes many passes, each followed by
// the dangling rule, which finds items to remove now and then.
void random_meter_network(unsigned seed) {
  fresh();
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  supply(3 + pick(6), 0.1 * pick(5));
  std::vector<std::string> nodes(static_cast<size_t>(3 + pick(12)));
  nodes[0] = "电源1∧";
  nodes[1] = "电源1∨";
  int serials[3] = {0, 0, 0};
  const char* kinds[3] = {"电阻", "流表双", "流计单"};
  auto item = [&]() {
    const int kind = pick(3);
    const int index = add(kinds[kind], ++serials[kind]);
    if (kind == 0) part(index).param2 = 1 + pick(9);
    return part(index).id;
  };
  for (int k = 12 + pick(40); k > 0; --k) {
    const std::string id = item();
    join_node(nodes, static_cast<size_t>(pick(static_cast<int>(nodes.size()))), id + "∧");
    join_node(nodes, static_cast<size_t>(pick(static_cast<int>(nodes.size()))), id + "∨");
  }
  for (int chains = pick(4); chains > 0; --chains) {
    size_t at = static_cast<size_t>(pick(static_cast<int>(nodes.size())));
    for (int k = 1 + pick(5); k > 0; --k) {
      const std::string id = item();
      join_node(nodes, at, id + "∧");
      nodes.emplace_back();
      at = nodes.size() - 1;
      join_node(nodes, at, id + "∨");
    }
  }
  std::shuffle(experiment.wires.begin(), experiment.wires.end(), rng);
  for (size_t k = 0; k < experiment.wires.size(); ++k) experiment.wires[k].id = static_cast<int>(k) + 1;
}

// Blocks between two nodes, nested: a resistor, blocks in parallel or in
// series, or five blocks in a bridge over two new nodes; towers of bridges
// hanging by one resistor from random nodes, each level of which folds only
// once the level below it has gone (its bridge, then the loop it leaves as a
// short, then the resistor that held it as dangling), now and then a tower
// of one level; now and then a part named like a record. The wires in a
// random order, so that the items stand in the groups in other orders and
// several bridges wait at once.
void bridge_network(unsigned seed, int items) {
  GrownNetwork net(seed);
  auto pick = [&](int n) { return net.pick(n); };
  std::vector<std::string>& nodes = net.nodes;
  auto resistor = [&](size_t a, size_t b) {
    net.resistor(a, b, pick(40) == 0 ? "拟组件" + std::to_string(1 + pick(6)) : std::string());
  };
  auto node = [&] { return net.node(); };
  std::function<void(size_t, size_t, int)> block = [&](size_t a, size_t b, int depth) {
    const int kind = depth > 4 || net.made >= items ? 0 : pick(5);
    if (kind == 0 || kind == 4) return resistor(a, b);
    if (kind == 1) {
      for (int k = 2 + pick(2); k > 0; --k) block(a, b, depth + 1);
      return;
    }
    if (kind == 2) {
      const size_t middle = node();
      block(a, middle, depth + 1);
      block(middle, b, depth + 1);
      return;
    }
    const size_t t = node(), m = node();
    block(a, t, depth + 1);
    block(t, b, depth + 1);
    block(t, m, depth + 1);
    block(a, m, depth + 1);
    block(m, b, depth + 1);
  };
  auto tower = [&](size_t above, int levels) {
    for (int k = 0; k < levels; ++k) {
      const size_t held = node(), c = node(), t = node(), m = node(), d = node();
      resistor(above, held);
      resistor(held, c);
      resistor(held, d);
      resistor(c, t);
      resistor(t, m);
      resistor(c, m);
      resistor(t, d);
      resistor(m, d);
      above = d;
    }
    resistor(above, node());
  };
  while (net.made < items) block(0, 1, 0);
  for (int k = pick(3); k > 0; --k) tower(static_cast<size_t>(pick(static_cast<int>(nodes.size()))), 1 + pick(2));
  std::shuffle(experiment.wires.begin(), experiment.wires.end(), net.rng);
  for (size_t k = 0; k < experiment.wires.size(); ++k) experiment.wires[k].id = static_cast<int>(k) + 1;
}

TEST(FoldReference, BridgeNetworksFoldAsBefore) {
  for (unsigned seed = 1; seed <= 100 && !HasFailure(); ++seed) {
    bridge_network(seed, 4 + static_cast<int>(seed % 10));
    expect_same_folds("bridge network " + std::to_string(seed));
  }
}

TEST(FoldReference, MeterNetworksFoldAsBefore) {
  for (unsigned seed = 1; seed <= 150 && !HasFailure(); ++seed) {
    random_meter_network(seed);
    expect_same_folds("meter network " + std::to_string(seed));
  }
}

TEST(FoldReference, SolverCircuitsFoldAsBefore) {
  const std::vector<std::pair<std::string, std::function<void()>>> circuits = {
      {"bridge", [] { bridge(false); }},
      {"bridge with a sixth resistor", [] { bridge(true); }},
      {"rheostat at 0", [] { rheostat_and_lamp(0); }},
      {"rheostat at 50", [] { rheostat_and_lamp(50); }},
      {"rheostat at 100", [] { rheostat_and_lamp(100); }},
      {"ohmmeter", [] { multimeter_on(4, false); }},
      {"ohmmeter in a live circuit", [] { multimeter_on(3, true); }},
      {"multimeter as ammeter", [] { multimeter_on(18, true); }},
      {"multimeter as voltmeter", [] { multimeter_on(13, true); }},
      {"diode open, switch open", [] { switches(0, 0, 0); }},
      {"diode conducting, switch closed, left throw", [] { switches(1, 1, 1); }},
      {"right throw", [] { switches(1, 1, 3); }},
  };
  for (const auto& [label, build] : circuits) {
    build();
    expect_same_folds(label);
  }
}

TEST(FoldReference, LaddersFoldAsBefore) {
  for (int parts : {2, 10, 40, 160}) {
    ladder(parts);
    expect_same_folds("ladder of " + std::to_string(parts));
  }
  // The wires listed from the far end, and in a random order: the rail's
  // terminals stand in other orders, and the rules rename and delete them at
  // its front and in its middle.
  std::mt19937 rng(6);
  for (int parts : {40, 160, 400})
    for (bool shuffled : {false, true}) {
      ladder(parts);
      std::vector<Wire>& wires = experiment.wires;
      if (shuffled) std::shuffle(wires.begin(), wires.end(), rng);
      else std::reverse(wires.begin(), wires.end());
      for (size_t k = 0; k < wires.size(); ++k) wires[k].id = static_cast<int>(k) + 1;
      expect_same_folds("ladder of " + std::to_string(parts) + (shuffled ? ", wires shuffled" : ", wires reversed"));
    }
  for (int parts : {14, 70, 400}) {
    mixed_ladder(parts);
    expect_same_folds("ladder of mixed parts, " + std::to_string(parts));
  }
  for (int rungs : {3, 17, 40, 300}) {
    rungs_of_pairs(rungs);
    expect_same_folds(std::to_string(rungs) + " rungs of pairs");
  }
}

TEST(FoldReference, RandomNetworksFoldAsBefore) {
  for (unsigned seed = 1; seed <= 200 && !HasFailure(); ++seed) {
    random_network(seed);
    expect_same_folds("network " + std::to_string(seed));
  }
}

TEST(FoldReference, LargerNetworksFoldAsBefore) {
  for (unsigned seed = 1; seed <= 60 && !HasFailure(); ++seed) {
    random_network(1000 + seed, 25, 60);
    expect_same_folds("larger network " + std::to_string(seed));
  }
  for (unsigned seed = 1; seed <= 120 && !HasFailure(); ++seed) {
    nested_network(seed, 8 + static_cast<int>(seed % 60));
    expect_same_folds("nested network " + std::to_string(seed));
  }
}

// The bridge rule alone in the solver's and the diagram's modes, on lists
// of two-ended items (now and then a three-terminal end or a text without an
// end mark) spread over groups that mostly hold three terminals: several
// bridges, overlapping ones and near misses in one list.
TEST(FoldReference, BridgeSearchAsBefore) {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const ComponentList none;
  for (int round = 0; round < 600 && !HasFailure(); ++round) {
    const int mode = round % 2 ? 4 : 1;
    const int group_count = 4 + pick(10), items = 5 + pick(20);
    NodeGroupList start(static_cast<size_t>(group_count));
    start[0].terminals.push_back(mode == 4 ? "拟电源1∧" : "电源1∧");
    start[1].terminals.push_back(mode == 4 ? "拟电源1∨" : "电源1∨");
    for (int k = 1; k <= items; ++k) {
      const std::string item = (pick(2) ? "电阻" : "拟组件") + std::to_string(k);
      for (const char* end : {"∧", "∨"}) start[static_cast<size_t>(pick(group_count))].terminals.push_back(item + end);
      if (pick(8) == 0) start[static_cast<size_t>(pick(group_count))].terminals.push_back(item + "◎");
    }
    if (pick(6) == 0) start[static_cast<size_t>(pick(group_count))].terminals.push_back("接线柱");
    NodeGroupList a = start, b = start;
    PseudoTable ta, tb;
    int ca = 0, cb = 0;
    const std::string label = "round " + std::to_string(round);
    EXPECT_EQ(reduce_bridge(b, mode, 0, none, tb, cb), before::reduce_bridge(a, mode, 0, none, ta, ca)) << label;
    EXPECT_EQ(b, a) << label;
    EXPECT_EQ(tb, ta) << label;
    EXPECT_EQ(cb, ca) << label;
  }
}

// The bridge rule on a working set in the two solves' modes and the
// diagram's, on lists of bridges of five items each, joined end to end and
// to the source's ends by items, each item turned either way, some groups
// holding one terminal too many, the groups and their terminals in random
// orders, now and then a three-terminal end or a text without an end mark,
// in the diagram's mode now and then a three-terminal end of an item where
// one of its ends would stand (an arm never stands by one there) and a table
// that starts with the pseudo source and records of any size that some items
// are named like: folded, then edited at random (terminals renamed, deleted
// and added, groups emptied) and folded again, over and over. Each later fold
// tries only the items near what changed, and must find what the search over
// every item finds, with the same records, sizes and resistances.
TEST(FoldReference, BridgeFoldOnAWorkingSetAsBefore) {
  std::mt19937 rng(12);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const ComponentList none;
  int three_ends_in_place = 0, sized_records = 0;
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    const int mode = round % 3 == 0 ? 1 : round % 3 == 1 ? 2 : 4;
    const std::string source = mode == 1 ? "电源1" : mode == 2 ? "多用表1" : "拟电源1";
    NodeGroupList list(2);
    list[0].terminals.push_back(source + "∧");
    int serial = 0;
    TextArray texts = {"接线柱"};
    // An item from group a to group b, turned either way; in the diagram's
    // mode now and then an end stands as the item's ◎ end.
    auto item = [&](size_t a, size_t b) {
      const std::string id = (pick(mode == 4 ? 2 : 4) ? "电阻" : "拟组件") + std::to_string(++serial);
      const bool turned = pick(2) == 0;
      const bool three_end = mode == 4 && pick(6) == 0;
      three_ends_in_place += three_end ? 1 : 0;
      list[turned ? b : a].terminals.push_back(three_end && pick(2) ? id + "◎" : id + "∧");
      list[turned ? a : b].terminals.push_back(three_end ? id + "◎" : id + "∨");
      texts.push_back(id + "∧");
      texts.push_back(id + "∨");
      texts.push_back(id + "◎");
    };
    size_t before_bridge = 0;
    for (int bridges = 1 + pick(8); bridges > 0; --bridges) {
      const size_t c = list.size(), t = c + 1, m = c + 2, d = c + 3;
      list.resize(list.size() + 4);
      item(before_bridge, c);
      item(c, t);
      item(t, d);
      item(t, m);
      item(c, m);
      item(m, d);
      before_bridge = d;
    }
    item(before_bridge, 1);
    list[1].terminals.push_back(source + "∨");
    for (int k = pick(4); k > 0; --k)
      list[static_cast<size_t>(pick(static_cast<int>(list.size())))].terminals.push_back(
          texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))]);
    for (NodeGroup& g : list) std::shuffle(g.terminals.begin(), g.terminals.end(), rng);
    std::shuffle(list.begin(), list.end(), rng);
    Terminals terminals;
    WorkingSet ws(terminals, mode, 0);
    ws.load(list);
    ws.note_changes(true);
    BridgeWatch watch;
    PseudoTable ta, tb;
    if (mode == 4) {
      PseudoComponent record;
      record.name = "拟电源1";
      record.type_symbol = kTypeSource;
      record.width = record.height = 1;
      ta.push_back(record);
      for (int k = pick(40); k > 0; --k) {
        record.name = "拟组件" + std::to_string(ta.size() + 1);
        record.type_symbol = kTypeSeries;
        record.width = 0.5 * (1 + pick(6));
        record.height = 0.5 * (1 + pick(6));
        ta.push_back(record);
      }
      tb = ta;
    }
    int ca = static_cast<int>(ta.size()), cb = ca;
    for (int step = 0; step < 10 && !HasFailure(); ++step) {
      const std::string label = "round " + std::to_string(round) + " step " + std::to_string(step);
      EXPECT_EQ(fold_bridge(ws, none, tb, cb, watch), before::reduce_bridge(list, mode, 0, none, ta, ca)) << label;
      NodeGroupList stored;
      ws.store(stored);
      ASSERT_EQ(stored, list) << label;
      ASSERT_EQ(tb, ta) << label;
      ASSERT_EQ(cb, ca) << label;
      std::vector<size_t> slots;
      for (size_t g = 0; g < ws.group_slots(); ++g)
        if (ws.live(g)) slots.push_back(g);
      for (int edit = 1 + pick(4); edit > 0 && !slots.empty(); --edit) {
        const size_t k = static_cast<size_t>(pick(static_cast<int>(slots.size())));
        TextArray& group = list[k].terminals;
        const std::string added = texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))];
        if (group.empty() || pick(3) == 0) {
          ws.append(slots[k], ws.id(added));
          group.push_back(added);
          continue;
        }
        const std::string old = group[static_cast<size_t>(pick(static_cast<int>(group.size())))];
        const std::string renamed = pick(2) ? added : std::string();
        const int olds[1] = {ws.id(old)}, news[1] = {renamed.empty() ? -1 : ws.id(renamed)};
        ws.rewrite(slots[k], olds, news, 1);
        replace_terminals_in_node_group(list[k], old, renamed);
      }
    }
    for (const PseudoComponent& r : tb)
      if (mode == 4 && r.type_symbol == kTypeBridge && (r.width != 4 || r.height != 3)) ++sized_records;
  }
  // The diagram's rounds met three-terminal ends in an end's place, and
  // bridges of items larger than one cell (four by three when all are).
  EXPECT_GT(three_ends_in_place, 100);
  EXPECT_GT(sized_records, 50);
}

// The diagram builder's calls: each rule on its own, on lists with
// terminals standing twice and texts without an end mark.
TEST(FoldReference, DiagramModeRulesAsBefore) {
  std::mt19937 rng(5);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* names[] = {"甲1", "乙1", "丙1", "丁1", "戊1", "己1"};
  const ComponentList none;
  for (int round = 0; round < 1000 && !HasFailure(); ++round) {
    NodeGroupList start(static_cast<size_t>(2 + pick(4)));
    start[0].terminals.push_back("拟电源1∧");
    start[1].terminals.push_back("拟电源1∨");
    for (const char* n : names)
      for (const char* end : {"∧", "∨", "∧", "◎"}) {
        const int where = pick(8);
        if (where < static_cast<int>(start.size()))
          start[static_cast<size_t>(where)].terminals.push_back(std::string(n) + end);
      }
    if (pick(5) == 0) start[0].terminals.push_back("接线柱");
    // Texts without an end mark, "※§※" itself and one of its length and
    // first four bytes: each is a text like any other, the far end of none.
    if (pick(5) == 0) start[1].terminals.push_back(kNoTerminal);
    if (pick(5) == 0) start[static_cast<size_t>(pick(2))].terminals.push_back("※§甲");
    PseudoComponent source;
    source.name = "拟电源1";
    source.type_symbol = kTypeSource;
    source.width = source.height = 1;
    NodeGroupList a = start, b = start;
    PseudoTable ta = {source}, tb = {source};
    int ca = 1, cb = 1;
    std::vector<FreeItem> fa, fb;
    const std::string label = "round " + std::to_string(round);
    EXPECT_EQ(reduce_series_chain(b, 4, 0, none, tb, cb), before::reduce_series_chain(a, 4, 0, none, ta, ca)) << label;
    EXPECT_EQ(reduce_parallel_group(b, 4, 0, none, tb, cb), before::reduce_parallel_group(a, 4, 0, none, ta, ca))
        << label;
    EXPECT_EQ(reduce_dangling_components(b, 4, 0, tb, cb, &fb),
              before::reduce_dangling_components(a, 4, 0, ta, ca, &fa))
        << label;
    int changed_a = 0, changed_b = 0;
    EXPECT_EQ(remove_shorted_items(b, 1, 0, changed_b), before::remove_shorted_items(a, 1, 0, changed_a)) << label;
    EXPECT_EQ(changed_b, changed_a) << label;
    NodeGroupList ma = start, mb = start;
    before::merge_node_groups(ma);
    merge_node_groups(mb);
    EXPECT_EQ(b, a) << label;
    EXPECT_EQ(tb, ta) << label;
    EXPECT_EQ(cb, ca) << label;
    EXPECT_EQ(fb, fa) << label;
    EXPECT_EQ(mb, ma) << label;
  }
}
}  // namespace
