// The built-in pictures as the program finds them among its resources:
// every set complete at its native size, transparent white only where
// something is to be left out, wires' terminal points on drawn posts, opaque
// sub-pictures seamless on their bodies, scale marks under the needles.
#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/drawing_colours.h"
#include "model/geometry.h"
#include "model/model.h"
#include "model/picture_geometry.h"

namespace pg = picture_geometry;

namespace {

constexpr QRgb kKey = 0xFFFFFFu;
// The screw hole in the middle of every binding post: one flat colour.
constexpr QRgb kPostHole = 0x201a14u;

std::string two_digits(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

QImage load(const std::string& name, const char* format = "png") {
  QImage img(QString::fromStdString(":/pictures/" + name + "." + format));
  return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

struct Set {
  std::string name;  // a single picture, or the stem of a numbered set
  int count;         // 0: a single picture
  bool two_digit;    // stem_01 .. or stem_1 ..
  int width, height;
  const char* format;
  bool keyed;  // drawn with white as the transparent colour
};

// Sizes and counts the drawing code relies on; the dry cells and the test
// stand's parts have sizes of their own (below).
const std::vector<Set> kSets = {
    {"fire", 0, false, 35, 57, "png", true},
    {"flask", 7, false, 65, 150, "png", false},
    {"zeroing_marker", 0, false, 5, 5, "png", true},
    {"meter_screw", 10, true, 13, 13, "png", false},
    {"multimeter_dial", 20, true, 65, 64, "png", false},
    {"multimeter_screw", 10, true, 17, 16, "png", false},
    {"red_probe", 0, false, 81, 81, "png", true},
    {"black_probe", 0, false, 81, 81, "png", true},
    {"colour_bar", 0, false, 130, 24, "png", false},
    {"colour_bar_small", 0, false, 195, 36, "png", false},
    {"close_up_face", 5, false, 441, 232, "jpg", false},
    {"close_up_screw", 10, true, 47, 47, "png", false},
    {"close_up_turn_cue", 2, false, 87, 77, "png", true},
    {"multimeter_window_face", 0, false, 420, 612, "jpg", false},
    {"multimeter_window_dial", 20, true, 186, 186, "png", false},
    {"multimeter_window_screw", 10, true, 50, 50, "png", false},
    {"resistance_box_panel", 0, false, 500, 330, "jpg", false},
    {"resistance_box_knob", 10, true, 100, 100, "png", false},
    {"toolbox", 20, true, 71, 23, "png", false},
    {"tool_button", 3, false, 71, 23, "png", false},
    {"palette_page", 2, false, 23, 24, "png", false},
    {"board_symbol", 64, true, 58, 58, "png", true},
    {"board_box", 15, true, 71, 23, "png", false},
    {"board_page", 2, false, 23, 24, "png", false},
    {"diagram_symbol", 59, true, 34, 24, "png", true},
    {"mark", 2, false, 12, 12, "png", false},
};

struct Sized {
  int first, last, width, height;
  bool keyed;
};
const std::vector<Sized> kComponentSizes = {
    {1, 2, 75, 110, true},    {3, 4, 153, 80, true},    {5, 12, 153, 113, true},  {13, 13, 150, 45, true},
    {14, 14, 210, 74, true},  {15, 15, 28, 33, true},   {16, 19, 165, 118, true}, {20, 24, 149, 180, true},
    {25, 25, 72, 34, true},   {26, 26, 144, 34, true},  {27, 27, 216, 34, true},  {28, 28, 288, 34, true},
    {29, 29, 72, 34, true},   {30, 30, 144, 34, true},  {31, 31, 216, 34, true},  {32, 32, 288, 34, true},
    {33, 33, 175, 112, true}, {34, 34, 140, 251, true}, {35, 38, 206, 80, true},  {39, 39, 154, 121, true},
    {40, 51, 100, 158, true}, {52, 57, 200, 200, true}, {58, 58, 99, 44, true},   {59, 66, 153, 113, true},
    {67, 67, 578, 48, true},  {68, 68, 36, 48, true},   {69, 69, 40, 48, true},   {70, 70, 120, 416, true},
    {71, 71, 4, 2, false},
};

std::string component(int i) { return "component_" + two_digits(i); }

// Marks are thin antialiased lines: a pixel they cross is clearly darker
// than the pale scale plate, if not black.
bool dark(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 3 * 190; }

// A keyed picture: pure white only where the background shows, and no body
// pixel so pale that it would pass for the background or fringe it.
void expect_clean_key(const QImage& img, const std::string& name) {
  int key = 0, pale = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QRgb p = rgb(img, x, y);
      if (p == kKey) {
        ++key;
        continue;
      }
      pale += qRed(p) >= 0xFB && qGreen(p) >= 0xFB && qBlue(p) >= 0xFB;
    }
  EXPECT_EQ(pale, 0) << name << ": near-white body pixels";
  EXPECT_GT(key, 0) << name << ": no transparent background at all";
}

TEST(Pictures, ComponentPicturesHaveTheirNativeSizes) {
  std::set<int> seen;
  for (const Sized& s : kComponentSizes)
    for (int i = s.first; i <= s.last; ++i) {
      seen.insert(i);
      QImage img = load(component(i));
      ASSERT_FALSE(img.isNull()) << component(i);
      EXPECT_EQ(img.width(), s.width) << component(i);
      EXPECT_EQ(img.height(), s.height) << component(i);
      if (s.keyed) expect_clean_key(img, component(i));
    }
  EXPECT_EQ(seen.size(), 71u);
  EXPECT_TRUE(load(component(72)).isNull());
  EXPECT_TRUE(load(component(0)).isNull());
}

TEST(Pictures, EverySetIsCompleteAtItsSize) {
  for (const Set& s : kSets) {
    std::vector<std::string> names;
    if (s.count == 0) names.push_back(s.name);
    for (int i = 1; i <= s.count; ++i)
      names.push_back(s.name + "_" + (s.two_digit ? two_digits(i) : std::to_string(i)));
    // The last flask picture is the magnifier's liquid strip (its own test).
    if (s.name == "flask") names.pop_back();
    for (const std::string& name : names) {
      QImage img = load(name, s.format);
      ASSERT_FALSE(img.isNull()) << name;
      EXPECT_EQ(img.width(), s.width) << name;
      EXPECT_EQ(img.height(), s.height) << name;
      if (s.keyed) expect_clean_key(img, name);
    }
    if (s.count) {
      std::string past = s.name + "_" + (s.two_digit ? two_digits(s.count + 1) : std::to_string(s.count + 1));
      EXPECT_TRUE(load(past, s.format).isNull()) << past << " should not exist";
    }
  }
}

TEST(Pictures, LiquidStripsAreOpaqueColour) {
  // Drawn opaque and stretched: every pixel must be the liquid, none white.
  for (auto [name, w, h] : {std::tuple{"flask_7", 15, 1}, std::tuple{"component_71", 4, 2}}) {
    QImage img = load(name);
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_EQ(img.width(), w);
    EXPECT_EQ(img.height(), h);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        QRgb p = rgb(img, x, y);
        EXPECT_GT(qRed(p), qGreen(p) + 60) << name << " is not red at " << x << "," << y;
      }
  }
}

// Every terminal point that the hit tests give for a component lies on the
// screw hole of a post drawn in its picture. Points the tables put on the
// picture's very edge (dry cells, the diode's long leg) are allowed to find
// the hole up to three pixels inside.
struct Case {
  const char* kind;
  int state, aux_state, picture;
};

std::vector<std::pair<int, int>> terminal_points_of(const Component& c, int w, int h) {
  init_global_data();
  Component placed = c;
  placed.id = "X1";
  experiment.components.push_back(placed);
  std::set<std::pair<int, int>> points;
  for (int y = -30; y < h + 30; ++y)
    for (int x = -30; x < w + 30; ++x) {
      std::string terminal;
      int px = 0, py = 0;
      if (hit_test_terminal(1, x, y, terminal, px, py)) points.insert({px, py});
    }
  return {points.begin(), points.end()};
}

bool hole_near(const QImage& img, int px, int py, int reach) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      int x = px + dx, y = py + dy;
      if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && rgb(img, x, y) == kPostHole) return true;
    }
  return false;
}

