// AboutWindow: the program's name, version and a few words about it.
#pragma once
#include <QDialog>
#include <vector>

#include "platform/form_builder.h"

class QLabel;
class QPushButton;

inline constexpr const char* kAboutWindowForm = "AboutWindow";

const std::vector<FormControlRow>& about_window_form_rows();

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
  ~AboutWindow() override;

  QLabel* title_label = nullptr;     // 软件标题标签
  QLabel* version_label = nullptr;   // 标签1
  QPushButton* ok_button = nullptr;  // 按钮1
};

// 关于: shows AboutWindow modally.
void run_about_window();
