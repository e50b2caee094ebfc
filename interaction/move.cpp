// The mouse move over the experiment area: continues whatever the press
// grabbed, always from the copies taken at the press.
#include <cstdlib>

#include "model/apparatus.h"
#include "model/test_stand.h"
#include "model/tool_hints.h"
#include "base/numbers.h"
#include "experiment_view/instruments.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "solver/solver.h"

namespace {

// Picks the hint for the current state, first match first: a wire being drawn outranks the delete
// tool, and both outrank the circuit's hint. With wires present but an empty circuit hint nothing
// is written here.
void write_move_hint() {
  if (mouse.wire_drawing == 1) write_hint_box_text(kWireToolHint);
  else if (experiment.current_tool == "删除元件及导线") write_hint_box_text(kDeleteToolHint);
  else if (experiment.wires.empty()) write_hint_box_text(experiment.tool_hint);
  else if (!experiment.circuit_hint.empty())
    write_hint_box_text(compose_circuit_hint(experiment.hint_hidden, experiment.circuit_hint));
}

// The test stand's clips after one of them moved: wire length and resistance
// follow, probe leads on the moving terminal come off, and its wires follow.
void after_clip_move(Component& c, const std::string& terminal, int dx) {
  c.param4 = clip_x_to_wire_length(c.state, c.aux_state);
  // Takes the length just stored in param4, so the line above must run first.
  c.param2 = metal_wire_resistance(cut_toward_zero(c.param1), c.param4, c.param3);
  show_component_in_panel(experiment.selected_component);
  remove_multimeter_probe_wires(terminal, dx);
  solve_circuit();
}

// A free-end drag: the free end moves with the pointer, the attached end stays.
std::vector<Point> bend_toward_end(const std::vector<Point>& s, int dx, int dy, bool free_first) {
  std::vector<Point> out = s;
  const int n = static_cast<int>(s.size());
  // Fewer than two points would make the divisor n - 1 zero or negative.
  if (n < 2) return out;
  for (int j = 1; j <= n; ++j) {
    // The shift fades evenly from the free end to the attached one. For 5 points, free_first and
    // dx = 40, the points move by 40, 30, 20, 10 and 0.
    double share = (free_first ? double(n - j) : double(j - 1)) / (n - 1);
    out[j - 1].x += to_int(dx * share);
    out[j - 1].y += to_int(dy * share);
  }
  return out;
}

// A point drag at k: points k and k + 1 move fully, both ends stay.
std::vector<Point> bend_around_point(const std::vector<Point>& s, int k, int dx, int dy) {
  std::vector<Point> out = s;
  const int n = static_cast<int>(s.size());
  for (int j = 1; j <= n; ++j) {
    double share = 0.0;
    // Shares rise to 1 at k and fall from 1 at k + 1. For n = 6 and k = 3 they are 0, 0.5, 1, 1,
    // 0.5, 0. The tests on k guard the divisions: at k = 1 the first point gets 0, and at k = n -
    // 1 the last one does.
    if (j <= k) share = k > 1 ? double(j - 1) / (k - 1) : 0.0;
    else share = n - k - 1 > 0 ? double(n - j) / (n - k - 1) : 0.0;
    out[j - 1].x += to_int(dx * share);
    out[j - 1].y += to_int(dy * share);
  }
  return out;
}

// Puts the selected component under the pointer, keeping the offset it was grabbed at, then takes
// off multimeter probes the move disturbs and lets the component's wires follow. Probes are dealt
// with only while multimeter_wire_check is 1, which the first move clears.
void drag_component(int x, int y, int dx, int dy) {
  CanvasDragState& d = mouse.canvas_drag_state;
  Component* c = at_index(experiment.components, experiment.selected_component);
  if (!c) return;
  int lifted = 0;
  c->x = x - d.grab_offset_x;
  c->y = y - d.grab_offset_y;
  if (c->id == "多用表1") {
    rest_multimeter_probes(*c);
    if (mouse.multimeter_wire_check == 1) {
      const std::string up = c->id + "∧", down = c->id + "∨";
      auto on_probe = [&up, &down](const std::string& end) { return end == up || end == down; };
      // Noted before the removal below, after which the leads that name a probe are gone.
      for (const Wire& w : experiment.wires)
        if (on_probe(w.end_a) || on_probe(w.end_b)) lifted = 1;
      remove_wires(experiment.wires,
                   [&on_probe](const Wire& w) { return w.points.empty() && (on_probe(w.end_a) || on_probe(w.end_b)); });
      // A wire drawn with points survives the removal above; its end on the probe is emptied,
      // which makes it a free end.
      for (Wire& w : experiment.wires) {
        if (on_probe(w.end_a)) w.end_a.clear();
        else if (on_probe(w.end_b)) w.end_b.clear();
      }
    }
  } else if (experiment.multimeter_index > 0 && mouse.multimeter_wire_check == 1) {
    int flag_up = 0, flag_down = 0;
    // Ownership is asked of the component list, not cut out of the text, because an id may itself
    // hold 左 or 右, as 电阻左1 does.
    WireEndOwners owners(experiment.components);
    const std::string name = WireEndOwners::name_of(c->id);
    for (int k = 1; k <= static_cast<int>(experiment.wires.size()); ++k) {
      const Wire& w = experiment.wires[k - 1];
      // A lead resting on a terminal has no points; a wire with points is no such lead.
      if (!w.points.empty()) continue;
      const bool a_on_c = owners.owner_of(w.end_a) == name;
      const bool b_on_c = owners.owner_of(w.end_b) == name;
      if ((a_on_c && is_probe_terminal(w.end_b)) || (b_on_c && is_probe_terminal(w.end_a)))
        lift_multimeter_probe(k, flag_up, flag_down);
    }
    // The removal comes after the loop, since erasing entries during the walk would shift the
    // numbers k.
    if (flag_up == 1 || flag_down == 1) {
      lifted = 1;
      remove_wires_on_lifted_probes(flag_up, flag_down);
    }
  }
  mouse.multimeter_wire_check = 0;
  // dx and dy are the whole travel since the press, to be applied to the wires as saved then, not
  // to their present points.
  shift_saved_wires(dx, dy);
  // Moving a part alone leaves the circuit as it was, so it is solved again only when a probe came
  // off.
  if (lifted == 1) solve_circuit();
  else redraw_experiment_area(0);
}

void pan_whole_drawing(int dx, int dy) {
  CanvasDragState& d = mouse.canvas_drag_state;
  // The copies match the lists entry for entry; a list that changed length
  // since the press moves only the entries both share.
  for (size_t i = 0; i < experiment.arrows.size() && i < d.snapshot_arrows.size(); ++i) {
    // Set from the copy, not added to the present place: moves to 10 and then 30 pixels from the
    // press leave a shift of 30, not 40.
    experiment.arrows[i].x = d.snapshot_arrows[i].x + dx;
    experiment.arrows[i].y = d.snapshot_arrows[i].y + dy;
  }
  for (size_t i = 0; i < experiment.annotations.size() && i < d.snapshot_annotations.size(); ++i) {
    experiment.annotations[i].x = d.snapshot_annotations[i].x + dx;
    experiment.annotations[i].y = d.snapshot_annotations[i].y + dy;
  }
  for (size_t i = 0; i < experiment.components.size() && i < d.snapshot_components.size(); ++i) {
    Component& c = experiment.components[i];
    const Component& s = d.snapshot_components[i];
    c.x = s.x + dx;
    c.y = s.y + dy;
    // multimeter_index counts from 1 and i from 0. The probes have coordinates of their own, so
    // they must be shifted along with the body.
    if (static_cast<int>(i) + 1 == experiment.multimeter_index) {
      c.probe1_x = s.probe1_x + dx;
      c.probe1_y = s.probe1_y + dy;
      c.probe2_x = s.probe2_x + dx;
      c.probe2_y = s.probe2_y + dy;
    }
  }
  for (size_t i = 0; i < experiment.wires.size() && i < d.snapshot_wires.size(); ++i) {
    std::vector<Point> moved = d.snapshot_wires[i].points;
    for (Point& p : moved) {
      p.x += dx;
      p.y += dy;
    }
    experiment.wires[i].points = std::move(moved);
  }
  redraw_experiment_area(0);
}

}  // namespace

