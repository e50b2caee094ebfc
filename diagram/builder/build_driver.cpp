#include "diagram/builder/build_driver.h"

#include <algorithm>

#include "base/gbk.h"
#include "base/numbers.h"
#include "diagram/builder/board_node_groups.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/builder/lead_marks.h"
#include "diagram/builder/fold_tracker.h"
#include "diagram/builder/pseudo_source.h"
#include "diagram/builder/rule_watch.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"
#include "diagram/builder/single_item_rule/single_item_table.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/free_circuits/resolution_table.h"
#include "diagram/pattern_rule/pattern_table.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "diagram/free_circuits/free_circuits.h"
#include "diagram/pattern_rule/pair_rule.h"

namespace {
// The program's rules as the table calls them, each with what it keeps in
// the fold's context.
template <bool (*rule)(NodeGroupList&, PseudoTable&, int&, KeptTerminalIndex&)>
bool with_index(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count, DiagramFoldContext& context) {
  return rule(node_groups, pseudo_table, pseudo_count, context.terminal_index);
}
bool parallel_pair_with_memory(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                               DiagramFoldContext& context) {
  return reduce_parallel_three_terminal_pair(node_groups, pseudo_table, pseudo_count, context.terminal_index,
                                             context.parallel_pair_memory);
}
bool pair_with_memory(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                      DiagramFoldContext& context) {
  return reduce_three_terminal_pair(node_groups, pseudo_table, pseudo_count, context.terminal_index,
                                    context.pair_memory);
}
bool self_loop_of_items(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                        DiagramFoldContext& context) {
  return reduce_self_loop_component(node_groups, pseudo_table, pseudo_count, context.terminal_index,
                                    context.self_loop_items);
}
}  // namespace

constinit const DiagramRuleSet kDiagramRules = {parallel_pair_with_memory,
                                                with_index<reduce_three_terminal_to_two_terminal>,
                                                pair_with_memory,
                                                self_loop_of_items,
                                                with_index<reduce_dangling_items_at_node>,
                                                with_index<reduce_three_terminal_with_attached_items>};

