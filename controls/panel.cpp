// What the settings panel shows for each kind of component: one table row per
// kind, read by show_in_settings_panel.
#include "controls/panel.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "base/hooks.h"
#include "model/apparatus.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "model/model.h"
#include "model/power_supply.h"
#include "model/test_stand.h"
#include "base/numbers.h"
#include "controls/outside.h"
#include "interaction/panel_rows.h"

ControlsHooks controls_hooks;
REGISTER_HOOK(controls_hooks.annotation_font_changed);
REGISTER_HOOK(controls_hooks.arrow_settings_changed);
REGISTER_HOOK(controls_hooks.message);
REGISTER_HOOK(controls_hooks.hand_drawing_redraw);
REGISTER_HOOK(controls_hooks.close_meter_window);
REGISTER_HOOK(controls_hooks.palette_changed);
REGISTER_HOOK(controls_hooks.drawing_colour_changed);
REGISTER_HOOK(controls_hooks.settings_panel_changed);
REGISTER_HOOK(controls_hooks.board_element_box_changed);
REGISTER_HOOK(controls_hooks.open_resistance_box_window);
REGISTER_HOOK(controls_hooks.menu_checks);
REGISTER_HOOK(controls_hooks.meter_close_up_size);
REGISTER_HOOK(controls_hooks.settings_panel_size);
REGISTER_HOOK(controls_hooks.hint_hidden_mark);

// Shared state of the settings panel: the functions below write texts, colours, enabled states and
// the mark into it, and the settings_panel_changed hook then announces the finished result. Values
// not written keep what the component shown before left there, which is why show_component resets
// much of it first.
SettingsPanel settings_panel;
BoardElementBox board_element_box;

