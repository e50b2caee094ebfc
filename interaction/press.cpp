// The left and right presses on the experiment area: tool dispatch, placing,
// the wire tool, the delete and recolour tools and the select tool's grabs.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "base/hooks.h"
#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/meters.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "interaction/panel_rows.h"
#include "solver/solver.h"

namespace {

// Wire end names of the two probes: probe 1 ends at kProbeUp and probe 2 at kProbeDown. The digit
// 1 is fixed in the text, which is why place_component gives the multimeter the number 1 each
// time.
const char* kProbeUp = "多用表1∧";
const char* kProbeDown = "多用表1∨";
const char* kProbeWireMessage = "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。";

// Where a new part stands from the press is model/geometry's placement_offset.
struct PlacementRule {
  const char* kind;
  // Index into experiment.serial_counters, whose entry gives the next part of this kind its
  // number.
  int slot;
  const char* limit_message;  // single-instance kinds only
};

// A tool name with no row here places nothing, so a new kind needs a row before it can be put
// down. A row with a message is refused while its counter is not 0.
const PlacementRule kPlacementRules[] = {
    {"电源", kSlotPowerSupply, "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"},
    {"开关", kSlotSwitch, nullptr},
    {"电灯", kSlotLamp, nullptr},
    {"电阻", kSlotResistor, nullptr},
    {"变阻器", kSlotRheostat, nullptr},
    {"电动机", kSlotMotor, nullptr},
    {"流表双", kSlotAmmeter, nullptr},
    {"压表双", kSlotVoltmeter, nullptr},
    {"流计单", kSlotGalvanometer, nullptr},
    {"电阻箱", kSlotResistanceBox, nullptr},
    {"多用表", kSlotMultimeter, "程序目前只支持一个多用表的实验。"},
    {"双掷", kSlotDoubleThrow, nullptr},
    {"电铃", kSlotBell, nullptr},
    {"二极管", kSlotDiode, "程序目前只支持一个二极管的实验。"},
    {"接线柱", kSlotTerminalPost, nullptr},
    {"温变电灯", kSlotThermalLamp, "程序目前只支持一个变阻电灯的实验。"},
    {"电阻测试", kSlotTestStand, nullptr},
    {"电热烧瓶", kSlotFlask, nullptr},
};

// The reach is a square with its border included, not a circle: with r = 20 a point 20 across and
// 20 down still counts.
bool near_point(int px, int py, int x, int y, int r) { return std::abs(px - x) <= r && std::abs(py - y) <= r; }

// Places a part of the current tool's kind, with the press shifted by the kind's placement offset,
// then selects it. The list is only ever appended to here, so 1-based indices already held stay
// valid.
void place_component(int x, int y) {
  turn_settings_pages(0);
  const std::string tool = experiment.current_tool;
  const PlacementRule* rule = nullptr;
  for (const PlacementRule& r : kPlacementRules)
    if (tool == r.kind) rule = &r;
  if (!rule) return;
  // A reference, so the number worked out below is stored back in the counter at once.
  int& slot = experiment.serial_counters[rule->slot];
  if (rule->limit_message) {
    if (slot != 0) {
      show_limit_message(rule->limit_message);
      return;
    }
  }
  // Ordinary kinds count up and delete_component does not lower their counters: after parts 1, 2
  // and 3, deleting 2 makes the next one 4, so no two parts share a number. The multimeter stays
  // at 1 to match the probe names.
  slot = tool == "多用表" ? 1 : slot + 1;
  int dx = 0, dy = 0;
  placement_offset(tool, dx, dy);
  // The catalogue marks a thermal lamp present as it fills the record.
  Component record;
  init_component_record(tool, experiment.components, 1, slot, x - dx, y - dy, record);
  experiment.components.push_back(record);
  // Indices of components are 1-based with 0 for none, so the size after the push is the new
  // part's index.
  experiment.selected_component = static_cast<int>(experiment.components.size());
  if (tool == "多用表") experiment.multimeter_index = experiment.selected_component;
  redraw_experiment_area(0);
  show_component_in_panel(experiment.selected_component);
}

// The boxes a wired component may no longer change, disabled when the wire tool takes one of its terminals.
void disable_boxes_for_wiring(const Component& c) {
  if (c.kind == "电源") {
    panel_twins_enabled("类别编辑框", 0);
    panel_twins_enabled("触点位编辑框", 0);
  } else if (c.kind == "流计单" || c.kind == "流表单" || c.kind == "压表单" || c.kind == "电阻") {
    panel_twins_enabled("类别编辑框", 0);
  } else if (c.kind == "二极管") {
    panel_twins_enabled("触点位编辑框", 0);
  }
}

void wire_press(int x, int y) {
  turn_settings_pages(0);
  if (experiment.components.empty()) return;
  if (experiment_surfaces.back) experiment_surfaces.back->set_pen(prefs.wire_pen_width, experiment.drawing_colour);
  std::string terminal;
  int px = 0, py = 0;
  bool hit = false, taken = false;
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
    // Starts at -1 so that a range left unset by the hit test matches neither post 0 nor a range
    // post.
    int range = -1;
    if (!hit_test_terminal(i, x, y, terminal, px, py, &range)) continue;
    hit = true;
    Component& c = experiment.components[i - 1];
    if (is_double_range_meter(c)) {
      if (range == 0) {
        taken = true;
      } else if (range == kSmallRangePost || range == kLargeRangePost) {
        // The post opposite the pressed one. If the meter's state already names it, the meter is
        // in use on that range and the press is refused: with state at kSmallRangePost, a press on
        // kLargeRangePost drops the draft. Otherwise the pressed post sets the range.
        int other = range == kSmallRangePost ? kLargeRangePost : kSmallRangePost;
        if (c.state != other) {
          set_meter_range(c, range);
          taken = true;
        } else {
          drop_wire_draft();
          update_double_range_meters();
        }
      }
      show_component_in_panel(i);
      panel_twins_enabled("类别编辑框", 0);
    } else {
      taken = true;
      show_component_in_panel(i);
      disable_boxes_for_wiring(c);
    }
    // The first component with a terminal under the press settles it, so overlapping terminals go
    // to the lower index.
    break;
  }
  if (taken) {
    if (mouse.wire_drawing == 0) {
      mouse.wire_drawing = 1;
      mouse.wire_start_terminal = terminal;
      // The draft starts on the terminal's own position, not where the press fell, and its second
      // point is the press.
      mouse.wire_points = {Point{px, py}, Point{x, y}};
      draw_wire_polyline(mouse.wire_points, prefs.wire_pen_width, experiment.drawing_colour);
      show_back_canvas();
    } else {
      // Cleared before the call because finish_wire does not reset it when it succeeds; left at 1,
      // the next terminal press would be taken for another end.
      mouse.wire_drawing = 0;
      finish_wire(terminal, 1, px, py);
    }
    return;
  }
  // A refused range post has already dropped the draft; going on would test the same press against
  // the probes.
  if (hit) return;
  // Probes take no drawn wire. A press within 20 pixels of either tip gives up the draft and the
  // wire tool before the message is shown.
  if (Component* m = at_index(experiment.components, experiment.multimeter_index)) {
    if (near_point(m->probe2_x, m->probe2_y, x, y, 20) || near_point(m->probe1_x, m->probe1_y, x, y, 20)) {
      if (mouse.wire_drawing == 1) drop_wire_draft();
      show_component_in_panel(experiment.multimeter_index);
      reset_tool_to_select();
      tell_user(kProbeWireMessage, "提示");
      return;
    }
  }
  if (mouse.wire_drawing == 1) {
    mouse.wire_drawing = 0;
    int fx = 0, fy = 0, lx = 0, ly = 0;
    point_list_ends(mouse.wire_points, fx, fy, lx, ly);
    // Less than 50 pixels from the start on both axes means cancel. From a start at (100, 100), a
    // press at (140, 149) cancels, while (150, 100) ends the wire there with an empty end name.
    if (std::abs(x - fx) < 50 && std::abs(y - fy) < 50) {
      mouse.wire_points.clear();
      mouse.wire_start_terminal.clear();
      update_double_range_meters();
      redraw_experiment_area(0);
    } else {
      finish_wire("", 0, x, y);
    }
  }
}

