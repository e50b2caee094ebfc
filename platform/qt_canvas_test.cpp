#include "base/test_texts.h"
#include "platform/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui_test_app.h"
#include "platform/qt_text.h"
#include "platform/testdata/memory_limit.h"
#include "platform/recording_canvas.h"

namespace {
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;  // 0xBBGGRR
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

Picture make_picture(int width, int height, std::vector<int32_t> pixels, const std::string& name = "test") {
  Picture p;
  p.name = name;
  p.width = width;
  p.height = height;
  p.pixels = std::move(pixels);
  return p;
}

// The canvas as rows of characters ('.' white, '#' anything else), so a
// failing pixel check shows the whole picture.
std::string art(const QtCanvas& canvas, int x1, int y1, int x2, int y2) {
  std::string out = "\n";
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) out += canvas.pixel(x, y) == kWhite ? '.' : '#';
    out += '\n';
  }
  return out;
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  int count = 0;
};

Box painted_box(const QtCanvas& canvas) {
  Box box;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) != kWhite) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
  return box;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_gui_application(); }
  QtCanvas canvas{40, 30};
};

TEST_F(QtCanvasTest, ColoursAreBgrOutsideAndRgbInsideTheImage) {
  canvas.set_pixel(3, 4, 0x123456);
  EXPECT_EQ(canvas.pixel(3, 4), 0x123456);
  QRgb inside = canvas.image().pixel(3, 4);
  EXPECT_EQ(qRed(inside), 0x56);
  EXPECT_EQ(qGreen(inside), 0x34);
  EXPECT_EQ(qBlue(inside), 0x12);
  EXPECT_EQ(canvas.pixel(0, 0), kWhite);
  // Outside the canvas: nothing written, nothing read.
  canvas.set_pixel(-1, 0, kRed);
  canvas.set_pixel(40, 29, kRed);
  EXPECT_EQ(canvas.pixel(-1, 0), -1);
  EXPECT_EQ(canvas.pixel(40, 0), -1);
  EXPECT_EQ(canvas.pixel(0, 30), -1);
}

TEST_F(QtCanvasTest, ThinLineLeavesOutItsLastPixelAndPenStays) {
  canvas.set_pen(1, kRed);
  canvas.line(2, 5, 10, 5);
  canvas.line(2, 8, 2, 12);
  for (int x = 2; x < 10; ++x) EXPECT_EQ(canvas.pixel(x, 5), kRed) << x;
  EXPECT_EQ(canvas.pixel(10, 5), kWhite);
  EXPECT_EQ(canvas.pixel(1, 5), kWhite);
  // The second line, drawn without setting the pen again, has the same pen.
  for (int y = 8; y < 12; ++y) EXPECT_EQ(canvas.pixel(2, y), kRed) << y;
  EXPECT_EQ(canvas.pixel(2, 12), kWhite);
  EXPECT_EQ(canvas.pixel(3, 6), kWhite) << art(canvas, 0, 0, 14, 14);
}

TEST_F(QtCanvasTest, WideZeroLengthLineIsARoundDot) {
  canvas.set_pen(5, kBlue);
  canvas.line(20, 15, 20, 15);
  for (auto [dx, dy] : {std::pair{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {-1, -1}})
    EXPECT_EQ(canvas.pixel(20 + dx, 15 + dy), kBlue) << dx << "," << dy << art(canvas, 15, 10, 26, 21);
  // Round, not square: the corners of the 5 x 5 square stay clear, and nothing beyond.
  for (auto [dx, dy] : {std::pair{2, 2}, {-2, -2}, {2, -2}, {-2, 2}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}})
    EXPECT_EQ(canvas.pixel(20 + dx, 15 + dy), kWhite) << dx << "," << dy << art(canvas, 15, 10, 26, 21);
}

TEST_F(QtCanvasTest, WideLineHasRoundCaps) {
  canvas.set_pen(7, kBlue);
  canvas.line(10, 15, 30, 15);
  EXPECT_EQ(canvas.pixel(7, 15), kBlue) << art(canvas, 0, 8, 40, 23);   // the cap reaches past the end
  EXPECT_EQ(canvas.pixel(7, 12), kWhite) << art(canvas, 0, 8, 40, 23);  // but is rounded
  EXPECT_EQ(canvas.pixel(20, 12), kBlue);
  EXPECT_EQ(canvas.pixel(20, 18), kBlue);
  EXPECT_EQ(canvas.pixel(20, 19), kWhite);
}

TEST_F(QtCanvasTest, DashDotDotForThinPensSolidForWideOnes) {
  canvas.set_pen(1, kRed, PenStyle::DashDotDot);
  canvas.line(0, 5, 39, 5);
  std::string row;
  for (int x = 0; x < 24; ++x) row += canvas.pixel(x, 5) == kRed ? '#' : '.';
  EXPECT_EQ(row, "#########...###...###...");
  canvas.set_pen(3, kRed, PenStyle::DashDotDot);
  canvas.line(2, 20, 37, 20);
  for (int x = 2; x < 37; ++x) EXPECT_EQ(canvas.pixel(x, 20), kRed) << x;
}

// The board's grid pen: thin dotted lines, three pixels on and three off,
// across a whole row and down a column alike; wide ones draw solid.
TEST_F(QtCanvasTest, DottedThinPenAndSolidWideOne) {
  canvas.set_pen(1, kRed, PenStyle::Dot);
  canvas.line(0, 5, 39, 5);
  canvas.line(30, 8, 30, 28);
  std::string row, column;
  for (int x = 0; x < 18; ++x) row += canvas.pixel(x, 5) == kRed ? '#' : '.';
  for (int y = 8; y < 20; ++y) column += canvas.pixel(30, y) == kRed ? '#' : '.';
  EXPECT_EQ(row, "###...###...###...");
  EXPECT_EQ(column, "###...###...");
  canvas.set_pen(2, kRed, PenStyle::Dot);
  canvas.line(2, 20, 25, 20);
  for (int x = 2; x < 25; ++x) EXPECT_EQ(canvas.pixel(x, 20), kRed) << x;
}

TEST_F(QtCanvasTest, PolylineJoinsItsPoints) {
  canvas.set_pen(1, kGreen);
  canvas.polyline({{2, 2}, {12, 2}, {12, 12}});
  EXPECT_EQ(canvas.pixel(7, 2), kGreen);
  EXPECT_EQ(canvas.pixel(12, 2), kGreen);
  EXPECT_EQ(canvas.pixel(12, 7), kGreen);
  EXPECT_EQ(canvas.pixel(7, 7), kWhite);
  canvas.polyline({});  // nothing to draw, nothing drawn
  EXPECT_EQ(painted_box(canvas).bottom, 11) << art(canvas, 0, 0, 15, 15);
}

