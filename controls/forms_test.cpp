// The forms under the offscreen platform: their places come from the form
// tables, and their handlers reach the controls' free functions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "app/catalogue.h"
#include "app/main_window.h"
#include "app/model.h"
#include "controls/about_window.h"
#include "controls/help.h"
#include "controls/main_window_controls.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "controls/parameter_dialog_form.h"
#include "platform/qt_text.h"

namespace {

// Qt widgets need a QApplication, and a process may have only one, so it is created on first use
// and kept for the later tests. argc and argv are static because QApplication refers to them for
// as long as it lives.
void ensure_application() {
  static int argc = 1;
  static char name[] = "controls_forms_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

// Resets the global model before each test and collects the messages that would otherwise be shown
// to the user. The list is static so that the hook's lambda can reach it without a capture;
// TearDown removes the hook.
class FormsTest : public ::testing::Test {
 protected:
  static inline std::vector<std::string> messages;
  void SetUp() override {
    ensure_application();
    init_global_data();
    messages.clear();
    controls_message_hook = [](const std::string& text, const std::string&) { messages.push_back(text); };
  }
  void TearDown() override { controls_message_hook = nullptr; }
  // Builds a record, appends it and selects it. The selection is 1-based, so the list's size after
  // the append is the number of the new component. The reference returned is to the stored copy,
  // not to the local c.
  Component& place(const std::string& kind) {
    Component c;
    init_component_record(kind, experiment.components, 1, 1, 100, 100, c);
    experiment.components.push_back(c);
    experiment.selected_component = static_cast<int>(experiment.components.size());
    return experiment.components.back();
  }
};

TEST_F(FormsTest, ParameterDialogIsBuiltFromItsTable) {
  place("电阻");
  // Set before the dialog is constructed, because the constructor takes its title, hint and layout
  // from the purpose.
  experiment.edit_purpose = "修改电阻值";
  ParameterDialog dialog;
  // Checks the link in both directions: every row of the table yields a widget under its name, and
  // that widget leads back to a row of the same name.
  for (const FormControlRow& row : parameter_dialog_form_rows()) {
    QWidget* w = find_control(kParameterDialogForm, row.name);
    ASSERT_NE(w, nullptr) << to_utf8(row.name);
    EXPECT_EQ(control_row(w)->name, row.name);
  }
  // The text layout moved the edit box and the buttons.
  EXPECT_EQ(dialog.edit->geometry(), QRect(16, 24, 212, 26));
  EXPECT_EQ(dialog.ok_button->geometry().top(), 64);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(u"修改电阻值"));
  EXPECT_EQ(dialog.hint_label->text(), QStringLiteral(u"请输入参数值："));
  // The dialog is never shown, so isVisible would be false for every child; isVisibleTo tells
  // whether the list would appear along with the dialog.
  EXPECT_FALSE(dialog.list->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.height(), 130);
}

TEST_F(FormsTest, OkAppliesOrRefuses) {
  place("电阻");
  experiment.edit_purpose = "修改电阻值";
  ParameterDialog dialog;
  dialog.edit->setText(QStringLiteral("0"));
  dialog.ok_button->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "参数值不能为零，请重新输入。");
  EXPECT_EQ(dialog.edit->text(), QString());
  // The refusal leaves the dialog unaccepted, so the same object can take the second entry below.
  EXPECT_EQ(dialog.result(), 0);
  dialog.edit->setText(QStringLiteral("12"));
  dialog.ok_button->click();
  EXPECT_DOUBLE_EQ(experiment.components[0].param2, 12.0);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(FormsTest, ListChoiceFromTheCombo) {
  place("二极管");
  experiment.edit_purpose = "修改二极管颜色";
  ParameterDialog dialog;
  // The purpose alone fills the combo with the three diode colours and preselects the first; index
  // 2 then goes into param1 unchanged.
  EXPECT_EQ(dialog.list->count(), 3);
  EXPECT_EQ(dialog.list->currentIndex(), 0);
  dialog.list->setCurrentIndex(2);
  dialog.ok_button->click();
  EXPECT_DOUBLE_EQ(experiment.components[0].param1, 2.0);
}

TEST_F(FormsTest, AboutWindowShowsNameAndVersion) {
  prefs.frame_extra_height = 0;
  AboutWindow about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral(u"关于"));
  EXPECT_EQ(about.title_label->text(), QStringLiteral(u"Marvolant "));
  EXPECT_EQ(about.version_label->text(), QStringLiteral(u"当前版本：V5.71"));
  EXPECT_EQ(about.size(), QSize(249, 170));
  EXPECT_EQ(find_control(kAboutWindowForm, "按钮1"), about.ok_button);
  // Shown first, since a window that was never shown would pass the final check even if the button
  // did nothing.
  about.show();
  about.ok_button->click();
  EXPECT_FALSE(about.isVisible());
}

