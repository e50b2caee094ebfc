#include "app/startup.h"
#include "controls/annotation_font.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "platform/image_view.h"
#include "model/model.h"
#include "platform/preferences.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "app_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    init_platform();
    return a;
  }();
  return *app;
}

// A fresh program: empty model, an empty per-user store of its own, and the
// main window after its start-up.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    root = fs::temp_directory_path() / ("mrv_startup_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    init_global_data();
  }
  void TearDown() override {
    window.reset();
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }
  void start() {
    window = std::make_unique<MainWindow>();
    handle_main_window_created();
  }
  QWidget* find(const char* name) { return find_control(kMainFormName, name); }
  fs::path root;
  std::unique_ptr<MainWindow> window;
};

TEST_F(StartUpTest, EmptyStoreStartsMaximisedWithThePowerSupplyTool) {
  start();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvolant V5.7"));
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(experiment.current_tool, "电源");
  EXPECT_EQ(experiment.toolbox_size, 20);
  EXPECT_EQ(experiment.toolbox_tools[1], "电源");
  EXPECT_EQ(experiment.toolbox_tools[20], "箭头");
  ASSERT_EQ(tool_buttons.size(), 1u);
  EXPECT_EQ(tool_buttons[0], find("实物父按钮"));
  EXPECT_TRUE(tool_buttons[0]->isChecked());
  EXPECT_EQ(control_tag(tool_buttons[0]), "1");
  EXPECT_EQ(prefs.frame_extra_width, 0);
  EXPECT_EQ(prefs.frame_extra_height, 0);
  EXPECT_EQ(prefs.program_dir, run_directory());
  EXPECT_EQ(prefs.portable_settings, 0);
  EXPECT_EQ(preferences_store_path(), (root / "marvolant/mrvlntlab.ini").string());
}

