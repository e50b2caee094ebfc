// The wheel on a rheostat's wiper and the animation tick.
#include "base/hooks.h"
#include "model/apparatus.h"
#include "model/geometry.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "solver/solver.h"

void handle_experiment_area_wheel(int distance) {
  const int mx = mouse.last_mouse_x, my = mouse.last_mouse_y;
  if (!experiment.current_tool.empty() || mouse.press_active != 0) return;
  if (!(mx > 10 && mx < experiment_area_width() - 10 && my > 10 && my < experiment_area_height() - 10)) return;
  int turned = 0;
  for (int i = static_cast<int>(experiment.components.size()); i >= 1; --i) {
    if (hit_test_component(i, mx, my) != 1) continue;
    Component& c = experiment.components[i - 1];
    if (c.kind != "变阻器") continue;
    if (!hit_test_rheostat_wiper(c, mx, my)) continue;
    int v = c.state - distance;
    c.state = rheostat_wiper(v);
    turned = i;
  }
  // A notch is one action, however many wipers lie under the pointer: the
  // circuit it leaves is shown, solved and drawn once, with the last wiper
  // turned (the first in the list) selected.
  if (turned == 0) return;
  show_component_in_panel(turned);
  solve_circuit();
}

void handle_motor_clock_tick() {
  if (instruments.board_front_request == 1) {
    if (mouse.board_front_ticks < 2) ++mouse.board_front_ticks;
    if (mouse.board_front_ticks == 2) {
      call_hook(interaction_hooks.bring_board_to_front);
      instruments.board_front_request = 0;
    }
    return;
  }
  if (experiment.solving == 1) return;
  int ringing = 0;
  bool changed = false;
  for (Component& c : experiment.components) {
    if (c.kind == "电热烧瓶" && c.state == 1) {
      c.param5 = flask_temperature_after_tick(c);
      changed = true;
    } else if (c.kind == "电铃" && c.state == 1) {
      ringing = 1;
    } else if (c.kind == "电动机" && c.state >= 1) {
      c.param1 += 1.0;
      if (c.param1 - c.state >= -1e-7) {
        c.param1 = 0.0;
        changed = true;
        c.picture = next_motor_picture(c.picture, c.aux_state);
      }
    }
  }
  if (ringing == 0 && experiment.bell_sound_on == 1) {
    experiment.bell_sound_on = 0;
    call_hook(interaction_hooks.stop_bell);
  } else if (ringing == 1 && experiment.bell_sound_on == 0) {
    experiment.bell_sound_on = 1;
    call_hook(interaction_hooks.play_bell_loop);
  }
  if (changed) redraw_experiment_area(0);
}