namespace {

const char* const kDescHighEnergy =
    "  高能电池电压和内阻可在设置面板中随意设置。\r\n  高能电池未连接导线时，在设置面板中可更改电池正负极方向。\r\n  高能电池未连接导线时，可在设置面板中切换成干电池组或蓄电池组；双击可直接切换成干电池组。";
// The cells' texts begin with a cell's volts: "每节干电池电压为1.5伏", "每节蓄电池电压为2伏".
const std::string& dry_cells_description() {
  static const std::string text =
      "  每节干电池电压为" + number_to_text(kDryCellVolts) +
      "伏，内阻可随意设置。\r\n  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。\r\n  干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切换成蓄电池组。";
  return text;
}
const std::string& lead_acid_cells_description() {
  static const std::string text =
      "  每节蓄电池电压为" + number_to_text(kLeadAcidCellVolts) +
      "伏，内阻可随意设置。\r\n  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。\r\n  蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切换成高能电池。";
  return text;
}
const char* const kDescSwitch = "  用选择工具双击可改变开关的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)";
const char* const kDescDoubleThrow =
    "  用选择工具双击双掷开关左半侧或右半侧可改变其原有的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)";
// The second line has to begin with the exact text of kLampLevelsStart, which
// thermal_lamp_description searches for. If the search found nothing, substr would get npos and
// throw std::out_of_range, so change both texts together.
const char* const kDescLamp =
    "  软件默认常规电灯随温度变化电阻基本不变。\r\n  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。\r\n  上述状态只反映电灯发光颜色，不代表发光强度。\r\n  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。\r\n  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。\r\n (鼠标右击实验区可快速切换到选择工具)";
// Ends with its own line break, because the shared lamp text is appended straight after it.
const char* const kDescThermalLampFirstLine =
    "  变阻电灯模拟现实中的白炽灯电阻随温度增加而增大。其常温下的电阻值可在设置面板中随意设置。\r\n";
// The thermal lamp shares the lamp text from this line on.
const char* const kLampLevelsStart = "  电灯两端电压≤1/4额定电压不亮";
const char* const kDescBell =
    "  此电铃不分正负极，通电时电铃内电磁铁吸引金属弹片使弹片末端的小锤敲击铃铛，同时弹片离开电磁铁的电极触点致电磁铁断电失去磁性，于是弹片重新回位又接触电磁铁电极触点使电磁铁再次通电致小锤再次敲击铃铛，周而复始，小锤反复敲击铃铛发出连续铃声。\r\n  软件默认电铃发声时及不发声时电阻均基本不变。电铃两端电压＜2/3额定电压不发声，≥2/3额定电压时电铃工作发出铃声。";
const char* const kDescResistor =
    "  教学电阻，可在设置面板中设置自定义电阻值及状态。\r\n  用选择工具双击可把非断路电阻切换成断路电阻，也可把断路电阻切换成正常电阻。\r\n  用选择工具右击可把非短路电阻切换成短路电阻，也可把短路电阻切换成正常电阻。\r\n (鼠标右击实验区可快速切换到选择工具)";
const char* const kDescResistanceBox =
    "  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。\r\n (鼠标右击实验区可快速切换到选择工具)";
const char* const kDescRheostat =
    "  当选择工具指针在动触头矩形范围内，用鼠标拖动动触头可改变动触头位置。\r\n  当选择工具指针在动触头矩形范围内，且鼠标左右键为放松状态时，滚动鼠标滚轮可微调动触头位置。\r\n  在文件菜单中可设置是否显示变阻器的各端点标识。\r\n (鼠标右击实验区可快速切换到选择工具)";
const char* const kDescMotor =
    "  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。\r\n\r\n  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。";
const char* const kDescGalvanometer =
    "  量程值为电流计的额定电流值，量程和内阻可随意设置。\r\n  鼠标右击电流计可显示放大的表盘。";
const char* const kDescAmmeter =
    "  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。\r\n  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成双量程电流表。\r\n  鼠标右击通用电流表可显示放大的表盘。";
// The double-range meters' texts hold their range figures as "{}": the large
// range in the text for no range post, the range in use in the first line
// that replaces its first line on a range.
const char* const kDescDoubleAmmeter =
    "  量程值为电流表的额定电流值，最大额定电流为{}A，内阻可随意设置。\r\n  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。\r\n  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电流表可显示放大的表盘。";
// Carries no line break at its end: with_first_line takes over the break that ended the replaced
// line.
const char* const kFirstLineAmmeterInUse = "  量程值为电流表的额定电流值，当前额定电流为{}A，内阻可随意设置。";
const char* const kDescVoltmeter =
    "  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。\r\n  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成双量程电压表。\r\n  鼠标右击通用电压表可显示放大的表盘。";
const char* const kDescDoubleVoltmeter =
    "  量程值为电压表的额定电压值，最大额定电压为{}V，内阻可随意设置。\r\n  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。\r\n  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电压表可显示放大的表盘。";
const char* const kFirstLineVoltmeterInUse = "  量程值为电压表的额定电压值，当前额定电压为{}V，内阻可随意设置。";
const char* const kDescMultimeter =
    "  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。\r\n  右击多用表可显示放大的多用表窗口以操作各旋钮。\r\n  只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。两表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。";
const char* const kDescDiode =
    "  软件只模拟发光二极管的单向导通特性和发光特性，导通时电阻约等于零，其他特性均不模拟。\r\n  发光二极管的长引脚为正极，短引脚为负极。二极管未连接导线时，在设置面板中可更改引脚正负极方向。\r\n  软件默认只有导线端头或多用表表笔尖与引脚末端相接时才算相连，别的方式均视为不相连。\r\n  发光二极管颜色可任意设置为以下三种颜色之一：1、红色；2、黄色；3、蓝色。";
const char* const kDescTerminalPost = "  接线柱用于连接导线，为电路中的节点，方便电路分析。";
const char* const kDescTestStand =
    "  电阻测试台用于研究金属丝电阻与长度、横截面、金属电阻率等因素的关系，软件默认模拟常温下的测试结果。\r\n  金属丝材料、长度、直径可在设置面板中设置，长度也可通过移动滑块设置。金属丝可设长度≤82.4历米，金属丝可设直径≤3毫米。";
const char* const kDescFlask =
    "  电热烧瓶用于探究焦耳定律。\r\n  烧瓶内装50克煤油，默认常温20摄氏度，温度计刻度从0-80摄氏度，电热丝电阻可在设置面板中随意设置。\r\n  右击电热烧瓶，可显示温度计局部放大图。双击瓶底电阻值标识可弹出电阻值修改窗口。\r\n  为节约时间，程序不模拟煤油冷却过程，默认当烧瓶电流为零时，煤油即回到常温20摄氏度。";

// The state-0 text of a double-range meter with its first line replaced.
std::string with_first_line(const std::string& text, const std::string& first_line) {
  // The tail starts at the break itself. "A\r\nB" with the first line "X" becomes "X\r\nB"; a text
  // without a break is replaced whole.
  size_t end = text.find("\r\n");
  return first_line + (end == std::string::npos ? std::string() : text.substr(end));
}

// A double-range meter's text by its range post, with the figures of its
// ranges; empty for a state that names no post.
std::string double_meter_description(const Component& c, const char* text, const char* first_line_in_use) {
  // The text for an unwired meter names the large range. Once a range post is in use, the first
  // line alone is exchanged for one with the full scale of that post, and the remaining lines stay
  // the same.
  const MeterRanges& ranges = double_meter_ranges(c.kind);
  const std::string unwired = with_meter_range(text, ranges.large);
  if (c.state == kNoRangePost) return unwired;
  if (c.state == kSmallRangePost || c.state == kLargeRangePost)
    return with_first_line(unwired, with_meter_range(first_line_in_use, range_full_scale(ranges, c.state)));
  return "";
}

// Drops the first line of the ordinary lamp's text, which says the resistance hardly changes with
// temperature, and puts the thermal lamp's own line in its place.
std::string thermal_lamp_description() {
  std::string lamp = kDescLamp;
  return std::string(kDescThermalLampFirstLine) + lamp.substr(lamp.find(kLampLevelsStart));
}

void set_text(const char* name, const std::string& text) { panel_control(name).text = text; }
void set_number(const char* name, double value) { set_text(name, number_to_text(value)); }
void set_enabled(const char* name, int enabled) { panel_control(name).enabled = enabled; }
void unknown(const char* name) {
  set_text(name, "未知");
  set_enabled(name, 0);
}
// Sets red but has no branch back to the normal colour; show_component puts the colour to 0 before
// a fill runs. A resistance within kTolerance of zero therefore stays in the normal colour.
void resistance_in_red_when_positive(double value) {
  set_number("电阻值编辑框", value);
  if (value > kTolerance) panel_control("电阻值编辑框").colour = kRed;
}
const char* pole_mark(const Component& c) { return c.aux_state == 0 ? "┼" : "─"; }
// Ideal meters show no number: "≈0" for current meters, "∞" for voltmeters
// (the texts the dialog writes too).
void meter_resistance(const Component& c, const char* ideal_text) {
  // The magnitude is compared with kTolerance, so a param2 of 0 or a tiny rounding remainder
  // counts as an ideal meter. The caller passes the text, since ideal means no resistance for a
  // current meter and an infinite one for a voltmeter.
  if (std::fabs(c.param2) <= kTolerance) {
    set_text("电阻值编辑框", ideal_text);
  } else {
    set_number("电阻值编辑框", c.param2);
    panel_control("电阻值编辑框").colour = kRed;
  }
}

// Each fill writes the values (or "未知") and the mark; hidden is the
// component's params_hidden flag.
void fill_power_supply(const Component& c, bool hidden, bool wired) {
  // A supply has three forms, told apart by its state. The polarity mark is common to them; the
  // rest differs, so the row in panel_rows leaves the kind text and description to this fill.
  set_text("触点位编辑框", pole_mark(c));
  if (c.state == kHighEnergyBatteryState) {
    set_text(kPanelDescriptionLabel, kDescHighEnergy);
    set_text("类别编辑框", supply_sort_name(SupplySort::kHighEnergyBattery));
    set_text("触点位标签", "左侧极性(L)：");
    if (!hidden) {
      settings_panel.mark = MarkPicture::Tick;
      set_number("电压编辑框", c.param1);
      resistance_in_red_when_positive(c.param2);
    } else {
      settings_panel.mark = MarkPicture::Question;
      unknown("电压编辑框");
      unknown("电阻值编辑框");
    }
    // A wired supply keeps its kind and polarity. Its voltage box is not locked here, unlike the
    // cell count further down.
    if (wired) {
      set_enabled("类别编辑框", 0);
      set_enabled("触点位编辑框", 0);
    }
    return;
  }
  bool dry = holds_dry_cells(c.state);
  bool lead_acid = holds_lead_acid_cells(c.state);
  if (!dry && !lead_acid) return;
  set_text(kPanelDescriptionLabel, dry ? dry_cells_description() : lead_acid_cells_description());
  set_text("类别编辑框", supply_sort_name(dry ? SupplySort::kDryCells : SupplySort::kLeadAcidCells));
  set_text("电压标签", "节数(Ν)：");
  set_text("触点位标签", dry ? "左侧极性(L)：" : "前方电极(F)：");
  // For cells the voltage box holds their number, not volts, and it is shown even when the
  // parameters are hidden; hiding covers just the internal resistance.
  set_text("电压编辑框", int_to_text(cells_held(c.state)));
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    resistance_in_red_when_positive(c.param2);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
  }
  if (wired) {
    set_enabled("类别编辑框", 0);
    set_enabled("电压编辑框", 0);
    set_enabled("触点位编辑框", 0);
  }
}

