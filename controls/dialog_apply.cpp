// The parameter dialog's OK button: which kind of entry was made, the checks
// of a typed value and what each purpose writes.
#include <cmath>

#include "model/edit_purposes.h"
#include "model/meters.h"
#include "model/model.h"
#include "base/hooks.h"
#include "model/apparatus.h"
#include "model/power_supply.h"
#include "model/test_stand.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "controls/dialog_choices.h"
#include "controls/outside.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"

namespace {

const char* const kWrongEntry = "输入内容不正确，请重新输入。";

// The refusal of more cells than a sort may have: "电池数不能大于4，请重新输入。".
std::string too_many_cells_message(int most) { return "电池数不能大于" + int_to_text(most) + "，请重新输入。"; }

// Leaves the dialog open with an empty, focused edit box. Callers must therefore return without
// reaching close_dialog.
void refuse(const std::string& title, const std::string& text) {
  call_hook(controls_hooks.message, text, title);
  parameter_dialog.edit.caption.clear();
  focus_dialog_control("参数编辑框");
}

void close_dialog() { parameter_dialog.closed = 1; }

void panel_changed() { call_hook(controls_hooks.settings_panel_changed); }

void set_box(const char* name, const std::string& text) {
  panel_control(name).text = text;
  panel_changed();
}

// Text and colour are both set before the one notice, so the window copies them together. Callers
// pass kRed for a typed positive value and 0 for zero or an ideal meter.
void set_resistance_box(const std::string& text, int colour) {
  panel_control("电阻值编辑框").text = text;
  panel_control("电阻值编辑框").colour = colour;
  panel_changed();
}

std::string to_upper_latin(const std::string& text) {
  std::string out;
  // Goes by whole GBK characters, because the second byte of a two-byte character can lie in the
  // range a to z and changing it would make another character. "灯l1" becomes "灯L1".
  for (std::string ch : gbk_chars(text)) {
    if (ch.size() == 1 && ch[0] >= 'a' && ch[0] <= 'z') ch[0] = static_cast<char>(ch[0] - 'a' + 'A');
    out += ch;
  }
  return out;
}

void set_component_name(Component& c, const std::string& label) {
  c.label = label;
  // The flag describes the label and must be renewed with it at each change.
  c.label_is_ascii = is_single_byte_text(label);
  set_box("名称编辑框", label);
  redraw_experiment_area(1);
}

void set_board_element_name(const std::string& label) {
  // No selected board element gives null, and the name is then dropped without a message.
  BoardElement* e = at_index(board.board_elements, board.selected_board_element);
  if (!e) return;
  e->label = label;
  e->label_is_ascii = is_single_byte_text(label);
  board_element_box.name_text = label;
  call_hook(controls_hooks.board_element_box_changed);
  call_hook(controls_hooks.hand_drawing_redraw);
}

// Does nothing for purposes other than the two names, so the OK handler may call it for any
// purpose.
void clear_name(const std::string& purpose, Component* c) {
  if (purpose == kEditName && c) set_component_name(*c, "");
  else if (purpose == kEditBoardName) set_board_element_name("");
}

bool is_name_purpose(const std::string& purpose) { return purpose == kEditName || purpose == kEditBoardName; }

// Purposes that refuse a typed zero.
bool needs_positive_value(const std::string& p) {
  // Supply, galvanometer and ammeter resistance are left out because zero is a valid entry for
  // them, as is a zero wire length. The voltmeter is listed because its ideal resistance is
  // infinite, not zero.
  static const char* const purposes[] = {kEditSupplyVoltage,  kEditResistance,       kEditBaseResistance,
                                         kEditLampResistance, kEditLampRatedVoltage, kEditRatedVoltage,
                                         kEditRatedCurrent,   kEditRatedPower,       kEditDryCells,
                                         kEditLeadAcidCells,  kEditWireDiameter,     kEditVoltmeterResistance};
  for (const char* q : purposes)
    if (p == q) return true;
  return false;
}

void make_ideal_with_zero(Component& c, const char* shown) {
  // The mark in the meter's id is what makes it ideal. param2 becomes 0 for an ideal voltmeter
  // too, although its box shows another text, so param2 alone does not tell the two kinds of ideal
  // meter apart.
  set_meter_ideal(c, true);
  set_resistance_box(shown, 0);
  c.param2 = 0.0;
  solve_circuit();
  close_dialog();
}

// The test stand's wire: the ∨ clip moves to where the length puts it,
// measured from the ∧ clip; past its last offset the ∧ clip moves left instead.
// Wires on a moved clip follow it and a probe resting on them is lifted.
void move_test_stand_clip(const std::string& terminal, int displacement) {
  mouse.multimeter_wire_check = 1;
  save_wires_at_terminal(terminal);
  remove_multimeter_probe_wires(terminal, displacement);
}

// c.state holds the offset of the ∧ clip and c.aux_state that of the ∨ clip. Each clip's wires are
// moved by new offset minus old, so the field may be overwritten only after the move: from 50 to
// 30 the displacement is -20.
void set_wire_length(Component& c, double length, bool zero) {
  std::string up = c.id + "∧";
  std::string down = c.id + "∨";
  if (zero) {
    c.param4 = 0.0;
    int clip = wire_length_to_clip_x(0, c.state);
    c.param2 = 0.0;
    move_test_stand_clip(down, clip - c.aux_state);
    c.aux_state = clip;
    clear_probe_curve_sets();
  } else {
    c.param4 = length;
    // Clips stand at whole centimetres while the resistance uses the exact length: 12.7 places the
    // clip as 12 but stays 12.7 in param4.
    int whole = cut_toward_zero(length);
    int clip = wire_length_to_clip_x(whole, c.state);
    // When the ∨ clip would pass its last offset it stops there, and the ∧ clip's place is worked
    // back from it. The ∨ clip's own move below is then measured to the capped offset.
    if (clip > kRightClipMost) {
      clip = kRightClipMost;
      int base = test_stand_base_x(whole, kRightClipMost);
      move_test_stand_clip(up, base - c.state);
      c.state = base;
    }
    move_test_stand_clip(down, clip - c.aux_state);
    c.aux_state = clip;
    clear_probe_curve_sets();
    // Comes after param4 is set, since the resistance is worked out from the new length.
    c.param2 = metal_wire_resistance(cut_toward_zero(c.param1), c.param4, c.param3);
  }
  // Runs once the clips and values are final, so the panel shows the new state.
  show_in_settings_panel(1, experiment.selected_component);
  solve_circuit();
  close_dialog();
}

// A positive typed value; t is the entry without blanks.
void apply_positive_value(const std::string& p, Component& c, const std::string& t, double v) {
  // Branches that reach the end of the chain share the solve and close at the bottom. Those that
  // refuse the entry, or solve or redraw and close by themselves, return early.
  if (p == kEditSupplyResistance) {
    c.param2 = v;
    set_resistance_box(t, kRed);
  } else if (is_internal_resistance_purpose(p)) {
    // A typed resistance turns an ideal meter back into an ordinary one, which renames it and its
    // wire ends before the value is written.
    if (gbk_contains(c.id, kIdealMeterMark)) set_meter_ideal(c, false);
    c.param2 = v;
    set_resistance_box(t, kRed);
  } else if (p == kEditSupplyVoltage) {
    c.param1 = v;
    set_box("电压编辑框", t);
  } else if (p == kEditResistance || p == kEditLampResistance) {
    c.param2 = v;
    set_box("电阻值编辑框", t);
  } else if (p == kEditBaseResistance) {
    c.param5 = v;
    set_box("电阻值编辑框", t);
  } else if (p == kEditRatedVoltage || p == kEditLampRatedVoltage) {
    c.param4 = v;
    set_box("额压编辑框", t);
  } else if (p == kEditRatedCurrent) {
    c.param3 = v;
    set_box("额流编辑框", t);
  } else if (p == kEditRatedPower) {
    // The resistance is derived from the power just typed and the rated voltage held in param4 at
    // this moment.
    c.param2 = motor_resistance(c.param4, v);
    c.param5 = v;
    set_box("额流编辑框", t);
  } else if (p == kEditDryCells || p == kEditLeadAcidCells) {
    bool dry = p == kEditDryCells;
    int most = dry ? kMostDryCells : kMostLeadAcidCells;
    // The tolerance lets a value equal to the limit pass in spite of rounding error: with a limit
    // of 4, 4 is taken and 5 is refused.
    if (v - most > kTolerance) {
      refuse("提示：", too_many_cells_message(most));
      return;
    }
    // A battery holds whole cells only.
    if (!nearly_equal(v, std::round(v)) || std::round(v) < 1) {
      refuse("提示", kWrongEntry);
      return;
    }
    // Rounds instead of cutting, so a value a hair below 3 that passed the check above gives 3
    // cells and not 2.
    int cells = static_cast<int>(std::round(v));
    c.param1 = cells_emf(dry ? SupplySort::kDryCells : SupplySort::kLeadAcidCells, cells);
    c.state = dry ? dry_cells_state(cells) : lead_acid_cells_state(cells);
    set_box("电压编辑框", t);
    redraw_experiment_area(0);
    close_dialog();
    return;
  } else if (p == kEditWireLength) {
    if (v - kLongestWireCm > kTolerance) {
      refuse("提示：", "测试台不支持长度大于" + number_to_text(kLongestWireCm) + "cm的金属丝，请重新输入。");
      return;
    }
    // set_wire_length solves and closes the dialog itself, so the shared ending must not run
    // again.
    set_wire_length(c, v, false);
    return;
  } else if (p == kEditWireDiameter) {
    if (v - kThickestWireMm > kTolerance) {
      refuse("提示：", "测试台不支持直径大于" + number_to_text(kThickestWireMm) + "mm的金属丝，请重新输入。");
      return;
    }
    c.param3 = v;
    // Follows the new diameter in param3; the material in param1 and the length in param4 stay as
    // they were.
    c.param2 = metal_wire_resistance(cut_toward_zero(c.param1), c.param4, c.param3);
    show_in_settings_panel(1, experiment.selected_component);
  } else {
    close_dialog();
    return;
  }
  solve_circuit();
  close_dialog();
}

void apply_typed_entry(const std::string& p, Component* c) {
  // Blanks go first, so an entry of blanks alone counts as empty here: it clears a name but is
  // refused for a value.
  std::string t = remove_blanks(parameter_dialog.edit.caption);
  if (t.empty()) {
    if (is_name_purpose(p)) {
      clear_name(p, c);
      close_dialog();
    } else {
      refuse("提示", kWrongEntry);
    }
    return;
  }
  // Stands before the test of c because a board element can be renamed while no component is
  // selected.
  if (p == kEditBoardName) {
    set_board_element_name(to_upper_latin(t));
    close_dialog();
    return;
  }
  if (!c) {
    close_dialog();
    return;
  }
  if (p == kEditName) {
    set_component_name(*c, to_upper_latin(t));
    close_dialog();
    return;
  }
  // Compares the text, not the number. "0.0" does not match, goes on to the number test below and
  // is refused there as a wrong entry.
  if (t == "0" || t == "≈0") {
    if (p == kEditSupplyResistance || p == kEditGalvanometerResistance || p == kEditAmmeterResistance) {
      if (p == kEditSupplyResistance) {
        set_resistance_box("0", 0);
        c->param2 = 0.0;
        solve_circuit();
        close_dialog();
      } else {
        make_ideal_with_zero(*c, kIdealCurrentMeterResistanceText);
      }
    } else if (needs_positive_value(p)) {
      refuse("提示：", "参数值不能为零，请重新输入。");
    } else if (p == kEditWireLength) {
      // The length passed here is ignored; the flag makes the function write a zero length and a
      // zero resistance.
      set_wire_length(*c, 0, true);
    } else {
      close_dialog();
    }
    return;
  }
  double v = text_to_number(t);
  // Negative numbers and values within the tolerance of zero end here. The two spellings of
  // infinity are accepted in this branch alone, and just for a voltmeter.
  if (v <= kTolerance) {
    if ((t == "∞" || t == "无穷大") && p == kEditVoltmeterResistance) make_ideal_with_zero(*c, kIdealVoltmeterResistanceText);
    else refuse("提示", kWrongEntry);
    return;
  }
  apply_positive_value(p, *c, t, v);
}

}  // namespace

