/*
 * These tests type an entry into the parameter dialog for a given edit purpose, confirm it and
 * check what reached the selected component, its wires, the settings panel and the meter windows.
 * The shared fixture supplies the steps: place puts a component on the desk, type_and_confirm runs
 * the dialog for one purpose, and selected, box and panel_control read the result back. The
 * messages shown and the number of circuit solves are recorded too, so a test can tell a refusal,
 * a plain redraw and a recalculation apart. State is global, so tests that loop over cases call
 * SetUp again before each one.
 */
#include <cmath>

#include "model/test_stand.h"
#include "controls/controls_fixture.h"
#include "controls/dialog_choices.h"
#include "model/testdata/record_printers.h"

namespace {

class DialogApplyTest : public ControlsTest {};

// One entry the dialog must turn down. The title tells the two sorts of refusal apart: "提示：" goes
// with a readable number that is zero or too large, "提示" with text that does not count as a valid
// entry.
struct Refusal {
  const char* kind;
  int state;
  const char* purpose;
  const char* entry;
  const char* title;
  const char* message;
};

// Every refusal leaves the component as it was, empties and focuses the
// edit box and keeps the dialog open.
TEST_F(DialogApplyTest, RefusedEntriesChangeNothing) {
  // The pairs mark the edges of each rule. "0" is a zero, while "0.0" and "00" are malformed; a
  // cell count must be whole, so "0.5" is malformed rather than zero. The length and diameter
  // entries lie just above the limits 82.4 and 3, which later tests accept.
  const Refusal cases[] = {
      {"电阻测试", 106, "修改金属丝长度", "82.5", "提示：", "测试台不支持长度大于82.4cm的金属丝，请重新输入。"},
      {"电阻测试", 106, "修改金属丝直径", "3.01", "提示：", "测试台不支持直径大于3mm的金属丝，请重新输入。"},
      {"电源", 2, "修改干电池数", "5", "提示：", "电池数不能大于4，请重新输入。"},
      {"电源", 6, "修改蓄电池数", "4", "提示：", "电池数不能大于3，请重新输入。"},
      {"电源", 2, "修改干电池数", "0", "提示：", "参数值不能为零，请重新输入。"},
      {"电源", 2, "修改干电池数", "2.5", "提示", "输入内容不正确，请重新输入。"},
      {"电源", 6, "修改蓄电池数", "1.5", "提示", "输入内容不正确，请重新输入。"},
      {"电源", 2, "修改干电池数", "0.5", "提示", "输入内容不正确，请重新输入。"},
      {"电阻", 0, "修改电阻值", "0", "提示：", "参数值不能为零，请重新输入。"},
      {"电阻", 0, "修改电阻值", "≈0", "提示：", "参数值不能为零，请重新输入。"},
      {"电阻", 0, "修改电阻值", "0.0", "提示", "输入内容不正确，请重新输入。"},
      {"电阻", 0, "修改电阻值", "00", "提示", "输入内容不正确，请重新输入。"},
      {"电阻", 0, "修改电阻值", "-2", "提示", "输入内容不正确，请重新输入。"},
      {"电阻", 0, "修改电阻值", "abc", "提示", "输入内容不正确，请重新输入。"},
      {"电阻", 0, "修改电阻值", "   ", "提示", "输入内容不正确，请重新输入。"},
      {"电阻", 0, "修改电阻值", "∞", "提示", "输入内容不正确，请重新输入。"},
      {"压表双", 0, "修改电压表内阻", "0", "提示：", "参数值不能为零，请重新输入。"},
      {"电动机", 0, "修改额定功率", "0", "提示：", "参数值不能为零，请重新输入。"},
  };
  for (const Refusal& r : cases) {
    SCOPED_TRACE(std::string(r.purpose) + " " + r.entry);
    // Resets the messages, the solve count and the dialog, which would otherwise carry over from
    // the previous case.
    SetUp();
    Component& c = place(r.kind);
    c.state = r.state;
    // Copied after the state is set, so the comparison below covers that state as well.
    const Component before = c;
    type_and_confirm(r.purpose, r.entry);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, r.message);
    EXPECT_EQ(messages[0].title, r.title);
    EXPECT_TRUE(same_record(selected(), before));
    EXPECT_EQ(parameter_dialog.closed, 0);
    EXPECT_EQ(parameter_dialog.edit.caption, "");
    EXPECT_EQ(parameter_dialog.focus, "参数编辑框");
    EXPECT_EQ(solves, 0);
  }
}