// Counts the painted pixels in each quadrant around (cx, cy): upper right,
// upper left, lower left, lower right (counter-clockwise from three o'clock).
std::array<int, 4> quadrant_counts(const QtCanvas& canvas, int cx, int cy) {
  std::array<int, 4> n{};
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.pixel(x, y) == kWhite || x == cx || y == cy) continue;
      n[x > cx ? (y < cy ? 0 : 3) : (y < cy ? 1 : 2)]++;
    }
  return n;
}

TEST_F(QtCanvasTest, ArcRunsCounterClockwiseFromStartRayToEndRay) {
  struct Case {
    int sx, sy, ex, ey;
    std::array<bool, 4> drawn;  // upper right, upper left, lower left, lower right
  } cases[] = {
      {30, 10, 10, -5, {true, false, false, false}},  // three o'clock to twelve
      {10, -5, 30, 10, {false, true, true, true}},    // twelve round to three
      {0, 10, 10, 40, {false, false, true, false}},   // nine to six
      {39, 29, 0, 0, {true, true, false, true}},      // rays far outside the box count by direction only
      {20, 5, 40, 0, {true, true, true, true}},       // one ray both ways: the whole ellipse
  };
  for (const Case& c : cases) {
    QtCanvas fresh(40, 30);
    fresh.set_pen(1, kRed);
    fresh.arc(0, 0, 21, 21, c.sx, c.sy, c.ex, c.ey);
    std::array<int, 4> n = quadrant_counts(fresh, 10, 10);
    for (int q = 0; q < 4; ++q)
      EXPECT_EQ(n[q] > 0, c.drawn[q]) << "quadrant " << q << " of " << c.sx << "," << c.sy << " -> " << c.ex << ","
                                      << c.ey << art(fresh, 0, 0, 22, 22);
  }
}

TEST_F(QtCanvasTest, ArcOfAnEllipseEndsOnTheRaysNotOnTheCircleAngles) {
  // A wide flat ellipse: the ray at 45 degrees meets it far from the point at
  // parameter 45 degrees; an arc from 3 o'clock to that ray stays right of it.
  canvas.set_pen(1, kRed);
  canvas.arc(0, 0, 40, 10, 39, 5, 24, -10);
  Box box = painted_box(canvas);
  // The ray meets the top edge near x = 21; the parameter angle would end near x = 25.
  EXPECT_GE(box.left, 20) << art(canvas, 0, 0, 40, 11);
  EXPECT_LE(box.left, 22) << art(canvas, 0, 0, 40, 11);
}

TEST_F(QtCanvasTest, ShapesOutlineWithPenFillWithBrushAndLeaveOutRightAndBottom) {
  canvas.set_pen(1, kRed);
  canvas.set_brush(kGreen);
  canvas.rectangle(2, 2, 12, 10);
  EXPECT_EQ(canvas.pixel(2, 2), kRed);
  EXPECT_EQ(canvas.pixel(11, 9), kRed);
  EXPECT_EQ(canvas.pixel(12, 5), kWhite);
  EXPECT_EQ(canvas.pixel(5, 10), kWhite);
  EXPECT_EQ(canvas.pixel(6, 6), kGreen);

  canvas.set_brush(kGreen, false);
  canvas.ellipse(20, 2, 31, 13);  // hollow now; the pen is still red
  EXPECT_EQ(canvas.pixel(25, 2), kRed) << art(canvas, 18, 0, 34, 15);
  EXPECT_EQ(canvas.pixel(25, 12), kRed) << art(canvas, 18, 0, 34, 15);
  EXPECT_EQ(canvas.pixel(25, 13), kWhite);
  EXPECT_EQ(canvas.pixel(20, 7), kRed);
  EXPECT_EQ(canvas.pixel(30, 7), kRed);
  EXPECT_EQ(canvas.pixel(25, 7), kWhite);
  EXPECT_EQ(canvas.pixel(20, 2), kWhite);
}

TEST_F(QtCanvasTest, PolygonOutlinedAndFilled) {
  canvas.set_pen(1, kBlue);
  canvas.set_brush(kGreen);
  canvas.polygon({{2, 2}, {22, 2}, {2, 22}});
  EXPECT_EQ(canvas.pixel(2, 10), kBlue);
  EXPECT_EQ(canvas.pixel(10, 2), kBlue);
  EXPECT_EQ(canvas.pixel(6, 6), kGreen);
  EXPECT_EQ(canvas.pixel(18, 18), kWhite);
}

TEST_F(QtCanvasTest, RoundRectRoundsItsCorners) {
  canvas.set_pen(1, kRed);
  canvas.set_brush(kGreen);
  canvas.round_rect(2, 2, 32, 22, 12, 12);
  EXPECT_EQ(canvas.pixel(2, 2), kWhite) << art(canvas, 0, 0, 34, 24);
  EXPECT_EQ(canvas.pixel(3, 3), kWhite) << art(canvas, 0, 0, 34, 24);
  EXPECT_EQ(canvas.pixel(17, 2), kRed);
  EXPECT_EQ(canvas.pixel(2, 12), kRed);
  EXPECT_EQ(canvas.pixel(17, 12), kGreen);
  EXPECT_EQ(canvas.pixel(32, 12), kWhite);
}

TEST_F(QtCanvasTest, TextHasItsTopLeftAtThePointInTheTextColour) {
  QtCanvas wide(200, 80);
  FontSpec font;
  font.name = "Arial";
  font.size = 18;
  wide.set_font(font);
  wide.set_text_colour(kBlue);
  wide.text(30, 20, "HH");
  Box box = painted_box(wide);
  ASSERT_GT(box.count, 0);
  int height = wide.text_height("HH");
  int width = wide.text_width("HH");
  EXPECT_GE(box.left, 30);
  EXPECT_LE(box.left, 34);
  EXPECT_GE(box.top, 20);
  EXPECT_LE(box.top, 20 + height / 2);
  EXPECT_LT(box.bottom, 20 + height);
  EXPECT_LT(box.right, 30 + width);
  // No smoothing: every painted pixel is the text colour.
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) {
      int p = wide.pixel(x, y);
      ASSERT_TRUE(p == kWhite || p == kBlue) << x << "," << y << " " << std::hex << p;
    }
}

TEST_F(QtCanvasTest, FontSizeIsPointsAtNinetySixDpi) {
  FontSpec font;
  font.name = "Arial";
  font.size = 9;
  canvas.set_font(font);
  int small_height = canvas.text_height("H");
  int small_width = canvas.text_width("HHHH");
  font.size = 18;
  canvas.set_font(font);
  int large_height = canvas.text_height("H");
  // 9 pt is 12 px at 96 dpi, and a font's line is a little taller than its size.
  EXPECT_GE(small_height, 12);
  EXPECT_LE(small_height, 16);
  EXPECT_NEAR(large_height, 2 * small_height, 3);
  EXPECT_NEAR(canvas.text_width("HHHHHHHH"), canvas.text_width("HHHH") * 2, 1);
  EXPECT_GT(canvas.text_width("HHHH"), small_width);
  EXPECT_EQ(canvas.text_width(""), 0);
}

