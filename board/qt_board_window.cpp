#include "board/qt_board_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "base/hooks.h"
#include "model/model.h"
#include "base/numbers.h"
#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_move.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/board_transforms.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/picture_loading.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"

BoardWindow* board_window = nullptr;
BoardWindowCalls board_window_calls;
REGISTER_HOOK(board_window_calls.open_file);
REGISTER_HOOK(board_window_calls.save_file);
REGISTER_HOOK(board_window_calls.save_picture);
REGISTER_HOOK(board_window_calls.open_help);
REGISTER_HOOK(board_window_calls.open_diagram_window);
REGISTER_HOOK(board_window_calls.raise_diagram_window);
REGISTER_HOOK(board_window_calls.build_diagram);
REGISTER_HOOK(board_window_calls.open_parameter_dialog);
REGISTER_HOOK(board_window_calls.focus_experiment_area);
REGISTER_HOOK(board_window_calls.raise_main_window);

const char* const kBoardElementHint =
    "  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。\r\n"
    "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。\r\n"
    "  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。\r\n"
    "  （右击绘图区可快速切换到选择工具）";

namespace {

// ---- the form ------------------------------------------------------------------

constexpr int kPageWidth = 131;  // the groups on the pages of 手绘选择夹
constexpr int kGroupHeight = 486;
constexpr int kBarWidth = 130, kBarHeight = 24;
constexpr int kTabsWidth = 135;

std::vector<FormControlRow> make_rows() {
  std::vector<FormControlRow> rows = {
      {"菜单工具条", "toolbar", "", 0, -16, 784, 40, ""},
      {"文件按钮", "button", "菜单工具条", 0, 0, 45, 40, "文件&F"},
      {"帮助按钮", "button", "菜单工具条", 0, 0, 45, 40, "帮助&H"},
      {"手绘工具条", "toolbar", "", 0, 20, 556, 48, ""},
      {"工具箱底标签", "label", "", 0, 69, 85, 109, ""},
      {"工具箱顶标签", "label", "", 8, 70, 72, 24, "工具箱"},
      {"手绘_选择", "option", "", 5, 98, 77, 24, "选择"},
      {"手绘_删除", "option", "", 5, 122, 77, 24, "删除"},
      {"手绘_导线", "option", "", 5, 146, 77, 24, "导线"},
      {"手绘导线标签", "label", "", 14, 156, 30, 2, ""},
      {"元件箱底标签", "label", "", 0, 192, 87, 60, ""},
      {"元件箱顶标签", "label", "", 4, 193, 75, 24, "\r\n元件箱"},
      {"手绘上下标签", "label", "", 62, 194, 23, 24, ""},
      {"手绘父按钮", "option", "", 5, 220, 77, 24, ""},
      {"后绘画板", "canvas", "", 84, 68, 621, 502, ""},
      {"前绘画板", "canvas", "", 84, 68, 621, 502, ""},
      {"手绘注释编辑框", "memo", "前绘画板", 578, 466, 32, 24, ""},
      {"手绘选择夹", "tabs", "", 710, 62, kTabsWidth, 528, ""},
      {"手绘元件页", "page", "手绘选择夹", 0, 0, 0, 0, "元件"},
      {"手绘注释页", "page", "手绘选择夹", 0, 0, 0, 0, "注释"},
      {"手绘箭头页", "page", "手绘选择夹", 0, 0, 0, 0, "箭头"},
      // Page 1: the selected element.
      {"手绘元件分组框", "group", "手绘元件页", 0, 0, kPageWidth, kGroupHeight, ""},
      {"手绘元件设置标签", "label", "手绘元件分组框", 0, 0, kPageWidth, 20, "当前元件设置"},
      {"手绘网格标签", "label", "手绘元件分组框", 2, 34, 108, 16, "显示虚线网格："},
      {"手绘问对框", "picture", "手绘元件分组框", 113, 36, 12, 12, ""},
      {"名称标签", "label", "手绘元件分组框", 2, 58, 40, 18, "名称："},
      {"名称编辑框", "edit", "手绘元件分组框", 44, 56, 84, 20, ""},
      {"类别标签", "label", "手绘元件分组框", 2, 82, 40, 18, "类别："},
      {"类别编辑框", "edit", "手绘元件分组框", 44, 80, 84, 20, ""},
      {"逆时针标签", "label", "手绘元件分组框", 4, 108, 123, 20, "逆时针旋转90度"},
      {"顺时针标签", "label", "手绘元件分组框", 4, 130, 123, 20, "顺时针旋转90度"},
      {"上下翻标签", "label", "手绘元件分组框", 4, 152, 123, 20, "上下翻转"},
      {"左右翻标签", "label", "手绘元件分组框", 4, 174, 123, 20, "左右翻转"},
      {"手绘元件说明标签", "label", "手绘元件分组框", 0, 200, kPageWidth, 20, "当前元件说明"},
      {"手绘元说明标签", "label", "手绘元件分组框", 2, 222, kPageWidth - 4, 234, ""},
      {"手绘元件彩条框", "picture", "手绘元件分组框", 0, kGroupHeight - kBarHeight, kBarWidth, kBarHeight, ""},
      // Page 2: the annotation font.
      {"手绘注释分组框", "group", "手绘注释页", 0, 0, kPageWidth, kGroupHeight, ""},
      {"手绘注释设置标签", "label", "手绘注释分组框", 0, 0, kPageWidth, 20, "当前注释设置"},
      {"手绘字体名项目标签", "label", "手绘注释分组框", 2, 26, 70, 18, "字体名称："},
      {"手绘字体名标签", "label", "手绘注释分组框", 74, 24, 35, 20, "宋体"},
      {"手绘字体名下拉标签", "label", "手绘注释分组框", 109, 24, 20, 20, "▼"},
      {"手绘字体大小项目标签", "label", "手绘注释分组框", 2, 50, 70, 18, "字体大小："},
      {"手绘字体大小标签", "label", "手绘注释分组框", 74, 48, 35, 20, "9"},
      {"手绘字大小下拉标签", "label", "手绘注释分组框", 109, 48, 20, 20, "▼"},
      {"粗体项标签", "label", "手绘注释分组框", 2, 74, 70, 18, "是否粗体："},
      {"粗体标签", "label", "手绘注释分组框", 74, 72, 35, 20, "否"},
      {"倾斜项标签", "label", "手绘注释分组框", 2, 98, 70, 18, "是否倾斜："},
      {"倾斜标签", "label", "手绘注释分组框", 74, 96, 35, 20, "否"},
      {"下划线项标签", "label", "手绘注释分组框", 2, 122, 72, 18, "是否下划线："},  // six characters
      {"下划线标签", "label", "手绘注释分组框", 74, 120, 35, 20, "否"},
      {"手绘注释彩条框", "picture", "手绘注释分组框", 0, kGroupHeight - kBarHeight, kBarWidth, kBarHeight, ""},
      {"手绘字体名列表框", "list", "手绘注释分组框", 64, 44, 65, 200, ""},
      {"手绘字体大小列表框", "list", "手绘注释分组框", 64, 68, 65, 100, ""},
      // Page 3: the arrow settings.
      {"手绘箭头分组框", "group", "手绘箭头页", 0, 0, kPageWidth, kGroupHeight, ""},
      {"手绘画箭头设置标签", "label", "手绘箭头分组框", 0, 0, kPageWidth, 20, "画箭头设置"},
      {"手绘箭类标签", "label", "手绘箭头分组框", 2, 26, 70, 18, "箭类型："},
      {"手绘箭头调节器", "spinner", "手绘箭头分组框", 74, 24, 54, 20, ""},
      {"手绘箭刃标签", "label", "手绘箭头分组框", 2, 50, 70, 18, "箭刃长："},
      {"手绘箭刃编辑框", "edit", "手绘箭头分组框", 74, 48, 36, 20, ""},
      {"手绘箭刃调节器", "spinner", "手绘箭头分组框", 110, 48, 18, 20, ""},
      {"手绘箭柄标签", "label", "手绘箭头分组框", 2, 74, 70, 18, "箭柄粗："},
      {"手绘箭柄编辑框", "edit", "手绘箭头分组框", 74, 72, 36, 20, ""},
      {"手绘箭粗调节器", "spinner", "手绘箭头分组框", 110, 72, 18, 20, ""},
      {"手绘箭头画板", "canvas", "手绘箭头分组框", 2, 100, 60, 32, ""},
      {"手绘箭头彩条框", "picture", "手绘箭头分组框", 0, kGroupHeight - kBarHeight, kBarWidth, kBarHeight, ""},
      {"手绘提示超级编辑框", "rich_edit", "", 4, 576, 825, 40, ""},
  };
  return rows;
}

QWidget* named(const std::string& name) { return find_control(kBoardFormName, name); }
template <class T>
T* named_as(const std::string& name) {
  return qobject_cast<T*>(named(name));
}

QColor colour_of(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void set_background(QWidget* w, const QColor& colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

QPixmap pixmap_of(const Picture& picture) { return QPixmap::fromImage(image_from_picture(picture)); }

Picture builtin(const char* name) { return load_builtin_picture(name); }

QIcon builtin_icon(const char* name) {
  const QImage image = image_from_picture(load_builtin_picture(name), 0xFFFFFF);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// ---- events of the controls ------------------------------------------------------

struct Handlers {
  std::function<void(QMouseEvent*)> press, release, move, double_click;
  std::function<void()> focus_out;
};

// One filter per control holds its handlers; a handled mouse event goes no
// further.
class ControlEvents : public QObject {
 public:
  using QObject::QObject;
  Handlers handlers;

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (handlers.press) {
          handlers.press(static_cast<QMouseEvent*>(event));
          return true;
        }
        break;
      case QEvent::MouseButtonRelease:
        if (handlers.release) {
          handlers.release(static_cast<QMouseEvent*>(event));
          return true;
        }
        break;
      case QEvent::MouseButtonDblClick:
        if (handlers.double_click) {
          handlers.double_click(static_cast<QMouseEvent*>(event));
          return true;
        }
        if (handlers.press) {
          handlers.press(static_cast<QMouseEvent*>(event));
          return true;
        }
        break;
      case QEvent::MouseMove:
        if (handlers.move) handlers.move(static_cast<QMouseEvent*>(event));
        break;
      case QEvent::FocusOut:
        if (handlers.focus_out) handlers.focus_out();
        break;
      default:
        break;
    }
    return false;
  }
};

Handlers& on(QWidget* w) {
  static Handlers nobody;
  if (!w) return nobody = Handlers{};
  // The filter has no meta-object of its own, so it is told apart by its type.
  ControlEvents* filter = nullptr;
  for (QObject* child : w->children())
    if ((filter = dynamic_cast<ControlEvents*>(child))) break;
  if (!filter) {
    filter = new ControlEvents(w);
    w->installEventFilter(filter);
  }
  return filter->handlers;
}
Handlers& on(const std::string& name) { return on(named(name)); }

QPoint at(QMouseEvent* e) { return e->position().toPoint(); }

// The front canvas's mouse events go to the board's mouse state machine. The
// toolkit sends a double click in place of the second press, after the
// first click's press and release: it goes to the double-click handler only.
class FrontCanvasEvents : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    bool handled = true;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) handle_board_left_press(at(e).x(), at(e).y());
        else if (e->button() == Qt::RightButton) handle_board_right_press();
        break;
      }
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) handle_board_double_click(at(e).x(), at(e).y());
        else if (e->button() == Qt::RightButton) handle_board_right_press();
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) handle_board_left_release(at(e).x(), at(e).y());
        break;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        handle_board_mouse_move(at(e).x(), at(e).y());
        break;
      }
      case QEvent::FocusOut:
        // A wire being drawn ends where it is when the canvas loses the focus.
        if (board_ui.board_tool == "导线" && board_ui.board_wire_drawing == 1) finish_board_wire();
        handled = false;
        break;
      default:
        return QObject::eventFilter(watched, event);
    }
    // Rubber bands copy the back canvas without a redraw; show what is there.
    if (auto* w = qobject_cast<QWidget*>(watched)) w->update();
    return handled;
  }
};

