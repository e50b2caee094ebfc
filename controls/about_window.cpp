/*
 * Builds a modal dialog from a table of control rows, then looks the controls up by name to fill
 * in their texts and connect the link and the button. run_about_window blocks in exec until the
 * dialog closes. The window lives on the stack there, so its destructor then hands the focus back
 * to the experiment area.
 */
#include "controls/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "model/model.h"
#include "controls/help.h"
#include "controls/outside.h"
#include "platform/qt_text.h"

const std::vector<FormControlRow>& about_window_form_rows() {
  static const std::vector<FormControlRow> rows = {
      {"软件标题标签", "label", "", 16, 12, 217, 24, ""},
      {"标签1", "label", "", 16, 40, 217, 18, ""},
      {"标签2", "label", "", 16, 62, 217, 18, "直流电路实物实验与电路图绘制"},
      {"标签3", "label", "", 16, 82, 217, 18, "供中学物理电学教学使用"},
      {"标签4", "label", "", 16, 102, 217, 18, "Marvolant 开发组"},
      {"帮助链接标签", "label", "", 16, 122, 120, 18, ""},
      {"按钮1", "button", "", 160, 130, 73, 26, "确定"},
  };
  return rows;
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setModal(true);
  setWindowTitle(QStringLiteral(u"关于"));
  build_form(this, kAboutWindowForm, about_window_form_rows());
  // The lookups need build_form to have run first, and the names must match rows of the table
  // above letter for letter.
  title_label = named_control_as<QLabel>(kAboutWindowForm, "软件标题标签");
  version_label = named_control_as<QLabel>(kAboutWindowForm, "标签1");
  ok_button = named_control_as<QPushButton>(kAboutWindowForm, "按钮1");
  auto* link = named_control_as<QLabel>(kAboutWindowForm, "帮助链接标签");
  link->setText(QStringLiteral(u"<a href=\"help\">使用帮助</a>"));
  link->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(link, &QLabel::linkActivated, this, [] { open_help_file(); });
  connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);

  // The height shrinks by the frame's extra height, so 10 extra pixels give 160 instead of 170.
  setFixedSize(249, 170 - prefs.frame_extra_height);
  title_label->setText(qt_text(kAboutTitle));
  version_label->setText(qt_text(kAboutVersion));
}

AboutWindow::~AboutWindow() { focus_experiment_area(); }

void run_about_window() {
  AboutWindow window;
  window.exec();
}
