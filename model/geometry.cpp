/*
 * Finds what lies under a point of the experiment area: a component's terminal or body, a
 * rheostat's slider, a test stand's clip or a multimeter's probe handle. The terminal test turns
 * the point into an offset from the component's x, y, seeks it in regions chosen by kind, state
 * and aux_state, and answers with a fixed attachment point instead of the point pressed.
 * terminal_point searches the same tables by end name, so each region and its attachment point are
 * kept in one place. The tests that take an index read the global component list, and nothing here
 * changes a component.
 */
#include "model/geometry.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/area_pictures.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "model/model.h"
#include "model/picture_geometry.h"
#include "base/numbers.h"
#include "platform/pictures.h"

namespace {
// A terminal region relative to the component's x, y. open_left: X > x + x1.
struct TerminalRegion {
  // px, py is where a wire attaches, also relative to the component; it need not be the middle of
  // the region.
  int x1, x2, y1, y2;
  bool open_left, open_top;
  const char* end;
  int px, py;
  int range;  // -1: none
};

// The right and bottom edges always belong to the region, the left and top ones unless they are
// open: with open_top and y1 = 36, row 36 is outside and row 37 inside.
bool in_region(const TerminalRegion& r, int u, int v) {
  bool x_ok = (r.open_left ? u > r.x1 : u >= r.x1) && u <= r.x2;
  bool y_ok = (r.open_top ? v > r.y1 : v >= r.y1) && v <= r.y2;
  return x_ok && y_ok;
}

TerminalRegion reg(int x1, int x2, int y1, int y2, const char* end, int px, int py, int range = -1,
                   bool open_left = false, bool open_top = false) {
  return {x1, x2, y1, y2, open_left, open_top, end, px, py, range};
}

const char* up_or_down(bool up) { return up ? "∧" : "∨"; }

// The regions of one component in the order they are tested. The slanted
// regions of two lead-acid cells are handled apart.
std::vector<TerminalRegion> terminal_regions(const Component& c) {
  // Turning a supply or a diode swaps which end name goes with which place, so aux_state is part
  // of the choice. An empty list means the component cannot be hit at a terminal.
  const std::string& k = c.kind;
  const int s = c.state, a = c.aux_state;
  if (k == "电源") {
    if (s == 0)
      return {reg(1, 37, -15, 25, up_or_down(a == 0), 21, 5), reg(38, 74, -15, 25, up_or_down(a != 0), 54, 5)};
    if (s >= 1 && s <= 4) {
      // A terminal at either end of the holder, n cells' slots apart.
      const int right = kDryCellPictureWidth * s;
      // The right end moves with the cell count: three cells 72 pixels wide put it at 216, with
      // its region at 196 to 236. The two regions stay apart even for one cell, -20 to 20 against
      // 52 to 92.
      return {reg(-20, 20, -3, 37, up_or_down(a == 0), 0, 17),
              reg(right - 20, right + 20, -3, 37, up_or_down(a != 0), right, 17)};
    }
    if (s == 5 && a == 0) return {reg(95, 135, 40, 80, "∧", 115, 60), reg(18, 58, 28, 68, "∨", 38, 48)};
    if (s == 5 && a == 1) return {reg(19, 59, 31, 71, "∧", 39, 51), reg(96, 136, 43, 63, "∨", 116, 63)};
    if (s == 7 && a == 0) return {reg(95, 135, 40, 80, "∧", 115, 60), reg(64, 104, 1, 41, "∨", 84, 21)};
    if (s == 7 && a == 1) return {reg(65, 105, 3, 43, "∧", 85, 23), reg(95, 135, 43, 83, "∨", 115, 63)};
    return {};
  }
  if (k == "二极管") {
    if (a == 0) return {reg(22, 50, 138, 178, "∧", 42, 158), reg(51, 78, 123, 163, "∨", 58, 143)};
    if (a == 1) return {reg(23, 51, 123, 163, "∨", 43, 143), reg(52, 80, 138, 178, "∧", 60, 158)};
    return {};
  }
  if (k == "开关") return {reg(3, 43, 42, 82, "∧", 23, 62), reg(109, 149, 42, 82, "∨", 129, 62)};
  if (k == "双掷")
    return {reg(3, 43, 42, 82, "左∧", 23, 62), reg(74, 114, 47, 87, "左∨", 94, 67),
            reg(162, 202, 42, 82, "右∨", 182, 62)};
  if (is_lamp_kind(k)) return {reg(2, 42, 76, 106, "∧", 22, 96), reg(108, 148, 76, 116, "∨", 128, 96)};
  if (k == "电铃") return {reg(42, 75, 85, 125, "∧", 62, 105), reg(76, 109, 85, 126, "∨", 89, 105)};
  if (k == "电阻") return {reg(6, 46, 2, 42, "∧", 26, 22), reg(103, 143, 2, 42, "∨", 123, 22)};
  if (k == "电阻箱") return {reg(0, 40, 28, 68, "∧", 20, 48), reg(134, 174, 28, 68, "∨", 154, 48)};
  if (k == "变阻器")
    return {reg(28, 68, 36, 76, "左∧", 48, 56), reg(-11, 29, -8, 32, "左∨", 9, 12),
            reg(180, 220, -8, 32, "右∧", 200, 12), reg(140, 180, 36, 76, "右∨", 160, 56, -1, false, true)};
  if (k == "电动机") return {reg(8, 48, 69, 109, "∨", 28, 89), reg(84, 124, 83, 123, "∧", 104, 103)};
  if (k == "流计单" || k == "流表单" || k == "压表单")
    return {reg(9, 49, 119, 159, "∨", 29, 139), reg(101, 141, 119, 159, "∧", 121, 139)};
  // The minus post, then the plus posts of the small and the large range.
  if (is_double_range_meter_kind(k))
    return {reg(9, 49, 119, 159, "∨", 29, 139, 0), reg(54, 94, 119, 159, "∧", 74, 139, kSmallRangePost),
            reg(101, 141, 119, 159, "∧", 121, 139, kLargeRangePost, true)};
  if (k == "接线柱") return {reg(29, 69, 3, 43, "∧", 49, 23)};
  if (k == "电阻测试") {
    // The stand's terminals sit on its clips, whose offsets are state and aux_state, so they move
    // when a clip does. With state 106 the ∧ region is 103 to 143 and its point 123; with
    // aux_state 428 the ∨ region is 434 to 474 and its point 454.
    const int l = c.state, r = c.aux_state;
    return {reg(l - 3, l + 37, -3, 37, "∧", l + 17, 17), reg(r + 6, r + 46, -3, 37, "∨", r + 26, 17)};
  }
  // The two regions share column 60. The first match wins, so that column gives ∧ and swapping the
  // entries would change it.
  if (k == "电热烧瓶") return {reg(20, 60, 205, 245, "∧", 40, 225), reg(60, 100, 205, 245, "∨", 80, 225)};
  return {};
}

// Two lead-acid cells: the points of their ends, by orientation, which the
// hit test gives and the wires of a moved supply follow.
struct TwoCellEnd {
  int aux_state;
  const char* end;
  int px, py;
};
const TwoCellEnd kTwoCellEnds[] = {{0, "∧", 116, 60}, {0, "∨", 138, 47}, {1, "∧", 137, 49}, {1, "∨", 116, 64}};

// The result points into the static table, so it stays valid and must not be freed. It is null for
// an aux_state other than 0 and 1 or for an unknown end.
const TwoCellEnd* two_cell_point(int a, const std::string& end) {
  for (const TwoCellEnd& e : kTwoCellEnds)
    if (e.aux_state == a && end == e.end) return &e;
  return nullptr;
}

// Two lead-acid cells: slanted regions, u and v relative to x, y.
const TwoCellEnd* two_cell_end(int a, int u, int v) {
  // A diagonal splits the two ends, and a point exactly on it goes to the region at its lower
  // left. At v = 40, u = 120 gives ∧ because 40 >= 120 - 80, while u = 121 gives ∨ because 40 <
  // 41.
  if (a == 0) {
    if (u >= 96 && v <= 80 && v >= u - 80) return two_cell_point(a, "∧");
    if (u <= 158 && v >= 27 && v < u - 80) return two_cell_point(a, "∨");
  } else if (a == 1) {
    if (u <= 157 && v >= 29 && v < u - 77) return two_cell_point(a, "∧");
    if (u >= 98 && v <= 84 && v >= u - 77) return two_cell_point(a, "∨");
  }
  return nullptr;
}

// h is the last row counted from the component's y, not from top: a lamp with top 30 and h 113
// covers rows 30 to 113.
struct Body {
  int w, top, h;
};

// A body is its picture, from `top` down.
Body picture_body(int picture, int top = 0) {
  const PictureSize size = component_picture_size(picture);
  return {size.w, top, size.h};
}

// Returns false and leaves b as it was when the component has no body, so callers must check the
// result before reading b.
bool body_of(const Component& c, Body& b) {
  const std::string& k = c.kind;
  if (k == "电源") {
    switch (c.state) {
      // One or two lead-acid cells: only the cells' part of the picture.
      case 5: b = {150, 30, 200}; return true;
      case 6: b = {171, 20, 200}; return true;
      default: {
        // The orientation is passed as 0 whatever aux_state holds, so turning a supply does not
        // change its body. Picture 0 means that the state has none.
        const int picture = supply_picture(c.state, 0);
        if (picture == 0) return false;
        b = picture_body(picture);
        return true;
      }
    }
  }
  // The motor's frames are all the first one's size.
  if (k == "电动机") {
    b = {165, 0, 118};
    return true;
  }
  struct Row {
    const char* kind;
    int picture, top;
  };
  // One picture stands for each kind here, so a closed switch or a lit lamp keeps the same body as
  // the one listed.
  static const Row rows[] = {
      {"开关", kSwitchOpenPicture, 0},
      {"双掷", double_throw_picture(0), 0},
      {"电灯", kLampDarkPicture, 30},
      {"温变电灯", kThermalLampDarkPicture, 30},
      {"电铃", kBellPicture, 0},
      {"电阻", kResistorPicture, 0},
      {"电阻箱", kResistanceBoxPicture, 0},
      {"变阻器", kRheostatPicture, 0},
      {"二极管", diode_picture(0, 0, false), 0},
      {"多用表", kMultimeterPicture, 0},
      {"接线柱", kTerminalPostPicture, 0},
      {"电阻测试", kTestStandPicture, 0},
      {"电热烧瓶", kFlaskPicture, 0},
  };
  for (const Row& r : rows)
    if (k == r.kind) {
      b = picture_body(r.picture, r.top);
      return true;
    }
  if (const int meter = meter_body_picture(k)) {
    b = picture_body(meter);
    return true;
  }
  return false;
}
}  // namespace

