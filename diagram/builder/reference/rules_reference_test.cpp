// The rules of three-terminal items against their older versions
// (reference_rules.h): on the random circuits of both sources, on circuits
// of every pattern block of the pair rule and on large circuits, every call
// of the program's rule must leave the same node groups, pseudo table, count
// and result as the older rule leaves on a copy of its input; and the whole
// build and drawing with the program's rules must equal the one with the
// older rules, record for record.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/builder/build_driver.h"
#include "diagram/core/group_rewrite.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/lead_marks.h"
#include "diagram/builder/pseudo_source.h"
#include "diagram/builder/reference/reference_rules.h"
#include "diagram/builder/testdata/bank_circuits.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/crafted_circuits.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/builder/rules.h"
#include "diagram/end_to_end/drawn_diagram.h"
#include "diagram/end_to_end/random_circuits.h"
#include "diagram/pattern_rule/pair_rule.h"
#include "diagram/pattern_rule/pattern_table.h"
#include "solver/testdata/circuit_builder.h"  // PrintTo of a node group

namespace {

std::string table_text(const PseudoTable& table) {
  std::ostringstream out;
  out.precision(17);
  for (const PseudoComponent& r : table) {
    out << to_utf8(r.name) << " " << to_utf8(r.type_symbol) << " " << r.width << "x" << r.height << " {";
    for (const std::string& m : r.members) out << to_utf8(m) << " ";
    out << "} {";
    for (const std::string& s : r.sides) out << to_utf8(s) << " ";
    out << "}\n";
  }
  return out.str();
}

// What the calls of the current circuit found different (UTF-8), and how many calls compared.
std::vector<std::string> differences;
int calls = 0;

// A rule called without a fold's context; the older rules keep nothing
// from call to call.
using PlainRule = bool (*)(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
using OlderRule = PlainRule;

// Runs the rule on the groups, table and count, and the older rule on a copy
// of them, and fails at the first difference; what the rule left stays, and
// its result goes to `result` when asked for.
template <class Rule>
void call_both(NodeGroupList& groups, PseudoTable& table, int& count, Rule rule, OlderRule older,
               bool* result = nullptr) {
  NodeGroupList older_groups = groups;
  PseudoTable older_table = table;
  int older_count = count;
  const std::string before = testing::PrintToString(groups);
  const bool found = rule(groups, table, count);
  const bool older_found = older(older_groups, older_table, older_count);
  ASSERT_EQ(found, older_found) << before;
  ASSERT_EQ(groups, older_groups) << before;
  ASSERT_EQ(table, older_table) << before << "\n" << table_text(table) << "older\n" << table_text(older_table);
  ASSERT_EQ(count, older_count) << before;
  if (result != nullptr) *result = found;
}
// An older rule as a fold calls it: the rule of items joined end to end as
// the fold's context calls for (records giving their members when the fold's
// records alone bear record names), the others as they are.
using OlderFoldRule = bool (*)(NodeGroupList& groups, PseudoTable& table, int& count,
                               const DiagramFoldContext& context);
template <OlderRule older>
bool older_as_is(NodeGroupList& groups, PseudoTable& table, int& count, const DiagramFoldContext&) {
  return older(groups, table, count);
}
bool older_parallel_pair(NodeGroupList& groups, PseudoTable& table, int& count, const DiagramFoldContext& context) {
  return reference::reduce_parallel_three_terminal_pair(groups, table, count,
                                                        context.terminal_index.record_names_owned);
}
template <OlderFoldRule older>
bool older_in_fold(NodeGroupList& groups, PseudoTable& table, int& count, DiagramFoldContext& context) {
  return older(groups, table, count, context);
}

// Runs the older rule on a copy of the input and the program's rule (as the
// program's fold calls it) on the input itself, and notes any difference in
// what they leave.
template <DiagramFoldRule DiagramRuleSet::*slot, OlderFoldRule older>
bool lockstep(NodeGroupList& groups, PseudoTable& table, int& count, DiagramFoldContext& context) {
  const DiagramFoldRule program = kDiagramRules.*slot;
  NodeGroupList older_groups = groups;
  const NodeGroupList before = groups;
  PseudoTable older_table = table;
  int older_count = count;
  const bool older_result = older(older_groups, older_table, older_count, context);
  const bool result = program(groups, table, count, context);
  ++calls;
  if (result == older_result && groups == older_groups && table == older_table && count == older_count) return result;
  std::ostringstream out;
  out << "call " << calls << " on " << testing::PrintToString(before) << "\n  result " << result << " / "
      << older_result << ", count " << count << " / " << older_count << "\n  groups " << testing::PrintToString(groups)
      << "\n  older  " << testing::PrintToString(older_groups) << "\n  table\n"
      << table_text(table) << "  older table\n"
      << table_text(older_table);
  differences.push_back(out.str());
  return result;
}

const DiagramRuleSet kLockstepRules = {
    lockstep<&DiagramRuleSet::parallel_pair, older_parallel_pair>,
    lockstep<&DiagramRuleSet::single_item, older_as_is<reference::reduce_three_terminal_to_two_terminal>>,
    lockstep<&DiagramRuleSet::pair, older_as_is<reference::reduce_three_terminal_pair>>,
    lockstep<&DiagramRuleSet::self_loop, older_as_is<reference::reduce_self_loop_component>>,
    lockstep<&DiagramRuleSet::dangling_at_node, older_as_is<reference::reduce_dangling_items_at_node>>,
    lockstep<&DiagramRuleSet::shunt, older_as_is<reference::reduce_three_terminal_with_attached_items_in_one_look>>};
const DiagramRuleSet kOlderRules = {
    older_in_fold<older_parallel_pair>,
    older_in_fold<older_as_is<reference::reduce_three_terminal_to_two_terminal>>,
    older_in_fold<older_as_is<reference::reduce_three_terminal_pair>>,
    older_in_fold<older_as_is<reference::reduce_self_loop_component>>,
    older_in_fold<older_as_is<reference::reduce_dangling_items_at_node>>,
    older_in_fold<older_as_is<reference::reduce_three_terminal_with_attached_items_in_one_look>>};

// The folds of the two sets of rules, each keeping what it keeps from fold to
// fold in a context of its own.
DiagramFoldContext lockstep_fold;
DiagramFoldContext older_fold;

// Everything the two builds left that differs, one line each.
std::vector<std::string> compare_builds(const DrawnDiagram& program, const DrawnDiagram& older) {
  std::vector<std::string> found;
  const DiagramBuild& a = program.build;
  const DiagramBuild& b = older.build;
  if (a.outcome != b.outcome) found.push_back("outcome");
  if (a.prepared_groups != b.prepared_groups) found.push_back("prepared groups");
  if (a.final_groups != b.final_groups)
    found.push_back("final groups " + testing::PrintToString(a.final_groups) + " / " +
                    testing::PrintToString(b.final_groups));
  if (a.pseudo_table != b.pseudo_table)
    found.push_back("pseudo table\n" + table_text(a.pseudo_table) + "older\n" + table_text(b.pseudo_table));
  if (a.free_items != b.free_items) found.push_back("free items");
  if (a.free_circuits != b.free_circuits) found.push_back("free circuits");
  if (a.attachment_groups != b.attachment_groups) found.push_back("attachment groups");
  if (recording_text(program.canvas) != recording_text(older.canvas)) found.push_back("the drawing");
  return found;
}

// Builds and draws the circuit the test put on the source with both sets of
// rules; returns what differs, empty when nothing does. Without
// `whole_builds` only the calls are compared, the older rules' build left out.
std::vector<std::string> run_both_on_source(int source, int direction, bool whole_builds = true) {
  differences.clear();
  lockstep_fold.rules = kLockstepRules;
  older_fold.rules = kOlderRules;
  // Parts named like records stay so named: the rules are compared on them.
  lockstep_fold.keep_record_names = older_fold.keep_record_names = true;
  const DrawnDiagram program = draw_whole_diagram(source, direction, lockstep_fold);
  std::vector<std::string> found = differences;
  if (!whole_builds) return found;
  const DrawnDiagram older = draw_whole_diagram(source, direction, older_fold);
  for (const std::string& d : compare_builds(program, older)) found.push_back(d);
  return found;
}

std::vector<std::string> run_both(const RandomCircuit& circuit, int source, unsigned seed) {
  put_on_source(source, circuit, seed);
  return run_both_on_source(source, static_cast<int>(seed / 2 % 2));
}

// Collects the first few failures of a run.
struct Failures {
  int count = 0;
  std::string text;
  void note(const std::string& what, const RandomCircuit& circuit, const std::vector<std::string>& found) {
    if (found.empty() || ++count > 3) return;
    text += what + ": " + describe_circuit(circuit) + "\n";
    for (size_t i = 0; i < found.size() && i < 2; ++i) text += "  " + found[i] + "\n";
  }
};

void run_random_circuits(int source, unsigned first, int count) {
  Failures failures;
  const int calls_before = calls;
  for (unsigned seed = first; seed < first + static_cast<unsigned>(count); ++seed) {
    const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
    failures.note("seed " + std::to_string(seed), circuit, run_both(circuit, source, seed));
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
  EXPECT_GT(calls - calls_before, 3 * count);
}

// The 2,000 random circuits of each source, a few hundred seeds a test.
class RulesReferenceRandom : public WholeDiagramRunTest {};

TEST_P(RulesReferenceRandom, CircuitsFoldAsBefore) {
  run_random_circuits(GetParam().source, GetParam().first, static_cast<int>(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(RandomCircuits, RulesReferenceRandom,
                         testing::ValuesIn(split_run(1, 1, 2000, 250) + split_run(2, 100001, 2000, 250)),
                         circuit_run_name);

// The first circuits made for every pattern block of the part, on its source.
void run_pair_block_circuits(const CircuitRun& run) {
  constexpr int kPerBlock = 4;
  Failures failures;
  int made = 0, blocks = 0;
  for (const PatternBlock& block : pattern_table()) {
    if (!in_run(run, block.number)) continue;
    ++blocks;
    int of_block = 0;
    for (int k = 0; k < 300 && of_block < kPerBlock; ++k) {
      const unsigned seed = static_cast<unsigned>(block.number * 10000 + run.source * 1000 + k);
      RandomCircuit circuit;
      if (!make_pair_block_circuit(block.number, seed, circuit)) continue;
      ++of_block;
      failures.note("block " + std::to_string(block.number) + ", seed " + std::to_string(seed), circuit,
                    run_both(circuit, run.source, seed));
    }
    made += of_block;
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
  EXPECT_GT(blocks, 0);
  EXPECT_GT(made, blocks * kPerBlock * 9 / 10);
}

// The blocks a hundred a test, the last taking every block after it.
class RulesReferencePairBlocks : public WholeDiagramRunTest {};

TEST_P(RulesReferencePairBlocks, CircuitsFoldAsBefore) { run_pair_block_circuits(GetParam()); }

INSTANTIATE_TEST_SUITE_P(PairBlockCircuits, RulesReferencePairBlocks,
                         testing::ValuesIn(split_run(1, 1, 600, 100, true) + split_run(2, 1, 600, 100, true)),
                         circuit_run_name);

struct LargeCircuit {
  unsigned seed;
  int parts;
  bool cross_links, pairs, bridges;
  int source;
};

// The random circuit a row describes.
RandomCircuit make_large_circuit(const LargeCircuit& c) {
  RandomCircuitOptions o;
  o.parts = c.parts;
  o.cross_links = c.cross_links;
  o.pairs = c.pairs;
  o.bridges = c.bridges;
  return make_random_circuit(c.seed, o);
}

// A large circuit's check: its calls and its whole builds compared, or,
// where one of them alone takes tens of seconds, either in a test of its own.
enum class LargeShare { kAll, kCalls, kWholeBuilds };
struct LargeCheck {
  LargeCircuit circuit;
  LargeShare share = LargeShare::kAll;
};

std::string large_check_name(const testing::TestParamInfo<LargeCheck>& info) {
  const LargeCheck& c = info.param;
  const std::string circuit =
      "Seed" + std::to_string(c.circuit.seed) + "Of" + std::to_string(c.circuit.parts) + "Parts";
  return circuit + (c.share == LargeShare::kCalls ? "Calls" : c.share == LargeShare::kWholeBuilds ? "WholeBuilds" : "");
}

class RulesReferenceLarge : public WholeDiagramTest, public testing::WithParamInterface<LargeCheck> {};

TEST_P(RulesReferenceLarge, CircuitFoldsAsBefore) {
  const LargeCheck& check = GetParam();
  const LargeCircuit& c = check.circuit;
  const RandomCircuit circuit = make_large_circuit(c);
  put_on_source(c.source, circuit, c.seed);
  const int direction = static_cast<int>(c.seed / 2 % 2);
  std::vector<std::string> found;
  if (check.share == LargeShare::kWholeBuilds) {
    // The program's build made by its own rules, as the lockstep leaves it
    // when every call agrees.
    DiagramFoldContext program_fold;
    older_fold.rules = kOlderRules;
    found = compare_builds(draw_whole_diagram(c.source, direction, program_fold),
                           draw_whole_diagram(c.source, direction, older_fold));
  } else {
    const int calls_before = calls;
    found = run_both_on_source(c.source, direction, check.share == LargeShare::kAll);
    EXPECT_GT(calls, calls_before);
  }
  Failures failures;
  failures.note("seed " + std::to_string(c.seed) + " of " + std::to_string(c.parts) + " parts", circuit, found);
  EXPECT_EQ(failures.count, 0) << failures.text;
}

// Circuits of 160 to 480 parts, one with cross links and random pairs: many
// folds a call, and folds that feed later ones. The largest, with pairs on the
// board, makes 33 records in one call of the pair rule (with 640 parts the
// same seed and options made 31, the older pair rule's call alone taking half
// a minute of a Debug build); its calls and its whole builds are a test each.
INSTANTIATE_TEST_SUITE_P(LargeCircuits, RulesReferenceLarge,
                         testing::Values(LargeCheck{{1, 160, false, true, true, 1}},
                                         LargeCheck{{2, 320, false, false, true, 2}},
                                         LargeCheck{{3, 320, true, true, true, 1}},
                                         LargeCheck{{4, 480, false, true, false, 2}, LargeShare::kCalls},
                                         LargeCheck{{4, 480, false, true, false, 2}, LargeShare::kWholeBuilds}),
                         large_check_name);

// The 640-component circuits as the diagram benchmark makes them.
INSTANTIATE_TEST_SUITE_P(BenchmarkCircuits, RulesReferenceLarge,
                         testing::Values(LargeCheck{{1, 639, false, false, false, 1}},
                                         LargeCheck{{2, 639, false, false, false, 1}},
                                         LargeCheck{{3, 639, false, false, false, 1}}),
                         large_check_name);

// The fold as the program makes it (its groups held in the working set from
// rule to rule, the rules that cannot fold skipped) against the loop that ran
// every rule in every pass on the node-group list: the same records, final
// groups and free items from the same prepared groups, on the circuit the
// test put on the source or the one handed over. Empty when the same.
DiagramFoldContext program_loop_fold;
DiagramFoldContext every_rule_fold;

std::string compare_with_every_rule_loop(const DiagramBuild& build) {
  if (build.outcome == DiagramOutcome::kNoSupply) return {};
  NodeGroupList groups = build.prepared_groups;
  PseudoTable table;
  int count = 0;
  std::vector<FreeItem> free_items;
  forget_three_terminal_pairs(every_rule_fold.pair_memory);
  make_pseudo_source(groups, table, count);
  reference::reduce_until_nothing_changes(groups, table, count, free_items, every_rule_fold);
  std::string found;
  if (build.pseudo_table != table)
    found += "pseudo table\n" + table_text(build.pseudo_table) + "every rule\n" + table_text(table);
  if (build.final_groups != groups)
    found += "final groups " + testing::PrintToString(build.final_groups) + "\nevery rule   " +
             testing::PrintToString(groups) + "\n";
  if (build.free_items != free_items) found += "free items\n";
  return found;
}

std::string compare_with_every_rule_loop(int source) {
  program_loop_fold.keep_record_names = true;
  return compare_with_every_rule_loop(diagram_fixture::fold_model_with(source, program_loop_fold));
}

class FoldLoopReference : public WholeDiagramTest {};

// Chains of three-terminal items of every shape, short enough for the older
// rules and the loop that ran every rule in every pass (which take the cube
// of their length): the same folds call for call, the same build and
// drawing, and the same records and groups as with every rule in every pass.
TEST_F(FoldLoopReference, ChainsOfThreeTerminalItemsFoldAsBefore) {
  using diagram_fixture::ChainItem;
  using diagram_fixture::ChainLink;
  int chains = 0;
  for (const ChainItem item : {ChainItem::kRheostat, ChainItem::kDoubleThrow})
    for (const ChainLink link : {ChainLink::kResistor, ChainLink::kLamp, ChainLink::kNone})
      for (const bool mirrored : {false, true})
        for (const int items : {1, 2, 5, 12}) {
          SCOPED_TRACE(testing::Message()
                       << static_cast<int>(item) << " " << static_cast<int>(link) << " " << mirrored << " " << items);
          const auto [ids, wires] = diagram_fixture::three_terminal_chain({item, link, mirrored}, items);
          diagram_fixture::set_experiment(ids, wires);
          const int calls_before = calls;
          const std::vector<std::string> found = run_both_on_source(1, items % 2);
          ASSERT_TRUE(found.empty()) << found.front();
          EXPECT_GT(calls, calls_before);
          ASSERT_EQ(compare_with_every_rule_loop(1), "");
          ++chains;
        }
  EXPECT_EQ(chains, 48);
}

// Chains long enough that the node of their ◎ ends is a large group (more
// than sixteen terminals), which the rules rewrite by what the index says
// it holds: the same folds, build and drawing as with the older rules.
TEST_F(FoldLoopReference, LongChainsOfThreeTerminalItemsFoldAsBefore) {
  using diagram_fixture::ChainItem;
  using diagram_fixture::ChainLink;
  const diagram_fixture::ChainShape shapes[] = {{ChainItem::kRheostat, ChainLink::kResistor, false},
                                                {ChainItem::kDoubleThrow, ChainLink::kNone, true}};
  for (const diagram_fixture::ChainShape& shape : shapes) {
    const int items = 20;
    SCOPED_TRACE(testing::Message() << static_cast<int>(shape.item) << " " << static_cast<int>(shape.link) << " "
                                    << shape.mirrored);
    const auto [ids, wires] = diagram_fixture::three_terminal_chain(shape, items);
    diagram_fixture::set_experiment(ids, wires);
    const std::vector<std::string> found = run_both_on_source(1, items % 2);
    ASSERT_TRUE(found.empty()) << found.front();
    ASSERT_EQ(compare_with_every_rule_loop(1), "");
  }
}

// Banks of 400 rheostats or double-throw switches, each with two of its
// ends at 电源1∧ (so that each hangs at the supply's node), from both
// sources: the same folds call for call and the same build and drawing as
// with the older rules.
TEST_F(FoldLoopReference, BanksHangingAtTheSupplyFoldAsBefore) {
  using diagram_fixture::BankEnds;
  using diagram_fixture::ChainItem;
  for (const ChainItem item : {ChainItem::kRheostat, ChainItem::kDoubleThrow})
    for (const BankEnds ends : {BankEnds::kCoil, BankEnds::kLeftAndSlider})
      for (const int source : {1, 2}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(item) << " " << static_cast<int>(ends) << " " << source);
        auto [ids, wires] = diagram_fixture::three_terminal_bank(item, 400, ends);
        for (auto& [supply_end, item_end] : wires) supply_end = "电源1∧";
        if (source == 1) diagram_fixture::set_experiment(ids, wires);
        else diagram_fixture::set_board(ids, wires);
        const std::vector<std::string> found = run_both_on_source(source, 0);
        ASSERT_TRUE(found.empty()) << found.front();
      }
}

// Banks of 24 items across the supply, each with a link in series, of every
// shape the fold's limit is tested on: the node the links share holds 49
// terminals, which one call of the rule of single items rewrites item after
// item by place. The same folds call for call, the same build and drawing
// as with the older rules, and the same records and groups as with every
// rule in every pass.
TEST_F(FoldLoopReference, BanksOfItemsWithLinksFoldAsBefore) {
  using diagram_fixture::BankSlider;
  using diagram_fixture::ChainItem;
  using diagram_fixture::ChainLink;
  using diagram_fixture::LinkedBank;
  const LinkedBank shapes[] = {{},
                               {ChainItem::kDoubleThrow, ChainLink::kResistor},
                               {ChainItem::kRheostat, ChainLink::kLamp},
                               {ChainItem::kDoubleThrow, ChainLink::kResistor, true, BankSlider::kInTurn},
                               {ChainItem::kRheostat, ChainLink::kResistor, false, BankSlider::kAtOther},
                               {ChainItem::kRheostat, ChainLink::kLamp, true, BankSlider::kAtLink, true}};
  for (size_t k = 0; k < std::size(shapes); ++k) {
    SCOPED_TRACE(k);
    const auto [ids, wires] = diagram_fixture::linked_bank(shapes[k], 24);
    diagram_fixture::set_experiment(ids, wires);
    const std::vector<std::string> found = run_both_on_source(1, 0);
    ASSERT_TRUE(found.empty()) << found.front();
    ASSERT_EQ(compare_with_every_rule_loop(1), "");
  }
}

// Banks wired at random (bank_circuits.h) of every shape and kind the fold's
// limit is tested on, 48 items each, three seeds, from both sources: the
// nodes of the supply hold dozens of terminals, which the rules rewrite by
// place, the items to try again and the pair rule's partners found by the
// texts and classes standing there. The same folds call for call, the same
// build and drawing as with the older rules, and the same records and groups
// as with every rule in every pass.
TEST_F(FoldLoopReference, RandomBanksFoldAsBefore) {
  using diagram_fixture::RandomBank;
  using diagram_fixture::RandomBankItems;
  using diagram_fixture::RandomBankShape;
  int banks = 0;
  for (const RandomBankShape shape :
       {RandomBankShape::kLoadAndSlider, RandomBankShape::kSliderOnMinus, RandomBankShape::kEndsAtRandom,
        RandomBankShape::kEndsAndLoadsAtRandom, RandomBankShape::kStaircases, RandomBankShape::kPairsSideBySide})
    for (const RandomBankItems items : {RandomBankItems::kRheostats, RandomBankItems::kDoubleThrows,
                                        RandomBankItems::kMixed})
      for (const unsigned seed : {1u, 2u, 3u}) {
        const RandomBank bank{shape, items, seed == 2, seed};
        SCOPED_TRACE(testing::Message() << static_cast<int>(shape) << " " << static_cast<int>(items) << " " << seed);
        const auto [ids, wires] = diagram_fixture::random_bank(bank, 48);
        const int source = seed == 3 ? 2 : 1;
        if (source == 1) diagram_fixture::set_experiment(ids, wires);
        else diagram_fixture::set_board(ids, wires);
        const int calls_before = calls;
        const std::vector<std::string> found = run_both_on_source(source, static_cast<int>(seed % 2));
        ASSERT_TRUE(found.empty()) << found.front();
        EXPECT_GT(calls, calls_before);
        ASSERT_EQ(compare_with_every_rule_loop(source), "");
        ++banks;
      }
  EXPECT_EQ(banks, 54);
}

// Banks of 40 items standing with two or three ends at crowded nodes (each
// of 41 terminals or more), of every shape the fold's work is tested on, from
// both sources; and the first of them with one more rheostat, its slider on
// 电源1∨, its ○ end on the shared node and its ● end on 电源1∧ (a class of
// its own), named like the second record the fold makes, 拟组件3, so that the
// ends of that record and those of the part stand in different groups and
// the rule looks at the items one by one: the same folds call for call, the
// same build and drawing as with the older rules, and the same records and
// groups as with every rule in every pass.
TEST_F(FoldLoopReference, CrowdedBanksFoldAsBefore) {
  int banks = 0;
  for (const diagram_fixture::NamedCrowdedBank& bank : diagram_fixture::kCrowdedBanks)
    for (const int source : {1, 2}) {
      SCOPED_TRACE(testing::Message() << bank.name << " " << source);
      const diagram_fixture::CrowdedBankCircuit c = diagram_fixture::crowded_bank(bank.shape, 40);
      const diagram_fixture::WirePairs wires = diagram_fixture::wires_joining(c.nodes);
      if (source == 1) diagram_fixture::set_experiment(c.ids, wires);
      else diagram_fixture::set_board(c.ids, wires);
      const int calls_before = calls;
      const std::vector<std::string> found = run_both_on_source(source, source - 1);
      ASSERT_TRUE(found.empty()) << found.front();
      EXPECT_GT(calls, calls_before);
      ASSERT_EQ(compare_with_every_rule_loop(source), "");
      ++banks;
    }
  EXPECT_EQ(banks, 2 * static_cast<int>(std::size(diagram_fixture::kCrowdedBanks)));

  diagram_fixture::CrowdedBankCircuit named = diagram_fixture::crowded_bank({}, 40);
  named.ids.push_back("拟组件3");
  named.nodes[1].push_back("拟组件3左∨");
  named.nodes[2].push_back("拟组件3左∧");
  named.nodes[0].push_back("拟组件3右∨");
  diagram_fixture::set_experiment(named.ids, diagram_fixture::wires_joining(named.nodes));
  const std::vector<std::string> found = run_both_on_source(1, 0);
  ASSERT_TRUE(found.empty()) << found.front();
  ASSERT_EQ(compare_with_every_rule_loop(1), "");
}

// Resistors and lamps between the supply's ends, drawn at random: a block
// between two nodes is a part, blocks in series or side by side, or five
// blocks in a bridge over two new nodes between two parts in series (the
// rule folds a bridge whose outer nodes hold three terminals each), so
// bridges of bridges, and bridges that fold only once a block of theirs has
// folded; now and then a part hangs from a node.
struct BridgeNetwork {
  std::vector<std::string> ids = {"电源1"};
  std::vector<TextArray> nodes = {{"电源1∧"}, {"电源1∨"}};
  std::mt19937 rng;
  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  size_t node() {
    nodes.emplace_back();
    return nodes.size() - 1;
  }
  void part(size_t a, size_t b) {
    const std::string id = (pick(3) ? "电阻" : "电灯") + std::to_string(ids.size());
    ids.push_back(id);
    const bool turned = pick(2) == 0;
    nodes[turned ? b : a].push_back(id + "∧");
    nodes[turned ? a : b].push_back(id + "∨");
    if (pick(12) == 0) part(pick(2) ? a : b, node());
  }
  void block(size_t a, size_t b, int size) {
    const int r = pick(10);
    if (size <= 1) {
      part(a, b);
    } else if (size >= 7 && r < 5) {
      const size_t top = node(), bottom = node(), c = node(), d = node();
      part(a, top);
      part(bottom, b);
      int sizes[5] = {1, 1, 1, 1, 1};
      for (int rest = size - 7; rest > 0; --rest) ++sizes[pick(5)];
      block(top, c, sizes[0]);
      block(top, d, sizes[1]);
      block(c, bottom, sizes[2]);
      block(d, bottom, sizes[3]);
      block(c, d, sizes[4]);
    } else if (r < 8) {
      const size_t m = node();
      const int k = 1 + pick(size - 1);
      block(a, m, k);
      block(m, b, size - k);
    } else {
      const int k = 1 + pick(size - 1);
      block(a, b, k);
      block(a, b, size - k);
    }
  }
};

// Bridges, which the program's fold folds on the working set and the loop
// that ran every rule in every pass on the list: branches of bridges across
// the supply, plain, with ids of 1,000 bytes more and beside a mesh no rule
// folds, up to the 280 branches of the fold's step test; towers of bridges
// hanging from the supply, each level folded into an item shorted at its
// top and freed; random networks of bridges from both sources; and the
// random circuits of the end-to-end tests with bridges among their parts,
// some with three-terminal items. All on one context, one fold after
// another, as the window folds: the same records, groups and free items.
TEST_F(FoldLoopReference, BridgesFoldAsWithEveryRuleInEveryPass) {
  int bridges = 0;
  auto count_bridges = [&](const DiagramBuild& build) {
    for (const PseudoComponent& r : build.pseudo_table) bridges += r.type_symbol == kTypeBridge ? 1 : 0;
  };
  const struct {
    int branches;
    size_t padding;
    bool mesh;
  } kBranches[] = {{1, 0, false},  {2, 0, true},       {7, 0, false}, {70, 1000, false},
                   {280, 0, false}, {280, 1000, false}, {280, 0, true}};
  for (const auto& b : kBranches) {
    SCOPED_TRACE(testing::Message() << b.branches << " branches " << b.padding << " " << b.mesh);
    const DiagramBuild build = fold_simplified_diagram(
        diagram_fixture::bridge_branches(b.branches, b.padding, b.mesh).on_experiment_area(), program_loop_fold);
    ASSERT_EQ(compare_with_every_rule_loop(build), "");
    count_bridges(build);
  }
  EXPECT_EQ(bridges, 1 + 2 + 7 + 70 + 3 * 280);
  for (const int levels : {1, 2, 5, 40, 200}) {
    SCOPED_TRACE(testing::Message() << levels << " levels");
    const DiagramBuild build =
        fold_simplified_diagram(diagram_fixture::bridge_tower(levels).on_experiment_area(), program_loop_fold);
    ASSERT_EQ(build.free_circuits.size(), static_cast<size_t>(levels));
    ASSERT_EQ(compare_with_every_rule_loop(build), "");
  }

  bridges = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(testing::Message() << "network " << seed);
    BridgeNetwork network;
    network.rng.seed(seed);
    network.block(0, 1, 5 + static_cast<int>(seed % 60));
    const int source = 1 + static_cast<int>(seed % 2);
    if (source == 1) diagram_fixture::set_experiment(network.ids, diagram_fixture::wires_joining(network.nodes));
    else diagram_fixture::set_board(network.ids, diagram_fixture::wires_joining(network.nodes));
    const DiagramBuild build = diagram_fixture::fold_model_with(source, program_loop_fold);
    ASSERT_EQ(compare_with_every_rule_loop(build), "");
    count_bridges(build);
  }
  EXPECT_GT(bridges, 300);

  Failures failures;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    RandomCircuitOptions o = mixed_circuit_options(seed);
    o.parts = 20 + static_cast<int>(seed % 7) * 30;
    o.bridges = true;
    const RandomCircuit circuit = make_random_circuit(seed, o);
    const int source = 1 + static_cast<int>(seed % 2);
    put_on_source(source, circuit, seed);
    const std::string found = compare_with_every_rule_loop(source);
    failures.note("seed " + std::to_string(seed), circuit,
                  found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found});
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
}

// The program's rules with only the rule of items across an item's ends run
// beside its older version, call for call.
DiagramRuleSet shunt_in_lockstep() {
  DiagramRuleSet rules = kDiagramRules;
  rules.shunt = kLockstepRules.shunt;
  return rules;
}

// Rheostats each with a resistor across its coil and one from its slider to
// its ● end, those resistors named like the fold's records or not, and
// rheostats each folded once the one after it is, for which the rule of items
// across an item's ends folds one rheostat a call between the other rules'
// folds: that rule's calls as its older version's, the same records and
// groups as with every rule in every pass and, without names like records,
// every rule's calls and the whole build and drawing as with the older
// rules. (With them the older rule of items shorted by their own ends folds
// again, in the same call, a record it made that stands shorted by a part of
// its name; the program's rule leaves it to its next call.) In the relay the
// last rheostat's coil ends both at 电源1∨'s node, so that it stands as a
// two-terminal item from the first; the rule folds each of the others once,
// units - 1 records of its symbols.
TEST_F(FoldLoopReference, RheostatsWithItemsAcrossTheirEndsFoldAsBefore) {
  for (const int units : {1, 2, 3, 8, 24})
    for (int shape = 0; shape < 3; ++shape) {
      SCOPED_TRACE(testing::Message() << units << " units of shape " << shape);
      const diagram_fixture::CraftedCircuit c =
          shape == 2 ? diagram_fixture::rheostat_relay(units) : diagram_fixture::rheostat_units(units, shape == 1);
      diagram_fixture::set_experiment(c.ids, c.wires);
      differences.clear();
      const int calls_before = calls;
      lockstep_fold.rules = shunt_in_lockstep();
      draw_whole_diagram(1, units % 2, lockstep_fold);
      ASSERT_TRUE(differences.empty()) << differences.front();
      // A relay of one rheostat holds no three-terminal item: its coil is shorted.
      if (shape != 2 || units > 1) {
        EXPECT_GT(calls, calls_before);
      }
      ASSERT_EQ(compare_with_every_rule_loop(1), "");
      if (shape != 1) {
        const std::vector<std::string> found = run_both_on_source(1, units % 2);
        ASSERT_TRUE(found.empty()) << found.front();
      }
      if (shape != 2) continue;
      int folded = 0;
      for (const PseudoComponent& r : diagram_fixture::fold_model(1).pseudo_table) {
        const TypeSymbolEntry* entry = find_type_symbol(r.type_symbol);
        folded += entry != nullptr && std::string(entry->maker) == "reduce_three_terminal_with_attached_items";
      }
      EXPECT_EQ(folded, units - 1);
    }
}

// The random circuits of both sources, a few hundred seeds a test.
class FoldLoopRandom : public WholeDiagramRunTest {};

TEST_P(FoldLoopRandom, CircuitsFoldAsWithEveryRuleInEveryPass) {
  const CircuitRun& run = GetParam();
  Failures failures;
  for (unsigned seed = run.first; seed < run.first + run.count; ++seed) {
    const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
    put_on_source(run.source, circuit, seed);
    const std::string found = compare_with_every_rule_loop(run.source);
    failures.note("seed " + std::to_string(seed), circuit,
                  found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found});
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
}

INSTANTIATE_TEST_SUITE_P(RandomCircuits, FoldLoopRandom,
                         testing::ValuesIn(split_run(1, 1, 2000, 500) + split_run(2, 100001, 2000, 500)),
                         circuit_run_name);

// The first circuit made for every pattern block on both sources, a few
// hundred blocks a test.
class FoldLoopPairBlocks : public WholeDiagramRunTest {};

TEST_P(FoldLoopPairBlocks, CircuitsFoldAsWithEveryRuleInEveryPass) {
  const CircuitRun& run = GetParam();
  Failures failures;
  for (const PatternBlock& block : pattern_table()) {
    if (!in_run(run, block.number)) continue;
    for (int k = 0; k < 300; ++k) {
      const unsigned seed = static_cast<unsigned>(block.number * 10000 + run.source * 1000 + k);
      RandomCircuit circuit;
      if (!make_pair_block_circuit(block.number, seed, circuit)) continue;
      put_on_source(run.source, circuit, seed);
      const std::string found = compare_with_every_rule_loop(run.source);
      failures.note("block " + std::to_string(block.number), circuit,
                    found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found});
      break;
    }
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
}

INSTANTIATE_TEST_SUITE_P(PairBlockCircuits, FoldLoopPairBlocks,
                         testing::ValuesIn(split_run(1, 1, 600, 300, true) + split_run(2, 1, 600, 300, true)),
                         circuit_run_name);

TEST_F(FoldLoopReference, LargeCircuitsFoldAsWithEveryRuleInEveryPass) {
  Failures failures;
  const std::vector<LargeCircuit> circuits = {{1, 160, false, true, true, 1},   {2, 320, false, false, true, 2},
                                              {3, 320, true, true, true, 1},    {4, 640, false, true, false, 2},
                                              {5, 639, false, false, false, 1}, {6, 400, true, true, true, 2}};
  for (const LargeCircuit& c : circuits) {
    const RandomCircuit circuit = make_large_circuit(c);
    put_on_source(c.source, circuit, c.seed);
    const std::string found = compare_with_every_rule_loop(c.source);
    failures.note("seed " + std::to_string(c.seed) + " of " + std::to_string(c.parts) + " parts", circuit,
                  found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found});
  }
  EXPECT_EQ(failures.count, 0) << failures.text;
}

// The rewrite every rule makes, against the one that rebuilt every group:
// random groups and pairs, old texts empty or held twice, a new text that a
// later call's old text names, more than five pairs, a large group; and the
// rewrite through the terminal index, which changes only the entries of the
// texts the pairs name in a large group.
TEST(RewriteReference, SameGroupsAsTheRewriteOfEveryGroup) {
  std::mt19937 random(11);
  const TextArray texts = {"", "电阻1∧", "电阻1∨", "电灯2∧", "变阻器1◎", "拟组件1∧", "拟组件1∨"};
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int round = 0; round < 3000; ++round) {
    NodeGroupList groups(2 + pick(5));
    for (NodeGroup& g : groups)
      for (size_t k = pick(5); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
    // Every third round a group of more than sixteen terminals, which the
    // rewrite through the index changes entry by entry.
    if (round % 3 == 0)
      for (size_t k = 17 + pick(8); k > 0; --k) groups[0].terminals.push_back(texts[pick(texts.size())]);
    TerminalPairs pairs(1 + pick(12));
    for (TerminalPair& p : pairs) p = {texts[pick(texts.size())], texts[pick(texts.size())]};
    NodeGroupList older = groups, at_places = groups, indexed = groups;
    rewrite_node_groups(groups, pairs);
    reference::rewrite_node_groups(older, pairs);
    ASSERT_EQ(groups, older) << "round " << round;
    // Through an index, the pairs split in two rewrites one after the other:
    // the same groups, and the index as if built from them.
    TerminalIndex index, fresh;
    build_terminal_index(indexed, index);
    const size_t half = pairs.size() / 2;
    const TerminalPairs first(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(half));
    const TerminalPairs second(pairs.begin() + static_cast<std::ptrdiff_t>(half), pairs.end());
    std::vector<int> rewritten;
    rewrite_indexed_groups(indexed, first, &second, index, rewritten);
    NodeGroupList in_two = at_places;
    reference::rewrite_node_groups(in_two, first);
    reference::rewrite_node_groups(in_two, second);
    ASSERT_EQ(indexed, in_two) << "round " << round;
    build_terminal_index(indexed, fresh);
    settle_terminal_index(index);
    ASSERT_EQ(index.groups, fresh.groups) << "round " << round;
    // Only the groups holding an old text, as the rules find them in their index.
    std::vector<int> places;
    for (size_t g = 0; g < at_places.size(); ++g) {
      bool holds_old = false;
      for (const TerminalPair& p : pairs)
        holds_old = holds_old || text_array_contains(at_places[g].terminals, p.old_text);
      if (holds_old) places.push_back(static_cast<int>(g));
    }
    rewrite_node_groups_at(at_places, pairs, places);
    ASSERT_EQ(at_places, older) << "round " << round;
  }
}

// The rewrites of one call through the index with the large groups
// rewritten by place (LargeGroupRewrites), against the rewrite of every
// group one call after another: random groups, one of 17 to 40 terminals,
// and a few to a dozen rewrites of random pairs, old texts empty or held
// twice, new texts that a later rewrite's old texts name, many taken out so
// that the large group is small again before the call ends. The same
// groups once the call closes the gaps, and the index as if built anew.
TEST(RewriteReference, LargeGroupsRewrittenByPlaceAreTheRewriteOfEveryGroup) {
  std::mt19937 random(17);
  const TextArray texts = {"", "电阻1∧", "电阻1∨", "电灯2∧", "变阻器1◎", "拟组件1∧", "拟组件1∨", "拟组件2∧"};
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int round = 0; round < 2000; ++round) {
    NodeGroupList groups(2 + pick(4));
    for (NodeGroup& g : groups)
      for (size_t k = pick(5); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
    for (size_t k = 17 + pick(24); k > 0; --k) groups[0].terminals.push_back(texts[pick(texts.size())]);
    NodeGroupList older = groups;
    TerminalIndex index, fresh;
    build_terminal_index(groups, index);
    LargeGroupRewrites large(groups, index);
    std::vector<int> rewritten;
    for (size_t call = 1 + pick(12); call > 0; --call) {
      // Most pairs take a terminal out, so that the large group gets small.
      TerminalPairs pairs(1 + pick(7));
      for (TerminalPair& p : pairs) p = {texts[pick(texts.size())], pick(3) ? "" : texts[pick(texts.size())]};
      rewrite_indexed_groups(groups, pairs, nullptr, index, rewritten, &large);
      reference::rewrite_node_groups(older, pairs);
    }
    large.close();
    ASSERT_EQ(groups, older) << "round " << round;
    build_terminal_index(groups, fresh);
    settle_terminal_index(index);
    ASSERT_EQ(index.groups, fresh.groups) << "round " << round;
  }
}

// The calls of a fold one after another, each rewriting through the index
// with the large groups rewritten by place and the tables of where their
// texts stand kept from call to call (KeptLargeGroups), against the rewrite
// of every group call after call: random groups, two of 130 to 200 terminals
// over some hundred texts (a few held many times, the others about once or
// twice), calls of a few to a dozen rewrites of random pairs (old texts empty,
// held twice or most often one the large groups hold, new texts that a later
// rewrite's old texts name, a quarter taken out, so that a group gets too
// small for its table to be kept), now and then closed halfway; and between
// the calls what the fold does to its list: a terminal renamed where it
// stands, a group rewritten whole (taken out of the index and put back), a
// group dropped from the list (mostly a small one before a large one). The
// same groups after every call, and the index as if built anew.
TEST(RewriteReference, LargeGroupsKeptFromCallToCallAreTheRewriteOfEveryGroup) {
  std::mt19937 random(29);
  TextArray texts = {"",         "电阻1∧",  "电阻1∨",  "电阻2∧",  "电阻2∨",   "电灯3∧",   "电灯3∨",
                     "变阻器1◎", "变阻器1○", "变阻器1●", "拟组件1∧", "拟组件1∨", "拟组件2∧"};
  const size_t crowded = texts.size();  // the texts before are held many times
  for (int k = 10; k < 60; ++k)
    for (const char* end : {"∧", "∨"}) texts.push_back("电阻" + std::to_string(k) + end);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  auto any_text = [&] { return texts[pick(pick(4) ? texts.size() : crowded)]; };
  auto some_text = [&] { return texts[1 + pick(texts.size() - 1)]; };
  for (int round = 0; round < 300; ++round) {
    NodeGroupList groups(4 + pick(6));
    for (NodeGroup& g : groups)
      for (size_t k = pick(5); k > 0; --k) g.terminals.push_back(any_text());
    for (int large = 0; large < 2; ++large) {
      NodeGroup node;
      for (size_t k = 130 + pick(71); k > 0; --k) node.terminals.push_back(any_text());
      groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(pick(groups.size() + 1)), node);
    }
    // A text a large group holds, when one holds any.
    auto held_text = [&] {
      std::vector<const TextArray*> large;
      for (const NodeGroup& g : groups)
        if (g.terminals.size() > kLargeNodeGroup) large.push_back(&g.terminals);
      if (large.empty()) return any_text();
      const TextArray& in = *large[pick(large.size())];
      return in[pick(in.size())];
    };
    NodeGroupList older = groups;
    TerminalIndex index;
    build_terminal_index(groups, index);
    RewrittenGroups noted;
    KeptLargeGroups kept;
    std::vector<size_t> identities(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) identities[g] = g;
    kept.follow(&identities);
    index.rewritten = &noted;
    index.large_groups = &kept;
    std::vector<int> rewritten;
    for (int call = 0; call < 30; ++call) {
      LargeGroupRewrites large(groups, index);
      for (size_t rewrite = 1 + pick(12); rewrite > 0; --rewrite) {
        TerminalPairs pairs(1 + pick(7));
        for (TerminalPair& p : pairs) p = {pick(3) ? held_text() : any_text(), pick(4) ? any_text() : ""};
        rewrite_indexed_groups(groups, pairs, nullptr, index, rewritten, &large);
        reference::rewrite_node_groups(older, pairs);
        if (pick(8) == 0) large.close();
      }
      large.close();
      ASSERT_EQ(groups, older) << "round " << round << ", call " << call;
      const int g = static_cast<int>(pick(groups.size()));
      TextArray& terminals = groups[static_cast<size_t>(g)].terminals;
      switch (pick(4)) {
        case 0:
          if (!terminals.empty()) {
            const size_t at = pick(terminals.size());
            const std::string old_text = terminals[at], new_text = some_text();
            kept.renamed(g, at, old_text, new_text);
            terminals[at] = new_text;
            older[static_cast<size_t>(g)].terminals[at] = new_text;
            set_place(index, old_text, g, text_array_contains(terminals, old_text));
            index_place(index, new_text, g);
          }
          break;
        case 1:
          unindex_groups(groups, {g}, index);
          if (!terminals.empty()) terminals.erase(terminals.begin() + static_cast<std::ptrdiff_t>(pick(terminals.size())));
          terminals.push_back(some_text());
          index_groups(groups, {g}, index);
          older[static_cast<size_t>(g)].terminals = terminals;
          break;
        case 2: {
          // Mostly a small group, so that the large ones after it move up.
          std::vector<int> small;
          for (size_t k = 0; k < groups.size(); ++k)
            if (groups[k].terminals.size() <= kLargeNodeGroup) small.push_back(static_cast<int>(k));
          const int d = small.empty() || pick(4) == 0 ? g : small[pick(small.size())];
          if (groups.size() > 2) {
            drop_indexed_groups(groups, {d}, index);
            groups.erase(groups.begin() + d);
            older.erase(older.begin() + d);
            identities.erase(identities.begin() + d);
          }
          break;
        }
        default:
          break;
      }
    }
    index.rewritten = nullptr;
    index.large_groups = nullptr;
    TerminalIndex fresh;
    build_terminal_index(groups, fresh);
    settle_terminal_index(index);
    ASSERT_EQ(index.groups, fresh.groups) << "round " << round;
  }
}

// Two to six groups of up to five of the texts each, picked at random: a
// text may stand in several groups or in none, and a group may be empty.
NodeGroupList loose_random_groups(std::mt19937& random, const TextArray& texts) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  NodeGroupList groups(2 + pick(5));
  for (NodeGroup& g : groups)
    for (size_t k = pick(6); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
  return groups;
}

// The rule of items hanging at a node against the older one that searched
// again from the first group after every fold, on random groups where a text
// may stand in two groups, a group may be left empty and a fold may make an
// earlier group fold: the same groups, table and count.
TEST(HangingItemsReference, RandomGroupsFoldAsBefore) {
  std::mt19937 random(23);
  TextArray texts = {"拟电源1∧", "拟电源1∨", "变阻器1◎", "变阻器1○"};
  for (int item = 1; item <= 7; ++item)
    for (const char* end : {"∧", "∨"}) texts.push_back("电阻" + std::to_string(item) + end);
  int folded = 0;
  for (int round = 0; round < 20000; ++round) {
    NodeGroupList groups = loose_random_groups(random, texts);
    PseudoTable table;
    int count = static_cast<int>(random() % 3);
    ASSERT_NO_FATAL_FAILURE(call_both(groups, table, count, static_cast<PlainRule>(reduce_dangling_items_at_node),
                                      reference::reduce_dangling_items_at_node));
    if (table.size() >= 2) ++folded;
  }
  // Enough rounds fold more than once in a call for the search after a fold to matter.
  EXPECT_GT(folded, 500);
}

// One node with many items hanging at it, among other groups: each item's
// ∧ end in the node (now and then twice), its ∨ end nowhere, alone in a
// group, in a group with another text, in a group with another item's, in
// the node too, or alone and in the node; some items named like the records
// the rule makes, two texts without an end mark and now and then the text an
// end mark's absence is read as. The node comes first or after the other groups.
NodeGroupList many_items_at_one_node(std::mt19937& random) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  NodeGroupList groups;
  TextArray node = {"拟电源1∧", "变阻器1◎", "电阻0", "电阻00"};
  if (pick(4) == 0) node.push_back(kNoTerminal);
  std::string shared;  // a ∨ end waiting for another's group
  for (int k = 1; k <= 30; ++k) {
    const std::string item = pick(15) == 0 ? "拟组件" + std::to_string(1 + pick(3)) : "电阻" + std::to_string(k);
    const std::string up = item + "∧", down = item + "∨";
    if (pick(20) != 0) node.push_back(up);
    if (pick(20) == 0) node.push_back(up);
    switch (pick(10)) {
      case 4: case 5: groups.push_back(NodeGroup{{down}}); break;
      case 6: groups.push_back(NodeGroup{{down, "电灯" + std::to_string(k) + "∧"}}); break;
      case 7: node.push_back(down); break;
      case 8: groups.push_back(NodeGroup{{down}}); node.push_back(down); break;
      case 9:
        if (shared.empty()) {
          shared = down;
        } else {
          groups.push_back(NodeGroup{{shared, down}});
          shared.clear();
        }
        break;
      default: break;
    }
  }
  std::shuffle(node.begin(), node.end(), random);
  std::shuffle(groups.begin(), groups.end(), random);
  groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(pick(groups.size() + 1)), NodeGroup{node});
  return groups;
}

