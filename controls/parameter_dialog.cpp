// The parameter dialog's openers and set-up: which press opens which purpose,
// and the four layouts the dialog takes for them.
#include "controls/parameter_dialog.h"

#include <iterator>

#include "base/hooks.h"
#include "base/numbers.h"
#include "model/apparatus.h"
#include "model/edit_purposes.h"
#include "model/lamp.h"
#include "model/model.h"
#include "model/power_supply.h"
#include "model/test_stand.h"
#include "controls/panel.h"
#include "interaction/hooks.h"
#include "interaction/panel_rows.h"

// The one dialog instance that the layouts, focus rules and click handlers below share.
// create_parameter_dialog replaces it as a whole, so nothing may keep a value here from one
// opening to the next.
ParameterDialogState parameter_dialog;

namespace {

// A lookup row for two tables: kind is matched against a component kind in the first and against a
// label caption in the second.
struct KindPurpose {
  const char* kind;
  const char* purpose;
};

// The 电阻 value of each kind; every kind not listed edits kEditResistance.
const KindPurpose kResistancePurposes[] = {
    {"流计单", kEditGalvanometerResistance}, {"流表单", kEditAmmeterResistance},   {"流表双", kEditAmmeterResistance},
    {"压表单", kEditVoltmeterResistance},    {"压表双", kEditVoltmeterResistance}, {"电源", kEditSupplyResistance},
    {"温变电灯", kEditBaseResistance},       {"电灯", kEditLampResistance},
};

// The 额流 value by the caption the panel gave its label.
const KindPurpose kRatedCurrentPurposes[] = {
    {kRatedCurrentCaption, kEditRatedCurrent},
    {kRatedPowerCaption, kEditRatedPower},
    {kWireDiameterCaption, kEditWireDiameter},
};

// One way to fill the list. lay_out_list takes the first row that fits, so a row with a kind has
// to stand before the nullptr row of the same purpose.
struct ListContents {
  const char* purpose;
  const char* kind;  // nullptr: any kind
  const char* hint;
  TextArray entries;
};

// Materials count from 1 and list entries from 0, so entry 0 is material 1 and entry i is material
// i + 1.
TextArray wire_material_names() {
  TextArray names;
  for (int material = 1; material <= kWireMaterialCount; ++material) names.push_back(wire_material_name(material));
  return names;
}

// Built on the first call and kept. Among the kEditKind rows the nullptr one is last and catches
// kinds without a choice: 开关 ends there with an empty list, while 电灯 stops earlier at its two
// sorts.
const std::vector<ListContents>& list_contents() {
  static const std::vector<ListContents> table = {
      {kEditDiodeColour, nullptr, "请任选一种颜色：", {std::begin(kDiodeColourNames), std::end(kDiodeColourNames)}},
      {kEditState, nullptr, "请选择一种状态：", {std::begin(kPartStateTexts), std::end(kPartStateTexts)}},
      {kEditKind, "电源", "请选择一种元件类别：", {std::begin(kSupplySortNames), std::end(kSupplySortNames)}},
      {kEditKind, "流表单", "请选择一种元件类别：", {"双量程电流表", "通用电流表"}},
      {kEditKind, "流表双", "请选择一种元件类别：", {"双量程电流表", "通用电流表"}},
      {kEditKind, "压表单", "请选择一种元件类别：", {"双量程电压表", "通用电压表"}},
      {kEditKind, "压表双", "请选择一种元件类别：", {"双量程电压表", "通用电压表"}},
      {kEditKind, "电灯", "请选择一种元件类别：", {"常规电灯", "变阻电灯"}},
      {kEditKind, "温变电灯", "请选择一种元件类别：", {"常规电灯", "变阻电灯"}},
      {kEditKind, nullptr, "请选择一种元件类别：", {}},
      {kEditWireMaterial, nullptr, "请选择一种金属丝：", wire_material_names()},
  };
  return table;
}

// The hint is a std::string, unlike the one in ListContents, because two of the hints are put
// together from numeric limits.
struct TextLayout {
  const char* purpose;
  std::string hint;
  InputMode mode;
};

// The typed purposes whose hint or input mode is not "请输入参数值：" with decimals.
const std::vector<TextLayout>& text_layouts() {
  // The limits in the wire hints come from the model's constants through number_to_text, so the
  // hint follows when a constant changes, for example 请输入0～82.4之间数值：.
  static const std::vector<TextLayout> table = {
      {kEditDryCells, "请输入干电池数：", InputMode::Integer},
      {kEditName, "请输入元件新名称：", InputMode::Text},
      {kEditBoardName, "请输入元件新名称：", InputMode::Text},
      {kEditWireLength, "请输入0～" + number_to_text(kLongestWireCm) + "之间数值：", InputMode::Decimal},
      {kEditWireDiameter, "请输入0.001～" + number_to_text(kThickestWireMm) + "之间数值：", InputMode::Decimal},
  };
  return table;
}

// Null when nothing is selected (index 0), so callers test the pointer before reading the
// component.
Component* selected() { return at_index(experiment.components, experiment.selected_component); }

// Reads the panel's mark, not the component's own flag, so the panel must already have been filled
// for the selected component.
bool values_shown() { return settings_panel.mark == MarkPicture::Tick; }

bool box_enabled(const char* name) { return panel_control(name).enabled != 0; }

// The purpose has to be stored before the hook runs, because create_parameter_dialog takes no
// argument and reads it from experiment.
void open_for(const std::string& purpose) {
  experiment.edit_purpose = purpose;
  call_hook(interaction_hooks.open_parameter_dialog);
}

void focus_on(const std::string& name) { focus_dialog_control(name); }
std::string without_blanks(const std::string& text) { return remove_blanks(text); }

DialogControl control(int left, int top, int width, int height, const char* caption = "") {
  DialogControl c;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = caption;
  return c;
}

// Assigning a fresh state also clears closed, focus, the radios and the list choice of the
// previous opening. The layouts set only what differs from these places; lay_out_list, for one,
// relies on the list top of 24 given here.
void reset_to_form() {
  parameter_dialog = ParameterDialogState{};
  parameter_dialog.hint_label = control(16, 5, 160, 16, kChooseOrEnterHint);
  parameter_dialog.default_radio = control(20, 28, 120, 24);
  parameter_dialog.list = control(120, 24, 100, 20);
  parameter_dialog.input_radio = control(20, 56, 80, 24);
  parameter_dialog.edit = control(40, 54, 188, 26);
  parameter_dialog.ok_button = control(48, 92, 60, 24, "确定");
  parameter_dialog.cancel_button = control(136, 92, 60, 24, "取消");
}

void set_button_tops(int top) {
  parameter_dialog.ok_button.top = top;
  parameter_dialog.cancel_button.top = top;
}

// A fixed value beside a typed one, without a list. The captions and places are set first; giving
// the edit box the focus at the end also checks the input radio, so the dialog starts out
// expecting a typed value.
void lay_out_internal_resistance(const std::string& purpose) {
  ParameterDialogState& d = parameter_dialog;
  d.height = 158 - prefs.frame_extra_height;
  d.list.visible = 0;
  d.edit.left = 40;
  d.edit.top = 54;
  d.edit.width = 188;
  set_button_tops(92);
  d.default_radio.visible = d.input_radio.visible = d.edit.visible = 1;
  // The default stands for the ideal meter: a voltmeter draws no current, the other two drop no
  // voltage.
  d.default_radio.caption = purpose == kEditVoltmeterResistance ? "无穷大" : "约等于零";
  d.hint_label.caption = kChooseOrEnterHint;
  d.input_mode = InputMode::Decimal;
  focus_on("参数编辑框");
}

// Here the default radio belongs to the list of lamp presets and the input radio to the edit box,
// so both rows start at 100 to leave room for the radio captions.
void lay_out_preset() {
  ParameterDialogState& d = parameter_dialog;
  d.height = 158 - prefs.frame_extra_height;
  d.list.visible = 1;
  d.list.left = 100;
  d.list.top = 24;
  d.list.width = 120;
  d.edit.left = 100;
  d.edit.top = 54;
  d.edit.width = 120;
  set_button_tops(92);
  d.default_radio.visible = d.input_radio.visible = d.edit.visible = 1;
  d.default_radio.caption = "固定规格";
  d.input_radio.caption = "输入参数";
  d.hint_label.caption = kChooseOrEnterHint;
  d.list_entries.clear();
  for (const LampPreset& preset : kLampPresets) d.list_entries.push_back(lamp_preset_text(preset));
  // No preset counts as chosen until the user picks one; the edit box's focus rule below keeps it
  // at -1 too.
  d.list_index = -1;
  d.input_mode = InputMode::Decimal;
  focus_on("参数编辑框");
}

void lay_out_list(const std::string& purpose) {
  ParameterDialogState& d = parameter_dialog;
  // The OK button has no got-focus rule, so neither radio is checked. Focusing the edit box
  // instead would check the hidden input radio and mark the entry as typed.
  focus_on("确定修改按钮");
  const Component* c = selected();
  d.list_entries.clear();
  for (const ListContents& row : list_contents()) {
    if (purpose != row.purpose) continue;
    // A row for a certain kind is skipped when another kind, or nothing, is selected; rows with
    // nullptr pass either way.
    if (row.kind && !(c && c->kind == row.kind)) continue;
    d.hint_label.caption = row.hint;
    d.list_entries = row.entries;
    break;
  }
  d.list.visible = 1;
  // The first entry is preselected, so OK can be pressed at once.
  d.list_index = 0;
  d.list.left = 16;
  d.list.width = 212;
  set_button_tops(64);
  d.default_radio.visible = d.input_radio.visible = d.edit.visible = 0;
}

// The general hint and decimal input are set first, then replaced if the purpose has a row in
// text_layouts. 修改蓄电池数 has none and keeps both; 修改干电池数 gets its own hint and integer input.
void lay_out_text(const std::string& purpose) {
  ParameterDialogState& d = parameter_dialog;
  d.edit.visible = 1;
  d.edit.left = 16;
  d.edit.top = 24;
  d.edit.width = 212;
  set_button_tops(64);
  d.default_radio.visible = d.input_radio.visible = d.list.visible = 0;
  d.hint_label.caption = "请输入参数值：";
  d.input_mode = InputMode::Decimal;
  for (const TextLayout& row : text_layouts()) {
    if (purpose != row.purpose) continue;
    d.hint_label.caption = row.hint;
    d.input_mode = row.mode;
  }
  // Checks the input radio although it is hidden here, which marks the entry as typed.
  focus_on("参数编辑框");
}

}  // namespace

