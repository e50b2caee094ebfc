/*
 * Draws components on a recording canvas and compares the recorded calls, as text, with expected
 * ones. Tables cover supplies, lamps, kinds with a single picture, flask temperatures and
 * magnifier bands; single tests cover the rheostat, the test stand, the flask's text and the
 * callout. The drawing code reads the globals experiment and prefs, so each test creates a
 * ViewFixture before it sets anything. Where drawing writes to the component or leaves canvas
 * settings behind, that is checked too.
 */
#include <gtest/gtest.h>

#include "experiment_view/canvas_state.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "base/test_names.h"
#include "model/test_kind_names.h"

namespace {

// Entries read: name, x, y, mode, then the transparent colour in decimal (16777215 is 0xFFFFFF)
// or, for a copy, width and height.
std::vector<std::string> picture_calls(const RecordingCanvas& canvas) { return canvas.calls_named("picture"); }

// The pictures are listed in drawing order, so the comparison also settles whether the battery
// covers the flames.
struct SupplyCase {
  int state, orientation, shorted;
  std::vector<std::string> pictures;
};

class PowerSupplyPictures : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(PowerSupplyPictures, BatteryAndFlamesInTheirOrder) {
  ViewFixture f;
  const SupplyCase& s = GetParam();
  experiment.source_shorted = s.shorted;
  Component c;
  c.kind = "电源";
  c.state = s.state;
  c.aux_state = s.orientation;
  c.x = 300;
  c.y = 200;
  TestCanvas canvas;
  draw_component_picture(canvas, c);
  EXPECT_EQ(picture_calls(canvas), s.pictures);
}

// State 0 expects the battery first and a flame at 300 + 4, 200 - 52. State 5 with orientation 1
// takes the second pair of offsets, giving (322, 194) and (399, 206). States 8 and -3 lie outside
// the table and draw nothing, even when shorted.
INSTANTIATE_TEST_SUITE_P(
    Supplies, PowerSupplyPictures,
    ::testing::Values(
        SupplyCase{4,
                   0,
                   1,
                   {"picture fire 283 162 transparent 16777215", "picture fire 572 162 transparent 16777215",
                    "picture component_28 300 200 transparent 16777215"}},
        SupplyCase{4, 0, 0, {"picture component_28 300 200 transparent 16777215"}},
        SupplyCase{1,
                   1,
                   1,
                   {"picture fire 283 162 transparent 16777215", "picture fire 355 162 transparent 16777215",
                    "picture component_29 300 200 transparent 16777215"}},
        SupplyCase{0,
                   0,
                   1,
                   {"picture component_01 300 200 transparent 16777215", "picture fire 304 148 transparent 16777215",
                    "picture fire 337 148 transparent 16777215"}},
        SupplyCase{5,
                   1,
                   1,
                   {"picture component_55 300 200 transparent 16777215", "picture fire 322 194 transparent 16777215",
                    "picture fire 399 206 transparent 16777215"}},
        SupplyCase{7,
                   0,
                   1,
                   {"picture component_54 300 200 transparent 16777215", "picture fire 398 203 transparent 16777215",
                    "picture fire 367 164 transparent 16777215"}},
        SupplyCase{8, 0, 1, {}}, SupplyCase{-3, 0, 0, {}}),
    [](const ::testing::TestParamInfo<SupplyCase>& info) {
      // Names must be unique and made of letters, digits and underscores. The two state 4 rows
      // differ just by the Shorted suffix, and the state goes through test_number_name because it
      // can be negative.
      const SupplyCase& s = info.param;
      return "State" + test_number_name(s.state) + "Orientation" + std::to_string(s.orientation) +
             (s.shorted ? "Shorted" : "");
    });

TEST(PowerSupplyPictures, BurnoutTextOnlyHidesTheFire) {
  ViewFixture f;
  experiment.source_shorted = 1;
  prefs.burnout_text_only = 1;
  Component c;
  c.kind = "电源";
  c.state = 2;
  TestCanvas canvas;
  draw_component_picture(canvas, c);
  // A single call means the battery alone; with flames there would be three.
  EXPECT_EQ(picture_calls(canvas).size(), 1u);
}

// state_after is part of the row because drawing a lamp can change its state.
struct LampCase {
  const char* kind;
  int in_circuit, state, look_unchanged;
  const char* picture;  // "" for nothing drawn
  int state_after;
};

class LampPictures : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampPictures, PictureAndStateAfterwards) {
  ViewFixture f;
  const LampCase& l = GetParam();
  prefs.lamp_look_unchanged = l.look_unchanged;
  Component c;
  c.kind = l.kind;
  c.in_circuit = l.in_circuit;
  c.state = l.state;
  TestCanvas canvas;
  draw_component_picture(canvas, c);
  std::vector<std::string> calls = picture_calls(canvas);
  // Tests the first character, since comparing the pointer with "" wouldn't compare the text.
  if (*l.picture == 0) {
    EXPECT_TRUE(calls.empty());
  } else {
    ASSERT_EQ(calls.size(), 1u);
    // The component's position is never set here, so it is expected at its default, 0 0.
    EXPECT_EQ(calls[0], std::string("picture ") + l.picture + " 0 0 transparent 16777215");
  }
  // Checked on both paths, so a lamp that draws nothing must also keep its state.
  EXPECT_EQ(c.state, l.state_after);
}