// A font set again after others draws and measures as it did the first
// time, on a canvas that has known only it.
TEST_F(QtCanvasTest, FontSetAgainDrawsAsAtFirst) {
  FontSpec small;
  small.name = "Arial";
  small.size = 9;
  FontSpec large = small;
  large.size = 20;
  large.bold = 1;
  QtCanvas only_small(120, 40);
  only_small.set_font(small);
  only_small.text(3, 5, "H8g");
  QtCanvas switched(120, 40);
  switched.set_font(small);
  switched.text(60, 0, "H8g");
  switched.set_font(large);
  switched.text(60, 0, "H8g");
  EXPECT_GT(switched.text_height("H"), only_small.text_height("H"));
  switched.clear();
  switched.set_font(small);
  switched.text(3, 5, "H8g");
  EXPECT_EQ(switched.text_height("H"), only_small.text_height("H"));
  EXPECT_EQ(switched.text_width("H8g"), only_small.text_width("H8g"));
  EXPECT_EQ(art(switched, 0, 0, 120, 40), art(only_small, 0, 0, 120, 40));
  EXPECT_NE(art(switched, 0, 0, 120, 40).find('#'), std::string::npos);
}

TEST_F(QtCanvasTest, ChineseTextIsDrawnFromGbk) {
  QtCanvas wide(200, 60);
  wide.set_text_colour(0);
  wide.text(5, 5, "电源");
  Box box = painted_box(wide);
  EXPECT_GT(box.count, 20);
  // Two characters of a CJK face are about twice as wide as one, and as wide as they are tall.
  EXPECT_NEAR(wide.text_width("电源"), 2 * wide.text_width("电"), 1);
  EXPECT_NEAR(wide.text_width("电"), 12, 2);
}

TEST_F(QtCanvasTest, TurnedTextRisesFromItsCorner) {
  QtCanvas square(100, 100);
  FontSpec font;
  font.name = "Arial";
  font.size = 14;
  font.angle = 900;  // a quarter turn counter-clockwise
  square.set_font(font);
  square.set_text_colour(0);
  square.text(40, 80, "HHHH");
  Box box = painted_box(square);
  ASSERT_GT(box.count, 0);
  EXPECT_LE(box.bottom, 80) << art(square, 30, 0, 80, 90);
  EXPECT_GE(box.left, 40) << art(square, 30, 0, 80, 90);
  EXPECT_LE(box.right, 40 + square.text_height("H"));
  EXPECT_GT(box.bottom - box.top, box.right - box.left);  // taller than wide
}

// The rows of the canvas painted without a gap from left to right: a line
// drawn across a text, where the glyphs alone leave gaps between them.
std::vector<int> rows_painted_across(const QtCanvas& canvas, int left, int right) {
  std::vector<int> rows;
  for (int y = 0; y < canvas.height(); ++y) {
    bool across = true;
    for (int x = left; x <= right && across; ++x) across = canvas.pixel(x, y) != kWhite;
    if (across) rows.push_back(y);
  }
  return rows;
}

struct TextLinesCase {
  const char* name;
  const char* face;
  int size;
  int bold;
};
void PrintTo(const TextLinesCase& c, std::ostream* os) { *os << c.name; }

class TextLines : public QtCanvasTest, public ::testing::WithParamInterface<TextLinesCase> {};

// Underline and strike-out are each a line of their own, drawn by the real
// canvas only when their own flag is set: the underline below the glyphs
// (the bottom of "H" is the baseline), the strike-out through them. The
// place of each is read from the same text drawn without either.
TEST_P(TextLines, UnderlineAndStrikeOutEachDrawTheirOwnLine) {
  const TextLinesCase& c = GetParam();
  FontSpec plain;
  plain.name = c.face;
  plain.size = c.size;
  plain.bold = c.bold;
  auto drawn = [&plain](int underline, int strikeout) {
    auto canvas = std::make_unique<QtCanvas>(200, 60);
    FontSpec font = plain;
    font.underline = underline;
    font.strikeout = strikeout;
    canvas->set_font(font);
    canvas->set_text_colour(kBlue);
    canvas->text(20, 10, "HHHH");
    return canvas;
  };
  const std::unique_ptr<QtCanvas> glyphs = drawn(0, 0);
  const Box box = painted_box(*glyphs);
  ASSERT_GT(box.count, 0);
  ASSERT_GT(box.bottom - box.top, 6);
  // The lines run under or through the four glyphs and the gaps between them.
  const int left = box.left + 1, right = box.right - 1;
  EXPECT_TRUE(rows_painted_across(*glyphs, left, right).empty()) << art(*glyphs, 10, 0, 120, 60);

  for (int underline : {0, 1})
    for (int strikeout : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "underline " << underline << ", strike-out " << strikeout);
      const std::unique_ptr<QtCanvas> lined = drawn(underline, strikeout);
      int below = 0, through = 0, other = 0;
      for (int y : rows_painted_across(*lined, left, right)) {
        if (y > box.bottom) ++below;
        else if (y > box.top && y < box.bottom) ++through;
        else ++other;
        EXPECT_EQ(lined->pixel(left, y), kBlue);
      }
      EXPECT_EQ(below > 0, underline == 1) << art(*lined, 10, 0, 120, 60);
      EXPECT_EQ(through > 0, strikeout == 1) << art(*lined, 10, 0, 120, 60);
      EXPECT_EQ(other, 0) << art(*lined, 10, 0, 120, 60);
      // Each line only adds to the glyphs: nothing else is drawn otherwise.
      for (int y = 0; y < lined->height(); ++y)
        for (int x = 0; x < lined->width(); ++x) {
          if (glyphs->pixel(x, y) != kWhite) {
            ASSERT_EQ(lined->pixel(x, y), kBlue) << x << "," << y;
          }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextLines,
                         ::testing::Values(TextLinesCase{"Arial", "Arial", 18, 0},
                                           TextLinesCase{"ArialBoldSmall", "Arial", 11, 1},
                                           TextLinesCase{"SongTi", "宋体", 14, 0}),
                         [](const ::testing::TestParamInfo<TextLinesCase>& info) {
                           return std::string(info.param.name);
                         });

namespace before {

// The font made as the canvas made it, each flag on its own, so that a
// fault in the canvas's font shows.
QFont font(QImage& image, const FontSpec& wanted) {
  QFont made(qt_text(wanted.name));
  made.setPixelSize(std::max(1, static_cast<int>(std::lround(wanted.size * 96.0 / 72.0))));
  made.setBold(wanted.bold != 0);
  made.setItalic(wanted.italic != 0);
  made.setUnderline(wanted.underline != 0);
  made.setStrikeOut(wanted.strikeout != 0);
  made.setStyleStrategy(QFont::NoAntialias);
  return QFont(made, &image);
}

// A text drawn as it always was: the whole of it converted and laid out,
// whatever the image can show.
void text(QImage& image, const FontSpec& wanted, int x, int y, const std::string& gbk_text) {
  const QFont font = before::font(image, wanted);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 0));
  painter.translate(x, y);
  if (wanted.angle != 0) painter.rotate(-wanted.angle / 10.0);
  painter.drawText(QPoint(0, QFontMetrics(font, &image).ascent()), qt_text(gbk_text));
}