// Deletes at most one thing per press, trying arrows, annotations, wires and components in that
// order. delete_press_hit is cleared first and set to 1 only when something went.
void delete_press(int x, int y) {
  turn_settings_pages(0);
  mouse.delete_press_hit = 0;
  if (int a = hit_test_arrow(x, y)) {
    // Hit tests return 1-based indices, hence the step back by one.
    experiment.arrows.erase(experiment.arrows.begin() + (a - 1));
    mouse.delete_press_hit = 1;
    redraw_experiment_area(0);
    return;
  }
  if (int n = hit_test_annotation(x, y)) {
    experiment.annotations.erase(experiment.annotations.begin() + (n - 1));
    mouse.delete_press_hit = 1;
    redraw_experiment_area(0);
    return;
  }
  if (delete_wire_at(x, y) == 1) {
    mouse.delete_press_hit = 1;
    return;
  }
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
    if (hit_test_component(i, x, y) == 1) {
      delete_component(i);
      mouse.delete_press_hit = 1;
      return;
    }
  }
}

// Same order as delete_press, but components have no colour to change here. A hit test's 0 for a
// miss shows up as a null pointer from at_index.
void recolour_press(int x, int y) {
  turn_settings_pages(0);
  if (Arrow* a = at_index(experiment.arrows, hit_test_arrow(x, y))) {
    a->colour = experiment.drawing_colour;
    redraw_experiment_area(0);
    return;
  }
  if (Annotation* n = at_index(experiment.annotations, hit_test_annotation(x, y))) {
    n->colour = experiment.drawing_colour;
    redraw_experiment_area(0);
    return;
  }
  recolour_wire_at(x, y);
}

