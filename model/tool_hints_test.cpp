// The tools' hints word for word as the hint boxes show them: the one place
// the tests write them out; the tests of the palette, the mouse move, the
// main window and the board read them from model/tool_hints.h.
#include "model/tool_hints.h"

#include <gtest/gtest.h>

TEST(ToolHints, AreTheTextsTheHintBoxesShow) {
  EXPECT_STREQ(kWireToolHint,
               "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。"
               "在连线途中单击空白区可生成游离导线。\r\n"
               "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   "
               "导线颜色：连线前先点击右下角彩条可预设导线颜色。");
  EXPECT_STREQ(kDeleteToolHint,
               "删除工具用法：单击某元件、导线、注释文字、箭头，可将其删除。删元件时与之相连的导线也一并删除。"
               "双击空白区可删除所有导线、注释文字、箭头。\r\n"
               "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。");
  EXPECT_STREQ(colour_bar_tool_hint("导线"), "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
  EXPECT_STREQ(colour_bar_tool_hint("注释"), "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
  EXPECT_STREQ(colour_bar_tool_hint("箭头"), "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
}

// Any other tool leaves the bar to say how each window's brush works.
TEST(ToolHints, TheColourBarsOwnHintForAnyOtherTool) {
  for (const char* tool : {"", "染色", "删除元件及导线", "电源", "导线 "})
    EXPECT_EQ(colour_bar_tool_hint(tool), nullptr);
}
