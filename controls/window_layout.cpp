// Layout of the main window for its size, the panel-size switch, the hint
// box's hide and show, and the texts written when the mouse passes controls.
#include "controls/window_layout.h"

#include "base/hooks.h"
#include "model/model.h"
#include "base/gbk.h"
#include "controls/outside.h"
#include "controls/preference_menus.h"
#include "interaction/panel_rows.h"
#include "model/tool_hints.h"
#include "platform/preferences.h"

// Works out control rectangles as plain data from the window size, and turns mouse events on the
// panel and hint box into state changes and hint texts. The layout picks the large or small panel
// by prefs.settings_panel_large, which the size switch sets before it calls its hooks. The hint
// box swaps its text by experiment.hint_hidden, and hovering writes hints or cancels a pending
// mouse operation.
int main_window_not_minimised = 0;

namespace {

const char* const kPanelSizeHint = "双击设置面板最上面的棕色标签可切换设置面板大小。";

// The twin suffix is added to the names of the panel's controls; the two boards carry one name for
// both sizes.
std::vector<ControlRect> lay_out_panel(const char* twin, int panel_width_gap, int area_gap, int bar_h,
                                       int description_gap, int w, int h, int ew, int eh) {
  const std::string t = twin;
  // With h 650 and eh 0 this is 507, so the large panel's colour bars start at 507 - 36 = 471,
  // measured from the panel's top.
  const int panel_h = h - 143 - eh;
  std::vector<ControlRect> rects = {
      {"实物选择夹" + t, w - panel_width_gap - ew, 62, -1, panel_h},
      {"元件设置分组框" + t, -1, -1, -1, panel_h},
      {"实物注释分组框" + t, -1, -1, -1, panel_h},
      {"实物箭头分组框" + t, -1, -1, -1, panel_h},
      {"实物元件彩条框" + t, -1, panel_h - bar_h, -1, -1},
      {"实物注释彩条框" + t, -1, panel_h - bar_h, -1, -1},
      {"实物箭头彩条框" + t, -1, panel_h - bar_h, -1, -1},
      {"后台画板", -1, -1, w - area_gap - ew, h - 148 - eh},
      {"显示画板", -1, -1, w - area_gap - ew, h - 148 - eh},
      {kPanelDescriptionLabel + t, -1, -1, -1, panel_h - description_gap},
  };
  return rects;
}

}  // namespace

std::vector<ControlRect> lay_out_large_settings_panel(int w, int h, int ew, int eh) {
  return lay_out_panel("大", 205, 291, 36, 311, w, h, ew, eh);
}

std::vector<ControlRect> lay_out_small_settings_panel(int w, int h, int ew, int eh) {
  return lay_out_panel("小", 140, 226, 24, 235, w, h, ew, eh);
}

void keep_panel_inside_client(std::vector<ControlRect>& rects, int client_width) {
  int panel_left = -1;
  for (ControlRect& r : rects) {
    int width = 0;
    // The layout leaves the panel's width at -1, so the width to test is supplied here unless the
    // rectangle sets one.
    if (r.name == "实物选择夹大") width = 200;
    else if (r.name == "实物选择夹小") width = 135;
    else continue;
    if (r.width >= 0) width = r.width;
    if (r.left >= 0 && r.left + width > client_width) r.left = client_width - width < 0 ? 0 : client_width - width;
    panel_left = r.left;
  }
  // Without a panel rectangle, or with its left unchanged, there is no edge to fit the boards to.
  if (panel_left < 0) return;
  // In an 842-px client the large panel moves from 645 to 642, and the boards shrink from 559 to
  // 642 - 2 - 84 = 556.
  const int most = panel_left - kPanelGap - kExperimentAreaLeft;
  for (ControlRect& r : rects)
    if ((r.name == "后台画板" || r.name == "显示画板") && r.width > most) r.width = most < 0 ? 0 : most;
}

// One side is corrected per call: 800 by 600 becomes 800 by 650, and only a second call widens it
// to 850.
int keep_minimum_window_size(int& w, int& h) {
  if (h < 650) {
    h = 650;
    return 1;
  }
  if (w < 850) {
    w = 850;
    return 1;
  }
  return 0;
}

