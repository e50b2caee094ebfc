/*
 * Checks component labels by the font and text calls that a recording canvas receives, compared in
 * order with written-out lists. A label is split at its first digit: the part before it is written
 * in one font and the rest in a smaller one, placed by byte count and not by measured width, so
 * the expected coordinates can be worked out by hand. For labels of a megabyte, a second canvas
 * also counts the bytes it measures, which shows how much of the label was looked at. Tests that
 * depend on the shared prefs or experiment construct a ViewFixture first and then set the fields
 * they need. The lamp's state text goes through a hook, not a canvas, and is collected in a list.
 */
#include <gtest/gtest.h>

#include "base/test_printers.h"
#include "base/test_texts.h"
#include "base/gbk.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "model/lamp.h"
#include "model/test_kind_names.h"

namespace {

// rfind with a start of 0 can match only at the beginning, so this is a prefix test. The calls
// kept stay in their order, which matters because a text is written in the font set before it.
std::vector<std::string> font_and_text_calls(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const std::string& c : canvas.calls)
    if (c.rfind("font ", 0) == 0 || c.rfind("text ", 0) == 0) out.push_back(c);
  return out;
}

TEST(SplitAtFirstDigit, SplitsAtTheFirstDigitByte) {
  std::string prefix = "x", rest = "y";
  // Positions count from 1, so -5 can never be a result: a position left unwritten shows.
  int position = -5;
  EXPECT_EQ(split_at_first_digit("R12", prefix, rest, position), 1);
  EXPECT_EQ(prefix, "R");
  EXPECT_EQ(rest, "12");
  EXPECT_EQ(position, 2);
  EXPECT_EQ(split_at_first_digit("温变电灯1", prefix, rest, position), 1);
  EXPECT_EQ(prefix, "温变电灯");
  // The position counts bytes, not characters: four characters of two bytes fill bytes 0 to 7, the
  // digit is at index 8, and counting from 1 gives 9.
  EXPECT_EQ(position, 9);
  EXPECT_EQ(split_at_first_digit("R1a", prefix, rest, position), 1);
  EXPECT_EQ(rest, "1a");
  // A nought is a digit like any other.
  EXPECT_EQ(split_at_first_digit("R01", prefix, rest, position), 1);
  EXPECT_EQ(prefix, "R");
  EXPECT_EQ(rest, "01");
  EXPECT_EQ(position, 2);
}

// The split returns 0 before it writes to any output, so a caller must look at the return value
// before using them.
TEST(SplitAtFirstDigit, NoDigitLeavesTheOutputsAlone) {
  std::string prefix = "x", rest = "y";
  int position = -5;
  EXPECT_EQ(split_at_first_digit("电源", prefix, rest, position), 0);
  EXPECT_EQ(prefix, "x");
  EXPECT_EQ(rest, "y");
  EXPECT_EQ(position, -5);
}

// An empty calls list means that the drawing must leave the canvas's font and text alone.
struct SubscriptCase {
  const char* label;
  int is_ascii, large;
  std::vector<std::string> calls;
};

class Subscript : public ::testing::TestWithParam<SubscriptCase> {};

TEST_P(Subscript, SizesAndPlacesOfPrefixAndNumber) {
  const SubscriptCase& s = GetParam();
  TestCanvas canvas;
  set_font(canvas, FontSpec{});
  // Drops what setting the starting font recorded, so that the list begins with the label's own
  // first font.
  canvas.calls.clear();
  draw_label_with_subscript(canvas, s.label, s.is_ascii, 10, 20, s.large);
  EXPECT_EQ(font_and_text_calls(canvas), s.calls);
}