namespace {

bool has_power_supply(const ComponentList& components) {
  for (const Component& c : components)
    if (c.kind == "电源") return true;
  return false;
}

// Terminal posts only join wires: their terminals are taken out. A group
// left with no terminal, or with the one terminal that the posts' wires met,
// joins nothing and is dropped, so that an end wired only to posts is an
// unwired end, as it is in the circuit without them.
void remove_terminal_posts(NodeGroupList& node_groups) {
  NodeGroupList kept;
  for (NodeGroup& g : node_groups) {
    TextArray terminals;
    for (std::string& t : g.terminals)
      if (!gbk_contains(t, "接线柱")) terminals.push_back(std::move(t));
    const bool held_posts = terminals.size() < g.terminals.size();
    if (terminals.empty() || (held_posts && terminals.size() == 1)) continue;
    kept.push_back(NodeGroup{std::move(terminals)});
  }
  node_groups = std::move(kept);
}

// The groups of joined terminals merged into nodes, three-terminal ends
// renamed, each terminal once, only what reaches the supply; the lead marks
// of the three-terminal items.
NodeGroupList prepare_node_groups(DiagramCircuit& circuit, std::vector<DiagramLeadMark>& lead_marks,
                                  KeptWorkingSets& kept) {
  NodeGroupList groups = std::move(circuit.joined_terminals);
  TextArray wired;
  for (const NodeGroup& g : groups) wired.insert(wired.end(), g.terminals.begin(), g.terminals.end());
  for (NodeGroup& g : groups) rename_three_terminal_ends(g);
  merge_node_groups(groups, kept);
  if (circuit.drop_terminal_posts) remove_terminal_posts(groups);
  // After the posts are out: a slider wired to itself through a post joins
  // nothing, as it does wired directly or on the board.
  keep_each_terminal_once(groups, wired);
  keep_source_connected_groups(groups);
  lead_marks.clear();
  classify_three_terminal_items(groups, lead_marks);
  return groups;
}

// The passes of the preparation over the joined terminals, each reading every
// terminal once at most (merging and cleaning only take terminals out): the
// test for marks in the ids and texts, the list of the wired, the renames, the merge, the
// posts, each terminal once, what reaches the supply, the lead marks, the
// working copy and the pseudo source.
constexpr uint64_t kPreparationPasses = 10;

// The parts and terminals of a circuit in which some part's id, or some
// joined text, holds a mark the fold reads in terminal texts (a record's
// name, the far end of a text without an end mark, a three-terminal end, a
// half's 左 or 右), each under its own name (own_name), so that the fold's
// records alone bear records' names, no text is the far end of another and
// the three-terminal ends are those of the rheostats and the double-throw
// switches; the drawer finds each part under the same name. The part's
// label, which the drawing shows, is its own. A text of no end joins
// nothing: it leaves its group, and a group left with one text or none
// joins nothing either, as a wire with a free end.
void give_parts_their_own_names(DiagramCircuit& circuit, OwnMarks marks) {
  // The texts first: a part's id tells how its terminals read.
  const OwnTerminalNames reading(circuit.components, marks);
  std::string own;
  std::vector<char> joins_nothing;  // by group, where a text of no end left it with one text or none
  for (size_t g = 0; g < circuit.joined_terminals.size(); ++g) {
    TextArray& texts = circuit.joined_terminals[g].terminals;
    size_t kept = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
      const TextReading r = reading.read(texts[k], own);
      if (r == TextReading::kJoinsNothing) continue;
      if (r == TextReading::kRenamed) texts[k].swap(own);  // `own` keeps the old buffer for the next name
      if (kept != k) texts[kept] = std::move(texts[k]);
      ++kept;
    }
    if (kept == texts.size()) continue;
    texts.resize(kept);
    if (kept >= 2) continue;
    joins_nothing.resize(circuit.joined_terminals.size(), 0);
    joins_nothing[g] = 1;
  }
  if (!joins_nothing.empty()) {
    size_t g = 0;
    std::erase_if(circuit.joined_terminals, [&](const NodeGroup&) { return joins_nothing[g++] != 0; });
  }
  if (!reading.ids_marked()) return;
  for (Component& c : circuit.components)
    if (holds_own_mark(c.id, marks)) c.id = own_name(c.id, marks);
}