// The branches stand in order of priority, and each drag returns once handled, so a single move
// drives one action; panning the drawing is what remains when nothing was grabbed.
void handle_experiment_area_mouse_move(int x, int y) {
  CanvasDragState& d = mouse.canvas_drag_state;
  InstrumentWindows& win = instruments;
  mouse.last_mouse_x = x;
  mouse.last_mouse_y = y;
  // A move over the area means the pointer is off the zero screw, so its highlight goes; testing
  // the flag first avoids redrawing the face at every move.
  if (win.meter_window1_open == 1 && win.zero_screw_hover1 != 0) {
    win.zero_screw_hover1 = 0;
    draw_enlarged_meter_face(1);
  }
  if (win.meter_window2_open == 1 && win.zero_screw_hover2 != 0) {
    win.zero_screw_hover2 = 0;
    draw_enlarged_meter_face(2);
  }
  write_move_hint();

  // The first two entries of arrow_draft hold the press point for every kind of drag, not just for
  // arrows.
  int dx = x - mouse.arrow_draft[0];
  int dy = y - mouse.arrow_draft[1];
  Component* selected = at_index(experiment.components, experiment.selected_component);

  if (d.wiper_drag == 1) {
    if (!selected) return;
    int v = d.start_value + dx;
    selected->state = rheostat_wiper(v);
    panel_twins_text("触点位编辑框", int_to_text(selected->state));
    solve_circuit();
    return;
  }
  if (d.clip_a_drag == 1) {
    if (!selected) return;
    int v = d.start_value + dx;
    int now;
    // At a limit dx is cut to the distance the clip really went, so that what follows the clip
    // does not overrun it. If start_value is 5 above kLeftClipLeast and the pointer goes 12 to the
    // left, dx becomes -5.
    if (v <= kLeftClipLeast) {
      now = kLeftClipLeast;
      dx = kLeftClipLeast - d.start_value;
    } else if (v < selected->aux_state - kLeastClipGap) {
      now = v;
    } else {
      now = selected->aux_state - kLeastClipGap;
      dx = now - d.start_value;
    }
    selected->state = now;
    // Must follow the store into state, from which the new wire length is computed.
    after_clip_move(*selected, selected->id + "∧", dx);
    return;
  }
  if (d.clip_b_drag == 1) {
    if (!selected) return;
    int v = d.start_value + dx;
    int now;
    // Mirror of the left clip: here the other clip sets the lower limit and kRightClipMost the
    // upper, so the gap between the two never falls below kLeastClipGap on this path.
    if (v <= selected->state + kLeastClipGap) {
      now = selected->state + kLeastClipGap;
      dx = now - d.start_value;
    } else if (v >= kRightClipMost) {
      now = kRightClipMost;
      dx = kRightClipMost - d.start_value;
    } else {
      now = v;
    }
    selected->aux_state = now;
    after_clip_move(*selected, selected->id + "∨", dx);
    return;
  }
  if (mouse.wire_drawing == 1) {
    mouse.wire_points.push_back(Point{x, y});
    draw_wire_polyline(mouse.wire_points, prefs.wire_pen_width, experiment.drawing_colour);
    show_back_canvas();
    return;
  }
  // Positions in the lists count from 1, and 0 means that nothing was grabbed.
  if (Arrow* a = at_index(experiment.arrows, d.dragged_arrow)) {
    a->x = x - d.grab_offset_x;
    a->y = y - d.grab_offset_y;
    redraw_experiment_area(0);
    return;
  }
  if (Annotation* n = at_index(experiment.annotations, d.dragged_annotation)) {
    n->x = x - d.grab_offset_x;
    n->y = y - d.grab_offset_y;
    redraw_experiment_area(0);
    return;
  }
  if (d.component_drag == 1) {
    drag_component(x, y, dx, dy);
    return;
  }
  Wire* current = at_index(experiment.wires, d.current_wire);
  if (mouse.press_active == 1 && d.wire_end_drag == 1 && current &&
      (current->end_a.empty() || current->end_b.empty())) {
    // Bends the copy from the press, so neither shift nor smoothing builds up from move to move.
    // If both ends are free, the first point is the one that follows the pointer.
    smooth_wire_points(bend_toward_end(d.wire_snapshot, dx, dy, current->end_a.empty()), current->points);
    redraw_experiment_area(0);
    return;
  }
  if (mouse.press_active == 1 && current && d.wire_vertex != 0) {
    d.wire_reshaped = 1;
    smooth_wire_points(bend_around_point(d.wire_snapshot, d.wire_vertex, dx, dy), current->points);
    redraw_experiment_area(0);
    return;
  }
  if (mouse.press_active == 1 && experiment.current_tool == "箭头") {
    // Travel of 2 pixels on either axis starts the arrow, so a click that trembles by 1 pixel
    // draws none. Once started, it goes on even if the pointer returns to the press point.
    if (mouse.arrow_drawing == 0 && (std::abs(dx) >= 2 || std::abs(dy) >= 2)) mouse.arrow_drawing = 1;
    if (mouse.arrow_drawing == 1) {
      mouse.arrow_draft[2] = x;
      mouse.arrow_draft[3] = y;
      redraw_experiment_area(0);
      const int w = experiment_area_width(), h = experiment_area_height();
      // Within 15 pixels of the border the arrow is finished without waiting for the release: in
      // an area 1200 wide, x = 1185 still draws and x = 1186 ends it. Clearing press_active keeps
      // later moves from starting another arrow or a pan.
      if (x < 15 || y < 15 || x > w - 15 || y > h - 15) {
        mouse.press_active = 0;
        mouse.arrow_drawing = 0;
        store_arrow_draft(x, y);
      }
    }
    return;
  }
  if (mouse.press_active == 1 && experiment.current_tool.empty() && d.current_wire == 0 && mouse.probe_dragged == 0 &&
      d.dragged_arrow == 0 && d.dragged_annotation == 0) {
    pan_whole_drawing(dx, dy);
  }
}

