/*
 * Holds the toolbar's button table and turns a pressed index into its command. A press ends
 * annotation editing before a command runs, then calls a file command directly or reaches a window
 * through file_hooks. The diagram command keeps its source in instruments, where the window's
 * creation finds it.
 */
#include "files/main_toolbar.h"

#include "base/hooks.h"
#include "model/model.h"
#include "files/experiment_commands.h"
#include "files/experiment_text.h"
#include "files/picture_saving.h"

const std::vector<ToolbarButton>& main_toolbar_buttons() {
  // Separators take up indices 0, 4 and 8, so moving a row shifts the numbers that the switch in
  // handle_main_toolbar_button relies on.
  static const std::vector<ToolbarButton> buttons = {
      {"", "", -1}, {"开始", "清空并开始新的试验", 4}, {"打开", "打开试验文件", 0},     {"保存", "保存当前试验", 7},
      {"", "", -1}, {"实物图", "保存当前实物图", 5},   {"电路图", "生成简化电路图", 1}, {"手绘板", "电路图手绘板", 10},
      {"", "", -1}, {"帮助", "详细使用帮助", 6},       {"退出", "退出实验室", 2},
  };
  return buttons;
}

void open_simplified_diagram(int source) {
  instruments.diagram_source = source;
  if (instruments.diagram_drawn == 0) {
    call_hook(file_hooks.open_diagram_window);
    return;
  }
  call_hook(file_hooks.raise_diagram_window);
  call_hook(file_hooks.build_simplified_diagram, instruments.diagram_source);
}

void handle_main_toolbar_button(int index) {
  mouse.annotation_editing = 0;
  call_hook(file_hooks.commit_annotation_editor);
  switch (index) {
    case 1: start_new_experiment(); break;
    case 2: open_experiment_file(kExperimentFile); break;
    case 3: save_experiment_file(kExperimentFile); break;
    case 5: save_canvas_picture(1); break;
    case 6: open_simplified_diagram(1); break;
    case 7: call_hook(file_hooks.open_board_window); break;
    case 9: call_hook(file_hooks.open_help_file); break;
    case 10: call_hook(file_hooks.end_program); break;
    default: break;
  }
}