// The number's x is the start plus the digit's byte index times the style's width per byte,
// rounded, plus a small shift. For R12 in the small font that is 10 + 1 * 10 + 2 = 22; for the
// four Chinese characters it is 10 + 62 + 2 = 74, the 62 rounded from 8 * 7.7 = 61.6. An empty
// label still makes one text call, with nothing in it. A flag other than 0 or 1 returns before any
// font is set, hence the two empty lists.
INSTANTIATE_TEST_SUITE_P(
    Labels, Subscript,
    ::testing::Values(
        SubscriptCase{
            "R12", 1, 0, {"font 宋体 14 1 0 0 0 0", "text 10 20 R", "font 宋体 10 0 0 0 0 0", "text 22 25 12"}},
        SubscriptCase{
            "R12", 1, 1, {"font 宋体 24 1 0 0 0 0", "text 10 20 R", "font 宋体 18 0 0 0 0 0", "text 28 26 12"}},
        SubscriptCase{"温变电灯1",
                      0,
                      0,
                      {"font 宋体 11 0 0 0 0 0", "text 10 20 温变电灯", "font 宋体 10 0 0 0 0 0", "text 74 23 1"}},
        SubscriptCase{"温变电灯1",
                      0,
                      1,
                      {"font 宋体 19 1 0 0 0 0", "text 10 20 温变电灯", "font 宋体 18 0 0 0 0 0", "text 111 21 1"}},
        SubscriptCase{"电源", 0, 0, {"font 宋体 11 0 0 0 0 0", "text 10 20 电源"}},
        SubscriptCase{"电源", 0, 1, {"font 宋体 19 1 0 0 0 0", "text 10 20 电源"}},
        SubscriptCase{
            "R1a", 1, 0, {"font 宋体 14 1 0 0 0 0", "text 10 20 R", "font 宋体 10 0 0 0 0 0", "text 22 25 1a"}},
        // A nought is a digit like any other: the number part starts with it.
        SubscriptCase{"R0", 1, 0, {"font 宋体 14 1 0 0 0 0", "text 10 20 R", "font 宋体 10 0 0 0 0 0", "text 22 25 0"}},
        SubscriptCase{
            "R01", 1, 1, {"font 宋体 24 1 0 0 0 0", "text 10 20 R", "font 宋体 18 0 0 0 0 0", "text 28 26 01"}},
        SubscriptCase{"", 1, 0, {"font 宋体 14 1 0 0 0 0", "text 10 20 "}}, SubscriptCase{"R1", 2, 0, {}},
        SubscriptCase{"R1", 1, 3, {}}),
    [](const ::testing::TestParamInfo<SubscriptCase>& info) {
      // Googletest needs a different name for each case, so the name holds both flags beside the
      // label: R12 appears with each font size.
      const SubscriptCase& s = info.param;
      return test_text_name(s.label) + "_Ascii" + std::to_string(s.is_ascii) + "_Large" + std::to_string(s.large);
    });

// Drawing a label changes only the size and bold of the canvas's font. The angle is in tenths of a
// degree, so 900 is text running straight up. The size left behind is 18, that of the number part,
// since the label has a digit.
TEST(Subscript, KeepsTheFaceAndStylesOfTheCanvasFont) {
  TestCanvas canvas;
  FontSpec font;
  font.name = "Arial";
  font.italic = 1;
  font.angle = 900;
  set_font(canvas, font);
  draw_label_with_subscript(canvas, "L3", 1, 0, 0, 1);
  EXPECT_EQ(canvas.font.name, "Arial");
  EXPECT_EQ(canvas.font.italic, 1);
  EXPECT_EQ(canvas.font.angle, 900);
  EXPECT_EQ(canvas.font.size, 18);
}

// A recording canvas whose text is a given width a byte, that counts the
// bytes it is asked to measure.
struct MeasuringCanvas : TestCanvas {
  using TestCanvas::TestCanvas;
  int pixels_a_byte = 6;
  // Adds up over all calls, so measuring the same start twice counts twice.
  long long bytes_measured = 0;
  int text_width(const std::string& gbk_text) override {
    bytes_measured += static_cast<long long>(gbk_text.size());
    return pixels_a_byte * static_cast<int>(gbk_text.size());
  }
};

const size_t kMegabyte = size_t{1} << 20;

// The number of bytes measured is compared exactly, not as a limit, so a change in how the cut is
// searched for shows here even if the drawn text stays the same.
struct LongLabelCase {
  const char* name;
  std::string label;
  int is_ascii, large, x;
  int pixels_a_byte;
  std::vector<std::string> calls;
  size_t looked;  // npos: the label's size
  long long measured;
};

// Googletest finds this by the namespace of its argument, so it must stay beside the type. Without
// it a failure would print the case as raw bytes instead of its name.
void PrintTo(const LongLabelCase& c, std::ostream* os) { *os << c.name; }

class LongLabels : public ::testing::TestWithParam<LongLabelCase> {};