// One entry the dialog must take, with the field it lands in given as a pointer to member, so that
// one loop can check param1 to param5.
struct Accepted {
  const char* kind;
  const char* purpose;
  const char* entry;
  double Component::*field;
  double value;
  const char* box;  // the panel box that shows the entry
  // Expected number of solves: 1 for a plain value, 0 for a cell count.
  int solved;
  const char* value_from = "";  // how the value follows from the entry, when it is not the entry
};

TEST_F(DialogApplyTest, TypedValuesGoIntoTheirFields) {
  // For cell counts the panel box shows the count typed, not the voltage stored: "3" dry cells
  // leave "3" in the box and 3 × 1.5 = 4.5 in param1. The entry " 9 " shows that blanks around a
  // number are dropped before it is read and displayed.
  const Accepted cases[] = {
      {"电源", "修改电源内阻", "0.5", &Component::param2, 0.5, "电阻值编辑框", 1},
      {"电源", "修改电源电压", " 9 ", &Component::param1, 9, "电压编辑框", 1},
      {"电阻", "修改电阻值", "12.5", &Component::param2, 12.5, "电阻值编辑框", 1},
      {"电灯", "修改电灯阻值", "20", &Component::param2, 20, "电阻值编辑框", 1},
      {"温变电灯", "修改基础阻值", "30", &Component::param5, 30, "电阻值编辑框", 1},
      {"电铃", "修改额定电压", "4.5", &Component::param4, 4.5, "额压编辑框", 1},
      {"电灯", "修改电灯额定电压", "3.8", &Component::param4, 3.8, "额压编辑框", 1},
      {"流计单", "修改额定电流", "0.01", &Component::param3, 0.01, "额流编辑框", 1},
      {"电动机", "修改额定功率", "2", &Component::param5, 2, "额流编辑框", 1},
      {"电源", "修改干电池数", "3", &Component::param1, 4.5, "电压编辑框", 0, "three dry cells of 1.5 V each"},
      {"电源", "修改蓄电池数", "2", &Component::param1, 4.0, "电压编辑框", 0, "two lead-acid cells of 2 V each"},
  };
  for (const Accepted& a : cases) {
    SCOPED_TRACE(std::string(a.purpose) + " " + a.entry + (*a.value_from ? ": " : "") + a.value_from);
    SetUp();
    place(a.kind);
    type_and_confirm(a.purpose, a.entry);
    EXPECT_TRUE(messages.empty());
    EXPECT_DOUBLE_EQ(selected().*a.field, a.value);
    EXPECT_EQ(box(a.box), remove_blanks(a.entry));
    EXPECT_EQ(solves, a.solved);
    EXPECT_EQ(parameter_dialog.closed, 1);
  }
}

// The resistance follows from R = U² / P with the rated voltage in param4: 6² / 2 = 18, then 6² /
// 4 = 9. The second entry starts from the same voltage, so setting the power must not disturb
// param4.
TEST_F(DialogApplyTest, MotorPowerSetsResistanceFromRatedVoltage) {
  Component& m = place("电动机");
  m.param4 = 6;
  type_and_confirm("修改额定功率", "2");
  EXPECT_DOUBLE_EQ(selected().param2, 18.0);
  EXPECT_DOUBLE_EQ(selected().param5, 2.0);
  type_and_confirm("修改额定功率", "4");
  EXPECT_DOUBLE_EQ(selected().param2, 9.0);
}

