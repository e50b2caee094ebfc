// The board window on the offscreen platform: its form and layout, the
// component box, the toolbar and menus, and drawing through real mouse events.
#include "board/qt_board_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/model.h"
#include "board/board_globals.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/testdata/board_places.h"
#include "files/file_hooks.h"
#include "platform/testdata/memory_limit.h"
#include "board/qt_board_window_parts.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/preferences.h"
#include "platform/qt_text.h"
#include "platform/testdata/form_stop_message.h"
#include "base/test_printers.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "board_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

std::vector<std::string> calls;

class BoardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    root = fs::temp_directory_path() / ("mrv_board_window_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The preferences of this test stay in its own folder.
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    init_global_data();
    reset_board_ui();
    calls.clear();
    platform_hooks.message_box = [](const MessageRequest& r) {
      calls.push_back("message " + r.text);
      return 0;
    };
    board_window_hooks = BoardWindowHooks{};
    board_window_hooks.message = show_message;  // as the wiring fills it
    board_window_hooks.open_file = [] { calls.push_back("open 2"); };
    board_window_hooks.save_file = [] { calls.push_back("save 2"); };
    board_window_hooks.save_picture = [] { calls.push_back("picture 2"); };
    board_window_hooks.open_help = [] { calls.push_back("help"); };
    file_hooks.open_diagram_window = [] { calls.push_back("open diagram"); };
    file_hooks.raise_diagram_window = [] { calls.push_back("raise diagram"); };
    file_hooks.build_simplified_diagram = [](int source) { calls.push_back("build " + std::to_string(source)); };
    board_window_hooks.open_parameter_dialog = [] { calls.push_back("dialog " + experiment.edit_purpose); };
    board_window_hooks.focus_experiment_area = [] { calls.push_back("focus area"); };
    board_window_hooks.raise_main_window = [] { calls.push_back("raise main"); };
  }
  void TearDown() override {
    if (board_window) delete board_window;
    QApplication::processEvents();
    board_window_hooks = BoardWindowHooks{};
    file_hooks.open_diagram_window = nullptr;
    file_hooks.raise_diagram_window = nullptr;
    file_hooks.build_simplified_diagram = nullptr;
    platform_hooks.message_box = nullptr;
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }

  BoardWindow& open() {
    open_board_window();
    QApplication::processEvents();
    EXPECT_NE(board_window, nullptr);
    return *board_window;
  }

  void send(QEvent::Type type, Point p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p.x, p.y), QPointF(p.x, p.y), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(board_window->front_canvas, &e);
  }
  void click(Point p) {
    send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  void move(Point p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
  void right_click(Point p) {
    send(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
  }
  // The pixel of grid node (c, r) on 前绘画板.
  static Point node(int c, int r) { return board_node_px(c, r); }
  static QWidget* control(const std::string& name) { return find_control(kBoardFormName, name); }
  static QRect place(const std::string& name) {
    QWidget* c = control(name);
    return c ? c->geometry() : QRect();
  }
  // Button k of the component box: checked, and showing which entry.
  static std::vector<int> checked_buttons() {
    std::vector<int> out;
    for (size_t i = 0; i < board_window->box_buttons.size(); ++i)
      if (board_window->box_buttons[i]->isChecked()) out.push_back(static_cast<int>(i) + 1);
    return out;
  }

  fs::path root;
};

TEST_F(BoardWindowTest, OpensAtItsSizeWithItsControlsInPlace) {
  // What an earlier opening left is not kept.
  board_ui.board_drawing_colour = 0x00FF00;
  board_ui.board_grid_visible = 0;
  BoardWindow& w = open();
  EXPECT_EQ(qt_text("电路图手绘板"), w.windowTitle());
  EXPECT_EQ(w.size(), QSize(kBoardClientWidth, kBoardClientHeight));
  EXPECT_EQ(w.y(), 0);
  EXPECT_EQ(board_ui.board_window_not_minimized, 1);

  // The form's fixed controls.
  const struct {
    const char* name;
    QRect rect;
  } fixed[] = {
      {"手绘_选择", {5, 98, 77, 24}},     {"手绘_删除", {5, 122, 77, 24}},     {"手绘_导线", {5, 146, 77, 24}},
      {"手绘导线标签", {14, 156, 30, 2}}, {"手绘上下标签", {62, 194, 23, 24}}, {"手绘父按钮", {5, 220, 77, 24}},
      {"元件箱顶标签", {4, 193, 75, 24}}, {"工具箱顶标签", {8, 70, 72, 24}},
  };
  for (const auto& f : fixed) EXPECT_EQ(place(f.name), f.rect) << f.name;

  // The layout for the form's 850 x 655: the canvas fills the room left of
  // the tab control, which ends at the client's right edge.
  EXPECT_EQ(place("前绘画板"), QRect(84, 68, 621, 507));
  EXPECT_EQ(place("后绘画板"), QRect(84, 68, 621, 507));
  EXPECT_FALSE(w.back_canvas->isVisible());
  EXPECT_EQ(place("手绘选择夹"), QRect(707, 62, 135, 512));
  EXPECT_EQ(place("手绘提示超级编辑框"), QRect(4, 578, 835, 40));
  EXPECT_EQ(w.toolbar->width(), 850);
  // The colour bars sit at the bottom of their pages, inside them.
  for (const char* bar : {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"}) {
    const QWidget* page = w.tabs->currentWidget();  // the others follow when shown
    EXPECT_GT(place(bar).top(), 420) << bar;
    EXPECT_LE(place(bar).bottom(), page->height()) << bar;
    EXPECT_EQ(place(bar).size(), QSize(130, 24)) << bar;
  }
  EXPECT_EQ(w.back_surface.width(), 621);
  EXPECT_EQ(w.front_surface.height(), 507);
  // The grid of that canvas, and its lines drawn on the front canvas.
  EXPECT_EQ(board_ui.board_grid_cols, 18);
  EXPECT_EQ(board_ui.board_grid_rows, 14);
  EXPECT_EQ(board_ui.board_grid_left, 40);
  EXPECT_EQ(board_ui.board_grid_top, 43);

  // The component box: 14 buttons for a 507-px canvas, the paging label shown.
  ASSERT_EQ(w.box_buttons.size(), 14u);
  EXPECT_EQ(place("元件箱底标签").height(), 24 * 14 + 36);
  for (size_t k = 1; k <= w.box_buttons.size(); ++k) {
    EXPECT_EQ(w.box_buttons[k - 1]->geometry(), QRect(5, 220 + 24 * (static_cast<int>(k) - 1), 77, 24));
    EXPECT_EQ(control_tag(w.box_buttons[k - 1]), std::to_string(k));
  }
  EXPECT_TRUE(w.page_label->isVisible());
  EXPECT_EQ(checked_buttons(), std::vector<int>{1});
  EXPECT_EQ(board_ui.board_tool, "电源");
  EXPECT_EQ(board_ui.board_drawing_colour, 0);  // black
  EXPECT_EQ(board_ui.board_grid_visible, 1);
  EXPECT_EQ(w.tabs->currentIndex(), 0);
  EXPECT_EQ(mouse.board_element_hint, std::string(kBoardElementHint));

  // The preferences with nothing stored.
  EXPECT_EQ(board_ui.board_names_in_circles, 1);
  EXPECT_EQ(board_ui.board_show_slider_mark, 0);
  EXPECT_TRUE(w.menu_item("元件名写在圆圈内")->isChecked());
  EXPECT_FALSE(w.menu_item("显示标识P")->isChecked());
  EXPECT_TRUE(w.menu_item("隐藏标识P")->isChecked());
  EXPECT_EQ(gbk_text(qobject_cast<QLineEdit*>(control("手绘箭刃编辑框"))->text()), "15");
  EXPECT_EQ(gbk_text(qobject_cast<QLineEdit*>(control("手绘箭柄编辑框"))->text()), "3");

  // The annotation page: the hint box's face and the editor font's size,
  // the program's usual 宋体 of 9 points, in the captions and the editor.
  EXPECT_EQ(gbk_text(qobject_cast<QLabel*>(control("手绘字体名标签"))->text()), "宋体");
  EXPECT_EQ(gbk_text(qobject_cast<QLabel*>(control("手绘字体大小标签"))->text()), "9");
  EXPECT_EQ(board_ui.board_annotation_editor_font.name, "宋体");
  EXPECT_EQ(board_ui.board_annotation_editor_font.size, 9);
  EXPECT_EQ(w.annotation_editor->font().pointSize(), 9);
}

TEST_F(BoardWindowTest, CannotBeMadeSmallerThanItsLeastSize) {
  BoardWindow& w = open();
  w.resize(300, 200);
  QApplication::processEvents();
  EXPECT_GE(w.height() + kFormFrameHeight, kBoardMinimumHeight);
  EXPECT_GE(w.width() + kFormFrameWidth, kBoardMinimumWidth);
}

// Canvases of a size memory cannot hold leave the board without them, so
// nothing is drawn on pictures that have no pixels; a size that can be had
// gives them back.
TEST_F(BoardWindowTest, CanvasesMemoryCannotHoldLeaveTheBoardUndrawn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator stops the program where an allocation would fail";
#else
  BoardWindow& w = open();
  ASSERT_EQ(board_surfaces.back, &w.back_surface);
  // Hidden, the window takes a new size at once and the handler is called
  // here, with no painting of the window in between.
  w.hide();
  board_ui.board_window_not_minimized = 1;
  const QSize designed = w.size();
  w.resize(4000, 3000);  // canvases of some 3,800 x 2,850 pixels, 43 MB each
  {
    const MemoryLimit limit(16u << 20);
    ASSERT_TRUE(limit.set());
    handle_board_window_resized();
  }
  EXPECT_EQ(board_surfaces.back, nullptr);
  EXPECT_EQ(board_surfaces.front, nullptr);
  w.resize(designed);
  handle_board_window_resized();
  EXPECT_EQ(board_surfaces.back, &w.back_surface);
  EXPECT_EQ(board_surfaces.front, &w.front_surface);
  EXPECT_GT(w.back_surface.width(), 0);
  EXPECT_EQ(w.front_surface.width(), w.back_surface.width());
#endif
}

TEST_F(BoardWindowTest, ComponentBoxPagesAndFollowsTheWindowHeight) {
  BoardWindow& w = open();
  ASSERT_EQ(w.box_buttons.size(), 14u);
  toggle_board_box_page();
  EXPECT_EQ(board_ui.board_box_scroll, 1);  // entries 2 to 15
  w.box_buttons[0]->click();
  EXPECT_EQ(board_ui.board_tool, "开关");
  w.box_buttons[13]->click();
  EXPECT_EQ(board_ui.board_tool, "箭头");
  EXPECT_EQ(w.tabs->currentIndex(), 2);
  EXPECT_EQ(checked_buttons(), std::vector<int>{14});
  toggle_board_box_page();
  EXPECT_EQ(board_ui.board_box_scroll, 0);  // entries 1 to 14
  EXPECT_EQ(checked_buttons(), std::vector<int>{});

  // The annotation entry turns to page 2 with the text pointer and an empty hint.
  w.box_buttons[13]->click();
  EXPECT_EQ(board_ui.board_tool, "注释");
  EXPECT_EQ(w.tabs->currentIndex(), 1);
  EXPECT_EQ(w.front_canvas->cursor().shape(), Qt::IBeamCursor);
  EXPECT_TRUE(w.hint_box->toPlainText().isEmpty());

  // Enlarged with the last entries in view: they stay in view while some
  // are hidden; once all 15 fit, the label goes and entries 1 to 15 show.
  toggle_board_box_page();
  w.resize(w.width(), w.height() + 10);
  QApplication::processEvents();
  EXPECT_EQ(w.box_buttons.size(), 14u);
  EXPECT_EQ(board_ui.board_box_scroll, 1);
  w.resize(w.width(), 700);
  QApplication::processEvents();
  EXPECT_EQ(w.box_buttons.size(), 15u);
  EXPECT_FALSE(w.page_label->isVisible());
  EXPECT_EQ(board_ui.board_box_scroll, 0);
  EXPECT_EQ(checked_buttons(), std::vector<int>{14});
  // Smaller again: the surplus buttons go from the last one.
  w.resize(w.width(), kBoardClientHeight);
  QApplication::processEvents();
  EXPECT_EQ(w.box_buttons.size(), 14u);
  EXPECT_EQ(board_ui.board_tool_buttons.size(), 14u);
}

TEST_F(BoardWindowTest, PlaceAndWireThroughMouseEventsDrawOnTheCanvas) {
  BoardWindow& w = open();
  const QImage before = w.front_surface.image().copy();
  // The power supply (the tool at opening) centred on node (4, 4): its
  // terminals lie on nodes (3, 4) and (5, 4).
  click(node(4, 4));
  ASSERT_EQ(board.board_elements.size(), 1u);
  EXPECT_EQ(board.board_elements[0].id, "电源1");
  // A resistor from the component box, centred on node (10, 4).
  w.box_buttons[5]->click();
  ASSERT_EQ(board_ui.board_tool, "电阻");
  click(node(10, 4));
  ASSERT_EQ(board.board_elements.size(), 2u);

  // The wire tool: from the supply's right terminal to the resistor's left one.
  qobject_cast<QPushButton*>(control("手绘_导线"))->click();
  ASSERT_EQ(board_ui.board_tool, "导线");
  EXPECT_EQ(checked_buttons(), std::vector<int>{});
  click(node(5, 4));
  move(node(7, 4));
  EXPECT_EQ(board_ui.board_wire_drawing, 1);
  click(node(9, 4));
  EXPECT_EQ(board_ui.board_wire_drawing, 0);
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_wires[0].points, (std::vector<Point>{{5, 4}, {9, 4}}));

  // The wire is on the front canvas: dark pixels along row 4 between the two.
  const QImage& after = w.front_surface.image();
  int drawn = 0;
  for (int x = node(6, 4).x; x <= node(8, 4).x; ++x) {
    const int y = node(6, 4).y;
    if (qGray(after.pixel(x, y)) < 100 && qGray(before.pixel(x, y)) >= 100) ++drawn;
  }
  EXPECT_GT(drawn, 40);

  // A double click reaches only the double-click handler: with the select
  // tool on empty space nothing is placed or removed.
  right_click(node(14, 10));
  EXPECT_EQ(board_ui.board_tool, "");
  send(QEvent::MouseButtonPress, node(14, 10), Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, node(14, 10), Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, node(14, 10), Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, node(14, 10), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(board.board_elements.size(), 2u);
  EXPECT_EQ(board.board_wires.size(), 1u);
  EXPECT_TRUE(w.front_canvas->hasMouseTracking());
}

TEST_F(BoardWindowTest, MenusAndToolbarCarryTheirCommands) {
  BoardWindow& w = open();
  for (const char* caption : {"开始新的手绘", "打开手绘文件", "保存手绘文件", "保存当前手绘图", "生成简化电路图",
                              "元件名写在圆圈内", "元件名写在圆圈外", "显示正负极", "隐藏正负极", "显示元件名",
                              "隐藏元件名", "显示标识P", "隐藏标识P", "一键恢复默认值", "退出", "使用帮助"})
    EXPECT_NE(w.menu_item(caption), nullptr) << caption;
  ASSERT_EQ(w.menu_toolbar->actions().size(), 2);
  const char* menu_buttons[] = {"文件&F", "帮助&H"};
  const QKeySequence menu_keys[] = {QKeySequence(Qt::ALT | Qt::Key_F), QKeySequence(Qt::ALT | Qt::Key_H)};
  for (int i = 0; i < 2; ++i) {
    auto* button = qobject_cast<QToolButton*>(w.menu_toolbar->widgetForAction(w.menu_toolbar->actions()[i]));
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->text(), qt_text(menu_buttons[i]));
    EXPECT_EQ(button->shortcut(), menu_keys[i]);
  }

  const QList<QAction*> buttons = w.toolbar->actions();
  ASSERT_EQ(buttons.size(), 11);
  const struct {
    int index;
    const char* caption;
    const char* tip;
  } captions[] = {{1, "开始", "清空并开始新的手绘"}, {2, "打开", "打开手绘文件"},     {3, "保存", "保存手绘文件"},
                  {5, "手绘图", "保存当前手绘图"},   {6, "电路图", "生成简化电路图"}, {7, "实验室", "转回实验室"},
                  {9, "帮助", "详细使用帮助"},       {10, "退出", "退出手绘板"}};
  for (const auto& c : captions) {
    EXPECT_EQ(buttons[c.index]->text(), qt_text(c.caption)) << c.index;
    EXPECT_EQ(buttons[c.index]->toolTip(), qt_text(c.tip)) << c.index;
  }
  for (int separator : {0, 4, 8}) EXPECT_TRUE(buttons[separator]->isSeparator());

  buttons[2]->trigger();
  buttons[3]->trigger();
  buttons[5]->trigger();
  buttons[7]->trigger();
  buttons[9]->trigger();
  w.menu_item("打开手绘文件")->trigger();
  w.menu_item("保存手绘文件")->trigger();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"open 2", "save 2", "picture 2", "raise main", "help", "open 2", "save 2"}));

  // The diagram: opened when none is drawn, else raised and drawn again.
  calls.clear();
  buttons[6]->trigger();
  EXPECT_EQ(instruments.diagram_source, 2);
  instruments.diagram_drawn = 1;
  w.menu_item("生成简化电路图")->trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"open diagram", "raise diagram", "build 2"}));

  // A preference item checks itself, unchecks its partner and redraws.
  w.menu_item("隐藏元件名")->trigger();
  EXPECT_EQ(board_ui.board_show_names, 0);
  EXPECT_TRUE(w.menu_item("隐藏元件名")->isChecked());
  EXPECT_FALSE(w.menu_item("显示元件名")->isChecked());

  // 开始 empties the drawing.
  click(node(4, 4));
  ASSERT_EQ(board.board_elements.size(), 1u);
  buttons[1]->trigger();
  EXPECT_TRUE(board.board_elements.empty());
}