// Compares whole characters as gbk_chars splits them, because the full-width blank is longer than
// one byte. Blanks inside the text go as well: "1 2" becomes "12".
std::string remove_blanks(const std::string& text) {
  std::string out;
  for (const std::string& ch : gbk_chars(text))
    if (ch != " " && ch != "\t" && ch != "　") out += ch;
  return out;
}

// Only the edit box and the list have a rule; for other names the focus is just recorded. The two
// rules store the focus themselves, so they also work when called directly.
void focus_dialog_control(const std::string& name) {
  parameter_dialog.focus = name;
  if (name == "参数编辑框") parameter_edit_got_focus();
  else if (name == "参数组合框") parameter_list_got_focus();
}

bool is_list_purpose(const std::string& p) {
  return p == kEditDiodeColour || p == kEditState || p == kEditKind || p == kEditWireMaterial;
}
// Besides the layout, this decides whether a click on the default radio drops the list down.
bool is_preset_purpose(const std::string& p) {
  return p == kEditBaseResistance || p == kEditLampResistance || p == kEditLampRatedVoltage;
}
// kEditSupplyResistance is not among them: a power supply's resistance is typed in the plain text
// layout, without a default to choose.
bool is_internal_resistance_purpose(const std::string& p) {
  return p == kEditVoltmeterResistance || p == kEditGalvanometerResistance || p == kEditAmmeterResistance;
}

