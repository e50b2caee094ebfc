#include <gtest/gtest.h>

#include "base/test_printers.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"

namespace {

TEST(WirePolyline, TheSegmentsInTheWiresPen) {
  TestCanvas canvas;
  draw_wire_polyline(canvas, {{10, 10}, {50, 10}, {50, 80}}, 6, 0x00FF00);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"pen 6 65280 solid", "polyline 10,10 50,10 50,80"}));
}

TEST(WirePolyline, ASinglePointSetsThePenOnly) {
  TestCanvas canvas;
  draw_wire_polyline(canvas, {{10, 10}}, 3, 255);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"pen 3 255 solid"}));
}

TEST(WirePolyline, WithoutACanvasArgumentDrawsOnTheBackCanvas) {
  ViewFixture f;
  draw_wire_polyline({{1, 2}, {3, 4}}, 4, 0);
  EXPECT_EQ(f.back.calls_named("polyline"), (std::vector<std::string>{"polyline 1,2 3,4"}));
  experiment_surfaces.back = nullptr;
  draw_wire_polyline({{1, 2}, {3, 4}}, 4, 0);
}

TEST(Annotation, LinesStepByTheStoredLineHeight) {
  TestCanvas canvas;
  Annotation a;
  a.x = 100;
  a.y = 50;
  a.line_height = 18;
  a.colour = 0xFF0000;
  a.font.name = "Arial";
  a.font.size = 14;
  a.text = "第一行\r\nsecond\r\n";
  draw_annotation(canvas, a);
  EXPECT_EQ(canvas.calls_named("text"),
            (std::vector<std::string>{"text 100 50 第一行", "text 100 68 second", "text 100 86 "}));
  EXPECT_EQ(canvas.font, a.font);
  EXPECT_EQ(canvas.text_colour, 0xFF0000);
}

TEST(Annotation, ALoneCarriageReturnDoesNotSplit) {
  TestCanvas canvas;
  Annotation a;
  a.line_height = 10;
  a.text = "a\rb\nc";
  draw_annotation(canvas, a);
  EXPECT_EQ(canvas.calls_named("text").size(), 1u);
}

// An annotation of many lines draws only those that can reach the canvas
// (a recording canvas's reach is a line's height: a 9-point font's 12):
// lines 20 apart from -5,000 on a canvas of 600 rows show from the one at 0
// (the one at -20 stands past the reach) to the one at 600, and the same
// lines going up from below. The text stays as it was.
TEST(Annotation, OfManyLinesDrawsOnlyThoseThatCanReachTheCanvas) {
  TestCanvas canvas(800, 600);
  Annotation a;
  a.x = 7;
  a.y = -5000;
  a.line_height = 20;
  for (int k = 0; k < 10000; ++k) a.text += "第" + std::to_string(k) + "行\r\n";
  const std::string stored = a.text;
  draw_annotation(canvas, a);
  std::vector<std::string> texts = canvas.calls_named("text");
  ASSERT_EQ(texts.size(), 31u);
  EXPECT_EQ(texts.front(), "text 7 0 第250行");
  EXPECT_EQ(texts[1], "text 7 20 第251行");
  EXPECT_EQ(texts.back(), "text 7 600 第280行");

  a.y = 5600;
  a.line_height = -20;
  canvas.calls.clear();
  draw_annotation(canvas, a);
  texts = canvas.calls_named("text");
  ASSERT_EQ(texts.size(), 31u);
  EXPECT_EQ(texts.front(), "text 7 600 第250行");
  EXPECT_EQ(texts.back(), "text 7 0 第280行");
  EXPECT_EQ(a.text, stored);
}

}  // namespace