// Every item of 手绘习惯设置 sets its switch, stores its key ("Z" on, empty
// off), checks itself and unchecks its partner; 一键恢复默认值 then gives the
// switches back their defaults: names in the circles, the poles and names
// shown, no P.
TEST_F(BoardWindowTest, EveryHabitItemSetsItsSwitchAndOneItemRestoresThemAll) {
  BoardWindow& w = open();
  const struct {
    const char* item;
    const char* partner;
    const char* key;
    int BoardUi::*flag;
    int on;
  } items[] = {
      {"元件名写在圆圈外", "元件名写在圆圈内", "XSDBDJ", &BoardUi::board_names_in_circles, 0},
      {"元件名写在圆圈内", "元件名写在圆圈外", "XSDBDJ", &BoardUi::board_names_in_circles, 1},
      {"隐藏正负极", "显示正负极", "XSZFJ", &BoardUi::board_show_poles, 0},
      {"显示正负极", "隐藏正负极", "XSZFJ", &BoardUi::board_show_poles, 1},
      {"隐藏元件名", "显示元件名", "XSSHM", &BoardUi::board_show_names, 0},
      {"显示元件名", "隐藏元件名", "XSSHM", &BoardUi::board_show_names, 1},
      {"显示标识P", "隐藏标识P", "XSPBS", &BoardUi::board_show_slider_mark, 1},
      {"隐藏标识P", "显示标识P", "XSPBS", &BoardUi::board_show_slider_mark, 0},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(c.item);
    w.menu_item(c.item)->trigger();
    EXPECT_EQ(board_ui.*c.flag, c.on);
    EXPECT_EQ(read_preference(c.key, "<none>"), c.on ? "Z" : "");
    EXPECT_TRUE(w.menu_item(c.item)->isChecked());
    EXPECT_FALSE(w.menu_item(c.partner)->isChecked());
  }
  for (const char* item : {"元件名写在圆圈外", "隐藏正负极", "隐藏元件名", "显示标识P"}) w.menu_item(item)->trigger();
  w.menu_item("一键恢复默认值")->trigger();
  for (const char* item : {"元件名写在圆圈内", "显示正负极", "显示元件名", "隐藏标识P"})
    EXPECT_TRUE(w.menu_item(item)->isChecked()) << item;
  for (const char* item : {"元件名写在圆圈外", "隐藏正负极", "隐藏元件名", "显示标识P"})
    EXPECT_FALSE(w.menu_item(item)->isChecked()) << item;
  EXPECT_EQ(read_preference("XSDBDJ", "<none>"), "Z");
  EXPECT_EQ(read_preference("XSPBS", "<none>"), "");
}