// The text's width as the toolkit measures the whole of it, in whole pixels.
int width(QImage& image, const FontSpec& wanted, const std::string& gbk_text) {
  return QFontMetrics(before::font(image, wanted), &image).horizontalAdvance(qt_text(gbk_text));
}

}  // namespace before

struct LongTextCase {
  std::string name;
  std::string text;
  int x;
  FontSpec font;
  int y = 6;
  bool shows = true;  // whether some of it lands on the image
  // A font the same canvas drew and measured the text in first (a diagram's
  // labels and annotations switch between a few); none: a fresh canvas.
  std::optional<FontSpec> font_before = std::nullopt;
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.name; }

// Pieces that each differ from every other ("x1　x2　x3　..."), to `bytes`
// bytes.
std::string numbered_pieces(size_t bytes) {
  std::string text;
  for (int k = 1;; ++k) {
    const std::string piece = "x" + std::to_string(k) + "　";
    if (text.size() + piece.size() > bytes) break;
    text += piece;
  }
  return text + std::string(bytes - text.size(), 'x');
}

FontSpec font_of(const char* name, int size, int bold = 0, int italic = 0, int underline = 0, int strikeout = 0,
                 int angle = 0) {
  FontSpec f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  f.strikeout = strikeout;
  f.angle = angle;
  return f;
}

class LongTexts : public QtCanvasTest, public ::testing::WithParamInterface<LongTextCase> {};

// A text far longer than the image is drawn as only its start, as far as
// it can reach the image; the picture is the whole text's, pixel for pixel.
// One the canvas lays out whole (kTextDrawnWhole bytes at most) is as wide
// as the toolkit measures it: a file keeps an annotation's box by it.
TEST_P(LongTexts, DrawAndMeasureAsTheWholeTextDid) {
  const LongTextCase& c = GetParam();
  QtCanvas now(300, 40);
  now.set_text_colour(0);
  if (c.font_before) {
    now.set_font(*c.font_before);
    now.text(c.x, c.y, c.text);
    now.text_width(c.text);
    now.clear();
  }
  now.set_font(c.font);
  now.text(c.x, c.y, c.text);
  QImage then(now.width(), now.height(), QImage::Format_RGB32);
  then.setDotsPerMeterX(now.image().dotsPerMeterX());
  then.setDotsPerMeterY(now.image().dotsPerMeterY());
  then.fill(Qt::white);
  before::text(then, c.font, c.x, c.y, c.text);
  EXPECT_TRUE(now.image() == then) << art(now, 0, 0, 300, 40);
  if (c.x < 300 && c.shows) {
    EXPECT_GT(painted_box(now).count, 0);
  }
  if (c.text.size() <= kTextDrawnWhole) {
    EXPECT_EQ(now.text_width(c.text), before::width(then, c.font, c.text));
  }
}

// Cut where text_end_reaching_canvas says nothing more of it can reach the
// image, the text draws as it does whole.
TEST_P(LongTexts, CutWhereNothingMoreReachesTheImageDrawAsWhole) {
  const LongTextCase& c = GetParam();
  QtCanvas whole(300, 40), cut(300, 40);
  for (QtCanvas* canvas : {&whole, &cut}) {
    canvas->set_font(c.font);
    canvas->set_text_colour(0);
  }
  whole.text(c.x, c.y, c.text);
  const size_t end = text_end_reaching_canvas(cut, c.x, c.y, c.font.angle, c.text);
  ASSERT_LE(end, c.text.size());
  cut.text(c.x, c.y, c.text.substr(0, end));
  EXPECT_TRUE(cut.image() == whole.image()) << end << art(cut, 0, 0, 300, 40) << art(whole, 0, 0, 300, 40);
}

// A label of a megabyte drawn from inside the image is measured and laid out
// only as far as the image and its reach: a few hundred characters.
TEST_F(QtCanvasTest, AMegabyteTextCutWhereItStopsReachingIsLaidOutAsFarAsTheImage) {
  for (const FontSpec& font : {font_of("宋体", 24, 1), font_of("Arial", 10), font_of("宋体", 11)}) {
    SCOPED_TRACE(font.name + " " + std::to_string(font.size));
    for (const std::string& text : {repeated("电热烧瓶", 1 << 20), repeated("M", 1 << 20)}) {
      QtCanvas canvas(1280, 900);
      canvas.set_font(font);
      const size_t end = text_end_reaching_canvas(canvas, 55, 620, 0, text);
      canvas.text(55, 620, text.substr(0, end));
      EXPECT_LE(end, 1024u);
      EXPECT_LE(canvas.units_laid_out(), 3 * 1024);
      EXPECT_GE(canvas.text_width(text.substr(0, end)), 1280 - 55);
    }
  }
}

// Where the text's start as first converted (4 KB) ends just inside the
// image: the glyphs after it still show, and so the start must go on past
// them.
TEST_F(QtCanvasTest, ALongTextsStartEndingInsideTheImageIsDrawnOnPastIt) {
  const FontSpec font = font_of("Arial", 12);
  const std::string text = repeated("H", 4096 + 20000);
  int start_width = 0;
  {
    QtCanvas measure(10, 10);
    measure.set_font(font);
    start_width = measure.text_width(text.substr(0, 4096));
  }
  QtCanvas now(start_width + 50, 30);
  now.set_font(font);
  now.set_text_colour(0);
  for (int inside : {1, 5, 12}) {
    SCOPED_TRACE(inside);
    const int x = 50 - inside;
    now.clear();
    now.text(x, 6, text);
    QImage then(now.width(), now.height(), QImage::Format_RGB32);
    then.setDotsPerMeterX(now.image().dotsPerMeterX());
    then.setDotsPerMeterY(now.image().dotsPerMeterY());
    then.fill(Qt::white);
    before::text(then, font, x, 6, text);
    EXPECT_TRUE(now.image() == then) << art(now, now.width() - 60, 0, now.width(), 30);
  }
}

// A text wider than the toolkit's pen positions can count (some 33 million
// pixels: 3.6 million characters of 19 pixels, 7 MB of a file's label) once
// drew glyphs from its far end over its start. It draws as its start does.
TEST_F(QtCanvasTest, ATextWiderThanTheToolkitCountsDrawsAsItsStart) {
  const FontSpec font = font_of("宋体", 14, 1);
  QtCanvas whole(1100, 30), start(1100, 30);
  for (QtCanvas* c : {&whole, &start}) {
    c->set_font(font);
    c->set_text_colour(0);
  }
  whole.text(5, 4, repeated("电", 2 * 3600000));
  start.text(5, 4, repeated("电", 2 * 200));
  EXPECT_TRUE(whole.image() == start.image()) << art(whole, 0, 0, 300, 30);
  EXPECT_GT(painted_box(whole).count, 0);
}

