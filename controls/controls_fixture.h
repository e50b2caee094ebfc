// A clean program for each test of the controls: empty model, no windows,
// message boxes and solves recorded.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/model.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "solver/solver.h"
#include "interaction/hooks.h"

struct RecordedMessage {
  std::string text;
  std::string title;
};

class ControlsTest : public ::testing::Test {
 protected:
  static inline std::vector<RecordedMessage> messages;
  static inline int solves = 0;
  static inline std::vector<std::string> opened;

  void SetUp() override {
    init_global_data();
    settings_panel = SettingsPanel{};
    clear_settings_panel();
    parameter_dialog = ParameterDialogState{};
    messages.clear();
    opened.clear();
    solves = 0;
    controls_hooks.message = [](const std::string& text, const std::string& title) {
      messages.push_back({text, title});
    };
    solver_hooks.experiment_redraw = [](int after_solve) {
      if (after_solve) ++solves;
    };
    interaction_hooks.open_parameter_dialog = [] { opened.push_back(experiment.edit_purpose); };
  }
  void TearDown() override {
    controls_hooks.message = nullptr;
    solver_hooks.experiment_redraw = nullptr;
    interaction_hooks.open_parameter_dialog = nullptr;
  }

  // Places a component of the kind as the palette does and selects it.
  Component& place(const std::string& kind, int serial = 1) {
    Component c;
    init_component_record(kind, experiment.components, 1, serial, 100, 100, c);
    // The palette places no single-range meters; they come from kind changes.
    if (kind == "流表单" || kind == "压表单") {
      init_component_record(kind == "流表单" ? "流表双" : "压表双", experiment.components, 1, serial, 100, 100, c);
      c.kind = kind;
    }
    experiment.components.push_back(c);
    experiment.selected_component = static_cast<int>(experiment.components.size());
    return experiment.components.back();
  }
  Component& selected() { return experiment.components[experiment.selected_component - 1]; }

  void add_wire(const std::string& a, const std::string& b) {
    Wire w;
    w.id = static_cast<int>(experiment.wires.size()) + 1;
    w.end_a = a;
    w.end_b = b;
    w.points = {{0, 0}, {10, 10}};
    experiment.wires.push_back(w);
  }

  // Opens the dialog for the purpose, types the text and presses OK.
  void type_and_confirm(const std::string& purpose, const std::string& text) {
    experiment.edit_purpose = purpose;
    create_parameter_dialog();
    parameter_dialog.edit.caption = text;
    handle_parameter_dialog_ok();
  }
  void choose_and_confirm(const std::string& purpose, int index) {
    experiment.edit_purpose = purpose;
    create_parameter_dialog();
    parameter_dialog.list_index = index;
    handle_parameter_dialog_ok();
  }
  std::string box(const std::string& name) { return panel_control(name).text; }
};