// 1-based index of the first wire with a point within +-r of (x, y), or 0.
int wire_near(int x, int y, int r) {
  // Tests the stored points, not the stretches between them, so a wire is found only as closely as
  // its points lie. Probe leads carry no points and are never found.
  for (int i = 1; i <= static_cast<int>(experiment.wires.size()); ++i)
    for (const Point& p : experiment.wires[i - 1].points)
      if (near_point(p.x, p.y, x, y, r)) return i;
  return 0;
}

void open_annotation_editor(int x, int y) {
  mouse.annotation_editing = 1;
  mouse.annotation_editor_width = mouse.annotation_pad_width;
  mouse.annotation_editor_height = mouse.annotation_line_height + 8;
  turn_settings_pages(1);
  // The box is raised by half a line so that the text sits level with the press: a line height of
  // 20 gives a box 28 high starting 10 above it.
  call_hook(interaction_hooks.show_editor, x, y - mouse.annotation_line_height / 2, mouse.annotation_editor_width,
            mouse.annotation_editor_height, experiment.drawing_colour);
  // The old offset is handed in as the value to fall back on.
  mouse.annotation_edit_offset = call_hook_or(mouse.annotation_edit_offset, interaction_hooks.editor_caret_position);
}

// A picked-up probe is put down by the next select press.
void put_down_probe(int x, int y) {
  // Lifts the probe off its old contacts first, then looks for a new one in turn: the other probe,
  // its own tip, a terminal, a loose wire end, and last the bare area. mouse.probe_dragged is 1 or
  // 2 on entry.
  Component* m = at_index(experiment.components, experiment.multimeter_index);
  const int picked = mouse.probe_dragged;
  mouse.press_active = 0;
  if (!m) {
    mouse.probe_dragged = 0;
    return;
  }
  const std::string T = picked == 1 ? kProbeUp : kProbeDown;
  const std::string O = picked == 1 ? kProbeDown : kProbeUp;
  // References into the multimeter's record, so the branches below move the picked probe by
  // assigning to them.
  int& tip_x = picked == 1 ? m->probe1_x : m->probe2_x;
  int& tip_y = picked == 1 ? m->probe1_y : m->probe2_y;
  const int other_x = picked == 1 ? m->probe2_x : m->probe1_x;
  const int other_y = picked == 1 ? m->probe2_y : m->probe1_y;

  // The probes stand on the same spot, so a contact recorded under the lifted one passes to the
  // one that stays: a lead from T to a terminal becomes one from O to it. The lead joining the two
  // probes is left out, since it would become O to O; it is removed below.
  if (m->probe1_x == m->probe2_x && m->probe1_y == m->probe2_y) {
    for (Wire& w : experiment.wires) {
      if (w.end_a == T && w.end_b != O) w.end_a = O;
      else if (w.end_b == T && w.end_a != O) w.end_b = O;
    }
  }
  // Leads on the lifted probe go; drawn wires on it keep their curve, loose.
  bool touched = false;
  // Must be worked out before the removal, after which no wire names the lifted probe any more.
  for (const Wire& w : experiment.wires) touched = touched || w.end_a == T || w.end_b == T;
  remove_wires(experiment.wires, [&T](const Wire& w) { return (w.end_a == T || w.end_b == T) && w.points.empty(); });
  for (Wire& w : experiment.wires) {
    if (w.end_a == T) w.end_a.clear();
    else if (w.end_b == T) w.end_b.clear();
  }
  // Runs once the old lead is gone and before the terminals are tested, because the range check
  // below reads c.state.
  update_double_range_meters();

  const int other_probe = picked == 1 ? 2 : 1;
  // Within 6 pixels of the other tip, that probe wins over whatever the general probe test would
  // say.
  int landing = near_point(other_x, other_y, x, y, 6) ? other_probe
                                                      : hit_test_multimeter_probe(experiment.multimeter_index, x, y);
  if (landing == other_probe) {
    tip_x = other_x;
    tip_y = other_y;
    // A wire without points is a bare contact. The ends are named in the same order whichever
    // probe was moved.
    experiment.wires.push_back(Wire{0, {}, 0, kProbeUp, kProbeDown});
    mouse.probe_dragged = 0;
    solve_circuit();
    return;
  }
  if (landing == picked) {
    // The probe stays picked up, but contacts it had are gone: the readings
    // through them must go too.
    if (touched) solve_circuit();
    return;
  }

  bool hit = false, took_end = false;
  std::string terminal;
  int px = 0, py = 0;
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
    int range = -1;
    if (!hit_test_terminal(i, x, y, terminal, px, py, &range)) continue;
    hit = true;
    Component& c = experiment.components[i - 1];
    bool connect = true;
    if (is_double_range_meter(c) && (range == kSmallRangePost || range == kLargeRangePost)) {
      int other = range == kSmallRangePost ? kLargeRangePost : kSmallRangePost;
      // The meter is in use on its other range, so no lead is made and the tip is parked 30 pixels
      // above the post: a post at height 200 puts it at 170.
      if (c.state == other) {
        connect = false;
        tip_x = px;
        tip_y = py - 30;
      } else {
        set_meter_range(c, range);
      }
    }
    if (connect) {
      show_component_in_panel(i);
      if (c.kind == "电源") panel_twins_enabled("触点位编辑框", 0);
      tip_x = px;
      tip_y = py;
      // The contact runs from the probe to the terminal, and the tip sits exactly on the
      // terminal's position.
      experiment.wires.push_back(Wire{0, {}, 0, T, terminal});
    }
    break;
  }
  if (!hit) {
    for (Wire& w : experiment.wires) {
      // Only a drawn wire with a loose end can take the probe. That includes one let go a moment
      // ago above, so putting the probe back near the same end joins them again.
      if ((!w.end_a.empty() && !w.end_b.empty()) || w.points.empty()) continue;
      const Point& f = w.points.front();
      const Point& l = w.points.back();
      if (w.end_a.empty() && near_point(f.x, f.y, x, y, 20)) {
        tip_x = f.x;
        tip_y = f.y;
        w.end_a = T;
        took_end = true;
        break;
      }
      if (w.end_b.empty() && near_point(l.x, l.y, x, y, 20)) {
        tip_x = l.x;
        tip_y = l.y;
        w.end_b = T;
        took_end = true;
        break;
      }
    }
    if (!took_end) {
      tip_x = x;
      tip_y = y;
    }
  }
  mouse.probe_dragged = 0;
  // The circuit is solved again when a contact may have been gained or lost; a probe moved from
  // one bare place to another needs just a redraw.
  if (hit || took_end || touched) solve_circuit();
  else redraw_experiment_area(0);
}