TEST(Pictures, TerminalPointsLieOnDrawnPosts) {
  const Case cases[] = {
      {"电源", 0, 0, 1},     {"电源", 0, 1, 2},    {"电源", 1, 0, 25},     {"电源", 2, 0, 26},   {"电源", 3, 0, 27},
      {"电源", 4, 0, 28},    {"电源", 1, 1, 29},   {"电源", 2, 1, 30},     {"电源", 3, 1, 31},   {"电源", 4, 1, 32},
      {"电源", 5, 0, 52},    {"电源", 6, 0, 53},   {"电源", 7, 0, 54},     {"电源", 5, 1, 55},   {"电源", 6, 1, 56},
      {"电源", 7, 1, 57},    {"开关", 0, 0, 3},    {"开关", 1, 0, 4},      {"双掷", 0, 0, 35},   {"双掷", 1, 0, 36},
      {"双掷", 2, 0, 37},    {"双掷", 3, 0, 38},   {"电铃", 0, 0, 39},     {"电阻", 0, 0, 13},   {"电阻箱", 0, 0, 33},
      {"变阻器", 50, 0, 14}, {"接线柱", 0, 0, 58}, {"电热烧瓶", 0, 0, 70}, {"流计单", 0, 1, 20}, {"流表单", 0, 1, 21},
      {"压表单", 0, 1, 22},  {"流表双", 0, 1, 23}, {"压表双", 0, 1, 24},
  };
  int checked = 0;
  auto check = [&](const Component& c, int picture) {
    QImage img = load(component(picture));
    ASSERT_FALSE(img.isNull()) << picture;
    auto points = terminal_points_of(c, img.width(), img.height());
    size_t expected = 2;
    if (c.kind == "接线柱") expected = 1;
    if (c.kind == "双掷" || c.kind == "流表双" || c.kind == "压表双") expected = 3;
    if (c.kind == "变阻器") expected = 4;
    EXPECT_EQ(points.size(), expected) << component(picture);
    for (auto [px, py] : points) {
      bool on_edge = px <= 0 || py <= 0 || px >= img.width() - 1 || py >= img.height() - 1;
      int cx = std::clamp(px, 0, img.width() - 1), cy = std::clamp(py, 0, img.height() - 1);
      EXPECT_TRUE(hole_near(img, cx, cy, on_edge ? 3 : 0))
          << component(picture) << " (" << c.kind << " state " << c.state << "/" << c.aux_state
          << "): no post under the terminal point " << px << "," << py;
      ++checked;
    }
  };
  for (const Case& k : cases) {
    Component c;
    c.kind = k.kind;
    c.state = k.state;
    c.aux_state = k.aux_state;
    check(c, k.picture);
  }
  for (int lamp : {5, 6, 11, 12, 59, 60, 65, 66}) {
    Component c;
    c.kind = lamp < 59 ? "电灯" : "温变电灯";
    check(c, lamp);
  }
  for (int frame = 16; frame <= 19; ++frame) {
    Component c;
    c.kind = "电动机";
    check(c, frame);
  }
  for (int p = 40; p <= 51; ++p) {
    Component c;
    c.kind = "二极管";
    c.aux_state = (p - 40) / 2 % 2;
    check(c, p);
  }
  EXPECT_GT(checked, 100);
}

