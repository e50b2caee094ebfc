// The forms under the offscreen platform: their places come from the form
// tables, and their handlers reach the controls' free functions.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <cmath>
#include <filesystem>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "model/catalogue.h"
#include "base/gbk.h"
#include "base/hooks.h"
#include "app/main_window.h"
#include "model/model.h"
#include "controls/qt_about_window.h"
#include "controls/help.h"
#include "app/main_window_controls.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "controls/qt_parameter_dialog.h"
#include "controls/window_layout.h"
#include "controls/arrow_settings.h"
#include "platform/image_view.h"
#include "platform/preferences.h"
#include "platform/qt_text.h"
#include "platform/testdata/form_stop_message.h"
#include "interaction/hooks.h"

namespace {

void ensure_application() {
  static int argc = 1;
  static char name[] = "app_forms_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

// The window's controls connected as the wiring connects them.
void connect_as_wired(MainWindow& window) {
  install_main_window_control_hooks();
  connect_main_window_controls(window);
}

// The hooks the window's controls are connected with are left as found.
class FormsTest : public ::testing::Test {
 protected:
  static inline std::vector<std::string> messages;
  void SetUp() override {
    ensure_application();
    init_global_data();
    hooks_found = save_hook_values();
    messages.clear();
    controls_hooks.message = [](const std::string& text, const std::string&) { messages.push_back(text); };
  }
  void TearDown() override { restore_hook_values(hooks_found); }
  Component& place(const std::string& kind) {
    Component c;
    init_component_record(kind, experiment.components, 1, 1, 100, 100, c);
    experiment.components.push_back(c);
    experiment.selected_component = static_cast<int>(experiment.components.size());
    return experiment.components.back();
  }
  HookValues hooks_found;
};

TEST_F(FormsTest, ParameterDialogIsBuiltFromItsTable) {
  place("电阻");
  experiment.edit_purpose = "修改电阻值";
  ParameterDialog dialog;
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
  EXPECT_FALSE(dialog.list->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.height(), 130 - kFormFrameHeight);
  EXPECT_LE(dialog.height() - dialog.ok_button->geometry().bottom(), 12);  // no empty band below the buttons
  // The two choices read as radio buttons, not as push buttons.
  EXPECT_NE(qobject_cast<QRadioButton*>(find_control(kParameterDialogForm, "默认参数单选框")), nullptr);
  EXPECT_NE(qobject_cast<QRadioButton*>(find_control(kParameterDialogForm, "输入参数单选框")), nullptr);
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
  EXPECT_EQ(dialog.list->count(), 3);
  EXPECT_EQ(dialog.list->currentIndex(), 0);
  dialog.list->setCurrentIndex(2);
  dialog.ok_button->click();
  EXPECT_DOUBLE_EQ(experiment.components[0].param1, 2.0);
}

// 固定规格 drops the preset list open; the preset picked with the mouse stays
// chosen, with 固定规格 checked, and OK applies it.
TEST_F(FormsTest, PresetPickedFromTheDroppedListIsApplied) {
  place("电灯");
  experiment.edit_purpose = "修改电灯阻值";
  ParameterDialog dialog;
  dialog.show();
  QApplication::processEvents();
  dialog.default_radio->click();
  QApplication::processEvents();
  QAbstractItemView* view = dialog.list->view();
  ASSERT_TRUE(view->isVisible());
  const QPoint item = view->visualRect(dialog.list->model()->index(1, 0)).center();
  auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(item), QPointF(view->viewport()->mapToGlobal(item)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &e);
  };
  send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(dialog.list->currentIndex(), 1);
  EXPECT_TRUE(dialog.default_radio->isChecked());
  EXPECT_FALSE(dialog.input_radio->isChecked());
  dialog.ok_button->click();
  EXPECT_TRUE(messages.empty());
  EXPECT_DOUBLE_EQ(experiment.components[0].param2, 12.0);
}

TEST_F(FormsTest, AboutWindowShowsNameAndVersion) {
  prefs.frame_extra_height = 0;
  AboutWindow about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral(u"关于"));
  EXPECT_EQ(about.title_label->text(), QStringLiteral(u"Marvolant "));
  EXPECT_EQ(about.version_label->text(), QStringLiteral(u"当前版本：V5.71"));
  EXPECT_EQ(about.size(), QSize(249, 170));
  EXPECT_EQ(find_control(kAboutWindowForm, "按钮1"), about.ok_button);
  about.show();
  about.ok_button->click();
  EXPECT_FALSE(about.isVisible());
}

