// Choosing tools from the palette, its paging, and picking colours from the
// colour bars.
#include "controls/palette.h"

#include "base/hooks.h"
#include "model/model.h"
#include "model/tool_hints.h"
#include "base/numbers.h"
#include "controls/arrow_settings.h"
#include "controls/outside.h"
#include "platform/pictures.h"

PaletteState palette;

namespace {

const char* const kSelectHint =
    "选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、整个实验区等。\r\n快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。";

void changed() { call_hook(controls_hooks.palette_changed); }

// The settings page and the bar page get the same number here. The check marks and the
// palette_changed hook are left to the caller, which pairs this with check_only and changed.
void set_tool_state(const std::string& tool, CursorKind area, int page, CursorKind bar) {
  experiment.current_tool = tool;
  palette.area_cursor = area;
  palette.settings_page = page;
  palette.bar_page = page;
  palette.bar_cursor = bar;
}

// Clears the slots too and sizes the list to slot_count, so a caller that marks a slot must do it
// after this call.
void check_only(int select, int del, int wire) {
  palette.select_checked = select;
  palette.delete_checked = del;
  palette.wire_checked = wire;
  palette.slot_checked.assign(palette.slot_count, 0);
}

void commit_editor() {
  commit_annotation_editor();
  mouse.annotation_editing = 0;
}

}  // namespace

const std::vector<std::string>& palette_tool_texts() {
  static const std::vector<std::string> tools = {
      "电源",   "开关",   "双掷",   "电灯",   "电铃",   "电阻",     "电阻箱",   "变阻器",   "电动机", "流计单",
      "流表双", "压表双", "多用表", "二极管", "接线柱", "温变电灯", "电阻测试", "电热烧瓶", "注释",   "箭头"};
  return tools;
}

// toolbox_tools counts from 1, so entry 1 takes text 0. Assigning a fresh PaletteState brings
// slot_count back to 1, which is why both slot lists get one element; fit_tool_palette enlarges
// them later.
void fill_palette_tables() {
  const auto& tools = palette_tool_texts();
  for (int i = 1; i <= kPaletteSize; ++i) experiment.toolbox_tools[i] = tools[i - 1];
  experiment.toolbox_size = kPaletteSize;
  experiment.toolbox_scroll = 0;
  experiment.current_tool = "电源";
  palette = PaletteState{};
  palette.slot_entry = {1};
  palette.slot_checked = {1};
}

// Takes 160 off the height and counts whole slots. A height of 519 leaves 359, or 14.96 slots, cut
// to 14; a height of 0 gives -6, which the last line raises to 1.
int palette_slot_count(int area_height) {
  int n = cut_toward_zero((area_height - 160) / static_cast<double>(kPaletteSlotHeight));
  if (n > experiment.toolbox_size) n = experiment.toolbox_size;
  // Slot 1 is the form's own button, which the copies are made from.
  return n < 1 ? 1 : n;
}

int palette_entry_of_slot(int slot) { return slot + experiment.toolbox_scroll; }

// Marks are derived from the name of the current tool, so the chosen tool is marked again when its
// page returns. A tool outside the component box, such as 导线, leaves the slots unchecked.
void refresh_tool_palette() {
  palette.slot_entry.assign(palette.slot_count, 0);
  palette.slot_checked.assign(palette.slot_count, 0);
  for (int k = 1; k <= palette.slot_count; ++k) {
    int entry = palette_entry_of_slot(k);
    palette.slot_entry[k - 1] = entry;
    if (entry >= 1 && entry <= kPaletteSize)
      palette.slot_checked[k - 1] = experiment.toolbox_tools[entry] == experiment.current_tool ? 1 : 0;
  }
  changed();
}