TEST(Pictures, TestStandClipsCarryTheirTerminalPosts) {
  // The stand's terminals move with its clips: (left clip + 17, 17) and
  // (right clip + 26, 17), each on the clip's own picture.
  init_global_data();
  Component stand;
  stand.id = "R1";
  stand.kind = "电阻测试";
  stand.state = 106;
  stand.aux_state = 428;
  experiment.components.push_back(stand);
  std::string terminal;
  int px = 0, py = 0;
  ASSERT_TRUE(hit_test_terminal(1, 106 + 17, 17, terminal, px, py));
  EXPECT_EQ(rgb(load(component(68)), px - 106, py), kPostHole);
  ASSERT_TRUE(hit_test_terminal(1, 428 + 26, 17, terminal, px, py));
  EXPECT_EQ(rgb(load(component(69)), px - 428, py), kPostHole);
}

// An opaque sub-picture drawn over its body must not show a seam: its
// outermost ring of pixels is the body's own.
void expect_seamless(const std::string& piece, const QImage& body, int at_x, int at_y) {
  QImage img = load(piece);
  ASSERT_FALSE(img.isNull()) << piece;
  int differing = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (x != 0 && y != 0 && x != img.width() - 1 && y != img.height() - 1) continue;
      differing += rgb(img, x, y) != rgb(body, at_x + x, at_y + y);
    }
  EXPECT_EQ(differing, 0) << piece << " shows a seam on its body";
}

TEST(Pictures, MultimeterLeadsRunFromSocketsToProbes) {
  // The coiled leads start in the body's sockets and end on the probes'
  // far ends; the probes' tips are their pictures' outer corners.
  QImage body = load(component(34));
  for (int x : {pg::kMultimeterBlackSocketX, pg::kMultimeterRedSocketX})
    EXPECT_TRUE(dark(rgb(body, x, pg::kMultimeterSocketY))) << "no socket at x " << x;
  QImage red = load("red_probe"), black = load("black_probe");
  EXPECT_NE(rgb(red, 0, 80), kKey);
  EXPECT_NE(rgb(red, 76, 4), kKey);
  EXPECT_NE(rgb(black, 80, 80), kKey);
  EXPECT_NE(rgb(black, 4, 4), kKey);
  EXPECT_EQ(rgb(red, 80, 80), kKey);
  EXPECT_EQ(rgb(black, 0, 80), kKey);
}