// Many items hanging at one node, which the rule folds at once rather than
// one after the other, against the older rule: the same groups, table and
// count, also where an item is named like the record the fold makes.
TEST(HangingItemsReference, ManyItemsAtOneNodeFoldAsBefore) {
  std::mt19937 random(37);
  int many = 0;
  for (int round = 0; round < 1500; ++round) {
    NodeGroupList groups = many_items_at_one_node(random);
    PseudoTable table;
    int count = static_cast<int>(random() % 3);
    ASSERT_NO_FATAL_FAILURE(call_both(groups, table, count, static_cast<PlainRule>(reduce_dangling_items_at_node),
                                      reference::reduce_dangling_items_at_node));
    for (const PseudoComponent& r : table) many += r.members.size() > 10 ? 1 : 0;
  }
  EXPECT_GT(many, 750);
}

// The rule of two-terminal items across the ends of a three-terminal item
// against the older one that scanned every group for every item, on random
// groups of two three-terminal items and a few two-terminal ones, where an
// item may stand across two ends of several three-terminal items, a text may
// stand in two groups and later items overwrite earlier ones of a kind.
TEST(AttachedItemsReference, RandomGroupsFoldAsBefore) {
  std::mt19937 random(31);
  TextArray texts = {"拟电源1∧", "拟电源1∨"};
  for (const char* item : {"变阻器1", "双掷开关2"})
    for (const char* end : {"◎", "○", "●"}) texts.push_back(std::string(item) + end);
  for (int item = 1; item <= 5; ++item)
    for (const char* end : {"∧", "∨"}) texts.push_back("电阻" + std::to_string(item) + end);
  int folded = 0;
  for (int round = 0; round < 20000; ++round) {
    NodeGroupList groups = loose_random_groups(random, texts);
    PseudoTable table;
    int count = static_cast<int>(random() % 3);
    bool result = false;
    ASSERT_NO_FATAL_FAILURE(call_both(groups, table, count,
                                      static_cast<PlainRule>(reduce_three_terminal_with_attached_items),
                                      reference::reduce_three_terminal_with_attached_items, &result));
    if (result) ++folded;
  }
  EXPECT_GT(folded, 2000);
}

