/*
 * Runs the dialog as plain state, without a window. The opener tests place a component, fill the
 * settings panel for it, press an opener and compare the purpose recorded in opened. The layout
 * tests skip the openers: they set edit_purpose themselves, call create_parameter_dialog and read
 * parameter_dialog. The last ones go on from there through the focus handlers, OK and cancel.
 * Purposes and captions are spelled out instead of taken from the constants, so a changed text
 * fails here.
 */
#include "controls/controls_fixture.h"
#include "model/testdata/record_printers.h"

namespace {

// Adds to the controls fixture what the opener tests need: a component already shown in the panel,
// and the latest purpose opened.
class ParameterDialogTest : public ControlsTest {
 protected:
  // Places and shows a component, so the openers find the panel's state.
  Component& shown(const std::string& kind, int state = -1000, int hidden = 0) {
    Component& c = place(kind);
    // -1000 means that the state place() gave is kept; 0 could not serve, as it is a real state
    // that several cases ask for.
    if (state != -1000) c.state = state;
    c.params_hidden = hidden;
    // Has to follow the state and the hidden flag, because the openers read the mark, captions and
    // enabled boxes that the panel derives from them.
    show_in_settings_panel(1, experiment.selected_component);
    return c;
  }
  // The empty string stands for no opening, so a table row can expect "" like any other purpose.
  std::string last_opened() { return opened.empty() ? "" : opened.back(); }
};

// The panel is filled for a resistor before the selection is dropped, so it is the missing
// selection, not a blank panel, that must stop the seven openers.
TEST_F(ParameterDialogTest, NothingSelectedOpensNothing) {
  shown("电阻");
  experiment.selected_component = 0;
  for (auto opener : {open_resistance_dialog, open_value_dialog, open_state_dialog, open_rated_current_dialog,
                      open_rated_value_dialog, open_kind_dialog, open_name_dialog})
    opener();
  EXPECT_TRUE(opened.empty());
}

// The first six kinds have a row in kResistancePurposes, though not every row is tried; the last
// three have none and must fall back to 修改电阻值.
TEST_F(ParameterDialogTest, ResistancePurposeByKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"流计单", "修改电流计内阻"}, {"流表双", "修改电流表内阻"}, {"压表双", "修改电压表内阻"},
      {"电源", "修改电源内阻"},     {"温变电灯", "修改基础阻值"}, {"电灯", "修改电灯阻值"},
      {"电阻", "修改电阻值"},       {"变阻器", "修改电阻值"},     {"电热烧瓶", "修改电阻值"},
  };
  for (const auto& [kind, purpose] : cases) {
    // Called by hand so that each row starts afresh, without the component and the opened purposes
    // of the row before.
    SetUp();
    shown(kind);
    open_resistance_dialog();
    EXPECT_EQ(last_opened(), purpose) << kind;
    // The dialog is built from edit_purpose, so it must agree with what the hook reported.
    EXPECT_EQ(experiment.edit_purpose, purpose);
  }
}

// With params_hidden at 1 the panel's mark is no tick, and the opener returns before it looks at
// the kind.
TEST_F(ParameterDialogTest, HiddenValuesOpenNoResistanceDialog) {
  shown("电阻", 0, 1);
  open_resistance_dialog();
  EXPECT_TRUE(opened.empty());
}

TEST_F(ParameterDialogTest, ResistanceBoxOpensItsWindow) {
  // Static so that the lambda can count without a capture; a static keeps its value between runs,
  // hence the reset on the next line.
  static int windows;
  windows = 0;
  controls_hooks.open_resistance_box_window = [] { ++windows; };
  shown("电阻箱", 0, 1);  // its mark is always the tick
  open_resistance_dialog();
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(instruments.resistance_box_id, "电阻箱1");
  // The parameter dialog must stay shut: the box takes the early return in open_resistance_dialog.
  EXPECT_TRUE(opened.empty());
  // The hooks are global, so the counter is taken out again before other tests run.
  controls_hooks.open_resistance_box_window = nullptr;

  int left, top;
  resistance_box_window_place(800, 600, 300, 200, left, top);
  EXPECT_EQ(left, 500);
  EXPECT_EQ(top, 400);
  // 100 - 300 and 150 - 200 are both negative, so each coordinate is raised to 0.
  resistance_box_window_place(100, 150, 300, 200, left, top);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
}

