// Each component's picture in its state, and the heating flask's
// thermometer magnifier.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "model/apparatus.h"
#include "model/area_pictures.h"
#include "model/lamp.h"
#include "model/picture_geometry.h"
#include "platform/pictures.h"

namespace pg = picture_geometry;

namespace {

// Callers use number 0 for "nothing to draw": it has no picture, and draw_transparent skips a null
// one.
const Picture* component_picture(int n) { return picture_at(pictures.component_pictures, n); }

void draw_fire(Canvas& canvas, int x, int y) {
  const Picture* fire = pictures.fire_picture.empty() ? nullptr : &pictures.fire_picture;
  draw_transparent(canvas, fire, x, y);
}

// Where the two flames of a cell code stand, and whether the battery picture
// covers them.
struct SupplyLook {
  // True draws the flames first, so that the battery picture lies over them; false draws them on
  // top of it.
  bool fire_before;
  // Offsets from the component's corner, used when aux_state is 0; fire1 serves the other
  // orientation.
  Point fire0[2];
  Point fire1[2];
};

// Indexed by the component's state, 0 to 7.
const SupplyLook kSupplyLooks[8] = {
    {false, {{4, -52}, {37, -52}}, {{4, -52}, {37, -52}}},
    {true, {{-17, -38}, {55, -38}}, {{-17, -38}, {55, -38}}},
    {true, {{-17, -38}, {127, -38}}, {{-17, -38}, {127, -38}}},
    {true, {{-17, -38}, {199, -38}}, {{-17, -38}, {199, -38}}},
    {true, {{-17, -38}, {272, -38}}, {{-17, -38}, {272, -38}}},
    {false, {{98, 3}, {21, -9}}, {{22, -6}, {99, 6}}},
    {false, {{99, 3}, {121, -10}}, {{120, -8}, {99, 7}}},
    {false, {{98, 3}, {67, -36}}, {{68, -34}, {98, 6}}},
};

void draw_power_supply(Canvas& canvas, const Component& c) {
  // Keeps the table index in range; a supply in another state draws neither battery nor flames.
  if (c.state < 0 || c.state > 7) return;
  const SupplyLook& look = kSupplyLooks[c.state];
  bool orientation0 = c.aux_state == 0;
  const Point* fire = orientation0 ? look.fire0 : look.fire1;
  bool fire_on = fire_effect_shown();
  // For state 4 at (300, 200) with aux_state 0 the flames land at (283, 162) and (572, 162).
  if (fire_on && look.fire_before)
    for (int i = 0; i < 2; ++i) draw_fire(canvas, c.x + fire[i].x, c.y + fire[i].y);
  draw_transparent(canvas, component_picture(supply_picture(c.state, c.aux_state)), c.x, c.y);
  if (fire_on && !look.fire_before)
    for (int i = 0; i < 2; ++i) draw_fire(canvas, c.x + fire[i].x, c.y + fire[i].y);
}

// Lamps and temperature-dependent lamps: dark, levels 1-6 and burnt pictures
// start at `dark`; a lamp outside the circuit goes dark unless burnt or short.
void draw_lamp(Canvas& canvas, Component& c, int dark) {
  // With lamp_look_unchanged set, a burnt lamp shows the dark picture, but its state stays burnt.
  int burnt = prefs.lamp_look_unchanged == 0 ? dark + kLampBurnt : dark;
  int picture;
  if (c.in_circuit == 1) {
    if (c.state >= 1 && c.state <= 6) picture = dark + c.state;
    else if (c.state == kLampBurnt) picture = burnt;
    else picture = dark;
  } else if (c.in_circuit == 0) {
    if (c.state == kLampBurnt) {
      picture = burnt;
    } else {
      picture = dark;
      // Drawing changes the model here: a lit lamp outside the circuit falls back to state 0,
      // while the short marker -1 survives.
      if (c.state != -1) c.state = 0;
    }
  } else {
    // Any other in_circuit value draws nothing and leaves the state alone.
    return;
  }
  draw_transparent(canvas, component_picture(picture), c.x, c.y);
}

int diode_picture_of(const Component& c) {
  // The colour code is held as a double, so it is matched with a tolerance; -1 means that no code
  // matched.
  int colour = -1;
  for (int code = 0; code < kDiodeColourCount; ++code)
    if (nearly_equal(c.param1, code)) colour = code;
  if (colour < 0 || (c.aux_state != 0 && c.aux_state != 1)) return 0;
  return diode_picture(colour, c.aux_state, c.state != 0);
}

void draw_test_stand(Canvas& canvas, const Component& c) {
  draw_transparent(canvas, component_picture(kTestStandPicture), c.x, c.y);
  // The order matters: the wire is drawn over this right clip, and the left clip comes last to
  // cover the wire's start. aux_state and state are the two clips' x offsets.
  draw_transparent(canvas, component_picture(kStandRightClipPicture), c.x + c.aux_state, c.y);
  // These are upper bounds tried in rising order, not exact matches: 0.5 gives width 1 and 1.5
  // gives width 2. Above 3 the current pen width stays.
  if (c.param3 - 1 <= kTolerance) set_pen_width(canvas, 1);
  else if (c.param3 - 2 <= kTolerance) set_pen_width(canvas, 2);
  else if (c.param3 - 3 <= kTolerance) set_pen_width(canvas, 3);
  static const int kMaterialColours[5] = {0x6E6260, 0x7D8B9D, 0x9C928B, 0xD0CCCB, 0x6C8DBE};
  // A material outside 1 to 5 leaves the pen colour as it was.
  for (int m = 1; m <= 5; ++m)
    if (nearly_equal(c.param1, m)) set_pen_colour(canvas, kMaterialColours[m - 1]);
  canvas.line(c.x + c.state + 35, c.y + 17, c.x + c.aux_state + 8, c.y + 17);
  draw_transparent(canvas, component_picture(kStandLeftClipPicture), c.x + c.state, c.y);
}

void draw_heating_flask(Canvas& canvas, Component& c) {
  // Values within the tolerance of the top snap to it, so that 85.9999999 doesn't lose a row when
  // the product is cut to an int.
  double t = c.param5 >= pg::kFlaskColumnTop - kTolerance ? pg::kFlaskColumnTop : c.param5;
  // The column stands from the liquid's base, two rows under 0 degrees; a
  // flask colder than -1 degree would get a negative column.
  const int below_zero = static_cast<int>(pg::kFlaskLiquidBase - pg::kFlaskZeroRow);
  const int highest = to_int(pg::kFlaskPixelsPerDegree * pg::kFlaskColumnTop) + below_zero;
  int h = std::clamp(to_int(pg::kFlaskPixelsPerDegree * t) + below_zero, 0, highest);
  int top = cut_toward_zero(static_cast<double>(c.y) + pg::kFlaskLiquidBase - h);
  // Kept for draw_flask_magnifier, which points its callout at this row. It is stored even when
  // the column is empty.
  c.param4 = top;
  draw_transparent(canvas, component_picture(kFlaskPicture), c.x, c.y);
  // A zero height equals draw_opaque's default for calls that give no size, so an empty column is
  // skipped instead of passed on.
  if (h > 0)
    draw_opaque(canvas, component_picture(kFlaskLiquidPicture), c.x + static_cast<int>(pg::kFlaskLiquidX), top,
                component_picture_size(kFlaskLiquidPicture).w, h);
  set_pen_colour(canvas, 0);
  set_font_size_bold(canvas, 15, 1);
  std::string s = number_to_text(c.param2);
  // Measured in the font the number is drawn with. Number and unit are centred together about x +
  // 62, with 22 kept for the unit, so the unit starts exactly where the number ends: for w = 24,
  // the offsets are 39 and 63.
  double w = canvas.text_width(s);
  canvas.text(cut_toward_zero(c.x + 62 - (w + 22) / 2), c.y + 385, s);
  set_font_size_bold(canvas, 16, 1);
  canvas.text(cut_toward_zero(c.x + w / 2 + 62 - 11), c.y + 386, "Ω");
  // The font and the black pen are not put back; later drawing that relies on others must set
  // them.
  set_font_size_bold(canvas, 16, 0);
}

}  // namespace