// A text of 16 MB (8 million characters of 16 pixels) is converted and
// laid out only where it can reach the image: from its start as far as the
// image and some 4 KB, or, from far out, by a walk over what it passes to
// the characters the image and the text's reach hold; past the image on the
// right, above, below, or turned away from it, not at all. One whose start
// takes its script from a character 16 MB on is laid out from its start
// with that character alone, not with what lies between.
TEST_F(QtCanvasTest, ALongTextIsLaidOutOnlyWhereItCanReachTheImage) {
  const std::string text = repeated("电", 16 << 20);
  // Digits, which take the script of the kana 16 MB on.
  const std::string digits_before_kana = repeated("0123456789", 16 << 20) + "あ";
  const FontSpec level = font_of("宋体", 12), up = font_of("宋体", 12, 0, 0, 0, 0, 900);
  QtCanvas measure(300, 40);
  measure.set_font(level);
  const int reach = measure.text_reach(), advance = measure.text_width("电");
  ASSERT_EQ(measure.text_width("电电电"), 3 * advance);
  // Walked from far out: the characters along the image and a reach either
  // side of it, a few more at the ends, and the one advance measured.
  const long long across = (300 + 2 * reach) / advance + 4, down = (40 + 2 * reach) / advance + 4;
  // Laid out from the start: its first 4 KB converted (1,365 characters of
  // 3 bytes in UTF-8), measured and drawn, and perhaps one advance.
  const long long start = 2 * 1365;
  struct Case {
    const char* name;
    FontSpec font;
    int x, y;
    long long least, most;
    const std::string* drawn = nullptr;  // none: the Chinese text
  };
  const Case cases[] = {
      {"inside", level, 5, 6, start, start + 1},
      {"far left, as the diagram places a label of 16 MB", level, -58720256, 6, 1, across},
      {"left, within its first 4 KB", level, -20000, 6, start, start + 1},
      {"just reaching the image's left edge", level, -16 * 5000 + 1, 6, 1, across},
      {"right of the image by its reach", level, 300 + reach + 1, 6, 0, 0},
      {"above the image by its reach", level, 5, -reach - 1, 0, 0},
      {"below the image by its reach", level, 5, 40 + reach + 1, 0, 0},
      {"far left and below", level, -58720256, 40 + reach + 1, 0, 0},
      {"turned up from far below", up, 150, 50000000, 1, down},
      {"turned up from inside", up, 150, 30, start, start + 1},
      {"turned up from above", up, 150, -reach - 1, 0, 0},
      {"turned up from the left, beside the image", up, -reach - 1, 50000000, 0, 0},
      // Its first 4 KB (4,096 digits) measured and drawn with the kana after
      // them, whose advance is measured too.
      {"digits before kana, inside", level, 5, 6, 2 * 4096, 2 * 4097 + 1, &digits_before_kana},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtCanvas canvas(300, 40);
    canvas.set_font(c.font);
    canvas.set_text_colour(0);
    canvas.text(c.x, c.y, c.drawn ? *c.drawn : text);
    EXPECT_GE(canvas.units_laid_out(), c.least);
    EXPECT_LE(canvas.units_laid_out(), c.most);
    EXPECT_EQ(painted_box(canvas).count > 0, c.least > 0) << art(canvas, 0, 0, 300, 40);
  }
  EXPECT_EQ(text.size(), size_t{16} << 20);
}

// The width of a long text is its characters' advances, tabs to the next
// stop from its start, measured once per character and font, not laid out.
TEST_F(QtCanvasTest, ALongTextsWidthIsItsCharactersAdvancesWithoutALayout) {
  QtCanvas canvas(300, 40);
  canvas.set_font(font_of("宋体", 12));
  const int advance = canvas.text_width("电");
  ASSERT_EQ(canvas.text_width("电电电"), 3 * advance);
  long long before = canvas.units_laid_out();
  EXPECT_EQ(canvas.text_width(repeated("电", 16 << 20)), (8 << 20) * advance);
  EXPECT_LE(canvas.units_laid_out() - before, 1);
  // Past what an int holds it says so.
  canvas.set_font(font_of("宋体", 2000));
  EXPECT_EQ(canvas.text_width(repeated("电", 16 << 20)), INT_MAX);
  // Tab stops 80 pixels apart: each "电\t" ends at the next.
  canvas.set_font(font_of("宋体", 12));
  before = canvas.units_laid_out();
  EXPECT_EQ(canvas.text_width(repeated("电\t", 3 * 4096)), 4096 * 80);
  EXPECT_EQ(canvas.text_width(repeated("电\t", 3 * 4096) + "电"), 4096 * 80 + advance);
  EXPECT_LE(canvas.units_laid_out() - before, 1);
  // As the layout of the whole text says, with no kerning to tell them apart.
  const std::string mixed = repeated("电阻12，\t源", 20000);
  EXPECT_EQ(canvas.text_width(mixed), QFontMetrics(canvas_font(font_of("宋体", 12), &canvas.image()), &canvas.image())
                                          .horizontalAdvance(qt_text(mixed)));
}

// Walked from far left, the glyphs at the image's left edge are the whole
// text's: one whose last inked column is the image's first is drawn, one
// that ends a column before it leaves nothing (nor does the whole text).
TEST_F(QtCanvasTest, AWalkedTextsGlyphsAtTheImagesEdgeAreTheWholeTexts) {
  const FontSpec font = font_of("宋体", 12);
  QtCanvas one(60, 40);
  one.set_font(font);
  one.set_text_colour(0);
  one.text(20, 6, "电");
  const Box ink = painted_box(one);
  const int advance = one.text_width("电");
  ASSERT_GT(ink.count, 0);
  ASSERT_GT(advance - (ink.right - 20) + (ink.left - 20), 1);  // a column or more between two glyphs' ink
  const std::string text = repeated("电", 120000);             // 60,000 characters
  for (const int past : {0, 1}) {
    SCOPED_TRACE(past);
    // The 31,250th character's last inked column at the image's first, or one left of it.
    const int x = -advance * 31250 - (ink.right - 20) - past;
    QtCanvas now(300, 40);
    now.set_font(font);
    now.set_text_colour(0);
    now.text(x, 6, text);
    EXPECT_LT(now.units_laid_out(), 100);
    QImage then(now.width(), now.height(), QImage::Format_RGB32);
    then.setDotsPerMeterX(now.image().dotsPerMeterX());
    then.setDotsPerMeterY(now.image().dotsPerMeterY());
    then.fill(Qt::white);
    before::text(then, font, x, 6, text);
    EXPECT_TRUE(now.image() == then) << art(now, 0, 0, 40, 40);
    bool first_column_inked = false;
    for (int y = 0; y < 40; ++y) first_column_inked = first_column_inked || now.pixel(0, y) != kWhite;
    EXPECT_EQ(first_column_inked, past == 0) << art(now, 0, 0, 40, 40);
  }
}