// The records a call finds made before it: the pseudo source and records
// 拟组件2 to 拟组件count, each of its own size, for the items named like them.
PseudoTable records_before(int count) {
  PseudoTable table(1);
  table[0].name = kPseudoSourceItem;
  table[0].type_symbol = kTypeSource;
  for (int k = 2; k <= count; ++k) {
    PseudoComponent r;
    r.name = "拟组件" + std::to_string(k);
    r.type_symbol = kTypeParallel;
    r.width = 1.25 + 0.5 * k;
    r.height = 2.0 + 0.25 * k;
    table.push_back(r);
  }
  return table;
}

// Runs the rule alone on the groups and both older rules on copies (the one
// that scanned every group, the one that read the whole list a call), and
// fails at the first difference; the rule's records go to `table`.
void call_all_three(NodeGroupList groups, PseudoTable& table, int& count) {
  NodeGroupList scanned = groups;
  PseudoTable scanned_table = table;
  int scanned_count = count;
  ASSERT_NO_FATAL_FAILURE(call_both(scanned, scanned_table, scanned_count,
                                    static_cast<PlainRule>(reduce_three_terminal_with_attached_items),
                                    reference::reduce_three_terminal_with_attached_items));
  ASSERT_NO_FATAL_FAILURE(call_both(groups, table, count,
                                    static_cast<PlainRule>(reduce_three_terminal_with_attached_items),
                                    reference::reduce_three_terminal_with_attached_items_in_one_look));
}

