// The settings panel's component page and the board's element box, kept as
// plain state that the windows copy into their controls. Every control of the
// component page exists twice (name + "小" and name + "大") and both twins
// always show the same thing, so the state is keyed by the name without the
// ending and the window writes it to both.
#pragma once
#include <map>
#include <string>
#include "controls/controls_hooks.h"

enum class MarkPicture { None, Tick, Question };

struct PanelControl {
  std::string text;
  int enabled = 1;
  int colour = 0;  // text colour, 0xBBGGRR
  bool operator==(const PanelControl&) const = default;
};

struct SettingsPanel {
  std::map<std::string, PanelControl> controls;  // by name without 小/大
  MarkPicture mark = MarkPicture::None;
};

// The element box of BoardWindow.
struct BoardElementBox {
  std::string kind_text;   // 类别编辑框
  std::string name_text;   // 名称编辑框
  std::string usage_text;  // 手绘元说明标签
};

extern SettingsPanel settings_panel;
extern BoardElementBox board_element_box;

inline constexpr int kRed = 255;

// The control of that name (without 小/大); created with the defaults. The
// main window shows an entry in its controls name小 and name大; a name with
// no such controls stops the program when the panel is shown (named_control).
PanelControl& panel_control(const std::string& name);
// Empties every box, restores the form's captions and clears the mark, as a
// new experiment shows it.
void clear_settings_panel();

// type 1: the component at index of experiment.components in the panel;
// type 2: the board element at index in BoardWindow's element box.
void show_in_settings_panel(int type, int index);
