// Keeps the range of the double-range meters and the panel's kind boxes in
// step with the wires after a wire was taken away from a terminal.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/numbers.h"
#include "base/symbols.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"
#include "interaction/panel_rows.h"
#include "model/meters.h"

namespace {
// "{}": the large range's figure.
const char* kAmmeterText =
    "  量程值为电流表的额定电流值，最大额定电流为{}A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
const char* kVoltmeterText =
    "  量程值为电压表的额定电压值，最大额定电压为{}V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
    "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";

// Up to this many meters, each asks wire_ends_at_terminal, a scan of the
// wires; more share one pass over the wires.
constexpr size_t kMetersAskingAlone = 4;

// For each double-range meter from the part at 0-based place `first` on, 1
// when a wire ends at its range terminal (the id and "∧"), as
// wire_ends_at_terminal answers, from the wires as they stand. Empty when
// there are so few that each had better ask alone.
std::vector<char> range_terminals_wired(size_t first) {
  const std::vector<Component>& parts = experiment.components;
  std::vector<const Component*> meters;
  for (size_t i = first; i < parts.size(); ++i)
    if (is_double_range_meter(parts[i])) meters.push_back(&parts[i]);
  std::vector<char> wired;
  if (meters.size() <= kMetersAskingAlone) return wired;
  // By id: a wire's end is a meter's range terminal when it is the id
  // followed by the end mark. Meters of one id (a damaged file) share their
  // terminal and its answer. The views point into the parts and the wires,
  // which nothing changes until the answers are made.
  std::unordered_map<std::string_view, char> by_id;
  by_id.reserve(meters.size());
  for (const Component* c : meters) by_id.emplace(c->id, 0);
  const std::string_view up = kEndUp;
  for (const Wire& w : experiment.wires)
    for (const std::string* end : {&w.end_a, &w.end_b}) {
      if (!end->ends_with(up)) continue;
      auto found = by_id.find(std::string_view(*end).substr(0, end->size() - up.size()));
      if (found != by_id.end()) found->second = 1;
    }
  wired.reserve(meters.size());
  for (const Component* c : meters) wired.push_back(by_id.find(c->id)->second);
  return wired;
}

}  // namespace

void update_double_range_meters() {
  // Made at the first meter, for it and those after it; the panel's hooks
  // that the parts before it called change no wire.
  std::optional<std::vector<char>> range_wired;
  size_t meter = 0;
  for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i) {
    Component& c = experiment.components[i - 1];
    const bool selected = i == experiment.selected_component;
    if (is_double_range_meter(c)) {
      if (!range_wired) range_wired = range_terminals_wired(i - 1);
      const int wired =
          meter < range_wired->size() ? (*range_wired)[meter++] : wire_ends_at_terminal(c.id + kEndUp);
      if (wired == 0) {
        set_meter_range(c, kNoRangePost);
        if (selected) {
          const double large = double_meter_ranges(c.kind).large;
          panel_twins_text(kPanelDescriptionLabel,
                           with_meter_range(c.kind == "流表双" ? kAmmeterText : kVoltmeterText, large));
          panel_twins_text("额流编辑框", number_to_text(large));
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
