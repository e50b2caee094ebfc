// The diagram build from both sources: prepared groups, the pseudo source,
// the lead marks, the fold, the refusals, the layout's sizes and the lines
// and drawer calls it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "base/test_stack.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/lead_marks.h"
#include "diagram/builder/pseudo_source.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/builder/testdata/ladder_circuits.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "platform/recording_canvas.h"
#include "model/testdata/record_printers.h"

using diagram_fixture::groups;
using diagram_fixture::WirePairs;

namespace {

// Watches the layout's drawer calls: each becomes one line of the canvas's
// record, so the order of nodes and lines is checked together.
void record_node(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups, const ComponentList&,
                 const PseudoTable&, const DiagramDrawInputs&, int x, int y, double width, double height, int mark_mode,
                 int lead_direction, const std::string& side_text) {
  std::ostringstream call;
  call << "node " << terminal << " " << x << " " << y << " " << width << " " << height << " " << mark_mode << " "
       << lead_direction << " " << side_text << "| " << attachment_groups.size();
  static_cast<RecordingCanvas&>(canvas).calls.push_back(call.str());
}

// Inputs that draw every node of the layout with record_node.
DiagramDrawInputs recording_nodes() {
  DiagramDrawInputs inputs;
  inputs.node_drawer = record_node;
  return inputs;
}

PseudoComponent record(const std::string& name, const std::string& symbol, const TextArray& members, double width,
                       double height, const TextArray& sides = {}) {
  return PseudoComponent{name, symbol, members, sides, 0, width, height};
}

// One circuit, given as wires, with what its build gives.
struct FoldCase {
  const char* name;
  std::vector<std::string> ids;
  WirePairs wires;
  NodeGroupList prepared;  // from the experiment area
  PseudoTable table;
  NodeGroupList final_groups;
  std::vector<FreeItem> free_circuits;
  NodeGroupList attachment_groups;
  int width, height;               // the diagram area
  std::vector<std::string> calls;  // for source direction 0
};

const std::vector<FoldCase>& fold_cases() {
  static const std::vector<FoldCase> cases = {
      {"series-parallel with a switch and a lamp",
       {"电源1", "开关1", "电灯1", "电阻1", "电阻2"},
       {{"电源1∧", "开关1∧"},
        {"开关1∨", "电灯1∧"},
        {"电灯1∨", "电阻1∧"},
        {"电灯1∨", "电阻2∧"},
        {"电阻1∨", "电源1∨"},
        {"电阻2∨", "电源1∨"}},
       groups({{"电源1∧", "开关1∧"},
               {"开关1∨", "电灯1∧"},
               {"电灯1∨", "电阻1∧", "电阻2∧"},
               {"电阻1∨", "电源1∨", "电阻2∨"}}),
       {record("拟电源1", "*", {"开关1∨", "电源1∧", ""}, 2, 1),
        record("拟组件2", "|", {"电阻2∧", "电阻1∧"}, 1.5, 2, {""}),
        record("拟组件3", "-", {"电灯1∧", "拟组件2∧"}, 2.5, 2, {""})},
       groups({{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}),
       {},
       {},
       348,
       248,
       {"clear", "node 拟组件3∧ 30 30 288 112 0 0 | 0", "pen 0 0 solid", "line 30 86 30 190", "line 318 86 318 190",
        "node 拟电源1∧ 30 162 288 56 0 0 | 0"}},
      {"a lamp across the supply",
       {"电源1", "电灯1"},
       {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
       groups({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}),
       {record("拟电源1", "*", {"", "电源1∧", ""}, 1, 1)},
       groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}),
       {},
       {},
       348,
       200,
       {"clear", "node 电灯1∧ 30 30 288 56 0 0 | 0", "pen 0 0 solid", "line 30 58 30 134", "line 318 58 318 134",
        "node 拟电源1∧ 30 106 288 56 0 0 | 0"}},
      {"a switch across the supply",
       {"电源1", "开关1"},
       {{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}},
       groups({{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}}),
       {record("拟电源1", "*", {"开关1∨", "电源1∧", ""}, 2, 1)},
       groups({{"拟电源1∧", "拟电源1∨"}}),
       {},
       {},
       348,
       200,
       {"clear", "node 拟电源1∧ 30 30 288 56 0 0 | 0", "pen 0 0 solid", "line 30 58 30 78", "line 318 58 318 78",
        "line 30 78 318 78"}},
      {"a chain hanging from the lamp",
       {"电源1", "电灯1", "电阻1", "电阻2"},
       {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电灯1∧", "电阻1∧"}, {"电阻1∨", "电阻2∧"}},
       groups({{"电源1∧", "电灯1∧", "电阻1∧"}, {"电灯1∨", "电源1∨"}, {"电阻1∨", "电阻2∧"}}),
       {record("拟电源1", "*", {"", "电源1∧", ""}, 1, 1), record("拟组件2", "-", {"电阻1∧", "电阻2∧"}, 2, 1, {""})},
       groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}),
       {{"拟组件2∧", 2, 1}},
       groups({{"电源1∧", "电灯1∧", "电阻1∧"}}),
       348,
       263,
       {"clear", "node 电灯1∧ 30 30 288 56 0 0 | 1", "pen 0 0 solid", "line 30 58 30 134", "line 318 58 318 134",
        "node 拟电源1∧ 30 106 288 56 0 0 | 1", "textcolour 0", "text 30 151 相关编号游离电路：", "text 30 193 1",
        "pen 0 0 solid", "ellipse 36 197 41 202", "node 拟组件2∧ 40 171 192 56 0 0 | 1"}},
      {"a lamp and a resistor in series, the resistor's far end free",
       {"电源1", "电灯1", "电阻1"},
       {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}},
       groups({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}}),
       {record("拟电源1", "*", {"", "电源1∧", ""}, 1, 1), record("拟组件2", "-", {"电灯1∧", "电阻1∧"}, 2, 1, {""})},
       groups({{"拟电源1∧"}}),
       {{"拟组件2∧", 2, 1}},
       groups({{"电源1∧", "电灯1∧"}}),
       348,
       200,
       {"clear", "node 拟电源1∧ 30 30 288 56 1 0 | 1", "textcolour 0", "text 30 95 相关编号游离电路：", "text 30 137 1",
        "pen 0 0 solid", "ellipse 36 141 41 146", "node 拟组件2∧ 40 115 192 56 0 0 | 1"}},
      {"a bridge of five resistors",
       {"电源1", "电阻1", "电阻2", "电阻3", "电阻4", "电阻5"},
       {{"电源1∧", "电阻1∧"},
        {"电阻1∧", "电阻2∧"},
        {"电阻1∨", "电阻3∧"},
        {"电阻3∧", "电阻5∧"},
        {"电阻2∨", "电阻4∧"},
        {"电阻4∧", "电阻5∨"},
        {"电阻3∨", "电源1∨"},
        {"电阻4∨", "电源1∨"}},
       groups({{"电源1∧", "电阻1∧", "电阻2∧"},
               {"电阻1∨", "电阻3∧", "电阻5∧"},
               {"电阻2∨", "电阻4∧", "电阻5∨"},
               {"电阻3∨", "电源1∨", "电阻4∨"}}),
       {},  // the bridge record is checked on its own below
       groups({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}),
       {},
       {},
       444,
       304,
       {"clear", "node 拟组件2∧ 30 30 384 168 0 0 | 0", "pen 0 0 solid", "line 30 114 30 246", "line 414 114 414 246",
        "node 拟电源1∧ 30 218 384 56 0 0 | 0"}},
      // The wire between 左∨ and 右∧ puts both in one node: the slider is
      // one end there, and the rheostat is folded once.
      {"a rheostat whose slider terminals are wired together, a lamp at the slider",
       {"电源1", "变阻器1", "电灯1"},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "变阻器1右∧"}, {"变阻器1右∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
       groups({{"电源1∧", "变阻器1∨"}, {"变阻器1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}),
       {record("拟电源1", "*", {"", "电源1∧", ""}, 1, 1), record("拟组件2", "-", {"变阻器1∨", "电灯1∧"}, 2, 1, {""})},
       groups({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}),
       {},
       {},
       348,
       200,
       {"clear", "node 拟组件2∧ 30 30 288 56 0 0 | 0", "pen 0 0 solid", "line 30 58 30 134", "line 318 58 318 134",
        "node 拟电源1∧ 30 106 288 56 0 0 | 0"}},
  };
  return cases;
}

// The fold of a case gives its groups, table, free circuits and attachments.
void expect_folded_as(const DiagramBuild& build, const FoldCase& c) {
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(build.prepared_groups, c.prepared);
  if (!c.table.empty()) {
    EXPECT_EQ(build.pseudo_table, c.table);
  }
  EXPECT_EQ(build.final_groups, c.final_groups);
  EXPECT_EQ(build.free_circuits, c.free_circuits);
  EXPECT_EQ(build.attachment_groups, c.attachment_groups);
}

class DiagramBuildTest : public ::testing::Test {
 protected:
  void SetUp() override { init_global_data(); }
};

}  // namespace

