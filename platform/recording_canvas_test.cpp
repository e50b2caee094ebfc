#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
TEST(RecordingCanvasTest, RecordsEachCallAsOneLine) {
  RecordingCanvas canvas;
  Picture knob;
  knob.name = "knob";
  FontSpec font;
  font.bold = 1;
  font.angle = 900;
  canvas.set_pen(3, 0x0000FF, PenStyle::DashDotDot);
  canvas.set_brush(0x00FF00, false);
  canvas.set_text_colour(0xFF0000);
  canvas.set_font(font);
  canvas.line(1, 2, 3, 4);
  canvas.polyline({{1, 2}, {3, 4}, {5, 6}});
  canvas.ellipse(0, 0, 10, 10);
  canvas.arc(0, 0, 10, 10, 10, 5, 5, 0);
  canvas.polygon({{0, 0}, {5, 0}, {0, 5}});
  canvas.rectangle(1, 1, 9, 9);
  canvas.round_rect(1, 1, 9, 9, 4, 3);
  canvas.text(5, 6, "电源1");
  canvas.draw_picture(knob, 7, 8, PictureMode::Or, 0xFFFFFF, 0, 0);
  canvas.draw_picture(knob, 7, 8, PictureMode::Transparent, 0xFFFFFF, 20, 30);
  canvas.draw_picture(knob, 7, 8, PictureMode::Copy, 0xFFFFFF, 20, 0);  // no stretch without both sizes
  canvas.set_background(&knob, 0x808080);
  canvas.clear_rect(1, 2, 3, 4);
  canvas.clear();
  canvas.set_pixel(2, 3, 0x123456);
  const std::vector<std::string> expected = {
      "pen 3 255 dashdotdot",  "brush 65280 hollow",
      "textcolour 16711680",   "font 宋体 9 1 0 0 0 900",
      "line 1 2 3 4",          "polyline 1,2 3,4 5,6",
      "ellipse 0 0 10 10",     "arc 0 0 10 10 10 5 5 0",
      "polygon 0,0 5,0 0,5",   "rectangle 1 1 9 9",
      "roundrect 1 1 9 9 4 3", "text 5 6 电源1",
      "picture knob 7 8 or",   "picture knob 7 8 transparent 16777215 20 30",
      "picture knob 7 8 copy", "background knob 8421504",
      "clearrect 1 2 3 4",     "clear",
      "pixel 2 3 1193046",
  };
  EXPECT_EQ(canvas.calls, expected);
  EXPECT_EQ(canvas.calls_named("picture").size(), 3u);
  EXPECT_EQ(canvas.count_prefix("picture knob 7 8 "), 3);
  EXPECT_TRUE(canvas.calls_named("pi").empty());  // whole first words only
}

TEST(RecordingCanvasTest, SettingsStayUntilChanged) {
  RecordingCanvas canvas;
  canvas.set_pen(1, 0xC0C0C0, PenStyle::Dot);
  EXPECT_EQ(canvas.calls.back(), "pen 1 12632256 dot");
  EXPECT_EQ(canvas.pen_style, PenStyle::Dot);
  canvas.set_pen(2, 0x00FF00, PenStyle::Solid);
  canvas.line(0, 0, 1, 1);
  canvas.set_brush(0x0000FF, true);
  EXPECT_EQ(canvas.pen_width, 2);
  EXPECT_EQ(canvas.pen_colour, 0x00FF00);
  EXPECT_EQ(canvas.brush_colour, 0x0000FF);
  EXPECT_TRUE(canvas.brush_filled);
  FontSpec font;
  font.size = 12;
  canvas.set_font(font);
  EXPECT_EQ(canvas.text_height("x"), 15);
  EXPECT_EQ(canvas.text_width("电源"), 24);
}

TEST(RecordingCanvasTest, PixelsReadBackAndClearToTheBackgroundColour) {
  RecordingCanvas canvas(4, 3);
  canvas.set_background(nullptr, 0x808080);
  canvas.set_pixel(1, 1, 0x0000FF);
  canvas.set_pixel(9, 9, 0x0000FF);  // outside: kept out of the snapshot
  EXPECT_EQ(canvas.pixel(1, 1), 0x0000FF);
  EXPECT_EQ(canvas.pixel(0, 0), 0x808080);
  Picture shot = canvas.snapshot();
  ASSERT_EQ(shot.pixels.size(), 12u);
  EXPECT_EQ(shot.pixel(1, 1), 0x0000FF);
  EXPECT_EQ(shot.pixel(3, 2), 0x808080);
  RecordingCanvas target;
  canvas.copy_to(target, 5, 6);
  EXPECT_EQ(target.calls, std::vector<std::string>{"picture canvas 5 6 copy"});
  canvas.clear();
  EXPECT_EQ(canvas.pixel(1, 1), 0x808080);
}

struct LineSpanCase {
  const char* name;
  double y, line_height;
  long long first, last;  // last < first: none
};

class LinesReachingTheCanvas : public ::testing::TestWithParam<LineSpanCase> {};

// Lines of a 9-point font on an 800 x 600 recording canvas, whose reach is a
// line's height, 12: line k shows while its top y + line_height * k stands
// within 12 pixels and one more of the rows 0 .. 600, so from -13 to 613.
TEST_P(LinesReachingTheCanvas, AreThoseWhoseTopStandsWithinItsReach) {
  const LineSpanCase& c = GetParam();
  RecordingCanvas canvas(800, 600);
  ASSERT_EQ(canvas.text_reach(), 12);
  const LineSpan span = lines_reaching_canvas(canvas, c.y, c.line_height);
  EXPECT_EQ(span.first, c.first);
  EXPECT_EQ(span.last, c.last);
  EXPECT_TRUE(canvas.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Spans, LinesReachingTheCanvas,
                         ::testing::Values(LineSpanCase{"FromTheTop", 50, 20, 0, 28},          // line 28 at 610
                                           LineSpanCase{"FromFarAbove", -5000, 20, 250, 280},  // -13 < 0 .. 600 < 613
                                           LineSpanCase{"TheFirstOnTheReachAbove", -113, 20, 5, 36},  // line 5 at -13
                                           LineSpanCase{"TheOnlyOneOnTheReachBelow", 613, 20, 0, 0},
                                           LineSpanCase{"JustPastTheReachBelow", 614, 20, 0, -1},
                                           LineSpanCase{"Upwards", 1000, -20, 20, 50},  // line 20 at 600, line 50 at 0
                                           LineSpanCase{"AllAtOnePlaceOnTheReach", -13, 0, 0, LLONG_MAX},
                                           LineSpanCase{"AllAtOnePlaceAbove", -14, 0, 0, -1},
                                           LineSpanCase{"FarApartFromAbove", -5000, 2147483647, 0, -1},
                                           LineSpanCase{"FarApartFromInside", 10, 2147483647, 0, 0}),
                         [](const ::testing::TestParamInfo<LineSpanCase>& info) {
                           return std::string(info.param.name);
                         });
}  // namespace