// The annotation editor on the canvas: opened by a press with the annotation
// tool, stored by a toolbar click; blanks only store nothing.
TEST_F(BoardWindowTest, AnnotationTypedOnTheCanvasIsStoredByAToolbarClick) {
  BoardWindow& w = open();
  w.box_buttons[13]->click();  // 注释
  ASSERT_EQ(board_ui.board_annotation_input, 1);
  click(node(6, 6));
  ASSERT_FALSE(w.annotation_editor->isHidden());
  EXPECT_EQ(w.annotation_editor->parentWidget(), w.front_canvas);
  w.annotation_editor->setPlainText(QString::fromUtf16(u"电源\n正极"));
  w.toolbar->actions().at(3)->trigger();  // 保存 stores the annotation first
  EXPECT_TRUE(w.annotation_editor->isHidden());
  EXPECT_TRUE(w.annotation_editor->toPlainText().isEmpty());
  ASSERT_EQ(board.board_annotations.size(), 1u);
  EXPECT_EQ(board.board_annotations[0].text, "电源\r\n正极");
  EXPECT_EQ(calls, std::vector<std::string>{"save 2"});

  click(node(8, 8));
  ASSERT_FALSE(w.annotation_editor->isHidden());
  w.annotation_editor->setPlainText(QString::fromUtf16(u" \u3000 "));
  handle_board_menu_bar_click(1);
  EXPECT_TRUE(w.annotation_editor->isHidden());
  EXPECT_EQ(board.board_annotations.size(), 1u);
  w.help_menu->hide();
}