// A switch has no adjustable value, so the hidden flag is ignored and the resistance reads 0. The
// row for the kind disables the box.
void fill_switch(const Component&, bool, bool) {
  set_text("电阻值编辑框", "0");
  settings_panel.mark = MarkPicture::Tick;
}

// Shared by both lamps, which differ in where the resistance to display is kept: param2 for 电灯 and
// param5 for 温变电灯. The hidden case covers the state too, so a broken or shorted lamp is not given
// away.
void fill_lamp_values(const Component& c, bool hidden, double resistance) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    set_number("电阻值编辑框", resistance);
    set_number("额压编辑框", c.param4);
    set_text("触点位编辑框", lamp_state_text(c.state));
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
    unknown("额压编辑框");
    unknown("触点位编辑框");
  }
}
void fill_lamp(const Component& c, bool hidden, bool) { fill_lamp_values(c, hidden, c.param2); }
void fill_thermal_lamp(const Component& c, bool hidden, bool) { fill_lamp_values(c, hidden, c.param5); }

void fill_bell(const Component& c, bool hidden, bool) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    set_number("电阻值编辑框", c.param2);
    set_number("额压编辑框", c.param4);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
    unknown("额压编辑框");
  }
}

// The state box is hidden together with the resistance, since it would otherwise tell whether the
// resistor is broken or shorted.
void fill_resistor(const Component& c, bool hidden, bool) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    set_number("电阻值编辑框", c.param2);
    set_text("触点位编辑框", resistor_state_text(c.state));
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
    unknown("触点位编辑框");
  }
}

