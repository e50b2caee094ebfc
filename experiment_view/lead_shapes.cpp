// The two coiled probe leads of the multimeter, as offsets from their
// sockets: a flat coil of seven and a half turns running downward, with
// points spread evenly along the wire so neighbours stay close together.
#include <cmath>

#include "base/numbers.h"
#include "experiment_view/view.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// direction +1 winds clockwise on the screen, -1 counter-clockwise.
std::vector<Point> coil(int count, int end_x, int end_y, double centre_x, double radius, int direction) {
  const double turns = 7.5;
  const double ramp = 1.0 / 15;  // the coil opens and closes within half a turn
  const double ry = 4;
  const int dense = 20000;
  std::vector<double> xs(dense + 1), ys(dense + 1), along(dense + 1, 0.0);
  for (int i = 0; i <= dense; ++i) {
    double s = static_cast<double>(i) / dense;
    double phi = 2 * kPi * turns * s;
    double axis_x, r;
    if (s < ramp) {
      double t = s / ramp;
      axis_x = centre_x * t;
      r = radius * t;
    } else if (s > 1 - ramp) {
      double t = (s - (1 - ramp)) / ramp;
      axis_x = centre_x + (end_x - centre_x) * t;
      r = radius * (1 - t);
    } else {
      axis_x = centre_x;
      r = radius;
    }
    double axis_y = ry + (end_y - 2 * ry) * s;
    xs[i] = axis_x + direction * r * std::sin(phi);
    ys[i] = axis_y - ry * std::cos(phi);
    if (i > 0) along[i] = along[i - 1] + std::hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]);
  }
  std::vector<Point> points;
  points.reserve(count);
  int j = 0;
  for (int k = 0; k < count; ++k) {
    double target = along[dense] * k / (count - 1);
    while (j < dense && along[j + 1] < target) ++j;
    int next = j < dense ? j + 1 : j;
    double span = along[next] - along[j];
    double f = span > 0 ? (target - along[j]) / span : 0;
    double x = xs[j] + (xs[next] - xs[j]) * f;
    double y = ys[j] + (ys[next] - ys[j]) * f;
    points.push_back({cut_toward_zero(round_to_places(x, 0)), cut_toward_zero(round_to_places(y, 0))});
  }
  points.front() = {0, 0};
  points.back() = {end_x, end_y};
  return points;
}

}  // namespace

const std::vector<Point>& red_lead_points() {
  static const std::vector<Point> points = coil(285, -23, 86, -23 + 17, 17, 1);
  return points;
}

const std::vector<Point>& black_lead_points() {
  static const std::vector<Point> points = coil(295, -40, 83, -19, 17, -1);
  return points;
}