// Lists made for the rule of items across a three-terminal item's ends: a
// rheostat with the pseudo source across its coil (○ and ●, which the rule
// never takes) and items across two of its ends in each of the seven ways,
// the record's symbol as the rule's table gives it for those ends; several
// items across one pair of ends, the last in the order of their first
// terminals taken first (a later text of the same name, or one with another
// end mark that stands first, decides that order, not the names' own);
// records and parts named like records across the ends; the item, or an item
// across its ends, named like the record the fold makes; a part of that name
// standing before with one end, whose item then has an item across two of
// its ends; an end held by two groups.
struct ShuntList {
  const char* name;
  NodeGroupList groups;
  int count;                 // records made before the call
  const char* first_symbol;  // of the call's first record; null when it makes none
  size_t records;            // that the call makes
};

void PrintTo(const ShuntList& c, std::ostream* os) { *os << c.name; }

class AttachedItemsLists : public testing::TestWithParam<ShuntList> {};

TEST_P(AttachedItemsLists, FoldAsBefore) {
  const ShuntList& c = GetParam();
  PseudoTable table = records_before(c.count);
  int count = c.count;
  ASSERT_NO_FATAL_FAILURE(call_all_three(c.groups, table, count));
  ASSERT_EQ(table.size(), static_cast<size_t>(c.count) + c.records);
  if (c.first_symbol != nullptr) {
    EXPECT_EQ(table[static_cast<size_t>(c.count)].type_symbol, c.first_symbol);
  }
}