// A label of a megabyte on an 800 x 600 canvas (a font's reach is its size
// and 3): the prefix is cut where a start of 256, 512 ... bytes stands past
// the canvas's right edge and two reaches, and a digit is looked for only as
// far as that and as its part, placed by the digit's byte count, could show.
TEST_P(LongLabels, HandTheCanvasOnlyWhatCanReachIt) {
  const LongLabelCase& c = GetParam();
  MeasuringCanvas canvas;
  canvas.pixels_a_byte = c.pixels_a_byte;
  set_font(canvas, FontSpec{});
  canvas.calls.clear();
  const size_t looked = draw_label_with_subscript(canvas, c.label, c.is_ascii, c.x, 20, c.large);
  EXPECT_EQ(font_and_text_calls(canvas), c.calls);
  EXPECT_EQ(looked, c.looked == std::string::npos ? c.label.size() : c.looked);
  EXPECT_EQ(canvas.bytes_measured, c.measured);
}

// Holds no digit, so a search that is not stopped by the canvas's edge would run through the whole
// megabyte.
const std::string kAs = repeated("a", kMegabyte);

// name, label, is_ascii, large_font, x, pixels a byte, how far it looked
// (npos: all of it), bytes measured, then the font and text calls.
LongLabelCase long_label(const char* name, const std::string& label, int is_ascii, int large, int x, int pixels,
                         size_t looked, long long measured, const std::vector<std::string>& calls) {
  return LongLabelCase{name, label, is_ascii, large, x, pixels, calls, looked, measured};
}

// The small style of single-byte labels. The number font of size 10 serves the small double-byte
// style too, whose prefix is size 11 without bold.
const std::string kFont14Bold = "font 宋体 14 1 0 0 0 0", kFont10 = "font 宋体 10 0 0 0 0 0";

// In NoDigit the number font is set before looking past the cut. Byte 256 would put a number at 10
// + 2560 + 2 = 2572, beyond 813, so the search stops there and the prefix font is set again. In
// DigitAtTheCutsLastByte the digit lies within the cut, so its part is written at 10 + 2550 + 2 =
// 2562, but with empty text, as nothing there can show. At x -3000 the digit at byte 300 lands on
// -3000 + 3000 + 2 = 2, whatever the canvas measures.
INSTANTIATE_TEST_SUITE_P(
    Labels, LongLabels,
    ::testing::Values(
        // 256 bytes are 1,536 pixels, past 807 and 17; a digit's part from
        // byte 81 on would stand past 800 and 13.
        long_label("NoDigit", kAs, 1, 0, 10, 6, 256, 256,
                   {kFont14Bold, "text 10 20 " + repeated("a", 256), kFont10, kFont14Bold}),
        long_label("DigitAtTheCutsLastByte", repeated("a", 255) + "7" + kAs, 1, 0, 10, 6, std::string::npos, 256,
                   {kFont14Bold, "text 10 20 " + repeated("a", 255), kFont10, "text 2562 25 "}),
        long_label("DigitJustPastTheCut", repeated("a", 256) + "7" + kAs, 1, 0, 10, 6, 256, 256,
                   {kFont14Bold, "text 10 20 " + repeated("a", 256), kFont10, kFont14Bold}),
        // From 3,000 pixels left the prefix is cut after 1,024 bytes; the
        // digit's part stands at 2 and is cut after 256 bytes.
        long_label("DigitWhosePartShows", repeated("a", 300) + "12" + kAs, 1, 0, -3000, 6, std::string::npos,
                   256 + 512 + 1024 + 256,
                   {kFont14Bold, "text -3000 20 " + repeated("a", 300), kFont10, "text 2 25 12" + repeated("a", 254)}),
        // Wider than the byte count says: the prefix is cut after 256
        // bytes, and the digit at 300 found beyond it, its part showing.
        long_label("DigitPastTheCutWhosePartShows", repeated("a", 300) + "12" + kAs, 1, 0, -3000, 16, std::string::npos,
                   256 + 256,
                   {kFont14Bold, "text -3000 20 " + repeated("a", 256), kFont10, "text 2 25 12" + repeated("a", 254)}),
        // So is a number part that starts with a nought.
        long_label("NumberStartingWithANoughtPastTheCut", repeated("a", 300) + "01" + kAs, 1, 0, -3000, 16,
                   std::string::npos, 256 + 256,
                   {kFont14Bold, "text -3000 20 " + repeated("a", 256), kFont10, "text 2 25 01" + repeated("a", 254)}),
        // The character across byte 256 is kept whole.
        long_label("DoubleByteCharacterAcrossTheCut", "a" + repeated("电", kMegabyte), 0, 0, 10, 6, 257, 257,
                   {"font 宋体 11 0 0 0 0 0", "text 10 20 a" + repeated("电", 256), kFont10, "font 宋体 11 0 0 0 0 0"}),
        long_label("LargeFontNumbered", "R1" + kAs, 1, 1, 10, 6, std::string::npos, 256 + 256,
                   {"font 宋体 24 1 0 0 0 0", "text 10 20 R", "font 宋体 18 0 0 0 0 0",
                    "text 28 26 1" + repeated("a", 255)})),
    [](const ::testing::TestParamInfo<LongLabelCase>& info) { return std::string(info.param.name); });