// Passes of the rules until one changes nothing. The dangling rule, the shunt
// rule and the bridge rule run only when everything before them in the pass
// changed nothing.
//
// While the loop runs, the working set of the series, parallel, dangling and
// bridge rules holds the groups, as it holds them from one of their calls to
// the next; the list `g` that the other rules take, and the index they share,
// follow it where it changed (fold_tracker.h), and what those rules change
// goes back into it. A rule watched in rule_watch.h runs only when what
// changed since it last found nothing can make it find something; a rule of
// three-terminal items only when an item's surroundings changed since it last
// looked at the item, and then it looks at those items alone. A pass that
// folds one rung of a ladder, or one item of a chain, then costs the few
// groups it changed, not the whole circuit.
// Returns false when the fold passed the context's step limit: the loop stops
// after the pass that passed it.
bool reduce_until_nothing_changes(NodeGroupList& g, PseudoTable& table, int& count, std::vector<FreeItem>& free_items,
                                  DiagramFoldContext& context, uint64_t step_limit) {
  const ComponentList no_components;
  WorkingSet& ws = kept_working_set(context.working_sets, g, 4, 0);
  const uint64_t pair_reads_before = ws.pair_reads();
  ws.note_changes(true);
  FoldTracker& tracker = context.tracker;
  tracker.begin(ws, g, context.terminal_index, step_limit);
  RuleWatch self_loop{WatchedRule::kSelfLoop}, hanging{WatchedRule::kHangingAtNode},
      growing{WatchedRule::kGrowingRecords};
  std::vector<RuleWatch*> watches = {&self_loop, &hanging, &growing};
  BridgeWatch bridges;      // each fold's own, as the watches above
  DanglingWatch dangling;
  auto of_set = [&](int result) {
    tracker.read_changes();
    return result == 1;
  };
  // The bridge rule reads what it needs of the set itself: its reads count.
  auto of_bridges = [&] {
    const uint64_t read = bridges.texts_read;
    const int result = fold_bridge(ws, no_components, table, count, bridges);
    tracker.count_steps(bridges.texts_read - read);
    return of_set(result);
  };
  // So does the dangling rule.
  auto of_dangling = [&] {
    const uint64_t read = dangling.texts_read;
    const int result = fold_dangling(ws, table, &free_items, dangling);
    tracker.count_steps(dangling.texts_read - read);
    return of_set(result);
  };
  // Past the limit, a pass runs no rule of the list: the fold stops at its end.
  auto of_list = [&](auto&& rule) {
    if (tracker.steps() > step_limit) return false;
    tracker.bring_list_up();
    const bool result = rule();
    tracker.take_list_changes(result);
    note_new_records(growing, table);
    return result;
  };
  auto watched = [&](RuleWatch& watch, auto&& rule) {
    if (!rule_may_fold(watch, ws)) return false;
    const bool result = of_list(rule);
    if (!result) rule_found_nothing(watch, ws, table);
    return result;
  };
  auto of_items = [&](ItemHints::Rule which, auto&& rule) { return tracker.may_fold(which) && of_list(rule); };
  // The rule of items shorted by their own ends leaves none shorted but
  // those its own folds shorted: after its first run only the items whose
  // ends the changes since it started put in one group can be, and it looks
  // at those alone.
  TextArray shorted;
  auto of_self_loops = [&] {
    const bool given = self_loop_candidates(self_loop, ws, shorted);
    if (given && shorted.empty()) return false;
    context.self_loop_items = given ? &shorted : nullptr;
    const bool ran = tracker.steps() <= step_limit;
    const size_t changes_before = ws.changes().size();
    const bool result = of_list([&] { return context.rules.self_loop(g, table, count, context); });
    context.self_loop_items = nullptr;
    if (ran) self_loop_ran(self_loop, ws, changes_before);
    return result;
  };
  bool changed = true;
  while (changed) {
    forget_seen_changes(watches, bridges, dangling, ws);
    changed = false;
    changed |= of_set(fold_series(ws, no_components, table, count));
    changed |= of_set(fold_parallel(ws, no_components, table, count));
    changed |= of_items(ItemHints::kParallelPair, [&] { return context.rules.parallel_pair(g, table, count, context); });
    changed |= of_items(ItemHints::kSingleItem, [&] { return context.rules.single_item(g, table, count, context); });
    changed |= of_items(ItemHints::kPair, [&] { return context.rules.pair(g, table, count, context); });
    changed |= of_self_loops();
    changed |= watched(hanging, [&] { return context.rules.dangling_at_node(g, table, count, context); });
    changed |= of_items(ItemHints::kWithHanging, [&] {
      return reduce_three_terminal_with_dangling_items(g, table, count, context.terminal_index);
    });
    changed |= watched(growing, [&] { return reduce_dangling_item_groups(g, table, count, context.terminal_index); });
    if (!changed) changed = of_dangling();
    if (!changed) changed = of_items(ItemHints::kShunt, [&] { return context.rules.shunt(g, table, count, context); });
    if (!changed) changed = of_bridges();
    if (tracker.steps() > step_limit) break;
  }
  tracker.bring_list_up();
  context.steps_spent = tracker.steps();
  context.work.fold_pair_reads = ws.pair_reads() - pair_reads_before;
  tracker.end();
  ws.note_changes(false);
  return context.steps_spent <= step_limit;
}

void draw_node(Canvas& canvas, DiagramBuild& build, const DiagramDrawInputs& inputs, const std::string& terminal, int x,
               int y, double width, double height, int mark_mode = 0) {
  inputs.node_drawer(canvas, terminal, build.attachment_groups, build.components, build.pseudo_table, inputs, x, y,
                     width, height, mark_mode, 0, {});
}

struct FreeCircuitSizes {
  double widest = 0;
  double total_height = 0;
};

