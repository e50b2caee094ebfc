// Currents of ideal ammeters and galvanometers from the solved branches.
#include <algorithm>
#include <functional>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver_messages.h"
#include "solver/working_set.h"

namespace {
bool is_ideal_item_terminal(const std::string& t, int include_multimeter) {
  if (is_ideal_current_meter_id(t) || begins_with(t, "拟组件")) return true;
  return include_multimeter == 1 && begins_with(t, "多用表");
}

// The current that the solved branches bring into X through the group:
// found is set when some branch end lies in it.
double branch_current_into(const TextArray& group, const SolveResultList& results, double sign, bool& found) {
  double j = 0;
  found = false;
  for (const std::string& t : group)
    for (const SolveResult& r : results) {
      if (t == r.name + "∧") {
        j -= sign * r.current;
        found = true;
      } else if (t == r.name + "∨") {
        j += sign * r.current;
        found = true;
      }
    }
  return j;
}
}  // namespace

// The dangling rule runs after every pass, each of which folds one chain or
// one pair: it reads the changes the set notes for it.
void fold_meter_circuit(WorkingSet& ws, PseudoTable& pseudo_table, int& pseudo_count) {
  const ComponentList no_components;
  DanglingWatch watch;
  ws.note_changes(true);
  for (;;) {
    int changed = 0;
    if (fold_series(ws, no_components, pseudo_table, pseudo_count)) changed = 1;
    if (fold_parallel(ws, no_components, pseudo_table, pseudo_count)) changed = 1;
    remove_shorted(ws, changed);
    if (fold_dangling(ws, pseudo_table, nullptr, watch)) changed = 1;
    ws.forget_changes_before(watch.read);
    if (changed == 0) break;
  }
  ws.note_changes(false);
  ws.forget_changes(ws.changes().size());
}

void short_other_ideal_items(const std::string& item, const TextArray& ideal_items, const NodeGroupList& groups,
                             NodeGroupList& result) {
  KeptWorkingSets kept;
  short_other_ideal_items(item, ideal_items, groups, result, kept);
}

void short_other_ideal_items(const std::string& item, const TextArray& ideal_items, const NodeGroupList& groups,
                             NodeGroupList& result, KeptWorkingSets& kept) {
  result = groups;
  for (const std::string& y : ideal_items)
    if (y != item) result.push_back(NodeGroup{{y + "∧", y + "∨"}});
  merge_node_groups(result, kept);
  for (const std::string& y : ideal_items) {
    if (y == item) continue;
    for (NodeGroup& g : result) replace_terminals_in_node_group(g, y + "∧", "", y + "∨", "");
  }
}

namespace {
// The hand-down below record `limit` + 1: members of a record are looked up
// among the records made before it, so a part whose id reads like a
// record's name ends the walk as a part. A file sets how deep records nest,
// so the records being handed down wait on a stack of their own, each
// handing its members the current in turn, a member's own members before
// the next. Each item's record is looked up in the index (made with no
// parts), not searched for from the first record: a ladder of thousands of
// stages hands the current to thousands of items.
struct CurrentHandDown {
  ResistanceIndex& index;
  Terminals& terminals;
  std::vector<MeterCurrent>& meter_currents;

  struct Record {
    size_t index = 0;
    double value = 0;  // the current each member carries from its ∧ end to its ∨ end
    size_t next = 0;   // the next member to hand it to
  };
  std::vector<Record> pending;

  void visit(int item, double current, size_t limit) {
    double unused = 0;
    const int k = index.find(item, limit, unused);
    if (k <= 0) {
      meter_currents.push_back(MeterCurrent{terminals.text(item), current});
      return;
    }
    const size_t at = static_cast<size_t>(k) - 1;
    const PseudoComponent& record = index.table()[at];
    const bool unbounded = is_no_value(current);
    const double n = static_cast<double>(record.members.size());
    double value = current;
    if (record.type_symbol == kTypeParallel) value = unbounded ? current : safe_divide(current, n);
    else if (record.type_symbol != kTypeSeries) return;
    pending.push_back(Record{at, value, 0});
  }