// Both conditions are needed: a shorted source, and a preference that doesn't limit burnouts to
// text.
bool fire_effect_shown() { return experiment.source_shorted == 1 && prefs.burnout_text_only == 0; }

void draw_rheostat(Canvas& canvas, int x, int y, int wiper) {
  draw_transparent(canvas, component_picture(kRheostatPicture), x, y);
  draw_transparent(canvas, component_picture(kRheostatSliderPicture), x + wiper + pg::kRheostatSliderX, y);
}

// Picks the drawing by the exact kind string; a kind without a branch draws nothing. The component
// isn't const because a lamp's state may be reset and a flask's param4 is written.
void draw_component_picture(Canvas& canvas, Component& c) {
  const std::string& k = c.kind;
  if (k == "电源") draw_power_supply(canvas, c);
  else if (k == "开关")
    draw_transparent(canvas,
                     component_picture(c.state == 0   ? kSwitchOpenPicture
                                       : c.state == 1 ? kSwitchClosedPicture
                                                      : 0),
                     c.x, c.y);
  else if (k == "双掷")
    draw_transparent(canvas, component_picture(c.state >= 0 && c.state <= 3 ? double_throw_picture(c.state) : 0), c.x,
                     c.y);
  else if (k == "电灯") draw_lamp(canvas, c, kLampDarkPicture);
  else if (k == "温变电灯") draw_lamp(canvas, c, kThermalLampDarkPicture);
  else if (k == "电铃") draw_transparent(canvas, component_picture(kBellPicture), c.x, c.y);
  else if (k == "电阻") draw_transparent(canvas, component_picture(kResistorPicture), c.x, c.y);
  else if (k == "电阻箱") draw_transparent(canvas, component_picture(kResistanceBoxPicture), c.x, c.y);
  else if (k == "接线柱") draw_transparent(canvas, component_picture(kTerminalPostPicture), c.x, c.y);
  else if (k == "变阻器") draw_rheostat(canvas, c.x, c.y, c.state);
  else if (k == "电动机") draw_transparent(canvas, component_picture(c.picture), c.x, c.y);
  else if (k == "二极管") draw_transparent(canvas, component_picture(diode_picture_of(c)), c.x, c.y);
  else if (k == "电阻测试") draw_test_stand(canvas, c);
  else if (k == "电热烧瓶") draw_heating_flask(canvas, c);
}

