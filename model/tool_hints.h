// The tools' hints that more than one route or window writes into a hint
// box.
#pragma once
#include <string>

// The wire and delete tools' hints on the experiment area: the palette
// writes them as the tool is chosen (controls/palette.cpp), the mouse move
// while the tool is at work (interaction/move.cpp).
inline constexpr const char* kWireToolHint =
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。";
inline constexpr const char* kDeleteToolHint =
    "删除工具用法：单击某元件、导线、注释文字、箭头，可将其删除。删元件时与之相连的导线也一并删除。双击空白区可删除所有导线、注释文字、箭头。\r\n"
    "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。";

// What the colour bar under the pointer says while the wire, annotation or
// arrow tool is chosen, the same on the main window's bars
// (controls/window_layout.cpp) and on the board's (board/board_settings.cpp);
// nullptr for any other tool, where each window says how its brush works.
inline const char* colour_bar_tool_hint(const std::string& tool) {
  if (tool == "导线") return "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。";
  if (tool == "注释") return "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。";
  if (tool == "箭头") return "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。";
  return nullptr;
}
