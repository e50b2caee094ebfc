/*
 * Checks what the main window looks like and does once start-up has run, against a real toolkit
 * application but a throwaway settings directory. The fixture gives a test a fresh model and
 * store; the test then usually builds the window and calls the created handler directly, without
 * showing it. Tests that need real layout show the window and pump the event loop before they
 * measure. Stored values must be written, and some hooks replaced, before the start. The last two
 * tests need no window and check the toolkit translation and the desktop entry.
 */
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
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_window.h"
#include "base/hooks.h"
#include "board/board_globals.h"
#include "board/qt_board_window.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/window_layout.h"
#include "model/catalogue.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "model/model.h"
#include "platform/preferences.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"
#include "platform/testdata/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// The first call builds the application and later calls return the same one, since the toolkit
// allows a single instance per process. argc and argv are static because QApplication keeps
// referring to them for as long as it lives. The object is never deleted, so widgets can be
// created and destroyed by test after test.
QApplication& application() {
  static int argc = 1;
  static char name[] = "app_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    // The application has to exist before the platform layer is initialised; both happen once,
    // inside the static's initialiser.
    auto* a = new QApplication(argc, argv);
    init_platform();
    return a;
  }();
  return *app;
}

// A fresh program: empty model, an empty per-user store of its own, and the
// main window after its start-up. The hooks its start-up fills and the
// palette (its slots, and the settings panel's page that a tab turns)
// outlive the window, and are left as found.
class StartUpTest : public ::testing::Test {
 protected:
  // The application comes first because no widget may be made without it. The two snapshots are
  // taken after init_global_data, so TearDown puts back the state as that call left it, not as an
  // earlier test left it.
  void SetUp() override {
    application();
    // The process id and the test's name keep runs in parallel from sharing a store; a leftover
    // directory of the same name is removed before use.
    root = fs::temp_directory_path() / ("mrv_startup_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    init_global_data();
    hooks_found = save_hook_values();
    palette_found = palette;
  }
  // The window goes first, while the hooks and palette it ran with are still in place. Restoring
  // them before that would let its destruction meet values that belong to no window.
  void TearDown() override {
    window.reset();
    restore_hook_values(hooks_found);
    palette = palette_found;
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }
  // Leaves the window unshown: its created handler is called directly and no event loop runs.
  // Tests that depend on real sizes or on deferred work must call show() and process events
  // themselves.
  void start() {
    window = std::make_unique<MainWindow>();
    handle_main_window_created();
  }
  QWidget* find(const char* name) { return find_control(kMainFormName, name); }
  void expect_usage_texts_read_to_their_end(size_t size);
  fs::path root;
  std::unique_ptr<MainWindow> window;
  // Both snapshots are plain values assigned back whole in TearDown, so a test that fails half-way
  // still leaves the next one clean hooks.
  HookValues hooks_found;
  PaletteState palette_found;
};

TEST_F(StartUpTest, EmptyStoreStartsMaximisedWithThePowerSupplyTool) {
  experiment.drawing_colour = 0x00FF00;  // start-up sets it whatever it held
  start();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Marvolant V5.7"));
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(experiment.current_tool, "电源");
  EXPECT_EQ(experiment.drawing_colour, 0);  // black until a colour bar is pressed
  EXPECT_EQ(experiment.toolbox_size, 20);
  // The tool table is read from index 1, so its last entry is at toolbox_size itself: 20 tools
  // occupy 1 to 20.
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
  // With portable settings off, the store lies under XDG_CONFIG_HOME, which SetUp pointed at the
  // test's own directory.
  EXPECT_EQ(preferences_store_path(), (root / "marvolant/mrvlntlab.ini").string());
}

TEST_F(StartUpTest, SettingsPanelOnItsFirstPagesAndLargeByDefault) {
  start();
  auto* small = qobject_cast<QTabWidget*>(find("实物选择夹小"));
  auto* large = qobject_cast<QTabWidget*>(find("实物选择夹大"));
  small->setCurrentIndex(2);  // start-up must turn it back even if moved before
  // Runs the whole start-up a second time on the same window, so this also shows that the handler
  // can be repeated.
  handle_main_window_created();
  EXPECT_EQ(small->currentIndex(), 0);
  EXPECT_EQ(large->currentIndex(), 0);
  // isVisibleTo asks whether the panel would appear if the window were shown. Plain isVisible
  // would be false for both twins here, because the window itself is not up.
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
  // Without this choice the four writes below would not be sure to land in the store that start-up
  // reads.
  choose_preferences_store(run_directory());  // the store start-up will choose
  write_preference("XSDMB", "1");
  // A value that names none of the four menu items leaves all of them unchecked, as the loop below
  // expects; it is not replaced by a default.
  write_preference("DXCX", "bad");
  write_preference("SWJRC", "22");
  // Unlike the value above, an unknown one here is replaced: start-up stores 全部显示 over it and
  // checks the matching menu item.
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
  // Rectangles are x, y, width, height in the coordinates of each control's own parent, before any
  // resize has laid the window out. The menu bar starts at -16 with a height of 40, so 24 pixels
  // of it remain below its parent's top edge.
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
  // For these controls the size alone is checked, not the position.
  EXPECT_EQ(find("实物元件彩条框大")->size(), QSize(195, 36));
  EXPECT_EQ(find("实物注释彩条框小")->size(), QSize(130, 24));
  EXPECT_EQ(find("实物问对框小")->size(), QSize(12, 12));
  EXPECT_EQ(find("实物问对框大")->size(), QSize(19, 20));
  EXPECT_EQ(find("实物箭头画板小")->size(), QSize(57, 32));
  EXPECT_EQ(find("实物箭头画板大")->size(), QSize(101, 32));
  EXPECT_EQ(find("实物注释编辑框")->parentWidget(), find("显示画板"));
  EXPECT_EQ(qobject_cast<QLabel*>(find("元件设置标签大"))->text(), QString::fromUtf16(u"当前元件设置"));
  EXPECT_EQ(qobject_cast<QLabel*>(find("电压标签小"))->text(), QString::fromUtf16(u"电压(Ⅴ)："));
  EXPECT_EQ(find("显示画板")->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(find("实物元件彩条框小")->cursor().hotSpot(), QPoint(11, 26));
}

TEST_F(StartUpTest, MenuLettersAreAcceleratorsOfTheMenuButtons) {
  start();
  // Static, so that the hook's lambda can write to it without a capture. It starts at -1, which is
  // no button's index.
  static int popped = -1;
  main_window_hooks.menu_toolbar_button = [](int index) { popped = index; };
  const struct {
    const char* name;
    const char16_t* caption;
    QKeySequence keys;
  } buttons[] = {{"文件按钮", u"文件&F", QKeySequence(Qt::ALT | Qt::Key_F)},
                 {"帮助按钮", u"帮助&H", QKeySequence(Qt::ALT | Qt::Key_H)}};
  // The toolkit makes the letter after & the button's Alt shortcut, so 文件&F must answer to Alt+F.
  // Each button is then clicked, and the hook must receive its position in the toolbar, 0 or 1.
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
  // The text box gives its line breaks back as a bare \n while the stored hint has \r\n, so the
  // hint is converted before the two are compared.
  EXPECT_EQ(gbk_text(hint->toPlainText()), gbk_replace_all(experiment.tool_hint, "\r\n", "\n"));
  EXPECT_TRUE(hint->isReadOnly());
  // Equal base and window colours make the read-only box blend into the window instead of looking
  // like an input field.
  EXPECT_EQ(hint->palette().color(QPalette::Base), hint->palette().color(QPalette::Window));
}

TEST_F(StartUpTest, ToolbarEndsWithTheExitButton) {
  start();
  // The separator at the front counts as an action, so the indexes passed to the toolbar hook
  // include it: 开始 is 1, 帮助 is 9 and 退出 is 10.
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
  // Adding the four style flags checks them together: with flags of 0 or 1, the sum is 0 just when
  // none is set.
  EXPECT_EQ(mouse.annotation_font.bold + mouse.annotation_font.italic + mouse.annotation_font.underline +
                mouse.annotation_font.strikeout,
            0);
  EXPECT_EQ(qobject_cast<QLabel*>(find("实物字体名标签大"))->text(), qt_text("宋体"));
  EXPECT_EQ(qobject_cast<QLabel*>(find("实物字体大小标签小"))->text(), QStringLiteral("9"));
  QListWidget* list = window->font_list_small;
  ASSERT_GT(list->count(), 0);
  // Families are appended to both lists in step, so equal counts and equal current rows mean that
  // both twins point at the same face.
  EXPECT_EQ(list->count(), window->font_list_large->count());
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), qt_text("宋体"));
  EXPECT_EQ(window->font_list_large->currentRow(), list->currentRow());
  EXPECT_GT(mouse.annotation_pad_width, 0);
  EXPECT_GT(mouse.annotation_line_height, 0);
}