TEST_F(BoardWindowTest, NameBoxOpensTheDialogOnlyForASelectedElement) {
  open();
  calls.clear();
  QWidget* box = control("名称编辑框");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  EXPECT_TRUE(calls.empty());
  click(node(4, 4));
  ASSERT_EQ(board.selected_board_element, 1);
  QApplication::sendEvent(box, &press);
  EXPECT_EQ(calls, std::vector<std::string>{"dialog 修改手绘元件名称"});
}

TEST_F(BoardWindowTest, ClosingDiscardsTheDrawingAndReopeningStartsAfresh) {
  BoardWindow& w = open();
  click(node(4, 4));
  w.box_buttons[5]->click();
  toggle_board_box_page();
  ASSERT_EQ(board.board_elements.size(), 1u);
  calls.clear();
  w.close();
  QApplication::processEvents();
  EXPECT_EQ(board_window, nullptr);
  EXPECT_TRUE(board.board_elements.empty());
  EXPECT_EQ(board.board_serial_counters[1], 0);
  EXPECT_EQ(board_surfaces.back, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"focus area"});

  BoardWindow& again = open();
  EXPECT_EQ(board_ui.board_tool, "电源");
  EXPECT_EQ(board_ui.board_box_scroll, 0);
  EXPECT_EQ(again.box_buttons.size(), 14u);
  EXPECT_EQ(checked_buttons(), std::vector<int>{1});
  // The power supply can be placed again as 电源1.
  click(node(4, 4));
  ASSERT_EQ(board.board_elements.size(), 1u);
  EXPECT_EQ(board.board_elements[0].id, "电源1");
}

