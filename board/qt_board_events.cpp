// The toolkit's events of the board window: the front canvas's mouse, the
// presses on its labels and boxes, its toolbars and menus, its size.
#include "board/qt_board_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolBar>
#include <functional>

#include "base/hooks.h"
#include "model/arrow_sizes.h"
#include "model/edit_purposes.h"
#include "model/model.h"
#include "board/board_connections.h"
#include "board/board_globals.h"
#include "board/board_move.h"
#include "board/board_press.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/board_transforms.h"
#include "board/qt_board_window_parts.h"
#include "files/main_toolbar.h"
#include "platform/image_view.h"
#include "platform/qt_text.h"

using namespace board_qt;

namespace {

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
      default: break;
    }
    return false;
  }
};

// The handlers of a control; every control given here is one of the form's
// (see required()).
Handlers& on(QWidget* w) {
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
Handlers& on(const std::string& name) { return on(required(name)); }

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
      default: return QObject::eventFilter(watched, event);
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
      handle_board_editor_right_press();
      return true;
    }
    return false;
  }
};
}  // namespace

void BoardWindow::connect_controls() {
  front_canvas->setMouseTracking(true);
  front_canvas->installEventFilter(new FrontCanvasEvents(front_canvas));

  const std::pair<const char*, void (*)()> tools[] = {{"手绘_选择", handle_board_select_button_clicked},
                                                      {"手绘_删除", handle_board_delete_button_clicked},
                                                      {"手绘_导线", handle_board_wire_button_clicked}};
  for (const auto& [name, click] : tools) {
    auto* b = required_as<QPushButton>(name);
    connect(b, &QPushButton::clicked, b, click);
  }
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
  required("手绘元件彩条框")->setMouseTracking(true);
  on("手绘元件彩条框").move = [](QMouseEvent*) { show_board_colour_bar_hint(); };
  required("手绘问对框")->setMouseTracking(true);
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
      QWidget* l = required(label);
      toggle_board_font_list(list, l->x(), l->y());
    };
    on(label).press = press;
    on(arrow).press = press;
  }
  on("手绘字体名列表框").focus_out = [] { hide_board_font_list(0); };
  on("手绘字体大小列表框").focus_out = [] { hide_board_font_list(1); };
  auto* names = required_as<QListWidget>("手绘字体名列表框");
  connect(names, &QListWidget::itemClicked, names,
          [](QListWidgetItem* item) { apply_board_font_name(gbk_text(item->text())); });
  auto* sizes = required_as<QListWidget>("手绘字体大小列表框");
  connect(sizes, &QListWidget::itemClicked, sizes,
          [](QListWidgetItem* item) { apply_board_font_size(gbk_text(item->text())); });
  connect(annotation_editor, &QPlainTextEdit::textChanged, annotation_editor, [] { board_editor_text_changed(); });
  annotation_editor->viewport()->installEventFilter(new EditorRightPress(annotation_editor));

  // The arrow page. The type spinner has no edit box beside it, so it shows
  // the type itself; every step toggles 0 and 1, wrapping at either end.
  if (auto* type_spin = required_as<QSpinBox>("手绘箭头调节器")) {
    type_spin->setRange(kArrowTypeSolid, kArrowTypeLines);
    type_spin->setWrapping(true);
    type_spin->setValue(arrow_type_shown(board_ui.board_arrow_type));
    connect(type_spin, &QSpinBox::valueChanged, type_spin, [type_spin](int v) {
      const int shown = arrow_type_shown(board_ui.board_arrow_type);
      if (v == shown) return;
      step_board_arrow_type(v - shown);
      QSignalBlocker quiet(type_spin);
      type_spin->setValue(arrow_type_shown(board_ui.board_arrow_type));
      if (board_window) board_window->arrow_preview->update();
    });
  }
  // The blade and shaft spinners report one step and go back to the middle.
  const std::pair<const char*, int> spinners[] = {{"手绘箭刃调节器", 1}, {"手绘箭粗调节器", 2}};
  for (const auto& [name, which] : spinners) {
    auto* spin = required_as<QSpinBox>(name);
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

void handle_board_toolbar_click(int index) {
  board_ui.board_annotation_input = 0;
  commit_board_annotation_editor();
  switch (index) {
    case 1: clear_hand_drawing_board(); break;
    case 2: call_hook(board_window_hooks.open_file); break;
    case 3: call_hook(board_window_hooks.save_file); break;
    case 5: call_hook(board_window_hooks.save_picture); break;
    case 6: open_simplified_diagram(2); break;
    case 7: call_hook(board_window_hooks.raise_main_window); break;
    case 9: call_hook(board_window_hooks.open_help); break;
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

void handle_board_name_box_pressed() {
  if (board.selected_board_element <= 0) return;
  experiment.edit_purpose = kEditBoardName;
  call_hook(board_window_hooks.open_parameter_dialog);
}