// A control the code names but the form lacks is a fault found as the
// window's controls are connected: the program stops and names it, where it
// once bound the handlers to a control nobody sees.
TEST_F(FormsTest, ControlMissingFromTheFormStopsTheProgram) {
  MainWindow window;
  connect_as_wired(window);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_NE(named_control(kMainFormName, "电阻值编辑框小"), nullptr);
  EXPECT_DEATH(named_control(kMainFormName, "电阻值编缉框小"),
               says_only("form MainWindow has no control named 电阻值编缉框小"));
}

// The main window with the controls connected: the palette's copies are made
// from 实物父按钮's row and share its handler.
TEST_F(FormsTest, PaletteCopiesShareTheParentsHandler) {
  MainWindow window;
  fill_palette_tables();
  for (int i = 1; i <= 20; ++i) experiment.toolbox_tools[i] = palette_tool_texts()[i - 1];
  tool_buttons = {window.palette_parent_button};
  set_control_tag(window.palette_parent_button, "1");
  connect_as_wired(window);
  fit_tool_palette(160 + 24 * 14);
  ASSERT_EQ(tool_buttons.size(), 14u);
  const FormControlRow* parent_row = control_row(window.palette_parent_button);
  for (size_t k = 1; k < tool_buttons.size(); ++k) {
    QWidget* copy = tool_buttons[k];
    EXPECT_EQ(control_row(copy)->name, parent_row->name);
    EXPECT_EQ(copy->geometry(), QRect(5, 220 + 24 * static_cast<int>(k), 77, 24));
    EXPECT_EQ(control_tag(copy), int_to_text(static_cast<long long>(k) + 1));
  }
  EXPECT_TRUE(window.palette_page_label->isVisibleTo(&window));
  qobject_cast<QPushButton*>(tool_buttons[3])->click();
  EXPECT_EQ(experiment.current_tool, "电灯");
  turn_palette_page();
  qobject_cast<QPushButton*>(tool_buttons[0])->click();
  EXPECT_EQ(experiment.current_tool, "电阻箱");
  fit_tool_palette(100);  // too small for a row: the form's own button stays
  EXPECT_EQ(tool_buttons.size(), 1u);
  EXPECT_EQ(tool_buttons[0], window.palette_parent_button);
  tool_buttons.clear();
}

TEST_F(FormsTest, PanelStateReachesBothTwins) {
  MainWindow window;
  connect_as_wired(window);
  place("电源").param2 = 0.5;
  show_in_settings_panel(1, 1);
  for (const char* name : {"电阻值编辑框小", "电阻值编辑框大"}) {
    auto* e = qobject_cast<QLineEdit*>(find_control(kMainFormName, name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("0.5"));
    EXPECT_EQ(e->palette().color(QPalette::Text), QColor(255, 0, 0));
  }
  auto* caption = qobject_cast<QLabel*>(find_control(kMainFormName, "电压标签大"));
  EXPECT_EQ(caption->text(), QStringLiteral(u"节数(Ν)："));
  tool_buttons.clear();
}

}  // namespace