// Finds what the press grabs, in the order arrow, annotation, carried probe, probe tip, wire,
// component, and records it in canvas_drag_state. The first match returns, so later kinds are not
// tried.
void select_press(int x, int y) {
  CanvasDragState& d = mouse.canvas_drag_state;
  turn_settings_pages(0);
  mouse.press_active = 1;
  // Copied before anything below runs, since put_down_probe and grab_wire_at can already change
  // the wires during the press.
  d.snapshot_components = experiment.components;
  d.snapshot_wires = experiment.wires;
  d.snapshot_annotations = experiment.annotations;
  d.snapshot_arrows = experiment.arrows;

  d.dragged_arrow = hit_test_arrow(x, y);
  if (const Arrow* a = at_index(experiment.arrows, d.dragged_arrow)) {
    // The distance from the arrow's start to the press: a start at 100 pressed at 104 gives 4.
    // Keeping it lets the arrow be moved without jumping to the pointer.
    d.grab_offset_x = x - a->x;
    d.grab_offset_y = y - a->y;
    return;
  }
  d.dragged_annotation = hit_test_annotation(x, y);
  if (const Annotation* n = at_index(experiment.annotations, d.dragged_annotation)) {
    d.grab_offset_x = x - n->x;
    d.grab_offset_y = y - n->y;
    return;
  }
  // Comes after arrows and annotations, so pressing one of those leaves the probe still picked up.
  if (mouse.probe_dragged != 0) {
    put_down_probe(x, y);
    return;
  }
  if (experiment.multimeter_index > 0) {
    mouse.probe_dragged = hit_test_multimeter_probe(experiment.multimeter_index, x, y);
    if (mouse.probe_dragged == 1 || mouse.probe_dragged == 2) {
      // A probe is carried between two presses, not held by the button, so the press does not stay
      // active. The other drags are cleared so that none runs alongside it.
      mouse.press_active = 0;
      d.current_wire = 0;
      d.wire_end_drag = 0;
      d.component_drag = 0;
      show_component_in_panel(experiment.multimeter_index);
      return;
    }
  }
  // grab_wire_at sets these two only when it grabs something, so values from an earlier press must
  // be cleared first. current_wire is kept on purpose: it names the wire selected before.
  d.wire_end_drag = 0;
  d.wire_vertex = 0;
  grab_wire_at(x, y, d.current_wire, d.wire_end_drag, d.wire_vertex);
  // A wire that was merely selected does not end the press; a component at the same place can
  // still be grabbed.
  if (d.wire_end_drag != 0 || d.wire_vertex != 0) return;

  int grabbed = 0;
  // Walks backwards so that, where parts overlap, the one later in the list is taken.
  for (int i = static_cast<int>(experiment.components.size()); i >= 1; --i) {
    if (hit_test_component(i, x, y) != 1) continue;
    Component& c = experiment.components[i - 1];
    if (c.kind == "变阻器" && hit_test_rheostat_wiper(c, x, y)) {
      experiment.selected_component = i;
      d.wiper_drag = 1;
      // The state at the moment of the press, from which the wiper's drag starts.
      d.start_value = c.state;
      show_component_in_panel(i);
      return;
    }
    if (c.kind == "电阻测试") {
      const int clip = hit_test_stand_clip(c, x, y);
      const bool clip_a = clip == 1, clip_b = clip == 2;
      if (clip_a || clip_b) {
        experiment.selected_component = i;
        // Clip 1 keeps its value in state and clip 2 in aux_state; the matching terminal name is
        // the id followed by ∧ or ∨.
        d.start_value = clip_a ? c.state : c.aux_state;
        d.current_wire = 0;
        (clip_a ? d.clip_a_drag : d.clip_b_drag) = 1;
        mouse.multimeter_wire_check = 1;
        save_wires_at_terminal(c.id + (clip_a ? "∧" : "∨"));
        show_component_in_panel(i);
        return;
      }
    }
    show_component_in_panel(i);
    grabbed = i;
    break;
  }
  if (grabbed == 0) return;
  const Component& c = experiment.components[grabbed - 1];
  d.component_drag = 1;
  mouse.multimeter_wire_check = 1;
  d.grab_offset_x = x - c.x;
  d.grab_offset_y = y - c.y;
  const Component* selected = at_index(experiment.components, experiment.selected_component);
  if (selected && selected->id == "多用表1") {
    // The multimeter carries no saved wires; copies left by an earlier clip drag must not follow it.
    clear_probe_curve_sets();
  } else {
    auto& sets = mouse.probe_curve_sets;
    collect_component_wires(c, sets[0], sets[1], sets[2]);
  }
}

