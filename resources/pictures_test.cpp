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

#include "board/board_globals.h"
#include "board/board_model.h"
#include "model/area_pictures.h"
#include "model/board_geometry.h"
#include "model/drawing_colours.h"
#include "model/geometry.h"
#include "model/lamp.h"
#include "model/leaf_pictures.h"
#include "model/model.h"
#include "model/picture_geometry.h"
#include "platform/pictures.h"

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
  PictureSize size;
  const char* format;
  bool keyed;  // drawn with white as the transparent colour
};

// Sizes and counts the drawing code relies on, the sizes as the program
// holds them; the component pictures have their table of their own (below).
const std::vector<Set> kSets = {
    {"fire", 0, false, kFirePictureSize, "png", true},
    {"flask", 7, false, kFlaskScalePictureSize, "png", false},
    {"zeroing_marker", 0, false, kZeroingMarkerPictureSize, "png", true},
    {"meter_screw", 10, true, kMeterScrewPictureSize, "png", false},
    {"multimeter_dial", 20, true, kMultimeterDialPictureSize, "png", false},
    {"multimeter_screw", 10, true, kMultimeterScrewPictureSize, "png", false},
    {"red_probe", 0, false, kProbePictureSize, "png", true},
    {"black_probe", 0, false, kProbePictureSize, "png", true},
    {"colour_bar", 0, false, kColourBarPictureSize, "png", false},
    {"colour_bar_small", 0, false, kLargeColourBarPictureSize, "png", false},
    {"close_up_face", 5, false, kCloseUpFacePictureSize, "jpg", false},
    {"close_up_screw", 10, true, kCloseUpScrewPictureSize, "png", false},
    {"close_up_turn_cue", 2, false, kCloseUpCuePictureSize, "png", true},
    {"multimeter_window_face", 0, false, kMultimeterWindowFacePictureSize, "jpg", false},
    {"multimeter_window_dial", 20, true, kMultimeterWindowDialPictureSize, "png", false},
    {"multimeter_window_screw", 10, true, kMultimeterWindowScrewPictureSize, "png", false},
    {"resistance_box_panel", 0, false, kResistanceBoxPanelPictureSize, "jpg", false},
    {"resistance_box_knob", 10, true, kResistanceBoxKnobPictureSize, "png", false},
    {"toolbox", 20, true, kPaletteFacePictureSize, "png", false},
    {"tool_button", 3, false, kPaletteFacePictureSize, "png", false},
    {"palette_page", 2, false, kPalettePagePictureSize, "png", false},
    {"board_symbol", kBoardPictureCount, true, {kBoardSymbolSize, kBoardSymbolSize}, "png", true},
    {"board_box", kBoardBoxEntries, true, kPaletteFacePictureSize, "png", false},
    {"board_page", 2, false, kPalettePagePictureSize, "png", false},
    {"diagram_symbol", kDiagramSymbolCount, true, {kLeafPictureWidth, kLeafPictureHeight}, "png", true},
    {"mark", 2, false, {12, 12}, "png", false},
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

// Every component picture has the size the program lays its hit boxes and
// terminals out on; all are keyed but the liquid, which is drawn stretched.
TEST(Pictures, ComponentPicturesHaveTheirNativeSizes) {
  for (int i = 1; i <= kComponentPictureCount; ++i) {
    QImage img = load(component(i));
    ASSERT_FALSE(img.isNull()) << component(i);
    EXPECT_EQ(img.width(), component_picture_size(i).w) << component(i);
    EXPECT_EQ(img.height(), component_picture_size(i).h) << component(i);
    if (i != kFlaskLiquidPicture) expect_clean_key(img, component(i));
  }
  EXPECT_TRUE(load(component(kComponentPictureCount + 1)).isNull());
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
      EXPECT_EQ(img.width(), s.size.w) << name;
      EXPECT_EQ(img.height(), s.size.h) << name;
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
  for (auto [name, size] : {std::pair{std::string("flask_7"), kFlaskLiquidPictureSize},
                            std::pair{component(kFlaskLiquidPicture), component_picture_size(kFlaskLiquidPicture)}}) {
    QImage img = load(name);
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_EQ(img.width(), size.w);
    EXPECT_EQ(img.height(), size.h);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        QRgb p = rgb(img, x, y);
        EXPECT_GT(qRed(p), qGreen(p) + 60) << name << " is not red at " << x << "," << y;
      }
  }
}

