// A clean program state for drawer tests: empty model, no lead marks, the
// 59 leaf pictures as small named stand-ins ("diagram_symbol_07") handed to
// the drawer in inputs, and the helpers that read a RecordingCanvas.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "platform/recording_canvas.h"

class DrawerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Draws terminal through draw_diagram_node with this fixture's lists and
  // inputs (its lead marks those of lead_marks).
  void draw(const std::string& terminal, int x, int y, double w, double h, int mark_mode = 0, int lead = 0,
            const std::string& side = {});
  // A record named 拟组件N (N = its place, counted from 1) appended to table.
  void add_record(const std::string& symbol, const TextArray& members, double width, double height,
                  const TextArray& sides = {""});

  RecordingCanvas canvas{2000, 2000};
  NodeGroupList groups;
  ComponentList records;
  PseudoTable table;
  std::vector<DiagramLeadMark> lead_marks;
  ComponentList area_components;  // where inputs.multimeter_index points
  DiagramDrawInputs inputs;
};

// The recorded calls whose first word is name, without that word.
std::vector<std::string> calls_of(const RecordingCanvas& canvas, const std::string& name);

// A line "x1 y1 x2 y2" written from its smaller end: a mirrored line may be
// drawn from either end.
std::string unordered_line(const std::string& line);
// The canvas's lines as unordered lines, sorted. With dots given, the lines
// drawn with the dot pen (width 5) go there instead, as "D x y", in order.
std::vector<std::string> unordered_lines(const RecordingCanvas& canvas, std::vector<std::string>* dots = nullptr);
