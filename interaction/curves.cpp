/*
 * Keeps wires joined and smooth while a terminal moves. The wires at the terminal are first copied
 * into three sets, sorted by which end moves; each shift then rebuilds the live wires from those
 * copies, so offsets count from the moment of saving and do not add up. Wires held at their other
 * end are bent, thinned and sampled again as a spline, while wires with a free end are carried as
 * they are. Wire indices are 1-based throughout, and a saved index leads back to the live wire.
 */
#include "interaction/curves.h"

#include <cmath>

#include "base/numbers.h"

namespace {
const char* kProbeUp = "多用表1∧";
const char* kProbeDown = "多用表1∨";

// A wire that touches a probe but has points is a drawn wire, not a lead, and is still saved and
// bent.
bool is_probe_lead(const Wire& w) {
  return w.points.empty() && (is_probe_terminal(w.end_a) || is_probe_terminal(w.end_b));
}

SavedWire save_wire(int k) {
  const Wire& w = experiment.wires[k - 1];
  return SavedWire{k, w.points, w.end_a, w.end_b};
}

// Bends a saved wire: the end at the weight-1 side moves fully, the other stays.
// A one-point wire moves whole.
std::vector<Point> graded_shift(const std::vector<Point>& saved, int dx, int dy, bool from_first) {
  std::vector<Point> moved = saved;
  const int n = static_cast<int>(saved.size());
  for (int j = 1; j <= n; ++j) {
    // Three points with from_first get the shares 1, 0.5 and 0, so dx = -30 moves them by -30, -15
    // and 0. A single point is split off because n - 1 would divide by zero.
    double share = n == 1 ? 1.0 : (from_first ? double(n - j) : double(j - 1)) / double(n - 1);
    moved[j - 1].x += to_int(dx * share);
    moved[j - 1].y += to_int(dy * share);
  }
  return moved;
}

Component* multimeter() { return at_index(experiment.components, experiment.multimeter_index); }
}  // namespace

int is_probe_terminal(const std::string& end) { return end == kProbeUp || end == kProbeDown; }