// The rheostat's three groups, the source across its coil, each with more texts.
NodeGroupList rheostat_with(const TextArray& at_left, const TextArray& at_right, const TextArray& at_mid,
                            const std::string& item = "变阻器1") {
  NodeGroupList groups = {{{"拟电源1∧", item + "○"}}, {{"拟电源1∨", item + "●"}}, {{item + "◎"}}};
  for (const std::string& t : at_left) groups[0].terminals.push_back(t);
  for (const std::string& t : at_right) groups[1].terminals.push_back(t);
  for (const std::string& t : at_mid) groups[2].terminals.push_back(t);
  return groups;
}

NodeGroupList with_group_first(NodeGroupList groups, const TextArray& first) {
  groups.insert(groups.begin(), NodeGroup{first});
  return groups;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AttachedItemsLists,
    testing::Values(
        ShuntList{"TheSourceAloneAcrossTheCoil", rheostat_with({}, {}, {"电阻1∧"}), 1, nullptr, 0},
        ShuntList{"AcrossTheCoil", rheostat_with({"电阻1∧"}, {"电阻1∨"}, {}), 1,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 1},
        ShuntList{"FromTheLeftEndToTheSlider", rheostat_with({"电阻1∨"}, {}, {"电阻1∧"}), 1,
                  kTypeBoxRightHeavyAndLeftVerticalLight, 1},
        ShuntList{"FromTheRightEndToTheSlider", rheostat_with({}, {"电阻1∧"}, {"电阻1∨"}), 1,
                  kTypeBoxRightDownHeavyAndLeftUpLight, 1},
        ShuntList{"FromBothEndsToTheSlider", rheostat_with({"电阻1∧"}, {"电阻2∨"}, {"电阻1∨", "电阻2∧"}), 1,
                  kTypeBoxUpHeavyAndDownHorizontalLight, 1},
        ShuntList{"TheCoilAndTheLeftEnd", rheostat_with({"电阻1∨", "电阻2∧"}, {"电阻1∧"}, {"电阻2∨"}), 1,
                  kTypeBoxDownHeavyAndUpHorizontalLight, 1},
        ShuntList{"TheCoilAndTheRightEnd", rheostat_with({"电阻1∧"}, {"电阻1∨", "电阻2∨"}, {"电阻2∧"}), 1,
                  kTypeBoxRightLightAndLeftVerticalHeavy, 1},
        ShuntList{"AllThreePairs", rheostat_with({"电阻1∧", "电阻2∧"}, {"电阻1∨", "电阻3∧"}, {"电阻2∨", "电阻3∨"}), 1,
                  kTypeBoxVerticalHeavyAndHorizontalLight, 1},
        // 电阻10 sorts before 电阻9 by its text; its terminals stand after 电阻9's.
        ShuntList{"TwoAcrossTheCoil", rheostat_with({"电阻9∧", "电阻10∧"}, {"电阻9∨", "电阻10∨"}, {}), 1,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 2},
        ShuntList{"TwoAcrossTheCoilOneFirstByAnotherMark",
                  with_group_first(rheostat_with({"电阻9∧", "电阻10∧"}, {"电阻9∨", "电阻10∨"}, {}), {"电阻10左"}), 1,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 2},
        ShuntList{"ThreeOfTwoKinds",
                  rheostat_with({"电阻9∧", "电阻10∧", "电阻11∧"}, {"电阻9∨", "电阻10∨"}, {"电阻11∨", "电阻12∧"}), 1,
                  kTypeBoxDownHeavyAndUpHorizontalLight, 2},
        ShuntList{"ARecordAcrossTheCoil", rheostat_with({"拟组件2∧"}, {"拟组件2∨"}, {}), 2,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 1},
        ShuntList{"RecordsOfBothKindsAcrossTheEnds",
                  rheostat_with({"拟组件3∨"}, {"拟组件2∧"}, {"拟组件2∨", "拟组件3∧"}), 3,
                  kTypeBoxUpHeavyAndDownHorizontalLight, 1},
        ShuntList{"AcrossTheCoilNamedLikeTheRecordMade", rheostat_with({"拟组件3∧"}, {"拟组件3∨"}, {}), 2,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 1},
        ShuntList{"TheItemNamedLikeTheRecordMade", rheostat_with({"电阻1∧"}, {"电阻1∨"}, {}, "拟组件3"), 2,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 1},
        ShuntList{
            "APartNamedLikeTheRecordStandsBefore",
            with_group_first(rheostat_with({"电阻1∧"}, {"电阻1∨", "电阻5∨"}, {"拟组件3◎"}), {"拟组件3○", "电阻5∧"}), 2,
            kTypeBoxVerticalLightAndHorizontalHeavy, 2},
        ShuntList{"AnEndInTwoGroups",
                  with_group_first(rheostat_with({"电阻1∧"}, {"电阻2∨"}, {}), {"变阻器1●", "电阻1∨"}), 1,
                  kTypeBoxVerticalLightAndHorizontalHeavy, 1},
        ShuntList{"TwoItemsOneAcrossBoth",
                  {{{"拟电源1∧", "变阻器1○", "双掷开关2○", "电阻1∧"}},
                   {{"拟电源1∨", "变阻器1●", "双掷开关2●", "电阻1∨"}},
                   {{"变阻器1◎", "双掷开关2◎"}}},
                  1,
                  kTypeBoxVerticalLightAndHorizontalHeavy,
                  1}),
    [](const testing::TestParamInfo<ShuntList>& info) { return std::string(info.param.name); });