void draw_thermometer_magnifier(Canvas& canvas, int x, int y, int tail, int width, int height, int pen_width,
                                int border_colour, int fill_colour, double temperature) {
  // A copy, not a reference, since the calls below overwrite canvas.settings.
  CanvasSettings saved = canvas.settings;
  set_pen(canvas, pen_width, border_colour, saved.pen_style);
  set_brush_colour(canvas, fill_colour);
  // The callout's pointer, with its tip at (x, y) and its upright side on the box's left edge.
  canvas.polygon({{x, y}, {x + tail, y}, {x + tail, y - 30}});
  canvas.round_rect(x + tail, y - height + 60, x + tail + width, y + 59, 40, 40);
  // The pixel and line in the fill colour wipe out the border between pointer and box, so that the
  // two read as one outline.
  set_pen_colour(canvas, fill_colour);
  canvas.set_pixel(x + tail, y - 28, fill_colour);
  canvas.line(x + tail, y - 2, x + tail, y - 27);

  // Below 20 degrees (not reached by heating) the first band still applies.
  int band = 1;
  // The last base reached wins, which needs the bases to rise with the band number.
  for (int b = 2; b <= kFlaskMagnifierBands; ++b)
    if (temperature >= flask_magnifier_base(b) - kTolerance) band = b;
  double base = flask_magnifier_base(band);
  // The band's scale stands in the callout; the liquid rises from the
  // scale's foot, up to the base's row at the base temperature. The column is
  // capped at the scale's height; a flask far past that (a damaged file)
  // must not overflow on the way to the cap.
  const PictureSize scale = kFlaskScalePictureSize;
  const int scale_x = x + tail + 17, scale_y = y - height + 61;
  const int below_base = scale.h - static_cast<int>(pg::kMagnifierBaseRow);
  // The cap of 1000 comes before the conversion, because a reading such as 1e12 wouldn't fit an
  // int. The clamp then holds the column between empty and the scale's height.
  int q = std::clamp(to_int(std::min((temperature - base) * pg::kMagnifierPixelsPerDegree, 1000.0)) + below_base, 0,
                     scale.h);
  draw_opaque(canvas, picture_at(pictures.flask_pictures, band), scale_x, scale_y, scale.w, scale.h);
  // Drawn after the opaque scale, which would otherwise cover it. The top moves up by q, so the
  // foot stays on the scale's lower edge.
  if (q > 0)
    draw_opaque(canvas, picture_at(pictures.flask_pictures, 7), scale_x + static_cast<int>(pg::kMagnifierLiquidX),
                scale_y + scale.h - q, kFlaskLiquidPictureSize.w, q);

  // Puts back what the callout changed, so the caller's next drawing isn't affected; the font was
  // never touched.
  set_pen(canvas, saved.pen_width, saved.pen_colour, saved.pen_style);
  set_brush_colour(canvas, saved.brush_colour);
  set_text_colour(canvas, saved.text_colour);
}

// Needs the flask to have been drawn first, since param4 gets its row from draw_heating_flask.
void draw_flask_magnifier(Canvas& canvas, const Component& flask) {
  draw_thermometer_magnifier(canvas, cut_toward_zero(flask.x + 75.0), cut_toward_zero(flask.param4), 30, 100, 154, 2,
                             0x808080, 0xFFFFFF, flask.param5);
}
