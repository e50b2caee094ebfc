/*
 * Checks what show_in_settings_panel writes into the panel for given component records, and how
 * the usage texts agree with the constants the program keeps. The component tests place a
 * component through the fixture, edit its record in the experiment directly, show it, and read
 * texts, enabled flags, colour and mark back by control name. The panel keeps its state from one
 * show to the next within a test, so the order of shows matters: some tests rely on leftovers,
 * others on values being reset. The board element box and an unknown type are tried at the end.
 */
#include <functional>

#include "experiment_view/instruments.h"
#include "model/apparatus.h"
#include "model/multimeter_dial.h"
#include "model/picture_geometry.h"
#include "model/test_stand.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/test_printers.h"
#include "controls/controls_fixture.h"

namespace {

// Edits made through the reference that place returns reach the panel only at the next show(),
// because the panel holds copies of the values and not a view of the record.
class PanelTest : public ControlsTest {
 protected:
  // Index 0 stands for the selected component, which is the one just placed; real indices start at
  // 1, so 0 is free for this use.
  void show(int index = 0) { show_in_settings_panel(1, index ? index : experiment.selected_component); }
  // A name that was never written is created with the defaults and so reads as enabled; a misspelt
  // name can therefore pass an expectation of true.
  bool enabled(const char* name) { return panel_control(name).enabled != 0; }
};

// The boxes whose enabled flag depends on the kind and its state. The name box is left out because
// it stays enabled for each case and is checked on its own.
const char* const kBoxes[] = {"类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框", "额流编辑框"};

// One row of the table: a kind, a change to its fresh record, and the panel expected after one
// show.
struct PanelCase {
  const char* title;
  const char* kind;
  // Runs after the component is placed and before it is shown, so it overrides the catalogue's
  // defaults.
  std::function<void(Component&)> setup;
  // Adds a wire to one end of the component; this is what locks, for example, the kind box of a
  // supply or a meter.
  bool wired;
  // Only the controls listed here are compared, so a text that matters for a case must be named,
  // an empty one included.
  std::vector<std::pair<const char*, const char*>> texts;  // control -> text
  std::vector<const char*> enabled;                        // every other box is disabled
  MarkPicture mark;
};

// Covers the kinds in their plain, wired and hidden forms. Hidden values normally read 未知 under
// the question mark, but the resistance box, the multimeter and the diode keep the tick even with
// params_hidden set. Hidden dry cells still show their number, as only the resistance is concealed
// there.
TEST_F(PanelTest, ShowsEveryKind) {
  auto none = [](Component&) {};
  // clang-format off
  const std::vector<PanelCase> cases = {
      {"switch", "开关", none, false,
       {{"类别编辑框", "开关"}, {"电阻值编辑框", "0"}, {"电压编辑框", ""}, {"额流编辑框", ""}},
       {}, MarkPicture::Tick},
      {"double throw", "双掷", none, false, {{"类别编辑框", "双掷开关"}, {"电阻值编辑框", "0"}}, {},
       MarkPicture::Tick},
      {"dry cells", "电源", [](Component& c) { c.state = 3; }, false,
       {{"类别编辑框", "干电池"}, {"电压标签", "节数(Ν)："}, {"电压编辑框", "3"},
        {"触点位标签", "左侧极性(L)："}, {"触点位编辑框", "┼"}, {"电阻值编辑框", "0"},
        {"额压编辑框", ""}},
       {"类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框"}, MarkPicture::Tick},
      {"wired lead-acid", "电源", [](Component& c) { c.state = 6; c.aux_state = 1; c.param2 = 0.5; }, true,
       {{"类别编辑框", "蓄电池"}, {"电压编辑框", "2"}, {"触点位标签", "前方电极(F)："},
        {"触点位编辑框", "─"}, {"电阻值编辑框", "0.5"}},
       {"电阻值编辑框"}, MarkPicture::Tick},
      {"wired high-energy", "电源", [](Component& c) { c.state = 0; c.param1 = 12; }, true,
       {{"类别编辑框", "高能电池"}, {"电压标签", "电压(Ⅴ)："}, {"电压编辑框", "12"}},
       {"电压编辑框", "电阻值编辑框"}, MarkPicture::Tick},
      {"hidden high-energy", "电源", [](Component& c) { c.state = 0; c.params_hidden = 1; }, false,
       {{"电压编辑框", "未知"}, {"电阻值编辑框", "未知"}}, {"类别编辑框", "触点位编辑框"},
       MarkPicture::Question},
      {"hidden dry cells", "电源", [](Component& c) { c.state = 2; c.params_hidden = 1; }, false,
       {{"电压编辑框", "2"}, {"电阻值编辑框", "未知"}}, {"类别编辑框", "电压编辑框", "触点位编辑框"},
       MarkPicture::Question},
      {"lamp", "电灯", [](Component& c) { c.state = 7; }, false,
       {{"类别编辑框", "常规电灯"}, {"触点位标签", "元件状态(C)："}, {"电阻值编辑框", "10"},
        {"额压编辑框", "6"}, {"触点位编辑框", "断路"}},
       {"类别编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框"}, MarkPicture::Tick},
      {"hidden shorted lamp", "电灯", [](Component& c) { c.state = -1; c.params_hidden = 1; }, false,
       {{"电阻值编辑框", "未知"}, {"额压编辑框", "未知"}, {"触点位编辑框", "未知"}},
       {"类别编辑框"}, MarkPicture::Question},
      {"thermal lamp", "温变电灯", [](Component& c) { c.param5 = 12; }, false,
       {{"类别编辑框", "变阻电灯"}, {"电阻值编辑框", "12"}, {"触点位编辑框", "正常"}},
       {"类别编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框"}, MarkPicture::Tick},
      {"bell", "电铃", none, false,
       {{"类别编辑框", "内击式直流电铃"}, {"电阻值编辑框", "5"}, {"额压编辑框", "3"}},
       {"电阻值编辑框", "额压编辑框"}, MarkPicture::Tick},
      {"broken resistor", "电阻", [](Component& c) { c.state = 1; }, false,
       {{"类别编辑框", "教学电阻"}, {"触点位编辑框", "断路"}, {"电阻值编辑框", "5"}},
       {"电阻值编辑框", "触点位编辑框"}, MarkPicture::Tick},
      {"hidden resistance box", "电阻箱", [](Component& c) { c.params_hidden = 1; }, false,
       {{"类别编辑框", "电阻箱"}, {"电阻值编辑框", "10"}}, {"电阻值编辑框"}, MarkPicture::Tick},
      {"rheostat", "变阻器", [](Component& c) { c.state = 37; }, false,
       {{"类别编辑框", "变阻器"}, {"触点位编辑框", "37"}, {"电阻值编辑框", "50"}},
       {"电阻值编辑框"}, MarkPicture::Tick},
      {"hidden rheostat", "变阻器", [](Component& c) { c.params_hidden = 1; }, false,
       {{"触点位编辑框", "50"}, {"电阻值编辑框", "未知"}}, {}, MarkPicture::Question},
      {"motor", "电动机", none, false,
       {{"类别编辑框", "电动机"}, {"额流标签", "额定功率(W)："}, {"额流编辑框", "2"},
        {"额压编辑框", "6"}, {"电阻值编辑框", ""}},
       {"额压编辑框", "额流编辑框"}, MarkPicture::Tick},
      {"ideal galvanometer", "流计单", none, false,
       {{"类别编辑框", "灵敏电流计"}, {"电阻值编辑框", "≈0"}, {"额流编辑框", "0.003"}},
       {"电阻值编辑框", "额流编辑框"}, MarkPicture::Tick},
      {"wired ammeter", "流表单", [](Component& c) { c.param2 = 0.1; c.param3 = 1; }, true,
       {{"类别编辑框", "通用电流表"}, {"电阻值编辑框", "0.1"}, {"额流编辑框", "1"}},
       {"电阻值编辑框", "额流编辑框"}, MarkPicture::Tick},
      {"hidden double ammeter", "流表双", [](Component& c) { c.params_hidden = 1; }, false,
       {{"类别编辑框", "双量程电流表"}, {"电阻值编辑框", "未知"}, {"额流编辑框", "3"}},
       {"类别编辑框"}, MarkPicture::Question},
      {"ideal voltmeter", "压表单", [](Component& c) { c.param4 = 10; }, false,
       {{"类别编辑框", "通用电压表"}, {"电阻值编辑框", "∞"}, {"额压编辑框", "10"}},
       {"类别编辑框", "电阻值编辑框", "额压编辑框"}, MarkPicture::Tick},
      {"wired double voltmeter", "压表双", [](Component& c) { c.param2 = 3000; }, true,
       {{"类别编辑框", "双量程电压表"}, {"电阻值编辑框", "3000"}, {"额压编辑框", "15"}},
       {"电阻值编辑框"}, MarkPicture::Tick},
      {"multimeter", "多用表", [](Component& c) { c.params_hidden = 1; }, false,
       {{"类别编辑框", "多用表"}, {"电阻值编辑框", ""}}, {}, MarkPicture::Tick},
      {"blue diode", "二极管", [](Component& c) { c.param1 = 2; c.params_hidden = 1; }, false,
       {{"类别编辑框", "发光二极管"}, {"电压标签", "颜色(C)："}, {"电压编辑框", "蓝色"},
        {"触点位编辑框", "┼"}},
       {"电压编辑框", "触点位编辑框"}, MarkPicture::Tick},
      {"wired diode", "二极管", none, true, {{"电压编辑框", "红色"}}, {"电压编辑框"}, MarkPicture::Tick},
      {"terminal post", "接线柱", none, false, {{"类别编辑框", "接线柱"}}, {}, MarkPicture::Tick},
      {"test stand", "电阻测试", [](Component& c) { c.params_hidden = 0; c.param1 = 5; c.param2 = 1.0 / 3; },
       false,
       {{"类别编辑框", "电阻测试台"}, {"电压标签", "金属丝："}, {"额压标签", "长度（cm)："},
        {"额流标签", "直径（mm)："}, {"电压编辑框", "铜丝"}, {"电阻值编辑框", "0.333333"},
        {"额压编辑框", "50"}, {"额流编辑框", "0.1"}, {"触点位编辑框", ""}},
       {"电压编辑框", "额压编辑框", "额流编辑框"}, MarkPicture::Tick},
      {"hidden test stand", "电阻测试", none, false,
       {{"电压编辑框", "镍铬合金丝"}, {"电阻值编辑框", "未知"}, {"额压编辑框", "50"}},
       {"电压编辑框", "额压编辑框", "额流编辑框"}, MarkPicture::Question},
      {"flask", "电热烧瓶", [](Component& c) { c.param2 = 2.1234567; }, false,
       {{"类别编辑框", "电热烧瓶"}, {"电阻值编辑框", "2.123457"}}, {"电阻值编辑框"}, MarkPicture::Tick},
  };
  // clang-format on
  for (const PanelCase& pc : cases) {
    SCOPED_TRACE(pc.title);
    // The framework calls SetUp once per test, so it is called again for each row: the component
    // must be number 1 every time, and no wire or text of the row before may remain.
    SetUp();
    Component& c = place(pc.kind);
    pc.setup(c);
    // One end on the component is enough to count as wired; the other end is left empty.
    if (pc.wired) add_wire(c.id + "∧", "");
    show();
    for (const auto& [name, text] : pc.texts) EXPECT_EQ(box(name), text) << name;
    for (const char* name : kBoxes) {
      // The names are compared as std::string, since comparing two const char* would compare
      // addresses and not characters.
      bool expected = std::find_if(pc.enabled.begin(), pc.enabled.end(),
                                   [&](const char* e) { return std::string(e) == name; }) != pc.enabled.end();
      EXPECT_EQ(enabled(name), expected) << name;
    }
    EXPECT_TRUE(enabled("名称编辑框"));
    EXPECT_EQ(box("名称编辑框"), c.label);
    EXPECT_EQ(settings_panel.mark, pc.mark);
    // Showing a component leaves it selected, and being the only one it has index 1.
    EXPECT_EQ(experiment.selected_component, 1);
  }
}

// A resistance of its own is shown in red, a zero one in the plain colour 0. The ammeter goes from
// 0.2 back to 0 so that the red of the show before must be taken away again, and the text returns
// to ≈0.
TEST_F(PanelTest, ResistanceColours) {
  Component& s = place("电源");
  show();
  EXPECT_EQ(panel_control("电阻值编辑框").colour, 0);
  s.param2 = 0.5;
  show();
  EXPECT_EQ(panel_control("电阻值编辑框").colour, kRed);
  Component& a = place("流表双");
  a.param2 = 0.2;
  show();
  EXPECT_EQ(panel_control("电阻值编辑框").colour, kRed);
  a.param2 = 0;
  show();
  EXPECT_EQ(panel_control("电阻值编辑框").colour, 0);
  EXPECT_EQ(box("电阻值编辑框"), "≈0");
}

// The test stand puts its own captions on the voltage and both rated rows. The resistor uses none
// of these rows, yet showing it must bring back the form's captions, or they would still speak of
// wire and length.
TEST_F(PanelTest, CaptionsReturnToTheFormsForTheNextKind) {
  place("电阻测试");
  show();
  place("电阻");
  show();
  EXPECT_EQ(box("电压标签"), "电压(Ⅴ)：");
  EXPECT_EQ(box("额压标签"), "额定电压(V)：");
  EXPECT_EQ(box("额流标签"), "额定电流(A)：");
  EXPECT_EQ(box("触点位标签"), "元件状态(C)：");
  EXPECT_EQ(box("电阻标签"), "电阻(Ω)：");
}

// Controls that a row does not write keep the previous component's text.
TEST_F(PanelTest, LeftoverTextsFromThePreviousComponent) {
  place("电灯");
  show();
  const std::string lamp_description = box("说明标签");
  Component& s = place("电源");
  // State 9 is no sort of supply (0 to 7 are), so the kind, usage text and resistance of the lamp
  // stay: 10 is the lamp's resistance. The rated boxes and the pole are written for a supply of
  // any state shown here.
  s.state = 9;
  show();
  EXPECT_EQ(box("类别编辑框"), "常规电灯");
  EXPECT_EQ(box("说明标签"), lamp_description);
  EXPECT_EQ(box("电阻值编辑框"), "10");
  EXPECT_EQ(box("额压编辑框"), "");  // every supply empties its rated boxes
  EXPECT_EQ(box("触点位编辑框"), "┼");

  place("二极管");
  show();
  Component& d = place("二极管", 2);
  // No colour has the code 7, so the box keeps the 红色 that the first diode wrote.
  d.param1 = 7;
  show();
  EXPECT_EQ(box("电压编辑框"), "红色");

  Component& t = place("电阻测试");
  // A wire material outside the known codes leaves the box alone too, so the diode's colour is
  // still there.
  t.param1 = 9;
  show();
  EXPECT_EQ(box("电压编辑框"), "红色");

  Component& a = place("流表双");
  // An unknown state of a double-range meter differs from the cases above: the usage text is
  // emptied and not left over.
  a.state = 5;
  show();
  EXPECT_EQ(box("说明标签"), "");
}

// The hidden resistor sets the question mark, and a supply whose state is no known sort writes no
// mark, so the question mark stays although the supply itself hides nothing.
TEST_F(PanelTest, SupplyOfOtherStateKeepsTheMark) {
  Component& r = place("电阻");
  r.params_hidden = 1;
  show();
  Component& s = place("电源");
  s.state = 8;
  show();
  EXPECT_EQ(settings_panel.mark, MarkPicture::Question);
}

TEST_F(PanelTest, DescriptionsByKindAndRange) {
  Component& a = place("流表双");
  show();
  const std::string first = box("说明标签");
  // rfind with position 0 can only match at the start, so this is a test for a prefix.
  EXPECT_EQ(first.rfind("  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n", 0), 0u);
  a.state = 1;
  show();
  const std::string second = box("说明标签");
  EXPECT_EQ(second.rfind("  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。\r\n", 0), 0u);
  // From the first line break on, the two texts must be equal: the range in use changes the first
  // line only.
  EXPECT_EQ(second.substr(second.find("\r\n")), first.substr(first.find("\r\n")));

  place("温变电灯");
  show();
  const std::string thermal = box("说明标签");
  place("电灯");
  show();
  const std::string lamp = box("说明标签");
  EXPECT_EQ(thermal.rfind("  变阻电灯模拟现实中的白炽灯电阻随温度增加而增大。", 0), 0u);
  // The ordinary lamp's text from the brightness bands to its end; the thermal lamp's text has to
  // end in the same words. If the phrase is not found, substr throws and the test fails.
  const std::string tail = lamp.substr(lamp.find("  电灯两端电压≤1/4额定电压不亮"));
  EXPECT_EQ(thermal.substr(thermal.size() - tail.size()), tail);
  // The bands and the burn as the pupil reads them; the solver's edges are
  // held to the same figures by the lamp tests of the solver.
  EXPECT_EQ(tail.rfind("  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
                       "＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。\r\n",
                       0),
            0u);

  place("接线柱");
  show();
  EXPECT_EQ(box("说明标签"), "  接线柱用于连接导线，为电路中的节点，方便电路分析。");
}

// The supply's usage text by its sort, word for word; the cells' texts state
// a cell's volts, 1.5 V for a dry cell and 2 V for a lead-acid one.
TEST_F(PanelTest, SupplyDescriptionsBySort) {
  const struct {
    const char* sort;
    // 0 is the high-energy battery, 1 to 4 are that many dry cells, and 5 to 7 are one to three
    // lead-acid cells, so state 7 means 7 - 4 = 3 cells.
    int state;
    const char* text;
  } cases[] = {
      {"high-energy battery", 0,
       "  高能电池电压和内阻可在设置面板中随意设置。\r\n  高能电池未连接导线时，在设置面板中可更改电池正负极方向。\r\n"
       "  高能电池未连接导线时，可在设置面板中切换成干电池组或蓄电池组；双击可直接切换成干电池组。"},
      {"one dry cell of 1.5 V", 1,
       "  每节干电池电压为1.5伏，内阻可随意设置。\r\n  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。\r\n"
       "  干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切换成蓄电池组。"},
      {"four dry cells of 1.5 V each", 4,
       "  每节干电池电压为1.5伏，内阻可随意设置。\r\n  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。\r\n"
       "  干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切换成蓄电池组。"},
      {"one lead-acid cell of 2 V", 5,
       "  每节蓄电池电压为2伏，内阻可随意设置。\r\n  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。\r\n"
       "  蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切换成高能电池。"},
      {"three lead-acid cells of 2 V each", 7,
       "  每节蓄电池电压为2伏，内阻可随意设置。\r\n  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。\r\n"
       "  蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切换成高能电池。"},
  };
  Component& s = place("电源");
  for (const auto& c : cases) {
    s.state = c.state;
    show();
    EXPECT_TRUE(same_gbk_text(box("说明标签"), c.text)) << c.sort;
  }
}

// The usage texts state values of the apparatus in words. Each value is read
// here from where the program keeps it, so that a value changed without its
// text, or a text changed alone, fails.
std::string share_text(VoltageShare share) {
  // The fraction is written as it is kept, neither divided nor reduced: 1 and 4 give "1/4".
  return int_to_text(share.numerator) + "/" + int_to_text(share.denominator);
}

// The multimeter's ohm ranges as its usage text names them by the dial: each
// range by its factor of the scale's centre value (1Ω ... 10KΩ), the ranges
// of one internal cell together, highest first: "10KΩ档表内电池为9V，...".
std::string ohm_range_cells() {
  // An ohmmeter's pointer stands at mid-scale when the measured resistance equals its internal
  // resistance, so the internal resistance over the scale's centre value is the range's factor. A
  // factor of 100 gives "100Ω", one of 10000 gives "10KΩ".
  auto name = [](double ohms) {
    const double factor = ohms / picture_geometry::kMultimeterOhmCentre;
    return factor >= 1000 ? number_to_text(factor / 1000) + "KΩ" : number_to_text(factor) + "Ω";
  };
  // Kept in dial order, which the text follows, so a sorted container would not do.
  std::vector<std::pair<double, std::vector<double>>> groups;  // cell, internal resistances
  for (int position = 1; position <= kDialPositionCount; ++position) {
    if (!is_ohm_range(position)) continue;
    const DialPosition& p = *dial_position(position);
    // A group is opened when the cell differs from that of the group before. The ranges of one
    // cell must therefore be neighbours on the dial, or the cell would be named twice.
    if (groups.empty() || groups.back().first != p.cell) groups.push_back({p.cell, {}});
    groups.back().second.push_back(p.internal_resistance);
  }
  std::string text;
  for (const auto& [cell, ranges] : groups) {
    if (!text.empty()) text += "，";
    // The dial is walked from the highest range down, so the last of a group is its lowest and is
    // written first: ranges met as 1KΩ, 100Ω, 10Ω would read "10Ω—1KΩ".
    text += ranges.size() == 1 ? name(ranges[0]) : name(ranges.back()) + "—" + name(ranges.front());
    text += "档表内电池为" + number_to_text(cell) + "V";
  }
  return text;
}

// Each phrase is built from the program's constants and must occur in the usage text of its kind.
// The flask has two entries because its text states the room temperature in two places.
TEST_F(PanelTest, UsageTextsStateTheValuesTheProgramHolds) {
  const std::string bell = share_text(kBellRingingShare);
  const std::string slow = share_text(kMotorSlowShare), medium = share_text(kMotorMediumShare);
  const std::string room = number_to_text(kFlaskRoomTemperature);
  std::string colours;
  // Codes count from 0 but the text numbers the colours from 1, so code 2 is listed as 3. The last
  // colour ends with a full stop, the others with a semicolon.
  for (int code = 0; code < kDiodeColourCount; ++code)
    colours += int_to_text(code + 1) + "、" + kDiodeColourNames[code] + (code + 1 < kDiodeColourCount ? "；" : "。");
  const std::pair<const char*, std::string> phrases[] = {
      {"电铃", "电铃两端电压＜" + bell + "额定电压不发声，≥" + bell + "额定电压时电铃工作发出铃声。"},
      {"电动机", "电压等于零不转，＞0且≤" + slow + "额定电压慢转，＞" + slow + "且≤" + medium + "额定电压中速转，＞" +
                     medium + "额定电压高速转。"},
      {"电热烧瓶",
       "默认常温" + room + "摄氏度，温度计刻度从0-" + int_to_text(picture_geometry::kFlaskScaleTop) + "摄氏度，"},
      {"电热烧瓶", "默认当烧瓶电流为零时，煤油即回到常温" + room + "摄氏度。"},
      {"二极管", "发光二极管颜色可任意设置为以下三种颜色之一：" + colours},
      {"多用表", "电流档内阻约等于0，电压档内阻无穷大，" + ohm_range_cells() + "。"},
      {"电阻测试", "金属丝可设长度≤" + number_to_text(kLongestWireCm) + "历米，金属丝可设直径≤" +
                       number_to_text(kThickestWireMm) + "毫米。"},
  };
  for (const auto& [kind, phrase] : phrases) {
    // Only the components are removed. The panel keeps the text of the kind before, so the phrase
    // is found only if show() really rewrites the usage text.
    experiment.components.clear();
    place(kind);
    show();
    // GBK characters take two bytes, and a plain byte search could match across the halves of two
    // neighbouring characters. The texts are turned into UTF-8 only for the message.
    EXPECT_TRUE(gbk_contains(box("说明标签"), phrase))
        << "the usage text of " << to_utf8(kind) << " does not say, as the program holds: " << to_utf8(phrase);
  }
}

// The resistance box's usage text gives its range, 0 to the largest value its
// dial shows whole: every knob at 9. A tenth more no longer fits the knobs.
TEST_F(PanelTest, ResistanceBoxTextGivesTheRangeItsDialShows) {
  place("电阻箱");
  show();
  const std::string text = box("说明标签");
  const std::string from = "可调阻值范围0—";
  // The unit is searched from the range's start onwards, so that an earlier Ω in the text is not
  // taken for its end.
  const size_t start = gbk_find(text, from), end = gbk_find(text, "Ω，", start);
  // Both asserts must come before the substr below, whose start and length make sense only when
  // both marks were found.
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const double most = text_to_number(text.substr(start + from.size(), end - start - from.size()));
  EXPECT_EQ(resistance_box_dial_digits(most), (std::array<int, 5>{9, 9, 9, 9, 9})) << most;
  // A value the knobs cannot show comes back as all zeros, which tells that the stated maximum is
  // the true limit.
  EXPECT_EQ(resistance_box_dial_digits(most + 0.1), (std::array<int, 5>{0, 0, 0, 0, 0})) << most;
}

// A double-range meter's usage text names its largest range while no plus
// post is wired, and the range in use once one is.
TEST_F(PanelTest, DoubleRangeMeterTextsNameTheirRanges) {
  // The lines that follow the range sentence are the same for each known state; only the first
  // line depends on the state.
  const std::string ammeter_rest =
      "\r\n  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。"
      "\r\n  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。"
      "\r\n  鼠标右击双量程电流表可显示放大的表盘。";
  const std::string voltmeter_rest =
      "\r\n  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。"
      "\r\n  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。"
      "\r\n  鼠标右击双量程电压表可显示放大的表盘。";
  const struct {
    const char* title;
    const char* kind;
    // 0 means no plus post is wired, 1 the small range and 2 the large one; with other values the
    // text is empty.
    int state;
    std::string text;
  } cases[] = {
      {"ammeter on no post", "流表双", 0, "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。" + ammeter_rest},
      {"ammeter on the small range", "流表双", 1,
       "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。" + ammeter_rest},
      {"ammeter on the large range", "流表双", 2,
       "  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。" + ammeter_rest},
      {"ammeter of another state", "流表双", 3, ""},
      {"voltmeter on no post", "压表双", 0,
       "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。" + voltmeter_rest},
      {"voltmeter on the small range", "压表双", 1,
       "  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。" + voltmeter_rest},
      {"voltmeter on the large range", "压表双", 2,
       "  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。" + voltmeter_rest},
      {"voltmeter of another state", "压表双", -1, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.title);
    // The state is set by hand and no wire is added, so the text is shown to follow the state
    // alone. Meters pile up in the experiment, but show() takes the newest. The empty text
    // expected right after a filled one proves that it is cleared.
    place(k.kind).state = k.state;
    show();
    EXPECT_EQ(box("说明标签"), k.text);
  }
}

// An ordinary lamp on its own has its kind box enabled, as the table above shows. With a thermal
// lamp beside it the box is disabled for the ordinary lamp, while the thermal lamp's own stays
// enabled; no wire is involved.
TEST_F(PanelTest, LampKindBoxFollowsTheThermalLamp) {
  place("温变电灯");
  place("电灯");
  show(2);
  EXPECT_FALSE(enabled("类别编辑框"));
  show(1);
  EXPECT_TRUE(enabled("类别编辑框"));
}

// A rheostat's 左/右 terminals do not count as wired for its id.
TEST_F(PanelTest, WiredMeansEndsOfTheComponent) {
  Component& a = place("流表单");
  // This wire sits on another id, one ending in 10. An id ending in 1 is a prefix of such an id,
  // so the match has to take in the end sign after the id.
  add_wire("理想电流表10∧", "");
  show();
  EXPECT_TRUE(enabled("类别编辑框"));
  // The ∨ end counts as well as the ∧ end used in the table.
  add_wire(a.id + "∨", "");
  show();
  EXPECT_FALSE(enabled("类别编辑框"));
}

TEST_F(PanelTest, BoardElementBox) {
  // A short marker in place of the general hint. The two switches show their own sentence, a line
  // break and then the hint; the other kinds show the hint alone.
  mouse.board_element_hint = "H";
  const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
      {"开关", {"开关", "  用选择工具双击绘图区开关可改变开关的开合状态。\r\nH"}},
      {"双掷", {"双掷开关", "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\nH"}},
      {"流表双", {"电流表", "H"}},
      {"压表双", {"电压表", "H"}},
      {"流计单", {"灵敏电流计", "H"}},
      {"电灯", {"电灯", "H"}},
  };
  for (const auto& [kind, expected] : cases) {
    SCOPED_TRACE(kind);
    BoardElement e;
    init_component_record(kind, board.board_elements, 0, 1, 0, 0, e);
    board.board_elements.push_back(e);
    // The component page is a separate state, and showing a board element must leave it as it was.
    const std::string before = box("类别编辑框");
    // Indices start at 1, so the size after push_back is the index of the element just added.
    show_in_settings_panel(2, static_cast<int>(board.board_elements.size()));
    EXPECT_EQ(board_element_box.kind_text, expected.first);
    EXPECT_EQ(board_element_box.usage_text, expected.second);
    EXPECT_EQ(board_element_box.name_text, e.label);
    EXPECT_EQ(board.selected_board_element, static_cast<int>(board.board_elements.size()));
    EXPECT_EQ(box("类别编辑框"), before);
  }
}

TEST_F(PanelTest, OtherTypesDoNothing) {
  place("电阻");
  // Cleared first, so that an unknown type which selected component 1 all the same would be
  // noticed.
  experiment.selected_component = 0;
  show_in_settings_panel(3, 1);
  EXPECT_EQ(experiment.selected_component, 0);
  EXPECT_EQ(box("类别编辑框"), "");
}

}  // namespace
