// What the settings panel shows for a component of each kind just taken from
// the palette: the catalogue's defaults as a teacher first sees them, row by
// row (caption, text, whether the box can be pressed).
#include "controls/controls_fixture.h"

namespace {

struct PanelRowSeen {
  const char* caption;
  const char* text;
  bool enabled;
};

struct NewComponentCase {
  const char* name;  // the case's name
  const char* kind;
  const char* label;      // 名称编辑框
  const char* kind_text;  // 类别编辑框
  bool kind_enabled;
  PanelRowSeen voltage, resistance, state, rated_voltage, rated_current;
  MarkPicture mark;
};

void PrintTo(const NewComponentCase& c, std::ostream* os) { *os << c.name; }

class NewComponentPanel : public ControlsTest, public ::testing::WithParamInterface<NewComponentCase> {};

TEST_P(NewComponentPanel, ShowsTheCatalogueDefaults) {
  const NewComponentCase& want = GetParam();
  place(want.kind);
  show_in_settings_panel(1, experiment.selected_component);

  // The name and the kind: their boxes only, as their captions are the form's own.
  EXPECT_EQ(box("名称编辑框"), want.label);
  EXPECT_EQ(panel_control("名称编辑框").enabled, 1);
  EXPECT_EQ(box("类别编辑框"), want.kind_text);
  EXPECT_EQ(panel_control("类别编辑框").enabled, want.kind_enabled ? 1 : 0);
  const struct {
    const char* label;
    const char* box;
    const PanelRowSeen& seen;
  } rows[] = {
      {"电压标签", "电压编辑框", want.voltage},     {"电阻标签", "电阻值编辑框", want.resistance},
      {"触点位标签", "触点位编辑框", want.state},   {"额压标签", "额压编辑框", want.rated_voltage},
      {"额流标签", "额流编辑框", want.rated_current},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(box(row.label), row.seen.caption) << row.label;
    EXPECT_EQ(box(row.box), row.seen.text) << row.box;
    EXPECT_EQ(panel_control(row.box).enabled, row.seen.enabled ? 1 : 0) << row.box;
  }
  // No new component has a resistance of its own to show in red.
  EXPECT_EQ(panel_control("电阻值编辑框").colour, 0);
  EXPECT_EQ(settings_panel.mark, want.mark);
}

// The form's captions.
constexpr const char* kV = "电压(Ⅴ)：";
constexpr const char* kR = "电阻(Ω)：";
constexpr const char* kS = "触点位置(%)：";
constexpr const char* kU = "额定电压(V)：";
constexpr const char* kI = "额定电流(A)：";
// A row the kind does not use: emptied and disabled, under the form's caption.
constexpr PanelRowSeen V0{kV, "", false};
constexpr PanelRowSeen R0{kR, "", false};
constexpr PanelRowSeen S0{kS, "", false};
constexpr PanelRowSeen U0{kU, "", false};
constexpr PanelRowSeen I0{kI, "", false};
constexpr MarkPicture kTick = MarkPicture::Tick;

// clang-format off
const NewComponentCase kNewComponents[] = {
        // Four dry cells of 1.5 V, no internal resistance, the + pole on the left.
        NewComponentCase{"PowerSupply", "电源", "电源", "干电池", true,
                         {"节数(Ν)：", "4", true}, {kR, "0", true}, {"左侧极性(L)：", "┼", true}, U0, I0, kTick},
        NewComponentCase{"Switch", "开关", "S1", "开关", false, V0, {kR, "0", false}, S0, U0, I0, kTick},
        NewComponentCase{"Lamp", "电灯", "L1", "常规电灯", true,
                         V0, {kR, "10", true}, {"元件状态(C)：", "正常", true}, {kU, "6", true}, I0, kTick},
        NewComponentCase{"ThermalLamp", "温变电灯", "L1", "变阻电灯", true,
                         V0, {kR, "10", true}, {"元件状态(C)：", "正常", true}, {kU, "6", true}, I0, kTick},
        NewComponentCase{"Resistor", "电阻", "R1", "教学电阻", false,
                         V0, {kR, "5", true}, {"元件状态(C)：", "正常", true}, U0, I0, kTick},
        // The wiper in the middle of 50 ohms.
        NewComponentCase{"Rheostat", "变阻器", "R1", "变阻器", false,
                         V0, {kR, "50", true}, {kS, "50", false}, U0, I0, kTick},
        // 6 V, 2 W.
        NewComponentCase{"Motor", "电动机", "M1", "电动机", false,
                         V0, R0, S0, {kU, "6", true}, {"额定功率(W)：", "2", true}, kTick},
        // An ideal meter: no resistance, the larger range.
        NewComponentCase{"DoubleRangeAmmeter", "流表双", "A1", "双量程电流表", true,
                         V0, {kR, "≈0", true}, S0, U0, {kI, "3", false}, kTick},
        NewComponentCase{"DoubleRangeVoltmeter", "压表双", "V1", "双量程电压表", true,
                         V0, {kR, "∞", true}, S0, {kU, "15", false}, I0, kTick},
        // 3 mA full scale.
        NewComponentCase{"Galvanometer", "流计单", "G1", "灵敏电流计", false,
                         V0, {kR, "≈0", true}, S0, U0, {kI, "0.003", true}, kTick},
        NewComponentCase{"ResistanceBox", "电阻箱", "R1", "电阻箱", false, V0, {kR, "10", true}, S0, U0, I0, kTick},
        NewComponentCase{"Multimeter", "多用表", "多用表1", "多用表", false, V0, R0, S0, U0, I0, kTick},
        NewComponentCase{"DoubleThrowSwitch", "双掷", "S1", "双掷开关", false,
                         V0, {kR, "0", false}, S0, U0, I0, kTick},
        NewComponentCase{"Bell", "电铃", "HA1", "内击式直流电铃", false,
                         V0, {kR, "5", true}, S0, {kU, "3", true}, I0, kTick},
        // Red, the long lead on the left.
        NewComponentCase{"Diode", "二极管", "D1", "发光二极管", false,
                         {"颜色(C)：", "红色", true}, R0, {"左侧极性(L)：", "┼", true}, U0, I0, kTick},
        NewComponentCase{"TerminalPost", "接线柱", "接线柱1", "接线柱", false, V0, R0, S0, U0, I0, kTick},
        // Nickel-chrome wire 50 cm long and 0.1 mm thick, its resistance for the pupil to find.
        NewComponentCase{"TestStand", "电阻测试", "R1", "电阻测试台", false,
                         {"金属丝：", "镍铬合金丝", true}, {kR, "未知", false}, S0, {"长度（cm)：", "50", true},
                         {"直径（mm)：", "0.1", true}, MarkPicture::Question},
        NewComponentCase{"Flask", "电热烧瓶", "R1", "电热烧瓶", false, V0, {kR, "5", true}, S0, U0, I0, kTick},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryKind, NewComponentPanel, ::testing::ValuesIn(kNewComponents),
                         [](const ::testing::TestParamInfo<NewComponentCase>& info) {
                           return std::string(info.param.name);
                         });

// Every kind the palette places has its case above.
TEST(NewComponentPanelCases, CoverEveryCatalogueKind) {
  for (const CatalogueEntry& e : catalogue()) {
    bool covered = false;
    for (const NewComponentCase& c : kNewComponents) covered = covered || e.kind == std::string(c.kind);
    EXPECT_TRUE(covered) << to_utf8(e.kind);
  }
}

}  // namespace