  // Hands the current to the next member of the record on top of the stack,
  // or takes the record off when all of them have it.
  void step() {
    Record& top = pending.back();
    size_t count = 0;
    const int* members = index.members(top.index, count);
    if (top.next >= count) {
      pending.pop_back();
      return;
    }
    const int m = members[top.next++];
    const std::string end = gbk_last_char(terminals.text(m));
    const int member_item = terminals.item(m);
    const double value = top.value;
    const size_t below = top.index;
    if (end == kEndUp) visit(member_item, value, below);
    else if (end == kEndDown) visit(member_item, -value, below);
  }

  void run(int item, double current, size_t limit) {
    visit(item, current, limit);
    while (!pending.empty()) step();
  }
};
}  // namespace

void distribute_ideal_current(ResistanceIndex& index, Terminals& terminals, int item, double current,
                              std::vector<MeterCurrent>& meter_currents) {
  CurrentHandDown{index, terminals, meter_currents, {}}.run(item, current, index.table().size());
}

void distribute_ideal_current(const std::string& item, double current, const PseudoTable& pseudo_table,
                              std::vector<MeterCurrent>& meter_currents) {
  const ComponentList no_parts;
  Terminals terminals;
  ResistanceIndex index(no_parts, pseudo_table, terminals);
  distribute_ideal_current(index, terminals, terminals.id(item), current, meter_currents);
}

int solve_ideal_meter_currents(ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                               ComponentList& components, const SolveResultList& solve_results) {
  KeptWorkingSets kept;
  uint64_t steps = 0;
  return solve_ideal_meter_currents(circuit, meter_node_groups, components, solve_results, kept,
                                    kSolveLimits.meter_steps, steps);
}

namespace {
// A current's share through one terminal of a group: a solved branch whose
// ∧ end (leaving the group) or ∨ end (entering it) the terminal is.
struct Term {
  double current;
  bool up;
};

// j as branch_current_into adds the terms, in order, for the given sign.
double add_terms(double j, const Term* from, const Term* to, double sign) {
  for (const Term* t = from; t != to; ++t) {
    if (t->up) j -= sign * t->current;
    else j += sign * t->current;
  }
  return j;
}

// The folded groups as the currents of the ideal items see them: each group
// a vertex, each ideal item an edge between the groups of its two ends.
// Shorting every ideal item but x and merging the groups (what
// short_other_ideal_items does) makes one group of each connected part of
// the graph without x. merge_groups lets the first group of a part absorb
// the lowest later group sharing a terminal with it, over and over; the
// groups of the items come after the folded ones in item order, so the part
// is taken in the order of Prim's algorithm from its first group, the items
// weighed by their order, and the merged group holds the terminals of its
// folded groups in that order (the items' own ends are deleted after). Only
// the groups holding a solved branch's end add to the current, so each
// part's current is a sum over those groups in that order, and the order
// without x is the order with x unless x is an edge of the tree Prim's
// algorithm makes: for such an x that is a bridge, the part holding the
// first group keeps its order less the far side; otherwise the order is
// found again when it matters (two groups or more with branch ends besides
// the first group). Those two cost up to a part's groups for each item; the
// rest is read off sums made once.
class ItemGraph {
 public:
  // False when the graph does not stand for the merge: a terminal in two
  // groups, or a branch named as an ideal item (its end would be deleted).
  bool build(WorkingSet& ws, const std::vector<int>& items, const SolveResultList& results);
  void prepare();
  // How the current of x is found, and the steps that costs: read off the
  // sums prepare made, summed over the part's groups with branch ends in
  // order from `from` less those of the far side of x, or summed over the
  // order Prim's algorithm finds again from `start` without x. The steps
  // are the places read and the terms they hold, or the groups the
  // algorithm takes, the links it reads and the terms it adds.
  struct Plan {
    enum Way { kNone, kKnown, kNearSide, kInOrder } way = kNone;
    double j = 0;  // kKnown
    double sign = 1;
    size_t from = 0, to = 0;  // kNearSide
    int far = -1;             // kNearSide
    int start = 0;            // kInOrder
    uint64_t steps = 0;
  };
  Plan plan(size_t x) const;
  // The current that the branches bring into x through the first merged
  // group holding an end of x that holds a branch end; false when none does.
  bool current(size_t x, const Plan& plan, double& j);