// Ignores both flags: the value is shown and the mark is a tick even when the parameters are
// hidden.
void fill_resistance_box(const Component& c, bool, bool) {
  settings_panel.mark = MarkPicture::Tick;
  set_number("电阻值编辑框", c.param2);
}

void fill_rheostat(const Component& c, bool hidden, bool) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    set_number("电阻值编辑框", c.param2);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
  }
  // The slider position stays visible when the resistance is hidden. The row disables this box, so
  // it serves for display.
  set_text("触点位编辑框", int_to_text(c.state));
}

void fill_motor(const Component& c, bool hidden, bool) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    // The current box holds the rated power here; the row for 电动机 replaces the caption of this box
    // to match.
    set_number("额流编辑框", c.param5);
    set_number("额压编辑框", c.param4);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("额压编辑框");
    unknown("额流编辑框");
  }
}

void fill_current_meter(const Component& c, bool hidden, bool) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    meter_resistance(c, kIdealCurrentMeterResistanceText);
    set_number("额流编辑框", c.param3);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
    unknown("额流编辑框");
  }
}

void fill_double_ammeter(const Component& c, bool hidden, bool) {
  set_text(kPanelDescriptionLabel, double_meter_description(c, kDescDoubleAmmeter, kFirstLineAmmeterInUse));
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    meter_resistance(c, kIdealCurrentMeterResistanceText);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
  }
  // Written outside the branch, so the range stays visible when the resistance is hidden. The row
  // for 流表双 disables this box.
  set_number("额流编辑框", c.param3);
}