// Pictures count up from the dark one: level 4 is 5 + 4 = 9 and burnt is 5 + 7 = 12, while the
// thermal lamps start at 59. Outside the circuit, level 4 turns dark and its state becomes 0, but
// -1 and 7 stay. An in_circuit of 2 draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Lamps, LampPictures,
    ::testing::Values(LampCase{"电灯", 1, 0, 0, "component_05", 0}, LampCase{"电灯", 1, -1, 0, "component_05", -1},
                      LampCase{"电灯", 1, 4, 0, "component_09", 4}, LampCase{"电灯", 1, 6, 0, "component_11", 6},
                      LampCase{"电灯", 1, 7, 0, "component_12", 7}, LampCase{"电灯", 1, 7, 1, "component_05", 7},
                      LampCase{"电灯", 0, 7, 0, "component_12", 7}, LampCase{"电灯", 0, -1, 0, "component_05", -1},
                      LampCase{"电灯", 0, 4, 0, "component_05", 0}, LampCase{"电灯", 2, 4, 0, "", 4},
                      LampCase{"温变电灯", 1, 3, 0, "component_62", 3},
                      LampCase{"温变电灯", 1, 7, 0, "component_66", 7},
                      LampCase{"温变电灯", 0, 7, 1, "component_59", 7},
                      LampCase{"温变电灯", 0, 5, 0, "component_59", 0}),
    [](const ::testing::TestParamInfo<LampCase>& info) {
      // The LookUnchanged suffix keeps apart the two rows for a burnt lamp in the circuit.
      const LampCase& l = info.param;
      return test_kind_name(l.kind) + "_InCircuit" + std::to_string(l.in_circuit) + "_State" +
             test_number_name(l.state) + (l.look_unchanged ? "_LookUnchanged" : "");
    });

// One row type serves several kinds: picture_field matters to the motor and param1 to the diode;
// the other kinds here ignore both.
struct FixedCase {
  const char* kind;
  int state, aux_state, picture_field;
  double param1;
  const char* picture;
};

class KindPictures : public ::testing::TestWithParam<FixedCase> {};

TEST_P(KindPictures, OnePictureByKindAndState) {
  ViewFixture f;
  const FixedCase& k = GetParam();
  Component c;
  c.kind = k.kind;
  c.state = k.state;
  c.aux_state = k.aux_state;
  c.picture = k.picture_field;
  c.param1 = k.param1;
  c.x = 10;
  c.y = 20;
  TestCanvas canvas;
  draw_component_picture(canvas, c);
  std::vector<std::string> calls = picture_calls(canvas);
  if (*k.picture == 0) {
    EXPECT_TRUE(calls.empty()) << k.kind;
  } else {
    ASSERT_EQ(calls.size(), 1u) << k.kind;
    EXPECT_EQ(calls[0], std::string("picture ") + k.picture + " 10 20 transparent 16777215");
  }
}