// A right press on the annotation editor ends the input and stores the text;
// other presses place the caret as usual.
class EditorRightPress : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      board_ui.board_annotation_input = 0;
      commit_board_annotation_editor();
      return true;
    }
    return false;
  }
};

// ---- the window's controls as the board's state shows them -------------------

QFont editor_qfont(const FontSpec& f) {
  QFont font = font_for(f.name, f.size > 0 ? f.size : 9);
  font.setBold(f.bold != 0);
  font.setItalic(f.italic != 0);
  font.setUnderline(f.underline != 0);
  font.setStrikeOut(f.strikeout != 0);
  return font;
}

void set_text_of(const std::string& name, const std::string& text) {
  QWidget* c = named(name);
  if (auto* l = qobject_cast<QLabel*>(c)) l->setText(display_text(text));
  else if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(qt_text(text));
  else if (auto* t = qobject_cast<QTextEdit*>(c)) t->setPlainText(display_text(text));
}

std::string text_of(const std::string& name) {
  QWidget* c = named(name);
  if (auto* l = qobject_cast<QLabel*>(c)) return gbk_text(l->text());
  if (auto* e = qobject_cast<QLineEdit*>(c)) return gbk_text(e->text());
  return {};
}

void set_check(const char* caption, bool checked) {
  if (!board_window) return;
  if (QAction* a = board_window->menu_item(caption)) a->setChecked(checked);
}