void fill_voltmeter(const Component& c, bool hidden, bool) {
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    meter_resistance(c, kIdealVoltmeterResistanceText);
    set_number("额压编辑框", c.param4);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
    unknown("额压编辑框");
  }
}

// Mirrors fill_double_ammeter with the voltage box and param4: the range remains visible when the
// resistance is hidden.
void fill_double_voltmeter(const Component& c, bool hidden, bool) {
  set_text(kPanelDescriptionLabel, double_meter_description(c, kDescDoubleVoltmeter, kFirstLineVoltmeterInUse));
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    meter_resistance(c, kIdealVoltmeterResistanceText);
  } else {
    settings_panel.mark = MarkPicture::Question;
    unknown("电阻值编辑框");
  }
  set_number("额压编辑框", c.param4);
}

void fill_tick_only(const Component&, bool, bool) { settings_panel.mark = MarkPicture::Tick; }

void fill_diode(const Component& c, bool, bool) {
  // The colour code is stored as a number in param1, so it is compared with nearly_equal. Codes
  // count from 0, unlike the wire materials of fill_test_stand, which count from 1.
  for (int code = 0; code < kDiodeColourCount; ++code)
    if (nearly_equal(c.param1, code)) set_text("电压编辑框", kDiodeColourNames[code]);
  set_text("触点位编辑框", pole_mark(c));
  settings_panel.mark = MarkPicture::Tick;
}

void fill_test_stand(const Component& c, bool hidden, bool) {
  for (int material = 1; material <= kWireMaterialCount; ++material)
    if (nearly_equal(c.param1, material)) set_text("电压编辑框", wire_material_name(material));
  if (!hidden) {
    settings_panel.mark = MarkPicture::Tick;
    set_number("电阻值编辑框", round_to_places(c.param2, 6));
  } else {
    settings_panel.mark = MarkPicture::Question;
    // Writes the text without disabling the box, because the row for 电阻测试 disables it in both
    // cases.
    set_text("电阻值编辑框", "未知");
  }
  set_number("额压编辑框", c.param4);
  set_number("额流编辑框", c.param3);
}

// The hidden flag has no effect here, so the resistance of a flask is shown in an enabled box even
// when the parameters are hidden.
void fill_flask(const Component& c, bool, bool) {
  settings_panel.mark = MarkPicture::Tick;
  set_number("电阻值编辑框", round_to_places(c.param2, 6));
  set_enabled("电阻值编辑框", 1);
}

using Names = std::vector<const char*>;
struct Caption {
  const char* label;
  const char* text;
};

// One kind of component on the panel. The steps run in the order of the
// fields: description and kind text, captions, values, emptied boxes, the
// further disabled boxes.
struct PanelRow {
  // Compared with the component's kind as a whole text; the first matching row is used, so a kind
  // should have one row.
  const char* kind;
  const char* kind_text;    // nullptr: chosen by the fill
  const char* description;  // nullptr: chosen by the fill
  std::vector<Caption> captions;
  void (*fill)(const Component&, bool hidden, bool wired);
  Names emptied;  // emptied and disabled
  Names disabled;
  Names disabled_when_wired;
  // Takes effect while experiment.thermal_lamp_present is 1. The row for 电灯 uses it to lock the
  // kind box.
  Names disabled_with_thermal_lamp;
};

// Short names that keep the rows of the table readable. Their texts are the keys of the controls,
// so they have to match the names the fills write to.
const char* const V = "电压编辑框";
const char* const R = "电阻值编辑框";
const char* const S = "触点位编辑框";
const char* const U = "额压编辑框";
const char* const I = "额流编辑框";
const char* const K = "类别编辑框";