void fit_tool_palette(int area_height) {
  int n = palette_slot_count(area_height);
  palette.box_label_height = kPaletteSlotHeight * n + 36;
  palette.slot_count = n;
  if (n < experiment.toolbox_size) {
    palette.page_label_visible = 1;
    // Keeps the second page ending at the last entry after a resize: with 16 of 20 entries visible
    // the scroll becomes 4 and the page shows 5 to 20.
    if (palette.second_page_picture) experiment.toolbox_scroll = experiment.toolbox_size - n;
  } else {
    palette.page_label_visible = 0;
    palette.second_page_picture = 0;
    experiment.toolbox_scroll = 0;
  }
  refresh_tool_palette();
}

void turn_palette_page() {
  focus_experiment_area();
  if (experiment.toolbox_scroll != 0) {
    experiment.toolbox_scroll = 0;
    palette.second_page_picture = 0;
  } else {
    // The second page holds the last slot_count entries, so the pages overlap when the two
    // together exceed the box: 14 slots give a scroll of 6 and entries 7 to 20, with 7 to 14 on
    // both.
    experiment.toolbox_scroll = experiment.toolbox_size - palette.slot_count;
    palette.second_page_picture = 1;
  }
  refresh_tool_palette();
}

void return_palette_to_first_page() {
  experiment.toolbox_scroll = 0;
  palette.second_page_picture = 0;
  refresh_tool_palette();
}

void select_power_supply_tool() {
  set_tool_state("电源", CursorKind::Cross, 0, CursorKind::Colouring);
  check_only(0, 0, 0);
  if (!palette.slot_checked.empty()) palette.slot_checked[0] = 1;
  write_hint_box_text(experiment.tool_hint);
  changed();
}

void click_select_tool() {
  commit_editor();
  set_tool_state("", CursorKind::Hand, 0, CursorKind::Colouring);
  check_only(1, 0, 0);
  write_hint_box_text(kSelectHint);
  focus_experiment_area();
  changed();
}

void click_delete_tool() {
  commit_editor();
  set_tool_state("删除元件及导线", CursorKind::Eraser, 0, CursorKind::Colouring);
  check_only(0, 1, 0);
  write_hint_box_text(kDeleteToolHint);
  changed();
}

void click_wire_tool() {
  commit_editor();
  set_tool_state("导线", CursorKind::Cross, 0, CursorKind::Cross);
  check_only(0, 0, 1);
  write_hint_box_text(kWireToolHint);
  changed();
}

void press_wire_swatch() { click_wire_tool(); }

void click_palette_slot(int tag) {
  commit_editor();
  int entry = tag + experiment.toolbox_scroll;
  // By now the annotation editor is committed; a tag outside the table changes nothing else.
  if (entry < 1 || entry > kPaletteSize) return;
  const std::string& tool = experiment.toolbox_tools[entry];
  check_only(0, 0, 0);
  if (tag >= 1 && tag <= palette.slot_count) palette.slot_checked[tag - 1] = 1;
  // 注释 and 箭头 open their own settings pages, 1 and 2, and leave the hint box as it was.
  if (tool == "注释") {
    set_tool_state("注释", CursorKind::IBeam, 1, CursorKind::IBeam);
  } else if (tool == "箭头") {
    set_tool_state("箭头", CursorKind::Cross, 2, CursorKind::Cross);
    draw_arrow_previews();
  } else {
    set_tool_state(tool, CursorKind::Cross, 0, CursorKind::Colouring);
    write_hint_box_text(experiment.tool_hint);
  }
  changed();
}

void pick_colour_from_colour_bar(int x, int y) {
  const Picture& bar = prefs.settings_panel_large == 1 ? pictures.colour_bar_bitmap_small : pictures.colour_bar_bitmap;
  experiment.drawing_colour = bar.pixel(x, y);
  call_hook(controls_hooks.drawing_colour_changed);
  const std::string& tool = experiment.current_tool;
  // These three tools stay chosen and go on with the new colour; another tool gives way to 染色. The
  // name tool refers to current_tool itself, so after the assignment it reads 染色.
  if (tool != "导线" && tool != "注释" && tool != "箭头") {
    experiment.current_tool = "染色";
    palette.area_cursor = CursorKind::Colouring;
    check_only(0, 0, 0);
  }
  draw_arrow_previews();
  changed();
}