// Whether a meter is ideal is kept in its id, as a mark put in front. The early return stops a
// second mark from being added, and going back removes the mark wherever it stands in the id.
void set_meter_ideal(Component& c, bool ideal) {
  std::string old_id = c.id;
  bool is_ideal = gbk_contains(old_id, kIdealMeterMark);
  if (ideal == is_ideal) return;
  std::string new_id = ideal ? kIdealMeterMark + old_id : gbk_replace_all(old_id, kIdealMeterMark, "");
  rename_meter(c, new_id);
}

void rename_meter(Component& c, const std::string& new_id) {
  std::string old_id = c.id;
  if (new_id == old_id) return;
  // Wire ends refer to a component by its id, so they must be renamed along with it or the meter
  // would lose its wires. An open close-up window also finds its meter by id and is given the new
  // one.
  rename_component_in_wires(old_id, new_id);
  if (instruments.meter_window1_open == 1 && instruments.meter_window1_component == old_id)
    instruments.meter_window1_component = new_id;
  else if (instruments.meter_window2_open == 1 && instruments.meter_window2_component == old_id)
    instruments.meter_window2_component = new_id;
  c.id = new_id;
}

void handle_parameter_dialog_ok() {
  const std::string p = experiment.edit_purpose;
  // Null when nothing is selected. The branches below test for it before they use the component,
  // and the dialog can still close.
  Component* c = at_index(experiment.components, experiment.selected_component);
  const ParameterDialogState& d = parameter_dialog;
  if (is_list_purpose(p)) {
    if (c) apply_list_choice(p, *c, d.list_index);
    close_dialog();
  } else if (d.default_radio.visible && d.default_radio.checked) {
    // For an internal resistance the default choice means an ideal meter; for a preset purpose it
    // means the lamp chosen in the list.
    if (c && is_internal_resistance_purpose(p)) {
      set_meter_ideal(*c, true);
      c->param2 = 0.0;
      set_resistance_box(p == kEditVoltmeterResistance ? kIdealVoltmeterResistanceText : kIdealCurrentMeterResistanceText, 0);
      solve_circuit();
    } else if (c && is_preset_purpose(p)) {
      apply_lamp_preset(*c, d.list_index);
    }
    // Reached whether or not anything was applied, so OK on the default choice closes the dialog
    // in any case.
    close_dialog();
  } else if (d.input_radio.checked && d.edit.caption.empty()) {
    // An edit box with nothing in it clears a name and otherwise closes with the value unchanged.
    // A box with only blanks goes to apply_typed_entry instead, which refuses it for a value.
    clear_name(p, c);
    close_dialog();
  } else if (d.input_radio.checked) {
    apply_typed_entry(p, c);
  } else {
    close_dialog();
  }
}
