// The tool palette: the three fixed tools, the component box with its two
// pages, and the six colour bars that pick the drawing colour.
#pragma once
#include <string>
#include <vector>
#include "controls/controls_hooks.h"

enum class CursorKind { Arrow, Hand, Cross, IBeam, Eraser, Colouring };

// What the palette shows; the window copies it into its buttons and cursors.
struct PaletteState {
  int slot_count = 1;                          // component-box buttons; slot 1 is 实物父按钮
  std::vector<int> slot_entry;                 // [k - 1]: the entry (1..20) slot k shows
  std::vector<int> slot_checked;               // [k - 1]: slot k checked
  int select_checked = 0;                      // 实物_选择
  int delete_checked = 0;                      // 实物_删除
  int wire_checked = 0;                        // 实物_导线
  int page_label_visible = 0;                  // 实物上下标签
  int second_page_picture = 0;                 // 实物上下标签 shows palette_page2_picture
  int box_label_height = 60;                   // 元件箱底标签
  CursorKind area_cursor = CursorKind::Cross;  // 显示画板
  int bar_page = 0;                            // bars whose cursor changed: 0 component, 1 annotation, 2 arrow
  CursorKind bar_cursor = CursorKind::Colouring;
  int settings_page = 0;
};

extern PaletteState palette;

inline constexpr int kPaletteSize = 20;
// The component box's slot k (from 1) stands at kPaletteSlotLeft,
// kPaletteFirstSlotTop + kPaletteSlotHeight * (k - 1), kPaletteSlotWidth x
// kPaletteSlotHeight: the form's 实物父按钮 is slot 1, the window's copies
// follow it, and the box's label grows by a slot's height for each.
inline constexpr int kPaletteSlotLeft = 5;
inline constexpr int kPaletteFirstSlotTop = 220;
inline constexpr int kPaletteSlotWidth = 77;
inline constexpr int kPaletteSlotHeight = 24;
// The palette's tool texts in entry order (1..20).
const std::vector<std::string>& palette_tool_texts();
// Fills experiment.toolbox_tools and toolbox_size and sets the palette to its
// start: one slot, first page, 电源 chosen.
void fill_palette_tables();

// Number of component-box slots for the experiment area's height (at least one).
int palette_slot_count(int area_height);
// Slot k (1-based) on the current page shows this entry.
int palette_entry_of_slot(int slot);

void refresh_tool_palette();
void fit_tool_palette(int area_height);
void turn_palette_page();
void select_power_supply_tool();
void click_select_tool();
void click_delete_tool();
void click_wire_tool();
void press_wire_swatch();
// A component-box button clicked; tag is the button's slot number.
void click_palette_slot(int tag);
// A colour bar pressed at (x, y) inside the bar.
void pick_colour_from_colour_bar(int x, int y);
// The palette back on its first page (a new experiment).
void return_palette_to_first_page();