// For the power supply the state selects the purpose: 0 is the high-energy battery, 3 lies among
// the dry cells and 6 among the lead-acid cells. Only state 0 is tried both shown and hidden,
// since there alone hiding the values changes the result.
TEST_F(ParameterDialogTest, ValueBoxPurposes) {
  struct Case {
    const char* kind;
    int state;
    int hidden;
    const char* purpose;
  };
  const Case cases[] = {
      {"电源", 0, 0, "修改电源电压"},
      {"电源", 0, 1, ""},
      {"电源", 3, 1, "修改干电池数"},
      {"电源", 6, 0, "修改蓄电池数"},
      {"二极管", 0, 0, "修改二极管颜色"},
      {"电阻测试", 106, 1, "修改金属丝类别"},
      {"电阻", 0, 0, ""},
  };
  for (const Case& c : cases) {
    // Needed above all by the rows that expect "": a purpose left over from the previous row would
    // make them fail.
    SetUp();
    shown(c.kind, c.state, c.hidden);
    open_value_dialog();
    EXPECT_EQ(last_opened(), c.purpose) << c.kind << c.state;
  }
}

// The box is the same for several kinds, and the caption the panel gives it leads to the purpose.
// Both lamps expect the lamp's own rated voltage, 电铃 and 压表单 the general one.
TEST_F(ParameterDialogTest, RatedAndStatePurposesFollowCaptions) {
  struct Case {
    const char* kind;
    // A pointer to the opener lets one table cover three of them.
    void (*opener)();
    const char* purpose;
  };
  const Case cases[] = {
      {"电动机", open_rated_current_dialog, "修改额定功率"},
      {"电阻测试", open_rated_current_dialog, "修改金属丝直径"},
      {"流计单", open_rated_current_dialog, "修改额定电流"},
      {"流表双", open_rated_current_dialog, ""},  // its full scale is disabled
      {"电阻", open_rated_current_dialog, ""},
      {"电灯", open_rated_value_dialog, "修改电灯额定电压"},
      {"温变电灯", open_rated_value_dialog, "修改电灯额定电压"},
      {"电铃", open_rated_value_dialog, "修改额定电压"},
      {"压表单", open_rated_value_dialog, "修改额定电压"},
      {"电阻测试", open_rated_value_dialog, "修改金属丝长度"},
      {"电灯", open_state_dialog, "修改元件状态"},
      {"电阻", open_state_dialog, "修改元件状态"},
      {"变阻器", open_state_dialog, ""},
      {"电源", open_state_dialog, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    shown(c.kind);
    c.opener();
    EXPECT_EQ(last_opened(), c.purpose) << c.kind;
  }
}

// Both openers work while the resistor has its id. Once it is cleared, the count must stay at 2.
TEST_F(ParameterDialogTest, KindAndNameBoxesNeedAnId) {
  Component& r = shown("电阻");
  open_kind_dialog();
  open_name_dialog();
  EXPECT_EQ(opened, (std::vector<std::string>{"修改元件类别", "修改元件名称"}));
  // r refers to the stored component, so the selected one itself loses its id.
  r.id.clear();
  open_kind_dialog();
  open_name_dialog();
  EXPECT_EQ(opened.size(), 2u);
}

// One expected dialog. radios_visible holds for both radios and button_top for both buttons.
struct LayoutCase {
  const char* purpose;
  const char* kind;
  int height;
  int list_visible;
  int edit_visible;
  int radios_visible;
  int edit_left, edit_width;
  int button_top;
  const char* hint;
  TextArray entries;
  int list_index;
  InputMode mode;
  const char* focus;
};

TEST_F(ParameterDialogTest, LayoutsByPurpose) {
  // Makes the subtraction visible: 158 becomes 154 for the layouts with radios, 130 becomes 126
  // for the others.
  prefs.frame_extra_height = 4;
  // The list rows expect 40 and 188 for the hidden edit box, the form's own values, because
  // lay_out_list hides it without moving it. 开关 has no sorts and expects an empty list.
  const LayoutCase cases[] = {
      {"修改电压表内阻",
       "压表双",
       154,
       0,
       1,
       1,
       40,
       188,
       92,
       "请选择或输入参数值：",
       {},
       -1,
       InputMode::Decimal,
       "参数编辑框"},
      {"修改电灯阻值",
       "电灯",
       154,
       1,
       1,
       1,
       100,
       120,
       92,
       "请选择或输入参数值：",
       {"2.5V  8Ω", "3.8V  12Ω"},
       -1,
       InputMode::Decimal,
       "参数编辑框"},
      {"修改元件状态",
       "电阻",
       126,
       1,
       0,
       0,
       40,
       188,
       64,
       "请选择一种状态：",
       {"正常", "断路", "短路"},
       0,
       InputMode::Decimal,
       "确定修改按钮"},
      {"修改元件类别",
       "电源",
       126,
       1,
       0,
       0,
       40,
       188,
       64,
       "请选择一种元件类别：",
       {"干电池", "蓄电池", "高能电池"},
       0,
       InputMode::Decimal,
       "确定修改按钮"},
      {"修改元件类别",
       "压表单",
       126,
       1,
       0,
       0,
       40,
       188,
       64,
       "请选择一种元件类别：",
       {"双量程电压表", "通用电压表"},
       0,
       InputMode::Decimal,
       "确定修改按钮"},
      {"修改元件类别",
       "开关",
       126,
       1,
       0,
       0,
       40,
       188,
       64,
       "请选择一种元件类别：",
       {},
       0,
       InputMode::Decimal,
       "确定修改按钮"},
      {"修改金属丝类别",
       "电阻测试",
       126,
       1,
       0,
       0,
       40,
       188,
       64,
       "请选择一种金属丝：",
       {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"},
       0,
       InputMode::Decimal,
       "确定修改按钮"},
      {"修改干电池数", "电源", 126, 0, 1, 0, 16, 212, 64, "请输入干电池数：", {}, -1, InputMode::Integer, "参数编辑框"},
      {"修改蓄电池数", "电源", 126, 0, 1, 0, 16, 212, 64, "请输入参数值：", {}, -1, InputMode::Decimal, "参数编辑框"},
      {"修改元件名称", "电阻", 126, 0, 1, 0, 16, 212, 64, "请输入元件新名称：", {}, -1, InputMode::Text, "参数编辑框"},
      {"修改金属丝长度",
       "电阻测试",
       126,
       0,
       1,
       0,
       16,
       212,
       64,
       "请输入0～82.4之间数值：",
       {},
       -1,
       InputMode::Decimal,
       "参数编辑框"},
      {"修改金属丝直径",
       "电阻测试",
       126,
       0,
       1,
       0,
       16,
       212,
       64,
       "请输入0.001～3之间数值：",
       {},
       -1,
       InputMode::Decimal,
       "参数编辑框"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(c.purpose) + c.kind);
    // Leaves the component placed next as the only one; the list contents of 修改元件类别 depend on its
    // kind.
    experiment.components.clear();
    place(c.kind);
    experiment.edit_purpose = c.purpose;
    create_parameter_dialog();
    const ParameterDialogState& d = parameter_dialog;
    EXPECT_EQ(d.caption, c.purpose);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.list.visible, c.list_visible);
    EXPECT_EQ(d.edit.visible, c.edit_visible);
    EXPECT_EQ(d.default_radio.visible, c.radios_visible);
    EXPECT_EQ(d.input_radio.visible, c.radios_visible);
    EXPECT_EQ(d.edit.left, c.edit_left);
    EXPECT_EQ(d.edit.width, c.edit_width);
    EXPECT_EQ(d.ok_button.top, c.button_top);
    EXPECT_EQ(d.cancel_button.top, c.button_top);
    EXPECT_EQ(d.hint_label.caption, c.hint);
    EXPECT_EQ(d.list_entries, c.entries);
    EXPECT_EQ(d.list_index, c.list_index);
    EXPECT_EQ(d.focus, c.focus);
    // The list layout never sets the input mode, so it is compared only where something can be
    // typed.
    if (c.edit_visible) {
      EXPECT_EQ(d.input_mode, c.mode);
    }
    // A typed entry is recognised by the checked (possibly hidden) radio.
    EXPECT_EQ(d.input_radio.checked, std::string(c.focus) == "参数编辑框" ? 1 : 0);
  }
}

// The component stays 流计单 throughout while only the purpose changes, which works because these
// captions and places do not depend on the selection.
TEST_F(ParameterDialogTest, RadioCaptionsAndListPlaces) {
  place("流计单");
  experiment.edit_purpose = "修改电流计内阻";
  create_parameter_dialog();
  EXPECT_EQ(parameter_dialog.default_radio.caption, "约等于零");
  // The meters' layout sets no caption for this radio, so the empty one from the reset must
  // remain.
  EXPECT_EQ(parameter_dialog.input_radio.caption, "");
  experiment.edit_purpose = "修改电压表内阻";
  create_parameter_dialog();
  EXPECT_EQ(parameter_dialog.default_radio.caption, "无穷大");
  experiment.edit_purpose = "修改基础阻值";
  create_parameter_dialog();
  EXPECT_EQ(parameter_dialog.default_radio.caption, "固定规格");
  EXPECT_EQ(parameter_dialog.input_radio.caption, "输入参数");
  EXPECT_EQ(parameter_dialog.list.left, 100);
  EXPECT_EQ(parameter_dialog.list.width, 120);
  experiment.edit_purpose = "修改二极管颜色";
  create_parameter_dialog();
  EXPECT_EQ(parameter_dialog.list.left, 16);
  // This value comes from the reset, not from lay_out_list.
  EXPECT_EQ(parameter_dialog.list.top, 24);
  EXPECT_EQ(parameter_dialog.list.width, 212);
}

// Follows one dialog through a click on the default radio, a choice from the list, a switch to
// typing and a click on the input radio. Each step begins with the state the one before left, so
// their order matters.
TEST_F(ParameterDialogTest, FocusRulesKeepRadiosInStep) {
  place("电灯");
  experiment.edit_purpose = "修改电灯额定电压";
  create_parameter_dialog();
  // Something must be there for the default radio to clear.
  parameter_dialog.edit.caption = "5";
  default_radio_clicked();
  EXPECT_EQ(parameter_dialog.edit.caption, "");
  EXPECT_EQ(parameter_dialog.list_dropped_down, 1);
  EXPECT_EQ(parameter_dialog.default_radio.checked, 1);

  parameter_list_got_focus();
  // Stands in for the user picking the second preset; closing the list normally must keep it.
  parameter_dialog.list_index = 1;
  parameter_list_closed(false);
  EXPECT_EQ(parameter_dialog.focus, "确定修改按钮");
  EXPECT_EQ(parameter_dialog.list_index, 1);

  // Two blanks count as no entry, so the edit box must get the focus.
  parameter_dialog.edit.caption = "  ";
  parameter_list_closed(true);
  EXPECT_EQ(parameter_dialog.input_radio.checked, 1);
  EXPECT_EQ(parameter_dialog.default_radio.checked, 0);
  EXPECT_EQ(parameter_dialog.list_index, -1);
  EXPECT_EQ(parameter_dialog.focus, "参数编辑框");

  // Put on the button by hand, so that a move to the edit box would show.
  parameter_dialog.focus = "确定修改按钮";
  parameter_dialog.edit.caption = "7";
  input_radio_clicked();
  EXPECT_EQ(parameter_dialog.focus, "确定修改按钮");  // text present: focus stays
}

// The purpose names only the voltage, but preset 1 (3.8V 12Ω) must set the resistance as well,
// with a single solve for both values.
TEST_F(ParameterDialogTest, PresetChosenFromListAppliesBothValues) {
  place("电灯");
  experiment.edit_purpose = "修改电灯额定电压";
  create_parameter_dialog();
  default_radio_clicked();
  // Done before the choice, as a user would; this rule checks the default radio and leaves
  // list_index alone.
  parameter_list_got_focus();
  parameter_dialog.list_index = 1;
  handle_parameter_dialog_ok();
  EXPECT_DOUBLE_EQ(selected().param4, 3.8);
  EXPECT_DOUBLE_EQ(selected().param2, 12.0);
  EXPECT_EQ(solves, 1);
  EXPECT_EQ(parameter_dialog.closed, 1);
}

TEST_F(ParameterDialogTest, CancelChangesNothing) {
  Component& r = place("电阻");
  // A copy, not a reference, so it keeps the old values for the comparison of the whole record.
  const Component before = r;
  experiment.edit_purpose = "修改电阻值";
  create_parameter_dialog();
  parameter_dialog.edit.caption = "99";
  cancel_parameter_dialog();
  EXPECT_EQ(parameter_dialog.closed, 1);
  EXPECT_TRUE(same_record(selected(), before));
}

}  // namespace