TEST_F(StartUpTest, SettingsPanelOnItsFirstPagesAndLargeByDefault) {
  start();
  auto* small = qobject_cast<QTabWidget*>(find("实物选择夹小"));
  auto* large = qobject_cast<QTabWidget*>(find("实物选择夹大"));
  small->setCurrentIndex(2);  // start-up must turn it back even if moved before
  handle_main_window_created();
  EXPECT_EQ(small->currentIndex(), 0);
  EXPECT_EQ(large->currentIndex(), 0);
  EXPECT_TRUE(large->isVisibleTo(window.get()));
  EXPECT_FALSE(small->isVisibleTo(window.get()));
  EXPECT_TRUE(window->menu_item("大面板")->isChecked());
  EXPECT_FALSE(window->menu_item("小面板")->isChecked());
  EXPECT_TRUE(window->menu_item("中")->isChecked());
  EXPECT_TRUE(window->menu_item("隐藏全部标识")->isChecked());
  EXPECT_TRUE(window->menu_item("显示所有元件标签")->isChecked());
  EXPECT_TRUE(window->menu_item("大字体")->isChecked());
  EXPECT_EQ(qobject_cast<QLineEdit*>(find("实物箭刃编辑框大"))->text(), QStringLiteral("15"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(find("实物箭柄编辑框小"))->text(), QStringLiteral("3"));
}

TEST_F(StartUpTest, StoredPreferencesReachPanelMenusAndBoxes) {
  choose_preferences_store(run_directory());  // the store start-up will choose
  write_preference("XSDMB", "1");
  write_preference("DXCX", "bad");
  write_preference("SWJRC", "22");
  write_preference("XSYJBQ", "乱码");
  start();
  EXPECT_TRUE(find("实物选择夹小")->isVisibleTo(window.get()));
  EXPECT_FALSE(find("实物选择夹大")->isVisibleTo(window.get()));
  EXPECT_TRUE(window->menu_item("小面板")->isChecked());
  for (const char* item : {"特粗", "粗", "中", "细"}) EXPECT_FALSE(window->menu_item(item)->isChecked()) << item;
  EXPECT_EQ(qobject_cast<QLineEdit*>(find("实物箭刃编辑框小"))->text(), QStringLiteral("22"));
  EXPECT_EQ(read_preference("XSYJBQ", ""), "全部显示");
  EXPECT_TRUE(window->menu_item("显示所有元件标签")->isChecked());
}

TEST_F(StartUpTest, ControlsStandWhereTheFormPlacesThem) {
  start();
  struct Place {
    const char* name;
    QRect rect;
  } places[] = {
      {"显示画板", {84, 68, 559, 507}},          {"工具箱底标签", {0, 69, 85, 109}},
      {"工具箱顶标签", {8, 70, 72, 24}},         {"实物_选择", {5, 98, 77, 24}},
      {"实物_删除", {5, 122, 77, 24}},           {"实物_导线", {5, 146, 77, 24}},
      {"实物导线标签", {14, 156, 30, 2}},        {"元件箱顶标签", {4, 193, 75, 24}},
      {"实物上下标签", {62, 194, 23, 24}},       {"实物父按钮", {5, 220, 77, 24}},
      {"实物提示超级编辑框", {4, 578, 835, 40}}, {"实物选择夹大", {645, 62, 200, 512}},
      {"实物选择夹小", {710, 62, 135, 512}},     {"菜单工具条", {0, -16, 784, 40}},
  };
  for (const Place& p : places) {
    QWidget* w = find(p.name);
    ASSERT_NE(w, nullptr) << to_utf8(p.name);
    EXPECT_EQ(w->geometry(), p.rect) << to_utf8(p.name);
  }
  EXPECT_EQ(find("实物元件彩条框大")->size(), QSize(195, 36));
  EXPECT_EQ(find("实物注释彩条框小")->size(), QSize(130, 24));
  EXPECT_EQ(find("实物问对框小")->size(), QSize(12, 12));
  EXPECT_EQ(find("实物问对框大")->size(), QSize(19, 20));
  EXPECT_EQ(find("实物箭头画板大")->size(), QSize(101, 32));
  EXPECT_EQ(find("实物注释编辑框")->parentWidget(), find("显示画板"));
  EXPECT_EQ(qobject_cast<QLabel*>(find("元件设置标签大"))->text(), QString::fromUtf16(u"当前元件设置"));
  EXPECT_EQ(qobject_cast<QLabel*>(find("电压标签小"))->text(), QString::fromUtf16(u"电压(Ⅴ)："));
  EXPECT_EQ(find("显示画板")->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(find("实物元件彩条框小")->cursor().hotSpot(), QPoint(11, 26));
}

TEST_F(StartUpTest, MenuLettersAreAcceleratorsOfTheMenuButtons) {
  start();
  static int popped = -1;
  main_window_hooks.menu_toolbar_button = [](int index) { popped = index; };
  const struct {
    const char* name;
    const char16_t* caption;
    QKeySequence keys;
  } buttons[] = {{"文件按钮", u"文件&F", QKeySequence(Qt::ALT | Qt::Key_F)},
                 {"帮助按钮", u"帮助&H", QKeySequence(Qt::ALT | Qt::Key_H)}};
  ASSERT_EQ(window->menu_toolbar->actions().size(), 2);
  for (int i = 0; i < 2; ++i) {
    auto* button = qobject_cast<QToolButton*>(find(buttons[i].name));
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(window->menu_toolbar->widgetForAction(window->menu_toolbar->actions()[i]), button);
    EXPECT_EQ(button->text(), QString::fromUtf16(buttons[i].caption));
    EXPECT_EQ(button->shortcut(), buttons[i].keys);
    button->click();
    EXPECT_EQ(popped, i);
  }
  main_window_hooks.menu_toolbar_button = nullptr;
}

TEST_F(StartUpTest, HintBoxShowsThePlacingHint) {
  start();
  EXPECT_EQ(
      experiment.tool_hint,
      "放置元件：如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
      "\r\n停止放置：右击实验区可停止放置，并切换到选择工具。 移动元件：用选择工具将实验区某元件直接拖放到目标处。");
  auto* hint = qobject_cast<QTextEdit*>(find("实物提示超级编辑框"));
  EXPECT_EQ(gbk_text(hint->toPlainText()), gbk_replace_all(experiment.tool_hint, "\r\n", "\n"));
  EXPECT_TRUE(hint->isReadOnly());
  EXPECT_EQ(hint->palette().color(QPalette::Base), hint->palette().color(QPalette::Window));
}

TEST_F(StartUpTest, ToolbarEndsWithTheExitButton) {
  start();
  const QList<QAction*> actions = window->main_toolbar->actions();
  ASSERT_EQ(actions.size(), 11);
  EXPECT_EQ(actions[10]->text(), QString::fromUtf16(u"退出"));
  EXPECT_EQ(actions[10]->toolTip(), QString::fromUtf16(u"退出实验室"));
  EXPECT_TRUE(actions[0]->isSeparator());
  EXPECT_EQ(actions[1]->text(), QString::fromUtf16(u"开始"));
  EXPECT_EQ(actions[9]->text(), QString::fromUtf16(u"帮助"));

  static int pressed = -1;
  main_window_hooks.main_toolbar_button = [](int index) { pressed = index; };
  actions[10]->trigger();
  main_window_hooks.main_toolbar_button = nullptr;
  EXPECT_EQ(pressed, 10);
}

TEST_F(StartUpTest, AnnotationFontFollowsTheHintBox) {
  start();
  EXPECT_EQ(mouse.annotation_font.name, "宋体");
  EXPECT_EQ(mouse.annotation_font.size, 9);
  EXPECT_EQ(mouse.annotation_font.bold + mouse.annotation_font.italic + mouse.annotation_font.underline +
                mouse.annotation_font.strikeout,
            0);
  EXPECT_EQ(qobject_cast<QLabel*>(find("实物字体名标签大"))->text(), qt_text("宋体"));
  EXPECT_EQ(qobject_cast<QLabel*>(find("实物字体大小标签小"))->text(), QStringLiteral("9"));
  QListWidget* list = window->font_list_small;
  ASSERT_GT(list->count(), 0);
  EXPECT_EQ(list->count(), window->font_list_large->count());
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), qt_text("宋体"));
  EXPECT_EQ(window->font_list_large->currentRow(), list->currentRow());
  EXPECT_GT(mouse.annotation_pad_width, 0);
  EXPECT_GT(mouse.annotation_line_height, 0);
}