 private:
  struct Part {
    int start = 0;
    size_t from = 0, to = 0;  // its groups with branch ends, in merge order, in ranked_
    uint64_t steps = 0;       // Prim's algorithm over it, adding every term
  };
  // Prim's algorithm over the part of `start` without the edge `skip`:
  // take(v, e) for each group v as it is taken, by the edge e.
  template <class Take>
  void prim(int start, size_t skip, Take&& take);
  // The current into the merged group of `start` without the edge `skip`.
  double sum_in_order(int start, size_t skip, double sign, bool& found);
  double sum_from(double j, int v, double sign) const {
    const size_t k = static_cast<size_t>(v);
    return add_terms(j, terms_.data() + term_from_[k], terms_.data() + term_from_[k + 1], sign);
  }
  double sum_of(const int* vertices, size_t count, double sign) const {
    double j = 0;
    for (size_t k = 0; k < count; ++k) j = sum_from(j, vertices[k], sign);
    return j;
  }
  bool in_subtree(int v, int root) const {
    const size_t k = static_cast<size_t>(v), r = static_cast<size_t>(root);
    return tin_[k] >= tin_[r] && tin_[k] <= tout_[r];
  }
  int other_end(size_t e, int v) const { return ends_[2 * e] == v ? ends_[2 * e + 1] : ends_[2 * e]; }
  bool has_terms(int v) const { return term_from_[static_cast<size_t>(v) + 1] > term_from_[static_cast<size_t>(v)]; }
  size_t term_count(int v) const { return term_from_[static_cast<size_t>(v) + 1] - term_from_[static_cast<size_t>(v)]; }
  // Group v taken by Prim's algorithm: itself, its links and its terms.
  uint64_t take_steps(int v) const {
    const size_t k = static_cast<size_t>(v);
    return 1 + (adj_from_[k + 1] - adj_from_[k]) + term_count(v);
  }