void open_resistance_dialog() {
  Component* c = selected();
  if (!c || !values_shown()) return;
  // The box has its own window and sets no edit purpose. Its id is stored before the hook, so the
  // window can find the component.
  if (c->kind == "电阻箱") {
    instruments.resistance_box_id = c->id;
    call_hook(controls_hooks.open_resistance_box_window);
    return;
  }
  // Stays in force for kinds without a row: 变阻器 edits kEditResistance, while 温变电灯 is changed to
  // kEditBaseResistance.
  std::string purpose = kEditResistance;
  for (const KindPurpose& row : kResistancePurposes)
    if (c->kind == row.kind) {
      purpose = row.purpose;
      break;
    }
  open_for(purpose);
}

void open_value_dialog() {
  Component* c = selected();
  if (!c) return;
  if (c->kind == "电源") {
    // Only the voltage depends on the values being shown; the cell counts open even when they are
    // hidden. A high-energy battery with hidden values matches neither of the later branches and
    // opens nothing.
    if (c->state == kHighEnergyBatteryState && values_shown()) open_for(kEditSupplyVoltage);
    else if (holds_dry_cells(c->state)) open_for(kEditDryCells);
    else if (c->state >= lead_acid_cells_state(1)) open_for(kEditLeadAcidCells);
  } else if (c->kind == "二极管") {
    open_for(kEditDiodeColour);
  } else if (c->kind == "电阻测试") {
    open_for(kEditWireMaterial);
  }
}

// An enabled box is not enough, the kind must be a lamp or 电阻 too; 变阻器 opens nothing.
void open_state_dialog() {
  Component* c = selected();
  if (!box_enabled("触点位编辑框") || !c) return;
  if (is_lamp_kind(c->kind) || c->kind == "电阻") open_for(kEditState);
}