FreeCircuitSizes free_circuit_sizes(const std::vector<FreeItem>& free_circuits) {
  FreeCircuitSizes s;
  for (const FreeItem& f : free_circuits) {
    if (f.width - s.widest > 1e-7) s.widest = f.width;
    s.total_height += f.height;
  }
  return s;
}

// The item across the source: the other terminal of the group that holds
// the source end, groups and places tried in order.
std::string root_terminal_of(const NodeGroupList& groups, const std::string& source_end) {
  for (const NodeGroup& g : groups)
    for (size_t i = 0; i < 2 && g.terminals.size() == 2; ++i)
      if (g.terminals[i] == source_end) return g.terminals[1 - i];
  return {};
}

void draw_free_circuits(Canvas& canvas, DiagramBuild& build, const DiagramDrawInputs& inputs, int caption_y,
                        int first_top, int cw, int ch) {
  if (build.free_circuits.empty()) return;
  canvas.set_text_colour(0);
  canvas.text(30, caption_y, "相关编号游离电路：");
  int y = first_top;
  for (size_t i = 0; i < build.free_circuits.size(); ++i) {
    const FreeItem item = build.free_circuits[i];
    const double mid = y + item.height * ch / 2;
    canvas.text(30, cut_toward_zero(mid - 6), int_to_text(static_cast<long long>(i + 1)));
    canvas.set_pen(0, 0);
    canvas.ellipse(36, cut_toward_zero(mid - 2), 41, cut_toward_zero(mid + 3));
    draw_node(canvas, build, inputs, item.name, 40, y, item.width * cw, item.height * ch);
    y = cut_toward_zero(y + item.height * ch + 15);
  }
}

// Whether two groups are one item across the source: each holds one end of
// the source and one end of the item, the two ends of the source and two
// different ends of one item.
bool one_item_across_source(const NodeGroupList& groups) {
  if (groups.size() != 2) return false;
  std::string source_ends[2], item_ends[2];
  for (size_t i = 0; i < 2; ++i) {
    const TextArray& t = groups[i].terminals;
    if (t.size() != 2) return false;
    const size_t source_place = t[0] == kPseudoSourceUp || t[0] == kPseudoSourceDown ? 0 : 1;
    source_ends[i] = t[source_place];
    item_ends[i] = t[1 - source_place];
  }
  const bool both_source_ends = (source_ends[0] == kPseudoSourceUp && source_ends[1] == kPseudoSourceDown) ||
                                (source_ends[0] == kPseudoSourceDown && source_ends[1] == kPseudoSourceUp);
  return both_source_ends && item_ends[0] != item_ends[1] &&
         component_of_terminal(item_ends[0]) == component_of_terminal(item_ends[1]);
}

}  // namespace

// Two groups with no open source end are drawn as one item across the
// source; any other two (groups of more terminals, a source end missing, ends
// of two items) are refused rather than drawn as a circuit that is not there
// or as an empty window.
DiagramOutcome outcome_of_final_groups(const NodeGroupList& final_groups) {
  if (final_groups.size() > 2) return DiagramOutcome::kBeyondCapacity;
  if (final_groups.size() == 2 && !has_open_source_end(final_groups) && !one_item_across_source(final_groups))
    return DiagramOutcome::kBeyondCapacity;
  return DiagramOutcome::kDrawn;
}

const std::vector<std::string>& diagram_table_problems() {
  static const std::vector<std::string> problems = [] {
    std::vector<std::string> all = case_table_problems();
    if (!pattern_table_problem().empty()) all.push_back(pattern_table_problem());
    if (!single_item_table().ok) all.push_back("single-item table: " + single_item_table().error);
    for (const std::string& p : resolution_table().problems) all.push_back(p);
    return all;
  }();
  return problems;
}

bool bears_record_names(const NodeGroupList& groups) {
  for (const NodeGroup& g : groups)
    for (const std::string& t : g.terminals)
      if (gbk_contains(t, kPseudoComponentPrefix)) return true;
  return false;
}

