// Keeps the range of the double-range meters and the panel's kind boxes in
// step with the wires after a wire was taken away from a terminal.
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "interaction/panel_rows.h"

namespace {
const char* kAmmeterText =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
const char* kVoltmeterText =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";
}  // namespace

void update_double_range_meters() {
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
    Component& c = experiment.components[i - 1];
    const bool selected = i == experiment.selected_component;
    if (c.kind == "流表双" || c.kind == "压表双") {
      if (wire_ends_at_terminal(c.id + "∧") == 0) {
        c.state = 0;
        const bool ammeter = c.kind == "流表双";
        if (ammeter) c.param3 = 3.0;
        else c.param4 = 15.0;
        if (selected) {
          panel_twins_text(kPanelDescriptionLabel, ammeter ? kAmmeterText : kVoltmeterText);
          panel_twins_text("额流编辑框", ammeter ? "3" : "15");
        }
      }
      if (selected) panel_twins_enabled("类别编辑框", terminal_has_wire(c.id) == 1 ? 0 : 1);
      continue;
    }
    if (!selected) continue;
    const int enabled = terminal_has_wire(c.id) == 1 ? 0 : 1;
    if (c.id == "电源1") {
      panel_twins_enabled("类别编辑框", enabled);
      panel_twins_enabled("触点位编辑框", enabled);
      if (c.state > 0) panel_twins_enabled("电压编辑框", enabled);
    } else if (c.id == "二极管1") {
      panel_twins_enabled("触点位编辑框", enabled);
    } else if (c.kind == "流表单" || c.kind == "压表单" || c.kind == "电阻") {
      panel_twins_enabled("类别编辑框", enabled);
    }
  }
}