// The same box serves several quantities, so the label's caption picks the purpose: for a motor it
// is the rated power, for 电阻测试 the wire diameter. An unlisted caption opens nothing.
void open_rated_current_dialog() {
  if (!box_enabled("额流编辑框") || !selected()) return;
  const std::string& caption = panel_control("额流标签").text;
  for (const KindPurpose& row : kRatedCurrentPurposes)
    if (caption == row.kind) {
      open_for(row.purpose);
      return;
    }
}

void open_rated_value_dialog() {
  Component* c = selected();
  if (!box_enabled("额压编辑框") || !c) return;
  const std::string& caption = panel_control("额压标签").text;
  // Lamps get a purpose of their own because it leads to the preset layout; other kinds type their
  // rated voltage.
  if (caption == kRatedVoltageCaption) open_for(is_lamp_kind(c->kind) ? kEditLampRatedVoltage : kEditRatedVoltage);
  else if (caption == kWireLengthCaption) open_for(kEditWireLength);
}

void open_kind_dialog() {
  Component* c = selected();
  if (c && !c->id.empty()) open_for(kEditKind);
}

void open_name_dialog() {
  Component* c = selected();
  if (c && !c->id.empty()) open_for(kEditName);
}

// 800 - 300 and 600 - 200 give 500, 400. With an area of 100 by 150 both differences are negative
// and become 0, so a window larger than the area reaches past its right and lower edges, not past
// the left and top.
void resistance_box_window_place(int area_right, int area_bottom, int width, int height, int& left, int& top) {
  left = area_right - width;
  top = area_bottom - height;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
}

// Expects edit_purpose to be set already. The reset must come first, since the layouts overwrite
// only part of the state. A purpose in none of the three groups falls to the text layout.
void create_parameter_dialog() {
  reset_to_form();
  const std::string& purpose = experiment.edit_purpose;
  parameter_dialog.caption = purpose;
  if (is_internal_resistance_purpose(purpose)) {
    lay_out_internal_resistance(purpose);
  } else if (is_preset_purpose(purpose)) {
    lay_out_preset();
  } else {
    parameter_dialog.height = 130 - prefs.frame_extra_height;
    if (is_list_purpose(purpose)) lay_out_list(purpose);
    else lay_out_text(purpose);
  }
}

// Choosing from the list and typing exclude each other, so the typed text is dropped here, as
// parameter_edit_got_focus drops the list choice.
void parameter_list_got_focus() {
  parameter_dialog.focus = "参数组合框";
  parameter_dialog.default_radio.checked = 1;
  parameter_dialog.input_radio.checked = 0;
  parameter_dialog.edit.caption.clear();
}

void parameter_edit_got_focus() {
  parameter_dialog.focus = "参数编辑框";
  parameter_dialog.default_radio.checked = 0;
  parameter_dialog.input_radio.checked = 1;
  parameter_dialog.list_index = -1;
}

// After a normal close the focus goes to the OK button, which leaves list_index alone; moving to
// the edit box would reset it to -1 and lose the choice just made.
void parameter_list_closed(bool mouse_in_input_radio) {
  parameter_dialog.list_dropped_down = 0;
  if (mouse_in_input_radio) {
    parameter_dialog.default_radio.checked = 0;
    parameter_dialog.input_radio.checked = 1;
    parameter_dialog.list_index = -1;
    // Text that is already there keeps the focus where it is; only an empty or blank box asks for
    // input.
    if (without_blanks(parameter_dialog.edit.caption).empty()) focus_on("参数编辑框");
  } else {
    focus_on("确定修改按钮");
  }
}

// The meters' layout has this radio too but hides its list, so the list drops down only for the
// preset purposes.
void default_radio_clicked() {
  parameter_dialog.default_radio.checked = 1;
  parameter_dialog.input_radio.checked = 0;
  parameter_dialog.edit.caption.clear();
  if (is_preset_purpose(experiment.edit_purpose)) parameter_dialog.list_dropped_down = 1;
}

// Sets the radios and the list choice itself, because with text present parameter_edit_got_focus
// is not run.
void input_radio_clicked() {
  parameter_dialog.default_radio.checked = 0;
  parameter_dialog.input_radio.checked = 1;
  parameter_dialog.list_index = -1;
  if (without_blanks(parameter_dialog.edit.caption).empty()) focus_on("参数编辑框");
}

// Only raises the flag; the typed text is dropped and no component is touched.
void cancel_parameter_dialog() { parameter_dialog.closed = 1; }