// The state encodes both sort and count: n dry cells are state n, n lead-acid cells state n + 4,
// so three of the latter give 7. Each count also rewrites the voltage.
TEST_F(DialogApplyTest, CellCountsSetStateAndEmf) {
  Component& s = place("电源");
  s.state = 2;
  type_and_confirm("修改干电池数", "4");
  EXPECT_EQ(selected().state, 4);
  EXPECT_DOUBLE_EQ(selected().param1, 6.0) << "four dry cells of 1.5 V each";
  type_and_confirm("修改干电池数", "1");
  EXPECT_EQ(selected().state, 1);
  EXPECT_DOUBLE_EQ(selected().param1, 1.5) << "one dry cell of 1.5 V";

  selected().state = 6;
  type_and_confirm("修改蓄电池数", "3");
  EXPECT_EQ(selected().state, 7);
  EXPECT_DOUBLE_EQ(selected().param1, 6.0) << "three lead-acid cells of 2 V each";
  type_and_confirm("修改蓄电池数", "2");
  EXPECT_EQ(selected().state, 6);
  EXPECT_DOUBLE_EQ(selected().param1, 4.0) << "two lead-acid cells of 2 V each";
  EXPECT_EQ(solves, 0);
}

// A supply with zero resistance shows a plain "0", whereas an ideal ammeter shows "≈0".
TEST_F(DialogApplyTest, SupplyZeroResistanceIsBlackAndPositiveRed) {
  place("电源");
  type_and_confirm("修改电源内阻", "0");
  EXPECT_DOUBLE_EQ(selected().param2, 0.0);
  EXPECT_EQ(box("电阻值编辑框"), "0");
  EXPECT_EQ(panel_control("电阻值编辑框").colour, 0);
  type_and_confirm("修改电源内阻", "0.5");
  EXPECT_EQ(box("电阻值编辑框"), "0.5");
  EXPECT_EQ(panel_control("电阻值编辑框").colour, kRed);
}

// An ammeter made ideal by "0" and real again by a value: the id, the wire
// ends and the close-up window showing it all follow.
TEST_F(DialogApplyTest, IdealMarkingRenamesMeterWiresAndWindow) {
  Component& a = place("流表单");
  a.id = "电流表1";
  // A wire end is the component's id followed by its terminal sign. The meter sits at end_a of one
  // wire and end_b of the other, so both ends are checked for the rename.
  add_wire("电流表1∧", "电源1∨");
  add_wire("电阻1∧", "电流表1∨");
  instruments.meter_window1_open = 1;
  instruments.meter_window1_component = "电流表1";

  type_and_confirm("修改电流表内阻", "0");
  EXPECT_EQ(selected().id, "理想电流表1");
  EXPECT_EQ(experiment.wires[0].end_a, "理想电流表1∧");
  EXPECT_EQ(experiment.wires[1].end_b, "理想电流表1∨");
  EXPECT_EQ(instruments.meter_window1_component, "理想电流表1");
  EXPECT_EQ(box("电阻值编辑框"), "≈0");
  EXPECT_EQ(panel_control("电阻值编辑框").colour, 0);

  type_and_confirm("修改电流表内阻", "2");
  EXPECT_EQ(selected().id, "电流表1");
  EXPECT_DOUBLE_EQ(selected().param2, 2.0);
  EXPECT_EQ(experiment.wires[0].end_a, "电流表1∧");
  EXPECT_EQ(instruments.meter_window1_component, "电流表1");
  EXPECT_EQ(box("电阻值编辑框"), "2");
  EXPECT_EQ(panel_control("电阻值编辑框").colour, kRed);
  EXPECT_EQ(solves, 2);
}

