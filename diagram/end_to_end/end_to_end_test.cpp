// The simplified diagram end to end: circuits nobody chose by hand, on the
// experiment area and on the board, each built and drawn as the diagram
// window does it and read back; and saved examples whose drawings are held
// against committed recordings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/model.h"
#include "base/gbk.h"
#include "diagram/end_to_end/drawn_diagram.h"
#include "diagram/end_to_end/random_circuits.h"
#include "files/experiment_text.h"
#include "files/file_container.h"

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
  if (source == 1) put_on_experiment_area(circuit, seed);
  else put_on_board(circuit, seed);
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

TEST_F(EndToEnd, RandomCircuitsOnTheExperimentArea) { run_random_circuits(1, 1, 2000); }

TEST_F(EndToEnd, RandomCircuitsOnTheBoard) { run_random_circuits(2, 100001, 2000); }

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
    if (source == 1) put_on_experiment_area(circuit, seed);
    else put_on_board(circuit, seed);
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