  size_t vertex_count_ = 0;
  std::vector<Term> terms_;
  std::vector<size_t> term_from_;  // by vertex; one more at the end
  std::vector<int> ends_;          // by edge: the vertices of its ∧ and ∨ ends, -1 none
  std::vector<size_t> adj_from_;   // by vertex; one more at the end
  std::vector<size_t> adj_;        // edges
  // Prim's tree and its parts.
  std::vector<int> part_;
  std::vector<size_t> parent_edge_;  // kNone for a part's first group
  std::vector<size_t> rank_;         // by vertex with branch ends: its place among its part's
  std::vector<Part> parts_;
  std::vector<int> ranked_;                         // the parts' groups with branch ends, part by part
  std::vector<double> prefix_plus_, prefix_minus_;  // by place in ranked_: the sum up to it
  std::vector<double> alone_plus_, alone_minus_;    // by place in ranked_: its group's own sum
  std::vector<uint64_t> read_steps_;                // by place in ranked_, one more: the places and terms before it
  std::vector<uint64_t> subtree_steps_;             // by preorder number, one more: take_steps before it
  // A walk of the tree: preorder numbers, the last in each subtree, and per
  // subtree its groups with branch ends, the least rank among them, its
  // first group and the least and greatest preorder number that an edge
  // outside the tree reaches from it.
  std::vector<int> tin_, tout_;
  std::vector<size_t> count_, least_rank_;
  std::vector<int> least_vertex_, reach_low_, reach_high_;
  // Prim's scratch.
  std::vector<unsigned> taken_;
  unsigned stamp_ = 0;
  std::vector<size_t> heap_;
  std::vector<int> order_;
  static constexpr size_t kNone = static_cast<size_t>(-1);
};

bool ItemGraph::build(WorkingSet& ws, const std::vector<int>& items, const SolveResultList& results) {
  Terminals& terminals = ws.terminals();
  // The branch ends each terminal is, in result order.
  ListsByKey<Term> branch_ends;
  for (const SolveResult& r : results) {
    branch_ends.add(static_cast<size_t>(terminals.id(r.name + kEndUp)), Term{r.current, true});
    branch_ends.add(static_cast<size_t>(terminals.id(r.name + kEndDown)), Term{r.current, false});
  }

  std::vector<int> vertex(terminals.size(), -1);
  auto vertex_of = [&](int t) { return static_cast<size_t>(t) < vertex.size() ? vertex[static_cast<size_t>(t)] : -1; };
  term_from_.assign(1, 0);
  terms_.clear();
  int v = 0;
  for (size_t g = 0; g < ws.group_slots(); ++g) {
    if (!ws.live(g)) continue;
    for (int t : ws.terms(g)) {
      const size_t k = static_cast<size_t>(t);
      if (vertex.size() <= k) vertex.resize(k + 1, -1);
      if (vertex[k] >= 0 && vertex[k] != v) return false;
      vertex[k] = v;
      branch_ends.for_each(k, [&](const Term& term) { terms_.push_back(term); });
    }
    term_from_.push_back(terms_.size());
    ++v;
  }
  vertex_count_ = static_cast<size_t>(v);

  ends_.clear();
  adj_from_.assign(vertex_count_ + 1, 0);
  for (int item : items) {
    const int up = terminals.up_of(item), down = terminals.down_of(item);
    if (!branch_ends.empty(static_cast<size_t>(up)) || !branch_ends.empty(static_cast<size_t>(down))) return false;
    const int a = vertex_of(up), b = vertex_of(down);
    ends_.push_back(a);
    ends_.push_back(b);
    if (a >= 0 && b >= 0 && a != b) {
      ++adj_from_[static_cast<size_t>(a) + 1];
      ++adj_from_[static_cast<size_t>(b) + 1];
    }
  }
  for (size_t k = 1; k <= vertex_count_; ++k) adj_from_[k] += adj_from_[k - 1];
  adj_.assign(adj_from_.back(), 0);
  std::vector<size_t> fill(adj_from_.begin(), adj_from_.end() - 1);
  for (size_t e = 0; e < items.size(); ++e) {
    const int a = ends_[2 * e], b = ends_[2 * e + 1];
    if (a < 0 || b < 0 || a == b) continue;
    adj_[fill[static_cast<size_t>(a)]++] = e;
    adj_[fill[static_cast<size_t>(b)]++] = e;
  }
  return true;
}

template <class Take>
void ItemGraph::prim(int start, size_t skip, Take&& take) {
  if (taken_.size() < vertex_count_) taken_.resize(vertex_count_, 0);
  const unsigned stamp = ++stamp_;
  heap_.clear();
  auto enter = [&](int v, size_t by) {
    taken_[static_cast<size_t>(v)] = stamp;
    take(v, by);
    for (size_t k = adj_from_[static_cast<size_t>(v)]; k < adj_from_[static_cast<size_t>(v) + 1]; ++k) {
      if (adj_[k] == skip || taken_[static_cast<size_t>(other_end(adj_[k], v))] == stamp) continue;
      heap_.push_back(adj_[k]);
      std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
    }
  };
  enter(start, kNone);
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const size_t e = heap_.back();
    heap_.pop_back();
    const int a = ends_[2 * e], b = ends_[2 * e + 1];
    const bool a_taken = taken_[static_cast<size_t>(a)] == stamp;
    if (a_taken && taken_[static_cast<size_t>(b)] == stamp) continue;
    enter(a_taken ? b : a, e);
  }
}

double ItemGraph::sum_in_order(int start, size_t skip, double sign, bool& found) {
  order_.clear();
  prim(start, skip, [&](int v, size_t) {
    if (has_terms(v)) order_.push_back(v);
  });
  found = !order_.empty();
  return sum_of(order_.data(), order_.size(), sign);
}