std::vector<ControlRect> lay_out_main_window(int w, int h, int ew, int eh) {
  std::vector<ControlRect> rects = prefs.settings_panel_large == 1 ? lay_out_large_settings_panel(w, h, ew, eh)
                                                                   : lay_out_small_settings_panel(w, h, ew, eh);
  rects.push_back({"菜单工具条", -1, -1, w, -1});
  rects.push_back({"实物工具条", -1, -1, w, -1});
  rects.push_back({"实物提示超级编辑框", -1, h - 77 - eh, w - 15 - ew, -1});
  rects.push_back({"提示状态标签", -1, h - 82 - eh, -1, -1});
  return rects;
}

void set_settings_panel_size(int size) {
  // The key table pairs the large panel with 1 and the small with 0, and
  // stores the empty text for the large panel and "1" for the small one.
  const PreferenceKeyRow* row = nullptr;
  for (const PreferenceKeyRow& r : main_window_preference_keys())
    if (r.key == kPanelSizeKey) row = &r;
  // The argument counts opposite to the preference: 1 asks for small and stores 0. This must come
  // before the menu checks, which compare each choice's number with the new value.
  prefs.settings_panel_large = size == 1 ? 0 : 1;
  if (row) {
    std::vector<MenuCheck> checks;
    for (const PreferenceChoice& c : row->choices)
      checks.push_back({c.menu_item, c.number == prefs.settings_panel_large ? 1 : 0});
    call_hook(controls_hooks.menu_checks, checks);
  }
  call_hook(controls_hooks.settings_panel_size);
  store_preference(kPanelSizeKey, size == 1 ? "1" : "");
}

// With the large panel shown the preference is 1, and passing 1 asks for the small one.
void toggle_settings_panel_size() { set_settings_panel_size(prefs.settings_panel_large == 1 ? 1 : 0); }

void hint_box_double_click(const std::string& current_text) {
  focus_experiment_area();
  mouse.annotation_editing = 0;
  commit_annotation_editor();
  if (experiment.hint_hidden == 1) {
    // Showing again takes the stored hint, the tool's while there are no wires and the circuit's
    // otherwise, so current_text is used only when hiding.
    write_hint_box_text(experiment.wires.empty() ? experiment.tool_hint : experiment.circuit_hint);
    experiment.hint_hidden = 0;
    call_hook(controls_hooks.hint_hidden_mark, 0);
  } else {
    experiment.hint_hidden = 1;
    call_hook(controls_hooks.hint_hidden_mark, 1);
    write_hint_box_text(compose_circuit_hint(1, current_text));
  }
}

void hint_box_left_press() {
  mouse.annotation_editing = 0;
  commit_annotation_editor();
}

void hover_main_window_control(const std::string& name, bool picture_shown) {
  static const char* const kCancelOnly[] = {
      "MainWindow",         "实物_选择",      "实物_删除",    "实物_导线",           "实物父按钮",
      "工具箱顶标签",       "工具箱底标签",   "元件箱顶标签", "元件箱底标签",        "实物工具条",
      "实物提示超级编辑框", "元件设置分组框", "元件说明标签", kPanelDescriptionLabel};
  std::string base = name;
  // The size suffix is cut so that both twins match one entry; it is taken as a whole character
  // because it spans several bytes.
  const std::string twin = gbk_last_char(base);
  if (twin == "小" || twin == "大") base = gbk_without_last_char(base);
  for (const char* c : kCancelOnly) {
    if (base == c) {
      cancel_pending_mouse_operation();
      return;
    }
  }
  for (const PanelValueRow& row : kPanelValueRows) {
    if (row.hovered && base == row.label) {
      cancel_pending_mouse_operation();
      return;
    }
  }
  if (base == "元件设置标签") {
    cancel_pending_mouse_operation();
    write_hint_box_text(kPanelSizeHint);
  } else if (base == "注释设置标签" || base == "画箭头设置标签") {
    write_hint_box_text(kPanelSizeHint);
  } else if (base == "实物元件彩条框") {
    // A null hint means the current tool has no text for the colour bar, and the paint brush help
    // is written instead.
    if (const char* hint = colour_bar_tool_hint(experiment.current_tool)) write_hint_box_text(hint);
    else
      write_hint_box_text(
          "颜料刷子用法：导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改其颜色。\r\n取消颜料刷子：在实验区右击鼠标可切换到选择工具。");
  } else if (base == "实物问对框" && picture_shown) {
    write_hint_box_text(
        "√图标代表元件可隐藏参数处于显示状态，双击可切换成？图标。\r\n？图标代表元件可隐藏参数处于隐藏状态，双击可切换成√图标。");
  }
}