void show_mark(bool grid_shown) {
  if (auto* mark = named_as<ImageView>("手绘问对框"))
    mark->set_image(image_from_picture(builtin(grid_shown ? "mark_1" : "mark_2")));
}

// Copies the settings state into the controls (after every change of it).
void show_board_settings() {
  BoardWindow* w = board_window;
  if (!w) return;
  const BoardSettingsControls& c = board_settings_controls;
  set_text_of("手绘箭刃编辑框", c.blade_text);
  set_text_of("手绘箭柄编辑框", c.shaft_text);
  if (auto* type_spin = named_as<QSpinBox>("手绘箭头调节器")) {
    QSignalBlocker quiet(type_spin);
    type_spin->setValue(board_ui.board_arrow_type == 1 ? 1 : 0);
  }
  set_text_of("手绘字体名标签", c.face_caption);
  set_text_of("手绘字体大小标签", c.size_caption);
  set_text_of("粗体标签", c.bold_caption);
  set_text_of("倾斜标签", c.italic_caption);
  set_text_of("下划线标签", c.underline_caption);
  const char* lists[] = {"手绘字体名列表框", "手绘字体大小列表框"};
  for (int i = 0; i < 2; ++i) {
    QWidget* list = named(lists[i]);
    if (!list) continue;
    if (c.list_visible[i]) {
      list->move(c.list_position[i].x, c.list_position[i].y);
      list->show();
      list->raise();
      list->setFocus();
    } else {
      list->hide();
    }
  }
  const BoardUi& ui = board_ui;
  set_check("元件名写在圆圈内", ui.board_names_in_circles == 1);
  set_check("元件名写在圆圈外", ui.board_names_in_circles != 1);
  set_check("显示正负极", ui.board_show_poles == 1);
  set_check("隐藏正负极", ui.board_show_poles != 1);
  set_check("显示元件名", ui.board_show_names == 1);
  set_check("隐藏元件名", ui.board_show_names != 1);
  set_check("显示标识P", ui.board_show_slider_mark == 1);
  set_check("隐藏标识P", ui.board_show_slider_mark != 1);
  show_mark(ui.board_grid_visible == 1);
  set_background(named("手绘导线标签"), colour_of(ui.board_drawing_colour));
  QPalette p = w->annotation_editor->palette();
  p.setColor(QPalette::Text, colour_of(ui.board_drawing_colour));
  w->annotation_editor->setPalette(p);
  w->annotation_editor->setFont(editor_qfont(ui.board_annotation_editor_font));
  w->arrow_preview->update();
}

QCursor pointer_of(int pointer) {
  switch (pointer) {
    case kBoardPointerIBeam: return standard_cursor(3);
    case kBoardPointerHand: return standard_cursor(14);
    case kBoardPointerColouring: return colouring_cursor();
    case kBoardPointerEraser: return eraser_cursor();
    default: return standard_cursor(1);
  }
}