// The rheostat's marks are drawn in the bold the label leaves: off after a
// number, however far along a long label it stands.
TEST(RheostatMarks, KeepTheBoldOfALongLabelsNumberThoughItWasNotDrawn) {
  struct Case {
    std::string label;
    int bold;
  };
  // For R1 the number font has already turned bold off. In the long labels drawing stops early and
  // leaves the bold prefix font, so the rheostat code searches the bytes from that stop onward:
  // without a digit the bold stays, with one it goes off. The last case shows that the digit need
  // not be the final byte.
  for (const Case& m : {Case{"R1", 0}, Case{"R" + kAs, 1}, Case{"R" + kAs + "1", 0}, Case{"R" + kAs + "1a", 0}}) {
    // Traces the length rather than the label, which would put a megabyte into a failure message.
    SCOPED_TRACE(m.label.size());
    ViewFixture f;
    // With this mode P is the only mark, so its font and text are the last two calls.
    prefs.terminal_mark_mode = 1;
    prefs.large_font = 1;
    Component c;
    c.kind = "变阻器";
    c.label = m.label;
    c.label_is_ascii = 1;
    c.state = 40;
    c.x = 100;
    c.y = 100;
    MeasuringCanvas canvas;
    draw_rheostat_label_and_marks(canvas, c);
    const std::vector<std::string> calls = font_and_text_calls(canvas);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "font 宋体 12 " + std::to_string(m.bold) + " 0 0 0 0");
    // The slider mark follows the component's state: 100 + 40 + 50 = 190 across, and 100 - 23 = 77
    // down with the large font.
    EXPECT_EQ(calls.back(), "text 190 77 P");
    // The search for an undrawn digit reads bytes without measuring them, so it adds nothing to
    // this count.
    EXPECT_LE(canvas.bytes_measured, 1024);
  }
}

// Every kind's label, a megabyte long, reaches the canvas as no more than a
// start of it, found by measuring no more than its start.
class EveryKindsLongLabel : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryKindsLongLabel, IsHandedToTheCanvasAsItsStart) {
  ViewFixture f;
  Component c;
  c.kind = GetParam();
  c.label = repeated("长标签", kMegabyte);
  c.x = 300;
  c.y = 200;
  for (const int large : {0, 1}) {
    prefs.large_font = large;
    MeasuringCanvas canvas(621, 502);
    // draw_component_label returns at once for the rheostat, whose label is drawn together with
    // its marks; sent that way it would record no text and fail the check below.
    if (c.kind == "变阻器") draw_rheostat_label_and_marks(canvas, c);
    else draw_component_label(canvas, c);
    const std::vector<std::string> texts = canvas.calls_named("text");
    ASSERT_FALSE(texts.empty());
    // The limit covers the whole recorded call, its name and coordinates included.
    for (const std::string& t : texts) EXPECT_LE(t.size(), 1024u);
    EXPECT_LE(canvas.bytes_measured, 1024);
  }
}

// A kind that label_position does not name takes its last, general offset, as 电铃 and 电阻箱 do.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindsLongLabel,
                         ::testing::Values("电源", "开关", "双掷", "电灯", "温变电灯", "电铃", "电阻", "电阻箱",
                                           "变阻器", "电动机", "流计单", "流表单", "流表双", "压表单", "压表双",
                                           "多用表", "二极管", "接线柱", "电阻测试", "电热烧瓶"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return test_kind_name(info.param); });

// dx and dy are offsets from the component's own position. shorted goes into
// experiment.source_shorted and bears only on the supply, whose label moves up in some states
// while the fire effect is shown.
struct PositionCase {
  const char* kind;
  int state;
  const char* label;
  int shorted;
  int large;
  int dx, dy;
};

class LabelPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(LabelPositions, PrefixStandsAtTheKindsOffset) {
  ViewFixture f;
  const PositionCase& p = GetParam();
  experiment.source_shorted = p.shorted;
  prefs.large_font = p.large;
  Component c;
  c.kind = p.kind;
  c.state = p.state;
  c.label = p.label;
  c.label_is_ascii = is_single_byte_text(c.label);
  c.x = 300;
  c.y = 200;
  TestCanvas canvas;
  draw_component_label(canvas, c);
  // The prefix is written before the number, so the first text carries the offset under test.
  std::vector<std::string> texts = canvas.calls_named("text");
  ASSERT_FALSE(texts.empty());
  // Keeps the call's name and both coordinates and drops the label: index 5 is where x begins, the
  // first space found from there ends x and the next one ends y. For the first case this leaves
  // "text 315 135", from 300 + 15 and 200 - 65.
  EXPECT_EQ(texts[0].substr(0, texts[0].find(' ', texts[0].find(' ', 5) + 1)),
            "text " + std::to_string(300 + p.dx) + " " + std::to_string(200 + p.dy));
}

// The supply in state 0 has two places, chosen by the label's length in bytes: E, at most 2 bytes,
// stands at 15 across in the large font, and the four-byte 电源 at 10. State 3 ignores the fire
// effect, and state 5 heeds it only in the large font: -19 instead of -10, while the small font
// gives -10 either way.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LabelPositions,
    ::testing::Values(PositionCase{"电源", 0, "E", 1, 1, 15, -65}, PositionCase{"电源", 0, "E", 0, 0, 29, -45},
                      PositionCase{"电源", 0, "电源", 1, 0, 20, -50}, PositionCase{"电源", 0, "电源", 0, 1, 10, -50},
                      PositionCase{"电源", 3, "电源", 1, 1, 30, -55}, PositionCase{"电源", 5, "电源", 1, 0, 75, -10},
                      PositionCase{"电源", 5, "电源", 0, 0, 75, -10}, PositionCase{"电源", 5, "电源", 1, 1, 70, -19},
                      PositionCase{"电源", 6, "电源", 0, 0, 55, -30}, PositionCase{"电源", 7, "电源", 1, 1, 45, -55},
                      PositionCase{"开关", 0, "S1", 0, 1, 50, 90}, PositionCase{"双掷", 0, "S2", 0, 0, 55, 90},
                      PositionCase{"电灯", 0, "L1", 0, 1, 65, 123}, PositionCase{"温变电灯", 0, "L1", 0, 0, 70, 123},
                      PositionCase{"电阻", 0, "R1", 0, 1, 55, -29}, PositionCase{"电阻", 0, "R1", 0, 0, 60, -19},
                      PositionCase{"电动机", 0, "M1", 0, 1, 45, 120}, PositionCase{"流表单", 0, "A1", 0, 1, 8, -34},
                      PositionCase{"压表双", 0, "V1", 0, 0, 8, -24}, PositionCase{"多用表", 0, "多用表1", 0, 1, 0, -26},
                      PositionCase{"电阻测试", 0, "R9", 0, 0, 280, 52}, PositionCase{"二极管", 0, "D1", 0, 1, 77, 85},
                      PositionCase{"接线柱", 0, "接线柱1", 0, 0, 50, -28},
                      PositionCase{"电热烧瓶", 0, "R3", 0, 1, 50, 420}, PositionCase{"电铃", 0, "HA1", 0, 1, 0, -23},
                      PositionCase{"电阻箱", 0, "R2", 0, 0, 0, -13}),
    [](const ::testing::TestParamInfo<PositionCase>& info) {
      // Every input of the case goes into the name, since several supply cases differ only in the
      // shorted flag or the font.
      const PositionCase& p = info.param;
      return test_kind_name(p.kind) + "_State" + std::to_string(p.state) + "_" + test_text_name(p.label) +
             (p.shorted ? "_Shorted" : "") + (p.large ? "_LargeFont" : "_SmallFont");
    });

TEST(LabelDisplay, HiddenSupplyLabelsSpareTheOthers) {
  ViewFixture f;
  // The preference is compared as text, so this must match the constant in the display preferences
  // byte for byte.
  prefs.label_display_mode = "隐藏电源";
  Component supply;
  supply.kind = "电源";
  supply.label = "电源";
  Component meter;
  meter.kind = "流表双";
  meter.label = "A1";
  meter.label_is_ascii = 1;
  TestCanvas canvas;
  draw_component_label(canvas, supply);
  EXPECT_TRUE(canvas.calls_named("text").empty());
  draw_component_label(canvas, meter);
  // Two texts make up one label here: the A and its number.
  EXPECT_EQ(canvas.calls_named("text").size(), 2u);
}