// Narrows first..last to the dots j of a shaft whose offset from the
// arrow's start along one axis, d j / n before the cut toward zero, lies
// within 12 pixels of the point's, e: a dot that hits stands within 10 of
// the point, and the cut moves it by less than one.
void narrow_to_reach(int& first, int& last, int n, double e, double d) {
  // With no extent along this axis all the dots share one coordinate, so there is nothing to
  // narrow and the division below would be by zero.
  if (d == 0) return;
  // For n = 99, e = 50 and d = 700 the bounds are about 5.4 and 8.8, which widen to dots 4 to 10.
  // A negative d turns them round, hence the swap.
  double low = (e - 12) * n / d, high = (e + 12) * n / d;
  if (low > high) std::swap(low, high);
  // A dot more either side for the rounding of the bounds.
  first = std::max(first, static_cast<int>(std::clamp(std::floor(low) - 1, 0.0, n + 1.0)));
  // Clamping while still a double keeps the cast within int. The caller's n is at least -1, so the
  // upper limit n + 1 never falls below 0 as std::clamp requires.
  last = std::min(last, static_cast<int>(std::clamp(std::ceil(high) + 1, 0.0, n + 1.0)));
}

}  // namespace

// Selects as well as shows: index becomes the selected component, which select_press relies on
// after a grab.
void show_component_in_panel(int index) {
  experiment.selected_component = index;
  call_hook(interaction_hooks.show_in_settings_panel, 1, index);
}