const std::vector<PanelRow>& panel_rows() {
  // Columns follow PanelRow. For 流表双 the lists mean: voltage, contact position and rated voltage
  // are emptied and disabled, the current box stays filled but disabled, and the kind box is
  // locked once a wire is attached. 电源 has no entry for wires because its fill locks different
  // boxes for batteries and cells.
  static const std::vector<PanelRow> rows = {
      {"电源", nullptr, nullptr, {}, fill_power_supply, {U, I}, {}, {}, {}},
      {"开关", "开关", kDescSwitch, {}, fill_switch, {V, S, U, I}, {K, R}, {}, {}},
      {"双掷", "双掷开关", kDescDoubleThrow, {}, fill_switch, {V, S, U, I}, {K, R}, {}, {}},
      {"电灯", "常规电灯", kDescLamp, {{"触点位标签", "元件状态(C)："}}, fill_lamp, {V, I}, {}, {}, {K}},
      {"温变电灯", "变阻电灯", nullptr, {{"触点位标签", "元件状态(C)："}}, fill_thermal_lamp, {V, I}, {}, {}, {}},
      {"电铃", "内击式直流电铃", kDescBell, {}, fill_bell, {V, S, I}, {K}, {}, {}},
      {"电阻", "教学电阻", kDescResistor, {{"触点位标签", "元件状态(C)："}}, fill_resistor, {V, U, I}, {K}, {}, {}},
      {"电阻箱", "电阻箱", kDescResistanceBox, {}, fill_resistance_box, {V, S, U, I}, {K}, {}, {}},
      {"变阻器", "变阻器", kDescRheostat, {}, fill_rheostat, {V, U, I}, {K, S}, {}, {}},
      {"电动机", "电动机", kDescMotor, {{"额流标签", kRatedPowerCaption}}, fill_motor, {V, R, S}, {K}, {}, {}},
      {"流计单", "灵敏电流计", kDescGalvanometer, {}, fill_current_meter, {V, S, U}, {K}, {}, {}},
      {"流表单", "通用电流表", kDescAmmeter, {}, fill_current_meter, {V, S, U}, {}, {K}, {}},
      {"流表双", "双量程电流表", nullptr, {}, fill_double_ammeter, {V, S, U}, {I}, {K}, {}},
      {"压表单", "通用电压表", kDescVoltmeter, {}, fill_voltmeter, {V, S, I}, {}, {K}, {}},
      {"压表双", "双量程电压表", nullptr, {}, fill_double_voltmeter, {V, S, I}, {U}, {K}, {}},
      {"多用表", "多用表", kDescMultimeter, {}, fill_tick_only, {V, R, S, U, I}, {K}, {}, {}},
      {"二极管",
       "发光二极管",
       kDescDiode,
       {{"电压标签", "颜色(C)："}, {"触点位标签", "左侧极性(L)："}},
       fill_diode,
       {R, U, I},
       {K},
       {S},
       {}},
      {"接线柱", "接线柱", kDescTerminalPost, {}, fill_tick_only, {V, R, S, U, I}, {K}, {}, {}},
      {"电阻测试",
       "电阻测试台",
       kDescTestStand,
       {{"电压标签", "金属丝："}, {"额压标签", kWireLengthCaption}, {"额流标签", kWireDiameterCaption}},
       fill_test_stand,
       {S},
       {K, R},
       {},
       {}},
      {"电热烧瓶", "电热烧瓶", kDescFlask, {}, fill_flask, {V, S, U, I}, {K}, {}, {}},
  };
  return rows;
}

const std::vector<Caption>& form_captions() {
  static const std::vector<Caption> captions = [] {
    std::vector<Caption> list;
    // Starts at kFirstChangingCaptionRow. Captions of earlier rows are not reset, so a row or fill
    // that changed one would leave it changed for the next component.
    for (size_t i = kFirstChangingCaptionRow; i < std::size(kPanelValueRows); ++i)
      list.push_back({kPanelValueRows[i].label, kPanelValueRows[i].caption});
    return list;
  }();
  return captions;
}