// The whole kind string must match. On 0, dx and dy keep the caller's values.
int placement_offset(const std::string& kind, int& dx, int& dy) {
  static const struct {
    const char* kind;
    int dx, dy;
  } offsets[] = {
      {"电源", 110, 17},  {"开关", 77, 40},   {"电灯", 77, 57},     {"电阻", 75, 23},      {"变阻器", 104, 37},
      {"电动机", 83, 59}, {"流表双", 74, 90}, {"压表双", 74, 90},   {"流计单", 74, 90},    {"电阻箱", 88, 56},
      {"多用表", 70, 126}, {"双掷", 103, 40}, {"电铃", 77, 61},     {"二极管", 50, 79},    {"接线柱", 50, 22},
      {"温变电灯", 77, 57}, {"电阻测试", 289, 24}, {"电热烧瓶", 60, 315},
  };
  for (const auto& o : offsets)
    if (kind == o.kind) {
      dx = o.dx;
      dy = o.dy;
      return 1;
    }
  return 0;
}

// Adds the component's current x, y to the table's offset, so call it after the component has been
// moved to get the new point.
int terminal_point(const Component& c, const std::string& end, int& point_x, int& point_y) {
  if (c.kind == "电源" && c.state == 6) {
    const TwoCellEnd* e = two_cell_point(c.aux_state, end);
    if (!e) return 0;
    point_x = c.x + e->px;
    point_y = c.y + e->py;
    return 1;
  }
  for (const TerminalRegion& r : terminal_regions(c)) {
    if (end == r.end) {
      point_x = c.x + r.px;
      point_y = c.y + r.py;
      return 1;
    }
  }
  return 0;
}