void ItemGraph::prepare() {
  const size_t n = vertex_count_;
  part_.assign(n, -1);
  parent_edge_.assign(n, kNone);
  rank_.assign(n, 0);
  parts_.clear();
  ranked_.clear();
  std::vector<int> preorder_roots;
  for (size_t s = 0; s < n; ++s) {
    if (part_[s] >= 0) continue;
    Part part;
    part.start = static_cast<int>(s);
    part.from = ranked_.size();
    const int number = static_cast<int>(parts_.size());
    prim(static_cast<int>(s), kNone, [&](int v, size_t by) {
      part_[static_cast<size_t>(v)] = number;
      parent_edge_[static_cast<size_t>(v)] = by;
      part.steps += take_steps(v);
      if (!has_terms(v)) return;
      rank_[static_cast<size_t>(v)] = ranked_.size() - part.from;
      ranked_.push_back(v);
    });
    part.to = ranked_.size();
    parts_.push_back(part);
  }
  prefix_plus_.resize(ranked_.size());
  prefix_minus_.resize(ranked_.size());
  alone_plus_.resize(ranked_.size());
  alone_minus_.resize(ranked_.size());
  read_steps_.assign(1, 0);
  for (const Part& part : parts_) {
    double plus = 0, minus = 0;
    for (size_t k = part.from; k < part.to; ++k) {
      plus = sum_from(plus, ranked_[k], 1.0);
      minus = sum_from(minus, ranked_[k], -1.0);
      prefix_plus_[k] = plus;
      prefix_minus_[k] = minus;
      alone_plus_[k] = sum_from(0, ranked_[k], 1.0);
      alone_minus_[k] = sum_from(0, ranked_[k], -1.0);
      read_steps_.push_back(read_steps_.back() + 1 + term_count(ranked_[k]));
    }
  }

  // The tree's children, then a walk of each part's tree from its start.
  std::vector<size_t> child_from(n + 1, 0);
  std::vector<int> children(n, 0);
  for (size_t v = 0; v < n; ++v)
    if (parent_edge_[v] != kNone) ++child_from[static_cast<size_t>(other_end(parent_edge_[v], static_cast<int>(v))) + 1];
  for (size_t k = 1; k <= n; ++k) child_from[k] += child_from[k - 1];
  std::vector<size_t> fill(child_from.begin(), child_from.end() - 1);
  for (size_t v = 0; v < n; ++v)
    if (parent_edge_[v] != kNone)
      children[fill[static_cast<size_t>(other_end(parent_edge_[v], static_cast<int>(v)))]++] = static_cast<int>(v);
  tin_.assign(n, 0);
  tout_.assign(n, 0);
  std::vector<int> preorder;
  preorder.reserve(n);
  std::vector<int> stack;
  subtree_steps_.assign(1, 0);
  for (const Part& part : parts_) {
    stack.push_back(part.start);
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      tin_[static_cast<size_t>(v)] = static_cast<int>(preorder.size());
      preorder.push_back(v);
      subtree_steps_.push_back(subtree_steps_.back() + take_steps(v));
      for (size_t k = child_from[static_cast<size_t>(v)]; k < child_from[static_cast<size_t>(v) + 1]; ++k)
        stack.push_back(children[k]);
    }
  }
  count_.assign(n, 0);
  least_rank_.assign(n, kNone);
  least_vertex_.assign(n, 0);
  reach_low_.assign(n, 0);
  reach_high_.assign(n, 0);
  for (size_t p = n; p-- > 0;) {
    const int v = preorder[p];
    const size_t k = static_cast<size_t>(v);
    int last = tin_[k], low = tin_[k], high = tin_[k], least = v;
    size_t count = has_terms(v) ? 1 : 0, rank = has_terms(v) ? rank_[k] : kNone;
    for (size_t a = adj_from_[k]; a < adj_from_[k + 1]; ++a) {
      const size_t e = adj_[a];
      const int w = other_end(e, v);
      // Edges of the tree join a subtree to the rest only through its root.
      if (parent_edge_[k] == e || parent_edge_[static_cast<size_t>(w)] == e) continue;
      low = std::min(low, tin_[static_cast<size_t>(w)]);
      high = std::max(high, tin_[static_cast<size_t>(w)]);
    }
    for (size_t c = child_from[k]; c < child_from[k + 1]; ++c) {
      const size_t ch = static_cast<size_t>(children[c]);
      last = std::max(last, tout_[ch]);
      low = std::min(low, reach_low_[ch]);
      high = std::max(high, reach_high_[ch]);
      least = std::min(least, least_vertex_[ch]);
      count += count_[ch];
      rank = std::min(rank, least_rank_[ch]);
    }
    tout_[k] = last;
    reach_low_[k] = low;
    reach_high_[k] = high;
    least_vertex_[k] = least;
    count_[k] = count;
    least_rank_[k] = rank;
  }
}