// A control the window's code names but the form lacks (or has of another
// kind) is a fault found while the window is built: the program stops and
// names it, where it once bound its handlers to nothing.
TEST_F(BoardWindowTest, ControlMissingFromTheFormStopsTheProgram) {
  open();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_NE(board_qt::named("手绘_选择"), nullptr);
  EXPECT_EQ(board_qt::required_as<QPushButton>("手绘_选择"), board_qt::named("手绘_选择"));
  EXPECT_DEATH(board_qt::required("手绘_选则"), says_only("form BoardWindow has no control named 手绘_选则"));
  EXPECT_DEATH(board_qt::required_as<QSpinBox>("手绘_选择"),
               says_only("form BoardWindow has no QSpinBox named 手绘_选择"));
  EXPECT_DEATH(board_qt::named("手绘_选则"), says_only("form BoardWindow has no control named 手绘_选则"));
}

}  // namespace

// The chosen tool must be told from the others at a glance: the box buttons
// are almost covered by their pictures, so the checked face carries a frame
// of its own colour (as the main window's tool buttons do), on the form's
// button and on every copy of it.
TEST_F(BoardWindowTest, CheckedToolButtonsShowAFrameOfTheirOwn) {
  BoardWindow& w = open();
  w.show();
  QApplication::processEvents();
  ASSERT_GE(w.box_buttons.size(), 2u);
  auto frame_colour = [](QWidget* b) { return b->grab().toImage().pixelColor(0, b->height() / 2); };
  auto bluish = [](const QColor& c) { return c.blue() - c.red() > 40; };
  // Button 1 (电源) is checked at creation; button 2 is a copy and is not.
  ASSERT_TRUE(w.box_buttons[0]->isChecked());
  EXPECT_TRUE(bluish(frame_colour(w.box_buttons[0])));
  EXPECT_FALSE(bluish(frame_colour(w.box_buttons[1])));
  w.box_buttons[1]->click();
  QApplication::processEvents();
  EXPECT_TRUE(bluish(frame_colour(w.box_buttons[1])));
  EXPECT_FALSE(bluish(frame_colour(w.box_buttons[0])));
  auto* wire = qobject_cast<QPushButton*>(control("手绘_导线"));
  ASSERT_NE(wire, nullptr);
  wire->click();
  QApplication::processEvents();
  EXPECT_TRUE(wire->isChecked());
  EXPECT_TRUE(bluish(frame_colour(wire)));
}