void show_component(int index) {
  // Stored before the lookup, so an index without a component still becomes the selection while
  // the panel keeps what it showed.
  experiment.selected_component = index;
  const Component* c = at_index(experiment.components, index);
  if (!c) return;
  set_text("名称编辑框", c->label);
  // The form's captions, the normal colour and enabled boxes come back first, because the table
  // rows and fills state just their differences from that. Without this, the rated power caption
  // of a motor would remain for a meter shown next.
  for (const Caption& caption : form_captions()) set_text(caption.label, caption.text);
  panel_control("电阻值编辑框").colour = 0;
  for (const PanelValueRow& row : kPanelValueRows) set_enabled(row.box, 1);

  for (const PanelRow& row : panel_rows()) {
    if (c->kind != row.kind) continue;
    bool wired = terminal_has_wire(c->id) == 1;
    // Texts that depend on the state are missing from the row and written by the fill, except for
    // the thermal lamp, whose text is put together here.
    if (row.description) set_text(kPanelDescriptionLabel, row.description);
    else if (c->kind == "温变电灯") set_text(kPanelDescriptionLabel, thermal_lamp_description());
    if (row.kind_text) set_text("类别编辑框", row.kind_text);
    for (const Caption& caption : row.captions) set_text(caption.label, caption.text);
    row.fill(*c, c->params_hidden != 0, wired);
    // These boxes have no use for the kind. Without emptying, they would go on showing the
    // previous component's values.
    for (const char* box : row.emptied) {
      set_text(box, "");
      set_enabled(box, 0);
    }
    for (const char* box : row.disabled) set_enabled(box, 0);
    if (wired)
      for (const char* box : row.disabled_when_wired) set_enabled(box, 0);
    if (experiment.thermal_lamp_present == 1)
      for (const char* box : row.disabled_with_thermal_lamp) set_enabled(box, 0);
    break;
  }
}

void show_board_element(int index) {
  const BoardElement* e = at_index(board.board_elements, index);
  board.selected_board_element = index;
  if (!e) return;
  // The hint closes the usage text. For 开关, 双掷 and 变阻器 a line about double-clicking goes in front
  // of it; other kinds show the hint alone.
  const std::string& hint = mouse.board_element_hint;
  board_element_box.kind_text = e->kind;
  board_element_box.name_text = e->label;
  board_element_box.usage_text = hint;
  if (e->kind == "开关") {
    board_element_box.usage_text = "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n" + hint;
  } else if (e->kind == "双掷") {
    board_element_box.kind_text = "双掷开关";
    board_element_box.usage_text = "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n" + hint;
  } else if (e->kind == "变阻器") {
    board_element_box.usage_text =
        "  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。\r\n" + hint;
  } else if (e->kind == "流计单") {
    board_element_box.kind_text = "灵敏电流计";
  } else if (e->kind == "流表单" || e->kind == "流表双") {
    board_element_box.kind_text = "电流表";
  } else if (e->kind == "压表单" || e->kind == "压表双") {
    board_element_box.kind_text = "电压表";
  }
}

}  // namespace

// Indexing creates an entry for a name not yet present, so a misspelled name adds a control
// instead of failing.
PanelControl& panel_control(const std::string& name) { return settings_panel.controls[name]; }

void clear_settings_panel() {
  // The boxes are emptied in the state rather than dropped from it, so the
  // window's copy reaches the boxes on the screen too. Their enabled states
  // stay as the last component left them.
  for (const PanelValueRow& row : kPanelValueRows) set_text(row.box, "");
  set_text(kPanelDescriptionLabel, "");
  panel_control("电阻值编辑框").colour = 0;
  for (const Caption& caption : form_captions()) set_text(caption.label, caption.text);
  settings_panel.mark = MarkPicture::None;
  call_hook(controls_hooks.settings_panel_changed);
}

// Type 1 means an experiment component and type 2 an element of the drawing board; another value
// does nothing. The hook is called after the state is complete, and also when the index names
// nothing.
void show_in_settings_panel(int type, int index) {
  if (type == 1) {
    show_component(index);
    call_hook(controls_hooks.settings_panel_changed);
  } else if (type == 2) {
    show_board_element(index);
    call_hook(controls_hooks.board_element_box_changed);
  }
}