DiagramCircuit experiment_area_circuit(const ComponentList& components, const std::vector<Wire>& wires) {
  DiagramCircuit circuit;
  circuit.components = components;
  collect_wire_terminal_pairs(wires, circuit.joined_terminals);
  circuit.steps = 2 * wires.size();
  circuit.drop_terminal_posts = true;
  return circuit;
}

DiagramCircuit board_circuit(const ComponentList& elements, const std::vector<BoardWire>& wires,
                             const std::vector<BoardNode>& nodes) {
  DiagramCircuit circuit;
  circuit.components = elements;
  collect_board_node_groups(wires, nodes, circuit.joined_terminals, circuit.steps);
  drop_terminals_joined_to_nothing(circuit.joined_terminals);
  return circuit;
}

DiagramBuild fold_simplified_diagram(DiagramCircuit circuit) {
  DiagramFoldContext context;
  return fold_simplified_diagram(std::move(circuit), context);
}

DiagramBuild fold_simplified_diagram(DiagramCircuit circuit, DiagramFoldContext& context) {
  DiagramBuild build;
  context.steps_spent = 0;
  DiagramWork& work = context.work;
  work = DiagramWork{};
  work.node_groups = circuit.steps;
  // What the circuit allows besides, the sum held at the largest count (a
  // test lifts the limit so).
  const uint64_t besides = kDiagramStepsPerCircuitStep * circuit.steps;
  work.allowed = context.step_limit > UINT64_MAX - besides ? UINT64_MAX : context.step_limit + besides;
  auto beyond = [&] {
    build.outcome = DiagramOutcome::kBeyondCapacity;
    return build;
  };
  if (!has_power_supply(circuit.components)) {
    build.outcome = DiagramOutcome::kNoSupply;
    build.components = std::move(circuit.components);
    return build;
  }
  if (!context.table_check().empty()) return beyond();
  uint64_t joined = 0;
  for (const NodeGroup& g : circuit.joined_terminals) joined += g.terminals.size();
  work.preparation = kPreparationPasses * joined + circuit.components.size();
  if (work.past_limit()) return beyond();
  give_parts_their_own_names(circuit, context.keep_record_names ? OwnMarks::kAllButRecords : OwnMarks::kAll);
  build.components = std::move(circuit.components);
  build.prepared_groups = prepare_node_groups(circuit, build.lead_marks, context.working_sets);

  NodeGroupList working = build.prepared_groups;
  int pseudo_count = 0;
  forget_three_terminal_pairs(context.pair_memory);
  make_pseudo_source(working, build.pseudo_table, pseudo_count);
  context.terminal_index.record_names_owned = !bears_record_names(working);
  const bool within_limit = reduce_until_nothing_changes(working, build.pseudo_table, pseudo_count, build.free_items,
                                                         context, work.allowed - work.total());
  work.fold = context.steps_spent;
  context.terminal_index.record_names_owned = false;
  build.final_groups = working;
  build.outcome = within_limit ? outcome_of_final_groups(build.final_groups) : DiagramOutcome::kBeyondCapacity;
  if (build.outcome != DiagramOutcome::kDrawn) return build;
  reverse_free_item_list(build.free_items, build.free_circuits);
  collect_free_circuit_groups(build.free_circuits, build.prepared_groups, build.pseudo_table, build.attachment_groups,
                              work.free_circuits);
  if (work.past_limit()) return beyond();
  return build;
}