// The empty rows are the ways to get no picture: a state out of range, a motor picture number that
// doesn't exist (200, -4), an unknown diode colour or aux_state, and a kind without a branch. The
// diode in state 3 shows that any nonzero state selects the same picture as 1 would.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindPictures,
    ::testing::Values(FixedCase{"开关", 0, 0, 0, 0, "component_03"}, FixedCase{"开关", 1, 0, 0, 0, "component_04"},
                      FixedCase{"开关", 5, 0, 0, 0, ""}, FixedCase{"双掷", 2, 0, 0, 0, "component_37"},
                      FixedCase{"双掷", 4, 0, 0, 0, ""}, FixedCase{"电铃", 1, 0, 0, 0, "component_39"},
                      FixedCase{"电阻", 0, 0, 0, 0, "component_13"}, FixedCase{"电阻箱", 0, 0, 0, 0, "component_33"},
                      FixedCase{"接线柱", 0, 0, 0, 0, "component_58"}, FixedCase{"电动机", 1, 0, 18, 0, "component_18"},
                      FixedCase{"电动机", 1, 0, 200, 0, ""}, FixedCase{"电动机", 1, 0, -4, 0, ""},
                      FixedCase{"二极管", 1, 1, 0, 1, "component_47"}, FixedCase{"二极管", 0, 0, 0, 0, "component_40"},
                      FixedCase{"二极管", 3, 0, 0, 2, "component_49"}, FixedCase{"二极管", 1, 1, 0, 3, ""},
                      FixedCase{"二极管", 1, 2, 0, 1, ""}, FixedCase{"多用表", 1, 1, 0, 0, ""},
                      FixedCase{"未知", 1, 1, 0, 0, ""}),
    [](const ::testing::TestParamInfo<FixedCase>& info) {
      const FixedCase& k = info.param;
      // The suffixes below are added just for nonzero values, which keeps names short yet
      // separates the three motor rows, alike except for their picture number.
      std::string name = test_kind_name(k.kind) + "_State" + test_number_name(k.state);
      if (k.aux_state) name += "_Aux" + test_number_name(k.aux_state);
      if (k.picture_field) name += "_Picture" + test_number_name(k.picture_field);
      if (k.param1 != 0) name += "_Param1_" + test_number_name(k.param1);
      return name;
    });

TEST(RheostatPicture, SliderFollowsTheWiper) {
  ViewFixture f;
  TestCanvas canvas;
  // The slider is expected at 171, which is x 100 plus wiper 30 plus a fixed offset of 41.
  draw_rheostat(canvas, 100, 50, 30);
  EXPECT_EQ(picture_calls(canvas), (std::vector<std::string>{"picture component_14 100 50 transparent 16777215",
                                                             "picture component_15 171 50 transparent 16777215"}));
}

TEST(TestStandPicture, WireThicknessAndColourFollowDiameterAndMaterial) {
  ViewFixture f;
  Component c;
  c.kind = "电阻测试";
  c.x = 10;
  c.y = 100;
  c.state = 106;
  c.aux_state = 400;
  c.param1 = 3;
  c.param3 = 0.5;
  TestCanvas canvas;
  // Starts from a width and colour that the stand wouldn't choose, so an unchanged pen would show.
  set_pen(canvas, 7, 0x111111, PenStyle::Solid);
  draw_component_picture(canvas, c);
  // The wire runs from 10 + 106 + 35 = 151 to 10 + 400 + 8 = 418, at y 100 + 17.
  EXPECT_EQ(canvas.calls_named("line"), (std::vector<std::string>{"line 151 117 418 117"}));
  EXPECT_EQ(canvas.pen_width, 1);
  EXPECT_EQ(canvas.pen_colour, 0x9C928B);
  // The left clip, at 10 + 106 = 116, must come last because it overlaps the wire's start.
  EXPECT_EQ(picture_calls(canvas), (std::vector<std::string>{"picture component_67 10 100 transparent 16777215",
                                                             "picture component_69 410 100 transparent 16777215",
                                                             "picture component_68 116 100 transparent 16777215"}));
}

