// The right release on the experiment area: instrument windows and the
// short-circuit fault of resistors and lamps.
#include <algorithm>

#include "base/hooks.h"
#include "model/geometry.h"
#include "model/meters.h"
#include "base/numbers.h"
#include "experiment_view/instruments.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "solver/solver.h"

namespace {

const char* kBoxWindow = "ResistanceBoxWindow";
// Entry 0 is a filler, so that slots 1 and 2 serve as indexes directly.
const char* kMeterWindow[3] = {"", "MeterCloseUpWindow1", "MeterCloseUpWindow2"};

// Parts of other kinds are passed over by the release, so the search goes on to a later part under
// the pointer.
bool is_candidate(const std::string& kind) {
  for (const char* k :
       {"电灯", "温变电灯", "电阻", "电阻箱", "流计单", "流表单", "压表单", "流表双", "压表双", "多用表", "电热烧瓶"})
    if (kind == k) return true;
  return false;
}

void open_window(const char* form) { call_hook(interaction_hooks.open_window, form); }
void raise_window(const char* form) { call_hook(interaction_hooks.raise_window, form); }
void caption(const char* form, const std::string& text) { call_hook(interaction_hooks.set_window_caption, form, text); }
void move_window(const char* form, int left, int top) { call_hook(interaction_hooks.move_window, form, left, top); }
void window_size(const char* form, int& w, int& h) {
  // Zeroed first, so the caller reads defined numbers even if the hook writes nothing.
  w = h = 0;
  call_hook(interaction_hooks.window_size, form, w, h);
}
void area_rect(int& left, int& top, int& right, int& bottom) {
  left = top = right = bottom = 0;
  call_hook(interaction_hooks.experiment_area_screen_rect, left, top, right, bottom);
}

int window_open(int slot) { return slot == 1 ? instruments.meter_window1_open : instruments.meter_window2_open; }

// The window of this meter alone, or both side by side with this one on the left.
void place_meter_window(int slot) {
  const int other = slot == 1 ? 2 : 1;
  if (window_open(other) == 1) {
    move_window(kMeterWindow[slot], meter_close_up_left(CloseUpPlace::kOpenedBesideOther), 0);
    move_window(kMeterWindow[other], meter_close_up_left(CloseUpPlace::kOtherBesideOpened), 0);
  } else {
    move_window(kMeterWindow[slot], meter_close_up_left(CloseUpPlace::kAlone), -1);
  }
}

// A meter that already has a slot keeps it. Another one takes the slot not used last, so two
// meters can be shown at once: after A in slot 1 and B in slot 2, C takes slot 1 from A.
void show_meter(const Component& c) {
  InstrumentWindows& win = instruments;
  if (win.meter_window1_component == c.id) {
    win.meter_window_slot = 1;
    place_meter_window(1);
    win.zero_screw_hover1 = 0;
    return;
  }
  if (win.meter_window2_component == c.id) {
    win.meter_window_slot = 2;
    place_meter_window(2);
    win.zero_screw_hover2 = 0;
    return;
  }
  const int slot = win.meter_window_slot == 1 ? 2 : 1;
  win.meter_window_slot = slot;
  (slot == 1 ? win.meter_window1_component : win.meter_window2_component) = c.id;
  if (window_open(slot) == 1) {
    caption(kMeterWindow[slot], instrument_window_caption("", c.label, ""));
    place_meter_window(slot);
    raise_window(kMeterWindow[slot]);
  } else {
    open_window(kMeterWindow[slot]);
  }
  // The flag is read again because opening the window may have changed it; the face is drawn only
  // for a window that is open by now.
  if (window_open(slot) == 1) draw_enlarged_meter_face(slot);
}

// Works as a toggle: a second right click on the same box closes the window and clears the id. A
// click on a different box takes over the open window and redraws the dial from that box's value.
void show_resistance_box(const Component& c) {
  InstrumentWindows& win = instruments;
  if (win.resistance_box_id == c.id) {
    win.resistance_box_window_open = 0;
    win.resistance_box_id.clear();
    call_hook(interaction_hooks.close_window, kBoxWindow);
    return;
  }
  win.resistance_box_id = c.id;
  if (win.resistance_box_window_open == 1) {
    draw_resistance_box_dial(c.param2);
    raise_window(kBoxWindow);
  } else {
    open_window(kBoxWindow);
  }
  caption(kBoxWindow, instrument_window_caption("电阻箱设置面板—", c.label, ""));
  int left, top, right, bottom, w, h;
  area_rect(left, top, right, bottom);
  window_size(kBoxWindow, w, h);
  // Sets the window in the lower right corner of the experiment area. With the area ending at
  // (1000, 700) and a window of 300 by 200 it goes to (700, 500); a window too large for that is
  // held at 0.
  move_window(kBoxWindow, std::max(0, right - w), std::max(0, bottom - h));
}

// Unlike the resistance box, a repeated click raises the window and does not close it. Its right
// edge follows the experiment area, its top the main window.
void show_multimeter(const Component& c) {
  const char* form = "MultimeterWindow";
  if (instruments.multimeter_window_open == 1) raise_window(form);
  else open_window(form);
  caption(form, instrument_window_caption("", c.label, kSettingsWindowEnding));
  int left, top, right, bottom, w, h;
  area_rect(left, top, right, bottom);
  window_size(form, w, h);
  const int main_top = call_hook(interaction_hooks.main_window_top);
  move_window(form, std::max(0, right - w), std::max(0, main_top));
}

}  // namespace

void handle_experiment_area_right_release(int x, int y) {
  const bool checked = call_hook_or(1, interaction_hooks.select_tool_checked) != 0;
  // Acts only with no tool chosen, no wire being drawn and a press that did nothing of its own;
  // otherwise the release would open a window on top of that action.
  if (mouse.right_press_consumed == 0 && experiment.current_tool.empty() && mouse.wire_drawing == 0 && checked) {
    for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
      Component& c = experiment.components[i - 1];
      if (!is_candidate(c.kind) || hit_test_component(i, x, y) != 1) continue;
      show_component_in_panel(i);
      if (c.kind == "电阻箱") {
        show_resistance_box(c);
      } else if (is_meter_kind(c.kind)) {
        show_meter(c);
      } else if (c.kind == "多用表") {
        show_multimeter(c);
      } else if (c.kind == "电热烧瓶") {
        // Switches between 0 and 1 and only redraws; the circuit is not solved again here.
        c.aux_state = c.aux_state == 0 ? 1 : 0;
        redraw_experiment_area(0);
      } else {
        // A negative state marks the short-circuit fault. A lamp at state 3 goes to -1, and the
        // next right click sets it to 0, not back to 3; the solve that follows works from there.
        c.state = c.state >= 0 ? -1 : 0;
        // Shown a second time because the state has changed since the first call.
        show_component_in_panel(i);
        solve_circuit();
      }
      // The first matching part takes the release, so overlapping parts do not both react.
      break;
    }
  }
  // Cleared on every path, so a consumed press blocks its own release and not the next one.
  mouse.right_press_consumed = 0;
}