TEST_F(StartUpTest, HintFontMissingFromTheFontListsSelectsNoItem) {
  // start() is not used here, because the hint box's font has to be changed between building the
  // window and the two font steps.
  window = std::make_unique<MainWindow>();
  QFont absent = window->hint_box->font();
  absent.setFamily(QStringLiteral("NoSuchFaceAnywhere"));
  // The font is set on the document and on the current character format, as the annotation font is
  // read from the latter.
  window->hint_box->document()->setDefaultFont(absent);
  window->hint_box->setCurrentFont(absent);
  // The lists are filled before the font is taken, so an empty selection below comes from a name
  // that matches no entry and not from empty lists.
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
  // grab() renders the widget into a picture even though the window was never shown. The line runs
  // along y = 5 from x = 0 to 50, so (10, 5) lies on it, while (10, 50) lies well below and must
  // still be background.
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

// 电机时钟 runs from the start, one tick every 100 ms.
TEST_F(StartUpTest, TheAnimationTimerRunsATickEveryTenthOfASecond) {
  start();
  ASSERT_NE(window->motor_clock, nullptr);
  EXPECT_TRUE(window->motor_clock->isActive());
  EXPECT_EQ(window->motor_clock->interval(), 100);
}

TEST_F(StartUpTest, ClosingTheWindowEndsTheLoopWithCodeZero) {
  start();
  window->show();
  // A zero timer fires once exec() is running, so the window closes from inside the loop. Closing
  // the last visible window is what makes exec() return; were it to stay open, this test would
  // hang.
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  EXPECT_EQ(application().exec(), 0);
}

// A store that cannot be written (a file-size limit stops every write, even
// for root) while start-up rewrites a bad stored value: the message comes
// once the window is up, without a click, and only once in the run.
TEST_F(StartUpTest, AStoreThatCannotBeWrittenAtStartIsToldOnceTheWindowIsUp) {
  choose_preferences_store(run_directory());  // the store start-up will choose
  // The bad value has to be stored before the limit is set, since afterwards no write succeeds.
  ASSERT_EQ(write_preference("XSYJBQ", "乱码"), 1);
  static std::vector<std::string> shown;
  // The static keeps its contents if the test is repeated in one process, so it is emptied first.
  shown.clear();
  platform_hooks.message_box = [](const MessageRequest& r) {
    shown.push_back(r.text);
    return 0;
  };
  std::vector<std::string> before_the_window, window_up;
  {
    // The limit lives in this inner block, so that the hook is reset and the results are compared
    // after its scope has ended.
    const FileSizeLimit limit(10);
    ASSERT_TRUE(limit.set());
    start();
    // Copies are kept at each stage because the checks come after the block. The list must be
    // empty after start-up, hold one message after the first round of events, and still hold one
    // after the second failed write.
    before_the_window = shown;
    window->show();
    QApplication::processEvents();
    window_up = shown;
    window->menu_item("小面板")->trigger();  // stores XSDMB, which fails again
    QApplication::processEvents();
  }
  platform_hooks.message_box = nullptr;

  EXPECT_TRUE(before_the_window.empty());
  EXPECT_EQ(window_up, std::vector<std::string>{kPreferencesNotSavedMessage});
  EXPECT_EQ(shown, std::vector<std::string>{kPreferencesNotSavedMessage});
  EXPECT_EQ(read_preference("XSYJBQ", ""), "乱码") << "the store is as it was";
}

// The part of a control that its containers leave in view, in its own
// coordinates.
QRect part_in_view(const QWidget* control) {
  // Starts from the whole control and cuts it down by each ancestor in turn, up to the window. If
  // a label sits at y = -40 in a viewport 50 high, the viewport's corner maps to y = 40 in the
  // label, and rows 40 to 89 remain.
  QRect r = control->rect();
  for (const QWidget* p = control->parentWidget(); p; p = p->parentWidget())
    r &= QRect(control->mapFrom(p, QPoint(0, 0)), p->size());
  return r;
}

// A usage text reads to its end: scrolled as far as it goes (where it sits in
// a scrolled area), its last line is in view and clear of the colour bar at
// the foot of its page, and no line runs past the right edge.
void expect_text_reads_to_its_end(QLabel* label, const QWidget* colour_bar, const std::string& where) {
  // A failed ASSERT leaves this helper but not its caller, so the remaining cases are still
  // measured.
  ASSERT_NE(label, nullptr) << where;
  QScrollArea* area = nullptr;
  // Stops at the nearest enclosing scroll area; the pointer stays null for a label that is in
  // none, and then nothing is scrolled.
  for (QWidget* p = label->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QScrollArea*>(p);
  if (area) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  ASSERT_FALSE(label->text().isEmpty()) << where;
  // The height the wrapped text needs at the label's present width, less the bottom margin, is
  // where its last line ends. A needed height of 200 with a margin of 6 gives 194.
  const int text_end = label->heightForWidth(label->width()) - label->contentsMargins().bottom();
  const QRect shown = part_in_view(label);
  // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence the
  // + 1: text ending at 200 fits a view whose bottom() is 199.
  EXPECT_LE(text_end, shown.bottom() + 1) << where;
  // Label and colour bar may have different parents, so the text's end is first mapped into the
  // bar's parent, which must be an ancestor of the label.
  EXPECT_LE(label->mapTo(colour_bar->parentWidget(), QPoint(0, text_end)).y(), colour_bar->y()) << where;
  EXPECT_EQ(shown.left(), 0) << where;
  EXPECT_EQ(shown.width(), label->width()) << where;
}

// Outer window sizes: the window's least, its form's, 1366 x 768, and the
// client area of a frameless window maximised on a 1366 x 768 screen.
std::vector<QSize> classroom_sizes(QSize least, QSize form) {
  // The last entry adds the frame because resize_outer takes it off again, leaving a client area
  // of exactly 1366 x 768.
  return {least, form, {1366, 768}, {1366 + kFormFrameWidth, 768 + kFormFrameHeight}};
}

// The maximised state that start-up sets is cleared first, so that the requested size can take
// effect. The events are processed here so that the layout has followed before the caller
// measures.
void resize_outer(QWidget* window, QSize outer) {
  window->setWindowState(Qt::WindowNoState);
  window->resize(outer.width() - kFormFrameWidth, outer.height() - kFormFrameHeight);
  QApplication::processEvents();
}

// Every kind of the palette (and every state with a text of its own) in
// either panel size, at one of the classroom sizes (the window resized
// through the sizes before it, as a user turning from one to the next).
void StartUpTest::expect_usage_texts_read_to_their_end(size_t size) {
  start();
  window->show();
  QApplication::processEvents();
  struct Case {
    std::string kind;
    int state;
  };
  std::vector<Case> cases;
  for (int i = 1; i <= experiment.toolbox_size; ++i) {
    const std::string& kind = experiment.toolbox_tools[i];
    if (kind == "注释" || kind == "箭头") continue;
    // The power supply has 8 states with texts of their own, the two double meters 3 each, and
    // every other kind 1.
    const int states = kind == "电源" ? 8 : kind == "流表双" || kind == "压表双" ? 3 : 1;
    for (int state = 0; state < states; ++state) cases.push_back({kind, state});
  }
  // The 20 tools less annotation and arrow give 18 kinds; the extra states add 7, 2 and 2, for 29
  // cases. A tool added to the box fails here until its states are considered.
  ASSERT_EQ(cases.size(), 18u + 7 + 2 + 2);
  for (const Case& c : cases) {
    // The model starts empty and gets one component per case in the same order, so case i is
    // component i + 1 in the call to show_in_settings_panel below.
    Component record;
    init_component_record(c.kind, experiment.components, 1, 1, 100, 100, record);
    record.state = c.state;
    experiment.components.push_back(record);
  }
  const std::vector<QSize> sizes = classroom_sizes({850, 650}, {850, 655});
  // Runs through the smaller indexes only: size 0 goes straight to its target, size 3 passes
  // through the three before it.
  for (size_t before = 0; before < size; ++before) resize_outer(window.get(), sizes[before]);
  const QSize outer = sizes[size];
  resize_outer(window.get(), outer);
  for (size_t i = 0; i < cases.size(); ++i) {
    show_in_settings_panel(1, static_cast<int>(i) + 1);
    for (const char* twin : {"小", "大"}) {
      set_settings_panel_size(std::string(twin) == "小" ? 1 : 0);
      QApplication::processEvents();
      const std::string where = cases[i].kind + " " + std::to_string(cases[i].state) + " " + twin + " at " +
                                std::to_string(outer.width()) + "x" + std::to_string(outer.height());
      // Makes sure that the panel really followed the window before the text is judged. At the
      // form's height of 655 this gives 512, the height the panel has in the form.
      ASSERT_EQ(find((std::string("实物选择夹") + twin).c_str())->height(), outer.height() - 143) << where;
      expect_text_reads_to_its_end(qobject_cast<QLabel*>(find((std::string("说明标签") + twin).c_str())),
                                   find((std::string("实物元件彩条框") + twin).c_str()), where);
    }
  }
}

// The argument is an index into classroom_sizes. Each size is a test of its own, so it starts from
// a fresh window and model.
TEST_F(StartUpTest, EveryUsageTextReadsToItsEndAtTheLeastSize) { expect_usage_texts_read_to_their_end(0); }

TEST_F(StartUpTest, EveryUsageTextReadsToItsEndAtTheFormsSize) { expect_usage_texts_read_to_their_end(1); }

TEST_F(StartUpTest, EveryUsageTextReadsToItsEndAt1366x768) { expect_usage_texts_read_to_their_end(2); }

TEST_F(StartUpTest, EveryUsageTextReadsToItsEndMaximisedOn1366x768) { expect_usage_texts_read_to_their_end(3); }

// Every element kind of the board, at each size.
TEST_F(StartUpTest, EveryBoardUsageTextReadsToItsEndAtClassroomSizes) {
  start();
  window->show();
  QApplication::processEvents();
  open_board_window();
  QApplication::processEvents();
  ASSERT_NE(board_window, nullptr);
  auto board_control = [](const char* name) { return find_control(kBoardFormName, name); };
  std::vector<std::string> kinds;
  for (int i = 1; i <= board_ui.board_box_size; ++i)
    if (board_ui.board_box_tools[i] != "注释" && board_ui.board_box_tools[i] != "箭头")
      kinds.push_back(board_ui.board_box_tools[i]);
  // Guards against an empty or shortened tool table, with which the loops below would pass without
  // checking much.
  ASSERT_EQ(kinds.size(), 13u);
  for (const std::string& kind : kinds) {
    BoardElement e;
    init_component_record(kind, board.board_elements, 0, 1, 0, 0, e);
    board.board_elements.push_back(e);
  }
  // The board's constants are client sizes, while resize_outer expects outer ones, so the frame is
  // added.
  const QSize board_form(kBoardClientWidth + kFormFrameWidth, kBoardClientHeight + kFormFrameHeight);
  for (const QSize& outer : classroom_sizes({kBoardMinimumWidth, kBoardMinimumHeight}, board_form)) {
    resize_outer(board_window, outer);
    for (size_t i = 0; i < kinds.size(); ++i) {
      show_in_settings_panel(2, static_cast<int>(i) + 1);
      QApplication::processEvents();
      const std::string where =
          "board " + kinds[i] + " at " + std::to_string(outer.width()) + "x" + std::to_string(outer.height());
      // Confirms that the board took the requested height; otherwise the text would be judged at
      // some other size.
      ASSERT_EQ(board_window->height(), outer.height() - kFormFrameHeight) << where;
      expect_text_reads_to_its_end(qobject_cast<QLabel*>(board_control("手绘元说明标签")),
                                   board_control("手绘元件彩条框"), where);
    }
  }
  // The fixture destroys just the main window, so the board opened here is deleted by the test
  // itself.
  delete board_window;
}

// An open font list shows every face name whole, however narrow the page
// (within the screen); closed, it is back at its form place and size.
TEST_F(StartUpTest, OpenFontListsShowEveryNameWhole) {
  start();
  window->show();
  QApplication::processEvents();
  open_board_window();
  QApplication::processEvents();
  ASSERT_NE(board_window, nullptr);
  struct Drop {
    const char* form;
    const char* label;  // pressed to open and to close the list
    const char* list;
    const char* tabs;
    int panel_size;  // 1 small, 0 large, -1 the board
  } drops[] = {{kMainFormName, "实物字体名标签小", "实物字体名列表框小", "实物选择夹小", 1},
               {kMainFormName, "实物字体名标签大", "实物字体名列表框大", "实物选择夹大", 0},
               {kBoardFormName, "手绘字体名标签", "手绘字体名列表框", "手绘选择夹", -1}};
  // Sends the press straight to the label, with no real pointer involved. sendEvent does not take
  // ownership, so the event can live on the stack.
  auto press = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.list);
    // The panel size is chosen before the tab is turned, because only one of the two twins is in
    // view at a time. The board has a single panel and skips this.
    if (d.panel_size >= 0) set_settings_panel_size(d.panel_size);
    qobject_cast<QTabWidget*>(find_control(d.form, d.tabs))->setCurrentIndex(1);
    QApplication::processEvents();
    auto* list = find_control_as<QListWidget>(d.form, d.list);
    ASSERT_NE(list, nullptr);
    // Size and parent are noted while the list is closed; the end of the loop checks that closing
    // it restores both, even if opening moved it to another parent.
    const QSize closed = list->size();
    QWidget* container = list->parentWidget();
    ASSERT_GT(list->count(), 1);
    press(find_control(d.form, d.label));
    ASSERT_TRUE(list->isVisible());
    const int screen = list->screen()->availableGeometry().width();
    EXPECT_LE(list->width(), screen);
    // The list's rectangle is mapped into its window, which must contain it entirely: a list that
    // is wide enough but runs over the window's edge fails.
    const QRect on_window(list->mapTo(list->window(), QPoint(0, 0)), list->size());
    EXPECT_TRUE(list->window()->rect().contains(on_window));
    int widest = 0, cut = 0;
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem* item = list->item(i);
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(item->text()));
      if (list->visualItemRect(item).width() > list->viewport()->width()) ++cut;
    }
    // A list already as wide as the screen cannot grow further, so long names may be cut there.
    // The checks for whole names apply just to a narrower one.
    if (list->width() < screen) {
      EXPECT_GE(list->viewport()->width(), widest);
      EXPECT_EQ(cut, 0) << "of " << list->count();
      EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    }
    press(find_control(d.form, d.label));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->parentWidget(), container);
    EXPECT_EQ(list->size(), closed);
  }
  delete board_window;
}

}  // namespace