// Odd lists: texts of the items above, of items named like records (three-
// terminal and two-terminal of one name), the source's ends, a text that is
// an end mark alone, names with an end mark inside and ends of other marks,
// in two to six groups at random, a text in several groups or none. Every
// call leaves what both older rules leave.
TEST(AttachedItemsReference, OddListsFoldAsBefore) {
  std::mt19937 random(79);
  TextArray texts = {"拟电源1∧", "拟电源1∨", "∧", "电阻1左", "电阻2x", "变阻器○3∧", "变阻器○3∨"};
  for (const char* item : {"变阻器1", "双掷开关2", "拟组件3", "拟组件4"})
    for (const char* end : {"◎", "○", "●"}) texts.push_back(std::string(item) + end);
  for (const char* item : {"电阻1", "电阻2", "电阻10", "拟组件3", "拟组件5", "拟组件6"})
    for (const char* end : {"∧", "∨"}) texts.push_back(std::string(item) + end);
  int folded = 0, twice = 0;
  for (int round = 0; round < 20000; ++round) {
    NodeGroupList groups = loose_random_groups(random, texts);
    int count = 1 + static_cast<int>(random() % 5);
    PseudoTable table = records_before(count);
    const size_t before = table.size();
    ASSERT_NO_FATAL_FAILURE(call_all_three(groups, table, count)) << "round " << round;
    folded += table.size() > before;
    twice += table.size() > before + 1;
  }
  EXPECT_GT(folded, 1000);
  EXPECT_GT(twice, 80);
}