TEST(Pictures, OpaqueSubPicturesMatchTheirBodies) {
  for (int meter = 20; meter <= 24; ++meter) {
    QImage body = load(component(meter));
    for (int i = 1; i <= 10; ++i)
      expect_seamless("meter_screw_" + two_digits(i), body, pg::kMeterScrewX, pg::kMeterScrewY);
  }
  QImage multimeter = load(component(34));
  for (int i = 1; i <= 20; ++i)
    expect_seamless("multimeter_dial_" + two_digits(i), multimeter, pg::kMultimeterDialX, pg::kMultimeterDialY);
  for (int i = 1; i <= 10; ++i)
    expect_seamless("multimeter_screw_" + two_digits(i), multimeter, pg::kMultimeterScrewX, pg::kMultimeterScrewY);
}

TEST(Pictures, WindowSubPicturesMatchTheirFaces) {
  // The multimeter window's face is a JPEG, so its pixels carry a little
  // compression noise: the dial's and screw's rims must match it closely.
  QImage face = load("multimeter_window_face", "jpg");
  ASSERT_FALSE(face.isNull());
  auto rim_difference = [&](const std::string& piece, int at_x, int at_y) {
    QImage img = load(piece);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (x != 0 && y != 0 && x != img.width() - 1 && y != img.height() - 1) continue;
        QRgb a = rgb(img, x, y), b = rgb(face, at_x + x, at_y + y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        ++count;
      }
    return sum / (3 * count);
  };
  for (int i = 1; i <= 20; ++i)
    EXPECT_LT(rim_difference("multimeter_window_dial_" + two_digits(i), pg::kWindowDialX, pg::kWindowDialY), 4.0) << i;
  for (int i = 1; i <= 10; ++i)
    EXPECT_LT(rim_difference("multimeter_window_screw_" + two_digits(i), pg::kWindowScrewX, pg::kWindowScrewY), 4.0)
        << i;
  // The close-up's screw sits on the window's white, below the face.
  for (int i = 1; i <= 10; ++i) {
    QImage screw = load("close_up_screw_" + two_digits(i));
    for (int k = 0; k < 47; ++k) {
      EXPECT_EQ(rgb(screw, k, 0), kKey) << i;
      EXPECT_EQ(rgb(screw, 0, k), kKey) << i;
    }
  }
}

TEST(Pictures, ResistanceBoxKnobsShowTheirDigitAtTheMark) {
  // The knobs are ORed onto the panel: black must be pure black (it leaves
  // the panel alone), and the panel's seats under them black as well.
  QImage panel = load("resistance_box_panel", "jpg");
  const int seats[5][2] = {{82, 74}, {248, 74}, {416, 74}, {165, 238}, {331, 238}};
  for (auto& c : seats) {
    QRgb p = rgb(panel, c[0] + 45, c[1]);
    EXPECT_LT(qRed(p) + qGreen(p) + qBlue(p), 3 * 12) << "seat at " << c[0] << "," << c[1] << " is not black";
  }
  for (int d = 0; d < 10; ++d) {
    QImage knob = load("resistance_box_knob_" + two_digits(d + 1));
    EXPECT_EQ(rgb(knob, 0, 0), 0u);
    EXPECT_EQ(rgb(knob, 99, 99), 0u);
  }
  // Different digits at the mark: the pictures differ in the lower sector.
  auto lower_sector = [](const QImage& img) {
    QByteArray b;
    for (int y = 82; y < 98; ++y)
      for (int x = 40; x < 60; ++x) b.append(static_cast<char>(qGray(img.pixel(x, y)) > 128));
    return b;
  };
  std::set<QByteArray> distinct;
  for (int d = 1; d <= 10; ++d) distinct.insert(lower_sector(load("resistance_box_knob_" + two_digits(d))));
  EXPECT_EQ(distinct.size(), 10u);
}