ItemGraph::Plan ItemGraph::plan(size_t x) const {
  Plan p;
  const int a = ends_[2 * x], b = ends_[2 * x + 1];
  if (a < 0 && b < 0) return p;
  const int any = a >= 0 ? a : b;
  const Part& part = parts_[static_cast<size_t>(part_[static_cast<size_t>(any)])];
  const size_t total = part.to - part.from;
  // The sum over the part's first `count` groups with branch ends.
  auto first = [&](size_t count, double sign) {
    if (count == 0) return p;
    p.way = Plan::kKnown;
    p.j = (sign > 0 ? prefix_plus_ : prefix_minus_)[part.from + count - 1];
    return p;
  };
  auto in_order = [&](int start, double sign, uint64_t steps) {
    p.way = Plan::kInOrder;
    p.start = start;
    p.sign = sign;
    p.steps = steps;
    return p;
  };
  // Whether x is an edge of the tree, and its end away from the start.
  int far = -1;
  if (a >= 0 && b >= 0 && a != b) {
    if (parent_edge_[static_cast<size_t>(a)] == x) far = a;
    else if (parent_edge_[static_cast<size_t>(b)] == x) far = b;
  }
  // Not an edge of the tree: one merged group holds both ends, taken in the
  // same order as with x.
  if (far < 0) return first(total, a >= 0 ? 1.0 : -1.0);
  const size_t f = static_cast<size_t>(far);
  const bool bridge = reach_low_[f] >= tin_[f] && reach_high_[f] <= tout_[f];
  if (!bridge) {
    // The part stays whole: its first group still comes first, and one other
    // group with branch ends has no other to come before or after.
    const size_t besides_start = total - (has_terms(part.start) ? 1 : 0);
    if (besides_start <= 1) return first(total, 1.0);
    return in_order(part.start, 1.0, part.steps);
  }
  // A bridge: the side of the start comes first, in the part's order less
  // the far side's groups, which begin at the far side's least rank.
  const size_t far_count = count_[f], near_count = total - far_count;
  if (near_count > 0) {
    const double sign = far == a ? -1.0 : 1.0;
    if (far_count == 0) return first(total, sign);
    if (least_rank_[f] == near_count) return first(near_count, sign);
    p = first(least_rank_[f], sign);
    p.way = Plan::kNearSide;
    p.sign = sign;
    p.from = part.from + least_rank_[f];
    p.to = part.to;
    p.far = far;
    p.steps = read_steps_[p.to] - read_steps_[p.from];
    return p;
  }
  if (far_count == 0) return p;
  // Nothing on the start's side: the far side's group, from its first group.
  const double sign = far == a ? 1.0 : -1.0;
  if (far_count == 1) {
    const size_t k = part.from + least_rank_[f];
    p.way = Plan::kKnown;
    p.j = sign > 0 ? alone_plus_[k] : alone_minus_[k];
    return p;
  }
  return in_order(least_vertex_[f], sign,
                  subtree_steps_[static_cast<size_t>(tout_[f]) + 1] - subtree_steps_[static_cast<size_t>(tin_[f])]);
}

bool ItemGraph::current(size_t x, const Plan& plan, double& j) {
  switch (plan.way) {
    case Plan::kNone: return false;
    case Plan::kKnown: j = plan.j; return true;
    case Plan::kNearSide:
      j = plan.j;
      for (size_t k = plan.from; k < plan.to; ++k)
        if (!in_subtree(ranked_[k], plan.far)) j = sum_from(j, ranked_[k], plan.sign);
      return true;
    case Plan::kInOrder: {
      bool found = false;
      j = sum_in_order(plan.start, x, plan.sign, found);
      return found;
    }
  }
  return false;
}

// The currents of the ideal items one by one, each with the others shorted
// (quadratic in the items; for groups the graph does not stand for).
void currents_by_shorting(const NodeGroupList& groups, const TextArray& ideal_items, const SolveResultList& solve_results,
                          ResistanceIndex& index, Terminals& terminals, KeptWorkingSets& kept,
                          std::vector<MeterCurrent>& meter_currents) {
  for (const std::string& x : ideal_items) {
    NodeGroupList shorted;
    short_other_ideal_items(x, ideal_items, groups, shorted, kept);
    const std::string up = x + "∧", down = x + "∨";
    for (const NodeGroup& g : shorted) {
      const bool has_up = text_array_contains(g.terminals, up);
      if (!has_up && !text_array_contains(g.terminals, down)) continue;
      bool found = false;
      const double j = branch_current_into(g.terminals, solve_results, has_up ? 1.0 : -1.0, found);
      if (!found) continue;
      distribute_ideal_current(index, terminals, terminals.id(x), j, meter_currents);
      break;
    }
  }
}
}  // namespace

