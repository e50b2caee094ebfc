// Long labels on the image canvas: cut to what can reach the canvas, they
// leave the picture their whole prefix and number part leave.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "base/test_texts.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "platform/qt_canvas.h"
#include "platform/widgets_test_app.h"

namespace {

const size_t kMegabyte = size_t{1} << 20;

struct QtLabelCase {
  const char* name;
  std::string label;
  int is_ascii, large, x, y, angle;
  // The label as it was always drawn: the prefix at (x, y) in its size and
  // bold, then, from the first digit (byte `digit`, npos for none), the
  // number part at (x + w + dx, y + dy) in its size, not bold.
  int prefix_size, prefix_bold, digit_size;
  size_t digit;
  int w, dx, dy;
};

void PrintTo(const QtLabelCase& c, std::ostream* os) { *os << c.name; }

class LongLabelsOnTheImage : public ::testing::TestWithParam<QtLabelCase> {};

TEST_P(LongLabelsOnTheImage, DrawAsTheirWholePrefixAndNumberPart) {
  ensure_widget_application();
  const QtLabelCase& c = GetParam();
  FontSpec font;
  font.angle = c.angle;
  QtCanvas now(400, 120), then(400, 120);
  for (QtCanvas* canvas : {&now, &then}) {
    set_font(*canvas, font);
    set_text_colour(*canvas, 0);
  }
  draw_label_with_subscript(now, c.label, c.is_ascii, c.x, c.y, c.large);

  set_font_size_bold(then, c.prefix_size, c.prefix_bold);
  then.text(c.x, c.y, c.label.substr(0, c.digit));
  if (c.digit != std::string::npos) {
    set_font_size_bold(then, c.digit_size, 0);
    then.text(c.x + c.w + c.dx, c.y + c.dy, c.label.substr(c.digit));
  }
  EXPECT_TRUE(now.image() == then.image());
  bool painted = false;
  for (int y = 0; y < now.height() && !painted; ++y)
    for (int x = 0; x < now.width() && !painted; ++x) painted = now.pixel(x, y) != 0xFFFFFF;
  EXPECT_TRUE(painted);
  EXPECT_TRUE(now.settings.font == then.settings.font);
  // Little of the megabyte was handed on to be laid out.
  EXPECT_LE(now.units_laid_out(), 4096);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LongLabelsOnTheImage,
    ::testing::Values(
        QtLabelCase{"NoDigit", "R" + repeated("a", kMegabyte), 1, 0, 10, 20, 0, 14, 1, 10, std::string::npos, 0, 0, 0},
        // A number part that starts with a nought, at 10 + 10 + 2.
        QtLabelCase{"NumberStartingWithANought", "R01" + repeated("a", kMegabyte), 1, 0, 10, 20, 0, 14, 1, 10, 1, 10, 2,
                    5},
        // The number part at 10 + 2,550 + 2, right of the image.
        QtLabelCase{"DigitRightOfTheImage", repeated("a", 255) + "7" + repeated("a", kMegabyte), 1, 0, 10, 20, 0, 14, 1,
                    10, 255, 2550, 2, 5},
        // The number part at -3,000 + 3,000 + 2.
        QtLabelCase{"DigitWhosePartShows", repeated("a", 300) + "12" + repeated("a", kMegabyte), 1, 0, -3000, 20, 0, 14,
                    1, 10, 300, 3000, 2, 5},
        // Letters wider than the 10 pixels a byte the number part is placed
        // by: the prefix reaches past the image within its first 256 bytes,
        // and the number part at -2,600 + 2,600 + 2 shows.
        QtLabelCase{"WideLettersThenADigit", repeated("W", 260) + "12" + repeated("W", kMegabyte), 1, 0, -2600, 20, 0,
                    14, 1, 10, 260, 2600, 2, 5},
        QtLabelCase{"DoubleByteCharactersNoDigit", "a" + repeated("电热烧瓶", kMegabyte), 0, 1, 10, 30, 0, 19, 1, 18,
                    std::string::npos, 0, 0, 0},
        // Twenty characters of 19-point bold: the number part at -300 + 500 + 1.
        QtLabelCase{"DoubleByteCharactersThenADigit", repeated("电", 40) + "1" + repeated("电", kMegabyte), 0, 1, -300,
                    30, 0, 19, 1, 18, 40, 500, 1, 1},
        QtLabelCase{"SmallChineseFontThenADigit", repeated("灯", 40) + "2" + repeated("灯", kMegabyte), 0, 0, -200, 30,
                    0, 11, 0, 10, 40, 308, 2, 3},
        QtLabelCase{"TurnedUp", "R12" + repeated("a", kMegabyte), 1, 1, 100, 110, 900, 24, 1, 18, 1, 16, 2, 6}),
    [](const ::testing::TestParamInfo<QtLabelCase>& info) { return std::string(info.param.name); });

}  // namespace