namespace {

// A value longer than its box reads from its beginning, as in the large
// panel, not from its end.
TEST_F(FormsTest, LongPanelValuesShowTheirBeginning) {
  MainWindow window;
  connect_as_wired(window);
  place("流表双");
  show_in_settings_panel(1, 1);
  for (const char* name : {"类别编辑框小", "类别编辑框大"}) {
    auto* e = qobject_cast<QLineEdit*>(find_control(kMainFormName, name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral(u"双量程电流表"));
    EXPECT_EQ(e->cursorPosition(), 0) << to_utf8(name);
  }
  tool_buttons.clear();
}

// Every item of the eleven preference groups of 文件&F, as the menu table
// of the preferences gives it: the value it sets, the text it stores, its
// check mark and none on the other items of its group.
TEST_F(FormsTest, EveryPreferenceMenuItemSetsItsValueStoresItAndChecksItself) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("controls_forms_items_" + std::to_string(::getpid()))).string();
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  MainWindow window;
  connect_as_wired(window);
  const std::vector<std::string> lamp = {"灯泡发黑（默认）", "灯泡外观无变化"},
                                 zeroing = {"已调零免操作", "需手动调零"}, wire = {"特粗", "粗", "中", "细"},
                                 notice = {"仅文字提示", "文字提示加着火效果"}, font = {"大字体", "小字体"},
                                 marks = {"显示全部标识", "只显动触头标识", "隐藏全部标识"},
                                 labels = {"显示所有元件标签", "只隐藏电源标签", "隐藏所有元件标签"},
                                 panel = {"小面板", "大面板"};
  const struct {
    const char* item;
    const std::vector<std::string>* group;
    const char* key;
    const char* stored;
    int Preferences::*value;  // nullptr: the label display mode
    int number;
    const char* label_mode;
  } items[] = {
      {"灯泡外观无变化", &lamp, "SHBBY", "Z", &Preferences::lamp_look_unchanged, 1, nullptr},
      {"灯泡发黑（默认）", &lamp, "SHBBY", "", &Preferences::lamp_look_unchanged, 0, nullptr},
      {"需手动调零", &zeroing, "SDTL", "Z", &Preferences::meters_need_zeroing, 1, nullptr},
      {"已调零免操作", &zeroing, "SDTL", "", &Preferences::meters_need_zeroing, 0, nullptr},
      {"特粗", &wire, "DXCX", "T", &Preferences::wire_pen_width, 6, nullptr},
      {"粗", &wire, "DXCX", "C", &Preferences::wire_pen_width, 5, nullptr},
      {"细", &wire, "DXCX", "X", &Preferences::wire_pen_width, 3, nullptr},
      {"中", &wire, "DXCX", "", &Preferences::wire_pen_width, 4, nullptr},
      {"仅文字提示", &notice, "BXSZH", "Z", &Preferences::burnout_text_only, 1, nullptr},
      {"文字提示加着火效果", &notice, "BXSZH", "", &Preferences::burnout_text_only, 0, nullptr},
      {"小字体", &font, "SYJDZT", "X", &Preferences::large_font, 0, nullptr},
      {"大字体", &font, "SYJDZT", "D", &Preferences::large_font, 1, nullptr},
      {"显示全部标识", &marks, "BZQBS", "2", &Preferences::terminal_mark_mode, 2, nullptr},
      {"只显动触头标识", &marks, "BZQBS", "1", &Preferences::terminal_mark_mode, 1, nullptr},
      {"隐藏全部标识", &marks, "BZQBS", "0", &Preferences::terminal_mark_mode, 0, nullptr},
      {"只隐藏电源标签", &labels, "XSYJBQ", "隐藏电源", nullptr, 0, "隐藏电源"},
      {"隐藏所有元件标签", &labels, "XSYJBQ", "全部隐藏", nullptr, 0, "全部隐藏"},
      {"显示所有元件标签", &labels, "XSYJBQ", "全部显示", nullptr, 0, "全部显示"},
      {"小面板", &panel, "XSDMB", "1", &Preferences::settings_panel_large, 0, nullptr},
      {"大面板", &panel, "XSDMB", "", &Preferences::settings_panel_large, 1, nullptr},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(c.item);
    QAction* action = window.menu_item(c.item);
    ASSERT_NE(action, nullptr);
    action->trigger();
    if (c.value) EXPECT_EQ(prefs.*c.value, c.number);
    else EXPECT_EQ(prefs.label_display_mode, c.label_mode);
    EXPECT_EQ(read_preference(c.key, "<none>"), c.stored);
    for (const std::string& other : *c.group) EXPECT_EQ(window.menu_item(other)->isChecked(), other == c.item) << other;
  }
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(dir);
  tool_buttons.clear();
}