// Open annotation text is committed before the tool is looked at, so a press with any tool keeps
// what was typed. press_active starts at 0 and is raised only by the select and arrow branches.
void handle_experiment_area_left_press(int x, int y) {
  mouse.annotation_editing = 0;
  commit_annotation_editor();
  mouse.arrow_draft[0] = x;
  mouse.arrow_draft[1] = y;
  mouse.press_active = 0;
  const std::string tool = experiment.current_tool;
  if (tool.empty()) {
    select_press(x, y);
  } else if (tool == "导线") {
    wire_press(x, y);
  } else if (tool == "删除元件及导线") {
    delete_press(x, y);
  } else if (tool == "染色") {
    recolour_press(x, y);
  } else if (tool == "注释") {
    open_annotation_editor(x, y);
  } else if (tool == "箭头") {
    turn_settings_pages(2);
    mouse.press_active = 1;
  } else {
    // Whatever name is left is taken as a component kind; place_component ignores one it has no
    // rule for.
    place_component(x, y);
  }
}

// Backs out one step per press: a wire being drawn is dropped with the tool kept, an open
// annotation is committed, and otherwise the tool returns to select. With no tool chosen,
// right_press_consumed is left as it was.
void handle_experiment_area_right_press() {
  CanvasDragState& d = mouse.canvas_drag_state;
  if (d.current_wire > 0) d.current_wire = 0;
  const std::string& tool = experiment.current_tool;
  if (mouse.wire_drawing == 1 && tool == "导线") {
    mouse.right_press_consumed = 1;
    mouse.wire_drawing = 0;
    mouse.wire_start_terminal.clear();
    mouse.wire_points.clear();
    update_double_range_meters();
    redraw_experiment_area(0);
  } else if (mouse.annotation_editing == 1 && tool == "注释") {
    mouse.right_press_consumed = 1;
    mouse.annotation_editing = 0;
    commit_annotation_editor();
  } else if (!tool.empty()) {
    mouse.right_press_consumed = 1;
    reset_tool_to_select();
  }
}

void cancel_pending_mouse_operation() {
  CanvasDragState& d = mouse.canvas_drag_state;
  mouse.press_active = 0;
  mouse.probe_dragged = 0;
  if (mouse.wire_drawing == 1) {
    mouse.wire_drawing = 0;
    mouse.wire_start_terminal.clear();
    mouse.wire_points.clear();
    update_double_range_meters();
    redraw_experiment_area(0);
  }
  if (d.component_drag == 1) d.component_drag = 0;
  if (d.wire_end_drag == 1) d.wire_end_drag = 0;
  if (d.wire_vertex > 0) {
    // A wire already reshaped also loses its selection; one merely grabbed by a point stays
    // selected.
    if (d.wire_reshaped == 1) {
      d.wire_reshaped = 0;
      d.current_wire = 0;
    }
    d.wire_vertex = 0;
    d.wire_snapshot.clear();
  }
}

void show_limit_message(const std::string& text) {
  tell_user(text, "提示：");
  reset_tool_to_select();
}

// For callers that need no shared limit: each call starts with a fresh dot count.
int hit_test_arrow(int x, int y) {
  ShaftDots dots;
  return hit_test_arrow(x, y, dots);
}

// Returns the first arrow with its start, tip or a shaft dot within 10 pixels, or 0. The count in
// dots runs on over the arrows and over calls given the same object; once it passes most, only
// starts and tips are still tested.
int hit_test_arrow(int x, int y, ShaftDots& dots) {
  for (int i = 1; i <= static_cast<int>(experiment.arrows.size()); ++i) {
    const Arrow& a = experiment.arrows[i - 1];
    const int sx = a.x, sy = a.y, dx = a.dx, dy = a.dy;
    auto hits = [x, y](double px, double py) {
      double ex = double(x) - px, ey = double(y) - py;
      // Worked in double so that far-off coordinates cannot overflow. Offsets of 6 and 8 give
      // exactly 100 and still hit.
      return ex * ex + ey * ey <= 100.0;
    };
    if (hits(sx, sy) || hits(double(sx) + dx, double(sy) + dy)) return i;
    int length = cut_toward_zero(std::sqrt(double(dx) * dx + double(dy) * dy));
    // A length of 70 gives 9 dots, the ninth on the tip. Below 14 this is 0 or -1, so the loop
    // does not run and nothing is divided by n.
    int n = length / 7 - 1;
    // The shaft's dots lie every 7 pixels or so; only the few near the point
    // are tried, however long a file made the arrow.
    int first = 1, last = n;
    narrow_to_reach(first, last, n, double(x) - sx, dx);
    narrow_to_reach(first, last, n, double(y) - sy, dy);
    for (int j = first; j <= last && ++dots.tried <= dots.most; ++j)
      if (hits(cut_toward_zero(sx + double(dx) * j / n), cut_toward_zero(sy + double(dy) * j / n))) return i;
  }
  return 0;
}

