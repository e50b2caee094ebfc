// Node groups: the terminals joined by wires and by parts that conduct
// without resistance, merged until each terminal stands in one group.
#include <algorithm>
#include <cstring>
#include <functional>

#include "base/numbers.h"
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/working_set.h"

void collect_wire_terminal_pairs(const std::vector<Wire>& wires, NodeGroupList& node_groups) {
  for (const Wire& w : wires)
    if (!w.end_a.empty() && !w.end_b.empty()) node_groups.push_back(NodeGroup{{w.end_a, w.end_b}});
}

void merge_groups(WorkingSet& ws) {
  // Group i absorbs the first later group sharing a terminal with it until
  // none is left; every earlier group then shares nothing with a later one.
  // The later groups sharing a terminal with group i wait in a min-heap
  // (groups absorbed meanwhile are skipped when they come up).
  std::vector<size_t>& heap = ws.scratch.groups;
  std::vector<int>& absorbed = ws.scratch.terms;
  std::vector<int>& shared = ws.scratch.others;
  ws.size_scratch();
  std::vector<unsigned>& pushed = ws.scratch.term_marks;
  unsigned round = 0;
  // The holders of a terminal are pushed once a round: while group i absorbs,
  // no other group takes a terminal on, so pushing them again would only
  // push groups already waiting or gone (a group that names one terminal
  // thousands of times would push its holders as often).
  auto push_holders = [&](int t, size_t i) {
    unsigned& mark = pushed[static_cast<size_t>(t)];
    if (mark == round) return;
    mark = round;
    ws.for_each_holder(t, [&](size_t h) {
      if (h <= i) return;
      heap.push_back(h);
      std::push_heap(heap.begin(), heap.end(), std::greater<>());
    });
  };
  for (size_t i = 0; i < ws.group_slots(); ++i) {
    if (!ws.live(i)) continue;
    round = ++ws.scratch.stamp;
    if (round == 0) {  // the marks of the stamps before it could look pushed
      std::fill(pushed.begin(), pushed.end(), 0u);
      round = ws.scratch.stamp = 1;
    }
    heap.clear();
    for (int t : ws.terms(i)) push_holders(t, i);
    while (!heap.empty()) {
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      const size_t j = heap.back();
      heap.pop_back();
      if (!ws.live(j)) continue;
      const GroupTerms terms = ws.terms(j);
      absorbed.assign(terms.begin(), terms.end());
      shared.resize(absorbed.size());
      for (size_t k = 0; k < absorbed.size(); ++k) shared[k] = ws.held_by(absorbed[k], i);
      ws.drop(j);
      for (size_t k = 0; k < absorbed.size(); ++k) {
        if (shared[k]) continue;
        ws.append(i, absorbed[k]);
        push_holders(absorbed[k], i);
      }
    }
  }
}

void merge_node_groups(NodeGroupList& node_groups) {
  KeptWorkingSets kept;
  merge_node_groups(node_groups, kept);
}

void merge_node_groups(NodeGroupList& node_groups, KeptWorkingSets& kept) {
  WorkingSet& ws = kept_working_set(kept, node_groups, 0, 0);
  merge_groups(ws);
  ws.store(node_groups);
}

namespace {
bool is_conducting_part(const Component& c) {
  if (is_lamp_kind(c.kind) && c.state == -1) return true;
  if (is_text(c.kind, "电阻") && c.state == -1) return true;
  if (is_text(c.kind, "开关") && c.state == 1) return true;
  if (is_text(c.kind, "电阻箱") && nearly_equal(c.param2, 0)) return true;
  if (is_ideal_current_meter_id(c.id)) return true;
  if (is_text(c.kind, "多用表") && is_current_range(c.state)) return true;
  if (is_text(c.kind, "二极管") && c.state == 1) return true;
  if (is_text(c.kind, "电阻测试") && nearly_equal(c.param2, 0)) return true;
  return false;
}

// The ends a part's state joins, each the part's id and one of these.
struct JoinForm {
  int count;
  const char* ends[3];
};
const JoinForm kLeftClosed = {3, {"左∧", "左∨", "右∧"}};
const JoinForm kRightClosed = {3, {"左∨", "右∧", "右∨"}};
const JoinForm kThrough = {2, {"左∨", "右∧"}};
const JoinForm kConducting = {2, {"∨", "∧"}};

// The ends a part's state joins (null for none), and whether the meter list
// gets the group too.
const JoinForm* part_join_form(const Component& c, bool& for_meters) {
  for_meters = true;
  bool rheostat = is_text(c.kind, "变阻器");
  bool double_throw = is_text(c.kind, "双掷");
  if ((rheostat && c.state == 0) || (double_throw && c.state == 1)) return &kLeftClosed;
  if ((rheostat && c.state == 100) || (double_throw && c.state == 3)) return &kRightClosed;
  if ((rheostat && c.state >= 1 && c.state <= 99) || (double_throw && (c.state == 0 || c.state == 2)))
    return &kThrough;
  if (!is_conducting_part(c)) return nullptr;
  for_meters = !is_ideal_current_meter_id(c.id) && !(is_text(c.kind, "多用表") && is_current_range(c.state));
  return &kConducting;
}

// The group a part's state joins, and whether the meter list gets it too.
bool part_join(const Component& c, TextArray& group, bool& for_meters) {
  const JoinForm* form = part_join_form(c, for_meters);
  if (!form) return false;
  group.clear();
  for (int k = 0; k < form->count; ++k) group.push_back(c.id + form->ends[k]);
  return true;
}

// Whether `group` is the part's id followed by each end of the form, in turn.
bool is_join(const TextArray& group, const std::string& id, const JoinForm& form) {
  if (group.size() != static_cast<size_t>(form.count)) return false;
  for (int k = 0; k < form.count; ++k) {
    const std::string& t = group[static_cast<size_t>(k)];
    const size_t end = std::strlen(form.ends[k]);
    if (t.size() != id.size() + end || t.compare(0, id.size(), id) != 0 ||
        t.compare(id.size(), end, form.ends[k]) != 0)
      return false;
  }
  return true;
}
}  // namespace