TEST(Pictures, CloseUpScalesLieUnderTheNeedle) {
  for (int face = 1; face <= 5; ++face) {
    QImage img = load("close_up_face_" + std::to_string(face), "jpg");
    for (int k = 0; k <= 30; ++k) {
      double angle = (pg::kMeterRestAngle + pg::kMeterSwing * k / 30) * radians_per_degree;
      int x = static_cast<int>(std::cos(angle) * 205 + pg::kCloseUpPivotX);
      int y = static_cast<int>(std::sin(angle) * 205 + pg::kCloseUpPivotY);
      bool near = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) near |= dark(rgb(img, x + dx, y + dy));
      EXPECT_TRUE(near) << "close_up_face_" << face << ": no mark at step " << k;
    }
  }
}

// The colour bars show the program's swatches where it says they lie: every
// pixel of a swatch, in both sizes, is the swatch's colour, so a press
// anywhere on it picks that colour.
TEST(Pictures, ColourBarsShowTheSwatchesWhereTheyLie) {
  const struct {
    const char* name;
    int width, height;
  } bars[] = {{"colour_bar", 130, 24}, {"colour_bar_small", 195, 36}};
  for (const auto& bar : bars) {
    SCOPED_TRACE(bar.name);
    const QImage img = load(bar.name);
    ASSERT_EQ(img.size(), QSize(bar.width, bar.height));
    int covered = 0;
    for (int row = 0; row < kColourBarRows; ++row)
      for (int column = 0; column < kColourBarColumns; ++column) {
        const ColourBarSwatch r = colour_bar_swatch(row, column, bar.width, bar.height);
        const char* colour = row ? kColourBarBottomRow[column] : kColourBarTopRow[column];
        const QRgb want = QColor(QString::fromLatin1(colour)).rgb() & 0xFFFFFFu;
        int wrong = 0;
        for (int y = r.top; y < r.bottom; ++y)
          for (int x = r.left; x < r.right; ++x) wrong += rgb(img, x, y) != want ? 1 : 0;
        EXPECT_EQ(wrong, 0) << "row " << row << " column " << column << " " << colour;
        covered += (r.right - r.left) * (r.bottom - r.top);
      }
    EXPECT_EQ(covered, bar.width * bar.height);  // the swatches fill the bar
  }
}

// The page-turn labels' pictures stand on the grounds their windows paint
// around them (the program's kPaletteGround and kBoardBoxGround): the main
// window's grey-green, RGB 128, 160, 128, and the board's blue, RGB 0, 128,
// 192.
TEST(Pictures, PageTurnPicturesStandOnTheirPalettesGround) {
  const struct {
    const char* name;
    GroundColour ground;
    QRgb rgb;
  } pages[] = {{"palette_page_1", kPaletteGround, qRgb(128, 160, 128)},
               {"palette_page_2", kPaletteGround, qRgb(128, 160, 128)},
               {"board_page_1", kBoardBoxGround, qRgb(0, 128, 192)},
               {"board_page_2", kBoardBoxGround, qRgb(0, 128, 192)}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    EXPECT_EQ(qRgb(page.ground.red, page.ground.green, page.ground.blue), page.rgb);
    const QImage img = load(page.name);
    ASSERT_EQ(img.size(), QSize(23, 24));
    for (const QPoint corner : {QPoint(0, 0), QPoint(22, 0), QPoint(0, 23), QPoint(22, 23)})
      EXPECT_EQ(rgb(img, corner.x(), corner.y()), page.rgb & 0xFFFFFFu) << corner.x() << "," << corner.y();
  }
}

TEST(Pictures, CursorsAndToolbarIconsHaveRealTransparency) {
  // Pointers and toolbar buttons are shown by the toolkit itself, so they
  // keep an alpha channel instead of a key colour.
  const std::pair<const char*, int> pictures[] = {{"cursor_1", 32},   {"cursor_2", 32},   {"toolbar_00", 24},
                                                  {"toolbar_01", 24}, {"toolbar_02", 24}, {"toolbar_04", 24},
                                                  {"toolbar_05", 24}, {"toolbar_06", 24}, {"toolbar_07", 24},
                                                  {"toolbar_08", 24}, {"toolbar_10", 24}};
  for (auto [name, size] : pictures) {
    QImage img(QString(":/pictures/") + name + ".png");
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_EQ(img.width(), size) << name;
    EXPECT_EQ(img.height(), size) << name;
    ASSERT_TRUE(img.hasAlphaChannel()) << name;
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << name;
  }
  // The hot spots lie on the drawn tool: the eraser's corner, the brush's tip.
  QImage eraser(":/pictures/cursor_1.png"), brush(":/pictures/cursor_2.png");
  EXPECT_GT(qAlpha(eraser.pixel(7, 13)), 128);
  EXPECT_GT(qAlpha(brush.pixel(12, 25)), 128);
}