TEST_F(FormsTest, PreferenceMenuItemsStoreAndMoveTheirChecks) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("controls_forms_prefs_" + std::to_string(::getpid()))).string();
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  MainWindow window;
  connect_as_wired(window);
  window.menu_item("特粗")->trigger();
  EXPECT_EQ(prefs.wire_pen_width, 6);
  EXPECT_TRUE(window.menu_item("特粗")->isChecked());
  EXPECT_FALSE(window.menu_item("中")->isChecked());
  window.menu_item("小面板")->trigger();
  EXPECT_EQ(prefs.settings_panel_large, 0);
  EXPECT_TRUE(window.panel_small->isVisibleTo(&window));
  EXPECT_FALSE(window.panel_large->isVisibleTo(&window));
  EXPECT_TRUE(window.menu_item("小面板")->isChecked());
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(dir);
  tool_buttons.clear();
}

}  // namespace

namespace {

void send_mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// Presses on the panel's labels open the dialog for their purpose; the mark
// box's double click hides the values.
TEST_F(FormsTest, PanelPressesReachTheOpeners) {
  MainWindow window;
  connect_as_wired(window);
  static std::vector<std::string> purposes;
  purposes.clear();
  interaction_hooks.open_parameter_dialog = [] { purposes.push_back(experiment.edit_purpose); };
  place("电阻");
  show_in_settings_panel(1, 1);
  send_mouse(find_control(kMainFormName, "电阻标签大"), QEvent::MouseButtonPress);
  send_mouse(find_control(kMainFormName, "名称编辑框小"), QEvent::MouseButtonPress);
  EXPECT_EQ(purposes, (std::vector<std::string>{"修改电阻值", "修改元件名称"}));
  send_mouse(find_control(kMainFormName, "实物问对框小"), QEvent::MouseButtonDblClick);
  EXPECT_EQ(experiment.components[0].params_hidden, 1);
  auto* box = qobject_cast<QLineEdit*>(find_control(kMainFormName, "电阻值编辑框大"));
  EXPECT_EQ(box->text(), QStringLiteral(u"未知"));
  EXPECT_FALSE(box->isEnabled());
  // Hidden values: the 电阻 label opens nothing.
  send_mouse(find_control(kMainFormName, "电阻标签小"), QEvent::MouseButtonPress);
  EXPECT_EQ(purposes.size(), 2u);
  interaction_hooks.open_parameter_dialog = nullptr;
  tool_buttons.clear();
}

// A disabled box takes no presses: the multimeter's and the switch's boxes
// must not open a dialog that would change what the panel keeps shut.
TEST_F(FormsTest, DisabledPanelBoxesOpenNothing) {
  MainWindow window;
  connect_as_wired(window);
  static std::vector<std::string> purposes;
  purposes.clear();
  interaction_hooks.open_parameter_dialog = [] { purposes.push_back(experiment.edit_purpose); };
  for (const char* kind : {"多用表", "开关"}) {
    experiment.components.clear();
    place(kind);
    show_in_settings_panel(1, 1);
    for (const char* name : {"电阻值编辑框大", "电阻值编辑框小", "类别编辑框大", "类别编辑框小", "电压编辑框大"}) {
      QWidget* box = find_control(kMainFormName, name);
      ASSERT_NE(box, nullptr);
      EXPECT_FALSE(box->isEnabled()) << to_utf8(kind) << " " << to_utf8(name);
      send_mouse(box, QEvent::MouseButtonPress);
    }
  }
  EXPECT_TRUE(purposes.empty()) << to_utf8(purposes.front());
  // The name box stays enabled and still opens its dialog.
  send_mouse(find_control(kMainFormName, "名称编辑框大"), QEvent::MouseButtonPress);
  EXPECT_EQ(purposes, (std::vector<std::string>{"修改元件名称"}));
  interaction_hooks.open_parameter_dialog = nullptr;
  tool_buttons.clear();
}

// The small panel's captions show whole on their one row.
TEST_F(FormsTest, SmallPanelCaptionsFitTheirRow) {
  MainWindow window;
  connect_as_wired(window);
  auto fits = [](const char* name) {
    auto* label = qobject_cast<QLabel*>(find_control(kMainFormName, name));
    if (!label) return false;
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
  };
  for (const char* name : {"触点位标签小", "额压标签小", "额流标签小", "下划线项目标签小", "倾斜项目标签小"})
    EXPECT_TRUE(fits(name)) << to_utf8(name);
  place("电阻测试");
  show_in_settings_panel(1, 1);
  for (const char* name : {"电压标签小", "额压标签小", "额流标签小"}) EXPECT_TRUE(fits(name)) << to_utf8(name);
  experiment.components.clear();
  place("电源");
  show_in_settings_panel(1, 1);
  EXPECT_TRUE(fits("触点位标签小"));
  // The large panel's captions keep the panel's own font.
  auto* large = qobject_cast<QLabel*>(find_control(kMainFormName, "触点位标签大"));
  EXPECT_EQ(large->font(), large->parentWidget()->font());
  tool_buttons.clear();
}

}  // namespace