// The lines of a text drawn one under another: those outside the span that
// can reach the canvas leave no pixel on it, and the span holds no more
// lines than the canvas's rows and the reach either side of them.
TEST_F(QtCanvasTest, LinesOutsideTheSpanThatReachesTheCanvasLeaveNoPixel) {
  for (const FontSpec& font : {font_of("宋体", 12), font_of("Arial", 20, 1, 1, 1, 1)}) {
    for (const int line_height : {16, 3, -16}) {
      SCOPED_TRACE(font.name + " " + std::to_string(line_height));
      QtCanvas spanned(300, 40), every(300, 40);
      for (QtCanvas* c : {&spanned, &every}) {
        c->set_font(font);
        c->set_text_colour(0);
      }
      const int y = line_height > 0 ? -16 * line_height * 100 / 16 : 2000;
      const LineSpan span = lines_reaching_canvas(spanned, y, line_height);
      for (long long k = 0; k < 400; ++k) {
        const int line_y = y + line_height * static_cast<int>(k);
        every.text(5, line_y, "电源Ågy");
        if (k >= span.first && k <= span.last) spanned.text(5, line_y, "电源Ågy");
      }
      EXPECT_TRUE(spanned.image() == every.image()) << art(spanned, 0, 0, 60, 40) << art(every, 0, 0, 60, 40);
      EXPECT_GT(painted_box(spanned).count, 0);
      EXPECT_LE(span.last - span.first + 1, (40 + 2 * (spanned.text_reach() + 1)) / std::abs(line_height) + 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTexts,
    ::testing::Values(
        LongTextCase{"ChineseFromTheLeft", repeated("长标签电阻", 20000), 3, font_of("宋体", 14, 1)},
        LongTextCase{"DigitsInArial", "R" + repeated("0123456789", 30000), 0, font_of("Arial", 10)},
        LongTextCase{"StartingFarLeftOfTheImage", repeated("电源", 20000), -150000, font_of("宋体", 14, 1)},
        LongTextCase{"StartingNearTheRightEdge", repeated("电阻R1", 12000), 290, font_of("Arial", 24, 1)},
        LongTextCase{"StartingRightOfTheImage", repeated("电阻R1", 12000), 400, font_of("宋体", 9)},
        LongTextCase{"ItalicUnderlinedStruckOut", repeated("Lamp灯 ", 9000), 10, font_of("Arial", 18, 1, 1, 1, 1)},
        LongTextCase{"Underlined", repeated("Lamp灯 ", 9000), 10, font_of("Arial", 18, 0, 0, 1, 0)},
        LongTextCase{"StruckOut", repeated("Lamp灯 ", 9000), 10, font_of("Arial", 18, 0, 0, 0, 1)},
        LongTextCase{"Italic", repeated("Lamp灯 ", 9000), 10, font_of("Arial", 18, 0, 1)},
        LongTextCase{"Large", repeated("WM宽", 9000), -7, font_of("华文中宋", 60)},
        LongTextCase{"TabsAndControlCharacters", repeated("\tA\x01\x02", 9000) + "end", 4, font_of("Arial", 12)},
        LongTextCase{"ControlCharactersFirst", repeated("\x01", 9000) + "R12", 4, font_of("Arial", 12)},
        LongTextCase{"DamagedAndRefusedBytes", repeated("a\xaa\xa1\xb0\xa1\xff\x80电", 9000), 2, font_of("宋体", 11)},
        LongTextCase{"JustPastTheShortOnes", repeated("H", 4097), 250, font_of("Arial", 10)},
        // A label of "x" and ideographic spaces (one face's stretch a
        // character), as short as the canvas lays out whole and a byte
        // longer, where the diagram writes it: 3.5 pixels a byte left of
        // its symbol, and from inside the image.
        LongTextCase{"ScriptSwitchingLabelOf4096Bytes", repeated("x　", 4095) + "x", 150 - 14336, font_of("Arial", 9)},
        LongTextCase{"ScriptSwitchingLabelOf4097Bytes", repeated("x　", 4095) + "xx", 150 - 14339,
                     font_of("Arial", 9)},
        LongTextCase{"ScriptSwitchingLabelOf4096BytesInside", repeated("x　", 4095) + "x", 5, font_of("Arial", 9)},
        LongTextCase{"ScriptSwitchingLabelOf4097BytesInside", repeated("x　", 4095) + "xx", 5, font_of("Arial", 9)},
        // Characters of no script of their own (digits, punctuation, a rule)
        // take the script of the first character that has one, kana here,
        // which in these fonts (a Latin face first, as the tests find them)
        // picks other faces for them than no script does: runs of them that
        // fill the start the canvas lays out (4 KB), of 4,095 to 4,097
        // bytes, drawn from inside the image, its left edge and beyond a
        // glyph's reach, and cut where nothing more reaches the image.
        LongTextCase{"DigitsOf4096BytesBeforeKanaInside",
                     repeated("0.25, ", 4096).substr(0, 4096) + repeated("あいうえお", 2000), 5, font_of("宋体", 9)},
        LongTextCase{"DigitsOf4095BytesBeforeKanaAtTheLeftEdge",
                     repeated("0.25, ", 4096).substr(0, 4095) + repeated("あいうえお", 2000), -2,
                     font_of("宋体", 11, 1)},
        LongTextCase{"RuleOf4097BytesBeforeKatakanaFromBeyondTheReach",
                     repeated("━", 4096) + "-" + repeated("アイウエオ", 2000), -6300, font_of("Arial", 11, 1)},
        // An annotation line of the area, where the area writes it: its piece
        // from the "x" after "Ａ", alone, would be cut between an "A" and the
        // "V" it kerns, where the whole text is not.
        LongTextCase{"AnnotationCutAloneInsideAKerningPairPastTheLongestItem",
                     repeated("\r", 300) + "xＡx" + repeated("\r", 3793) + "　" + repeated("\r", 290) +
                         repeated("AV", 40) + repeated("　1", 120),
                     10, font_of("Arial", 9), 8},
        LongTextCase{"Short", "R12", 280, font_of("Arial", 10)},
        // Texts the canvas lays out whole in parts, from 65 units (the
        // fewest) to 4,096 (the most: a byte a character; pieces that differ
        // take characters of two bytes, so 4,096 bytes), the widths of those
        // of 65 and 4,096 units half a pixel or more past a whole one:
        // - drawn and measured where the canvas drew and measured them in
        //   another font first (the pieces of "x　" met again are kept);
        LongTextCase{"RepeatingPiecesOf65UnitsAfterAnotherFont", repeated("x　", 96) + "x", 5, font_of("Arial", 15, 1),
                     6, true, font_of("Arial", 9)},
        LongTextCase{"Of4096UnitsAfterAnotherFont", repeated("AV To ", 4096).substr(0, 4096), 5,
                     font_of("Arial", 15, 1), 6, true, font_of("宋体", 12)},
        // - of pieces that do not repeat, starting left of the image beyond
        //   the reach of a glyph (108 pixels in Arial 9): laid out together
        //   a few hundred units at a time, the stretch that reaches the image
        //   from beyond the reach drawn (of the longer text, its pixels 9,962
        //   to 11,938, the image showing 11,000 to 11,300).
        LongTextCase{
            "NonRepeatingPiecesOf65UnitsFromBeyondTheReach",
            "aＡbＢcＣdＤeＥfＦgＧhＨiＩjＪkＫlＬmＭnＮoＯpＰqＱrＲsＳtＴuＵvＶwＷxＸyＹzＺAａBｂCｃDｄEｅFｆG", -220,
            font_of("Arial", 9)},
        LongTextCase{"NonRepeatingPiecesOf4096BytesFromBeyondTheReach", numbered_pieces(4096), -11000,
                     font_of("Arial", 9)},
        LongTextCase{"Turned", repeated("电阻R", 6000), 30, font_of("Arial", 12, 0, 0, 0, 0, 450)},
        // Starting so far out that it is walked to where it reaches the
        // image and drawn from there: the whole text's picture wherever no
        // kerning moves its characters (Chinese, the digits and punctuation
        // of a Chinese run, tabs).
        LongTextCase{"ChineseFarLeftInTheDiagramsFont", repeated("电阻", 40000), -210007, font_of("Arial", 9)},
        LongTextCase{"DigitsAndPunctuationOfAChineseRunFarLeft", repeated("电阻12，", 60000), -150003,
                     font_of("Arial", 9)},
        LongTextCase{"DigitsOpeningAChineseTextFarLeft", "12345" + repeated("电源", 20000), -100000,
                     font_of("宋体", 12)},
        LongTextCase{"TabsFarLeft", repeated("电源\t阻", 30000), -200000, font_of("宋体", 12)},
        LongTextCase{"ChineseFarLeftOnATab", repeated("电源电源电源电源电\t1", 30000), -200011, font_of("宋体", 12)},
        LongTextCase{"TurnedUpFromFarBelow", repeated("电源", 20000), 150, font_of("宋体", 12, 0, 0, 0, 0, 900), 60040},
        LongTextCase{"TurnedUpFromFarBelowLeft", repeated("电阻器", 20000), -50000, font_of("宋体", 12, 0, 0, 0, 0, 450),
                     50020},
        LongTextCase{"TurnedDownFromFarAbove", repeated("电源", 20000), 150, font_of("宋体", 12, 0, 0, 0, 0, -900),
                     -60000},
        LongTextCase{"JustReachingFromAbove", repeated("电源", 20000), 3, font_of("宋体", 12), -9},
        LongTextCase{"AboveTheImage", repeated("电源", 20000), 3, font_of("宋体", 12), -300, false},
        LongTextCase{"BelowTheImage", repeated("电源", 20000), 3, font_of("宋体", 12), 340, false},
        LongTextCase{"FarLeftAndBelow", repeated("电源", 20000), -100000, font_of("宋体", 12), 340, false}),
    [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

// Texts over 4 KB of digits, punctuation or a rule whose only character of
// a script of its own, kana (which picks other faces for them in these fonts
// than no script does, as in the rows above), is their last character, past
// their first 4 KB or across its end, or is followed by a digit, a space or
// punctuation: each drawn from inside the image, at its left edge and from
// beyond a glyph's reach, 3,000 pixels left of the image (these fonts reach
// less than 200 pixels and their first 4 KB are over 18,000 pixels wide, so
// the start is laid out from the text's beginning), and cut where nothing
// more reaches the image.
std::vector<LongTextCase> lone_kana_cases() {
  const std::string digits = repeated("0.25, ", 4100);
  const LongTextCase texts[] = {
      {"DigitsOf4096BytesBeforeKanaLast", digits.substr(0, 4096) + "あ", 0, font_of("宋体", 9)},
      {"DigitsOf4095BytesBeforeKanaLast", digits.substr(0, 4095) + "あ", 0, font_of("宋体", 11, 1)},
      {"DigitsBeforeKanaAndADigit", digits.substr(0, 4097) + "あ1" + digits.substr(0, 300), 0, font_of("宋体", 10)},
      {"RuleBeforeKatakanaAndASpace", repeated("━", 4096) + "-ア " + repeated("━", 300), 0, font_of("Arial", 11, 1)},
      {"PunctuationBeforeKanaAndPunctuation", repeated("(-.;) ", 4100) + "あ.(" + repeated(";", 300), 0,
       font_of("宋体", 12)},
  };
  const std::pair<const char*, int> places[] = {{"Inside", 5}, {"AtTheLeftEdge", -2}, {"FromBeyondTheReach", -3000}};
  std::vector<LongTextCase> cases;
  for (const LongTextCase& text : texts)
    for (const auto& [where, x] : places) {
      cases.push_back(text);
      cases.back().name += where;
      cases.back().x = x;
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(LoneKana, LongTexts, ::testing::ValuesIn(lone_kana_cases()),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) { return info.param.name; });

TEST_F(QtCanvasTest, DrawPictureModes) {
  // Background of the canvas where the picture lands: one column of pure red.
  const Picture picture = make_picture(3, 1, {kWhite, kGreen, 0x808080});
  struct Case {
    PictureMode mode;
    int key;
    std::array<int, 3> expected;
  } cases[] = {
      {PictureMode::Copy, 0, {kWhite, kGreen, 0x808080}},
      {PictureMode::Transparent, kWhite, {kRed, kGreen, 0x808080}},
      {PictureMode::Transparent, kGreen, {kWhite, kRed, 0x808080}},
      {PictureMode::Or, 0, {kWhite, kGreen | kRed, 0x8080FF}},
  };
  for (const Case& c : cases) {
    QtCanvas target(10, 3);
    for (int x = 0; x < 3; ++x) target.set_pixel(4 + x, 1, kRed);
    target.draw_picture(picture, 4, 1, c.mode, c.key);
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(target.pixel(4 + x, 1), c.expected[x]) << "mode " << int(c.mode) << " pixel " << x;
    EXPECT_EQ(target.pixel(7, 1), kWhite);
    EXPECT_EQ(target.pixel(4, 0), kWhite);
  }
}

TEST_F(QtCanvasTest, DrawPictureStretchesByNearestNeighbourAndClips) {
  const Picture picture = make_picture(2, 2, {kRed, kGreen, kBlue, 0});
  canvas.draw_picture(picture, 10, 10, PictureMode::Copy, 0, 6, 4);
  EXPECT_EQ(canvas.pixel(10, 10), kRed);
  EXPECT_EQ(canvas.pixel(12, 11), kRed);
  EXPECT_EQ(canvas.pixel(13, 10), kGreen);
  EXPECT_EQ(canvas.pixel(15, 11), kGreen);
  EXPECT_EQ(canvas.pixel(10, 12), kBlue);
  EXPECT_EQ(canvas.pixel(15, 13), 0);
  EXPECT_EQ(canvas.pixel(16, 13), kWhite);
  EXPECT_EQ(canvas.pixel(15, 14), kWhite);
  // Partly off the canvas on every side: the visible part lands in place.
  canvas.draw_picture(picture, -1, -1, PictureMode::Copy, 0, 0, 0);
  EXPECT_EQ(canvas.pixel(0, 0), 0);
  canvas.draw_picture(picture, 39, 29, PictureMode::Copy, 0, 0, 0);
  EXPECT_EQ(canvas.pixel(39, 29), kRed);
  // A picture whose pixels do not fill its size draws nothing.
  canvas.draw_picture(make_picture(4, 4, {kRed}), 0, 20, PictureMode::Copy);
  EXPECT_EQ(canvas.pixel(0, 20), kWhite);
}

TEST_F(QtCanvasTest, ClearRestoresTheBackgroundPicture) {
  const Picture panel = make_picture(4, 4, std::vector<int32_t>(16, kGreen), "panel");
  canvas.set_background(&panel, kBlue);
  canvas.clear();
  EXPECT_EQ(canvas.pixel(0, 0), kGreen);
  EXPECT_EQ(canvas.pixel(3, 3), kGreen);
  EXPECT_EQ(canvas.pixel(4, 0), kBlue);  // beyond the picture: the background colour
  canvas.set_pen(1, kRed);
  canvas.set_brush(kRed);
  canvas.rectangle(0, 0, 10, 10);
  canvas.clear_rect(2, 2, 6, 5);
  EXPECT_EQ(canvas.pixel(2, 2), kGreen);
  EXPECT_EQ(canvas.pixel(3, 3), kGreen);
  EXPECT_EQ(canvas.pixel(3, 4), kBlue);  // below the picture: the background colour
  EXPECT_EQ(canvas.pixel(5, 4), kBlue);
  EXPECT_EQ(canvas.pixel(6, 4), kRed);  // right and bottom edges left out
  EXPECT_EQ(canvas.pixel(5, 5), kRed);
  EXPECT_EQ(canvas.pixel(1, 1), kRed);
  canvas.clear_rect(-50, -50, 500, 500);  // a rectangle beyond the canvas is cut to it
  EXPECT_EQ(canvas.pixel(39, 29), kBlue);
  // A background copied at set_background: the caller's picture may go.
  {
    Picture temporary = make_picture(1, 1, {0x010203});
    canvas.set_background(&temporary);
  }
  canvas.clear();
  EXPECT_EQ(canvas.pixel(0, 0), 0x010203);
  EXPECT_EQ(canvas.pixel(1, 0), kWhite);
  canvas.set_background(nullptr, kRed);
  canvas.clear();
  EXPECT_EQ(canvas.pixel(0, 0), kRed);
}

// Whole rows are cleared as one span (by memset where the colour's bytes are
// all equal): the rows above and below stay, whatever the colour.
TEST_F(QtCanvasTest, ClearOfWholeRowsTouchesThoseRowsOnly) {
  for (const int colour : {kWhite, 0x000000, kBlue, 0x010203}) {
    SCOPED_TRACE(colour);
    canvas.set_background(nullptr, kRed);
    canvas.clear();
    canvas.set_background(nullptr, colour);
    canvas.clear_rect(0, 3, 40, 6);  // rows 3, 4 and 5
    for (int y = 0; y < 30; ++y) {
      const int expected = y >= 3 && y < 6 ? colour : kRed;
      EXPECT_EQ(canvas.pixel(0, y), expected) << y;
      EXPECT_EQ(canvas.pixel(39, y), expected) << y;
    }
    canvas.clear();
    EXPECT_EQ(canvas.pixel(0, 0), colour);
    EXPECT_EQ(canvas.pixel(39, 29), colour);
  }
}

TEST_F(QtCanvasTest, CopyToAnotherCanvasAndSnapshot) {
  canvas.set_pixel(0, 0, kRed);
  canvas.set_pixel(39, 29, kBlue);
  QtCanvas target(60, 50);
  canvas.copy_to(target, 5, 7);
  EXPECT_EQ(target.pixel(5, 7), kRed);
  EXPECT_EQ(target.pixel(44, 36), kBlue);
  EXPECT_EQ(target.pixel(4, 7), kWhite);

  RecordingCanvas recorder;
  canvas.copy_to(recorder, 2, 3);
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"picture canvas 2 3 copy"});

  Picture shot = canvas.snapshot();
  EXPECT_EQ(shot.width, 40);
  EXPECT_EQ(shot.height, 30);
  EXPECT_EQ(shot.pixel(0, 0), kRed);
  EXPECT_EQ(shot.pixel(39, 29), kBlue);
  EXPECT_EQ(shot.pixel(1, 0), kWhite);
}

TEST_F(QtCanvasTest, ResizeKeepsContentAndShowsBackgroundInNewParts) {
  canvas.set_pixel(39, 29, kRed);
  canvas.set_background(nullptr, kGreen);
  canvas.resize(50, 35);
  EXPECT_EQ(canvas.width(), 50);
  EXPECT_EQ(canvas.height(), 35);
  EXPECT_EQ(canvas.pixel(39, 29), kRed);
  EXPECT_EQ(canvas.pixel(0, 0), kWhite);
  EXPECT_EQ(canvas.pixel(45, 5), kGreen);
  EXPECT_EQ(canvas.pixel(5, 32), kGreen);
  canvas.resize(10, 10);
  EXPECT_EQ(canvas.pixel(9, 9), kWhite);
  EXPECT_EQ(canvas.pixel(39, 29), -1);
}
}  // namespace

// A picture that memory cannot hold leaves the canvas without pixels, and the
// resize says so; the next one that can be had works again.
TEST_F(QtCanvasTest, AResizeThatMemoryCannotHoldFailsAndLeavesNoPixels) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator stops the program where an allocation would fail";
#else
  bool resized = true;
  {
    const MemoryLimit limit(64u << 20);
    ASSERT_TRUE(limit.set());
    resized = canvas.resize(8192, 8192);  // 256 MiB
  }
  EXPECT_FALSE(resized);
  EXPECT_EQ(canvas.width(), 0);
  EXPECT_EQ(canvas.height(), 0);
  EXPECT_TRUE(canvas.image().isNull());
  EXPECT_TRUE(canvas.resize(20, 10));
  EXPECT_EQ(canvas.width(), 20);
  EXPECT_EQ(canvas.pixel(19, 9), kWhite);
#endif
}