int solve_ideal_meter_currents(ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                               ComponentList& components, const SolveResultList& solve_results, KeptWorkingSets& kept,
                               uint64_t limit, uint64_t& steps) {
  steps = 0;
  if (solve_results.empty()) return 1;
  const Component* meter = at_index(components, circuit.multimeter_index);
  const int include_multimeter = (meter && is_current_range(meter->state)) ? 1 : 0;
  Terminals terminals;
  WorkingSet ws(terminals, 3, include_multimeter);
  ws.load(meter_node_groups);
  PseudoTable pseudo_table;
  int pseudo_count = 0;
  open_parts(ws, components);
  fold_meter_circuit(ws, pseudo_table, pseudo_count);

  // The ideal items in order of their first terminal in a group of two or more.
  std::vector<int> items;
  std::vector<char> listed;
  for (size_t g = 0; g < ws.group_slots(); ++g) {
    if (!ws.live(g) || ws.terms(g).size() < 2) continue;
    for (int t : ws.terms(g)) {
      if (!is_ideal_item_terminal(ws.text(t), include_multimeter)) continue;
      const size_t item = static_cast<size_t>(ws.item(t));
      if (listed.size() <= item) listed.resize(item + 1, 0);
      if (listed[item]) continue;
      listed[item] = 1;
      items.push_back(static_cast<int>(item));
    }
  }

  const ComponentList no_parts;
  ResistanceIndex& index = ws.resistance_index(no_parts, pseudo_table);
  std::vector<MeterCurrent> meter_currents;
  // The work is known before any of it is done, so a circuit beyond the
  // limit costs no more than one within it.
  auto beyond_limit = [&] {
    if (steps <= limit) return false;
    circuit.solver_message = kCapacityMessage;
    return true;
  };
  ItemGraph graph;
  if (graph.build(ws, items, solve_results)) {
    graph.prepare();
    std::vector<ItemGraph::Plan> plans(items.size());
    for (size_t x = 0; x < items.size(); ++x) {
      plans[x] = graph.plan(x);
      steps += plans[x].steps;
    }
    if (beyond_limit()) return 0;
    for (size_t x = 0; x < items.size(); ++x) {
      double j = 0;
      if (graph.current(x, plans[x], j)) distribute_ideal_current(index, terminals, items[x], j, meter_currents);
    }
  } else {
    NodeGroupList groups;
    ws.store(groups);
    // For each item the shorting rewrites every group once for every other
    // item, then reads every result for each terminal of the group it finds.
    uint64_t terminal_count = 0;
    for (const NodeGroup& g : groups) terminal_count += g.terminals.size();
    steps = items.size() * (items.size() + solve_results.size()) * (groups.size() + terminal_count);
    if (beyond_limit()) return 0;
    TextArray ideal_items;
    for (int item : items) ideal_items.push_back(terminals.text(item));
    currents_by_shorting(groups, ideal_items, solve_results, index, terminals, kept, meter_currents);
  }

  // Each current goes to the first ideal meter of its name, found among the
  // parts of that id rather than by a read of every part.
  PartsById parts;
  index_parts_by_id(components, terminals, parts);
  for (const MeterCurrent& m : meter_currents) {
    const int id = terminals.find(m.name);
    if (id < 0 || static_cast<size_t>(id) >= parts.first.size()) continue;
    for (int p = parts.first[static_cast<size_t>(id)]; p >= 0; p = parts.next[static_cast<size_t>(p)]) {
      Component& c = components[static_cast<size_t>(p)];
      const bool ideal = is_ideal_current_meter_id(c.id) || (c.kind == "多用表" && is_current_range(c.state));
      if (!ideal) continue;
      c.current = m.current;
      c.in_circuit = 1;
      break;
    }
  }
  return 1;
}