namespace {

QLineEdit* line_edit(const char* name) { return qobject_cast<QLineEdit*>(find_control(kMainFormName, name)); }
QLabel* label(const char* name) { return qobject_cast<QLabel*>(find_control(kMainFormName, name)); }

// The window at the form's client size, laid out by its size event and by a
// switch of the panel size: the panel shows whole, at the outer size's places.
TEST_F(FormsTest, PanelOfEitherSizeStaysInsideTheWindow) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("controls_forms_layout_" + std::to_string(::getpid()))).string();
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  MainWindow window;
  fill_palette_tables();
  tool_buttons = {window.palette_parent_button};
  set_control_tag(window.palette_parent_button, "1");
  connect_as_wired(window);
  window.resize(842, 621);
  prefs.frame_extra_width = prefs.frame_extra_height = 0;
  main_window_not_minimised = 1;
  prefs.settings_panel_large = 1;
  struct Case {
    const char* menu_item;  // nullptr: the size event
    int large;
  } cases[] = {{nullptr, 1}, {"小面板", 0}, {"大面板", 1}, {nullptr, 1}};
  for (const Case& c : cases) {
    if (c.menu_item) window.menu_item(c.menu_item)->trigger();
    else handle_main_window_size();
    ASSERT_EQ(prefs.settings_panel_large, c.large);
    QTabWidget* panel = c.large ? window.panel_large : window.panel_small;
    const QRect r = panel->geometry();
    EXPECT_LE(r.left() + r.width(), window.width()) << (c.menu_item ? to_utf8(c.menu_item) : "size");
    EXPECT_EQ(r.width(), c.large ? 200 : 135);
    EXPECT_EQ(r.height(), 655 - 143);  // from the outer height, 621 + 34
    EXPECT_EQ(window.display_canvas->geometry().right() + 1 + kPanelGap, r.left());
    EXPECT_EQ(window.display_canvas->height(), 655 - 148);
  }
  main_window_not_minimised = 0;
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(dir);
  tool_buttons.clear();
}

// A new experiment's panel: the boxes on the screen are emptied, not only the
// state behind them.
TEST_F(FormsTest, ClearedPanelEmptiesTheBoxesOnScreen) {
  MainWindow window;
  connect_as_wired(window);
  Component& cells = place("电源");
  cells.state = 3;
  cells.param2 = 0.5;
  show_in_settings_panel(1, 1);
  ASSERT_EQ(line_edit("电阻值编辑框大")->text(), QStringLiteral("0.5"));
  ASSERT_FALSE(label("说明标签小")->text().isEmpty());
  clear_settings_panel();
  for (const char* twin : {"小", "大"}) {
    for (const char* box :
         {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框", "额压编辑框", "额流编辑框"}) {
      const std::string name = std::string(box) + twin;
      EXPECT_EQ(line_edit(name.c_str())->text(), QString()) << to_utf8(name);
    }
    EXPECT_EQ(label((std::string("说明标签") + twin).c_str())->text(), QString());
    EXPECT_EQ(label((std::string("电压标签") + twin).c_str())->text(), QStringLiteral(u"电压(Ⅴ)："));
    EXPECT_EQ(line_edit((std::string("电阻值编辑框") + twin).c_str())->palette().color(QPalette::Text),
              QColor(0, 0, 0));
  }
  tool_buttons.clear();
}

// Mean difference per colour channel between two pictures of one size.
double mean_difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
  return sum / (3.0 * a.width() * a.height());
}