void collect_group_sources(const ExperimentState& circuit, int ideal_meter_flag, GroupSources& sources) {
  sources.ideal_meter_flag = ideal_meter_flag;
  sources.wire_ends.clear();
  for (const Wire& w : circuit.wires) {
    if (w.end_a.empty() || w.end_b.empty()) continue;
    sources.wire_ends.push_back(w.end_a);
    sources.wire_ends.push_back(w.end_b);
  }
  sources.joins.clear();
  sources.joins_meters.clear();
  for (const Component& c : circuit.components) {
    TextArray group;
    bool for_meters = false;
    if (!part_join(c, group, for_meters)) continue;
    sources.joins.push_back(std::move(group));
    sources.joins_meters.push_back(for_meters ? 1 : 0);
  }
}

bool group_sources_match(const ExperimentState& circuit, int ideal_meter_flag, const GroupSources& sources) {
  if (sources.ideal_meter_flag != ideal_meter_flag) return false;
  const TextArray& ends = sources.wire_ends;
  size_t k = 0;
  for (const Wire& w : circuit.wires) {
    if (w.end_a.empty() || w.end_b.empty()) continue;
    if (k + 1 >= ends.size() || ends[k] != w.end_a || ends[k + 1] != w.end_b) return false;
    k += 2;
  }
  if (k != ends.size()) return false;
  // Each part's join read against the one collected, its texts not made.
  size_t j = 0;
  for (const Component& c : circuit.components) {
    bool for_meters = false;
    const JoinForm* form = part_join_form(c, for_meters);
    if (!form) continue;
    if (j >= sources.joins.size() || !is_join(sources.joins[j], c.id, *form) ||
        (for_meters ? 1 : 0) != sources.joins_meters[j])
      return false;
    ++j;
  }
  return j == sources.joins.size();
}

void build_groups(const GroupSources& sources, WorkingSet& node_groups, NodeGroupList& meter_node_groups,
                  KeptWorkingSets& kept) {
  const bool meters = sources.ideal_meter_flag == 1;
  meter_node_groups.clear();
  node_groups.clear();
  for (size_t k = 0; k + 1 < sources.wire_ends.size(); k += 2) {
    const size_t g = node_groups.add_group();
    node_groups.append(g, node_groups.id(sources.wire_ends[k]));
    node_groups.append(g, node_groups.id(sources.wire_ends[k + 1]));
    if (meters) meter_node_groups.push_back(NodeGroup{{sources.wire_ends[k], sources.wire_ends[k + 1]}});
  }
  for (size_t k = 0; k < sources.joins.size(); ++k) {
    const size_t g = node_groups.add_group();
    for (const std::string& t : sources.joins[k]) node_groups.append(g, node_groups.id(t));
    if (meters && sources.joins_meters[k]) meter_node_groups.push_back(NodeGroup{sources.joins[k]});
  }
  merge_groups(node_groups);
  if (meters) merge_node_groups(meter_node_groups, kept);
}

void build_node_groups(const ExperimentState& circuit, int ideal_meter_flag, NodeGroupList& meter_node_groups,
                       NodeGroupList& node_groups) {
  GroupSources sources;
  collect_group_sources(circuit, ideal_meter_flag, sources);
  Terminals terminals;
  WorkingSet ws(terminals, 0, 0);
  KeptWorkingSets kept;
  build_groups(sources, ws, meter_node_groups, kept);
  ws.store(node_groups);
}