// Board symbols: a lead reaches the picture's edge on every side where the
// shape code has a terminal (the board's 2-px stubs join it there), and no
// other side has one.
TEST(Pictures, BoardSymbolLeadsMeetTheTerminalStubs) {
  // Sides left, right, top, bottom per shape code 1..64.
  const char* sides[64] = {"LR",  "LR",  "TB",  "TB",  "LR",  "LR",  "TB",  "TB", "LRT", "LRT", "LRT", "LRB", "LRB",
                           "LRB", "LTB", "LTB", "LTB", "RTB", "RTB", "RTB", "LR", "TB",  "LR",  "TB",  "LR",  "TB",
                           "LR",  "TB",  "LRT", "LRB", "LTB", "RTB", "LR",  "TB", "LR",  "LR",  "TB",  "TB",  "LR",
                           "LR",  "TB",  "TB",  "LR",  "LR",  "TB",  "TB",  "LR", "LR",  "TB",  "TB",  "LT",  "RT",
                           "LB",  "RB",  "LT",  "LB",  "RT",  "RB",  "LR",  "TB", "LR",  "LR",  "TB",  "TB"};
  for (int code = 1; code <= 64; ++code) {
    QImage img = load("board_symbol_" + two_digits(code));
    ASSERT_FALSE(img.isNull()) << code;
    const std::string want = sides[code - 1];
    const std::pair<char, std::pair<int, int>> edges[] = {
        {'L', {0, 29}}, {'R', {57, 29}}, {'T', {29, 0}}, {'B', {29, 57}}};
    for (auto [side, at] : edges) {
      bool lead = rgb(img, at.first, at.second) != kKey;
      EXPECT_EQ(lead, want.find(side) != std::string::npos) << "board_symbol_" << two_digits(code) << " side " << side;
    }
  }
}

// With poles hidden the board paints three one-pixel white lines over each
// meter picture (canvas offset (a + 1, b + 1) from the element's corner);
// they must take away the whole + and - marks and nothing else is there.
TEST(Pictures, BoardMeterMarksVanishUnderThePoleCovers) {
  struct Cover {
    int x1, y1, x2, y2;
  };
  const Cover covers[4][3] = {
      {{7, 23, 12, 23}, {47, 23, 53, 23}, {9, 21, 9, 26}},
      {{7, 23, 12, 23}, {47, 23, 53, 23}, {50, 21, 50, 26}},
      {{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 9, 39, 9}},
      {{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 50, 39, 50}},
  };
  for (int code = 35; code <= 64; ++code) {
    if (code > 46 && code < 61) continue;
    int which = code >= 61 ? code - 61 : (code - 35) % 4;
    QImage img = load("board_symbol_" + two_digits(code));
    int marks_before = 0;
    for (const Cover& c : covers[which])
      for (int y = c.y1; y <= c.y2; ++y)
        for (int x = c.x1; x <= c.x2; ++x) {
          // The line from (x1, y1) to (x2, y2) without its last point.
          if ((x == c.x2 && c.x1 != c.x2) || (y == c.y2 && c.y1 != c.y2)) continue;
          marks_before += rgb(img, x - 1, y - 1) != kKey;
          img.setPixel(x - 1, y - 1, kKey);
        }
    EXPECT_GT(marks_before, 8) << code << ": the covers hit no marks";
    // Where the marks stand, only the key is left.
    bool horizontal = which < 2;
    for (int y = 0; y < 58; ++y)
      for (int x = 0; x < 58; ++x) {
        bool in_mark_area =
            horizontal ? (y >= 15 && y <= 26 && (x <= 16 || x >= 42)) : (x >= 31 && x <= 40 && (y <= 16 || y >= 42));
        if (in_mark_area) {
          EXPECT_EQ(rgb(img, x, y), kKey) << "board_symbol_" << code << " at " << x << "," << y;
        }
      }
  }
}

TEST(Pictures, DiagramSymbolLeadsMeetTheDrawersLeads) {
  for (int k = 1; k <= 59; ++k) {
    QImage img = load("diagram_symbol_" + two_digits(k));
    ASSERT_FALSE(img.isNull()) << k;
    EXPECT_NE(rgb(img, 0, 12), kKey) << k << ": no left lead";
    EXPECT_NE(rgb(img, 33, 12), kKey) << k << ": no right lead";
    bool top = k >= 5 && k <= 7 ? true : k == 36;
    bool bottom = k >= 8 && k <= 10 ? true : k == 37;
    EXPECT_EQ(rgb(img, 17, 0) != kKey, top) << k << ": third lead at the top";
    EXPECT_EQ(rgb(img, 17, 23) != kKey, bottom) << k << ": third lead at the bottom";
  }
}

