#include "base/test_texts.h"
#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The font the reaches below are counted in: 宋体 of 9 points (6 pixels a
// byte, 12 a line), named here rather than taken from whatever a new font
// holds.
FontSpec nine_point_font() {
  FontSpec font;
  font.name = "宋体";
  font.size = 9;
  return font;
}

TEST(RecordingCanvasTest, RecordsEachCallAsOneLine) {
  RecordingCanvas canvas;
  Picture knob;
  knob.name = "knob";
  FontSpec font = nine_point_font();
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
  canvas.set_font(nine_point_font());
  canvas.calls.clear();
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

// A recording canvas that counts the bytes it is asked to measure.
struct MeasuringCanvas : RecordingCanvas {
  long long bytes_measured = 0;
  int text_width(const std::string& gbk_text) override {
    bytes_measured += static_cast<long long>(gbk_text.size());
    return RecordingCanvas::text_width(gbk_text);
  }
};

struct TextEndCase {
  const char* name;
  std::string text;
  int x, y, angle;
  size_t from, to;
  size_t end;
  long long measured;  // bytes handed to text_width
};

void PrintTo(const TextEndCase& c, std::ostream* os) { *os << c.name; }

class TextEndReachingTheCanvas : public ::testing::TestWithParam<TextEndCase> {};

// On an 800 x 600 recording canvas in a 9-point font (6 pixels a byte,
// reach 12) a level text from (x, 20) can leave pixels from pen positions
// up to 812 - x. A part longer than 4096 bytes is measured on starts of 256,
// 512, 1024 ... bytes until one is wider than that and a reach more.
TEST_P(TextEndReachingTheCanvas, IsAStartWiderThanItsReachOrTheWholePart) {
  const TextEndCase& c = GetParam();
  MeasuringCanvas canvas;
  canvas.set_font(nine_point_font());
  canvas.calls.clear();
  ASSERT_EQ(canvas.text_reach(), 12);
  EXPECT_EQ(text_end_reaching_canvas(canvas, c.x, c.y, c.angle, c.text, c.from, c.to), c.end);
  EXPECT_EQ(canvas.bytes_measured, c.measured);
  EXPECT_TRUE(canvas.calls.empty());
}

const std::string kMegabyte = repeated("a", 1 << 20);
const std::string kChineseAfterOneByte = "a" + repeated("电", 1 << 20);

INSTANTIATE_TEST_SUITE_P(
    Parts, TextEndReachingTheCanvas,
    ::testing::Values(
        TextEndCase{"Empty", "", 10, 20, 0, 0, std::string::npos, 0, 0},
        TextEndCase{"ShortIsWhole", repeated("a", 4096), -100000, 20, 0, 0, std::string::npos, 4096, 0},
        // 256 bytes are 1,536 pixels, past 802 and a reach.
        TextEndCase{"JustPastShortFromInside", repeated("a", 4097), 10, 20, 0, 0, std::string::npos, 256, 256},
        TextEndCase{"AMegabyteFromInside", kMegabyte, 10, 20, 0, 0, std::string::npos, 256, 256},
        // A GBK character is not cut: the start after "a" ends at byte 257.
        TextEndCase{"ADoubleByteCharacterAcrossTheCut", kChineseAfterOneByte, 10, 20, 0, 0, std::string::npos, 257,
                    257},
        // From 5,000 pixels left: 5,812 and a reach need more than 970 bytes.
        TextEndCase{"FromFarLeft", kMegabyte, -5000, 20, 0, 0, std::string::npos, 1024, 256 + 512 + 1024},
        TextEndCase{"OnTheRightEdgesReach", kMegabyte, 812, 20, 0, 0, std::string::npos, 256, 256},
        TextEndCase{"JustRightOfTheReach", kMegabyte, 813, 20, 0, 0, std::string::npos, 0, 0},
        TextEndCase{"OnTheReachBelow", kMegabyte, 10, 612, 0, 0, std::string::npos, 256, 256},
        TextEndCase{"JustBelowTheReach", kMegabyte, 10, 613, 0, 0, std::string::npos, 0, 0},
        TextEndCase{"JustAboveTheReach", kMegabyte, 10, -13, 0, 0, std::string::npos, 0, 0},
        // Turned up from 5,000 pixels down: rows 612 .. -12 at pen positions 4,388 .. 5,012.
        TextEndCase{"TurnedUpFromFarBelow", kMegabyte, 10, 5000, 900, 0, std::string::npos, 1024, 256 + 512 + 1024},
        TextEndCase{"TurnedUpBesideTheCanvas", kMegabyte, 813, 5000, 900, 0, std::string::npos, 0, 0},
        TextEndCase{"FromAByteOn", kMegabyte, 10, 20, 0, 1000, std::string::npos, 1256, 256},
        TextEndCase{"FromAByteOnRightOfTheCanvas", kMegabyte, 813, 20, 0, 1000, std::string::npos, 1000, 0},
        TextEndCase{"AShortPartUpToAByte", kMegabyte, 10, 20, 0, 1000, 5096, 5096, 0},
        TextEndCase{"ALongPartUpToAByte", kMegabyte, 10, 20, 0, 1000, 5097, 1256, 256},
        // From 50,000 pixels left a cut would come after 8,470 bytes.
        TextEndCase{"APartEndingBeforeItsCut", kMegabyte, -50000, 20, 0, 0, 5000, 5000,
                    256 + 512 + 1024 + 2048 + 4096},
        TextEndCase{"FromPastTheEnd", kMegabyte, 10, 20, 0, (1 << 20) + 5, std::string::npos, 1 << 20, 0}),
    [](const ::testing::TestParamInfo<TextEndCase>& info) { return std::string(info.param.name); });

// The geometry of the span on the same canvas, level and turned.
TEST(PensReachingTheCanvas, AreThoseWithinItsReachAlongTheLine) {
  RecordingCanvas canvas(800, 600);
  canvas.set_font(nine_point_font());
  const PenSpan level = pens_reaching_canvas(canvas, 10, 20, 0);
  EXPECT_DOUBLE_EQ(level.first, -22);
  EXPECT_DOUBLE_EQ(level.last, 802);
  const PenSpan up = pens_reaching_canvas(canvas, 10, 5000, 900);
  EXPECT_NEAR(up.first, 4388, 1e-6);
  EXPECT_NEAR(up.last, 5012, 1e-6);
  const PenSpan left = pens_reaching_canvas(canvas, 10, 20, 1800);  // running left from x = 10
  EXPECT_NEAR(left.first, -802, 1e-6);
  EXPECT_NEAR(left.last, 22, 1e-6);
  EXPECT_LT(pens_reaching_canvas(canvas, 10, 613, 0).last, 0);
}

}  // namespace