// Random groups of the texts: each text in one of two to most groups, left
// out one time in ten and now and then in a second group too.
NodeGroupList random_groups(std::mt19937& random, const TextArray& texts, size_t most) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  TextArray shuffled = texts;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  NodeGroupList groups(2 + pick(most - 1));
  for (const std::string& t : shuffled) {
    if (pick(10) == 0) continue;
    groups[pick(groups.size())].terminals.push_back(t);
    if (pick(8) == 0) groups[pick(groups.size())].terminals.push_back(t);
  }
  return groups;
}

// The ends of the items: three-terminal ones first (◎ ○ ●), then two-terminal ones (∧ ∨).
TextArray ends_of(const std::vector<const char*>& three_terminal, const std::vector<const char*>& two_terminal) {
  TextArray texts = {"拟电源1∧", "拟电源1∨"};
  for (const char* item : three_terminal)
    for (const char* end : {"◎", "○", "●"}) texts.push_back(std::string(item) + end);
  for (const char* item : two_terminal)
    for (const char* end : {"∧", "∨"}) texts.push_back(std::string(item) + end);
  return texts;
}

// The rounds of a long run of random groups that one test holds against the
// older rule; the run is split so that each part is a test of its own.
struct Rounds {
  int first = 0, count = 0;
  bool holds(int round) const { return round >= first && round < first + count; }
};

std::vector<Rounds> split_rounds(int rounds, int size) {
  std::vector<Rounds> parts;
  for (int first = 0; first < rounds; first += size) parts.push_back({first, std::min(size, rounds - first)});
  return parts;
}

std::string rounds_name(const testing::TestParamInfo<Rounds>& info) {
  return "Rounds" + std::to_string(info.param.first) + "To" + std::to_string(info.param.first + info.param.count - 1);
}

// Within the compared rounds the rule and the older one (call_both); in the
// others the rule alone, so that the random groups and what the rule keeps
// from round to round are those of the whole run.
template <class Rule>
void call_in_rounds(bool compared, NodeGroupList& groups, PseudoTable& table, int& count, Rule rule, OlderRule older) {
  if (compared) {
    call_both(groups, table, count, rule, older);
    return;
  }
  rule(groups, table, count);
}

// Runs the rule and the older one on the same random groups, round after
// round, and stops at the first difference; the compared calls that folded
// more than once are counted. The rounds before the compared ones run the
// rule alone, the rounds after them not at all.
template <class Rule>
void fold_random_groups_as_before(unsigned seed, const TextArray& texts, size_t most_groups, int rounds, Rule rule,
                                  OlderRule older, int& folded_twice, Rounds compared = {0, -1}) {
  if (compared.count < 0) compared.count = rounds;
  std::mt19937 random(seed);
  for (int round = 0; round < compared.first + compared.count; ++round) {
    NodeGroupList groups = random_groups(random, texts, most_groups);
    PseudoTable table;
    int count = 1 + static_cast<int>(random() % 4);
    ASSERT_NO_FATAL_FAILURE(call_in_rounds(compared.holds(round), groups, table, count, rule, older));
    if (compared.holds(round) && table.size() >= 2) ++folded_twice;
  }
}

// The pair rule against the older one that tried every ordered pair after
// every merge, on random groups of six three-terminal items and a few
// two-terminal ones: a call folds several times, a merge changes an item's
// data, its partners' or the order of the items, and may name a record whose
// texts stand in the groups already. The rule keeps its memory from round to
// round, as a fold keeps it from call to call. The 6,000 rounds are held
// against the older rule 750 a test.
class PairRuleReference : public testing::TestWithParam<Rounds> {};

TEST_P(PairRuleReference, RandomGroupsFoldAsBefore) {
  const TextArray texts = ends_of({"变阻器1", "双掷开关2", "变阻器3", "双掷开关4", "变阻器5", "拟组件2"},
                                  {"电阻1", "电阻2", "电阻3", "拟组件3", "拟组件4"});
  PairRuleMemory memory;
  int folded_twice = 0;
  fold_random_groups_as_before(
      47, texts, 6, 6000,
      [&memory](NodeGroupList& groups, PseudoTable& table, int& count) {
        KeptTerminalIndex kept;
        return reduce_three_terminal_pair(groups, table, count, kept, memory);
      },
      reference::reduce_three_terminal_pair, folded_twice, GetParam());
  // Each test's share of 500 calls over the 6,000 rounds.
  EXPECT_GT(folded_twice, 500 * GetParam().count / 6000);
}

INSTANTIATE_TEST_SUITE_P(PairRule, PairRuleReference, testing::ValuesIn(split_rounds(6000, 750)), rounds_name);

// The rules that try one three-terminal item at a time against their older
// versions, on random groups of a few three-terminal items and two-terminal
// ones: a call folds several times, a fold changes what an item tried before
// reads or makes an item's end hang, a record pairs or folds again, and a
// record may be named as an item that stands there already.
struct RandomGroupsCase {
  const char* name;
  unsigned seed;
  std::vector<const char*> three_terminal, two_terminal;
  size_t most_groups;
  int rounds;
  PlainRule rule;
  OlderRule older;
  int least_folded_twice;
};

class RandomGroupsReference : public testing::TestWithParam<RandomGroupsCase> {};

TEST_P(RandomGroupsReference, FoldAsBefore) {
  const RandomGroupsCase& c = GetParam();
  int folded_twice = 0;
  fold_random_groups_as_before(c.seed, ends_of(c.three_terminal, c.two_terminal), c.most_groups, c.rounds, c.rule,
                               c.older, folded_twice);
  EXPECT_GT(folded_twice, c.least_folded_twice);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RandomGroupsReference,
    testing::Values(
        // Items joined end to end, the pairs taken again from the first after every merge before.
        RandomGroupsCase{"ParallelPair",
                         53,
                         {"变阻器1", "双掷开关2", "变阻器3", "拟组件2", "变阻器5"},
                         {"电阻1", "拟组件3"},
                         6,
                         20000,
                         reduce_parallel_three_terminal_pair,
                         reference::reduce_parallel_three_terminal_pair,
                         500},
        // One item with the two-terminal items around it, the pivots taken again from the first
        // after every merge before; a pivot may keep an end that stands in a second group.
        RandomGroupsCase{"SingleItem",
                         59,
                         {"变阻器1", "双掷开关2", "变阻器3"},
                         {"电阻1", "电阻2", "电阻3", "电阻4", "拟组件3", "拟组件4"},
                         16,
                         20000,
                         reduce_three_terminal_to_two_terminal,
                         reference::reduce_three_terminal_to_two_terminal,
                         200},
        // An item with hanging items at its ends, the items collected again and tried from the
        // first after every fold before.
        RandomGroupsCase{"HangingAtItem",
                         61,
                         {"变阻器1", "双掷开关2", "变阻器3"},
                         {"电阻1", "电阻2", "电阻3", "电阻4", "电阻5", "电阻6", "拟组件3", "拟组件4"},
                         24,
                         20000,
                         reduce_three_terminal_with_dangling_items,
                         reference::reduce_three_terminal_with_dangling_items,
                         500},
        // Two-terminal items across an item's ends, every group scanned for every item before.
        RandomGroupsCase{"AttachedItems",
                         71,
                         {"变阻器1", "双掷开关2", "变阻器3", "拟组件2"},
                         {"电阻1", "电阻2", "电阻3", "电阻4", "拟组件3", "拟组件4"},
                         12,
                         6000,
                         reduce_three_terminal_with_attached_items,
                         reference::reduce_three_terminal_with_attached_items,
                         500},
        // The same, the whole list read once a call before, and read again after a fold whose
        // record's name stood in the groups; items of both kinds named like records.
        RandomGroupsCase{"AttachedItemsInOneLook",
                         73,
                         {"变阻器1", "双掷开关2", "变阻器3", "拟组件2", "拟组件4"},
                         {"电阻1", "电阻2", "电阻3", "电阻4", "拟组件3", "拟组件4", "拟组件5"},
                         12,
                         6000,
                         reduce_three_terminal_with_attached_items,
                         reference::reduce_three_terminal_with_attached_items_in_one_look,
                         500}),
    [](const testing::TestParamInfo<RandomGroupsCase>& info) { return std::string(info.param.name); });

// The rule that grows "!" and "$" records by a hanging item against the one
// that scanned every group for each record and took the records again from
// the first after every growth, on random groups of the ends of five or of
// forty records (of both sides, a few of them the rule's) and of two-terminal
// items: a call grows several records, and a growth makes another record's
// item hang or stop hanging. The 20,000 rounds are held against the older
// rule 5,000 a test.
class GrowingRecordsReference : public testing::TestWithParam<Rounds> {};