// On a miss none of the outputs is written. On a hit the terminal name is the component's id
// followed by the end text.
int hit_test_terminal(int index, int X, int Y, std::string& terminal, int& point_x, int& point_y, int* range) {
  const Component* c = at_index(experiment.components, index);
  if (!c) return 0;
  const int u = X - c->x, v = Y - c->y;
  // terminal_regions has no entry for this supply, so the branch returns on a miss as well.
  if (c->kind == "电源" && c->state == 6) {
    const TwoCellEnd* e = two_cell_end(c->aux_state, u, v);
    if (!e) return 0;
    terminal = c->id + e->end;
    point_x = c->x + e->px;
    point_y = c->y + e->py;
    return 1;
  }
  for (const TerminalRegion& r : terminal_regions(*c)) {
    if (!in_region(r, u, v)) continue;
    terminal = c->id + r.end;
    point_x = c->x + r.px;
    point_y = c->y + r.py;
    // Only a double-range meter's posts carry a range, and its minus post writes 0. For other
    // terminals the caller's value stays, which lets a preset of -1 mean no range.
    if (range && r.range >= 0) *range = r.range;
    return 1;
  }
  return 0;
}

// Both far edges count, so a body 150 wide is hit at 151 columns, 0 to 150.
int hit_test_component(int index, int X, int Y) {
  const Component* c = at_index(experiment.components, index);
  Body b;
  if (!c || !body_of(*c, b)) return 0;
  return X >= c->x && X <= c->x + b.w && Y >= c->y + b.top && Y <= c->y + b.h;
}