double point_distance(const Point& a, const Point& b) {
  double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Solves a tridiagonal system by forward elimination and back substitution. Off-diagonal
// coefficients are 1; the diagonal is 2 in the first row, 4 in the middle and 3.5 in the last, to
// match the caller's halved last right-hand side. For 420 and 720 the forward pass gives 210 and
// (720 - 210) / 3 = 170, and the way back 210 - 0.5 * 170 = 125.
void solve_control_point_system(const std::vector<double>& rhs, std::vector<double>& solution) {
  const size_t n = rhs.size();
  solution.assign(n, 0.0);
  if (n == 0) return;
  std::vector<double> tmp(n + 1, 0.0);
  double b = 2.0;
  solution[0] = rhs[0] / b;
  for (size_t i = 2; i <= n; ++i) {
    tmp[i] = 1.0 / b;
    b = (i < n ? 4.0 : 3.5) - tmp[i];
    solution[i - 1] = (rhs[i - 1] - solution[i - 2]) / b;
  }
  // Counted from 1, tmp[k] links unknown k - 1 to unknown k, so the pass must run from the end,
  // where the value is already final.
  for (size_t i = 1; i < n; ++i) solution[n - i - 1] -= tmp[n - i + 1] * solution[n - i];
}

void compute_curve_control_points(const std::vector<Point>& knots, std::vector<Point>& first,
                                  std::vector<Point>& second) {
  const int n = static_cast<int>(knots.size()) - 1;
  // Fewer than two knots make no segment; first and second then keep their old contents.
  if (n < 1) return;
  first.assign(n, Point{});
  second.assign(n, Point{});
  // A single segment needs its own formula: below, the first and last right-hand sides would be
  // the same element and overwrite each other.
  if (n == 1) {
    first[0].x = cut_toward_zero((2.0 * knots[0].x + knots[1].x) / 3.0);
    first[0].y = cut_toward_zero((2.0 * knots[0].y + knots[1].y) / 3.0);
    second[0].x = 2 * first[0].x - knots[0].x;
    second[0].y = 2 * first[0].y - knots[0].y;
    return;
  }
  std::vector<double> rhs(n), xs, ys;
  auto coordinate = [&](auto get, std::vector<double>& out) {
    rhs[0] = get(knots[0]) + 2.0 * get(knots[1]);
    for (int i = 2; i <= n - 1; ++i) rhs[i - 1] = 4.0 * get(knots[i - 1]) + 2.0 * get(knots[i]);
    rhs[n - 1] = (8.0 * get(knots[n - 1]) + get(knots[n])) * 0.5;
    solve_control_point_system(rhs, out);
  };
  coordinate([](const Point& p) { return double(p.x); }, xs);
  coordinate([](const Point& p) { return double(p.y); }, ys);
  for (int i = 1; i <= n; ++i) {
    first[i - 1] = {cut_toward_zero(xs[i - 1]), cut_toward_zero(ys[i - 1])};
    // Mirrors the next segment's first control point about the shared knot, so that the curve
    // passes the knot without a kink, apart from the truncation. A knot at 160 and a next control
    // point at 170 give 150.
    if (i < n) second[i - 1] = {cut_toward_zero(2.0 * knots[i].x - xs[i]), cut_toward_zero(2.0 * knots[i].y - ys[i])};
    else
      second[i - 1] = {cut_toward_zero((knots[n].x + xs[n - 1]) * 0.5),
                       cut_toward_zero((knots[n].y + ys[n - 1]) * 0.5)};
  }
}

void sample_bezier_curve(const std::vector<Point>& knots, double step, std::vector<Point>& out) {
  if (step - 0.1 < -kTolerance || knots.empty()) return;
  std::vector<Point> first, second, result;
  compute_curve_control_points(knots, first, second);
  const size_t m = knots.size();
  for (size_t i = 0; i + 1 < m; ++i) {
    const Point& k0 = knots[i];
    const Point& k1 = knots[i + 1];
    result.push_back(k0);
    // q steps make q - 1 inner points: 50 px at step 5 gives q = 10 and nine of them, and a
    // segment with q below 2 gets none.
    int q = cut_toward_zero(point_distance(k0, k1) / step);
    for (int j = 2; j <= q; ++j) {
      double t = double(j - 1) / q, u = 1.0 - t;
      double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
      result.push_back({cut_toward_zero(a * k0.x + b * first[i].x + c * second[i].x + d * k1.x),
                        cut_toward_zero(a * k0.y + b * first[i].y + c * second[i].y + d * k1.y)});
    }
  }
  result.push_back(knots[m - 1]);
  // Assigned only at the end, so out may be the same vector as knots.
  out = std::move(result);
}

void smooth_wire_points(const std::vector<Point>& points, std::vector<Point>& out) {
  // Cleared before points is read, so here the two must be different vectors.
  out.clear();
  if (points.empty()) return;
  std::vector<Point> kept{points[0]};
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& last = kept.back();
    double dx = double(points[i].x) - last.x, dy = double(points[i].y) - last.y;
    // The distance is taken from the last kept point, not the previous one, and must exceed 40 px
    // (1600 squared). The final point stays at any distance, since the wire has to end on its
    // terminal.
    if (i + 1 == points.size() || dx * dx + dy * dy - 1600.0 > kTolerance) kept.push_back(points[i]);
  }
  sample_bezier_curve(kept, 5.0, out);
}

void save_wires_at_terminal(const std::string& terminal, SavedWireSet& first, SavedWireSet& second,
                            SavedWireSet& third) {
  first.clear();
  second.clear();
  third.clear();
  for (int k = 1; k <= static_cast<int>(experiment.wires.size()); ++k) {
    const Wire& w = experiment.wires[k - 1];
    if (is_probe_lead(w)) continue;
    // A wire with both ends on the terminal lands in the first set, as this test comes first.
    if (w.end_a == terminal && !w.end_b.empty()) first.push_back(save_wire(k));
    else if (w.end_b == terminal && !w.end_a.empty()) second.push_back(save_wire(k));
    else if ((w.end_a == terminal && w.end_b.empty()) || (w.end_b == terminal && w.end_a.empty()))
      third.push_back(save_wire(k));
  }
}