// The two refusals of a build word for word as the window shows them; the
// window's tests read the constants.
TEST(DiagramRefusals, AreTheTextsTheWindowShows) {
  EXPECT_STREQ(kNoSupplyMessage, "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
  EXPECT_STREQ(kNoSupplyTitle, "提示：");
  EXPECT_STREQ(kBeyondCapacityMessage, "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");
  EXPECT_STREQ(kBeyondCapacityTitle, "提示");
}

TEST_F(DiagramBuildTest, FoldsAndLaysOutEachCircuitFromTheExperimentArea) {
  for (const FoldCase& c : fold_cases()) {
    SCOPED_TRACE(c.name);
    diagram_fixture::set_experiment(c.ids, c.wires);
    const std::vector<Component> components = experiment.components;
    const std::vector<Wire> wires = experiment.wires;
    DiagramBuild build = diagram_fixture::fold_model(1);
    EXPECT_TRUE(same_records(experiment.components, components));
    EXPECT_TRUE(same_records(experiment.wires, wires));
    ASSERT_NO_FATAL_FAILURE(expect_folded_as(build, c));
    if (c.calls.empty()) continue;
    const DiagramLayout layout = plan_diagram_layout(build, 0, 96, 56, 7);
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.height, c.height);
    EXPECT_EQ(layout.window_width, c.width + 15);
    EXPECT_EQ(layout.window_height, c.height + 7 + 77);
    RecordingCanvas canvas;
    draw_diagram_layout(canvas, build, layout, 96, 56, recording_nodes());
    EXPECT_EQ(canvas.calls, c.calls);
  }
}

// Folds side by side see nothing of each other: the cases folded in turn,
// twice over, each with a context of its own, and all of them with one
// context shared, give every case its own diagram.
TEST(DiagramFoldContext, FoldsInTurnWithAContextEachGiveEachCircuitItsOwnDiagram) {
  const std::vector<FoldCase>& cases = fold_cases();
  std::vector<DiagramFoldContext> contexts(cases.size());
  DiagramFoldContext shared;
  for (int round = 0; round < 2; ++round)
    for (size_t k = 0; k < cases.size(); ++k) {
      const FoldCase& c = cases[k];
      SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
      std::vector<Wire> wires;
      for (const auto& [a, b] : c.wires) wires.push_back(Wire{static_cast<int>(wires.size()) + 1, {}, 0, a, b});
      const DiagramCircuit circuit = experiment_area_circuit(diagram_fixture::components_of(c.ids), wires);
      for (DiagramFoldContext* context : {&contexts[k], &shared}) {
        const DiagramBuild build = fold_simplified_diagram(circuit, *context);
        ASSERT_NO_FATAL_FAILURE(expect_folded_as(build, c));
      }
    }
}