TEST_P(GrowingRecordsReference, RandomGroupsGrowAsBefore) {
  const Rounds compared = GetParam();
  std::mt19937 random(67);
  const char* symbols[] = {kTypeExclamation, kTypeDollar, kTypeCircumflex};
  int grown_twice[2] = {};
  // The rounds after the compared ones are not made; those before only draw
  // their random numbers, no call keeping anything from one round to the next.
  for (int round = 0; round < compared.first + compared.count; ++round) {
    const int many = round % 2;
    PseudoTable table(many ? 40 : 5);
    std::vector<std::string> items = {"电阻1", "电阻2", "电阻3", "电阻4"};
    for (size_t k = 0; k < table.size(); ++k) {
      table[k].name = "拟组件" + std::to_string(k + 1);
      table[k].type_symbol = symbols[random() % 3];
      table[k].sides = {random() % 2 ? kLeft : kRight};
      table[k].members = {"变阻器9◎", "电阻" + std::to_string(5 + k) + "∧"};
      table[k].width = 1.0 + static_cast<double>(random() % 3);
      table[k].height = 1.0 + static_cast<double>(random() % 3);
      if (k > 0) items.push_back(table[k].name);
    }
    std::vector<const char*> two_terminal;
    for (const std::string& item : items) two_terminal.push_back(item.c_str());
    NodeGroupList groups = random_groups(random, ends_of({}, two_terminal), many ? 80 : 24);
    const PseudoTable start = table;
    int count = static_cast<int>(table.size());
    if (!compared.holds(round)) continue;
    if ((round / 2) % 2 == 0) {
      ASSERT_NO_FATAL_FAILURE(call_both(groups, table, count, static_cast<PlainRule>(reduce_dangling_item_groups),
                                        reference::reduce_dangling_item_groups));
    } else {
      // Through an index handed on from a rule before, as the fold calls it;
      // a second call reads the index the first handed back.
      KeptTerminalIndex kept;
      take_terminal_index(kept, groups);
      keep_terminal_index(kept, groups, false);
      auto with_kept = [&](NodeGroupList& g, PseudoTable& t, int& c) {
        return reduce_dangling_item_groups(g, t, c, kept);
      };
      ASSERT_NO_FATAL_FAILURE(call_both(groups, table, count, with_kept, reference::reduce_dangling_item_groups));
      PseudoTable again = table;
      int again_count = count;
      for (PseudoComponent& r : again)
        if (r.type_symbol == kTypeCircumflex) r.type_symbol = kTypeExclamation;
      ASSERT_NO_FATAL_FAILURE(call_both(groups, again, again_count, with_kept, reference::reduce_dangling_item_groups));
    }
    int grown = 0;
    for (size_t k = 0; k < table.size(); ++k) grown += table[k].type_symbol != start[k].type_symbol;
    if (grown >= 2) ++grown_twice[many];
  }
  // Each test's share of 300 calls of either size over the 20,000 rounds.
  EXPECT_GT(grown_twice[0], 300 * compared.count / 20000);
  EXPECT_GT(grown_twice[1], 300 * compared.count / 20000);
}

INSTANTIATE_TEST_SUITE_P(GrowingRecords, GrowingRecordsReference, testing::ValuesIn(split_rounds(20000, 5000)),
                         rounds_name);

// Node groups prepared as the build prepares them up to the classification
// of their three-terminal items: the groups of a circuit's nodes, or those
// a circuit handed to the fold joins.
NodeGroupList prepared_groups(NodeGroupList groups) {
  TextArray wired;
  for (NodeGroup& group : groups) {
    wired.insert(wired.end(), group.terminals.begin(), group.terminals.end());
    rename_three_terminal_ends(group);
  }
  merge_node_groups(groups);
  keep_each_terminal_once(groups, wired);
  keep_source_connected_groups(groups);
  return groups;
}

NodeGroupList prepared_nodes(const RandomCircuit& circuit) {
  NodeGroupList groups;
  for (const TextArray& node : circuit.nodes) groups.push_back(NodeGroup{node});
  return prepared_groups(std::move(groups));
}

// What the classification leaves, the program's against the older one;
// empty when the same.
std::string compare_classification(const NodeGroupList& prepared) {
  NodeGroupList groups = prepared, older_groups = prepared;
  std::vector<DiagramLeadMark> marks, older_marks;
  const int ends = classify_three_terminal_items(groups, marks);
  const int older_ends = reference::classify_three_terminal_items(older_groups, older_marks);
  if (ends == older_ends && groups == older_groups && marks == older_marks) return {};
  return "groups " + testing::PrintToString(groups) + "\n  older  " + testing::PrintToString(older_groups);
}

std::string compare_classification(const RandomCircuit& circuit) {
  const std::string found = compare_classification(prepared_nodes(circuit));
  return found.empty() ? found : describe_circuit(circuit) + "\n  " + found;
}

TEST(LeadMarksReference, RandomAndPairBlockCircuitsClassifyAsBefore) {
  int failed = 0, classified = 0;
  std::string failures;
  auto check = [&](const RandomCircuit& circuit) {
    const std::string found = compare_classification(circuit);
    ++classified;
    if (!found.empty() && ++failed <= 3) failures += found + "\n";
  };
  for (unsigned seed = 1; seed <= 2000; ++seed) check(make_random_circuit(seed, mixed_circuit_options(seed)));
  for (const PatternBlock& block : pattern_table())
    for (int k = 0; k < 300; ++k) {
      RandomCircuit circuit;
      if (!make_pair_block_circuit(block.number, static_cast<unsigned>(block.number * 10000 + 1000 + k), circuit))
        continue;
      check(circuit);
      break;
    }
  EXPECT_EQ(failed, 0) << failures;
  EXPECT_GT(classified, 2000 + static_cast<int>(pattern_table().size()) * 9 / 10);
}

// Banks of 500 rheostats or double-throw switches across the supply,
// each wired by two of its ends, from the experiment area and from the
// board: the supply's two nodes hold an end of every item, and every item is
// renamed in both.
struct BankCase {
  const char* name;
  diagram_fixture::ChainItem item;
  diagram_fixture::BankEnds ends;
};

class LeadMarksBank : public testing::TestWithParam<BankCase> {};

TEST_P(LeadMarksBank, ClassifiesAsBefore) {
  const BankCase& c = GetParam();
  constexpr int kItems = 500;
  for (const DiagramCircuit& circuit : {diagram_fixture::bank_on_experiment_area(c.item, kItems, c.ends),
                                        diagram_fixture::bank_on_board(c.item, kItems, c.ends)}) {
    const NodeGroupList groups = prepared_groups(circuit.joined_terminals);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(compare_classification(groups), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Banks, LeadMarksBank,
    testing::Values(BankCase{"RheostatCoils", diagram_fixture::ChainItem::kRheostat, diagram_fixture::BankEnds::kCoil},
                    BankCase{"RheostatLeftAndSlider", diagram_fixture::ChainItem::kRheostat,
                             diagram_fixture::BankEnds::kLeftAndSlider},
                    BankCase{"RheostatSliderAndRight", diagram_fixture::ChainItem::kRheostat,
                             diagram_fixture::BankEnds::kSliderAndRight},
                    BankCase{"DoubleThrowOuterEnds", diagram_fixture::ChainItem::kDoubleThrow,
                             diagram_fixture::BankEnds::kCoil},
                    BankCase{"DoubleThrowLeftAndCommon", diagram_fixture::ChainItem::kDoubleThrow,
                             diagram_fixture::BankEnds::kLeftAndSlider},
                    BankCase{"DoubleThrowCommonAndRight", diagram_fixture::ChainItem::kDoubleThrow,
                             diagram_fixture::BankEnds::kSliderAndRight}),
    [](const testing::TestParamInfo<BankCase>& info) { return std::string(info.param.name); });

// Groups as no circuit makes them, handed to the classification as they
// are: many items' ends in a few groups (so that a group has many ends
// renamed), an end held twice in a group or in two groups, the ∧ and ∨ texts
// the renames write standing there already, items named with an end mark
// inside or with none, records' names, an end mark alone and texts without
// one.
TEST(LeadMarksReference, OddGroupsClassifyAsBefore) {
  std::mt19937 random(83);
  TextArray texts = {"电源1∧", "电源1∨", "电阻1∧", "电阻1∨", "接线", "", "○", "◎", "∧"};
  for (const char* item : {"变阻器1", "变阻器2", "双掷3", "双掷开关4", "拟组件5", "变阻器○6", "变◎阻", "x", "变阻器12",
                           "变阻器1○", "双掷3∧"})
    for (const char* end : {"○", "◎", "●", "∧", "∨"}) texts.push_back(std::string(item) + end);
  for (int item = 20; item < 60; ++item)
    for (const char* end : {"○", "◎", "●"}) texts.push_back("变阻器" + std::to_string(item) + end);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  int many_renamed = 0;
  for (int round = 0; round < 3000; ++round) {
    NodeGroupList groups(1 + pick(4));
    const size_t per_group = round % 2 ? 4 : 60;
    for (NodeGroup& g : groups)
      for (size_t k = pick(per_group); k > 0; --k) g.terminals.push_back(texts[pick(texts.size())]);
    for (size_t k = pick(3); k > 0; --k) {
      NodeGroup& g = groups[pick(groups.size())];
      if (!g.terminals.empty()) g.terminals.push_back(g.terminals[pick(g.terminals.size())]);
    }
    ASSERT_EQ(compare_classification(groups), "") << "round " << round << ": " << testing::PrintToString(groups);
    NodeGroupList classified = groups;
    std::vector<DiagramLeadMark> marks;
    classify_three_terminal_items(classified, marks);
    for (size_t g = 0; g < groups.size(); ++g) {
      size_t changed = 0;
      for (size_t k = 0; k < groups[g].terminals.size(); ++k)
        changed += k >= classified[g].terminals.size() || classified[g].terminals[k] != groups[g].terminals[k];
      if (groups[g].terminals.size() > 20 && changed > 10) ++many_renamed;
    }
  }
  // Large groups with many ends renamed, which a rename one by one would
  // read many times.
  EXPECT_GT(many_renamed, 300);
}

}  // namespace