void save_wires_at_terminal(const std::string& terminal) {
  auto& sets = mouse.probe_curve_sets;
  save_wires_at_terminal(terminal, sets[0], sets[1], sets[2]);
}

void clear_probe_curve_sets() {
  for (auto& set : mouse.probe_curve_sets) set.clear();
}

// Raises a tip by 20 px for each matching end. Tips on one point are also spread by 20 px each
// way, so both move even though only the flag of the wire's own probe is set. Flags are never
// cleared here, which lets a caller collect them over several wires.
void lift_multimeter_probe(int wire_index, int& flag_up, int& flag_down) {
  Component* m = multimeter();
  const Wire* w = at_index(experiment.wires, wire_index);
  if (!m || !w) return;
  auto lift = [m](int& tip_y) {
    if (m->probe1_x == m->probe2_x && m->probe1_y == m->probe2_y) {
      m->probe1_y -= 20;
      m->probe2_y -= 20;
      m->probe1_x += 20;
      m->probe2_x -= 20;
    } else {
      tip_y -= 20;
    }
  };
  if (w->end_a == kProbeUp || w->end_b == kProbeUp) {
    lift(m->probe1_y);
    flag_up = 1;
  }
  if (w->end_a == kProbeDown || w->end_b == kProbeDown) {
    lift(m->probe2_y);
    flag_down = 1;
  }
}

void remove_wires_on_lifted_probes(int flag_up, int flag_down) {
  remove_wires(experiment.wires, [flag_up, flag_down](const Wire& w) {
    const bool on_up = flag_up == 1 && (w.end_a == kProbeUp || w.end_b == kProbeUp);
    const bool on_down = flag_down == 1 && (w.end_a == kProbeDown || w.end_b == kProbeDown);
    return on_up || on_down;
  });
}

void remove_multimeter_probe_wires(const std::string& terminal, int dx) {
  if (mouse.multimeter_wire_check == 1 && experiment.multimeter_index > 0) {
    int flag_up = 0, flag_down = 0;
    for (int k = 1; k <= static_cast<int>(experiment.wires.size()); ++k) {
      const Wire& w = experiment.wires[k - 1];
      if ((w.end_a == terminal && is_probe_terminal(w.end_b)) || (w.end_b == terminal && is_probe_terminal(w.end_a)))
        lift_multimeter_probe(k, flag_up, flag_down);
    }
    // Removal waits until the scan is over, because it changes the indices the loop counts by.
    if (flag_up == 1 || flag_down == 1) remove_wires_on_lifted_probes(flag_up, flag_down);
  }
  // Reset even if no lead was found, so later calls only shift until the check is set again.
  mouse.multimeter_wire_check = 0;
  shift_saved_wires(dx, 0);
}

void shift_saved_wires(int dx, int dy) {
  auto& sets = mouse.probe_curve_sets;
  for (const SavedWire& s : sets[2]) {
    Wire* w = at_index(experiment.wires, s.wire_index);
    if (!w) continue;
    std::vector<Point> moved = s.points;
    for (Point& p : moved) {
      p.x += dx;
      p.y += dy;
    }
    w->points = std::move(moved);
  }
  for (int set = 0; set < 2; ++set) {
    for (const SavedWire& s : sets[set]) {
      Wire* w = at_index(experiment.wires, s.wire_index);
      if (!w) continue;
      smooth_wire_points(graded_shift(s.points, dx, dy, set == 0), w->points);
    }
  }
}

void rename_component_in_wires(const std::string& old_id, const std::string& new_id) {
  const std::string ends[2] = {"∧", "∨"};
  for (Wire& w : experiment.wires) {
    for (const std::string& e : ends) {
      // The whole end must match: renaming 电流表1 leaves 电流表11∧ and 电流表1左∧ alone.
      if (w.end_a == old_id + e) w.end_a = new_id + e;
      if (w.end_b == old_id + e) w.end_b = new_id + e;
    }
  }
}