TEST_F(DialogApplyTest, IdealIdIsNotMarkedTwiceAndSecondWindowFollows) {
  place("流表双");  // 理想电流表1
  instruments.meter_window2_open = 1;
  instruments.meter_window2_component = "理想电流表1";
  type_and_confirm("修改电流表内阻", "0");
  EXPECT_EQ(selected().id, "理想电流表1");
  type_and_confirm("修改电流表内阻", "1.5");
  EXPECT_EQ(selected().id, "电流表1");
  EXPECT_EQ(instruments.meter_window2_component, "电流表1");
}

// An ideal voltmeter stores 0 in param2, like an ideal ammeter; the "理想" in its id and the "∞" in
// the panel tell that this stands for an infinite resistance.
TEST_F(DialogApplyTest, VoltmeterBecomesIdealByInfinity) {
  for (const char* entry : {"∞", "无穷大"}) {
    SetUp();
    Component& v = place("压表双");
    v.id = "电压表1";
    v.param2 = 3000;
    type_and_confirm("修改电压表内阻", entry);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(selected().id, "理想电压表1");
    EXPECT_DOUBLE_EQ(selected().param2, 0.0);
    EXPECT_EQ(box("电阻值编辑框"), "∞");
  }
}

TEST_F(DialogApplyTest, PresetRadioMakesMeterIdeal) {
  Component& g = place("流计单");
  g.id = "电流计1";
  g.param2 = 100;
  // The purpose has to be set before the dialog is created, and the radio clicked before OK. No
  // text is typed, so the ideal marking can come only from the preset.
  experiment.edit_purpose = "修改电流计内阻";
  create_parameter_dialog();
  default_radio_clicked();
  handle_parameter_dialog_ok();
  EXPECT_EQ(selected().id, "理想电流计1");
  EXPECT_DOUBLE_EQ(selected().param2, 0.0);
  EXPECT_EQ(box("电阻值编辑框"), "≈0");
  EXPECT_EQ(parameter_dialog.closed, 1);
}

TEST_F(DialogApplyTest, NamesAreUpperCasedAndEmptyClears) {
  place("电阻");
  type_and_confirm("修改元件名称", "a b c");
  EXPECT_EQ(selected().label, "ABC");
  // The flag describes the label as stored: 1 for pure ASCII, 0 as soon as a Chinese character is
  // present, and 1 again for an empty label.
  EXPECT_EQ(selected().label_is_ascii, 1);
  EXPECT_EQ(box("名称编辑框"), "ABC");
  type_and_confirm("修改元件名称", "电阻x");
  EXPECT_EQ(selected().label, "电阻X");
  EXPECT_EQ(selected().label_is_ascii, 0);
  type_and_confirm("修改元件名称", "   ");
  EXPECT_EQ(selected().label, "");
  EXPECT_EQ(selected().label_is_ascii, 1);
  EXPECT_EQ(parameter_dialog.closed, 1);
  EXPECT_TRUE(messages.empty());
}

// A trail byte of a GBK character may look like a Latin letter; it must not
// be upper-cased ("倾" is C7 E3 ... "啊" B0 A1, "乙" D2 D2; "瞭" has trail 0x74).
TEST_F(DialogApplyTest, UpperCaseLeavesDoubleByteCharactersAlone) {
  place("电阻");
  type_and_confirm("修改元件名称", "瞭r");
  EXPECT_EQ(selected().label, std::string("瞭") + "R");
}