int hit_test_annotation(int x, int y) {
  for (int i = static_cast<int>(experiment.annotations.size()); i >= 1; --i) {
    const Annotation& n = experiment.annotations[i - 1];
    // The border itself does not count: x = 10 with width 50 is hit from 11 to 59. The latest
    // annotation wins where boxes overlap.
    if (n.x < x && x < n.x + n.width && n.y < y && y < n.y + n.height) return i;
  }
  return 0;
}

void point_list_ends(const std::vector<Point>& points, int& first_x, int& first_y, int& last_x, int& last_y) {
  // An empty list leaves the outputs as they were, so the caller must set them beforehand.
  if (points.empty()) return;
  first_x = points.front().x;
  first_y = points.front().y;
  last_x = points.back().x;
  last_y = points.back().y;
}

void drop_wire_draft() {
  mouse.wire_drawing = 0;
  mouse.wire_points.clear();
  mouse.wire_start_terminal.clear();
  // The meters first, so the redraw shows their reset range.
  update_double_range_meters();
  redraw_experiment_area(0);
}

void finish_wire(const std::string& end, int flag, int x, int y) {
  // Refuses a wire back to its own start and one whose two ends are already joined; the draft is
  // then dropped whole.
  if (end == mouse.wire_start_terminal || wires_join(mouse.wire_start_terminal, end) == 1) {
    drop_wire_draft();
    return;
  }
  mouse.wire_points.push_back(Point{x, y});
  Wire wire;
  wire.id = 0;
  smooth_wire_points(mouse.wire_points, wire.points);
  wire.colour = experiment.drawing_colour;
  wire.end_a = mouse.wire_start_terminal;
  wire.end_b = end;
  experiment.wires.push_back(std::move(wire));
  // The finished wire holds its own smoothed points, so the draft can be emptied. wire_drawing is
  // the caller's to reset.
  mouse.wire_points.clear();
  solve_circuit();
}

int delete_wire_at(int x, int y) {
  int i = wire_near(x, y, 10);
  if (i == 0) return 0;
  // The wire goes first, then the meters' ranges are brought up to date, and the circuit is solved
  // last on the result.
  remove_wire(i);
  update_double_range_meters();
  solve_circuit();
  return 1;
}

int recolour_wire_at(int x, int y) {
  Wire* w = at_index(experiment.wires, wire_near(x, y, 15));
  if (!w) return 0;
  w->colour = experiment.drawing_colour;
  redraw_experiment_area(0);
  return 1;
}