DiagramLayout plan_diagram_layout(const DiagramBuild& build, int source_direction, int cell_width, int cell_height,
                                  int frame_extra_height) {
  DiagramLayout layout;
  const FreeCircuitSizes free = free_circuit_sizes(build.free_circuits);
  const double n = static_cast<double>(build.free_circuits.size());
  const NodeGroupList& groups = build.final_groups;
  layout.source_end = source_direction == 1 ? kPseudoSourceDown : kPseudoSourceUp;
  layout.one_item_across_source = !has_open_source_end(groups) && groups.size() == 2;
  if (layout.one_item_across_source) {
    layout.root_terminal = root_terminal_of(groups, layout.source_end);
    const std::string root_item = component_of_terminal(layout.root_terminal);
    const double root_w = component_layout_width(root_item, build.pseudo_table);
    const double root_h = component_layout_height(root_item, build.pseudo_table);
    layout.width = std::max(to_int(max_of_two_reals(root_w, free.widest) * cell_width + 60), 348);
    layout.height = std::max(to_int((root_h + free.total_height + 1.0) * cell_height + n * 15 + 80), 200);
  } else {
    layout.width = std::max(to_int(free.widest * cell_width + 60), 348);
    layout.height = std::max(to_int((free.total_height + 1.0) * cell_height + n * 15 + 60), 200);
    layout.source_closed = groups.size() == 1 && groups[0].terminals.size() == 2 &&
                           text_array_contains(groups[0].terminals, kPseudoSourceUp) &&
                           text_array_contains(groups[0].terminals, kPseudoSourceDown);
  }
  layout.window_width = layout.width + kDiagramFrameWidth;
  layout.window_height = layout.height + frame_extra_height + kDiagramFrameHeight;
  return layout;
}

bool diagram_picture_fits(long long width, long long height) {
  return width > 0 && height > 0 && width <= kLargestDiagramPixels / height;
}

void diagram_picture_size(const DiagramLayout& layout, int& width, int& height) {
  width = std::max(layout.window_width - kDiagramFrameWidth, 1);
  height = std::max(layout.window_height - kDiagramFrameHeight, 1);
}

TextArray drawn_terminals(const DiagramBuild& build, const DiagramLayout& layout) {
  TextArray terminals;
  if (layout.one_item_across_source) terminals.push_back(layout.root_terminal);
  terminals.push_back(layout.source_end);
  for (const FreeItem& item : build.free_circuits) terminals.push_back(item.name);
  return terminals;
}

bool drawing_within_bounds(const DiagramBuild& build, const DiagramLayout& layout, DiagramFoldContext& context) {
  DiagramWork& work = context.work;
  work.nesting = 0;
  // The drawing walks what the check walks: it takes as much again.
  const uint64_t left = work.past_limit() ? 0 : (work.allowed - work.total()) / 2;
  return nests_within_drawing_bound(drawn_terminals(build, layout), build.pseudo_table, work.nesting, left);
}

void draw_diagram_layout(Canvas& canvas, DiagramBuild& build, const DiagramLayout& layout, int cw, int ch,
                         const DiagramDrawInputs& handed_over) {
  DiagramDrawInputs inputs = handed_over;
  inputs.lead_marks = &build.lead_marks;
  // The root, the source and each free circuit share the tables of one drawing.
  DiagramDrawLookups lookups;
  if (!inputs.lookups) inputs.lookups = &lookups;
  canvas.clear();
  const int d_w = layout.width;
  if (layout.one_item_across_source) {
    const std::string root_item = component_of_terminal(layout.root_terminal);
    const int w = d_w - 60;
    const int h = cut_toward_zero(component_layout_height(root_item, build.pseudo_table) * ch);
    draw_node(canvas, build, inputs, layout.root_terminal, 30, 30, w, h);
    canvas.set_pen(0, 0);
    canvas.line(30, h / 2 + 30, 30, h + ch / 2 + 50);
    canvas.line(d_w - 30, h / 2 + 30, d_w - 30, h + ch / 2 + 50);
    draw_node(canvas, build, inputs, layout.source_end, 30, h + 50, w, ch);
    draw_free_circuits(canvas, build, inputs, h + 95, h + 115, cw, ch);
    return;
  }
  draw_node(canvas, build, inputs, layout.source_end, 30, 30, d_w - 60, ch, layout.source_closed ? 0 : 1);
  if (layout.source_closed) {
    canvas.set_pen(0, 0);
    canvas.line(30, ch / 2 + 30, 30, ch / 2 + 50);
    canvas.line(d_w - 30, ch / 2 + 30, d_w - 30, ch / 2 + 50);
    canvas.line(30, ch / 2 + 50, d_w - 30, ch / 2 + 50);
  }
  draw_free_circuits(canvas, build, inputs, 95, 115, cw, ch);
}