// An empty entry counts as a cancel, unlike an entry of blanks for a resistance, which is refused
// with a message.
TEST_F(DialogApplyTest, EmptyEntryClosesWithoutChange) {
  Component& r = place("电阻");
  const Component before = r;
  type_and_confirm("修改电阻值", "");
  EXPECT_EQ(selected(), before);
  EXPECT_EQ(parameter_dialog.closed, 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(DialogApplyTest, BoardElementNameChanges) {
  BoardElement e;
  init_component_record("电阻", board.board_elements, 0, 1, 2, 2, e);
  board.board_elements.push_back(e);
  // The selection is 1-based, so 1 stands for board_elements[0].
  board.selected_board_element = 1;
  // Static so that the hook's lambda can count without a capture; set to 0 separately because a
  // static is initialised only once per process.
  static int redraws;
  redraws = 0;
  controls_hooks.hand_drawing_redraw = [] { ++redraws; };
  type_and_confirm("修改手绘元件名称", "r9");
  EXPECT_EQ(board.board_elements[0].label, "R9");
  EXPECT_EQ(board_element_box.name_text, "R9");
  EXPECT_EQ(redraws, 1);
  controls_hooks.hand_drawing_redraw = nullptr;
}

// The test stand: ∧ clip at 106.
TEST_F(DialogApplyTest, WireLengthMovesTheClips) {
  Component& t = place("电阻测试");
  t.params_hidden = 0;
  // state holds the x of the ∧ clip and aux_state that of the ∨ clip. At 50 cm the clips stand at
  // 106 and 428.
  type_and_confirm("修改金属丝长度", "50");
  EXPECT_EQ(selected().state, 106);
  EXPECT_EQ(selected().aux_state, 428);
  EXPECT_DOUBLE_EQ(selected().param2, metal_wire_resistance(1, 50, 0.1));

  type_and_confirm("修改金属丝长度", "82.4");
  EXPECT_EQ(selected().aux_state, 525);
  // The longest wire needs 525 - 15 = 510 pixels between the clips. Starting from 106 the ∨ clip
  // would end at 616, so the ∧ clip moves left as well.
  EXPECT_EQ(selected().state, 15);
  EXPECT_DOUBLE_EQ(selected().param4, 82.4);
  EXPECT_EQ(box("额压编辑框"), "82.4");

  // Puts the ∧ clip back, since the previous length moved it to 15 and the positions below are
  // reckoned from 106.
  selected().state = 106;
  type_and_confirm("修改金属丝长度", "50.9");
  // The clip stands where it does for 50 cm, yet the resistance uses the full 50.9.
  EXPECT_EQ(selected().aux_state, 428);
  EXPECT_DOUBLE_EQ(selected().param2, metal_wire_resistance(1, 50.9, 0.1));

  type_and_confirm("修改金属丝长度", "0");
  EXPECT_DOUBLE_EQ(selected().param2, 0.0);
  EXPECT_DOUBLE_EQ(selected().param4, 0.0);
  // Zero length is allowed here, and the clips still keep 29 pixels between them.
  EXPECT_EQ(selected().aux_state, 106 + 29);
  EXPECT_EQ(solves, 4);
}

TEST_F(DialogApplyTest, WireFollowsTheMovedClip) {
  place("电阻测试");
  add_wire("电阻测试1∨", "电源1∧");
  experiment.wires[0].points = {{500, 300}, {600, 400}};
  type_and_confirm("修改金属丝长度", "40");
  // The ∨ clip of a newly placed stand is at 428, so the difference is the shift; it is negative
  // here because 40 cm is shorter than the initial 50. The wire's end_a is on that clip, so its
  // first point must shift by the same amount.
  int moved = wire_length_to_clip_x(40, 106) - 428;
  EXPECT_EQ(experiment.wires[0].points.front().x, 500 + moved);
}

// The upper limit is inclusive, and a very small diameter must be stored as typed, not rounded to
// zero.
TEST_F(DialogApplyTest, DiameterAcceptsThreeAndTinyValues) {
  place("电阻测试");
  type_and_confirm("修改金属丝直径", "3");
  EXPECT_DOUBLE_EQ(selected().param3, 3.0);
  EXPECT_DOUBLE_EQ(selected().param2, metal_wire_resistance(1, 50, 3));
  type_and_confirm("修改金属丝直径", "0.0005");
  EXPECT_DOUBLE_EQ(selected().param3, 0.0005);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