// The diagram's mirrored symbols are their partners turned left to right
// (the silhouettes agree but for a stray edge pixel of the smoothing), and
// the light-emitting diodes carry two rays above the bar, where the plain
// diodes have nothing.
TEST(Pictures, DiagramMirrorPairsAndLightRays) {
  const std::pair<int, int> mirrors[] = {{1, 2},   {20, 22}, {21, 23}, {24, 27}, {25, 28},
                                         {26, 29}, {41, 42}, {43, 44}, {56, 57}, {58, 59}};
  for (auto [k, mirrored] : mirrors) {
    QImage a = load("diagram_symbol_" + two_digits(k));
    QImage b = load("diagram_symbol_" + two_digits(mirrored));
    int differing = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 34; ++x) differing += (rgb(a, x, y) == kKey) != (rgb(b, 33 - x, y) == kKey);
    EXPECT_LE(differing, 2) << k << " / " << mirrored;
  }
  auto dark_above_bar = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 34; ++x) n += qGray(img.pixel(x, y)) < 96;
    return n;
  };
  EXPECT_GE(dark_above_bar(load("diagram_symbol_56")), 12);
  EXPECT_GE(dark_above_bar(load("diagram_symbol_57")), 12);
  EXPECT_EQ(dark_above_bar(load("diagram_symbol_58")), 0);
  EXPECT_EQ(dark_above_bar(load("diagram_symbol_59")), 0);
  // Each ray ends in a corner: its tip has a dark neighbour to the left and below.
  QImage led = load("diagram_symbol_56");
  for (int tip_x : {21, 27}) {
    EXPECT_LT(qGray(led.pixel(tip_x, 3)), 96) << tip_x;
    EXPECT_LT(qGray(led.pixel(tip_x - 1, 3)), 96) << tip_x;
    EXPECT_LT(qGray(led.pixel(tip_x, 4)), 96) << tip_x;
  }
}

TEST(Pictures, SubPicturesDifferByTheirState) {
  // Ten screw phases and twenty dial positions must each look different.
  for (auto [stem, count] : {std::pair{"meter_screw_", 10}, std::pair{"multimeter_dial_", 20},
                             std::pair{"multimeter_screw_", 10}, std::pair{"close_up_screw_", 10},
                             std::pair{"multimeter_window_dial_", 20}, std::pair{"multimeter_window_screw_", 10}}) {
    std::set<QByteArray> distinct;
    for (int i = 1; i <= count; ++i) {
      QImage img = load(stem + two_digits(i));
      distinct.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(count)) << stem;
  }
}

// A needle drawn with the meter's own numbers at a scale fraction f points
// at a tick: the pixel a little inside the scale arc along that needle is
// dark on every mark of the scale.
TEST(Pictures, MeterScaleMarksLieUnderTheNeedle) {
  for (int meter = 20; meter <= 24; ++meter) {
    QImage img = load(component(meter));
    for (int k = 0; k <= 30; ++k) {
      double angle = (pg::kMeterRestAngle + pg::kMeterSwing * k / 30) * radians_per_degree;
      // 68 px out: inside every tick, inside the needle's 76 px.
      int x = static_cast<int>(std::cos(angle) * 68 + pg::kMeterPivotX);
      int y = static_cast<int>(std::sin(angle) * 68 + pg::kMeterPivotY);
      // The needle is drawn between integer points, the marks on exact
      // rays: they may differ by a pixel, no more.
      bool near = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) near |= dark(rgb(img, x + dx, y + dy));
      EXPECT_TRUE(near) << component(meter) << ": no mark at step " << k;
    }
    // Between two marks the scale plate shows.
    double half = (pg::kMeterRestAngle + pg::kMeterSwing * 0.5 / 30) * radians_per_degree;
    EXPECT_FALSE(dark(rgb(img, static_cast<int>(std::cos(half) * 68 + pg::kMeterPivotX + 0.5),
                          static_cast<int>(std::sin(half) * 68 + pg::kMeterPivotY + 0.5))))
        << component(meter);
  }
}