TEST(TestStandPicture, UnknownDiameterAndMaterialKeepThePen) {
  ViewFixture f;
  Component c;
  c.kind = "电阻测试";
  // Material 9 and diameter 3.5 both lie past the last known value, so neither pen setting may
  // change.
  c.param1 = 9;
  c.param3 = 3.5;
  TestCanvas canvas;
  set_pen(canvas, 7, 0x111111, PenStyle::Solid);
  draw_component_picture(canvas, c);
  EXPECT_EQ(canvas.pen_width, 7);
  EXPECT_EQ(canvas.pen_colour, 0x111111);
  // The same canvas now gets known values, which shows that the pen was kept above for lack of a
  // match; 5 is also the last material.
  c.param3 = 2;
  c.param1 = 5;
  draw_component_picture(canvas, c);
  EXPECT_EQ(canvas.pen_width, 2);
  EXPECT_EQ(canvas.pen_colour, 0x6C8DBE);
}

// Top and height add up to 209 in each row, as the column's foot stays put while its top moves.
struct FlaskCase {
  double temperature;
  int top;     // y of the column top, from the flask's y
  int height;  // 0: no liquid drawn
};

class FlaskColumn : public ::testing::TestWithParam<FlaskCase> {};

TEST_P(FlaskColumn, HeightAndTopFromTheTemperature) {
  ViewFixture f;
  const FlaskCase& k = GetParam();
  Component c;
  c.kind = "电热烧瓶";
  c.x = 100;
  c.y = 50;
  c.param2 = 5;
  c.param5 = k.temperature;
  TestCanvas canvas;
  draw_component_picture(canvas, c);
  // Checked before the branch, since param4 must be stored even when no liquid is drawn.
  EXPECT_EQ(c.param4, 50 + k.top);
  // Filtered by name because the flask's own picture is recorded as well.
  std::vector<std::string> liquid = calls_containing(canvas, "component_71");
  if (k.height == 0) {
    EXPECT_TRUE(liquid.empty());
  } else {
    ASSERT_EQ(liquid.size(), 1u);
    EXPECT_EQ(liquid[0],
              "picture component_71 158 " + std::to_string(50 + k.top) + " copy 4 " + std::to_string(k.height));
  }
}

// The column has two rows per degree plus two below zero: 20 gives 42, and 37.3 gives 74.6, cut to
// 74, so 76. 85.9999999 must reach the full 174, not 173. 120 stops at the top, and -1 and -40 end
// up empty.
INSTANTIATE_TEST_SUITE_P(Flasks, FlaskColumn,
                         ::testing::Values(FlaskCase{20, 167, 42}, FlaskCase{86, 35, 174}, FlaskCase{120, 35, 174},
                                           FlaskCase{85.9999999, 35, 174}, FlaskCase{37.3, 133, 76},
                                           FlaskCase{-1, 209, 0}, FlaskCase{-40, 209, 0}),
                         [](const ::testing::TestParamInfo<FlaskCase>& info) {
                           return "Temperature" + test_number_name(info.param.temperature);
                         });

TEST(FlaskPicture, ResistanceTextCentredUnderTheFlask) {
  ViewFixture f;
  Component c;
  c.kind = "电热烧瓶";
  c.x = 100;
  c.y = 50;
  c.param2 = 12.5;
  c.param5 = 20;
  TestCanvas canvas;
  draw_component_picture(canvas, c);
  // The recording canvas measures 6 px a byte: "12.5" is 24 wide.
  EXPECT_EQ(canvas.calls_named("text"), (std::vector<std::string>{"text 139 435 12.5", "text 163 436 Ω"}));
  // These are the settings the flask leaves behind, not the bold ones used for the text.
  EXPECT_EQ(canvas.font.bold, 0);
  EXPECT_EQ(canvas.font.size, 16);
  EXPECT_EQ(canvas.pen_colour, 0);
}

struct MagnifierCase {
  double temperature;
  const char* band;
  int q;  // 0: no liquid drawn
};

class Magnifier : public ::testing::TestWithParam<MagnifierCase> {};

