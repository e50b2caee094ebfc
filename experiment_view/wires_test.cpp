#include <gtest/gtest.h>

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

}  // namespace