// The board joins its nodes through the wires' ids; the same circuit gives
// the same groups (in the board's node order) and the same diagram.
TEST_F(DiagramBuildTest, TheBoardGivesTheSameDiagrams) {
  for (const FoldCase& c : fold_cases()) {
    SCOPED_TRACE(c.name);
    diagram_fixture::set_experiment(c.ids, c.wires);
    const DiagramBuild from_area = diagram_fixture::fold_model(1);
    diagram_fixture::set_board(c.ids, c.wires);
    experiment = ExperimentState{};
    const DiagramBuild from_board = diagram_fixture::fold_model(2);
    ASSERT_EQ(from_board.outcome, DiagramOutcome::kDrawn);
    ASSERT_EQ(from_board.prepared_groups.size(), c.prepared.size());
    for (const NodeGroup& g : from_board.prepared_groups) {
      bool same_node = false;
      for (const NodeGroup& expected : c.prepared)
        same_node |= std::is_permutation(g.terminals.begin(), g.terminals.end(), expected.terminals.begin(),
                                         expected.terminals.end());
      EXPECT_TRUE(same_node) << ::testing::PrintToString(g);
    }
    EXPECT_EQ(from_board.free_circuits, from_area.free_circuits);
    EXPECT_EQ(from_board.final_groups, from_area.final_groups);
    EXPECT_EQ(from_board.pseudo_table, from_area.pseudo_table);
    EXPECT_EQ(from_board.attachment_groups.size(), from_area.attachment_groups.size());
    const DiagramLayout area_layout = plan_diagram_layout(from_area, 0, 96, 56, 0);
    const DiagramLayout board_layout = plan_diagram_layout(from_board, 0, 96, 56, 0);
    EXPECT_EQ(board_layout.width, area_layout.width);
    EXPECT_EQ(board_layout.height, area_layout.height);
    EXPECT_EQ(board_layout.root_terminal, area_layout.root_terminal);
  }
}

TEST_F(DiagramBuildTest, BoardPreparedGroupsFollowTheNodeOrder) {
  const FoldCase& c = fold_cases()[0];
  diagram_fixture::set_board(c.ids, c.wires);
  const DiagramBuild build = diagram_fixture::fold_model(2);
  EXPECT_EQ(build.prepared_groups, groups({{"电源1∧", "开关1∧"},
                                           {"开关1∨", "电灯1∧"},
                                           {"电灯1∨", "电阻1∧", "电阻2∧"},
                                           {"电阻1∨", "电源1∨", "电阻2∨"}}));
  EXPECT_EQ(build.final_groups, c.final_groups);
  EXPECT_EQ(build.pseudo_table, c.table);
}

TEST_F(DiagramBuildTest, TheBridgeFoldsIntoOneRecord) {
  const FoldCase& c = fold_cases()[5];
  diagram_fixture::set_experiment(c.ids, c.wires);
  const DiagramBuild build = diagram_fixture::fold_model(1);
  ASSERT_EQ(build.pseudo_table.size(), 2u);
  const PseudoComponent& bridge = build.pseudo_table[1];
  EXPECT_EQ(bridge.type_symbol, "#");
  TextArray members = bridge.members;
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (TextArray{"电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧"}));
  // Widest left arm + middle + widest right arm + 1; the middle is taller
  // than half the arms, so arms and middle stack: 0.5 + 1 + 0.5 + 1.
  EXPECT_EQ(bridge.width, 4.0);
  EXPECT_EQ(bridge.height, 3.0);
}

// With a sixth resistor across the supply the outer nodes hold four
// terminals each; the bridge rule folds only nodes of three, and nothing else
// applies, so the circuit is beyond the drawing capacity.
TEST_F(DiagramBuildTest, ABridgeWithASixthAcrossTheSupplyIsBeyondTheCapacity) {
  const std::vector<std::string> ids = {"电源1", "电阻1", "电阻2", "电阻3", "电阻4", "电阻5", "电阻6"};
  const WirePairs wires = {{"电源1∧", "电阻1∧"}, {"电阻1∧", "电阻2∧"}, {"电阻1∧", "电阻6∧"}, {"电阻1∨", "电阻3∧"},
                           {"电阻3∧", "电阻5∧"}, {"电阻2∨", "电阻4∧"}, {"电阻4∧", "电阻5∨"}, {"电阻3∨", "电源1∨"},
                           {"电阻4∨", "电源1∨"}, {"电阻6∨", "电源1∨"}};
  diagram_fixture::set_experiment(ids, wires);
  const DiagramBuild build = diagram_fixture::fold_model(1);
  EXPECT_EQ(build.prepared_groups, groups({{"电源1∧", "电阻1∧", "电阻2∧", "电阻6∧"},
                                           {"电阻1∨", "电阻3∧", "电阻5∧"},
                                           {"电阻2∨", "电阻4∧", "电阻5∨"},
                                           {"电阻3∨", "电源1∨", "电阻4∨", "电阻6∨"}}));
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
  EXPECT_EQ(build.pseudo_table.size(), 1u);
  EXPECT_EQ(build.final_groups.size(), 4u);
  diagram_fixture::set_board(ids, wires);
  EXPECT_EQ(diagram_fixture::fold_model(2).outcome, DiagramOutcome::kBeyondCapacity);
}

TEST_F(DiagramBuildTest, TheRightHandDirectionStartsFromTheSourcesOtherEnd) {
  diagram_fixture::set_experiment({"电源1", "电灯1"}, {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  DiagramBuild build = diagram_fixture::fold_model(1);
  const DiagramLayout layout = plan_diagram_layout(build, 1, 96, 56, 0);
  EXPECT_EQ(layout.root_terminal, "电灯1∨");
  EXPECT_EQ(layout.source_end, "拟电源1∨");
  RecordingCanvas canvas;
  draw_diagram_layout(canvas, build, layout, 96, 56, recording_nodes());
  EXPECT_EQ(canvas.calls_named("node"),
            (std::vector<std::string>{"node 电灯1∨ 30 30 288 56 0 0 | 0", "node 拟电源1∨ 30 106 288 56 0 0 | 0"}));
}

TEST_F(DiagramBuildTest, AnOpenSourceDrawsTheSourceAloneWithOpenEnds) {
  diagram_fixture::set_experiment({"电源1", "电灯1"}, {});
  DiagramBuild build = diagram_fixture::fold_model(1);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_TRUE(build.final_groups.empty());
  const DiagramLayout layout = plan_diagram_layout(build, 0, 96, 56, 0);
  EXPECT_FALSE(layout.one_item_across_source);
  EXPECT_FALSE(layout.source_closed);
  RecordingCanvas canvas;
  draw_diagram_layout(canvas, build, layout, 96, 56, recording_nodes());
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"clear", "node 拟电源1∧ 30 30 288 56 1 0 | 0"}));
}

