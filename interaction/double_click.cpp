// The double click on the experiment area: quick changes of a component, and
// with the delete tool the clearing of every wire, annotation and arrow.
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/hooks.h"
#include "model/area_pictures.h"
#include "model/catalogue.h"
#include "model/edit_purposes.h"
#include "model/geometry.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "model/picture_geometry.h"
#include "model/power_supply.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "platform/random.h"
#include "solver/solver.h"

namespace {

bool select_tool_checked() {
  return call_hook_or(1, interaction_hooks.select_tool_checked) != 0;
}

// The zero error of a meter changed to the other range (k = 1..8): a new
// meter's, save that a change to a double-range kind draws -3.6 where a new
// meter draws -4.2.
double changed_meter_zero_error(int k, bool to_double) { return to_double && k == 1 ? -3.6 : meter_zero_error(k); }

// What the parts under one double click ask of the whole experiment, read
// once for all of them: a pile of meters asks for each. Each answer holds
// until something the search runs may change the parts or the wires.
struct SearchQuestions {
  WireQuestions wires;
  // How many parts have each id, made at the first meter change.
  std::optional<std::unordered_map<std::string, int>> ids;
  long long id_passes = 0;  // passes over the parts made for ids
};

bool id_in_use(const std::string& id, int except, SearchQuestions& questions) {
  if (!questions.ids) {
    questions.ids.emplace();
    for (const Component& c : experiment.components) ++(*questions.ids)[c.id];
    ++questions.id_passes;
  }
  const auto found = questions.ids->find(id);
  if (found == questions.ids->end()) return false;
  const int own = experiment.components[except - 1].id == id ? 1 : 0;
  return found->second > own;
}

// Swaps a meter between its single- and double-range kinds. 0 when the new id
// would repeat another component's id: terminal names would then be shared.
int change_meter(int index, const std::string& new_kind, SearchQuestions& questions) {
  Component& c = experiment.components[index - 1];
  const std::string new_id = ideal_meter_id(c.id);
  if (id_in_use(new_id, index, questions)) return 0;
  c.id = new_id;
  set_changed_meter_kind(c, new_kind);
  // The double click also starts the screw and the needle afresh.
  c.aux_state = kMeterFirstScrewPhase;
  c.param1 = picture_geometry::kMeterRestAngle;
  if (prefs.meters_need_zeroing == 1)
    c.param1 += changed_meter_zero_error(random_int(1, 8), is_double_range_meter_kind(new_kind));
  const InstrumentWindows& win = instruments;
  if ((win.meter_window1_open == 1 && win.meter_window1_component == c.id) ||
      (win.meter_window2_open == 1 && win.meter_window2_component == c.id))
    redraw_experiment_area(1);
  else redraw_experiment_area(0);
  return 1;
}

// The battery goes to dry cells, dry cells to lead-acid cells, and lead-acid
// cells (or any code past them) to the battery; a negative code keeps its
// sort.
void step_power_supply(Component& c) {
  std::optional<SupplySort> next;
  if (c.state == kHighEnergyBatteryState) next = SupplySort::kDryCells;
  else if (holds_dry_cells(c.state)) next = SupplySort::kLeadAcidCells;
  else if (c.state >= lead_acid_cells_state(1)) next = SupplySort::kHighEnergyBattery;
  if (next) {
    const SupplyStart start = supply_sort_start(*next);
    c.state = start.state;
    c.param1 = start.emf;
  }
  c.aux_state = 0;
  c.param2 = 0.0;
  c.params_hidden = 0;
}

void panel_and_solve(int i) {
  show_component_in_panel(i);
  solve_circuit();
}

// 1 when the double click acted on component i and the search stops.
int double_click_component(int i, int x, int y, SearchQuestions& questions) {
  Component& c = experiment.components[i - 1];
  const std::string kind = c.kind;
  auto unwired = [&c, &questions] { return terminal_has_wire(c.id, questions.wires) == 0; };
  if (kind == "开关") {
    c.state = c.state == 0 ? 1 : 0;
    panel_and_solve(i);
    return 1;
  }
  if (kind == "双掷") {
    // The switch's left half throws it to the left, the right half to the right.
    const int half = component_picture_size(double_throw_picture(0)).w / 2;
    if (x <= c.x + half) {
      c.state = c.state == 1 ? 0 : 1;
      panel_and_solve(i);
      return 1;
    }
    if (x >= c.x + half + 1) {
      c.state = c.state == 3 ? 2 : 3;
      panel_and_solve(i);
      return 1;
    }
    return 0;
  }
  const char* swaps[][2] = {{"流表单", "流表双"}, {"流表双", "流表单"}, {"压表单", "压表双"}, {"压表双", "压表单"}};
  for (const auto& swap : swaps) {
    if (kind == swap[0]) {
      if (!unwired() || change_meter(i, swap[1], questions) == 0) return 0;
      show_component_in_panel(i);
      return 1;
    }
  }
  if (kind == "电源") {
    if (!unwired()) return 0;
    step_power_supply(c);
    redraw_experiment_area(0);
    show_component_in_panel(i);
    return 1;
  }
  if (kind == "电阻") {
    c.state = c.state < 1 ? 1 : 0;
    panel_and_solve(i);
    return 1;
  }
  if (is_lamp_kind(kind)) {
    c.state = c.state < kLampBurnt ? kLampBurnt : 0;
    panel_and_solve(i);
    return 1;
  }
  if (kind == "电热烧瓶" && x >= c.x + 30 && x <= c.x + 90 && y >= c.y + 383 && y <= c.y + 400) {
    experiment.edit_purpose = kEditResistance;
    call_hook(interaction_hooks.open_parameter_dialog);
    // The dialog's change solves the circuit, which may lift the multimeter's
    // probes off their wires: the parts after it are asked again.
    SearchQuestions again;
    again.wires.work = questions.wires.work;
    again.id_passes = questions.id_passes;
    questions = std::move(again);
  }
  return 0;
}

}  // namespace

void handle_experiment_area_double_click(int x, int y) {
  DoubleClickWork work;
  handle_experiment_area_double_click(x, y, work);
}

void handle_experiment_area_double_click(int x, int y, DoubleClickWork& work) {
  if (experiment.current_tool.empty() && mouse.wire_drawing == 0 && select_tool_checked()) {
    SearchQuestions questions;
    for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
      if (hit_test_component(i, x, y) != 1) continue;
      const int acted = double_click_component(i, x, y, questions);
      work = {questions.wires.work, questions.id_passes};
      if (acted == 1) return;
    }
    return;
  }
  if (experiment.current_tool == "删除元件及导线" && mouse.delete_press_hit == 0) {
    experiment.wires.clear();
    experiment.annotations.clear();
    experiment.arrows.clear();
    forget_current_wire();
    update_double_range_meters();
    solve_circuit();
  }
}