TEST(Pictures, MultimeterScaleEndsUnderTheNeedle) {
  // Full-scale current or voltage swings the needle 90 degrees from rest.
  QImage img = load(component(34));
  for (int k = 0; k <= 50; k += 5) {
    double angle = (pg::kMultimeterRestAngle + pg::kMultimeterSwing * k / 50) * radians_per_degree;
    int x = static_cast<int>(std::cos(angle) * 51 + pg::kMultimeterPivotX);
    int y = static_cast<int>(std::sin(angle) * 51 + pg::kMultimeterPivotY);
    bool near = false;
    for (int dx = 0; dx <= 1; ++dx)
      for (int dy = 0; dy <= 1; ++dy) near |= dark(rgb(img, x + dx, y + dy));
    EXPECT_TRUE(near) << "no DC mark at step " << k;
  }
  // The window's face: the same scale three times larger, every step marked.
  QImage face = load("multimeter_window_face", "jpg");
  for (int k = 0; k <= 50; ++k) {
    double angle = (pg::kMultimeterRestAngle + pg::kMultimeterSwing * k / 50) * radians_per_degree;
    int x = static_cast<int>(std::cos(angle) * 150 + pg::kWindowPivotX);
    int y = static_cast<int>(std::sin(angle) * 150 + pg::kWindowPivotY);
    bool near = false;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) near |= dark(rgb(face, x + dx, y + dy));
    EXPECT_TRUE(near) << "window: no DC mark at step " << k;
  }
}

TEST(Pictures, FlaskScaleMarksMatchTheLiquid) {
  // The program's liquid top for t degrees is row 207 - 2t: a mark every
  // ten degrees of the scale's 0..80 sits on that row beside the tube.
  QImage flask = load(component(70));
  for (int t = 0; t <= 80; t += 10) {
    int row = static_cast<int>(pg::kFlaskZeroRow - pg::kFlaskPixelsPerDegree * t);
    bool mark = false;
    for (int x = 63; x <= 68; ++x) mark |= dark(rgb(flask, x, row));
    EXPECT_TRUE(mark) << "no mark for " << t << " degrees";
  }
  // The magnifier: the band's base at row 124, one degree every 10 rows.
  for (int band = 1; band <= 6; ++band) {
    QImage scale = load("flask_" + std::to_string(band));
    for (int deg = 0; deg <= 10; ++deg) {
      int row = static_cast<int>(pg::kMagnifierBaseRow - pg::kMagnifierPixelsPerDegree * deg);
      EXPECT_TRUE(dark(rgb(scale, static_cast<int>(pg::kMagnifierLiquidX) - 4, row)))
          << "flask_" << band << ": no mark for +" << deg;
    }
  }
}

TEST(Pictures, FlaskThermometerReadsToEightyAndEndsWhereTheColumnStops) {
  // The usage text's scale is 0..80 degrees: its top mark on row
  // 207 - 2 * 80 = 47, and nothing marks 90 or 100 (rows 27 and 7). The
  // column stops at 86 degrees, its top on row 207 - 2 * 86 = 35: the bore
  // ends there, so the glass closes over it at most 4 rows higher and a full
  // column stands at the very top of the tube.
  QImage flask = load(component(70));
  auto mark_on = [&](int row) {
    bool mark = false;
    for (int x = 63; x <= 68; ++x) mark |= dark(rgb(flask, x, row));
    return mark;
  };
  EXPECT_TRUE(mark_on(47)) << "80 degrees";
  EXPECT_FALSE(mark_on(27)) << "90 degrees";
  EXPECT_FALSE(mark_on(7)) << "100 degrees";
  // The tube's glass is bluish grey; the scale card behind it and the
  // background are not.
  auto glass = [&](int row) {
    QRgb p = rgb(flask, 60, row);
    return qBlue(p) > qRed(p) + 4;
  };
  int top = 0;
  while (top < 416 && !glass(top)) ++top;
  EXPECT_GE(top, 31) << "the tube goes on above the column's highest top";
  EXPECT_LE(top, 35) << "the column's highest top stands outside the tube";
  for (int row = top; row <= 208; ++row) ASSERT_TRUE(glass(row)) << "the tube breaks off at row " << row;
}

TEST(Pictures, TestStandRulerCountsFromTheNewStandsLeftContact) {
  // A new stand's contacts stand 50 cm apart on the ruler: 142 and 435.
  QImage stand = load(component(67));
  for (int cm = 0; cm <= 70; cm += 5) {
    int x = static_cast<int>(pg::kStandRulerZeroX + cm * pg::kStandPixelsPerCm);
    bool mark = false;
    for (int y = 30; y < 46; ++y) mark |= dark(rgb(stand, x, y));
    EXPECT_TRUE(mark) << "no ruler mark at " << cm << " cm";
  }
}

}  // namespace