TEST(LabelDisplay, SupplyWithoutALabelPlaceDrawsNothing) {
  ViewFixture f;
  Component supply;
  supply.kind = "电源";
  supply.state = 12;
  supply.label = "电源";
  TestCanvas canvas;
  draw_component_label(canvas, supply);
  // States 0 to 7 have a place; for any other the drawing returns before it touches the font, so
  // there are no calls of any kind, not just no text.
  EXPECT_TRUE(canvas.calls.empty());
}

// Labels and terminal marks follow separate preferences, so hiding the labels leaves the marks.
// All are offsets from 100, 100, and only P moves with the state: 100 + 40 + 50 = 190.
TEST(RheostatMarks, AllHiddenStillShowsTheFiveMarks) {
  ViewFixture f;
  prefs.label_display_mode = "全部隐藏";
  prefs.terminal_mark_mode = 2;
  prefs.large_font = 0;
  Component c;
  c.kind = "变阻器";
  c.label = "R1";
  c.label_is_ascii = 1;
  c.state = 40;
  c.x = 100;
  c.y = 100;
  TestCanvas canvas;
  draw_rheostat_label_and_marks(canvas, c);
  EXPECT_EQ(canvas.calls_named("text"), (std::vector<std::string>{"text 190 80 P", "text 147 166 A", "text 258 166 B",
                                                                  "text 101 90 C", "text 303 90 D"}));
  EXPECT_EQ(canvas.font.size, 10);
}

// Hiding the supply's labels does not touch the rheostat's. Its label starts at 100 + 98 and 100 +
// 56, and the number follows at 198 + 16 + 2 = 216 and 156 + 6 = 162. The mark then takes its own
// size, 12, but keeps the bold that the number part turned off.
TEST(RheostatMarks, LabelThenSliderMarkWithTheLargeFont) {
  ViewFixture f;
  prefs.label_display_mode = "隐藏电源";
  prefs.terminal_mark_mode = 1;
  Component c;
  c.kind = "变阻器";
  c.label = "R1";
  c.label_is_ascii = 1;
  c.state = 40;
  c.x = 100;
  c.y = 100;
  TestCanvas canvas;
  draw_rheostat_label_and_marks(canvas, c);
  EXPECT_EQ(canvas.calls_named("text"),
            (std::vector<std::string>{"text 198 156 R", "text 216 162 1", "text 190 77 P"}));
  EXPECT_EQ(canvas.font.size, 12);
  EXPECT_EQ(canvas.font.bold, 0);
}

// Stands outside the test because the hook's lambda captures nothing and so can reach only
// variables that are not local.
std::vector<std::string> lamp_texts;

TEST(LampStateText, SelectedLampWritesItsState) {
  ViewFixture f;
  experiment_view_hooks.lamp_state_text = [](const std::string& t) { lamp_texts.push_back(t); };
  lamp_texts.clear();
  Component c;
  c.kind = "电灯";
  experiment.selected_component = 2;
  c.state = 7;
  write_lamp_state_text(c, 2);
  c.state = -1;
  write_lamp_state_text(c, 2);
  c.state = 3;
  write_lamp_state_text(c, 2);
  // Writes nothing, as component 1 is not the selected one; nor does the next call, whose
  // component hides its parameters. Five calls thus leave three texts.
  write_lamp_state_text(c, 1);
  c.params_hidden = 1;
  write_lamp_state_text(c, 2);
  EXPECT_EQ(lamp_texts, (std::vector<std::string>{"断路", "短路", "正常"}));
  // The hook outlives this test unless cleared, and later writes would still land in lamp_texts.
  experiment_view_hooks.lamp_state_text = nullptr;
}

// The state box names a burnt lamp open and a shorted one short; every
// brightness level from dark (0) to the brightest (6) is a lamp in order.
TEST(LampStateText, EachBrightnessLevelIsNormalOnlyTheBurntLampIsOpen) {
  const struct {
    int state;
    const char* text;
  } cases[] = {{-1, "短路"}, {0, "正常"}, {5, "正常"}, {6, "正常"}, {7, "断路"}};
  // All cases share this one line, so the state is added to the message to tell which failed.
  for (const auto& c : cases) EXPECT_TRUE(same_gbk_text(lamp_state_text(c.state), c.text)) << "state " << c.state;
}

}  // namespace