TEST_P(Magnifier, BandAndLiquidHeight) {
  ViewFixture f;
  const MagnifierCase& m = GetParam();
  TestCanvas canvas;
  draw_thermometer_magnifier(canvas, 200, 300, 30, 100, 154, 2, 0x808080, 0xFFFFFF, m.temperature);
  std::vector<std::string> pics = picture_calls(canvas);
  // Stops the test before pics[0] could read past the end of an empty list.
  ASSERT_GE(pics.size(), 1u);
  // The scale stands at 200 + 30 + 17 = 247 and 300 - 154 + 61 = 207, in all bands alike.
  EXPECT_EQ(pics[0], std::string("picture ") + m.band + " 247 207 copy 65 150");
  if (m.q == 0) {
    EXPECT_EQ(pics.size(), 1u);
  } else {
    ASSERT_EQ(pics.size(), 2u);
    // 146 + 211 = 357 is the scale's lower edge, 207 + 150, so a taller column starts higher but
    // ends on the same row.
    EXPECT_EQ(pics[1], "picture flask_7 272 " + std::to_string(146 + 211 - m.q) + " copy 15 " + std::to_string(m.q));
  }
}

// The scale has ten rows per degree over 26 rows at the band's base: 34.99 lies 4.99 above 30,
// giving 49 + 26 = 75. 19.5 still uses band 1 and gets -5 + 26 = 21. Readings far too high fill
// the 150 rows without overflowing, and those far too low leave the column empty.
INSTANTIATE_TEST_SUITE_P(Bands, Magnifier,
                         ::testing::Values(MagnifierCase{25.35, "flask_1", 79}, MagnifierCase{34.99, "flask_2", 75},
                                           MagnifierCase{29.99, "flask_1", 125}, MagnifierCase{70, "flask_6", 26},
                                           MagnifierCase{82.4, "flask_6", 150}, MagnifierCase{99, "flask_6", 150},
                                           MagnifierCase{19.5, "flask_1", 21}, MagnifierCase{10, "flask_1", 0},
                                           MagnifierCase{-300, "flask_1", 0}, MagnifierCase{1e12, "flask_6", 150},
                                           MagnifierCase{1e300, "flask_6", 150}),
                         [](const ::testing::TestParamInfo<MagnifierCase>& info) {
                           return "Temperature" + test_number_name(info.param.temperature);
                         });

TEST(Magnifier, CalloutShapeAndRestoredSettings) {
  ViewFixture f;
  TestCanvas canvas;
  // All these differ from the callout's own pen and brush, so a setting that wasn't restored would
  // show at the end.
  set_pen(canvas, 5, 0x123456, PenStyle::Solid);
  set_brush_colour(canvas, 0x00FF00);
  set_text_colour(canvas, 0x0000FF);
  draw_thermometer_magnifier(canvas, 200, 300, 30, 100, 154, 2, 0x808080, 0xFFFFFF, 25);
  EXPECT_EQ(canvas.calls_named("polygon"), (std::vector<std::string>{"polygon 200,300 230,300 230,270"}));
  EXPECT_EQ(canvas.calls_named("roundrect"), (std::vector<std::string>{"roundrect 230 206 330 359 40 40"}));
  // The line and the pixel lie on x 230, the edge shared by pointer and box, where they hide the
  // border.
  EXPECT_EQ(canvas.calls_named("line"), (std::vector<std::string>{"line 230 298 230 273"}));
  EXPECT_EQ(canvas.calls_named("pixel"), (std::vector<std::string>{"pixel 230 272 16777215"}));
  EXPECT_EQ(canvas.pen_width, 5);
  EXPECT_EQ(canvas.pen_colour, 0x123456);
  EXPECT_EQ(canvas.brush_colour, 0x00FF00);
  EXPECT_EQ(canvas.text_colour, 0x0000FF);
}

TEST(Magnifier, PlacedAtTheFlaskColumnTop) {
  ViewFixture f;
  Component c;
  c.kind = "电热烧瓶";
  c.x = 100;
  c.y = 50;
  c.param5 = 20;
  TestCanvas canvas;
  // This first drawing fills param4, which the magnifier reads for its tip.
  draw_component_picture(canvas, c);
  // Drops the flask's own calls, so that what is checked below comes from the magnifier.
  canvas.calls.clear();
  draw_flask_magnifier(canvas, c);
  // The tip is at 100 + 75 = 175 and 50 + 167 = 217, the column's top row at 20 degrees.
  EXPECT_EQ(canvas.calls_named("polygon").at(0), "polygon 175,217 205,217 205,187");
}

}  // namespace