TEST(ToolkitTranslationTest, FileDialogTextsComeInChinese) {
  application();
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The toolkit's translations are a separate install on many systems, so their absence skips the
  // test instead of failing it.
  if (!QFile::exists(dir + QStringLiteral("/qtbase_zh_CN.qm"))) GTEST_SKIP() << "no Chinese toolkit texts installed";
  ASSERT_EQ(install_toolkit_translation(), 1);
  // translate() returns the source text when it finds no translation, so a result that differs
  // proves that one was loaded. Context and source must match the toolkit's own character for
  // character, or the lookup finds nothing.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
            QStringLiteral("%1 already exists.\nDo you want to replace it?"));
}

// The menu entry that the package installs and the program's windows name
// each other: the windows' X11 class (the toolkit's application name) is the
// entry's StartupWMClass, and the application's desktop file name is the
// entry's, whatever name the program was started by (this test's is its own).
TEST(DesktopEntryTest, WindowsCarryTheClassAndNameOfTheMenuEntry) {
  application();
  name_program_for_the_desktop();
  // The entry is read from the source tree through a path fixed at build time, so no installed
  // package is needed.
  const fs::path entry = fs::path(MARVOLANT_SOURCE_DIR) / "packaging" / "org.marvolant.Marvolant.desktop";
  std::ifstream in(entry);
  ASSERT_TRUE(in) << entry;
  std::string line, wm_class;
  // Takes what follows the = on a line that starts with the key; should the key appear twice, the
  // later line wins.
  while (std::getline(in, line))
    if (line.rfind("StartupWMClass=", 0) == 0) wm_class = line.substr(line.find('=') + 1);
  EXPECT_FALSE(wm_class.empty()) << "the entry names no StartupWMClass";
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), wm_class);
  // The toolkit holds the desktop file name without its suffix, so .desktop is added before
  // comparing it with the file's name.
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString() + ".desktop", entry.filename().string());
}