// Every terminal point that the hit tests give for a component lies on the
// screw hole of a post drawn in the picture the program shows for it.
// Points the tables put on the picture's very edge (dry cells, the diode's
// long leg) are allowed to find the hole up to three pixels inside.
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
  std::vector<Case> cases = {
      {"开关", 0, 0, kSwitchOpenPicture}, {"开关", 1, 0, kSwitchClosedPicture}, {"电铃", 0, 0, kBellPicture},
      {"电阻", 0, 0, kResistorPicture},   {"电阻箱", 0, 0, kResistanceBoxPicture}, {"变阻器", 50, 0, kRheostatPicture},
      {"接线柱", 0, 0, kTerminalPostPicture}, {"电热烧瓶", 0, 0, kFlaskPicture},
  };
  for (int state = 0; state <= 7; ++state)
    for (int orientation = 0; orientation <= 1; ++orientation)
      cases.push_back({"电源", state, orientation, supply_picture(state, orientation)});
  for (int position = 0; position <= 3; ++position) cases.push_back({"双掷", position, 0, double_throw_picture(position)});
  for (const char* meter : {"流计单", "流表单", "压表单", "流表双", "压表双"})
    cases.push_back({meter, 0, 1, meter_body_picture(meter)});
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
  // Every lamp picture, dark to burnt.
  for (int look = 0; look <= kLampBurnt; ++look) {
    Component c;
    c.kind = "电灯";
    check(c, kLampDarkPicture + look);
    c.kind = "温变电灯";
    check(c, kThermalLampDarkPicture + look);
  }
  for (int frame = 16; frame <= 19; ++frame) {
    Component c;
    c.kind = "电动机";
    check(c, frame);
  }
  for (int colour = 0; colour <= 2; ++colour)
    for (int orientation = 0; orientation <= 1; ++orientation)
      for (bool lit : {false, true}) {
        Component c;
        c.kind = "二极管";
        c.aux_state = orientation;
        check(c, diode_picture(colour, orientation, lit));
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
  EXPECT_EQ(rgb(load(component(kStandLeftClipPicture)), px - 106, py), kPostHole);
  ASSERT_TRUE(hit_test_terminal(1, 428 + 26, 17, terminal, px, py));
  EXPECT_EQ(rgb(load(component(kStandRightClipPicture)), px - 428, py), kPostHole);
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
  QImage body = load(component(kMultimeterPicture));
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
  for (const char* meter : {"流计单", "流表单", "压表单", "流表双", "压表双"}) {
    QImage body = load(component(meter_body_picture(meter)));
    for (int i = 1; i <= 10; ++i)
      expect_seamless("meter_screw_" + two_digits(i), body, pg::kMeterScrewX, pg::kMeterScrewY);
  }
  QImage multimeter = load(component(kMultimeterPicture));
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
  // The seats lie under the window's knobs: black at each ring's centre and
  // across the ring, nearly out to the knob picture's edges on that row.
  QImage panel = load("resistance_box_panel", "jpg");
  for (const auto& k : pg::kResistanceBoxKnobs)
    for (int x : {k.centre_x, k.picture_x + 4, k.picture_x + kResistanceBoxKnobPictureSize.w - 5}) {
      QRgb p = rgb(panel, x, k.centre_y);
      EXPECT_LT(qRed(p) + qGreen(p) + qBlue(p), 3 * 12)
          << "seat of the knob at " << k.centre_x << "," << k.centre_y << " is not black at x " << x;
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

// Board symbols: a lead reaches the picture's edge, on its middle line, on
// every side where the shape code has a terminal (the board's 2-px stubs
// join it there), and no other side has one. The circle pictures have the
// leads of the motor's and the meters' codes they are drawn for.
TEST(Pictures, BoardSymbolLeadsMeetTheTerminalStubs) {
  for (int code = 1; code <= kBoardPictureCount; ++code) {
    int drawn_for = code;
    for (int k = 1; k <= kBoardMaxShapeCode; ++k)
      if (k != code && board_circle_picture(k) == code) drawn_for = k;
    const ShapeSides sides = shape_terminal_sides(drawn_for);
    ASSERT_FALSE(sides.left.empty() && sides.right.empty() && sides.top.empty() && sides.bottom.empty()) << code;
    QImage img = load("board_symbol_" + two_digits(code));
    ASSERT_FALSE(img.isNull()) << code;
    const int lead = kBoardSymbolLead, edge = kBoardSymbolSize - 1;
    const std::pair<char, std::pair<int, int>> edges[] = {
        {'L', {0, lead}}, {'R', {edge, lead}}, {'T', {lead, 0}}, {'B', {lead, edge}}};
    const bool terminal[] = {!sides.left.empty(), !sides.right.empty(), !sides.top.empty(), !sides.bottom.empty()};
    for (int i = 0; i < 4; ++i) {
      const auto [side, at] = edges[i];
      EXPECT_EQ(rgb(img, at.first, at.second) != kKey, terminal[i])
          << "board_symbol_" << two_digits(code) << " side " << side;
    }
  }
}

// With poles hidden the board paints three one-pixel white lines over each
// meter picture (the board's own lines, from the element's corner, one pixel
// before the picture's); they must take away the whole + and - marks and
// nothing else is there. The empty circles 61..64 carry the marks of the
// four orientations.
TEST(Pictures, BoardMeterMarksVanishUnderThePoleCovers) {
  for (int code = 35; code <= kBoardPictureCount; ++code) {
    const int which = code >= kBoardMeterCircle ? code - kBoardMeterCircle : board_meter_orientation(code);
    if (which < 0) continue;
    QImage img = load("board_symbol_" + two_digits(code));
    int marks_before = 0;
    for (const BoardPoleCover& c : kBoardPoleCovers[which])
      for (int y = c.y1; y <= c.y2; ++y)
        for (int x = c.x1; x <= c.x2; ++x) {
          // The line from (x1, y1) to (x2, y2) without its last point.
          if ((x == c.x2 && c.x1 != c.x2) || (y == c.y2 && c.y1 != c.y2)) continue;
          marks_before += rgb(img, x - kBoardSymbolInset, y - kBoardSymbolInset) != kKey;
          img.setPixel(x - kBoardSymbolInset, y - kBoardSymbolInset, kKey);
        }
    EXPECT_GT(marks_before, 8) << code << ": the covers hit no marks";
    // Where the marks stand, only the key is left.
    bool horizontal = which < 2;
    for (int y = 0; y < kBoardSymbolSize; ++y)
      for (int x = 0; x < kBoardSymbolSize; ++x) {
        bool in_mark_area =
            horizontal ? (y >= 15 && y <= 26 && (x <= 16 || x >= 42)) : (x >= 31 && x <= 40 && (y <= 16 || y >= 42));
        if (in_mark_area) {
          EXPECT_EQ(rgb(img, x, y), kKey) << "board_symbol_" << code << " at " << x << "," << y;
        }
      }
  }
}

TEST(Pictures, DiagramSymbolLeadsMeetTheDrawersLeads) {
  // Where the drawer puts the picture's centre, its leads meet the drawer's.
  const int cx = kLeafPictureCentreX, cy = kLeafPictureCentreY;
  const int right = kLeafPictureWidth - 1, bottom_row = kLeafPictureHeight - 1;
  for (int k = 1; k <= kDiagramSymbolCount; ++k) {
    QImage img = load("diagram_symbol_" + two_digits(k));
    ASSERT_FALSE(img.isNull()) << k;
    EXPECT_NE(rgb(img, 0, cy), kKey) << k << ": no left lead";
    EXPECT_NE(rgb(img, right, cy), kKey) << k << ": no right lead";
    bool top = k >= 5 && k <= 7 ? true : k == 36;
    bool bottom = k >= 8 && k <= 10 ? true : k == 37;
    EXPECT_EQ(rgb(img, cx, 0) != kKey, top) << k << ": third lead at the top";
    EXPECT_EQ(rgb(img, cx, bottom_row) != kKey, bottom) << k << ": third lead at the bottom";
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
    for (int y = 0; y < kLeafPictureHeight; ++y)
      for (int x = 0; x < kLeafPictureWidth; ++x)
        differing += (rgb(a, x, y) == kKey) != (rgb(b, kLeafPictureWidth - 1 - x, y) == kKey);
    EXPECT_LE(differing, 2) << k << " / " << mirrored;
  }
  auto dark_above_bar = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < kLeafPictureWidth; ++x) n += qGray(img.pixel(x, y)) < 96;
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
  for (const char* kind : {"流计单", "流表单", "压表单", "流表双", "压表双"}) {
    const int meter = meter_body_picture(kind);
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
  QImage img = load(component(kMultimeterPicture));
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
  QImage flask = load(component(kFlaskPicture));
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
  QImage flask = load(component(kFlaskPicture));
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
  QImage stand = load(component(kTestStandPicture));
  for (int cm = 0; cm <= 70; cm += 5) {
    int x = static_cast<int>(pg::kStandRulerZeroX + cm * pg::kStandPixelsPerCm);
    bool mark = false;
    for (int y = 30; y < 46; ++y) mark |= dark(rgb(stand, x, y));
    EXPECT_TRUE(mark) << "no ruler mark at " << cm << " cm";
  }
}

}  // namespace