// The main window with the controls connected: the palette's copies are made
// from 实物父按钮's row and share its handler.
TEST_F(FormsTest, PaletteCopiesShareTheParentsHandler) {
  MainWindow window;
  fill_palette_tables();
  // toolbox_tools is filled from index 1, the table of texts from index 0.
  for (int i = 1; i <= 20; ++i) experiment.toolbox_tools[i] = palette_tool_texts()[i - 1];
  // The list starts with the form's own button, tagged 1; fitting the palette adds the copies
  // after it.
  tool_buttons = {window.palette_parent_button};
  set_control_tag(window.palette_parent_button, "1");
  connect_main_window_controls(window);
  // Room for 14 buttons of 24 pixels each. With 20 tools that is not enough for all, so the page
  // label has to appear.
  fit_tool_palette(160 + 24 * 14);
  ASSERT_EQ(tool_buttons.size(), 14u);
  const FormControlRow* parent_row = control_row(window.palette_parent_button);
  // Starts at 1 because element 0 is the parent itself. Copy k lies 24 × k pixels below y = 220,
  // so k = 1 is at 244, and its tag is k + 1.
  for (size_t k = 1; k < tool_buttons.size(); ++k) {
    QWidget* copy = tool_buttons[k];
    EXPECT_EQ(control_row(copy)->name, parent_row->name);
    EXPECT_EQ(copy->geometry(), QRect(5, 220 + 24 * static_cast<int>(k), 77, 24));
    EXPECT_EQ(control_tag(copy), int_to_text(static_cast<long long>(k) + 1));
  }
  EXPECT_TRUE(window.palette_page_label->isVisibleTo(&window));
  // Element 3 carries tag 4 and picks the fourth tool. After the page is turned, the first button
  // picks a different tool, so the shared handler must take the current page into account.
  qobject_cast<QPushButton*>(tool_buttons[3])->click();
  EXPECT_EQ(experiment.current_tool, "电灯");
  turn_palette_page();
  qobject_cast<QPushButton*>(tool_buttons[0])->click();
  EXPECT_EQ(experiment.current_tool, "电阻箱");
  fit_tool_palette(100);  // too small for a row: the form's own button stays
  EXPECT_EQ(tool_buttons.size(), 1u);
  EXPECT_EQ(tool_buttons[0], window.palette_parent_button);
  // The global list points to buttons of this window, which is destroyed at the end of the test;
  // clearing it leaves no dangling pointers for the next one.
  tool_buttons.clear();
}

TEST_F(FormsTest, PanelStateReachesBothTwins) {
  MainWindow window;
  connect_main_window_controls(window);
  place("电源").param2 = 0.5;
  show_in_settings_panel(1, 1);
  // The panel exists in a small and a large form whose controls differ in the suffix 小 or 大. One
  // change of the panel's state must reach both, whichever is visible.
  for (const char* name : {"电阻值编辑框小", "电阻值编辑框大"}) {
    auto* e = qobject_cast<QLineEdit*>(find_control(kMainFormName, name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("0.5"));
    EXPECT_EQ(e->palette().color(QPalette::Text), QColor(255, 0, 0));
  }
  auto* caption = qobject_cast<QLabel*>(find_control(kMainFormName, "电压标签大"));
  // For a supply made of cells the voltage caption turns into the number of cells.
  EXPECT_EQ(caption->text(), QStringLiteral(u"节数(Ν)："));
  tool_buttons.clear();
}

}  // namespace

namespace {

TEST_F(FormsTest, PreferenceMenuItemsStoreAndMoveTheirChecks) {
  // A folder of its own for the user's configuration, set before the window is made, keeps stored
  // preferences out of the real one. The process id separates runs that go on at the same time.
  const std::string dir = "/tmp/controls_forms_prefs_" + std::to_string(::getpid());
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  MainWindow window;
  connect_main_window_controls(window);
  // The pen widths exclude one another: choosing one item has to check it and uncheck the former
  // one.
  window.menu_item("特粗")->trigger();
  EXPECT_EQ(prefs.wire_pen_width, 6);
  EXPECT_TRUE(window.menu_item("特粗")->isChecked());
  EXPECT_FALSE(window.menu_item("中")->isChecked());
  window.menu_item("小面板")->trigger();
  EXPECT_EQ(prefs.settings_panel_large, 0);
  // The two panels swap visibility; isVisibleTo is used because the main window itself is not
  // shown.
  EXPECT_TRUE(window.panel_small->isVisibleTo(&window));
  EXPECT_FALSE(window.panel_large->isVisibleTo(&window));
  EXPECT_TRUE(window.menu_item("小面板")->isChecked());
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(dir);
  tool_buttons.clear();
}

}  // namespace

namespace {

// Delivers a single mouse event directly to the widget, so the handler has run by the time this
// returns and the window need not be on screen. A double click is sent alone, without the presses
// and releases that come with a real one.
void send_mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// Presses on the panel's labels open the dialog for their purpose; the mark
// box's double click hides the values.
TEST_F(FormsTest, PanelPressesReachTheOpeners) {
  MainWindow window;
  connect_main_window_controls(window);
  static std::vector<std::string> purposes;
  purposes.clear();
  // Records the purpose at the moment the dialog would open, in place of opening it, so the test
  // does not wait for input.
  open_parameter_dialog_hook = [] { purposes.push_back(experiment.edit_purpose); };
  place("电阻");
  show_in_settings_panel(1, 1);
  send_mouse(find_control(kMainFormName, "电阻标签大"), QEvent::MouseButtonPress);
  send_mouse(find_control(kMainFormName, "名称编辑框小"), QEvent::MouseButtonPress);
  EXPECT_EQ(purposes, (std::vector<std::string>{"修改电阻值", "修改元件名称"}));
  // The double click goes to the small panel and the result is read from the large one, which
  // shows that hiding acts on the component and not on a single panel.
  send_mouse(find_control(kMainFormName, "实物问对框小"), QEvent::MouseButtonDblClick);
  EXPECT_EQ(experiment.components[0].params_hidden, 1);
  auto* box = qobject_cast<QLineEdit*>(find_control(kMainFormName, "电阻值编辑框大"));
  EXPECT_EQ(box->text(), QStringLiteral(u"未知"));
  EXPECT_FALSE(box->isEnabled());
  // Hidden values: the 电阻 label opens nothing.
  send_mouse(find_control(kMainFormName, "电阻标签小"), QEvent::MouseButtonPress);
  EXPECT_EQ(purposes.size(), 2u);
  open_parameter_dialog_hook = nullptr;
  tool_buttons.clear();
}

}  // namespace