// Removes the component with its wires, open windows and panel contents, and mends the indices
// that point past it. The erase comes late because the steps before it still use the old
// numbering.
void delete_component(int index) {
  const Component* target = at_index(experiment.components, index);
  if (!target) return;
  // Copies, because the erase below ends the life of the record target points to.
  const std::string id = target->id;
  const std::string kind = target->kind;

  // Built while the component is still in the list, so its wire ends can be traced to it. A wire
  // goes if either end belongs to it.
  WireEndOwners owners(experiment.components);
  const std::string name = WireEndOwners::name_of(id);
  remove_wires(experiment.wires, [&owners, &name](const Wire& w) {
    return owners.owner_of(w.end_a) == name || owners.owner_of(w.end_b) == name;
  });

  InstrumentWindows& win = instruments;
  auto close = [](const char* form) { call_hook(interaction_hooks.close_window, form); };
  if (win.meter_window1_component == id && win.meter_window1_open == 1) {
    win.meter_window1_component.clear();
    win.meter_window1_open = 0;
    close("MeterCloseUpWindow1");
  }
  if (win.meter_window2_component == id && win.meter_window2_open == 1) {
    win.meter_window2_component.clear();
    win.meter_window2_open = 0;
    close("MeterCloseUpWindow2");
  }
  if (win.resistance_box_id == id && win.resistance_box_window_open == 1) {
    win.resistance_box_id.clear();
    win.resistance_box_window_open = 0;
    close("ResistanceBoxWindow");
  }

  if (experiment.multimeter_index == index) {
    experiment.multimeter_index = 0;
    mouse.probe_dragged = 0;
    experiment.serial_counters[kSlotMultimeter] = 0;
    if (win.multimeter_window_open == 1) {
      win.multimeter_window_open = 0;
      close("MultimeterWindow");
    }
  } else if (experiment.multimeter_index > index) {
    --experiment.multimeter_index;
  }

  if (experiment.selected_component == index) {
    experiment.selected_component = 0;
    for (const PanelValueRow& row : kPanelValueRows) panel_twins_text(row.box, "");
    panel_twins_text(kPanelDescriptionLabel, "");
    call_hook(interaction_hooks.clear_control_picture, "实物问对框小");
    call_hook(interaction_hooks.clear_control_picture, "实物问对框大");
    call_hook(interaction_hooks.set_control_text_colour, "电阻值编辑框小", 0);
    call_hook(interaction_hooks.set_control_text_colour, "电阻值编辑框大", 0);
    for (size_t i = kFirstChangingCaptionRow; i < std::size(kPanelValueRows); ++i)
      panel_twins_text(kPanelValueRows[i].label, kPanelValueRows[i].caption);
  } else if (experiment.selected_component > index) {
    --experiment.selected_component;
  }

  // The single-instance kinds must have their counters back at 0, or place_component would go on
  // refusing a new one. The multimeter's was reset with its index above.
  if (kind == "电源") {
    experiment.serial_counters[kSlotPowerSupply] = 0;
  } else if (kind == "二极管") {
    experiment.serial_counters[kSlotDiode] = 0;
  } else if (kind == "温变电灯") {
    experiment.thermal_lamp_present = 0;
    experiment.serial_counters[kSlotThermalLamp] = 0;
  }

  experiment.components.erase(experiment.components.begin() + (index - 1));

  // With no components left there is no circuit to solve. If no annotations or arrows remain
  // either, the whole experiment is cleared; otherwise a redraw is enough.
  if (!experiment.components.empty()) {
    update_double_range_meters();
    solve_circuit();
  } else if (experiment.annotations.empty() && experiment.arrows.empty()) {
    call_hook(interaction_hooks.clear_experiment);
    call_hook(interaction_hooks.select_power_supply_tool);
  } else {
    redraw_experiment_area(0);
  }
}

// Works over two presses: the first selects a wire, and a later one on the selected wire takes
// hold of an end or a point. Ends reach 15 pixels and are tried before the inner points, which
// reach 10.
void grab_wire_at(int x, int y, int& current_wire, int& wire_end_drag, int& wire_vertex) {
  CanvasDragState& d = mouse.canvas_drag_state;
  Wire* w = at_index(experiment.wires, current_wire);
  if (!w) current_wire = 0;
  if (w && !w->points.empty()) {
    const Point first = w->points.front();
    const Point last = w->points.back();
    bool first_near = near_point(first.x, first.y, x, y, 15);
    bool last_near = !first_near && near_point(last.x, last.y, x, y, 15);
    if (first_near || last_near) {
      std::string& e = first_near ? w->end_a : w->end_b;
      const std::string& o = first_near ? w->end_b : w->end_a;
      // Both ends attached: the near one comes off and follows the drag. The circuit has lost a
      // connection, so it is solved at once.
      if (!e.empty() && !o.empty()) {
        e.clear();
        d.wire_snapshot = w->points;
        wire_end_drag = 1;
        update_double_range_meters();
        solve_circuit();
        return;
      }
      // The near end is already loose, so nothing in the circuit changes and the drag simply
      // begins.
      if (e.empty() && !o.empty()) {
        wire_end_drag = 1;
        d.wire_snapshot = w->points;
        return;
      }
      // The far end is loose already, so freeing this one would leave the wire attached to
      // nothing; the whole wire is removed instead. After that w and the names taken from it must
      // not be used, hence the return.
      if (!e.empty() && o.empty()) {
        remove_wire(current_wire);
        current_wire = 0;
        wire_end_drag = 0;
        update_double_range_meters();
        redraw_experiment_area(0);
        return;
      }
    } else {
      for (int k = 1; k <= static_cast<int>(w->points.size()); ++k) {
        const Point& p = w->points[k - 1];
        if (near_point(p.x, p.y, x, y, 10)) {
          // Stored 1-based so that 0 can mean no point is held.
          wire_vertex = k;
          d.wire_snapshot = w->points;
          return;
        }
      }
      current_wire = 0;
    }
  } else if (w) {
    current_wire = 0;
  }
  // Reached when nothing was grabbed: a wire under the press becomes the selected one, ready for
  // the next press.
  if (int i = wire_near(x, y, 10)) current_wire = i;
}