// The chosen tool must be seen at a glance: a checked tool button looks
// clearly unlike an unchecked one, the fixed tools and the slots alike.
TEST_F(FormsTest, CheckedToolButtonsStandOut) {
  MainWindow window;
  fill_palette_tables();
  tool_buttons = {window.palette_parent_button};
  set_control_tag(window.palette_parent_button, "1");
  connect_as_wired(window);
  fit_tool_palette(160 + 24 * 3);
  ASSERT_EQ(tool_buttons.size(), 3u);
  window.show();
  for (const char* name : {"实物_选择", "实物_删除", "实物_导线"}) {
    auto* b = qobject_cast<QPushButton*>(find_control(kMainFormName, name));
    ASSERT_NE(b, nullptr);
    b->setChecked(false);
    const QImage off = b->grab().toImage();
    b->setChecked(true);
    const QImage on = b->grab().toImage();
    EXPECT_GT(mean_difference(off, on), 40.0) << to_utf8(name);
  }
  auto* slot = qobject_cast<QPushButton*>(tool_buttons[2]);
  slot->setChecked(false);
  const QImage off = slot->grab().toImage();
  slot->setChecked(true);
  EXPECT_GT(mean_difference(off, slot->grab().toImage()), 40.0);
  window.hide();
  tool_buttons.clear();
}

}  // namespace

namespace {

// A page turned to by its tab stays while a colour is picked or the palette
// turns its page; a tool with a page of its own still turns the panel.
TEST_F(FormsTest, PanelPageChosenByItsTabStaysUntilAToolTurnsIt) {
  MainWindow window;
  fill_palette_tables();
  tool_buttons = {window.palette_parent_button};
  set_control_tag(window.palette_parent_button, "1");
  connect_as_wired(window);
  fit_tool_palette(160 + 24 * 14);
  click_select_tool();
  for (QTabWidget* panel : {window.panel_large, window.panel_small}) {
    panel->setCurrentIndex(1);
    pick_colour_from_colour_bar(3, 3);
    EXPECT_EQ(experiment.current_tool, "染色");
    EXPECT_EQ(panel->currentIndex(), 1);
    turn_palette_page();
    EXPECT_EQ(panel->currentIndex(), 1);
    turn_palette_page();
    panel->setCurrentIndex(2);
    click_select_tool();
    EXPECT_EQ(panel->currentIndex(), 0);
  }
  tool_buttons.clear();
}

}  // namespace

namespace {

// The type spinner shows its number, so the number is the arrow type; either
// arrow switches the type, and both twins show it.
TEST_F(FormsTest, ArrowTypeSpinnerShowsTheType) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("controls_forms_arrow_" + std::to_string(::getpid()))).string();
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  prefs.arrow_type = 0;
  MainWindow window;
  connect_as_wired(window);
  auto* small = qobject_cast<QSpinBox*>(find_control(kMainFormName, "实物箭类调节器小"));
  auto* large = qobject_cast<QSpinBox*>(find_control(kMainFormName, "实物箭类调节器大"));
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->text(), QStringLiteral("0"));
  struct Step {
    QSpinBox* spin;
    bool up;
    int type;
  } steps[] = {{large, true, 1}, {large, true, 0}, {small, false, 1}, {large, false, 0}, {small, true, 1}};
  for (const Step& s : steps) {
    if (s.up) s.spin->stepUp();
    else s.spin->stepDown();
    EXPECT_EQ(prefs.arrow_type, s.type);
    EXPECT_EQ(small->text(), QString::number(s.type));
    EXPECT_EQ(large->text(), QString::number(s.type));
  }
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(dir);
  tool_buttons.clear();
}

// A number typed into an arrow box, stepped by the spinner beside it: cut to
// an integer, plus the step, then kept within the range, for any number typed.
struct ArrowBoxCase {
  const char* name;
  const char* twin;  // "小" or "大"
  bool blade;        // the blade box and spinner, else the shaft's
  const char* typed;
  int step;
  int blade_after, shaft_after;  // both twins show them
};
void PrintTo(const ArrowBoxCase& c, std::ostream* os) { *os << c.name; }

class ArrowBoxes : public FormsTest, public ::testing::WithParamInterface<ArrowBoxCase> {};