std::string editor_text() {
  if (!board_window) return {};
  return gbk_text(board_window->annotation_editor->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

int editor_visible() { return board_window && !board_window->annotation_editor->isHidden() ? 1 : 0; }

// Where typed text starts inside the editor, from its top-left corner.
Point editor_caret_position() {
  if (!board_window) return {};
  QPlainTextEdit* e = board_window->annotation_editor;
  QTextCursor at_start = e->textCursor();
  at_start.movePosition(QTextCursor::Start);
  const QRect r = e->cursorRect(at_start);
  const QPoint in_editor = e->viewport()->mapTo(e, r.topLeft());
  return Point{in_editor.x(), in_editor.y()};
}

void uncheck_box_buttons() {
  if (!board_window) return;
  for (QPushButton* b : board_window->box_buttons) b->setChecked(false);
}

void check_tool_buttons(int select, int wire, int erase) {
  const std::pair<const char*, int> buttons[] = {{"手绘_选择", select}, {"手绘_导线", wire}, {"手绘_删除", erase}};
  for (const auto& [name, checked] : buttons)
    if (auto* b = named_as<QPushButton>(name)) b->setChecked(checked != 0);
}

void after_board_copied() {
  if (!board_window) return;
  board_window->front_canvas->update();
  if (editor_visible()) board_window->annotation_editor->viewport()->update();
}

// The board's Qt-free parts reach this window through these while it is open.
void fill_board_hooks(BoardWindow& w) {
  board_surfaces.back = &w.back_surface;
  board_surfaces.front = &w.front_surface;
  board_surfaces.after_copy = after_board_copied;
  board_settings_changed_hook = show_board_settings;
  board_arrow_preview_canvas = &w.arrow_preview_surface;
  board_editor_access.resize = [](int width, int height) {
    if (board_window) board_window->annotation_editor->resize(width, height);
  };
  board_editor_access.caret_at_start = [] {
    if (!board_window) return Point{};
    QPlainTextEdit* e = board_window->annotation_editor;
    e->setFocus();
    QTextCursor c = e->textCursor();
    c.movePosition(QTextCursor::Start);
    e->setTextCursor(c);
    const Point p = editor_caret_position();
    c.movePosition(QTextCursor::End);
    e->setTextCursor(c);
    return p;
  };

  BoardWindowHooks& h = board_window_hooks;
  h.set_board_page = [](int page) {
    if (board_window && page >= 1 && page <= 3) board_window->tabs->setCurrentIndex(page - 1);
  };
  if (!h.message) h.message = [](const std::string& text, const std::string& title) { show_message(text, title); };
  h.set_control_text = set_text_of;
  h.set_pointer = [](const std::string& control, int pointer) {
    if (QWidget* c = named(control)) c->setCursor(pointer_of(pointer));
  };
  h.set_hint_text = [](const std::string& text) { set_text_of("手绘提示超级编辑框", text); };
  h.check_tool_buttons = check_tool_buttons;
  h.uncheck_box_buttons = uncheck_box_buttons;
  h.editor_visible = editor_visible;
  h.show_editor = [](int left, int top, int width, int height, int colour) {
    if (!board_window) return;
    QPlainTextEdit* e = board_window->annotation_editor;
    e->setPlainText(QString());
    QPalette p = e->palette();
    p.setColor(QPalette::Text, colour_of(colour));
    e->setPalette(p);
    e->setGeometry(left, top, width, height);
    e->show();
    e->raise();
    e->setFocus();
  };
  h.hide_editor = [] {
    if (board_window) board_window->annotation_editor->hide();
  };
  h.editor_text = editor_text;
  h.set_editor_text = [](const std::string& text) {
    if (board_window) board_window->annotation_editor->setPlainText(display_text(text));
  };
  h.editor_geometry = [](int& left, int& top, int& width, int& height) {
    left = top = width = height = 0;
    if (!board_window) return;
    const QRect g = board_window->annotation_editor->geometry();
    left = g.x();
    top = g.y();
    width = g.width();
    height = g.height();
  };
  h.editor_caret_position = editor_caret_position;
}

// The window is gone: nothing may reach its controls any more.
void empty_board_hooks() {
  board_surfaces.back = nullptr;
  board_surfaces.front = nullptr;
  board_surfaces.after_copy = nullptr;
  board_settings_changed_hook = nullptr;
  board_arrow_preview_canvas = nullptr;
  board_editor_access = BoardEditorAccess{};
  BoardWindowHooks& h = board_window_hooks;
  h.set_board_page = nullptr;
  h.set_control_text = nullptr;
  h.set_pointer = nullptr;
  h.set_hint_text = nullptr;
  h.check_tool_buttons = nullptr;
  h.uncheck_box_buttons = nullptr;
  h.editor_visible = nullptr;
  h.show_editor = nullptr;
  h.hide_editor = nullptr;
  h.editor_text = nullptr;
  h.set_editor_text = nullptr;
  h.editor_geometry = nullptr;
  h.editor_caret_position = nullptr;
}

void call(void (*f)()) {
  if (f) f();
}

void close_board() {
  if (board_window) board_window->close();
}

// The tag of a component-box button as its number (button k carries k).
int button_number(const QWidget* button) { return to_int(text_to_number(control_tag(button))); }

void show_box_face(QPushButton* button, int entry) {
  const std::vector<Picture>& faces = board_ui.board_box_pictures;
  const bool has_face = entry >= 1 && entry <= static_cast<int>(faces.size()) && faces[entry - 1].width > 0;
  if (has_face) {
    button->setText(QString());
    button->setIcon(QIcon(pixmap_of(faces[entry - 1])));
    button->setIconSize(QSize(71, 23));
  } else {
    button->setIcon(QIcon());
    const std::string tool = entry >= 1 && entry <= 15 ? board_ui.board_box_tools[entry] : std::string();
    button->setText(qt_text(tool));
  }
}

void show_page_label(bool up) {
  if (!board_window) return;
  const Picture& p = up ? board_ui.board_scroll_up_picture : board_ui.board_scroll_down_picture;
  board_window->page_label->setProperty("marvolant_page_up", up);
  if (p.width > 0) {
    board_window->page_label->setPixmap(pixmap_of(p));
  } else {
    board_window->page_label->setText(up ? QString::fromUtf16(u"▲") : QString::fromUtf16(u"▼"));
  }
}

bool page_label_shows_up() {
  return board_window && board_window->page_label->property("marvolant_page_up").toBool();
}

// The face name of the hint box's current character format: the face the
// form gives it, which the toolkit reports under its installed substitute.
std::string hint_box_face_name() {
  if (!board_window) return "宋体";
  const QVariant designed = board_window->hint_box->property("marvolant_face");
  if (designed.isValid()) return designed.toByteArray().toStdString();
  return gbk_text(board_window->hint_box->currentCharFormat().font().family());
}

}  // namespace

const std::vector<FormControlRow>& board_window_form_rows() {
  static const std::vector<FormControlRow> rows = make_rows();
  return rows;
}

// ---- the window --------------------------------------------------------------------

BoardWindow::BoardWindow(QWidget* parent) : QWidget(parent) {
  board_window = this;
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QString::fromUtf16(u"电路图手绘板"));
  resize(kBoardClientWidth, kBoardClientHeight);
  build_form(this, kBoardFormName, board_window_form_rows());

  front_canvas = named_as<ImageView>("前绘画板");
  back_canvas = named_as<ImageView>("后绘画板");
  annotation_editor = named_as<QPlainTextEdit>("手绘注释编辑框");
  hint_box = named_as<QTextEdit>("手绘提示超级编辑框");
  tabs = named_as<QTabWidget>("手绘选择夹");
  toolbar = named_as<QToolBar>("手绘工具条");
  menu_toolbar = named_as<QToolBar>("菜单工具条");
  parent_button = named_as<QPushButton>("手绘父按钮");
  page_label = named_as<QLabel>("手绘上下标签");
  arrow_preview = named_as<ImageView>("手绘箭头画板");

  back_canvas->hide();
  back_canvas->set_image_source(&back_surface.image());
  front_canvas->set_image_source(&front_surface.image());
  arrow_preview->set_image_source(&arrow_preview_surface.image());
  arrow_preview_surface.clear();
  annotation_editor->hide();
  annotation_editor->setFrameStyle(0);
  annotation_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  annotation_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  annotation_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* list : {"手绘字体名列表框", "手绘字体大小列表框"}) named(list)->hide();
  if (auto* sizes = named_as<QListWidget>("手绘字体大小列表框"))
    for (const std::string& size : board_font_sizes()) sizes->addItem(qt_text(size));
  box_buttons = {parent_button};
  set_control_tag(parent_button, "1");

  build_toolbars();
  build_menus();
  style_controls();
  fill_board_hooks(*this);
  connect_controls();
  handle_board_window_created();
}

