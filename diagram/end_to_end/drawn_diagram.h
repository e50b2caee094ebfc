// The simplified diagram of the experiment area or the board built as the
// diagram window builds it (fold, layout, drawing) on a RecordingCanvas, with
// a trace of where every real component's ends were drawn; and the check of
// the whole drawing: its nets, joined from the recorded lines and dots (free
// circuits at their numbers), must connect exactly the terminals that the
// circuit's node groups connect.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/drawer/test_support/stand_in_pictures.h"
#include "diagram/drawer/test_support/structural_check.h"
#include "platform/recording_canvas.h"

struct DrawnDiagram {
  DiagramBuild build;    // as the fold left it (before the drawing marked its free circuits)
  DiagramLayout layout;  // when drawn
  RecordingCanvas canvas;
  // The real terminals (GBK, three-terminal ends as ○ ◎ ●) and where the
  // drawing put them.
  std::map<std::string, DrawnPoint> ends;
  // Where each top-level drawer call of the layout put its box, in order.
  struct TopCall {
    std::string terminal;
    int x = 0, y = 0;
    double w = 0, h = 0;
    size_t first_call = 0;  // its first recorded call
  };
  std::vector<TopCall> top_calls;
  std::vector<std::string> problems;  // found while tracing (UTF-8)
};

// Folds the circuit and, unless the fold refuses, draws it with what the
// drawer is handed (the power direction among it) and the window's grid unit.
DrawnDiagram draw_whole_diagram(DiagramCircuit circuit, const DiagramDrawInputs& inputs, DiagramFoldContext& context);

// The same for the source on the model (1 experiment area, 2 board), handed
// over as the window hands it (the window's source and direction set as given).
inline DrawnDiagram draw_whole_diagram(int source, int direction,
                                       DiagramFoldContext& context = diagram_fixture::model_fold_context) {
  instruments.diagram_source = source;
  instruments.source_direction = direction;
  return draw_whole_diagram(diagram_fixture::model_circuit(source),
                            diagram_fixture::model_draw_inputs(&stand_in_diagram_symbols()), context);
}

// Everything wrong with a drawn diagram, one line each (UTF-8); empty when the
// drawing is sound: every record carries a registered symbol, the picture is
// one the window draws (diagram_picture_fits), every line lies in the diagram
// area, every component of the node groups is drawn once, the free circuits
// carry their numbers and hang where their number is marked, and the nets are
// the node groups.
std::vector<std::string> check_whole_diagram(const DrawnDiagram& diagram);

// The recording one call a line, in UTF-8.
std::string recording_text(const RecordingCanvas& canvas);

// A clean program with the stand-in leaf pictures, for tests of whole diagrams.
class WholeDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Part of a long run of random circuits on a source (1 experiment area, 2
// board, 0 both): the seeds from first on, or the pattern blocks numbered from first
// on. A run is split so that each part is a test of its own, short on a busy
// machine, and the parts together take every seed or block once.
struct CircuitRun {
  int source = 1;
  unsigned first = 0;
  unsigned count = 0;  // 0: every block from first on
};
// The run of count seeds (or blocks) from first split in parts of size each;
// with open_end the last part takes every block after it as well.
std::vector<CircuitRun> split_run(int source, unsigned first, unsigned count, unsigned size, bool open_end = false);
// Both sources' runs together.
std::vector<CircuitRun> operator+(std::vector<CircuitRun> a, const std::vector<CircuitRun>& b);
// "Area1To250", "Board100001To100250", "Board501On", "Seeds1To500".
std::string circuit_run_name(const ::testing::TestParamInfo<CircuitRun>& info);
// Whether a pattern block's number falls in the part.
inline bool in_run(const CircuitRun& run, int block) {
  const auto n = static_cast<unsigned>(block);
  return n >= run.first && (run.count == 0 || n < run.first + run.count);
}

class WholeDiagramRunTest : public WholeDiagramTest, public ::testing::WithParamInterface<CircuitRun> {};
