// ParameterDialog, the modal dialog of the settings panel. Built from its
// form table; every handler calls the free function of the dialog and then
// copies the dialog's state (parameter_dialog) back into the controls.
#pragma once
#include <QAbstractButton>
#include <QDialog>
#include <string>
#include <vector>

#include "platform/form_builder.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr const char* kParameterDialogForm = "ParameterDialog";

const std::vector<FormControlRow>& parameter_dialog_form_rows();

class ParameterDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ParameterDialog(QWidget* parent = nullptr);
  ~ParameterDialog() override;

  QLabel* hint_label = nullptr;              // 参数修改提示标签
  QAbstractButton* default_radio = nullptr;  // 默认参数单选框
  QComboBox* list = nullptr;                 // 参数组合框
  QAbstractButton* input_radio = nullptr;    // 输入参数单选框
  QLineEdit* edit = nullptr;                 // 参数编辑框
  QPushButton* ok_button = nullptr;          // 确定修改按钮
  QPushButton* cancel_button = nullptr;      // 取消修改按钮

  // Copies parameter_dialog into the controls.
  void show_state();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void take_entries();
  void after_handler();
  bool showing_state_ = false;
  QObject* list_view_ = nullptr;  // the drop-down of 参数组合框
};

// Opens the dialog for experiment.edit_purpose and returns when it closed.
void run_parameter_dialog();