BoardWindow::~BoardWindow() {
  handle_board_window_destroyed();
  empty_board_hooks();
  if (board_window == this) board_window = nullptr;
}

void BoardWindow::build_toolbars() {
  toolbar->setMovable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  const struct {
    const char* caption;
    const char* tip;
    const char* picture;
  } buttons[] = {
      {"", "", nullptr},
      {"开始", "清空并开始新的手绘", "toolbar_04"},
      {"打开", "打开手绘文件", "toolbar_00"},
      {"保存", "保存手绘文件", "toolbar_07"},
      {"", "", nullptr},
      {"手绘图", "保存当前手绘图", "toolbar_05"},
      {"电路图", "生成简化电路图", "toolbar_01"},
      {"实验室", "转回实验室", "toolbar_08"},
      {"", "", nullptr},
      {"帮助", "详细使用帮助", "toolbar_06"},
      {"退出", "退出手绘板", "toolbar_02"},
  };
  for (const auto& b : buttons) {
    if (!b.picture) {
      toolbar->addSeparator();
      continue;
    }
    QAction* a = toolbar->addAction(builtin_icon(b.picture), qt_text(b.caption));
    a->setToolTip(qt_text(b.tip));
  }
  connect(toolbar, &QToolBar::actionTriggered, this,
          [this](QAction* action) { handle_board_toolbar_click(toolbar->actions().indexOf(action)); });

  menu_toolbar->setMovable(false);
  // The bar reaches 16 pixels above the client area; its buttons sit in the visible part.
  menu_toolbar->setStyleSheet(QStringLiteral("QToolBar { border: none; } QToolButton { margin-top: 16px; }"));
  int index = 0;
  for (const char* name : {"文件按钮", "帮助按钮"}) {
    connect(named_as<QToolButton>(name), &QToolButton::clicked, this, [index] { handle_board_menu_bar_click(index); });
    ++index;
  }
}

void BoardWindow::build_menus() {
  file_menu = new QMenu(QString::fromUtf16(u"文件&F"), this);
  help_menu = new QMenu(QString::fromUtf16(u"帮助&H"), this);
  auto add = [](QMenu* menu, const char* caption, std::function<void()> command) {
    QAction* a = menu->addAction(qt_text(caption));
    QObject::connect(a, &QAction::triggered, a, [command] { command(); });
    return a;
  };
  add(file_menu, "开始新的手绘", [] { clear_hand_drawing_board(); });
  add(file_menu, "打开手绘文件", [] { call(board_window_calls.open_file); });
  add(file_menu, "保存手绘文件", [] { call(board_window_calls.save_file); });
  file_menu->addSeparator();
  add(file_menu, "保存当前手绘图", [] { call(board_window_calls.save_picture); });
  add(file_menu, "生成简化电路图", [] { open_board_diagram(); });
  file_menu->addSeparator();
  QMenu* habits = file_menu->addMenu(QString::fromUtf16(u"手绘习惯设置"));
  const struct {
    const char* title;
    const char* on;
    const char* off;
    void (*set)(int);
  } groups[] = {
      {"电表电动机画法", "元件名写在圆圈内", "元件名写在圆圈外", set_board_names_in_circles},
      {"电表正负极显隐", "显示正负极", "隐藏正负极", set_board_show_poles},
      {"元件名标签显隐", "显示元件名", "隐藏元件名", set_board_show_names},
      {"动触头标识显隐", "显示标识P", "隐藏标识P", set_board_show_slider_mark},
  };
  for (const auto& g : groups) {
    QMenu* sub = habits->addMenu(qt_text(g.title));
    add(sub, g.on, [set = g.set] { set(1); })->setCheckable(true);
    add(sub, g.off, [set = g.set] { set(0); })->setCheckable(true);
  }
  add(habits, "一键恢复默认值", [] { restore_board_default_settings(); });
  file_menu->addSeparator();
  add(file_menu, "退出", close_board);
  add(help_menu, "使用帮助", [] { call(board_window_calls.open_help); });
}

QAction* BoardWindow::menu_item(const std::string& caption) const {
  const QString text = qt_text(caption);
  for (QMenu* menu : {file_menu, help_menu})
    for (QAction* action : menu->findChildren<QAction*>())
      if (action->text() == text && !action->menu()) return action;
  return nullptr;
}

void BoardWindow::style_controls() {
  const QColor palette_ground(128, 160, 128), brown(128, 64, 0);
  set_background(named("工具箱底标签"), palette_ground);
  if (auto* l = named_as<QLabel>("工具箱顶标签")) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  }
  if (auto* l = named_as<QLabel>("元件箱顶标签")) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  }
  page_label->setAlignment(Qt::AlignCenter);
  page_label->setStyleSheet(QStringLiteral("color: white;"));
  const char* const faces[][2] = {{"手绘_选择", "tool_button_1"}, {"手绘_删除", "tool_button_2"},
                                  {"手绘_导线", "tool_button_3"}};
  for (const auto& face : faces) {
    auto* b = named_as<QPushButton>(face[0]);
    const QIcon icon = builtin_icon(face[1]);
    if (!b || icon.isNull()) continue;
    b->setText(QString());
    b->setIcon(icon);
    b->setIconSize(QSize(71, 23));
  }
  named("手绘导线标签")->raise();
  for (const char* title : {"手绘元件设置标签", "手绘元件说明标签", "手绘注释设置标签", "手绘画箭头设置标签"}) {
    auto* l = named_as<QLabel>(title);
    set_background(l, brown);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white;"));
  }
  for (const char* action : {"逆时针标签", "顺时针标签", "上下翻标签", "左右翻标签"}) {
    auto* l = named_as<QLabel>(action);
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    l->setCursor(standard_cursor(14));
  }
  for (const char* drop : {"手绘字体名下拉标签", "手绘字大小下拉标签"}) named_as<QLabel>(drop)->setAlignment(Qt::AlignCenter);
  for (const char* box : {"名称编辑框", "类别编辑框"}) named_as<QLineEdit>(box)->setReadOnly(true);
  hint_box->setReadOnly(true);
  // The form gives the hint box the program's usual face.
  hint_box->setProperty("marvolant_face", QByteArray("宋体"));
  hint_box->setFont(font_for("宋体", 9));
  for (const char* bar : {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"})
    if (auto* view = named_as<ImageView>(bar)) view->set_image(image_from_picture(pictures.colour_bar_bitmap));
  if (QTabBar* bar = tabs->findChild<QTabBar*>())
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
  front_canvas->setFocusPolicy(Qt::ClickFocus);
  // The tool and component-box buttons are almost covered by their pictures,
  // so the toolkit's slightly darker face of a checked button is hard to see:
  // the chosen tool gets a tinted frame, as on the main window. Set on the
  // window, it also reaches the box buttons copied later.
  setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #efefef; border: 1px solid #8c8c8c; border-radius: 2px; }"
      "QPushButton:hover:!checked { background-color: #f8f8f8; }"
      "QPushButton:checked { background-color: #9cc3ee; border: 2px solid #20477a; }"));
}