TEST_F(StartUpTest, HintFontMissingFromTheFontListsSelectsNoItem) {
  window = std::make_unique<MainWindow>();
  QFont absent = window->hint_box->font();
  absent.setFamily(QStringLiteral("NoSuchFaceAnywhere"));
  window->hint_box->document()->setDefaultFont(absent);
  window->hint_box->setCurrentFont(absent);
  fill_font_name_lists();
  init_annotation_font();
  EXPECT_EQ(mouse.annotation_font.name, "NoSuchFaceAnywhere");
  // The editor starts in the same font; the page's controls change only its copy.
  EXPECT_EQ(annotation_editor_font.name, "NoSuchFaceAnywhere");
  EXPECT_TRUE(window->font_list_small->selectedItems().isEmpty());
  EXPECT_TRUE(window->font_list_large->selectedItems().isEmpty());
  EXPECT_EQ(qobject_cast<QLabel*>(find("实物字体名标签小"))->text(), QStringLiteral("NoSuchFaceAnywhere"));
}

TEST_F(StartUpTest, ExperimentAreaShowsWhatIsDrawnOnItsCanvas) {
  start();
  window->display_surface.set_pen(1, 0x0000FF);  // red, 0xBBGGRR
  window->display_surface.line(0, 5, 50, 5);
  window->display_canvas->update();
  const QImage shot = window->display_canvas->grab().toImage();
  EXPECT_EQ(shot.pixelColor(10, 5), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(10, 50), QColor(Qt::white));
  EXPECT_EQ(window->back_canvas->isVisibleTo(window.get()), false);
}

TEST_F(StartUpTest, NoArgumentOpensNoFile) {
  static int calls = 0;
  main_window_hooks.command_line_file = [](const std::string&) { ++calls; };
  start();
  main_window_hooks.command_line_file = nullptr;
  EXPECT_EQ(calls, 0);
}

TEST_F(StartUpTest, ClosingTheWindowEndsTheLoopWithCodeZero) {
  start();
  window->show();
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  EXPECT_EQ(application().exec(), 0);
}

}  // namespace

TEST(ToolkitTranslationTest, FileDialogTextsComeInChinese) {
  application();
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(dir + QStringLiteral("/qtbase_zh_CN.qm"))) GTEST_SKIP() << "no Chinese toolkit texts installed";
  ASSERT_EQ(install_toolkit_translation(), 1);
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
            QStringLiteral("%1 already exists.\nDo you want to replace it?"));
}
