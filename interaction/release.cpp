// The left release on the experiment area: ends the drag that the press
// started, above all where a dragged free wire end lands.
#include <cstdlib>

#include "model/geometry.h"
#include "model/meters.h"
#include "base/gbk.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "solver/solver.h"

namespace {

// Tests a square, not a circle, with its edges included: for r = 15, a point 15 away on both axes
// still counts as near.
bool near_point(int px, int py, int x, int y, int r) { return std::abs(px - x) <= r && std::abs(py - y) <= r; }

// Where the free end of the current wire lands.
void drop_wire_end(int x, int y) {
  CanvasDragState& d = mouse.canvas_drag_state;
  const int wi = d.current_wire;
  Wire* w = at_index(experiment.wires, wi);
  int target = 0, hit = 0, probe_refused = 0;
  // The points must not be empty, since front() and back() are read below. A wire joined at both
  // ends has no free end to drop.
  if (w && !w->points.empty() && (w->end_a.empty() || w->end_b.empty())) {
    // end_a belongs to the first point and end_b to the last; all that follows keeps this pairing.
    const bool free_first = w->end_a.empty();
    const std::string other = free_first ? w->end_b : w->end_a;
    const Point free_point = free_first ? w->points.front() : w->points.back();
    int reject = 0;
    std::string terminal;
    int tx = 0, ty = 0;
    for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
      int code = -1;
      if (!hit_test_terminal(i, x, y, terminal, tx, ty, &code)) continue;
      // Refuses a wire from a terminal to itself and a second wire between the same two terminals.
      if (terminal == other || wires_join(other, terminal) == 1) reject = 1;
      Component& c = experiment.components[i - 1];
      if (!is_double_range_meter(c)) {
        hit = 1;
        if (!reject) target = i;
        break;
      }
      // On a double-range meter, code 0 is a terminal that leaves the range as it is; the two
      // range posts are handled below.
      if (code == 0) {
        hit = 1;
        if (!reject) target = i;
        break;
      }
      if (code == kSmallRangePost || code == kLargeRangePost) {
        hit = 1;
        const int other_range = code == kSmallRangePost ? kLargeRangePost : kSmallRangePost;
        // The state names the range post in use. A wire may land on a post only while the other
        // one is not in use, and landing sets the range.
        if (c.state != other_range) {
          if (!reject) {
            set_meter_range(c, code);
            target = i;
          }
        } else {
          // The wire is cut back from the post instead of being deleted, which is why reject is
          // cleared. For a meter at (100, 200) and the small range post the centre is (167, 331),
          // so points with x 87 to 247 and y 251 to 411 go.
          remove_points_near(w->points, c.x + (code == kSmallRangePost ? 67 : 97), c.y + 131, 80);
          reject = 0;
        }
        break;
      }
    }
    bool exists = true;
    if (target > 0) {
      if (free_first) {
        w->end_a = terminal;
        w->points.insert(w->points.begin(), Point{tx, ty});
      } else {
        w->end_b = terminal;
        w->points.push_back(Point{tx, ty});
      }
      show_component_in_panel(target);
    } else if (reject == 1 || gbk_contains(other, "多用表")) {
      // `w` must not be used after the wire is removed; `exists` keeps the probe check below away
      // from it. A wire whose other end is on a 多用表 is not kept with a free end either.
      remove_wire(wi);
      exists = false;
    }
    const Component* m = at_index(experiment.components, experiment.multimeter_index);
    if (exists && m && hit == 0) {
      // Compares where the wire's drawn end was, not the release position, with each probe tip.
      if (near_point(m->probe1_x, m->probe1_y, free_point.x, free_point.y, 15)) {
        remove_points_near(w->points, m->probe1_x, m->probe1_y, 30);
        probe_refused = 1;
      } else if (near_point(m->probe2_x, m->probe2_y, free_point.x, free_point.y, 15)) {
        remove_points_near(w->points, m->probe2_x, m->probe2_y, 30);
        probe_refused = 1;
      }
    }
  }
  // Comes before the removal below, which can shift the places of the remaining wires.
  forget_current_wire();

  // Short free wires go, and so does any wire that the cuts above left
  // without two points: its ends could no longer be taken.
  const int removed = remove_wires(experiment.wires, [](const Wire& wire) {
    const bool free_end = wire.end_a.empty() || wire.end_b.empty();
    if (!free_end) return false;
    if (wire.points.size() < 2) return true;
    const Point& f = wire.points.front();
    const Point& l = wire.points.back();
    // Both distances must be under 70: ends at (100, 100) and (160, 165) remove the wire, while
    // ends 70 apart on one axis keep it.
    return std::abs(f.x - l.x) < 70 && std::abs(f.y - l.y) < 70;
  });
  // A removed wire may still have had one end on a range post, so the meters' ranges are checked
  // again.
  if (removed == 1) update_double_range_meters();

  if (target > 0) solve_circuit();
  else redraw_experiment_area(0);
  if (probe_refused == 1) tell_user("程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。", "提示：");
}

}  // namespace

// Keeps the order of the remaining points but may leave fewer than two, or none; the caller must
// deal with such a wire.
void remove_points_near(std::vector<Point>& points, int x, int y, int r) {
  std::vector<Point> kept;
  for (const Point& p : points)
    if (!near_point(p.x, p.y, x, y, r)) kept.push_back(p);
  points = std::move(kept);
}

// The flags at the top are cleared on each release, whatever was going on. After that one branch
// at most runs, so a release ends a single kind of drag, with an arrow being drawn coming first.
void handle_experiment_area_left_release(int x, int y) {
  CanvasDragState& d = mouse.canvas_drag_state;
  mouse.press_active = 0;
  mouse.multimeter_wire_check = 0;
  d.wiper_drag = 0;
  d.clip_a_drag = 0;
  d.clip_b_drag = 0;
  if (mouse.arrow_drawing == 1) {
    mouse.arrow_drawing = 0;
    store_arrow_draft(x, y);
  } else if (d.dragged_arrow > 0) {
    d.dragged_arrow = 0;
  } else if (d.dragged_annotation > 0) {
    d.dragged_annotation = 0;
  } else if (d.component_drag == 1) {
    d.component_drag = 0;
    clear_probe_curve_sets();
  } else if (d.wire_end_drag == 1) {
    drop_wire_end(x, y);
  } else if (d.wire_vertex > 0) {
    d.wire_vertex = 0;
    d.wire_snapshot.clear();
    // The current wire is let go only if the drag changed its shape; a press and release on a
    // vertex without reshaping leaves it current.
    if (d.wire_reshaped == 1) {
      d.wire_reshaped = 0;
      d.current_wire = 0;
    }
  }
}