int hit_test_rheostat_wiper(const Component& c, int X, int Y) {
  // state is the wiper's travel from its leftmost place. A rheostat at x 100 with state 50 has its
  // slider's left edge at 191.
  const int left = c.x + c.state + picture_geometry::kRheostatSliderX;
  const PictureSize slider = component_picture_size(kRheostatSliderPicture);
  return X >= left && X <= left + slider.w && Y >= c.y && Y <= c.y + slider.h - 1;
}

int hit_test_stand_clip(const Component& c, int X, int Y) {
  // lead_in trims columns from the left of the zone without moving its right edge: a ∨ clip drawn
  // from 438 and 40 wide is grabbed from 442 to 478.
  auto on = [&](int picture, int left, int lead_in) {
    const PictureSize clip = component_picture_size(picture);
    return X >= left + lead_in && X <= left + clip.w && Y >= c.y && Y <= c.y + clip.h;
  };
  if (on(kStandLeftClipPicture, c.x + c.state, 0)) return 1;
  if (on(kStandRightClipPicture, c.x + c.aux_state, 4)) return 2;
  return 0;
}

int hit_test_multimeter_probe(int index, int X, int Y) {
  const Component* c = at_index(experiment.components, index);
  if (!c) return 0;
  // The handle is a strip 10 pixels wide at 45 degrees, centred on the diagonal through the
  // probe's tip. m, about 3.54, is its half width of 5 split into x and y.
  const double m = 5 * std::cos(3.1415926535 / 4);
  // (ax, ay) is the strip's top corner and (cx, cy) its bottom one. A point is inside when it lies
  // within the 45 degree cone opening down from the first and the cone opening up from the second.
  auto on_handle = [&](int ax, int ay, int cx, int cy) {
    return nearly_greater_or_equal(Y - ay, std::abs(X - ax)) && nearly_greater_or_equal(cy - Y, std::abs(X - cx));
  };
  // The handle from 12 px off the tip to the probe picture's far corner.
  const int span = picture_geometry::kProbeSpan;
  {
    double p = c->probe1_x, q = c->probe1_y;
    if (on_handle(to_int(p + span - m), to_int(q - span - m), to_int(p + m + 12), to_int(q - 12 + m))) return 1;
  }
  {
    // Probe 2 mirrors probe 1: its handle runs up to the left, so the x terms change sign. Where
    // the handles cross, probe 1 has already won.
    double p = c->probe2_x, q = c->probe2_y;
    if (on_handle(to_int(p - span + m), to_int(q - span - m), to_int(p - 12 - m), to_int(q - 12 + m))) return 2;
  }
  return 0;
}
