/*
 * Drives the tool palette through its public calls and compares the shared palette and experiment
 * globals afterwards. The fixture fills the tool tables, which leaves one slot and 电源 chosen, so a
 * test that clicks slots first calls fit_tool_palette with a height that yields the slots it
 * needs. The page tests use 14 of the 20 entries to get two overlapping pages, and the tool test
 * catches the hint text through a hook.
 */
#include "controls/controls_fixture.h"
#include "controls/outside.h"
#include "controls/palette.h"
#include "model/tool_hints.h"
#include "platform/pictures.h"

namespace {

class PaletteTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    fill_palette_tables();
  }
  // Returns a copy of the current page's entries, so it has to be called again after a page turn
  // or a resize.
  std::vector<int> entries() { return palette.slot_entry; }
};

TEST_F(PaletteTest, SlotCountFollowsTheAreaHeight) {
  // The 23 spare pixels are one short of a fifteenth slot.
  EXPECT_EQ(palette_slot_count(160 + 24 * 14 + 23), 14);
  EXPECT_EQ(palette_slot_count(2000), 20);
  // Too small for one row: the form's own button stays.
  EXPECT_EQ(palette_slot_count(100), 1);
  EXPECT_EQ(palette_slot_count(0), 1);
}

TEST_F(PaletteTest, AllEntriesFitOnOnePage) {
  fit_tool_palette(2000);
  EXPECT_EQ(palette.slot_count, 20);
  EXPECT_EQ(palette.page_label_visible, 0);
  EXPECT_EQ(experiment.toolbox_scroll, 0);
  EXPECT_EQ(palette.box_label_height, 24 * 20 + 36);
  EXPECT_EQ(palette.slot_checked[0], 1);  // 电源 chosen at start
}

TEST_F(PaletteTest, TwoPagesOverlap) {
  fit_tool_palette(160 + 24 * 14);
  EXPECT_EQ(palette.page_label_visible, 1);
  EXPECT_EQ(entries().front(), 1);
  EXPECT_EQ(entries().back(), 14);
  turn_palette_page();
  // 20 entries less 14 slots give the scroll of 6, so slot 1 shows entry 7.
  EXPECT_EQ(experiment.toolbox_scroll, 6);
  EXPECT_EQ(palette.second_page_picture, 1);
  EXPECT_EQ(entries().front(), 7);
  EXPECT_EQ(entries().back(), 20);
  // 电源 is not on this page: nothing checked.
  for (int c : palette.slot_checked) EXPECT_EQ(c, 0);
  click_palette_slot(1);
  EXPECT_EQ(experiment.current_tool, "电阻箱");
  turn_palette_page();
  EXPECT_EQ(experiment.toolbox_scroll, 0);
  EXPECT_EQ(palette.slot_checked[6], 1);  // 电阻箱 is entry 7
}

TEST_F(PaletteTest, GrowingOnTheSecondPageKeepsTheLastEntries) {
  fit_tool_palette(160 + 24 * 14);
  turn_palette_page();
  fit_tool_palette(160 + 24 * 16);
  EXPECT_EQ(experiment.toolbox_scroll, 4);
  EXPECT_EQ(entries().front(), 5);
  fit_tool_palette(2000);
  EXPECT_EQ(experiment.toolbox_scroll, 0);
  EXPECT_EQ(palette.second_page_picture, 0);
}

TEST_F(PaletteTest, ToolsSetCursorsPagesAndHints) {
  // Static, because the hook's lambda captures nothing and so could not reach an ordinary local
  // variable.
  static std::string hint;
  experiment_surfaces.write_hint_box = [](const std::string& t) { hint = t; };
  experiment.tool_hint = "placing";
  fit_tool_palette(2000);

  click_select_tool();
  EXPECT_EQ(experiment.current_tool, "");
  EXPECT_EQ(palette.area_cursor, CursorKind::Hand);
  EXPECT_EQ(palette.select_checked, 1);
  EXPECT_EQ(hint.rfind("选择工具用途：", 0), 0u);

  click_delete_tool();
  EXPECT_EQ(experiment.current_tool, "删除元件及导线");
  EXPECT_EQ(palette.area_cursor, CursorKind::Eraser);
  EXPECT_EQ(palette.select_checked, 0);
  EXPECT_EQ(hint, kDeleteToolHint);

  press_wire_swatch();
  EXPECT_EQ(experiment.current_tool, "导线");
  EXPECT_EQ(palette.wire_checked, 1);
  EXPECT_EQ(palette.bar_cursor, CursorKind::Cross);
  EXPECT_EQ(hint, kWireToolHint);

  // A marker text: choosing 注释 must not write to the hint box.
  hint = "kept";
  click_palette_slot(19);
  EXPECT_EQ(experiment.current_tool, "注释");
  EXPECT_EQ(palette.settings_page, 1);
  EXPECT_EQ(palette.area_cursor, CursorKind::IBeam);
  EXPECT_EQ(palette.wire_checked, 0);
  EXPECT_EQ(hint, "kept");

  click_palette_slot(20);
  EXPECT_EQ(palette.settings_page, 2);

  click_palette_slot(4);
  EXPECT_EQ(experiment.current_tool, "电灯");
  EXPECT_EQ(palette.settings_page, 0);
  EXPECT_EQ(hint, "placing");

  select_power_supply_tool();
  EXPECT_EQ(experiment.current_tool, "电源");
  EXPECT_EQ(palette.slot_checked[0], 1);
  EXPECT_EQ(palette.slot_checked[3], 0);
  // The hook is a global that outlives the test, so it is emptied again here.
  experiment_surfaces.write_hint_box = nullptr;
}

TEST_F(PaletteTest, ColourBarPicksByPanelSize) {
  pictures.colour_bar_bitmap = Picture{"small", 130, 24, std::vector<int32_t>(130 * 24, 0x111111)};
  pictures.colour_bar_bitmap_small = Picture{"large", 195, 36, std::vector<int32_t>(195 * 36, 0x222222)};
  // Pixels are stored row by row, so (150, 35) is element 35 * 195 + 150 = 6975. The point lies
  // beyond the 130 x 24 bitmap, so the expected colour can come from the larger one alone.
  pictures.colour_bar_bitmap_small.pixels[35 * 195 + 150] = 0x0000FF;
  fit_tool_palette(2000);
  prefs.settings_panel_large = 1;
  click_wire_tool();
  pick_colour_from_colour_bar(150, 35);
  EXPECT_EQ(experiment.drawing_colour, 0x0000FF);
  EXPECT_EQ(experiment.current_tool, "导线");

  prefs.settings_panel_large = 0;
  click_select_tool();
  pick_colour_from_colour_bar(3, 3);
  EXPECT_EQ(experiment.drawing_colour, 0x111111);
  EXPECT_EQ(experiment.current_tool, "染色");
  EXPECT_EQ(palette.area_cursor, CursorKind::Colouring);
  EXPECT_EQ(palette.select_checked, 0);
  for (int c : palette.slot_checked) EXPECT_EQ(c, 0);
}

}  // namespace