// Sorts the wires touching c by which end is on it: first holds those whose end_a is on c and
// whose end_b is elsewhere, second the reverse, third those with both ends on c or with the other
// end free. For 电阻1, a wire 电阻1∧ to 电灯1∨ goes to first, and 电阻1∧ to 电阻1∨ to third.
void collect_component_wires(const Component& c, SavedWireSet& first, SavedWireSet& second, SavedWireSet& third) {
  first.clear();
  second.clear();
  third.clear();
  WireEndOwners owners(experiment.components);
  const std::string name = WireEndOwners::name_of(c.id);
  for (int k = 1; k <= static_cast<int>(experiment.wires.size()); ++k) {
    const Wire& w = experiment.wires[k - 1];
    // A probe's lead has no points to shift, so it is left out.
    if (w.points.empty() && (is_probe_terminal(w.end_a) || is_probe_terminal(w.end_b))) continue;
    const std::string a = owners.owner_of(w.end_a);
    const std::string b = owners.owner_of(w.end_b);
    SavedWireSet* target = nullptr;
    if (a == name && a == b) target = &third;
    else if (a == name && !w.end_b.empty() && a != b) target = &first;
    else if (b == name && !w.end_a.empty() && a != b) target = &second;
    else if ((a == name && w.end_b.empty()) || (b == name && w.end_a.empty())) target = &third;
    // Keeps the wire's number, counted from 1, with a copy of its points, so that each move can
    // start again from the shape saved here.
    if (target) target->push_back(SavedWire{k, w.points, w.end_a, w.end_b});
  }
}
