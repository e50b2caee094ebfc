// A clean program for each test of the experiment area's mouse handlers:
// recording canvases in place of the area, and the hooks recording what the
// handlers asked of the panel and the windows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/hooks.h"
#include "interaction/interaction.h"
#include "platform/recording_canvas.h"

struct HookLog {
  std::vector<std::string> messages;  // title + "|" + text
  std::vector<int> panel_shown;
  std::vector<std::string> calls;  // "open MeterCloseUpWindow1", "move X 50 0", "enable 类别编辑框小 0" ...
  std::vector<std::string> hints;
  int solves = 0;  // solves finished since the test began
};
extern HookLog hook_log;

class InteractionTest : public ::testing::Test {
 protected:
  RecordingCanvas back{1200, 800};
  RecordingCanvas display{1200, 800};
  void SetUp() override;
  void TearDown() override;

  // Places a component with the palette tool at the press point; its index.
  int place(const std::string& kind, int x, int y);
  // Places a component with the palette tool so that its corner stands at
  // (x, y): the press falls the kind's placement offset further on.
  int place_at(const std::string& kind, int x, int y);
  // The connection point of one end ("∧", "左∨" ...) of component index.
  Point terminal(int index, const std::string& end);
  // Draws a wire with the wire tool from one terminal to another, through mid.
  void draw_wire(int from, const std::string& from_end, int to, const std::string& to_end);
  // Presses, moves and releases with the select tool.
  void select_drag(int x, int y, int to_x, int to_y);
  Component& comp(int index) { return experiment.components.at(index - 1); }
};

// A straight wire of n points from (x, y), step px apart along x.
std::vector<Point> straight_points(int x, int y, int n, int step);
bool contains_point(const std::vector<Point>& points, Point p);
