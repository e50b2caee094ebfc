// Every arrow of the program: the experiment area, the settings previews and
// the hand-drawing board.
#include <cmath>

#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "model/arrow_sizes.h"

// The atan formula divides by the root of 1 - v², which reaches zero at ±1, so values within
// kTolerance of either end return the limit directly. That also catches a ratio that rounding has
// pushed just past 1.
double arc_sine(double v) {
  if (std::fabs(v + 1) <= kTolerance) return -1.57079632675;
  if (std::fabs(v - 1) <= kTolerance) return 1.57079632675;
  return std::atan(v / std::sqrt(1 - v * v));
}

double arc_cosine(double v) {
  if (std::fabs(v + 1) <= kTolerance) return 3.1415926535;
  if (std::fabs(v - 1) <= kTolerance) return 0;
  // Adds pi/2 so that the result runs from 0 to pi; v = 0 gives exactly the pi/2 term.
  return std::atan(-v / std::sqrt(1 - v * v)) + 2 * std::atan(1.0);
}

namespace {

int round_int(double v) { return cut_toward_zero(round_to_places(v, 0)); }

// Half-width of the shaft band along one axis: the floor part and the odd pixel.
void band_half_width(double k, int extent, int& half, int& odd) {
  float hw = static_cast<float>(round_to_places(k * extent / 2, 1));
  half = to_int(hw);
  odd = round_int(hw - half);
}

// Fills the shaft as a four-cornered band from (x, y) to m, the middle of the head's base. The
// base c1-c2 lies across the shaft, so scaling its x and y extents to shaft_width gives the corner
// offsets without more trigonometry.
void draw_solid_shaft(Canvas& canvas, int shaft_width, int x, int y, Point m, Point c1, Point c2) {
  int ax = std::abs(c1.x - c2.x);
  int ay = std::abs(c1.y - c2.y);
  int base = to_int(std::sqrt(static_cast<double>(ax) * ax + static_cast<double>(ay) * ay));
  if (base == 0) {
    // A head without width gives the band no direction: draw the shaft as a line.
    set_pen_width(canvas, shaft_width);
    canvas.line(x, y, m.x, m.y);
    return;
  }
  // For extents 6 and 8 the base is 10; a shaft width of 10 gives k = 1 and half-widths 3 and 4.
  double k = static_cast<double>(shaft_width) / base;
  int hx, rx, hy, ry;
  band_half_width(k, ax, hx, rx);
  band_half_width(k, ay, hy, ry);
  // The offsets must run across the shaft, so their signs oppose each other when x and y grow
  // together and match otherwise. A vertical shaft is tested apart to avoid dividing by zero.
  bool rising;
  if (m.x == x) rising = m.y > y;
  else rising = (static_cast<double>(m.y) - y) / (static_cast<double>(m.x) - x) >= -kTolerance;
  set_pen_width(canvas, 1);
  // Corners of an arrow at the edge of the int range saturate rather than wrap.
  auto at = [](long long px, long long py) {
    return Point{cut_toward_zero(static_cast<double>(px)), cut_toward_zero(static_cast<double>(py))};
  };
  long long sx = x, sy = y, mx = m.x, my = m.y;
  if (rising)
    canvas.polygon(
        {at(sx + hx, sy - hy), at(sx - hx - rx, sy + hy + ry), at(mx - hx - rx, my + hy + ry), at(mx + hx, my - hy)});
  else
    canvas.polygon(
        {at(sx + hx, sy + hy), at(sx - hx - rx, sy - hy - ry), at(mx - hx - rx, my - hy - ry), at(mx + hx, my + hy)});
}

}  // namespace

void draw_arrow(Canvas& canvas, int type, int colour, int blade_length, int shaft_width, int x, int y, int dx, int dy) {
  Point tip{cut_toward_zero(static_cast<double>(x) + dx), cut_toward_zero(static_cast<double>(y) + dy)};
  double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  double ux = 0, uy = 0;
  // A zero-length arrow keeps a zero direction instead of dividing by zero.
  if (length > kTolerance) {
    ux = -dx / length;
    uy = -dy / length;
  }
  float half_angle = type == kArrowTypeSolid ? 0.349066f : type == kArrowTypeLines ? 0.523599f : 0.0f;
  double w = half_angle;
  double s = arc_sine(uy);
  double c = arc_cosine(ux);
  double sin1, sin2, cos1, cos2;
  // The arc sine alone cannot tell left from right, nor the arc cosine up from down. Swapping the
  // sign of w by the other component keeps sin1 with cos1 on one blade. For dx = 100, dy = 0, a
  // solid head with blade 10 has corners 9 back from the tip and 3 to either side.
  if (ux >= -kTolerance) {
    sin1 = std::sin(s - w);
    sin2 = std::sin(s + w);
  } else {
    sin1 = std::sin(s + w);
    sin2 = std::sin(s - w);
  }
  if (uy >= -kTolerance) {
    cos1 = std::cos(c - w);
    cos2 = std::cos(c + w);
  } else {
    cos1 = std::cos(c + w);
    cos2 = std::cos(c - w);
  }
  Point c1{cut_toward_zero(tip.x + round_to_places(blade_length * cos1, 0)),
           cut_toward_zero(tip.y + round_to_places(blade_length * sin1, 0))};
  Point c2{cut_toward_zero(tip.x + round_to_places(blade_length * cos2, 0)),
           cut_toward_zero(tip.y + round_to_places(blade_length * sin2, 0))};

  set_pen_colour(canvas, colour);
  set_brush_colour(canvas, colour);
  if (type == kArrowTypeSolid) {
    Point m{cut_toward_zero((static_cast<double>(c1.x) + c2.x) / 2),
            cut_toward_zero((static_cast<double>(c1.y) + c2.y) / 2)};
    // The shaft is drawn only if m lies strictly between start and tip on some axis; an arrow
    // shorter than its head is just the head.
    bool shaft =
        (tip.x > m.x && m.x > x) || (tip.x < m.x && m.x < x) || (tip.y > m.y && m.y > y) || (tip.y < m.y && m.y < y);
    if (shaft) {
      if (shaft_width < 4) {
        set_pen_width(canvas, shaft_width);
        canvas.line(x, y, m.x, m.y);
      } else {
        draw_solid_shaft(canvas, shaft_width, x, y, m, c1, c2);
      }
    }
    // Resets the width a thin shaft may have left, which would thicken the head's outline.
    set_pen_width(canvas, 1);
    canvas.polygon({tip, c1, c2});
  } else if (type == kArrowTypeLines) {
    set_pen_width(canvas, shaft_width);
    canvas.line(x, y, tip.x, tip.y);
    canvas.line(tip.x, tip.y, c1.x, c1.y);
    canvas.line(tip.x, tip.y, c2.x, c2.y);
  }
}
