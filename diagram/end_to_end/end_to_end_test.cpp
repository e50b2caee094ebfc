// The simplified diagram end to end: circuits nobody chose by hand, on the
// experiment area and on the board, each built and drawn as the diagram
// window does it and read back; and saved examples whose drawings are held
// against committed recordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "model/model.h"
#include "base/gbk.h"
#include "board/board_connections.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/builder/testdata/work_checks.h"
#include "diagram/core/type_symbols.h"
#include "diagram/end_to_end/drawn_diagram.h"
#include "diagram/end_to_end/random_circuits.h"
#include "solver/testdata/loose_ends.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "model/testdata/record_printers.h"

namespace {

class EndToEnd : public WholeDiagramTest {};

struct RunResult {
  bool drawn = false;
  bool refused = false;
  std::vector<std::string> problems;
};

// Builds and checks the diagram of the circuit of seed on the source.
RunResult run_seed(int source, unsigned seed) {
  const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
  put_on_source(source, circuit, seed);
  const DrawnDiagram d = draw_whole_diagram(source, static_cast<int>(seed / 2 % 2));
  RunResult r;
  r.drawn = d.build.outcome == DiagramOutcome::kDrawn;
  r.refused = d.build.outcome == DiagramOutcome::kBeyondCapacity;
  r.problems = check_whole_diagram(d);
  if (!r.drawn && !r.refused) r.problems.push_back("a circuit with its supply is refused as one without");
  if (!r.problems.empty()) r.problems.insert(r.problems.begin(), describe_circuit(circuit));
  return r;
}

std::string report(int source, unsigned seed, const std::vector<std::string>& problems) {
  std::ostringstream out;
  out << "source " << source << ", seed " << seed << ":";
  for (size_t i = 0; i < problems.size() && i < 8; ++i) out << "\n  " << problems[i];
  return out.str();
}

// Runs count seeds from first on the source; fails with the first few
// failing seeds, and unless most circuits are drawn (the rest refused).
void run_random_circuits(int source, unsigned first, int count) {
  int drawn = 0, refused = 0, failed = 0;
  std::string failures;
  for (unsigned seed = first; seed < first + static_cast<unsigned>(count); ++seed) {
    const RunResult r = run_seed(source, seed);
    drawn += r.drawn;
    refused += r.refused;
    if (r.problems.empty()) continue;
    if (++failed <= 5) failures += report(source, seed, r.problems) + "\n";
  }
  EXPECT_EQ(failed, 0) << failures;
  EXPECT_EQ(drawn + refused, count);
  EXPECT_GT(drawn, count / 2) << "refused " << refused << " of " << count;
  ::testing::Test::RecordProperty("drawn", drawn);
  ::testing::Test::RecordProperty("refused", refused);
}

// The 2,000 random circuits of each source, 250 a test.
class EndToEndRandom : public WholeDiagramRunTest {};

TEST_P(EndToEndRandom, CircuitsDrawSound) {
  run_random_circuits(GetParam().source, GetParam().first, static_cast<int>(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(RandomCircuits, EndToEndRandom,
                         testing::ValuesIn(split_run(1, 1, 2000, 250) + split_run(2, 100001, 2000, 250)),
                         circuit_run_name);

// The circuit of seed set up on the source again with its wires in another
// order and their ends swapped at random (on the board, the wire list
// reordered and the nodes' start and end lists of a wire exchanged).
void reorder_wires(int source, std::mt19937& rng) {
  if (source == 1) {
    std::shuffle(experiment.wires.begin(), experiment.wires.end(), rng);
    for (Wire& w : experiment.wires)
      if (rng() % 2) std::swap(w.end_a, w.end_b);
    return;
  }
  std::shuffle(board.board_wires.begin(), board.board_wires.end(), rng);
  for (const Wire& w : board.board_wires) {
    if (rng() % 2) continue;
    for (BoardNode& node : board.board_nodes) {
      const bool starts = int_array_contains(node.start_wire_ids, w.id);
      const bool ends = int_array_contains(node.end_wire_ids, w.id);
      if (starts == ends) continue;
      std::vector<int>& from = starts ? node.start_wire_ids : node.end_wire_ids;
      std::vector<int>& to = starts ? node.end_wire_ids : node.start_wire_ids;
      from.erase(std::find(from.begin(), from.end(), w.id));
      to.push_back(w.id);
    }
  }
}

// Each circuit's outcome (drawn or refused) against ten orders of its wires;
// fails with the first few circuits whose outcome changes.
void check_wire_orders(int source, unsigned first, int count) {
  int changed = 0;
  std::string failures;
  for (unsigned seed = first; seed < first + static_cast<unsigned>(count); ++seed) {
    const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
    put_on_source(source, circuit, seed);
    const DiagramOutcome outcome = diagram_fixture::fold_model(source).outcome;
    const std::vector<Wire> wires = experiment.wires;
    const std::vector<Wire> board_wires = board.board_wires;
    const std::vector<BoardNode> board_nodes = board.board_nodes;
    std::mt19937 rng(seed);
    int differ = 0;
    for (int k = 0; k < 10; ++k) {
      experiment.wires = wires;
      board.board_wires = board_wires;
      board.board_nodes = board_nodes;
      reorder_wires(source, rng);
      differ += diagram_fixture::fold_model(source).outcome != outcome;
    }
    if (differ && ++changed <= 5)
      failures += report(source, seed,
                         {std::to_string(differ) + " of 10 orders change the outcome", describe_circuit(circuit)}) +
                  "\n";
  }
  EXPECT_EQ(changed, 0) << failures;
}

// The order of the wires and of each wire's ends does not decide whether a
// circuit is drawn (where the fold's own rules make it decide, see
// APairFoldsByTheItemTheWiresNameFirst): 400 circuits of each source, a
// hundred a test.
class EndToEndWireOrders : public WholeDiagramRunTest {};

TEST_P(EndToEndWireOrders, KeepTheOutcome) {
  check_wire_orders(GetParam().source, GetParam().first, static_cast<int>(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(RandomCircuits, EndToEndWireOrders,
                         testing::ValuesIn(split_run(1, 1, 400, 100) + split_run(2, 100001, 400, 100)),
                         circuit_run_name);

// The same over further seeds on both sources, run by hand after a change to
// the fold or the drawing: MARVOLANT_FURTHER_SEEDS=<count> runs that many
// seeds after each committed range (a few seconds a thousand).
TEST_F(EndToEnd, FurtherRandomCircuits) {
  const char* count = std::getenv("MARVOLANT_FURTHER_SEEDS");
  if (!count) GTEST_SKIP() << "MARVOLANT_FURTHER_SEEDS=<count> runs it";
  const int n = std::atoi(count);
  run_random_circuits(1, 2001, n);
  run_random_circuits(2, 102001, n);
  check_wire_orders(1, 401, n);
  check_wire_orders(2, 100401, n);
}

// The same circuit folds alike on the experiment area and on the board, where
// only the order of the wires, the terminal posts and the junctions differ
// (a slider's two terminals wired together through a post joined nothing on
// the board and were a free slider end on the area, which the fold refused):
// 2,000 circuits, 250 a test.
class EndToEndBothSources : public WholeDiagramRunTest {};

TEST_P(EndToEndBothSources, TheSameCircuitFoldsAlike) {
  const CircuitRun& run = GetParam();
  int differ = 0;
  std::string first;
  for (unsigned seed = run.first; seed < run.first + run.count; ++seed) {
    const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
    put_on_experiment_area(circuit, seed);
    const DiagramOutcome area = diagram_fixture::fold_model(1).outcome;
    put_on_board(circuit, seed);
    const DiagramOutcome on_board = diagram_fixture::fold_model(2).outcome;
    if (area == on_board) continue;
    if (++differ == 1) first = "seed " + std::to_string(seed) + ": " + describe_circuit(circuit);
  }
  EXPECT_EQ(differ, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(RandomCircuits, EndToEndBothSources, testing::ValuesIn(split_run(0, 1, 2000, 250)),
                         circuit_run_name);

// Where the fold itself follows the order of the wires. A double-throw switch
// K and a rheostat RP are joined end to end in three nodes, a switch between
// two of them, one end of the supply open: K◎ and RP○ at 电源1∨; K○, RP●
// and S1 at one node; K●, RP◎ and S1's other end at the third. The pair rule
// tries its items in the order the wires first name them, and the pair folds
// from either side: with K first, as a pair linked through the switch across
// the nodes of K's outer ends (┤), and the diagram is drawn; with RP first,
// as a parallel pair (〓) that leaves the switch outside, and the fold ends in
// more node groups than it draws. Both are the pair rule's own folds, so the
// outcome follows which item the wires name first (rarely, among random
// circuits with their wires reordered).
TEST_F(EndToEnd, APairFoldsByTheItemTheWiresNameFirst) {
  const RandomCircuit circuit = circuit_of_description(reinterpret_cast<const char*>(
      u8"电源1∨ 双掷开关1左∨ 变阻器1左∧ | 双掷开关1左∧ 开关1∧ 变阻器1右∨ | 开关1∨ 双掷开关1右∨ 变阻器1左∨"));
  ASSERT_EQ(circuit.parts.size(), 4u);
  const std::pair<const char*, const char*> rest[] = {
      {"双掷开关1左∧", "开关1∧"}, {"开关1∧", "变阻器1右∨"}, {"开关1∨", "双掷开关1右∨"}, {"双掷开关1右∨", "变阻器1左∨"}};
  struct Order {
    const char* first;  // the end wired to 电源1∨ by the first wire
    const char* second;
    DiagramOutcome outcome;
    const char* pair_symbol;
  };
  const Order orders[] = {{"双掷开关1左∨", "变阻器1左∧", DiagramOutcome::kDrawn, kTypeBoxLightVerticalAndLeft},
                          {"变阻器1左∧", "双掷开关1左∨", DiagramOutcome::kBeyondCapacity, kTypeGetaMark}};
  for (const Order& order : orders) {
    SCOPED_TRACE(to_utf8(order.first));
    experiment.components = circuit.parts;
    experiment.wires.clear();
    auto wire = [&](const std::string& a, const std::string& b) {
      Wire w;
      w.id = static_cast<int>(experiment.wires.size()) + 1;
      w.end_a = a;
      w.end_b = b;
      experiment.wires.push_back(w);
    };
    wire("电源1∨", order.first);
    wire(order.first, order.second);
    for (const auto& [a, b] : rest) wire(a, b);
    const DiagramBuild build = diagram_fixture::fold_model(1);
    EXPECT_EQ(build.outcome, order.outcome);
    ASSERT_GE(build.pseudo_table.size(), 2u);
    EXPECT_EQ(build.pseudo_table[1].type_symbol, order.pair_symbol);
  }
}

// A terminal post only joins what its wires meet. One whose wires meet a
// single end joins nothing: the circuit folds and draws exactly as its twin
// without the post and those wires, in both power directions. Posts that
// join two ends draw as the twin wired directly.
struct PostCase {
  const char* name;
  std::vector<std::string> ids;  // the posts last
  diagram_fixture::WirePairs wires;
  diagram_fixture::WirePairs twin_wires;
};

const diagram_fixture::WirePairs kR1Across{{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}};

diagram_fixture::WirePairs with_r1_across(const diagram_fixture::WirePairs& more) {
  diagram_fixture::WirePairs wires = kR1Across;
  wires.insert(wires.end(), more.begin(), more.end());
  return wires;
}

const std::vector<PostCase>& post_cases() {
  static const std::vector<PostCase> cases = {
      {"R2 from the supply's up end to a post wired to nothing else",
       {"电源1", "电阻1", "电阻2", "接线柱1"},
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电阻2∨", "接线柱1∧"}}),
       with_r1_across({{"电源1∧", "电阻2∧"}})},
      {"the post's wire listed first",
       {"电源1", "电阻1", "电阻2", "接线柱1"},
       {{"接线柱1∧", "电阻2∨"}, {"电源1∧", "电阻1∧"}, {"电源1∧", "电阻2∧"}, {"电阻1∨", "电源1∨"}},
       {{"电源1∧", "电阻1∧"}, {"电源1∧", "电阻2∧"}, {"电阻1∨", "电源1∨"}}},
      {"two wires between R2's end and the post",
       {"电源1", "电阻1", "电阻2", "接线柱1"},
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电阻2∨", "接线柱1∧"}, {"接线柱1∧", "电阻2∨"}}),
       with_r1_across({{"电源1∧", "电阻2∧"}})},
      {"three posts wired one to the next, R2's end on the first",
       {"电源1", "电阻1", "电阻2", "接线柱1", "接线柱2", "接线柱3"},
       with_r1_across(
           {{"电源1∧", "电阻2∧"}, {"电阻2∨", "接线柱1∧"}, {"接线柱1∧", "接线柱2∧"}, {"接线柱3∧", "接线柱2∧"}}),
       with_r1_across({{"电源1∧", "电阻2∧"}})},
      {"a lone post on each of two parts",
       {"电源1", "电阻1", "电阻2", "电灯1", "接线柱1", "接线柱2"},
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电灯1∧", "接线柱2∧"}, {"电阻2∨", "接线柱1∧"}, {"电灯1∨", "电源1∨"}}),
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电灯1∨", "电源1∨"}})},
      {"a rheostat across the supply, its slider's left terminal on a lone post",
       {"电源1", "变阻器1", "接线柱1"},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "接线柱1∧"}, {"变阻器1右∨", "电源1∨"}},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}}},
      {"a rheostat across the supply, its slider's right terminal on a lone post",
       {"电源1", "变阻器1", "接线柱1"},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1右∧", "接线柱1∧"}},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}}},
      {"a rheostat across the supply, both slider terminals on one post",
       {"电源1", "变阻器1", "接线柱1"},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1左∨", "接线柱1∧"}, {"变阻器1右∧", "接线柱1∧"}, {"变阻器1右∨", "电源1∨"}},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}}},
      {"a rheostat hanging from the supply by its slider, its coil's end on a lone post",
       {"电源1", "电阻1", "变阻器1", "接线柱1"},
       with_r1_across({{"电源1∧", "变阻器1左∨"}, {"变阻器1右∨", "接线柱1∧"}}),
       with_r1_across({{"电源1∧", "变阻器1左∨"}})},
      {"the supply's down end on a lone post, R1 from its up end",
       {"电源1", "电阻1", "接线柱1"},
       {{"电源1∧", "电阻1∧"}, {"电源1∨", "接线柱1∧"}},
       {{"电源1∧", "电阻1∧"}}},
      {"a switch from the supply's up end to a lone post, a lamp across the supply",
       {"电源1", "电灯1", "开关1", "接线柱1"},
       {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电源1∧", "开关1∧"}, {"开关1∨", "接线柱1∧"}},
       {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电源1∧", "开关1∧"}}},
      {"a post on the supply's up end, which R1 meets too",
       {"电源1", "电阻1", "接线柱1"},
       {{"电源1∧", "接线柱1∧"}, {"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}},
       kR1Across},
      {"a post joining R2 to the supply's down end",
       {"电源1", "电阻1", "电阻2", "接线柱1"},
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电阻2∨", "接线柱1∧"}, {"接线柱1∧", "电源1∨"}}),
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电阻2∨", "电源1∨"}})},
      {"two posts joining R2 to the supply's down end",
       {"电源1", "电阻1", "电阻2", "接线柱1", "接线柱2"},
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电阻2∨", "接线柱1∧"}, {"接线柱2∧", "接线柱1∧"}, {"接线柱2∧", "电源1∨"}}),
       with_r1_across({{"电源1∧", "电阻2∧"}, {"电阻2∨", "电源1∨"}})},
      {"a post joining a rheostat's slider to a lamp",
       {"电源1", "变阻器1", "电灯1", "接线柱1"},
       {{"电源1∧", "变阻器1左∧"},
        {"变阻器1右∨", "电源1∨"},
        {"变阻器1左∨", "接线柱1∧"},
        {"接线柱1∧", "电灯1∧"},
        {"电灯1∨", "电源1∨"}},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1左∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
  };
  return cases;
}

// The ids without the posts.
std::vector<std::string> without_posts(const std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (const std::string& id : ids)
    if (diagram_fixture::kind_of(id) != "接线柱") kept.push_back(id);
  return kept;
}

DrawnDiagram draw_in_memory(const std::vector<std::string>& ids, const diagram_fixture::WirePairs& wires,
                            int direction) {
  DiagramDrawInputs inputs;
  inputs.source_direction = direction;
  inputs.diagram_source = DiagramSource::kExperimentArea;
  inputs.pictures = &stand_in_diagram_symbols();
  DiagramFoldContext context;
  return draw_whole_diagram(
      experiment_area_circuit(diagram_fixture::components_of(ids), diagram_fixture::wires_of(wires)), inputs, context);
}

// The circuit drawn as its twin: the same build, layout and drawing.
void expect_drawn_as_twin(const DrawnDiagram& d, const DrawnDiagram& twin) {
  EXPECT_EQ(d.build.outcome, DiagramOutcome::kDrawn);
  if (d.build.outcome != DiagramOutcome::kDrawn) return;
  EXPECT_EQ(check_whole_diagram(d), std::vector<std::string>{});
  EXPECT_EQ(d.build.prepared_groups, twin.build.prepared_groups);
  EXPECT_TRUE(same_records(d.build.lead_marks, twin.build.lead_marks));
  EXPECT_EQ(d.build.pseudo_table, twin.build.pseudo_table);
  EXPECT_EQ(d.build.final_groups, twin.build.final_groups);
  EXPECT_EQ(d.build.free_circuits, twin.build.free_circuits);
  EXPECT_EQ(d.build.attachment_groups, twin.build.attachment_groups);
  EXPECT_EQ(d.layout.width, twin.layout.width);
  EXPECT_EQ(d.layout.height, twin.layout.height);
  EXPECT_EQ(d.layout.window_width, twin.layout.window_width);
  EXPECT_EQ(d.layout.window_height, twin.layout.window_height);
  EXPECT_EQ(recording_text(d.canvas), recording_text(twin.canvas));
}

TEST_F(EndToEnd, ATerminalPostDrawsAsItsTwinWithoutThePost) {
  for (const PostCase& c : post_cases())
    for (int direction : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + ", direction " + std::to_string(direction));
      const DrawnDiagram twin = draw_in_memory(without_posts(c.ids), c.twin_wires, direction);
      ASSERT_EQ(twin.build.outcome, DiagramOutcome::kDrawn);
      expect_drawn_as_twin(draw_in_memory(c.ids, c.wires, direction), twin);
    }
}

// A wire on the hand-drawing board that joins a terminal to nothing (it ends
// on empty board, maybe on through bare junctions) joins nothing: the board
// draws as its twin with those wires deleted, in both power directions.
// Each board lists, per node, its terminals and the wires that start and end
// there; the wires are numbered from 1 and the loose ones are named.
struct LooseNode {
  TextArray terminals;
  std::vector<int> starts, ends;
};

struct LooseWireCase {
  const char* name;
  std::vector<std::string> ids;
  std::vector<LooseNode> nodes;
  std::vector<int> loose;
};

// The supply with R1 across it, wires 1 and 2, wire 3 starting at the
// supply's ∧ end too, and the nodes given after.
std::vector<LooseNode> r1_across_and(std::vector<LooseNode> more) {
  std::vector<LooseNode> nodes = {{{"电源1∧"}, {1, 3}, {}}, {{"电阻1∧"}, {}, {1}},
                                  {{"电阻1∨"}, {2}, {}}, {{"电源1∨"}, {}, {2}}};
  nodes.insert(nodes.end(), more.begin(), more.end());
  return nodes;
}

const std::vector<LooseWireCase>& loose_wire_cases() {
  static const std::vector<LooseWireCase> cases = {
      {"R2 from the supply's up end, a wire from its down end ending on empty board",
       {"电源1", "电阻1", "电阻2"},
       {{{"电源1∧", "电阻1∧"}, {3}, {}}, {{"电阻2∧"}, {}, {3}}, {{"电阻1∨", "电源1∨"}, {}, {}},
        {{"电阻2∨"}, {4}, {}}},
       {4}},
      {"the same drawn with wires to R1",
       {"电源1", "电阻1", "电阻2"},
       r1_across_and({{{"电阻2∧"}, {}, {3}}, {{"电阻2∨"}, {4}, {}}}),
       {4}},
      {"two loose wires from R2's down end",
       {"电源1", "电阻1", "电阻2"},
       {{{"电源1∧", "电阻1∧"}, {3}, {}}, {{"电阻2∧"}, {}, {3}}, {{"电阻1∨", "电源1∨"}, {}, {}},
        {{"电阻2∨"}, {4, 5}, {}}},
       {4, 5}},
      {"a loose wire on through a bare junction",
       {"电源1", "电阻1", "电阻2"},
       {{{"电源1∧", "电阻1∧"}, {3}, {}}, {{"电阻2∧"}, {}, {3}}, {{"电阻1∨", "电源1∨"}, {}, {}},
        {{"电阻2∨"}, {4}, {}}, {{}, {5}, {4}}},
       {4, 5}},
      {"a loose wire forking at a bare junction",
       {"电源1", "电阻1", "电阻2"},
       {{{"电源1∧", "电阻1∧"}, {3}, {}}, {{"电阻2∧"}, {}, {3}}, {{"电阻1∨", "电源1∨"}, {}, {}},
        {{"电阻2∨"}, {4}, {}}, {{}, {5, 6}, {4}}},
       {4, 5, 6}},
      {"R2's up end loose, its down end on the supply's down end",
       {"电源1", "电阻1", "电阻2"},
       {{{"电源1∧", "电阻1∧"}, {}, {}}, {{"电阻2∧"}, {3}, {}}, {{"电阻1∨", "电源1∨"}, {4}, {}}, {{"电阻2∨"}, {}, {4}}},
       {3}},
      {"a loose wire on R2 beside a lamp hanging from the same node",
       {"电源1", "电阻1", "电阻2", "电灯1"},
       {{{"电源1∧", "电阻1∧"}, {3, 5}, {}}, {{"电阻2∧"}, {}, {3}}, {{"电灯1∧"}, {}, {5}},
        {{"电阻1∨", "电源1∨"}, {}, {}}, {{"电阻2∨"}, {4}, {}}},
       {4}},
      {"the supply's down end loose, R1 from its up end",
       {"电源1", "电阻1"},
       {{{"电源1∧"}, {1}, {}}, {{"电阻1∧"}, {}, {1}}, {{"电源1∨"}, {2}, {}}},
       {2}},
      {"both supply ends loose, R1 across them on wires of its own",
       {"电源1", "电阻1"},
       {{{"电源1∧", "电阻1∧"}, {}, {}}, {{"电阻1∨", "电源1∨"}, {}, {}}, {{"电源1∧"}, {3}, {}}},
       {3}},
      {"the supply's up end loose, R1 from its down end",
       {"电源1", "电阻1"},
       {{{"电源1∧"}, {3}, {}}, {{"电源1∨", "电阻1∨"}, {}, {}}},
       {3}},
      {"a switch between the supply's up end and a loose wire, a lamp across the supply",
       {"电源1", "电灯1", "开关1"},
       {{{"电源1∧", "电灯1∧", "开关1∧"}, {}, {}}, {{"电灯1∨", "电源1∨"}, {}, {}}, {{"开关1∨"}, {3}, {}}},
       {3}},
      {"a rheostat across the supply, its slider's left terminal loose",
       {"电源1", "变阻器1"},
       {{{"电源1∧", "变阻器1左∧"}, {}, {}}, {{"变阻器1右∨", "电源1∨"}, {}, {}}, {{"变阻器1左∨"}, {3}, {}}},
       {3}},
      {"a rheostat across the supply, its slider's right terminal loose",
       {"电源1", "变阻器1"},
       {{{"电源1∧", "变阻器1左∧"}, {}, {}}, {{"变阻器1右∨", "电源1∨"}, {}, {}}, {{"变阻器1右∧"}, {3}, {}}},
       {3}},
      {"a rheostat across the supply by its slider, a loose wire on each end of its coil",
       {"电源1", "变阻器1"},
       {{{"电源1∧", "变阻器1左∨"}, {}, {}}, {{"变阻器1右∧", "电源1∨"}, {}, {}}, {{"变阻器1左∧"}, {3}, {}},
        {{"变阻器1右∨"}, {4}, {}}},
       {3, 4}},
      {"a rheostat hanging from the supply, its coil's other end loose, R1 across the supply",
       {"电源1", "电阻1", "变阻器1"},
       r1_across_and({{{"变阻器1左∧"}, {}, {3}}, {{"变阻器1右∨"}, {4}, {}}}),
       {4}},
      {"a double-throw switch across the supply, its common end loose",
       {"电源1", "双掷1"},
       {{{"电源1∧", "双掷1左∧"}, {}, {}}, {{"双掷1右∨", "电源1∨"}, {}, {}}, {{"双掷1左∨"}, {3}, {}}},
       {3}},
      {"a double-throw switch across the supply by its common end, a throw loose",
       {"电源1", "双掷1"},
       {{{"电源1∧", "双掷1左∨"}, {}, {}}, {{"双掷1左∧", "电源1∨"}, {}, {}}, {{"双掷1右∨"}, {3}, {}}},
       {3}},
  };
  return cases;
}

BoardState board_of(const LooseWireCase& c) {
  BoardState b;
  b.board_elements = diagram_fixture::components_of(c.ids);
  int wires = 0;
  for (const LooseNode& n : c.nodes) {
    BoardNode node;
    node.terminals = n.terminals;
    node.start_wire_ids = n.starts;
    node.end_wire_ids = n.ends;
    for (const std::vector<int>* ids : {&n.starts, &n.ends})
      for (const int id : *ids) wires = std::max(wires, id);
    b.board_nodes.push_back(node);
  }
  for (int id = 1; id <= wires; ++id) {
    BoardWire w;
    w.id = id;
    w.points = {Point{0, 0}, Point{1, 0}};
    b.board_wires.push_back(w);
  }
  return b;
}

// The board with the wires deleted as the board deletes a wire: its ids leave
// every node, and a node left with fewer than two entries goes.
BoardState without_wires(BoardState b, const std::vector<int>& ids) {
  board = std::move(b);
  for (const int id : ids) {
    rewrite_board_nodes(id, 0, id, 0);
    std::erase_if(board.board_wires, [&](const BoardWire& w) { return w.id == id; });
  }
  BoardState twin = std::move(board);
  init_global_data();
  return twin;
}

DrawnDiagram draw_board_in_memory(const BoardState& b, int direction) {
  DiagramDrawInputs inputs;
  inputs.source_direction = direction;
  inputs.diagram_source = DiagramSource::kBoard;
  inputs.pictures = &stand_in_diagram_symbols();
  DiagramFoldContext context;
  return draw_whole_diagram(board_circuit(b.board_elements, b.board_wires, b.board_nodes), inputs, context);
}


TEST_F(EndToEnd, ALooseWireOnTheBoardDrawsAsItsTwinWithoutIt) {
  for (const LooseWireCase& c : loose_wire_cases())
    for (int direction : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + ", direction " + std::to_string(direction));
      const BoardState loose = board_of(c);
      const BoardState twin_board = without_wires(loose, c.loose);
      // The twin's nodes hold no loose wire: each wire left joins two ends.
      ASSERT_EQ(twin_board.board_wires.size(), loose.board_wires.size() - c.loose.size());
      const DrawnDiagram twin = draw_board_in_memory(twin_board, direction);
      ASSERT_EQ(twin.build.outcome, DiagramOutcome::kDrawn);
      expect_drawn_as_twin(draw_board_in_memory(loose, direction), twin);
    }
}

// The random circuits on the board, each with loose wires added at random
// terminals: one or two from a terminal, or on through a bare junction that
// may fork; each draws as the circuit without them, or both are refused.
TEST_F(EndToEnd, RandomBoardsWithLooseWiresDrawAsWithout) {
  int drawn = 0;
  for (unsigned seed = 1; seed <= 300 && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
    BoardState twin_board;
    put_on_board(circuit, seed, twin_board);
    BoardState loose = twin_board;
    std::mt19937 rng(seed);
    int next_id = 0;
    for (const BoardWire& w : loose.board_wires) next_id = std::max(next_id, w.id);
    auto new_wire = [&] {
      BoardWire w;
      w.id = ++next_id;
      loose.board_wires.insert(loose.board_wires.begin() + static_cast<long>(rng() % (loose.board_wires.size() + 1)), w);
      return w.id;
    };
    std::vector<std::string> terminals;
    for (const Component& part : circuit.parts) {
      const bool three = part.id.rfind("变阻器", 0) == 0 || part.id.rfind("双掷", 0) == 0;
      for (const char* end : three ? std::vector<const char*>{"左∧", "左∨", "右∧", "右∨"}
                                   : std::vector<const char*>{"∧", "∨"})
        terminals.push_back(part.id + end);
    }
    // Loose wires only at terminals that stand on no board node yet.
    for (const BoardNode& n : loose.board_nodes)
      for (const std::string& t : n.terminals) std::erase(terminals, t);
    if (terminals.empty()) continue;
    for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) {
      BoardNode at;
      at.terminals = {terminals[rng() % terminals.size()]};
      at.start_wire_ids.push_back(new_wire());
      if (rng() % 3 == 0) at.start_wire_ids.push_back(new_wire());
      if (rng() % 2 == 0) {
        BoardNode junction;
        junction.end_wire_ids.push_back(at.start_wire_ids.front());
        for (int more = 1 + static_cast<int>(rng() % 2); more > 0; --more) junction.start_wire_ids.push_back(new_wire());
        loose.board_nodes.insert(loose.board_nodes.begin() + static_cast<long>(rng() % (loose.board_nodes.size() + 1)),
                                 junction);
      }
      loose.board_nodes.insert(loose.board_nodes.begin() + static_cast<long>(rng() % (loose.board_nodes.size() + 1)), at);
      std::erase(terminals, at.terminals.front());
      if (terminals.empty()) break;
    }
    for (int direction : {0, 1}) {
      const DrawnDiagram twin = draw_board_in_memory(twin_board, direction);
      const DrawnDiagram d = draw_board_in_memory(loose, direction);
      if (twin.build.outcome != DiagramOutcome::kDrawn) {
        EXPECT_EQ(d.build.outcome, twin.build.outcome);
        continue;
      }
      ++drawn;
      expect_drawn_as_twin(d, twin);
    }
  }
  EXPECT_GT(drawn, 300);
}

// A part whose id holds a record's name (a crafted file: 拟组件N, 拟电源N) is
// a part like any other: its diagram is sound, and it is the diagram of the
// same circuit with the part named otherwise (部件, which draws no symbol
// either), its label the same. The records the fold makes are never taken
// for it, nor it for them.
std::string plain_name(std::string id) {
  id = gbk_replace_all(id, "拟组件", "部件甲");
  return gbk_replace_all(id, "拟电源", "部件乙");
}

RandomCircuit with_plain_names(RandomCircuit circuit) {
  for (Component& part : circuit.parts) part.id = plain_name(part.id);
  for (TextArray& node : circuit.nodes)
    for (std::string& t : node) t = plain_name(t);
  return circuit;
}

// The circuit with some parts, chosen at random, named like records: 拟组件
// and a number the fold's records bear, 拟电源 and 1 or 2, now and then
// after another kind's name. Labels stay.
RandomCircuit with_record_names(RandomCircuit circuit, std::mt19937& rng) {
  std::map<std::string, std::string> renamed;
  for (size_t k = 1; k < circuit.parts.size(); ++k) {
    Component& part = circuit.parts[k];
    const std::string kind = diagram_fixture::kind_of(part.id);
    // Only parts of two ends: a three-terminal item's ends name it with 左 or 右 between.
    if (part.id.rfind("变阻", 0) == 0 || part.id.rfind("双掷", 0) == 0 || rng() % 3 != 0) continue;
    std::string name = rng() % 4 == 0 ? "拟电源" + std::to_string(1 + rng() % 2)
                                      : "拟组件" + std::to_string(2 + rng() % (2 * circuit.parts.size()));
    if (rng() % 5 == 0) name = kind + name;
    if (std::any_of(circuit.parts.begin(), circuit.parts.end(), [&](const Component& c) { return c.id == name; }))
      continue;
    renamed[part.id] = name;
    part.id = name;
  }
  for (TextArray& node : circuit.nodes)
    for (std::string& t : node) {
      const auto found = renamed.find(component_of_terminal(t));
      if (found != renamed.end()) t = found->second + gbk_last_char(t);
    }
  return circuit;
}

TEST_F(EndToEnd, PartsNamedLikeRecordsDrawAsPartsOfOtherNames) {
  int named = 0, drawn = 0;
  std::mt19937 rng(83);
  for (unsigned seed = 1; seed <= 400 && !HasFailure(); ++seed) {
    const RandomCircuit circuit = with_record_names(make_random_circuit(seed, mixed_circuit_options(seed)), rng);
    bool bears = false;
    for (const Component& part : circuit.parts) bears = bears || part.id.find("拟") != std::string::npos;
    if (!bears) continue;
    ++named;
    for (int source : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " source " << source << ": "
                                      << describe_circuit(circuit));
      put_on_source(source, circuit, seed);
      const DrawnDiagram d = draw_whole_diagram(source, static_cast<int>(seed % 2));
      if (d.build.outcome == DiagramOutcome::kDrawn) {
        EXPECT_EQ(check_whole_diagram(d), std::vector<std::string>{});
      }
      put_on_source(source, with_plain_names(circuit), seed);
      const DrawnDiagram twin = draw_whole_diagram(source, static_cast<int>(seed % 2));
      ASSERT_EQ(d.build.outcome, twin.build.outcome);
      if (d.build.outcome != DiagramOutcome::kDrawn) continue;
      ++drawn;
      ASSERT_EQ(d.build.pseudo_table.size(), twin.build.pseudo_table.size());
      for (size_t r = 0; r < d.build.pseudo_table.size(); ++r) {
        EXPECT_EQ(d.build.pseudo_table[r].type_symbol, twin.build.pseudo_table[r].type_symbol);
        EXPECT_EQ(d.build.pseudo_table[r].members.size(), twin.build.pseudo_table[r].members.size());
      }
      EXPECT_EQ(d.layout.window_width, twin.layout.window_width);
      EXPECT_EQ(d.layout.window_height, twin.layout.window_height);
      EXPECT_EQ(recording_text(d.canvas), recording_text(twin.canvas));
    }
  }
  EXPECT_GT(named, 200);
  EXPECT_GT(drawn, 200);
}

// Parts whose ids hold a mark the fold reads in terminal texts (a record's
// name, the far end "※§※" of a text without an end mark, a three-terminal
// end, a half's 左 or 右), and wires ending on any text: each circuit is
// folded, laid out and drawn as its twin with plain ids and texts, in the
// same work. The build names such parts by names of their own, which the
// comparison reads back as the twin's.

// A circuit of testing_circuit as the random circuits are put on a source:
// its parts and the terminals joined at each node.
RandomCircuit as_random_circuit(const ExperimentState& c) {
  RandomCircuit r;
  r.parts = c.components;
  NodeGroupList groups;
  collect_wire_terminal_pairs(c.wires, groups);
  merge_node_groups(groups);
  for (const NodeGroup& g : groups) r.nodes.push_back(g.terminals);
  return r;
}

struct BuiltWithWork {
  DrawnDiagram drawn;
  DiagramWork work;
};

BuiltWithWork build_on(int source, const RandomCircuit& circuit, int direction) {
  put_on_source(source, circuit, 7);
  DiagramFoldContext context;
  BuiltWithWork b{draw_whole_diagram(source, direction, context), {}};
  if (b.drawn.build.outcome == DiagramOutcome::kDrawn) drawing_within_bounds(b.drawn.build, b.drawn.layout, context);
  b.work = context.work;
  return b;
}

// The build's texts with `from` read as `to`: a text that is `from` or an
// item named `from` and one of the ends a terminal of it takes.
void read_texts_as(DiagramBuild& build, const std::string& from, const std::string& to) {
  static const char* const kEnds[] = {"", "∧", "∨", "左∧", "左∨", "右∧", "右∨", "左", "右", "◎", "○", "●"};
  auto read = [&](std::string& t) {
    if (t.compare(0, from.size(), from) != 0) return;
    const std::string end = t.substr(from.size());
    for (const char* e : kEnds)
      if (end == e) {
        t = to + end;
        return;
      }
  };
  auto read_groups = [&](NodeGroupList& groups) {
    for (NodeGroup& g : groups)
      for (std::string& t : g.terminals) read(t);
  };
  read_groups(build.prepared_groups);
  read_groups(build.final_groups);
  read_groups(build.attachment_groups);
  for (PseudoComponent& r : build.pseudo_table)
    for (std::string& m : r.members) read(m);
  for (std::vector<FreeItem>* items : {&build.free_items, &build.free_circuits})
    for (FreeItem& f : *items) read(f.name);
  for (DiagramLeadMark& m : build.lead_marks) read(m.name);
  for (Component& c : build.components) read(c.id);
}

// The circuit placed on the source as build_on places it, with a wire from
// its terminal `at` to `end` (an empty one: a free end) besides, `end` at
// the wire's first end when `first`, else at its second; on the board `end`
// is listed at the node of `at`, first or last among its texts (a free end
// adds nothing).
BuiltWithWork build_with_loose_end(int source, const RandomCircuit& circuit, const std::string& at,
                                   const std::string& end, int direction, bool first) {
  put_on_source(source, circuit, 7);
  if (source == 1) {
    Wire w;
    w.id = static_cast<int>(experiment.wires.size()) + 1;
    w.end_a = first ? end : at;
    w.end_b = first ? at : end;
    experiment.wires.push_back(w);
  } else if (!end.empty()) {
    for (BoardNode& n : board.board_nodes)
      if (text_array_contains(n.terminals, at)) {
        n.terminals.insert(first ? n.terminals.begin() : n.terminals.end(), end);
        break;
      }
  }
  DiagramFoldContext context;
  BuiltWithWork b{draw_whole_diagram(source, direction, context), {}};
  if (b.drawn.build.outcome == DiagramOutcome::kDrawn) drawing_within_bounds(b.drawn.build, b.drawn.layout, context);
  b.work = context.work;
  return b;
}

using PlacedBuild = std::function<BuiltWithWork(int source, int direction)>;

// The odd circuit (its odd text named `own` in the build) folded, laid out
// and drawn as the twin (the text named `twin_name` there), on both sources
// and in both directions of the supply; in the same work where the two hold
// as many texts; its drawing sound, or as unsound as the twin's where a wire
// ends on no part.
void expect_built_alike(const PlacedBuild& odd, const PlacedBuild& twin, const std::string& own,
                        const std::string& twin_name, bool sound, bool same_work) {
  for (int source : {1, 2})
    for (int direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "source " << source << ", direction " << direction);
      BuiltWithWork a = odd(source, direction);
      const BuiltWithWork b = twin(source, direction);
      ASSERT_EQ(a.drawn.build.outcome, b.drawn.build.outcome);
      if (sound && a.drawn.build.outcome == DiagramOutcome::kDrawn) {
        EXPECT_EQ(check_whole_diagram(a.drawn), std::vector<std::string>{});
      }
      EXPECT_EQ(check_whole_diagram(a.drawn).size(), check_whole_diagram(b.drawn).size());
      DiagramBuild& built = a.drawn.build;
      const DiagramBuild& twin_built = b.drawn.build;
      if (!own.empty()) read_texts_as(built, own, twin_name);  // a text of no end is in no group
      EXPECT_TRUE(same_records(built.components, twin_built.components));
      EXPECT_EQ(built.prepared_groups, twin_built.prepared_groups);
      EXPECT_TRUE(same_records(built.lead_marks, twin_built.lead_marks));
      EXPECT_EQ(built.pseudo_table, twin_built.pseudo_table);
      EXPECT_EQ(built.final_groups, twin_built.final_groups);
      EXPECT_EQ(built.free_circuits, twin_built.free_circuits);
      EXPECT_EQ(built.attachment_groups, twin_built.attachment_groups);
      EXPECT_EQ(a.drawn.layout.window_width, b.drawn.layout.window_width);
      EXPECT_EQ(a.drawn.layout.window_height, b.drawn.layout.window_height);
      EXPECT_EQ(recording_text(a.drawn.canvas), recording_text(b.drawn.canvas));
      if (same_work) diagram_fixture::expect_same_work(a.work, b.work);
    }
}

// The circuit with `odd` (its name of its own in the build `own`) built as
// the twin with `twin`, in the same work.
void expect_built_as_twin(const ExperimentState& odd, const ExperimentState& twin, const std::string& own,
                          const std::string& twin_name) {
  expect_built_alike([&](int source, int direction) { return build_on(source, as_random_circuit(odd), direction); },
                     [&](int source, int direction) { return build_on(source, as_random_circuit(twin), direction); },
                     own, twin_name, true, true);
}

class MarkedIds : public EndToEnd, public testing::WithParamInterface<testing_circuit::MarkCase> {};

// Each id beside its twin, whose symbol (by the start of the id) and label
// are the same.
TEST_P(MarkedIds, DrawAsTheirTwinsWithPlainIds) {
  for (const testing_circuit::KindCase& k : testing_circuit::kKindCases)
    for (const testing_circuit::MarkedId& m : testing_circuit::ids_at_the_edges_of(GetParam().mark, k.kind)) {
      SCOPED_TRACE(std::string(k.name) + " " + m.edge + " " + to_utf8(m.id));
      expect_built_as_twin(testing_circuit::circuit_around(m.id, k.kind),
                           testing_circuit::circuit_around(m.twin, k.kind), own_name(m.id), m.twin);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMark, MarkedIds, testing::ValuesIn(testing_circuit::kMarkCases),
                         [](const testing::TestParamInfo<testing_circuit::MarkCase>& info) {
                           return std::string(info.param.name);
                         });

// An id that reads as 电阻2's half by its text, 电阻2左 or 电阻2右: once the
// fold's texts have named the three-terminal ends, the part would be one
// end of a three-terminal item 电阻2.
TEST_F(EndToEnd, AnIdThatReadsAsAnotherPartsHalfDrawsAsItsTwin) {
  for (const testing_circuit::KindCase& k : testing_circuit::kKindCases)
    for (const char* id : {"电阻2左", "电阻2右"}) {
      SCOPED_TRACE(std::string(k.name) + " " + to_utf8(id));
      expect_built_as_twin(testing_circuit::circuit_around(id, k.kind),
                           testing_circuit::circuit_around("电阻9", k.kind), own_name(id), "电阻9");
    }
}

// A wire ending on a text that is no part's terminal (kLooseEndCases), at
// either end of the wire (on the board, first or last at its node): the
// diagram is its twin's, as the diagram window gets it from the experiment
// area and from the board. A text with an end names an item of no part,
// which hangs free; a text of no end joins nothing.
class LooseWireEnds : public EndToEnd, public testing::WithParamInterface<testing_circuit::LooseEndInCircuit> {};

TEST_P(LooseWireEnds, BuildAsTheirPlainTwins) {
  const auto& [end, circuit, side] = GetParam();
  const RandomCircuit placed = as_random_circuit(circuit.make(nullptr));
  const std::string odd_end = end.end, twin_end = end.twin;
  const bool first = side.first;
  expect_built_alike(
      [&](int source, int direction) {
        return build_with_loose_end(source, placed, circuit.at, odd_end, direction, first);
      },
      [&](int source, int direction) {
        return build_with_loose_end(source, placed, circuit.at, twin_end, direction, first);
      },
      OwnTerminalNames(placed.parts)(odd_end), twin_end, false, !twin_end.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryText, LooseWireEnds, testing_circuit::every_loose_end_in_every_circuit(),
                         testing_circuit::loose_end_case_name);

// A multimeter on the board whose id holds a mark, the supply and a
// resistor in a loop, the experiment area's multimeter (at multimeter_index,
// of the same id) on another dial: the board's diagram draws the area's
// dial, as its twin 多用表1X does.
TEST_F(EndToEnd, AMarkedMultimeterOnTheBoardTakesTheAreasDialAsItsTwin) {
  auto drawn_with = [](const std::string& id, int direction) {
    init_global_data();
    diagram_fixture::set_board({"电源1", id, "电阻1"}, {{"电源1∧", id + "∧"}, {id + "∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    board.board_elements[1].kind = "多用表";
    board.board_elements[1].label = "多用表1";
    board.board_elements[1].state = 1;
    Component area_meter = board.board_elements[1];
    area_meter.state = 8;
    experiment.components = {area_meter};
    experiment.multimeter_index = 1;
    return draw_whole_diagram(2, direction);
  };
  for (const char* id : {"多用表1◎", "多用表1○", "多用表1拟", "多用表1左"})
    for (int direction : {0, 1}) {
      SCOPED_TRACE(to_utf8(id) + ", direction " + std::to_string(direction));
      const DrawnDiagram d = drawn_with(id, direction);
      const DrawnDiagram twin = drawn_with("多用表1X", direction);
      ASSERT_EQ(d.build.outcome, DiagramOutcome::kDrawn);
      EXPECT_EQ(recording_text(d.canvas), recording_text(twin.canvas));
      // Dial 8 draws the pictures 50 and 51 (by the end drawn first), the
      // board record's dial 1 52 and 53.
      const std::string recording = recording_text(d.canvas);
      EXPECT_NE(recording.find(direction == 0 ? "diagram_symbol_50" : "diagram_symbol_51"), std::string::npos);
      EXPECT_EQ(recording.find("diagram_symbol_52"), std::string::npos);
      EXPECT_EQ(recording.find("diagram_symbol_53"), std::string::npos);
    }
}

// A loose end a random circuit is given, beside its plain twin: a part's id
// with ○ ◎ ● or ※ for its end (the twin: 戊), a half of no part (the twin's
// half a plain character), or a text of no end (the twin: a free end).
struct RandomLooseEnd {
  std::string end, twin;
};

RandomLooseEnd random_loose_end(const RandomCircuit& circuit, std::mt19937& rng) {
  static const char* const kMarksForEnds[] = {"○", "◎", "●", "※"};
  static const char* const kNoParts[] = {"", "甲", "电阻0", "变阻器0", "双掷开关0", "x"};
  static const char* const kHalves[] = {"左", "右"};
  static const char* const kEnds[] = {"∧", "∨"};
  static const char* const kPieces[] = {"a", "7", "甲", "※", "◎", "左", "拟", "∧x", "§"};
  switch (rng() % 3) {
    case 0: {
      const std::string id = circuit.parts[rng() % circuit.parts.size()].id;
      return {id + kMarksForEnds[rng() % 4], id + "戊"};
    }
    case 1: {
      const std::string part = kNoParts[rng() % std::size(kNoParts)];
      const std::string end = kEnds[rng() % 2];
      return {part + kHalves[rng() % 2] + end, part + "辛" + end};
    }
    default: {
      std::string text;
      for (int n = 1 + static_cast<int>(rng() % 4); n > 0; --n) text += kPieces[rng() % std::size(kPieces)];
      return {text, ""};
    }
  }
}

// Random circuits, each with a wire from one of its terminals to a loose
// end, the loose text at either end of the wire: the solve gives the twin's
// message and results, and the diagram of either source is the twin's, in
// both power directions.
TEST_F(EndToEnd, RandomCircuitsWithLooseEndsSolveAndDrawAsTheirTwins) {
  for (unsigned seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
    const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
    std::mt19937 rng(seed);
    TextArray terminals;
    for (const TextArray& node : circuit.nodes) terminals.insert(terminals.end(), node.begin(), node.end());
    if (terminals.empty()) continue;
    const std::string at = terminals[rng() % terminals.size()];
    const RandomLooseEnd loose = random_loose_end(circuit, rng);
    const bool first = rng() % 2;  // the loose text at the wire's first end
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + to_utf8(at) + " to " + to_utf8(loose.end) +
                 (first ? ", at the wire's first end" : ""));
    auto solved = [&](const std::string& end) {
      ExperimentState area;
      put_on_experiment_area(circuit, seed, area);
      if (first) testing_circuit::join(area, end, at);
      else testing_circuit::join(area, at, end);
      SolveContext context;
      solve_circuit(area, context);
      return area;
    };
    const ExperimentState a = solved(loose.end), b = solved(loose.twin);
    EXPECT_EQ(a.solver_message, b.solver_message);
    for (size_t k = 0; k < a.components.size(); ++k) {
      EXPECT_EQ(a.components[k].current, b.components[k].current);
      EXPECT_EQ(a.components[k].state, b.components[k].state);
      EXPECT_EQ(a.components[k].in_circuit, b.components[k].in_circuit);
    }
    for (int source : {1, 2})
      for (int direction : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "source " << source << ", direction " << direction);
        const DrawnDiagram d = build_with_loose_end(source, circuit, at, loose.end, direction, first).drawn;
        const DrawnDiagram twin = build_with_loose_end(source, circuit, at, loose.twin, direction, first).drawn;
        ASSERT_EQ(d.build.outcome, twin.build.outcome);
        EXPECT_EQ(check_whole_diagram(d).size(), check_whole_diagram(twin).size());
        EXPECT_EQ(d.build.final_groups.size(), twin.build.final_groups.size());
        EXPECT_EQ(d.build.free_circuits.size(), twin.build.free_circuits.size());
        EXPECT_EQ(recording_text(d.canvas), recording_text(twin.canvas));
      }
  }
}

// The circuits of testdata/fixed_circuits.txt, each built as the random test
// built it.
TEST_F(EndToEnd, FixedCircuitsDrawSound) {
  std::ifstream in(std::string(MARVOLANT_DIAGRAM_TESTDATA) + "/fixed_circuits.txt");
  ASSERT_TRUE(in.good());
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int source = 0, direction = 0;
    unsigned seed = 0;
    fields >> source >> direction >> seed;
    std::string nodes;
    std::getline(fields, nodes);
    SCOPED_TRACE(line);
    const RandomCircuit circuit = circuit_of_description(nodes);
    put_on_source(source, circuit, seed);
    const DrawnDiagram d = draw_whole_diagram(source, direction);
    EXPECT_EQ(d.build.outcome, DiagramOutcome::kDrawn);
    EXPECT_EQ(check_whole_diagram(d), std::vector<std::string>{});
    ++cases;
  }
  EXPECT_GT(cases, 0);
}

// The saved examples: each file read with the program's file functions, its
// diagram drawn in both power directions, checked, and held against the
// committed recording <file>.recording. MARVOLANT_WRITE_RECORDINGS=1 writes
// the recordings instead (after a deliberate change to the drawing).
struct SavedExample {
  const char* file;
  int type;  // kExperimentFile or kHandDrawingFile
};

std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(EndToEnd, SavedExamplesDrawAsRecorded) {
  const SavedExample examples[] = {{"two_rheostats.aie", kExperimentFile},
                                   {"bridge_with_free_parts.aie", kExperimentFile},
                                   {"hand_drawing.aip", kHandDrawingFile}};
  const bool write = std::getenv("MARVOLANT_WRITE_RECORDINGS") != nullptr;
  for (const SavedExample& e : examples) {
    SCOPED_TRACE(e.file);
    const std::string path = std::string(MARVOLANT_DIAGRAM_TESTDATA) + "/" + e.file;
    std::string text;
    const char* refusal = nullptr;
    ASSERT_EQ(read_experiment_file(path, e.type, text, refusal), 1);
    init_global_data();
    parse_experiment_text(text, e.type);
    std::string recording;
    for (int direction : {0, 1}) {
      const DrawnDiagram d = draw_whole_diagram(e.type, direction);
      ASSERT_EQ(d.build.outcome, DiagramOutcome::kDrawn);
      EXPECT_EQ(check_whole_diagram(d), std::vector<std::string>{});
      recording += "direction " + std::to_string(direction) + "\n" + recording_text(d.canvas);
    }
    const std::string golden = path + ".recording";
    if (write) std::ofstream(golden, std::ios::binary) << recording;
    EXPECT_EQ(recording, read_whole(golden)) << "the drawing changed; if that was meant, write the recordings anew";
  }
}

}  // namespace