// The arrow-type spinner is the only place that shows the type: it shows the
// stored type when the window opens and the new type after every step.
TEST_F(BoardWindowTest, ArrowTypeSpinnerShowsTheCurrentType) {
  write_preference("SHJLX", "1");
  BoardWindow& w = open();
  (void)w;
  auto* spin = qobject_cast<QSpinBox*>(control("手绘箭头调节器"));
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(board_ui.board_arrow_type, 1);
  EXPECT_EQ(spin->text().toStdString(), "1");
  const struct {
    int step;
    int type;
  } steps[] = {{1, 0}, {1, 1}, {-1, 0}, {-1, 1}, {-1, 0}};
  for (const auto& s : steps) {
    spin->stepBy(s.step);
    QApplication::processEvents();
    EXPECT_EQ(board_ui.board_arrow_type, s.type);
    EXPECT_EQ(read_preference("SHJLX", ""), std::to_string(s.type));
    EXPECT_EQ(spin->text().toStdString(), std::to_string(s.type));
  }
}

// A hand-edited settings file: the window's spinner and boxes show the arrow
// settings brought into the spinners' ranges (the largest int as a type is
// the solid type; a blade of 15 allows a shaft of at most 15 / 2 - 3 = 4),
// and each press of the type spinner switches to the other type.
TEST_F(BoardWindowTest, ArrowPageShowsHandEditedSettingsWithinTheSpinnersRanges) {
  write_preference("SHJLX", "2147483647");
  write_preference("SHJBC", "40000");
  open();
  auto* spin = qobject_cast<QSpinBox*>(control("手绘箭头调节器"));
  auto* blade_box = qobject_cast<QLineEdit*>(control("手绘箭刃编辑框"));
  auto* shaft_box = qobject_cast<QLineEdit*>(control("手绘箭柄编辑框"));
  ASSERT_TRUE(spin && blade_box && shaft_box);
  EXPECT_EQ(spin->text().toStdString(), "0");
  EXPECT_EQ(blade_box->text().toStdString(), "15");
  EXPECT_EQ(shaft_box->text().toStdString(), "4");
  for (const int step : {1, -1, -1}) {
    const int before = spin->value();
    spin->stepBy(step);
    QApplication::processEvents();
    EXPECT_EQ(spin->value(), 1 - before);
    EXPECT_EQ(board_ui.board_arrow_type, 1 - before);
    EXPECT_EQ(read_preference("SHJLX", ""), std::to_string(1 - before));
  }
  EXPECT_EQ(read_preference("SHJBC", ""), "40000");  // stored anew only by its own spinner
}

