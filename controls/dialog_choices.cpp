// List choices of the parameter dialog: wire material, diode colour, the
// state of a lamp or resistor, the kind of a supply, meter or lamp, and the
// two fixed lamp specifications.
#include "controls/dialog_choices.h"

#include "base/hooks.h"
#include "model/apparatus.h"
#include "model/edit_purposes.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "model/power_supply.h"
#include "model/test_stand.h"
#include "base/numbers.h"
#include "controls/outside.h"
#include "controls/panel.h"

namespace {

// Writes a box of the settings panel and then reports the change through the hook; setting the
// text alone would not notify whoever draws the panel.
void panel_box(const char* name, const std::string& text) {
  panel_control(name).text = text;
  call_hook(controls_hooks.settings_panel_changed);
}

// Materials are numbered from 1 while the list starts at 0, so entry 4 becomes material 5. param1
// is set first because the resistance is computed from it, together with the length in param4 and
// the diameter in param3.
void choose_wire_material(Component& c, int i) {
  c.param1 = i + 1;
  c.param2 = metal_wire_resistance(cut_toward_zero(c.param1), c.param4, c.param3);
  // With hidden values the box must go on showing "未知", so only the material's name is updated.
  // Rounding to 6 places affects the display, not param2.
  if (!c.params_hidden) panel_box("电阻值编辑框", number_to_text(round_to_places(c.param2, 6)));
  if (i >= 0 && i < kWireMaterialCount) panel_box("电压编辑框", wire_material_name(i + 1));
  solve_circuit();
}

// The colour is stored as the list index itself, without the + 1 used for materials. It needs a
// redraw but no new solution of the circuit.
void choose_diode_colour(Component& c, int i) {
  c.param1 = i;
  if (i >= 0 && i < kDiodeColourCount) panel_box("电压编辑框", kDiodeColourNames[i]);
  redraw_experiment_area(0);
}

// Entry 1 depends on the kind: an open resistor or a burnt lamp. An index that matches no branch
// keeps the state, though the panel and the circuit are still refreshed.
void choose_state(Component& c, int i) {
  if (i == 0) c.state = 0;
  else if (i == 1 && c.kind == "电阻") c.state = kResistorOpen;
  else if (i == 1 && is_lamp_kind(c.kind)) c.state = kLampBurnt;
  else if (i == 2) c.state = kPartShorted;
  show_in_settings_panel(1, experiment.selected_component);
  solve_circuit();
}

// Closes at most one window, the first found showing id. The window's record is cleared before the
// hook runs, so the hook already sees it as closed.
void close_window_showing(const std::string& id) {
  InstrumentWindows& w = instruments;
  if (w.meter_window1_open == 1 && w.meter_window1_component == id) {
    w.meter_window1_component.clear();
    w.meter_window1_open = 0;
    call_hook(controls_hooks.close_meter_window, 1);
  } else if (w.meter_window2_open == 1 && w.meter_window2_component == id) {
    w.meter_window2_component.clear();
    w.meter_window2_open = 0;
    call_hook(controls_hooks.close_meter_window, 2);
  }
}

// A meter between its single-range and double-range kind. Such a meter is
// always ideal-named after the change; a real meter's id gains "理想", and its
// wires and close-up window follow the new id. The screw and the needle's
// rest stay as they are.
void change_meter_kind(Component& c, const char* kind) {
  // Must come first: afterwards c.id is the new id and the window has followed it, so the search
  // by c.id below still finds the window.
  rename_meter(c, ideal_meter_id(c.id));
  set_changed_meter_kind(c, kind);
  if (!is_double_range_meter_kind(c.kind)) close_window_showing(c.id);
}

// The wires are renamed while c.id still holds the old id, by which their ends are found.
void rename_lamp(Component& c, const std::string& new_id) {
  rename_component_in_wires(c.id, new_id);
  c.id = new_id;
}

void choose_kind(Component& c, int i) {
  // Set only when a lamp changes kind; the other changes end in a redraw without solving.
  int changed = 0;
  if (c.kind == "电源") {
    // The entries are the sorts in their order; a sort the supply already
    // has changes nothing.
    const SupplySort sort = static_cast<SupplySort>(i);
    // The states are ordered: battery 0, dry cells 1 to 4, lead-acid cells from 5. A supply in
    // state 2 therefore takes entry 1, since 2 < 5, but ignores entry 0.
    bool applies = (sort == SupplySort::kDryCells && !holds_dry_cells(c.state)) ||
                   (sort == SupplySort::kLeadAcidCells && c.state < lead_acid_cells_state(1)) ||
                   (sort == SupplySort::kHighEnergyBattery && c.state > kHighEnergyBatteryState);
    if (applies) {
      const SupplyStart start = supply_sort_start(sort);
      c.state = start.state;
      c.aux_state = 0;
      c.param1 = start.emf;
      c.param2 = 0.0;
      show_in_settings_panel(1, experiment.selected_component);
    }
  } else if (c.kind == "流表单" || c.kind == "流表双") {
    if (i == 0 && c.kind == "流表单") change_meter_kind(c, "流表双");
    else if (i == 1 && c.kind == "流表双") change_meter_kind(c, "流表单");
  } else if (c.kind == "压表单" || c.kind == "压表双") {
    if (i == 0 && c.kind == "压表单") change_meter_kind(c, "压表双");
    else if (i == 1 && c.kind == "压表双") change_meter_kind(c, "压表单");
  } else if (c.kind == "温变电灯" && i == 0) {
    auto& slots = experiment.serial_counters;
    experiment.thermal_lamp_present = 0;
    slots[kSlotThermalLamp] = 0;
    // The lamp counter runs on, so with four lamps counted the new id is "电灯5".
    slots[kSlotLamp] += 1;
    rename_lamp(c, "电灯" + int_to_text(slots[kSlotLamp]));
    c.kind = "电灯";
    c.param2 = kLampResistance;
    c.state = 0;
    c.param4 = kLampRatedVoltage;
    // An ordinary lamp keeps its resistance in param2; param5 is the base resistance of a thermal
    // lamp and is cleared here.
    c.param5 = 0.0;
    c.params_hidden = 0;
    changed = 1;
  } else if (c.kind == "电灯" && i == 1 && experiment.thermal_lamp_present == 0) {
    // Only one thermal lamp may exist, which is why its number is fixed at 1. While the flag is
    // set, this choice falls through without a message.
    experiment.thermal_lamp_present = 1;
    experiment.serial_counters[kSlotThermalLamp] = 1;
    rename_lamp(c, "温变电灯1");
    c.kind = "温变电灯";
    c.param2 = kLampResistance;
    c.param4 = kLampRatedVoltage;
    c.param5 = kLampResistance;
    c.state = 0;
    c.params_hidden = 0;
    changed = 1;
  }
  if (changed) solve_circuit();
  else redraw_experiment_area(0);
  show_in_settings_panel(1, experiment.selected_component);
}

}  // namespace

void apply_list_choice(const std::string& purpose, Component& c, int index) {
  if (purpose == kEditWireMaterial) choose_wire_material(c, index);
  else if (purpose == kEditDiodeColour) choose_diode_colour(c, index);
  else if (purpose == kEditState) choose_state(c, index);
  else if (purpose == kEditKind) choose_kind(c, index);
}

// An index outside the table, such as -1 for no choice, changes no value and skips the solve, but
// the panel is still refreshed.
void apply_lamp_preset(Component& c, int index) {
  if (index >= 0 && index < kLampPresetCount) {
    const LampPreset& preset = kLampPresets[index];
    c.param4 = preset.rated_voltage;
    if (c.kind == "温变电灯") c.param5 = preset.resistance;
    else c.param2 = preset.resistance;
    solve_circuit();
  }
  show_in_settings_panel(1, experiment.selected_component);
}