TEST_F(DiagramBuildTest, FreeCircuitsStackFifteenPixelsApartInReverseOrderOfRemoval) {
  // Two resistors hang from the lamp's ends; the one removed last is number 1.
  diagram_fixture::set_experiment(
      {"电源1", "电灯1", "电阻1", "电阻2"},
      {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻2∨"}});
  DiagramBuild build = diagram_fixture::fold_model(1);
  EXPECT_EQ(build.free_items, (std::vector<FreeItem>{{"电阻1∧", 1, 1}, {"电阻2∨", 1, 1}}));
  EXPECT_EQ(build.free_circuits, (std::vector<FreeItem>{{"电阻2∨", 1, 1}, {"电阻1∧", 1, 1}}));
  EXPECT_EQ(build.attachment_groups, groups({{"电灯1∨", "电源1∨", "电阻2∨"}, {"电源1∧", "电灯1∧", "电阻1∧"}}));
  const DiagramLayout layout = plan_diagram_layout(build, 0, 96, 56, 0);
  EXPECT_EQ(layout.height, (1 + 2 + 1) * 56 + 2 * 15 + 80);
  RecordingCanvas canvas;
  draw_diagram_layout(canvas, build, layout, 96, 56, recording_nodes());
  const std::vector<std::string> nodes = canvas.calls_named("node");
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[2], "node 电阻2∨ 40 171 96 56 0 0 | 2");
  EXPECT_EQ(nodes[3], "node 电阻1∧ 40 242 96 56 0 0 | 2");  // 171 + 56 + 15
}

TEST_F(DiagramBuildTest, ACircuitWithoutPowerSupplyIsRefused) {
  diagram_fixture::set_experiment({"电灯1", "电阻1"}, {{"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨"}});
  EXPECT_EQ(diagram_fixture::fold_model(1).outcome, DiagramOutcome::kNoSupply);
  diagram_fixture::set_board({"电灯1"}, {});
  EXPECT_EQ(diagram_fixture::fold_model(2).outcome, DiagramOutcome::kNoSupply);
  // Neither source: nothing is copied, so there is no supply either.
  diagram_fixture::set_experiment({"电源1"}, {});
  EXPECT_EQ(diagram_fixture::fold_model(3).outcome, DiagramOutcome::kNoSupply);
}

// The prism of six nodes, the supply one of its nine edges: no rule folds
// any part of it.
TEST_F(DiagramBuildTest, MoreThanTwoGroupsLeftAreBeyondTheDrawingCapacity) {
  diagram_fixture::set_prism_experiment();
  const DiagramBuild build = diagram_fixture::fold_model(1);
  EXPECT_EQ(build.outcome, DiagramOutcome::kBeyondCapacity);
  EXPECT_EQ(build.final_groups.size(), 6u);
  EXPECT_TRUE(build.free_circuits.empty());
}

// Two groups that are not both of two terminals once gave an empty window
// reported as drawn; they are refused now.
// Ladders of one stage to 40,000 (80,001 parts), folded on a small stack, from
// the experiment area and from the board, its return rail one node of every shunt's far end or a
// chain of wired nodes. Each folds whole: the last stage's two resistors in
// series, then each stage's shunt in parallel with what lies beyond it and its
// series resistor in series with that, 2N - 1 records besides the pseudo
// source, one item across it. Folded from the far end, m stages are 1.5 m +
// 0.5 cells wide (a series resistor adds 1, a parallel pair half a cell) and
// m high (each shunt a row), so the layout asks 96 (1.5 N + 0.5) + 60 by
// 56 (N + 1) + 80 pixels, at least 348 by 200. 89 stages, 12,924 x 5,120, is
// the longest ladder whose picture the window draws; 90, 13,068 x 5,176, has
// more pixels than kLargestDiagramPixels.
struct LadderCase {
  const char* name;
  int source;  // 1 the experiment area, 2 the board
  diagram_fixture::BoardRail rail;
  int stages;
};

class LadderDiagram : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderDiagram, FoldsWholeAndIsLaidOutAsItsStagesAsk) {
  const LadderCase c = GetParam();
  DiagramCircuit circuit = c.source == 1 ? diagram_fixture::ladder_on_experiment_area(c.stages)
                                         : diagram_fixture::ladder_on_board(c.stages, c.rail);
  // On a small stack: no walk of the fold nests on the call stack.
  DiagramBuild build;
  run_on_small_stack([&] { build = fold_simplified_diagram(std::move(circuit)); });
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(build.pseudo_table.size(), static_cast<size_t>(2 * c.stages));
  ASSERT_EQ(build.final_groups.size(), 2u);
  const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  EXPECT_TRUE(layout.one_item_across_source);
  EXPECT_EQ(layout.width, std::max(static_cast<int>(96 * (1.5 * c.stages + 0.5)) + 60, 348));
  EXPECT_EQ(layout.height, std::max(56 * (c.stages + 1) + 80, 200));
  EXPECT_EQ(diagram_picture_fits(layout.width, layout.height), c.stages <= 89);
}