void BoardWindow::connect_controls() {
  front_canvas->setMouseTracking(true);
  front_canvas->installEventFilter(new FrontCanvasEvents(front_canvas));

  const std::pair<const char*, void (*)()> tools[] = {{"手绘_选择", handle_board_select_button_clicked},
                                                      {"手绘_删除", handle_board_delete_button_clicked},
                                                      {"手绘_导线", handle_board_wire_button_clicked}};
  for (const auto& [name, click] : tools)
    if (auto* b = named_as<QPushButton>(name)) connect(b, &QPushButton::clicked, b, click);
  on("手绘导线标签").press = [](QMouseEvent*) { handle_board_wire_label_pressed(); };
  connect(parent_button, &QPushButton::clicked, parent_button,
          [b = parent_button] { handle_board_box_button_clicked(b); });
  on(page_label).press = [](QMouseEvent*) { toggle_board_box_page(); };

  // The element page.
  on("名称编辑框").press = [](QMouseEvent*) { handle_board_name_box_pressed(); };
  on("逆时针标签").press = [](QMouseEvent*) { rotate_selected_board_element_ccw(); };
  on("顺时针标签").press = [](QMouseEvent*) { rotate_selected_board_element_cw(); };
  on("上下翻标签").press = [](QMouseEvent*) { flip_selected_board_element_vertical(); };
  on("左右翻标签").press = [](QMouseEvent*) { flip_selected_board_element_horizontal(); };
  for (const char* bar : {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"})
    on(bar).press = [](QMouseEvent* e) { pick_board_colour(at(e).x(), at(e).y()); };
  named("手绘元件彩条框")->setMouseTracking(true);
  on("手绘元件彩条框").move = [](QMouseEvent*) { show_board_colour_bar_hint(); };
  named("手绘问对框")->setMouseTracking(true);
  on("手绘问对框").move = [](QMouseEvent*) { show_board_grid_switch_hint(); };
  on("手绘问对框").double_click = [](QMouseEvent*) { toggle_board_grid(); };

  // The annotation page.
  const std::pair<const char*, void (*)(const std::string&)> toggles[] = {
      {"粗体", toggle_board_bold}, {"倾斜", toggle_board_italic}, {"下划线", toggle_board_underline}};
  for (const auto& [base, toggle] : toggles) {
    const std::string value = std::string(base) + "标签";
    auto press = [value, toggle = toggle](QMouseEvent*) { toggle(text_of(value)); };
    on(value).press = press;
    on(std::string(base) + "项标签").press = press;
  }
  const std::tuple<const char*, const char*, int> drops[] = {{"手绘字体名标签", "手绘字体名下拉标签", 0},
                                                           {"手绘字体大小标签", "手绘字大小下拉标签", 1}};
  for (const auto& [label, arrow, list] : drops) {
    auto press = [label = std::string(label), list = list](QMouseEvent*) {
      if (QWidget* l = named(label)) toggle_board_font_list(list, l->x(), l->y());
    };
    on(label).press = press;
    on(arrow).press = press;
  }
  on("手绘字体名列表框").focus_out = [] { hide_board_font_list(0); };
  on("手绘字体大小列表框").focus_out = [] { hide_board_font_list(1); };
  if (auto* names = named_as<QListWidget>("手绘字体名列表框"))
    connect(names, &QListWidget::itemClicked, names,
            [](QListWidgetItem* item) { apply_board_font_name(gbk_text(item->text())); });
  if (auto* sizes = named_as<QListWidget>("手绘字体大小列表框"))
    connect(sizes, &QListWidget::itemClicked, sizes,
            [](QListWidgetItem* item) { apply_board_font_size(gbk_text(item->text())); });
  connect(annotation_editor, &QPlainTextEdit::textChanged, annotation_editor, [] { board_editor_text_changed(); });
  annotation_editor->viewport()->installEventFilter(new EditorRightPress(annotation_editor));

  // The arrow page. The type spinner has no edit box beside it, so it shows
  // the type itself; every step toggles 0 and 1, wrapping at either end.
  if (auto* type_spin = named_as<QSpinBox>("手绘箭头调节器")) {
    type_spin->setRange(0, 1);
    type_spin->setWrapping(true);
    type_spin->setValue(board_ui.board_arrow_type == 1 ? 1 : 0);
    connect(type_spin, &QSpinBox::valueChanged, type_spin, [type_spin](int v) {
      const int shown = board_ui.board_arrow_type == 1 ? 1 : 0;
      if (v == shown) return;
      step_board_arrow_type(v - shown);
      QSignalBlocker quiet(type_spin);
      type_spin->setValue(board_ui.board_arrow_type == 1 ? 1 : 0);
      if (board_window) board_window->arrow_preview->update();
    });
  }
  // The blade and shaft spinners report one step and go back to the middle.
  const std::pair<const char*, int> spinners[] = {{"手绘箭刃调节器", 1}, {"手绘箭粗调节器", 2}};
  for (const auto& [name, which] : spinners) {
    auto* spin = named_as<QSpinBox>(name);
    if (!spin) continue;
    spin->setRange(-1, 1);
    spin->setValue(0);
    connect(spin, &QSpinBox::valueChanged, spin, [spin, which = which](int v) {
      if (v == 0) return;
      spin->blockSignals(true);
      spin->setValue(0);
      spin->blockSignals(false);
      if (which == 1) step_board_arrow_blade(v, text_of("手绘箭刃编辑框"), text_of("手绘箭柄编辑框"));
      else step_board_arrow_shaft(v, text_of("手绘箭柄编辑框"));
      if (board_window) board_window->arrow_preview->update();
    });
  }

  // The hint box: a press there ends the annotation input.
  on(hint_box->viewport()).press = [](QMouseEvent*) {
    board_ui.board_annotation_input = 0;
    commit_board_annotation_editor();
  };
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The desktop reports the new place before the new size.
  handle_board_window_position_changed();
  handle_board_window_resized();
}

void BoardWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  handle_board_window_position_changed();
}

void BoardWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) handle_board_window_position_changed();
}