// Before each step the blade is 15 (shaft limit 4) and the shaft 3.
TEST_P(ArrowBoxes, SpinnerStepsTheTypedNumberWithinTheRange) {
  const ArrowBoxCase& c = GetParam();
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("controls_forms_arrow_box_" + std::to_string(::getpid()))).string();
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  const std::string blade_text_found = arrow_blade_text, shaft_text_found = arrow_shaft_text;
  prefs.arrow_blade_length = 15;
  prefs.arrow_shaft_width = 3;
  {
    MainWindow window;
    connect_as_wired(window);
    show_arrow_settings();
    const std::string twin = c.twin;
    auto box = [&](const char* name, const std::string& t) {
      return qobject_cast<QLineEdit*>(find_control(kMainFormName, name + t));
    };
    auto* spin = qobject_cast<QSpinBox*>(find_control(kMainFormName, (c.blade ? "实物箭刃调节器" : "实物箭粗调节器") + twin));
    ASSERT_NE(spin, nullptr);
    box(c.blade ? "实物箭刃编辑框" : "实物箭柄编辑框", twin)->setText(QString::fromLatin1(c.typed));
    if (c.step > 0) spin->stepUp();
    else spin->stepDown();
    EXPECT_EQ(prefs.arrow_blade_length, c.blade_after);
    EXPECT_EQ(prefs.arrow_shaft_width, c.shaft_after);
    for (const char* t : {"小", "大"}) {
      EXPECT_EQ(box("实物箭刃编辑框", t)->text(), QString::number(c.blade_after)) << t;
      EXPECT_EQ(box("实物箭柄编辑框", t)->text(), QString::number(c.shaft_after)) << t;
    }
    EXPECT_EQ(spin->value(), 0);  // back in the middle for the next press
    tool_buttons.clear();
  }
  arrow_blade_text = blade_text_found;
  arrow_shaft_text = shaft_text_found;
  ::unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    TypedAndStepped, ArrowBoxes,
    ::testing::Values(ArrowBoxCase{"BladeHugeUp", "小", true, "99999999999", 1, 30, 3},
                      ArrowBoxCase{"BladeHugeDown", "大", true, "99999999999", -1, 30, 3},
                      ArrowBoxCase{"BladeHugeNegativeDown", "小", true, "-99999999999", -1, 10, 2},
                      ArrowBoxCase{"BladeHugeNegativeUp", "大", true, "-99999999999", 1, 10, 2},
                      ArrowBoxCase{"BladeIntMaxUp", "大", true, "2147483647", 1, 30, 3},
                      ArrowBoxCase{"BladeIntMinDown", "小", true, "-2147483648", -1, 10, 2},
                      ArrowBoxCase{"BladeUpToTheTop", "小", true, "29", 1, 30, 3},
                      ArrowBoxCase{"BladeUpAtTheTop", "大", true, "30", 1, 30, 3},
                      ArrowBoxCase{"BladeDownToTheBottom", "大", true, "11", -1, 10, 2},
                      ArrowBoxCase{"BladeDownAtTheBottom", "小", true, "10", -1, 10, 2},
                      ArrowBoxCase{"BladeFractionCut", "小", true, "15.9", 1, 16, 3},
                      ArrowBoxCase{"BladeNotANumber", "大", true, "abc", 1, 10, 2},
                      ArrowBoxCase{"ShaftHugeUp", "小", false, "99999999999", 1, 15, 4},
                      ArrowBoxCase{"ShaftHugeDown", "大", false, "99999999999", -1, 15, 4},
                      ArrowBoxCase{"ShaftHugeNegativeDown", "大", false, "-99999999999", -1, 15, 1},
                      ArrowBoxCase{"ShaftHugeNegativeUp", "小", false, "-99999999999", 1, 15, 1},
                      ArrowBoxCase{"ShaftIntMaxUp", "大", false, "2147483647", 1, 15, 4},
                      ArrowBoxCase{"ShaftUpToTheLimit", "大", false, "3", 1, 15, 4},
                      ArrowBoxCase{"ShaftUpAtTheLimit", "小", false, "4", 1, 15, 4},
                      ArrowBoxCase{"ShaftDownToOne", "小", false, "2", -1, 15, 1},
                      ArrowBoxCase{"ShaftDownAtOne", "大", false, "1", -1, 15, 1}),
    [](const ::testing::TestParamInfo<ArrowBoxCase>& info) { return std::string(info.param.name); });

}  // namespace