INSTANTIATE_TEST_SUITE_P(
    OneStageTo40000, LadderDiagram,
    ::testing::Values(LadderCase{"AreaOneStage", 1, diagram_fixture::BoardRail::kOneNode, 1},
                      LadderCase{"AreaLongestDrawn", 1, diagram_fixture::BoardRail::kOneNode, 89},
                      LadderCase{"AreaShortestTooLarge", 1, diagram_fixture::BoardRail::kOneNode, 90},
                      LadderCase{"Area3000", 1, diagram_fixture::BoardRail::kOneNode, 3000},
                      LadderCase{"Area40000", 1, diagram_fixture::BoardRail::kOneNode, 40000},
                      LadderCase{"BoardOneStage", 2, diagram_fixture::BoardRail::kOneNode, 1},
                      LadderCase{"BoardRailOneNode40000", 2, diagram_fixture::BoardRail::kOneNode, 40000},
                      LadderCase{"BoardRailWired3000", 2, diagram_fixture::BoardRail::kWiredNodes, 3000},
                      LadderCase{"BoardRailWired40000", 2, diagram_fixture::BoardRail::kWiredNodes, 40000}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

// Chains of three-terminal items (testdata/chain_circuits.h), each folded
// into the next. Through links: the first item with its resistor (γ), that
// with the next link in series, the next item around the two, and so on: 2N - 1
// records besides the pseudo source, γ and series by turns, nested 2N - 1
// deep, the root (the last item's γ) 2.25 N cells wide and 1 + N / 4 high.
// Joined straight: each item around the one before, N records nested N deep,
// 1.25 N + 1 wide and as high. Folded on a small stack: no walk nests on the
// call stack. A chain of a thousand items is refused by the window, its
// picture too large and its records nested past the drawer.
struct ChainCase {
  const char* name;
  diagram_fixture::ChainShape shape;
  int items;
};

class ChainDiagram : public ::testing::TestWithParam<ChainCase> {};

// How deep each record nests: one more than the deepest record among its
// members (a record holds only records made before it).
size_t deepest_nesting(const PseudoTable& table) {
  std::unordered_map<std::string, size_t> depth_of;
  size_t deepest = 0;
  for (const PseudoComponent& r : table) {
    size_t depth = 1;
    for (const std::string& member : r.members) {
      const auto found = depth_of.find(component_of_terminal(member));
      if (found != depth_of.end()) depth = std::max(depth, found->second + 1);
    }
    depth_of.emplace(r.name, depth);
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

TEST_P(ChainDiagram, FoldsOneItemIntoTheNext) {
  const ChainCase c = GetParam();
  DiagramCircuit circuit = diagram_fixture::chain_on_experiment_area(c.shape, c.items);
  DiagramBuild build;
  run_on_small_stack([&] { build = fold_simplified_diagram(std::move(circuit)); });
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  const bool links = c.shape.link != diagram_fixture::ChainLink::kNone;
  const size_t records = links ? 2 * c.items - 1 : c.items;
  ASSERT_EQ(build.pseudo_table.size(), records + 1);
  for (size_t k = 1; k <= records; ++k) {
    const char* symbol = links && k % 2 == 0 ? kTypeSeries : kTypeGreekGamma;
    ASSERT_EQ(build.pseudo_table[k].type_symbol, symbol) << "record " << k;
  }
  // Each record holds the one made before it.
  EXPECT_EQ(deepest_nesting(build.pseudo_table), records);
  const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  ASSERT_TRUE(layout.one_item_across_source);
  const PseudoComponent& root = build.pseudo_table.back();
  EXPECT_EQ(component_of_terminal(layout.root_terminal), root.name);
  EXPECT_DOUBLE_EQ(root.width, links ? 2.25 * c.items : 1.25 * c.items + 1);
  EXPECT_DOUBLE_EQ(root.height, 1 + 0.25 * c.items);
  EXPECT_EQ(nests_within_drawing_bound({layout.root_terminal}, build.pseudo_table), records <= kMaxDiagramNesting);
  int width = 0, height = 0;
  diagram_picture_size(layout, width, height);
  EXPECT_EQ(diagram_picture_fits(width, height), c.items < 1000);
}

using diagram_fixture::ChainItem;
using diagram_fixture::ChainLink;
INSTANTIATE_TEST_SUITE_P(
    AFewAndAThousand, ChainDiagram,
    testing::Values(ChainCase{"OneRheostat", {ChainItem::kRheostat, ChainLink::kResistor, false}, 1},
                    ChainCase{"RheostatsThroughResistors", {ChainItem::kRheostat, ChainLink::kResistor, false}, 3},
                    ChainCase{"MirroredRheostatsThroughLamps", {ChainItem::kRheostat, ChainLink::kLamp, true}, 4},
                    ChainCase{"RheostatsJoinedStraight", {ChainItem::kRheostat, ChainLink::kNone, false}, 3},
                    ChainCase{"DoubleThrowsThroughResistors", {ChainItem::kDoubleThrow, ChainLink::kResistor, false}, 3},
                    ChainCase{"MirroredDoubleThrowsJoinedStraight", {ChainItem::kDoubleThrow, ChainLink::kNone, true}, 5},
                    ChainCase{"ThousandRheostatsThroughResistors", {ChainItem::kRheostat, ChainLink::kResistor, false},
                              1000},
                    ChainCase{"ThousandMirroredDoubleThrowsThroughLamps",
                              {ChainItem::kDoubleThrow, ChainLink::kLamp, true},
                              1000},
                    ChainCase{"ThousandRheostatsJoinedStraight", {ChainItem::kRheostat, ChainLink::kNone, false}, 1000}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST(DiagramOutcome, TwoGroupsNotBothOfTwoTerminalsAreRefused) {
  EXPECT_EQ(outcome_of_final_groups(groups({{"拟电源1∧", "电灯1∧", "电灯1∨", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}})),
            DiagramOutcome::kBeyondCapacity);
  EXPECT_EQ(outcome_of_final_groups(groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}})), DiagramOutcome::kDrawn);
  // An open source end is drawn as the source alone, whatever the other group holds.
  EXPECT_EQ(outcome_of_final_groups(groups({{"拟电源1∧"}, {"拟电源1∨", "电阻1∧", "电灯1∧"}})), DiagramOutcome::kDrawn);
  EXPECT_EQ(outcome_of_final_groups(groups({{"拟电源1∧", "拟电源1∨", "电灯1∧"}})), DiagramOutcome::kDrawn);
  EXPECT_EQ(outcome_of_final_groups({}), DiagramOutcome::kDrawn);
  EXPECT_EQ(outcome_of_final_groups(groups({{"拟电源1∧", "a"}, {"a", "b"}, {"b", "拟电源1∨"}})),
            DiagramOutcome::kBeyondCapacity);
}

// A chain from the supply's positive pole that ends at a damaged wire end (a
// byte after a rheostat's end glyph), the negative pole wired to nothing. It
// was drawn as the resistor across the supply (a closed circuit that is not
// there), and with the power on the right as no item at all. The damaged end
// is no terminal: its wire ends nowhere, and the chain hangs from the supply
// as it does without that wire, the supply drawn alone.
TEST_F(DiagramBuildTest, AChainEndingAtADamagedWireEndHangsAsWithoutThatWire) {
  const std::vector<std::string> ids = {"电源1", "开关1", "电阻1", "变阻器1"};
  const WirePairs wires = {{"电源1∧", "开关1∨"}, {"开关1∧", "电阻1∨"}, {"电阻1∧", "变阻器1左∧x"}};
  const WirePairs twin_wires(wires.begin(), wires.end() - 1);
  for (const int source : {1, 2}) {
    SCOPED_TRACE(source == 1 ? "experiment area" : "board");
    if (source == 1) diagram_fixture::set_experiment(ids, twin_wires);
    else diagram_fixture::set_board(ids, twin_wires);
    const DiagramBuild twin = diagram_fixture::fold_model(source);
    if (source == 1) diagram_fixture::set_experiment(ids, wires);
    else diagram_fixture::set_board(ids, wires);
    const DiagramBuild build = diagram_fixture::fold_model(source);
    EXPECT_EQ(build.outcome, DiagramOutcome::kDrawn);
    EXPECT_EQ(build.outcome, twin.outcome);
    EXPECT_EQ(build.prepared_groups, twin.prepared_groups);
    EXPECT_EQ(build.final_groups, twin.final_groups);
    EXPECT_EQ(build.free_items, twin.free_items);
    for (const NodeGroup& g : build.final_groups) EXPECT_FALSE(text_array_contains(g.terminals, "电阻1∨"));
  }
}

TEST(DiagramOutcome, OnlyOneItemAcrossTheSourceIsDrawnFromTwoGroups) {
  struct Case {
    NodeGroupList groups;
    DiagramOutcome outcome;
  };
  const Case cases[] = {
      {groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}), DiagramOutcome::kDrawn},
      {groups({{"拟电源1∨", "拟组件3∨"}, {"拟组件3∧", "拟电源1∧"}}), DiagramOutcome::kDrawn},
      {groups({{"拟电源1∧", "电阻1∨"}, {"电阻1∧", "变阻器1○"}}), DiagramOutcome::kBeyondCapacity},
      {groups({{"拟电源1∧", "电灯1∧"}, {"电阻1∨", "拟电源1∨"}}), DiagramOutcome::kBeyondCapacity},
      {groups({{"拟电源1∧", "拟电源1∨"}, {"电灯1∧", "电灯1∨"}}), DiagramOutcome::kBeyondCapacity},
      {groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∧", "拟电源1∨"}}), DiagramOutcome::kBeyondCapacity},
      {groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∧"}}), DiagramOutcome::kBeyondCapacity},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(outcome_of_final_groups(cases[i].groups), cases[i].outcome) << "case " << i;
}

TEST_F(DiagramBuildTest, TerminalPostsOnlyJoinTheirWires) {
  diagram_fixture::set_experiment({"电源1", "接线柱1", "电灯1"},
                                  {{"电源1∧", "接线柱1∧"}, {"接线柱1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  const DiagramBuild build = diagram_fixture::fold_model(1);
  EXPECT_EQ(build.prepared_groups, groups({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}));
}

// A post that one wire meets joins nothing: R2's end wired only to it is an
// unwired end, and R2 hangs from the supply as a free circuit below R1.
TEST(DiagramTerminalPosts, AnEndWiredOnlyToAPostIsUnwired) {
  const DiagramCircuit circuit = experiment_area_circuit(
      diagram_fixture::components_of({"电源1", "电阻1", "电阻2", "接线柱1"}),
      diagram_fixture::wires_of(
          {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}, {"电源1∧", "电阻2∧"}, {"电阻2∨", "接线柱1∧"}}));
  DiagramBuild build = fold_simplified_diagram(circuit);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  EXPECT_EQ(build.prepared_groups, groups({{"电源1∧", "电阻1∧", "电阻2∧"}, {"电阻1∨", "电源1∨"}}));
  EXPECT_EQ(build.final_groups, groups({{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}}));
  EXPECT_EQ(build.free_circuits, (std::vector<FreeItem>{{"电阻2∧", 1, 1}}));
  EXPECT_EQ(build.attachment_groups, groups({{"电源1∧", "电阻1∧", "电阻2∧"}}));
  const DiagramLayout layout = plan_diagram_layout(build, 0, 96, 56, 0);
  EXPECT_EQ(layout.width, 348);
  EXPECT_EQ(layout.height, 263);  // R1, the free circuit and the source, a grid unit each; 15 + 80 pixels
  RecordingCanvas canvas;
  draw_diagram_layout(canvas, build, layout, 96, 56, recording_nodes());
  EXPECT_EQ(canvas.calls,
            (std::vector<std::string>{"clear", "node 电阻1∧ 30 30 288 56 0 0 | 1", "pen 0 0 solid", "line 30 58 30 134",
                                      "line 318 58 318 134", "node 拟电源1∧ 30 106 288 56 0 0 | 1", "textcolour 0",
                                      "text 30 151 相关编号游离电路：", "text 30 193 1", "pen 0 0 solid",
                                      "ellipse 36 197 41 202", "node 电阻2∧ 40 171 96 56 0 0 | 1"}));
}

// A wire from the slider's 左∨ to its 右∧ and nowhere else joins nothing:
// the rheostat folds as if its slider were unwired, on both sources.
TEST_F(DiagramBuildTest, ASliderWiredOnlyToItselfFoldsAsAnUnwiredSlider) {
  const std::vector<std::string> ids{"电源1", "变阻器1", "电灯1"};
  const WirePairs unwired{{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}};
  WirePairs looped = unwired;
  looped.insert(looped.begin() + 1, {"变阻器1左∨", "变阻器1右∧"});
  diagram_fixture::set_experiment(ids, unwired);
  const DiagramBuild expected = diagram_fixture::fold_model(1);
  const std::vector<DiagramLeadMark> expected_marks = expected.lead_marks;
  ASSERT_TRUE(same_records(expected_marks, std::vector<DiagramLeadMark>{{"变阻器1", 4, 1, 0}}));
  for (int source : {1, 2}) {
    SCOPED_TRACE(source);
    if (source == 1) diagram_fixture::set_experiment(ids, looped);
    else diagram_fixture::set_board(ids, looped);
    const DiagramBuild build = diagram_fixture::fold_model(source);
    EXPECT_EQ(build.outcome, DiagramOutcome::kDrawn);
    EXPECT_EQ(build.prepared_groups, expected.prepared_groups);
    EXPECT_TRUE(same_records(build.lead_marks, expected_marks));
    EXPECT_EQ(build.pseudo_table, expected.pseudo_table);
    EXPECT_EQ(build.final_groups, expected.final_groups);
  }
}

// The fold gives its own lead marks, the same on every build.
TEST_F(DiagramBuildTest, RepeatedBuildsGiveTheSameResultAndTheirOwnLeadMarks) {
  diagram_fixture::set_experiment({"电源1", "变阻器1"}, {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}});
  const DiagramBuild first = diagram_fixture::fold_model(1);
  EXPECT_TRUE(same_records(first.lead_marks, std::vector<DiagramLeadMark>{{"变阻器1", 4, 1, 0}}));
  const DiagramBuild second = diagram_fixture::fold_model(1);
  EXPECT_TRUE(same_records(second.lead_marks, first.lead_marks));
  EXPECT_EQ(first.pseudo_table, second.pseudo_table);
  EXPECT_EQ(first.final_groups, second.final_groups);
  EXPECT_EQ(first.final_groups, groups({{"拟电源1∧", "变阻器1∧"}, {"变阻器1∨", "拟电源1∨"}}));
}

// ---- the tables ---------------------------------------------------------------

// Every table of the diagram reads; the readers' own tests feed each a bad row.
TEST(DiagramTables, EveryTableReads) {
  for (const std::string& problem : diagram_table_problems()) ADD_FAILURE() << problem;
}

// A table that did not read: the build is refused as beyond the drawing
// capacity, whatever the circuit, instead of folding or drawing it wrongly; a
// circuit without supply is still told so.
TEST_F(DiagramBuildTest, ATableThatDidNotReadRefusesTheBuild) {
  static const std::vector<std::string> one_problem{"case row: a bad row"};
  DiagramFoldContext context;
  context.table_check = []() -> const std::vector<std::string>& { return one_problem; };
  diagram_fixture::set_experiment({"电源1", "电灯1"}, {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  const DiagramOutcome refused = fold_simplified_diagram(diagram_fixture::model_circuit(1), context).outcome;
  diagram_fixture::set_experiment({"电灯1"}, {});
  const DiagramOutcome no_supply = fold_simplified_diagram(diagram_fixture::model_circuit(1), context).outcome;
  EXPECT_EQ(refused, DiagramOutcome::kBeyondCapacity);
  EXPECT_EQ(no_supply, DiagramOutcome::kNoSupply);
  diagram_fixture::set_experiment({"电源1", "电灯1"}, {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  EXPECT_EQ(diagram_fixture::fold_model(1).outcome, DiagramOutcome::kDrawn);
}

// ---- the fold and the drawer without the model -----------------------------

// The fold and the drawer take everything they read as arguments: with the
// model left empty they give the drawing the window gives from the model, and
// they leave the model as it was.
TEST(DiagramWithoutTheModel, FoldsAndDrawsFromItsArgumentsAlone) {
  init_global_data();
  const std::vector<std::string> ids{"电源1", "变阻器1", "二极管1", "多用表1", "电灯1"};
  const WirePairs wires{{"电源1∧", "变阻器1左∧"},
                        {"变阻器1右∨", "二极管1∧"},
                        {"二极管1∨", "多用表1∧"},
                        {"多用表1∨", "电源1∨"},
                        {"变阻器1左∨", "电灯1∧"}};
  std::vector<Picture> pictures;
  for (int n = 1; n <= 59; ++n) {
    Picture p;
    p.name = "symbol " + std::to_string(n);
    p.width = 34;
    p.height = 24;
    p.pixels.assign(34 * 24, 0xFFFFFF);
    pictures.push_back(p);
  }
  ComponentList area = diagram_fixture::components_of(ids);
  area[3].state = 18;  // the multimeter's dial as the experiment area keeps it: an ammeter
  DiagramCircuit circuit;
  circuit.components = diagram_fixture::components_of(ids);
  for (const auto& [a, b] : wires) circuit.joined_terminals.push_back(NodeGroup{{a, b}});
  circuit.drop_terminal_posts = true;
  DiagramBuild build = fold_simplified_diagram(circuit);
  ASSERT_EQ(build.outcome, DiagramOutcome::kDrawn);
  ASSERT_EQ(build.lead_marks.size(), 1u);  // the rheostat keeps three ends: drawn with its third lead
  EXPECT_EQ(build.lead_marks[0].name, "变阻器1");
  EXPECT_EQ(build.lead_marks[0].variant, 0);
  DiagramDrawInputs inputs;
  inputs.source_direction = 1;
  inputs.diagram_source = DiagramSource::kBoard;
  inputs.multimeter_components = &area;
  inputs.multimeter_index = 4;
  inputs.pictures = &pictures;
  const DiagramLayout layout = plan_diagram_layout(build, 1, 96, 56, 0);
  RecordingCanvas canvas(layout.width, layout.height);
  DiagramBuild drawn = build;
  ASSERT_EQ(inputs.node_drawer, &draw_diagram_node);
  draw_diagram_layout(canvas, drawn, layout, 96, 56, inputs);
  // The pictures read from the arguments: the source from its right end, the
  // diode of a board diagram, the multimeter by the handed-over dial.
  std::vector<std::string> shown;
  for (const std::string& c : canvas.calls_named("picture")) shown.push_back(c.substr(0, c.find(' ', 16)));
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"picture symbol 2", "picture symbol 32", "picture symbol 36",
                                             "picture symbol 49", "picture symbol 59"}));
  // The rheostat's third lead comes from the build's lead marks.
  DiagramBuild unmarked = build;
  unmarked.lead_marks.clear();
  RecordingCanvas unmarked_canvas(layout.width, layout.height);
  draw_diagram_layout(unmarked_canvas, unmarked, layout, 96, 56, inputs);
  EXPECT_EQ(unmarked_canvas.calls_named("line").size() + 1, canvas.calls_named("line").size());
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_TRUE(board.board_elements.empty());

  // The same circuit put on the model and handed over as the window does.
  diagram_fixture::set_experiment(ids, wires);
  experiment.components = area;
  experiment.multimeter_index = 4;
  instruments.source_direction = 1;
  instruments.diagram_source = 2;
  DiagramBuild from_model = diagram_fixture::fold_model(1);
  EXPECT_EQ(from_model.pseudo_table, build.pseudo_table);
  EXPECT_TRUE(same_records(from_model.lead_marks, build.lead_marks));
  RecordingCanvas model_canvas(layout.width, layout.height);
  draw_diagram_layout(model_canvas, from_model, layout, 96, 56, diagram_fixture::model_draw_inputs(&pictures));
  EXPECT_EQ(model_canvas.calls, canvas.calls);
  init_global_data();
}

// ---- the pseudo source -------------------------------------------------------

TEST(PseudoSource, NoSwitchRenamesThePoles) {
  NodeGroupList g = groups({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨", "电阻1∧"}});
  PseudoTable table;
  int count = 0;
  make_pseudo_source(g, table, count);
  EXPECT_EQ(count, 1);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0], record("拟电源1", "*", {"", "电源1∧", ""}, 1, 1));
  EXPECT_EQ(g, groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨", "电阻1∧"}}));
}

TEST(PseudoSource, OneSwitchAtThePositivePole) {
  NodeGroupList g = groups({{"电源1∧", "开关1∨"}, {"开关1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  PseudoTable table;
  int count = 0;
  make_pseudo_source(g, table, count);
  EXPECT_EQ(table[0], record("拟电源1", "*", {"开关1∧", "电源1∧", ""}, 2, 1));
  EXPECT_EQ(g, groups({{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}));
}

TEST(PseudoSource, OneSwitchAtTheNegativePole) {
  NodeGroupList g = groups({{"电源1∧", "电灯1∧"}, {"电灯1∨", "开关2∧"}, {"开关2∨", "电源1∨"}});
  PseudoTable table;
  int count = 0;
  make_pseudo_source(g, table, count);
  EXPECT_EQ(table[0], record("拟电源1", "*", {"", "电源1∧", "开关2∨"}, 2, 1));
  EXPECT_EQ(g, groups({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {}}));
}

TEST(PseudoSource, SwitchesAtBothPoles) {
  NodeGroupList g = groups({{"开关1∧", "电源1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "开关2∧"}, {"电源1∨", "开关2∨"}});
  PseudoTable table;
  int count = 4;
  make_pseudo_source(g, table, count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(table[0], record("拟电源1", "*", {"开关1∨", "电源1∧", "开关2∨"}, 3, 1));
  EXPECT_EQ(g, groups({{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {}}));
}

TEST(PseudoSource, ASwitchAcrossThePolesIsTakenOnceAndDoubleThrowsNever) {
  NodeGroupList g = groups({{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}});
  PseudoTable table;
  int count = 0;
  make_pseudo_source(g, table, count);
  EXPECT_EQ(table[0].width, 2.0);
  EXPECT_EQ(g, groups({{}, {"拟电源1∧", "拟电源1∨"}}));

  NodeGroupList crowded = groups({{"电源1∧", "开关1∧", "电灯1∧"}, {"双掷开关1○", "电源1∨"}});
  PseudoTable other;
  count = 0;
  make_pseudo_source(crowded, other, count);
  EXPECT_EQ(other[0].width, 1.0);
  EXPECT_EQ(crowded, groups({{"拟电源1∧", "开关1∧", "电灯1∧"}, {"双掷开关1○", "拟电源1∨"}}));
}

// ---- lead marks ----------------------------------------------------------------

struct LeadCase {
  const char* name;
  NodeGroupList before;
  DiagramLeadMark mark;
  NodeGroupList after;
};

TEST(LeadMarks, EachRowOfTheClassification) {
  const std::vector<LeadCase> cases = {
      {"three groups",
       groups({{"X○", "a"}, {"X◎", "b"}, {"X●", "c"}}),
       {"X", 0, 0, 0},
       groups({{"X○", "a"}, {"X◎", "b"}, {"X●", "c"}})},
      {"all in one", groups({{"a", "X●", "X◎", "X○"}}), {"X", 1, 0, 0}, groups({{"a", "X∧"}})},
      {"○◎ together", groups({{"X○", "X◎", "a"}, {"X●", "b"}}), {"X", 2, 1, 0}, groups({{"X∧", "a"}, {"X∨", "b"}})},
      {"◎● together", groups({{"X○", "a"}, {"X◎", "X●"}}), {"X", 2, 0, 0}, groups({{"X∨", "a"}, {"X∧"}})},
      {"○● together", groups({{"X○", "X●"}, {"X◎", "a"}}), {"X", 3, 0, 0}, groups({{"X∧"}, {"X∨", "a"}})},
      {"○ and ● apart", groups({{"X○", "a"}, {"X●", "b"}}), {"X", 4, 1, 0}, groups({{"X∧", "a"}, {"X∨", "b"}})},
      {"○ and ◎ apart", groups({{"X○", "a"}, {"X◎", "b"}}), {"X", 5, 0, 1}, groups({{"X∨", "a"}, {"X∧", "b"}})},
      {"◎ and ● apart", groups({{"X●", "a"}, {"X◎", "b"}}), {"X", 5, 0, 0}, groups({{"X∨", "a"}, {"X∧", "b"}})},
      {"only ◎", groups({{"X◎", "a"}}), {"X", 6, 0, 0}, groups({{"X∧", "a"}})},
      {"only ○", groups({{"X○", "a"}}), {"X", 4, 1, 0}, groups({{"X∧", "a"}})},
      {"only ●", groups({{"X●", "a"}}), {"X", 4, 0, 0}, groups({{"X∧", "a"}})},
  };
  for (const LeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    NodeGroupList g = c.before;
    std::vector<DiagramLeadMark> marks;
    EXPECT_EQ(classify_three_terminal_items(g, marks), c.mark.variant == 0 ? 1 : 0);
    EXPECT_TRUE(same_records(marks, std::vector<DiagramLeadMark>{c.mark}));
    EXPECT_EQ(g, c.after);
  }
}

TEST(LeadMarks, ItemsAreMarkedInTheOrderTheyAreFirstMet) {
  NodeGroupList g = groups({{"双掷开关1●", "变阻器1○"}, {"变阻器1●", "变阻器1◎"}, {"双掷开关1◎", "电灯1∧"}});
  std::vector<DiagramLeadMark> marks;
  EXPECT_EQ(classify_three_terminal_items(g, marks), 0);
  EXPECT_TRUE(same_records(marks, std::vector<DiagramLeadMark>{{"双掷开关1", 5, 0, 0}, {"变阻器1", 2, 0, 0}}));
  EXPECT_EQ(g, groups({{"双掷开关1∨", "变阻器1∨"}, {"变阻器1∧"}, {"双掷开关1∧", "电灯1∧"}}));
}