// ---- creation, layout and destruction ------------------------------------------

void handle_board_window_created() {
  BoardWindow* w = board_window;
  if (!w) return;
  BoardUi& ui = board_ui;
  int screen = screen_width();
  if (screen <= 0 && QGuiApplication::primaryScreen()) screen = QGuiApplication::primaryScreen()->geometry().width();
  const int outer_width = w->width() + kFormFrameWidth;
  w->move(cut_toward_zero(screen / 2.0 - outer_width / 2.0 + 50), 0);

  w->parent_button->setChecked(true);
  ui.board_grid_visible = 1;

  const char* const tools[] = {"电源", "开关", "双掷", "电灯", "电铃", "电阻", "电阻箱", "变阻器",
                               "电动机", "流计单", "流表双", "压表双", "二极管", "注释", "箭头"};
  ui.board_box_pictures.clear();
  for (int i = 1; i <= 15; ++i) {
    ui.board_box_tools[i] = tools[i - 1];
    char name[32];
    std::snprintf(name, sizeof name, "board_box_%02d", i);
    ui.board_box_pictures.push_back(builtin(name));
  }
  ui.board_box_size = 15;
  ui.board_tool_buttons.push_back("手绘父按钮");
  ui.board_scroll_down_picture = builtin("board_page_1");
  ui.board_scroll_up_picture = builtin("board_page_2");
  show_page_label(false);
  ui.board_box_scroll = 0;

  w->tabs->setCurrentIndex(0);
  ui.board_tool = "电源";
  show_mark(true);
  load_board_pictures();
  ui.board_grid_margin = 20;
  ui.board_cell_height = 30;
  ui.board_cell_width = 30;
  ui.board_drawing_colour = 0;
  board.board_wire_draft.points.clear();

  named("手绘元件彩条框")->setCursor(colouring_cursor());
  QPalette p = w->hint_box->palette();
  p.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::Window));
  w->hint_box->setPalette(p);
  for (const char* label : {"元件箱顶标签", "元件箱底标签"}) set_background(named(label), colour_of(0xC08000));

  mouse.board_element_hint = kBoardElementHint;
  fill_board_font_name_list();
  init_board_annotation_font();
  read_board_preferences();
  show_board_settings();
  // The window draws nothing now; the size event that follows lays it out.
}

void handle_board_window_position_changed() {
  if (!board_window) return;
  board_ui.board_window_not_minimized = board_window->isMinimized() ? 0 : 1;
}

