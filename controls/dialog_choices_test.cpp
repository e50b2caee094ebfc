#include "model/test_stand.h"
#include "base/numbers.h"
#include "controls/controls_fixture.h"
#include "controls/dialog_choices.h"
#include "model/testdata/record_printers.h"

namespace {

class DialogChoicesTest : public ControlsTest {};

TEST_F(DialogChoicesTest, WireMaterialSetsResistance) {
  Component& t = place("电阻测试");
  t.params_hidden = 0;
  choose_and_confirm("修改金属丝类别", 4);
  EXPECT_DOUBLE_EQ(selected().param1, 5);
  const double expected = 1.75e-8 * 0.5 / (3.1415926535 * (0.1 / 1000) * (0.1 / 1000) / 4);
  EXPECT_NEAR(selected().param2, expected, 1e-9);
  EXPECT_EQ(box("电阻值编辑框"), number_to_text(round_to_places(expected, 6)));
  EXPECT_EQ(box("电压编辑框"), "铜丝");
  EXPECT_EQ(solves, 1);
}

TEST_F(DialogChoicesTest, HiddenStandKeepsUnknownResistance) {
  place("电阻测试");  // hidden when placed
  show_in_settings_panel(1, 1);
  choose_and_confirm("修改金属丝类别", 2);
  EXPECT_EQ(box("电阻值编辑框"), "未知");
  EXPECT_EQ(box("电压编辑框"), "铁丝");
}

TEST_F(DialogChoicesTest, DiodeColourOnlyRedraws) {
  place("二极管");
  choose_and_confirm("修改二极管颜色", 2);
  EXPECT_DOUBLE_EQ(selected().param1, 2);
  EXPECT_EQ(box("电压编辑框"), "蓝色");
  EXPECT_EQ(solves, 0);
}

TEST_F(DialogChoicesTest, StatesOfResistorAndLamp) {
  const std::tuple<const char*, int, int> cases[] = {
      {"电阻", 1, 1}, {"电灯", 1, 7}, {"温变电灯", 1, 7}, {"电阻", 2, -1}, {"电灯", 2, -1}, {"电灯", 0, 0},
  };
  for (const auto& [kind, choice, state] : cases) {
    SetUp();
    place(kind).state = 3;
    choose_and_confirm("修改元件状态", choice);
    EXPECT_EQ(selected().state, state) << kind << choice;
    EXPECT_EQ(solves, 1);
  }
}

TEST_F(DialogChoicesTest, SupplyKinds) {
  Component& s = place("电源");
  s.state = 2;
  s.param2 = 0.4;
  s.aux_state = 1;
  choose_and_confirm("修改元件类别", 0);
  EXPECT_EQ(selected().state, 2);
  EXPECT_DOUBLE_EQ(selected().param2, 0.4);
  choose_and_confirm("修改元件类别", 1);
  EXPECT_EQ(selected().state, 7);
  EXPECT_DOUBLE_EQ(selected().param1, 6.0) << "three lead-acid cells of 2 V each";
  EXPECT_DOUBLE_EQ(selected().param2, 0.0);
  EXPECT_EQ(selected().aux_state, 0);
  // Each sort starts at 6 V: the battery's own, four dry cells of 1.5 V,
  // three lead-acid cells of 2 V.
  selected().param1 = 9.0;
  choose_and_confirm("修改元件类别", 2);
  EXPECT_EQ(selected().state, 0);
  EXPECT_DOUBLE_EQ(selected().param1, 6.0) << "the high-energy battery, chosen at 6 V";
  selected().param1 = 9.0;
  choose_and_confirm("修改元件类别", 0);
  EXPECT_EQ(selected().state, 4);
  EXPECT_DOUBLE_EQ(selected().param1, 6.0) << "four dry cells of 1.5 V each";
  EXPECT_EQ(box("类别编辑框"), "干电池");
  EXPECT_EQ(solves, 0);
}

// Each entry of the kind list on a supply of each sort, at the first and the
// last cell count of the cells' sorts. The supply starts at 9 V, 0.4 ohm and
// orientation 1, values no sort starts with: an entry of the sort it holds
// leaves all four, an entry of another sort starts that sort (four dry cells
// of 1.5 V, three lead-acid cells of 2 V, the battery at 6 V, no internal
// resistance, orientation 0). Neither solves: a supply changes sort only
// while unwired.
struct SupplyKindCase {
  const char* name;
  int state;  // 0 the battery, 1..4 dry cells, 5..7 lead-acid cells + 4
  int entry;  // 0 干电池, 1 蓄电池, 2 高能电池
  int state_after;
  double emf_after, resistance_after;
  int orientation_after;
};

void PrintTo(const SupplyKindCase& c, std::ostream* os) { *os << c.name; }

class SupplyKindChoice : public ControlsTest, public ::testing::WithParamInterface<SupplyKindCase> {};

TEST_P(SupplyKindChoice, KeepsItsOwnSortAndStartsAnother) {
  const SupplyKindCase& want = GetParam();
  Component& s = place("电源");
  s.state = want.state;
  s.param1 = 9.0;
  s.param2 = 0.4;
  s.aux_state = 1;
  choose_and_confirm("修改元件类别", want.entry);
  EXPECT_EQ(selected().state, want.state_after);
  EXPECT_DOUBLE_EQ(selected().param1, want.emf_after);
  EXPECT_DOUBLE_EQ(selected().param2, want.resistance_after);
  EXPECT_EQ(selected().aux_state, want.orientation_after);
  EXPECT_EQ(solves, 0);
}

// clang-format off
const SupplyKindCase kSupplyKindCases[] = {
    {"BatteryGivenBattery",                  0, 2, 0, 9.0, 0.4, 1},
    {"BatteryGivenDryCells",                 0, 0, 4, 6.0, 0.0, 0},
    {"BatteryGivenLeadAcidCells",            0, 1, 7, 6.0, 0.0, 0},
    {"OneDryCellGivenDryCells",              1, 0, 1, 9.0, 0.4, 1},
    {"OneDryCellGivenBattery",               1, 2, 0, 6.0, 0.0, 0},
    {"OneDryCellGivenLeadAcidCells",         1, 1, 7, 6.0, 0.0, 0},
    {"FourDryCellsGivenDryCells",            4, 0, 4, 9.0, 0.4, 1},
    {"FourDryCellsGivenLeadAcidCells",       4, 1, 7, 6.0, 0.0, 0},
    {"FourDryCellsGivenBattery",             4, 2, 0, 6.0, 0.0, 0},
    {"OneLeadAcidCellGivenLeadAcidCells",    5, 1, 5, 9.0, 0.4, 1},
    {"OneLeadAcidCellGivenDryCells",         5, 0, 4, 6.0, 0.0, 0},
    {"OneLeadAcidCellGivenBattery",          5, 2, 0, 6.0, 0.0, 0},
    {"ThreeLeadAcidCellsGivenLeadAcidCells", 7, 1, 7, 9.0, 0.4, 1},
    {"ThreeLeadAcidCellsGivenDryCells",      7, 0, 4, 6.0, 0.0, 0},
    {"ThreeLeadAcidCellsGivenBattery",       7, 2, 0, 6.0, 0.0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachSortsEdges, SupplyKindChoice, ::testing::ValuesIn(kSupplyKindCases),
                         [](const ::testing::TestParamInfo<SupplyKindCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DialogChoicesTest, DoubleAmmeterToSingleClosesItsWindow) {
  place("流表双", 2);  // 理想电流表2
  selected().params_hidden = 1;
  instruments.meter_window2_open = 1;
  instruments.meter_window2_component = "理想电流表2";
  static int closed_window;
  closed_window = 0;
  controls_hooks.close_meter_window = [](int w) { closed_window = w; };
  choose_and_confirm("修改元件类别", 1);
  EXPECT_EQ(selected().kind, "流表单");
  EXPECT_DOUBLE_EQ(selected().param3, 1.0);
  EXPECT_EQ(selected().params_hidden, 0);
  EXPECT_EQ(instruments.meter_window2_open, 0);
  EXPECT_EQ(instruments.meter_window2_component, "");
  EXPECT_EQ(closed_window, 2);

  closed_window = 0;
  instruments.meter_window1_open = 1;
  instruments.meter_window1_component = "理想电流表2";
  choose_and_confirm("修改元件类别", 0);
  EXPECT_EQ(selected().kind, "流表双");
  EXPECT_DOUBLE_EQ(selected().param3, 3.0);
  EXPECT_EQ(instruments.meter_window1_open, 1);
  EXPECT_EQ(closed_window, 0);
  controls_hooks.close_meter_window = nullptr;
}

TEST_F(DialogChoicesTest, VoltmeterKindsSetFullScale) {
  place("压表双");
  choose_and_confirm("修改元件类别", 1);
  EXPECT_EQ(selected().kind, "压表单");
  EXPECT_DOUBLE_EQ(selected().param4, 10.0);
  choose_and_confirm("修改元件类别", 1);  // already single: nothing
  EXPECT_EQ(selected().kind, "压表单");
  choose_and_confirm("修改元件类别", 0);
  EXPECT_EQ(selected().kind, "压表双");
  EXPECT_DOUBLE_EQ(selected().param4, 15.0);
}

// Unlike the double click, the kind list leaves the zero screw and the
// needle's rest as they were; the rest of the change is the same.
TEST_F(DialogChoicesTest, MeterKindChangeKeepsTheScrewAndTheRestAngle) {
  Component& v = place("压表双");
  v.aux_state = 4;
  v.param1 = 232.6;
  v.param2 = 3000;
  choose_and_confirm("修改元件类别", 1);
  EXPECT_EQ(selected().kind, "压表单");
  EXPECT_EQ(selected().aux_state, 4);
  EXPECT_DOUBLE_EQ(selected().param1, 232.6);
  EXPECT_DOUBLE_EQ(selected().param2, 0.0);
  EXPECT_EQ(selected().state, 0);
}

// A real meter (no "理想" in its id) changing kind gets the ideal id; the
// close-up window that shows it keeps showing it under the new id.
TEST_F(DialogChoicesTest, RealMeterKindChangeKeepsWindowOnIt) {
  Component& a = place("流表单");
  a.id = "电流表1";
  instruments.meter_window1_open = 1;
  instruments.meter_window1_component = "电流表1";
  choose_and_confirm("修改元件类别", 0);
  EXPECT_EQ(selected().id, "理想电流表1");
  EXPECT_EQ(instruments.meter_window1_component, "理想电流表1");
  EXPECT_EQ(instruments.meter_window1_open, 1);
}

TEST_F(DialogChoicesTest, LampAndThermalLampTurnIntoEachOther) {
  experiment.serial_counters[kSlotLamp] = 4;
  Component& t = place("温变电灯");
  experiment.serial_counters[kSlotThermalLamp] = 1;
  add_wire("温变电灯1∧", "电源1∨");
  t.params_hidden = 1;
  choose_and_confirm("修改元件类别", 0);
  EXPECT_EQ(selected().id, "电灯5");
  EXPECT_EQ(selected().kind, "电灯");
  EXPECT_EQ(experiment.wires[0].end_a, "电灯5∧");
  EXPECT_EQ(experiment.thermal_lamp_present, 0);
  EXPECT_EQ(experiment.serial_counters[kSlotThermalLamp], 0);
  EXPECT_EQ(experiment.serial_counters[kSlotLamp], 5);
  EXPECT_DOUBLE_EQ(selected().param2, 10.0);
  EXPECT_DOUBLE_EQ(selected().param5, 0.0);
  EXPECT_EQ(selected().params_hidden, 0);
  EXPECT_EQ(solves, 1);

  choose_and_confirm("修改元件类别", 1);
  EXPECT_EQ(selected().id, "温变电灯1");
  EXPECT_EQ(selected().kind, "温变电灯");
  EXPECT_EQ(experiment.wires[0].end_a, "温变电灯1∧");
  EXPECT_EQ(experiment.thermal_lamp_present, 1);
  EXPECT_DOUBLE_EQ(selected().param5, 10.0);
  EXPECT_EQ(box("类别编辑框"), "变阻电灯");
}

TEST_F(DialogChoicesTest, SecondThermalLampIsRefusedSilently) {
  place("温变电灯");
  Component& l = place("电灯");
  const Component before = l;
  choose_and_confirm("修改元件类别", 1);
  EXPECT_EQ(selected(), before);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(solves, 0);
}

TEST_F(DialogChoicesTest, LampPresetOnThermalLamp) {
  place("温变电灯");
  experiment.edit_purpose = "修改基础阻值";
  create_parameter_dialog();
  default_radio_clicked();
  parameter_dialog.list_index = 1;
  handle_parameter_dialog_ok();
  EXPECT_DOUBLE_EQ(selected().param5, 12.0);
  EXPECT_DOUBLE_EQ(selected().param4, 3.8);

  // No entry chosen: nothing changes, nothing is solved.
  solves = 0;
  experiment.edit_purpose = "修改电灯额定电压";
  create_parameter_dialog();
  default_radio_clicked();
  handle_parameter_dialog_ok();
  EXPECT_DOUBLE_EQ(selected().param4, 3.8);
  EXPECT_EQ(solves, 0);
}

}  // namespace