// The captions of the settings pages are read in full: none is cut off by
// the width of its label.
TEST_F(BoardWindowTest, SettingsPageCaptionsFitTheirLabels) {
  open();
  for (const char* name :
       {"手绘网格标签", "名称标签", "类别标签", "手绘字体名项目标签", "手绘字体大小项目标签", "粗体项标签",
        "倾斜项标签", "下划线项标签", "手绘箭类标签", "手绘箭刃标签", "手绘箭柄标签"}) {
    auto* label = qobject_cast<QLabel*>(control(name));
    ASSERT_NE(label, nullptr) << name;
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(needed, label->contentsRect().width()) << name;
  }
}

// A number typed into the board's arrow boxes, stepped by the spinner beside
// it: cut to an integer, plus the step, then kept within the range, for any
// number typed.
namespace {

struct BoardArrowBoxCase {
  const char* name;
  bool blade;  // the blade box and spinner, else the shaft's
  const char* typed;
  int step;
  int blade_after, shaft_after;
};
void PrintTo(const BoardArrowBoxCase& c, std::ostream* os) { *os << c.name; }

class BoardArrowBoxes : public BoardWindowTest, public ::testing::WithParamInterface<BoardArrowBoxCase> {};

// The board opens with nothing stored: blade 15 (shaft limit 4), shaft 3.
TEST_P(BoardArrowBoxes, SpinnerStepsTheTypedNumberWithinTheRange) {
  const BoardArrowBoxCase& c = GetParam();
  open();
  auto* blade_box = qobject_cast<QLineEdit*>(control("手绘箭刃编辑框"));
  auto* shaft_box = qobject_cast<QLineEdit*>(control("手绘箭柄编辑框"));
  auto* spin = qobject_cast<QSpinBox*>(control(c.blade ? "手绘箭刃调节器" : "手绘箭粗调节器"));
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(blade_box->text(), QStringLiteral("15"));
  ASSERT_EQ(shaft_box->text(), QStringLiteral("3"));
  (c.blade ? blade_box : shaft_box)->setText(QString::fromLatin1(c.typed));
  if (c.step > 0) spin->stepUp();
  else spin->stepDown();
  EXPECT_EQ(board_ui.board_arrow_blade_length, c.blade_after);
  EXPECT_EQ(board_ui.board_arrow_shaft_width, c.shaft_after);
  EXPECT_EQ(blade_box->text(), QString::number(c.blade_after));
  EXPECT_EQ(shaft_box->text(), QString::number(c.shaft_after));
  EXPECT_EQ(spin->value(), 0);  // back in the middle for the next press
}

INSTANTIATE_TEST_SUITE_P(
    TypedAndStepped, BoardArrowBoxes,
    ::testing::Values(BoardArrowBoxCase{"BladeHugeUp", true, "99999999999", 1, 30, 3},
                      BoardArrowBoxCase{"BladeHugeDown", true, "99999999999", -1, 30, 3},
                      BoardArrowBoxCase{"BladeHugeNegativeDown", true, "-99999999999", -1, 10, 2},
                      BoardArrowBoxCase{"BladeHugeNegativeUp", true, "-99999999999", 1, 10, 2},
                      BoardArrowBoxCase{"BladeIntMaxUp", true, "2147483647", 1, 30, 3},
                      BoardArrowBoxCase{"BladeIntMinDown", true, "-2147483648", -1, 10, 2},
                      BoardArrowBoxCase{"BladeUpToTheTop", true, "29", 1, 30, 3},
                      BoardArrowBoxCase{"BladeUpAtTheTop", true, "30", 1, 30, 3},
                      BoardArrowBoxCase{"BladeDownToTheBottom", true, "11", -1, 10, 2},
                      BoardArrowBoxCase{"BladeDownAtTheBottom", true, "10", -1, 10, 2},
                      BoardArrowBoxCase{"BladeFractionCut", true, "15.9", 1, 16, 3},
                      BoardArrowBoxCase{"BladeNotANumber", true, "abc", 1, 10, 2},
                      BoardArrowBoxCase{"ShaftHugeUp", false, "99999999999", 1, 15, 4},
                      BoardArrowBoxCase{"ShaftHugeDown", false, "99999999999", -1, 15, 4},
                      BoardArrowBoxCase{"ShaftHugeNegativeDown", false, "-99999999999", -1, 15, 1},
                      BoardArrowBoxCase{"ShaftHugeNegativeUp", false, "-99999999999", 1, 15, 1},
                      BoardArrowBoxCase{"ShaftIntMaxUp", false, "2147483647", 1, 15, 4},
                      BoardArrowBoxCase{"ShaftUpToTheLimit", false, "3", 1, 15, 4},
                      BoardArrowBoxCase{"ShaftUpAtTheLimit", false, "4", 1, 15, 4},
                      BoardArrowBoxCase{"ShaftDownToOne", false, "2", -1, 15, 1},
                      BoardArrowBoxCase{"ShaftDownAtOne", false, "1", -1, 15, 1}),
    [](const ::testing::TestParamInfo<BoardArrowBoxCase>& info) { return std::string(info.param.name); });

}  // namespace