void handle_board_window_resized() {
  BoardWindow* w = board_window;
  if (!w || board_ui.board_window_not_minimized == 0) return;
  int width = w->width() + kFormFrameWidth, height = w->height() + kFormFrameHeight;
  // Each limit is met in its turn: the size event the change raises lays out.
  if (height < kBoardMinimumHeight) {
    w->resize(w->width(), kBoardMinimumHeight - kFormFrameHeight);
    return;
  }
  if (width < kBoardMinimumWidth) {
    w->resize(kBoardMinimumWidth - kFormFrameWidth, w->height());
    return;
  }
  const int fx = prefs.frame_extra_width, fy = prefs.frame_extra_height;
  w->menu_toolbar->resize(width, w->menu_toolbar->height());
  w->toolbar->resize(width, w->toolbar->height());
  const int panel_height = height - 143 - fy;
  // The form's numbers put the tab control's right edge 3 px beyond the
  // client area, which cuts off its frame: it is kept inside, and the
  // canvas ends 2 px before it, as on the form.
  int tabs_left = width - 140 - fx;
  if (tabs_left + kTabsWidth > w->width()) tabs_left = std::max(0, w->width() - kTabsWidth);
  w->tabs->setGeometry(tabs_left, w->tabs->y(), w->tabs->width(), panel_height);
  // The bars stay inside the page, below the tabs' own row.
  // (The page's own size follows only when the tab control is next laid out.)
  const int page_height = panel_height - w->tabs->tabBar()->sizeHint().height() - 4;
  for (const char* group : {"手绘元件分组框", "手绘注释分组框", "手绘箭头分组框"})
    if (QWidget* g = named(group)) g->resize(g->width(), std::min(panel_height, page_height));
  const int bar_top = std::min(panel_height, page_height) - kBarHeight;
  for (const char* bar : {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"})
    if (QWidget* b = named(bar)) b->move(b->x(), bar_top);
  if (QWidget* usage = named("手绘元说明标签")) usage->resize(usage->width(), std::max(20, bar_top - 6 - usage->y()));
  int canvas_width = width - 226 - fx;
  if (w->front_canvas->x() + canvas_width > tabs_left - 2) canvas_width = tabs_left - 2 - w->front_canvas->x();
  const int canvas_height = height - 148 - fy;
  for (ImageView* canvas : {w->back_canvas, w->front_canvas}) canvas->resize(canvas_width, canvas_height);
  if (canvas_width > 0 && canvas_height > 0) {
    w->back_surface.resize(canvas_width, canvas_height);
    w->front_surface.resize(canvas_width, canvas_height);
  }
  w->hint_box->setGeometry(w->hint_box->x(), height - 77 - fy, width - 15 - fx, w->hint_box->height());
  lay_out_board_component_box();
  redraw_hand_drawing_board();
}

void lay_out_board_component_box() {
  BoardWindow* w = board_window;
  if (!w) return;
  BoardUi& ui = board_ui;
  int n = (w->front_canvas->height() - 160) / 24;
  if (n > ui.board_box_size) n = ui.board_box_size;
  if (n < 1) n = 1;  // button 1 is the form's own and always stays
  if (QWidget* ground = named("元件箱底标签")) ground->resize(ground->width(), 24 * n + 36);
  std::vector<QPushButton*>& buttons = w->box_buttons;
  while (static_cast<int>(buttons.size()) > n) {
    delete buttons.back();
    buttons.pop_back();
    if (!ui.board_tool_buttons.empty()) ui.board_tool_buttons.pop_back();
  }
  for (int k = static_cast<int>(buttons.size()) + 1; k <= n; ++k) {
    auto* copy = qobject_cast<QPushButton*>(copy_control(kBoardFormName, "手绘父按钮"));
    if (!copy) break;
    copy->setGeometry(5, 220 + 24 * (k - 1), 77, 24);
    set_control_tag(copy, std::to_string(k));
    copy->setChecked(false);
    copy->show();
    QObject::connect(copy, &QPushButton::clicked, copy, [copy] { handle_board_box_button_clicked(copy); });
    buttons.push_back(copy);
    ui.board_tool_buttons.push_back("手绘父按钮" + std::to_string(k));
  }
  const int count = static_cast<int>(buttons.size());
  if (count < ui.board_box_size) {
    w->page_label->show();
    w->page_label->raise();
    if (page_label_shows_up()) ui.board_box_scroll = ui.board_box_size - count;
  } else {
    w->page_label->hide();
    show_page_label(false);
    ui.board_box_scroll = 0;
  }
  refresh_board_component_box();
}

void refresh_board_component_box() {
  BoardWindow* w = board_window;
  if (!w) return;
  const BoardUi& ui = board_ui;
  for (QPushButton* b : w->box_buttons) {
    const int entry = button_number(b) + ui.board_box_scroll;
    show_box_face(b, entry);
    b->setChecked(entry >= 1 && entry <= 15 && ui.board_box_tools[entry] == ui.board_tool);
  }
}

void toggle_board_box_page() {
  BoardWindow* w = board_window;
  if (!w) return;
  w->front_canvas->setFocus();
  BoardUi& ui = board_ui;
  if (ui.board_box_scroll != 0) {
    ui.board_box_scroll = 0;
    show_page_label(false);
  } else {
    ui.board_box_scroll = ui.board_box_size - static_cast<int>(w->box_buttons.size());
    show_page_label(true);
  }
  refresh_board_component_box();
}

void handle_board_box_button_clicked(QWidget* button) {
  const int entry = button_number(button) + board_ui.board_box_scroll;
  if (entry < 1 || entry > 15) return;
  board_ui.board_tool = board_ui.board_box_tools[entry];
  show_board_tool(board_ui.board_tool);
  // The component box and the tool buttons are one group of options.
  check_tool_buttons(0, 0, 0);
  if (board_window)
    for (QPushButton* b : board_window->box_buttons) b->setChecked(b == button);
}

void fill_board_font_name_list() {
  auto* list = named_as<QListWidget>("手绘字体名列表框");
  if (!list) return;
  for (const std::string& face : font_family_names()) list->addItem(qt_text(face));
}

void init_board_annotation_font() {
  BoardWindow* w = board_window;
  if (!w) return;
  const std::string face = hint_box_face_name();
  board_settings_controls.face_caption = face;
  board_ui.board_annotation_editor_font.name = face;
  if (auto* list = named_as<QListWidget>("手绘字体名列表框"))
    for (int i = 0; i < list->count(); ++i)
      if (gbk_text(list->item(i)->text()) == face) list->setCurrentRow(i);
  board_settings_controls.size_caption = number_to_text(board_ui.board_annotation_editor_font.size);
  if (board_measure_annotation_hook) {
    int width = 0, height = 0;
    board_measure_annotation_hook("", w->front_surface, board_ui.board_annotation_editor_font, width, height,
                                  board_ui.board_annotation_pad_width, board_ui.board_annotation_line_height);
  }
}

void handle_board_toolbar_click(int index) {
  board_ui.board_annotation_input = 0;
  commit_board_annotation_editor();
  switch (index) {
    case 1: clear_hand_drawing_board(); break;
    case 2: call(board_window_calls.open_file); break;
    case 3: call(board_window_calls.save_file); break;
    case 5: call(board_window_calls.save_picture); break;
    case 6: open_board_diagram(); break;
    case 7: call(board_window_calls.raise_main_window); break;
    case 9: call(board_window_calls.open_help); break;
    case 10: close_board(); break;
    default: break;
  }
}

void handle_board_menu_bar_click(int index) {
  board_ui.board_annotation_input = 0;
  commit_board_annotation_editor();
  BoardWindow* w = board_window;
  if (!w || index < 0 || index > 1) return;
  const QPoint r = w->menu_toolbar->mapToGlobal(QPoint(0, 0));
  if (index == 0) w->file_menu->popup(QPoint(r.x(), r.y() + 34));
  else w->help_menu->popup(QPoint(r.x() + 45, r.y() + 34));
}

void open_board_diagram() {
  instruments.diagram_source = 2;
  if (instruments.diagram_drawn == 0) {
    call(board_window_calls.open_diagram_window);
    return;
  }
  call(board_window_calls.raise_diagram_window);
  if (board_window_calls.build_diagram) board_window_calls.build_diagram(2);
}

void handle_board_name_box_pressed() {
  if (board.selected_board_element <= 0) return;
  experiment.edit_purpose = "修改手绘元件名称";
  call(board_window_calls.open_parameter_dialog);
}

void handle_board_window_destroyed() {
  BoardUi& ui = board_ui;
  empty_board_model();
  ui.board_box_scroll = 0;
  ui.board_tool_buttons.clear();
  ui.board_box_pictures.clear();
  release_board_pictures();
  ui.board_symbol_pictures.clear();
  call(board_window_calls.focus_experiment_area);
}

// ---- the program's entry points ------------------------------------------------

void open_board_window() {
  if (board_window) {
    bring_board_window_to_front();
    return;
  }
  auto* w = new BoardWindow;
  w->show();
}

void bring_board_window_to_front() {
  BoardWindow* w = board_window;
  if (!w) return;
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
}

void show_board_element_box(const std::string& name, const std::string& kind, const std::string& usage) {
  if (!board_window) return;
  set_text_of("名称编辑框", name);
  set_text_of("类别编辑框", kind);
  set_text_of("手绘元说明标签", usage);
}
