/*
 * Builds lists of named actions that replay a user's gestures on the experiment area, the board
 * and the program's windows, together with what is needed to run them in turn. The row builders
 * read the circuit or drawing as it stands now, pick pixel points on it and return closures in
 * pairs: a setup that brings the program into position and a step that does the gesture. Windows
 * and controls are looked up through the globals when a closure runs, so they may be closed and
 * opened between rows. Dialogs are answered by hooks that install_answers sets, and
 * take_program_state with put_back brings the shared globals back, which the chosen points rely
 * on.
 */
#include "bench/sweep_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/main_window.h"
#include "base/hooks.h"
#include "board/board_globals.h"
#include "board/board_connections.h"
#include "board/board_model.h"
#include "board/board_press.h"
#include "board/board_tools.h"
#include "board/testdata/board_places.h"
#include "board/qt_board_window.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "diagram/qt_diagram_window.h"
#include "experiment_view/instruments.h"
#include "experiment_view/view.h"
#include "experiment_view/qt_canvas_pane.h"
#include "experiment_view/qt_instrument_windows.h"
#include "files/file_hooks.h"
#include "files/main_toolbar.h"
#include "interaction/calls.h"
#include "interaction/hooks.h"
#include "interaction/interaction.h"
#include "model/geometry.h"
#include "platform/form_builder.h"
#include "platform/image_view.h"
#include "platform/qt_text.h"
#include "solver/solver.h"

namespace sweep {

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// handlers are held as plain strings that the compiler cannot check against the functions:
// renaming a handler means changing its name here too.
const std::vector<Family>& families() {
  static const std::vector<Family> list = {
      {"experiment area", "the places of the circuit (a part of the row's kind, a wiper, a wire, a wire end, a "
                          "terminal, empty area, an annotation) with every gesture, and with every tool of the "
                          "palette (palette_tool_texts) and the three fixed tools and the colour bars",
       {"handle_experiment_area_left_press", "handle_experiment_area_left_release", "handle_experiment_area_mouse_move",
        "handle_experiment_area_double_click", "handle_experiment_area_right_press",
        "handle_experiment_area_right_release", "handle_experiment_area_wheel"}},
      {"timer", "the main window's motor clock", {"handle_motor_clock_tick"}},
      {"annotation editor", "the editor the annotation tool opens: a key, a paste, the right press that stores it",
       {"handle_annotation_editor_text_changed", "handle_annotation_editor_right_press"}},
      {"main window", "every action of its toolbars and menus, every control its filters listen to, every button, "
                      "spinner, list and page; its size and state",
       {"handle_main_toolbar_button", "handle_main_window_size", "handle_main_window_placement"}},
      {"parameter dialog", "the panel's value boxes and labels, the double clicks and the board's name box that "
                           "open it, answered with a new value",
       {"handle_parameter_dialog_ok"}},
      {"instrument windows", "a right click on a meter, the multimeter or a resistance box opens its window; its "
                             "face moved over and pressed; the window closed",
       {"handle_meter_window_created", "handle_meter_window_destroyed", "handle_multimeter_window_created",
        "handle_multimeter_window_destroyed", "handle_multimeter_face_mouse_move", "handle_multimeter_face_left_press",
        "handle_resistance_box_window_created", "handle_resistance_box_window_destroyed",
        "handle_resistance_box_left_press", "handle_resistance_box_left_release"}},
      {"diagram window", "电路图 opens it; every control of it; its size and state; closed",
       {"handle_diagram_window_created", "handle_diagram_refresh_clicked", "handle_diagram_save_clicked",
        "handle_source_direction_selected", "handle_diagram_window_resized", "handle_diagram_window_state_changed",
        "handle_diagram_window_destroyed"}},
      {"board canvas", "the places of the drawing (an element of the row's kind, a wire, the most crowded node, "
                       "empty board) with every gesture and every tool of the board's box and buttons",
       {"handle_board_left_press", "handle_board_left_release", "handle_board_mouse_move", "handle_board_double_click",
        "handle_board_right_press"}},
      {"board window", "every action of its toolbars and menus, every control its filters listen to, every button, "
                       "spinner and list, its editor; its size and place; opened and closed",
       {"handle_board_toolbar_click", "handle_board_menu_bar_click", "handle_board_select_button_clicked",
        "handle_board_wire_button_clicked", "handle_board_delete_button_clicked", "handle_board_wire_label_pressed",
        "handle_board_box_button_clicked", "handle_board_name_box_pressed", "handle_board_editor_right_press",
        "handle_board_window_created", "handle_board_window_destroyed", "handle_board_window_position_changed",
        "handle_board_window_resized"}},
  };
  return list;
}

// Two handler names that no family above lists.
const std::vector<const char*>& handlers_not_actions() {
  static const std::vector<const char*> list = {"handle_main_window_created", "handle_main_window_destroyed"};
  return list;
}

namespace {

namespace fs = std::filesystem;

// ---- the answers ----------------------------------------------------------------

std::string answer_folder, experiment_to_open, drawing_to_open;
// Counts the close calls made by close_what_waits, whether or not the window agreed to close,
// until closed_modal_windows reads the count and sets it to 0.
int modal_closed = 0;

// Stands in for the file dialog: returns 1 with a path, or 0 when there is no file to give. For
// kind 2 the path is built from the extension, so ".jpg" and "jpg" both give "saved.jpg" in the
// answer folder and an empty one gives "saved.bin". Two saves with the same extension therefore
// get the same path.
int answer_file_dialog(const FileDialogRequest& request, std::string& path) {
  if (request.kind == 2) {
    std::string extension = request.default_extension;
    if (extension.empty()) extension = "bin";
    if (extension[0] == '.') extension.erase(0, 1);
    path = (fs::path(answer_folder) / ("saved." + extension)).string();
    return 1;
  }
  // One "aip" in either the filter or the default extension is enough to choose the drawing. The
  // search is case sensitive. The path comes from set_files_to_open, and while that one is empty
  // the answer is 0.
  const bool drawing = request.filter.find("aip") != std::string::npos ||
                       request.default_extension.find("aip") != std::string::npos;
  path = drawing ? drawing_to_open : experiment_to_open;
  return path.empty() ? 0 : 1;
}

// What a user enters: the next entry of a list, else a new value (a name
// for a name, 7 for a number), then OK.
void answer_parameter_dialog() {
  // The dialog's state is a global that this call prepares, so it has to come before the tests on
  // list_entries and input_mode below.
  create_parameter_dialog();
  ParameterDialogState& d = parameter_dialog;
  // A list with three entries gets index 1, a list with one entry gets index 0. A list purpose
  // without entries falls through to the edit box, since there is nothing to choose.
  if (is_list_purpose(experiment.edit_purpose) && !d.list_entries.empty()) {
    parameter_list_got_focus();
    d.list_index = d.list_entries.size() > 1 ? 1 : 0;
  } else {
    parameter_edit_got_focus();
    d.edit.caption = d.input_mode == InputMode::Text ? "新名" : "7";
  }
  handle_parameter_dialog_ok();
  // OK may leave the dialog open, for instance when it does not take the value. Cancelling then
  // keeps it from staying open into the next action.
  if (!d.closed) cancel_parameter_dialog();
}

// Whatever else opens a modal window or a popup runs an event loop of its
// own; this timer fires only there, and closes it.
void close_what_waits() {
  // The popup is closed before the modal window, and both can go in one call. Just the active one
  // of each sort is closed, so a stack of windows needs several calls: the timer gives them by
  // firing again, put_back by its loop.
  if (QWidget* w = QApplication::activePopupWidget()) {
    w->close();
    ++modal_closed;
  }
  if (QWidget* w = QApplication::activeModalWidget()) {
    w->close();
    ++modal_closed;
  }
}

// ---- events as the toolkit sends them ----------------------------------------------

void send_mouse(QWidget* w, QEvent::Type type, Point p, Qt::MouseButton button, Qt::MouseButtons held) {
  // A null widget is skipped, so a row whose window did not open does nothing. The point is in the
  // widget's own coordinates and the global position is derived from it. sendEvent delivers at
  // once, so the handlers have finished when this returns and the event can live on the stack.
  if (!w) return;
  const QPointF local(p.x, p.y);
  QMouseEvent e(type, local, QPointF(w->mapToGlobal(QPoint(p.x, p.y))), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
// The toolkit counts the button that goes down among those held during its own press, but no
// longer during its release. That is why b is passed twice here and NoButton is passed in release.
void press(QWidget* w, Point p, Qt::MouseButton b = Qt::LeftButton) {
  send_mouse(w, QEvent::MouseButtonPress, p, b, b);
}
void release(QWidget* w, Point p, Qt::MouseButton b = Qt::LeftButton) {
  send_mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
// A move has no button of its own. What tells a drag from plain hovering is `held`, which the drag
// helpers set to the left button.
void move(QWidget* w, Point p, Qt::MouseButtons held = Qt::NoButton) {
  send_mouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
void click(QWidget* w, Point p) {
  press(w, p);
  release(w, p);
}
// As the toolkit sends a double click: press, release, double click, release.
void double_click(QWidget* w, Point p) {
  press(w, p);
  release(w, p);
  send_mouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  release(w, p);
}
void right_click(QWidget* w, Point p) {
  press(w, p, Qt::RightButton);
  release(w, p, Qt::RightButton);
}
// A press, two moves of 8 px and the release.
void drag(QWidget* w, Point p) {
  press(w, p);
  move(w, Point{p.x + 8, p.y + 4}, Qt::LeftButton);
  move(w, Point{p.x + 16, p.y + 8}, Qt::LeftButton);
  release(w, Point{p.x + 16, p.y + 8});
}
// Goes through the middle so that the target sees a move before the last one: from (20,40) to
// (100,60) the moves are (60,50) and (100,60), and the release is at (100,60).
void drag_to(QWidget* w, Point from, Point to) {
  press(w, from);
  move(w, Point{(from.x + to.x) / 2, (from.y + to.y) / 2}, Qt::LeftButton);
  move(w, to, Qt::LeftButton);
  release(w, to);
}
// A key typed into an editor, as the keyboard sends it.
void type_key(QWidget* editor) {
  // The character travels as the event's text, with no key code of its own, because a text editor
  // inserts the text of a key press.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("字"));
  QApplication::sendEvent(editor, &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("字"));
  QApplication::sendEvent(editor, &up);
}

// Sends only the keystroke. The clipboard must already hold the text, which the row's setup sees
// to.
void paste_key(QWidget* editor) {
  QKeyEvent down(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(editor, &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(editor, &up);
}

void wheel(QWidget* w, Point p, int notches) {
  if (!w) return;
  // The toolkit measures the wheel in eighths of a degree, 120 to a usual notch, so one notch
  // gives a vertical angle of 120 and a negative count turns the other way.
  QWheelEvent e(QPointF(p.x, p.y), QPointF(w->mapToGlobal(QPoint(p.x, p.y))), QPoint(), QPoint(0, 120 * notches),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// Null while there is no main window. send_mouse and wheel accept that, so callers need no test of
// their own.
QWidget* area() { return main_window ? main_window->display_canvas : nullptr; }
QWidget* board_canvas() { return board_window ? board_window->front_canvas : nullptr; }

// A control of a window by its form name, looked up when the action runs
// (a window closed and opened again has new controls).
QWidget* control(const char* form, const std::string& name) { return named_control(form, name); }
// Does nothing when the name is not found or belongs to something other than a button. click()
// goes through the button's own signals, and a disabled button ignores it.
void click_button(const char* form, const std::string& name) {
  if (auto* b = qobject_cast<QAbstractButton*>(control(form, name))) b->click();
}

// ---- places on the experiment area ---------------------------------------------------

struct Place {
  // Serves both as the key for find_place and as part of the row's name, so it should be unique
  // within one list of places.
  std::string name;
  Point at;
};

// The supply and the binding posts match only when asked for by name. For the others an empty kind
// means any: "" matches 变阻器 but not 接线柱.
bool kind_matches(const Component& c, const std::string& kind) {
  if (c.kind == "电源" || c.kind == "接线柱") return kind == c.kind;
  return kind.empty() || c.kind == kind;
}

// Keeps a margin on all four sides, with the limits themselves left out: x = 12 is refused and x =
// 13 accepted.
bool in_area(Point p) {
  return p.x > 12 && p.y > 12 && p.x < experiment_area_width() - 12 && p.y < experiment_area_height() - 12;
}

// The distance is taken on each axis by itself, so r is half the side of a square around p, its
// edges included. With r = 10, a wire point 10 px right and 10 px down still counts as near.
bool wire_point_near(Point p, int r) {
  for (const Wire& w : experiment.wires)
    for (const Point& q : w.points)
      if (std::abs(q.x - p.x) <= r && std::abs(q.y - p.y) <= r) return true;
  return false;
}

// A point inside the part, away from its terminals and, where it can be,
// from every wire.
bool body_point(int index, Point& at) {
  // Parts are numbered from 1, as hit_test_component and shown_part number them, so the index must
  // be at least 1 and is lowered by one for the vector.
  const Component& c = experiment.components[static_cast<size_t>(index) - 1];
  Point first{};
  bool found = false;
  // The offsets are tried in this order, measured from the part's stored corner. A point counts
  // only when the hit test says 1 for this part. The first such point clear of wires wins at once,
  // otherwise the first one near a wire is used. When none hits, `at` is left as it was.
  for (const Point d : {Point{75, 30}, Point{75, 5}, Point{40, 40}, Point{100, 60}, Point{60, 100}, Point{300, 40}}) {
    const Point p{c.x + d.x, c.y + d.y};
    if (!in_area(p) || hit_test_component(index, p.x, p.y) != 1) continue;
    if (!wire_point_near(p, 10)) {
      at = p;
      return true;
    }
    if (!found) first = p, found = true;
  }
  if (found) at = first;
  return found;
}

// The first part of the kind the area shows (on a pile, the pile), else
// 0; the supply only when the kind is the supply's.
int shown_part(const std::string& kind, Point& at) {
  const int n = static_cast<int>(experiment.components.size());
  for (int i = 1; i <= n; ++i) {
    const Component& c = experiment.components[static_cast<size_t>(i) - 1];
    if (!kind_matches(c, kind) || c.kind == "电源") continue;
    // A quick test on a point 20 px in from the corner, so that parts scrolled out of view are
    // passed over before their body points are tried.
    if (!in_area(Point{c.x + 20, c.y + 20})) continue;
    if (body_point(i, at)) return i;
  }
  return 0;
}

// Each sort of place is added at most once, which keeps the names unique for find_place. A sort
// that the circuit does not show is left out, and so are the rows that would use it. Apart from
// the part and its terminal, the places do not depend on the kind.
std::vector<Place> area_places(const std::string& kind) {
  std::vector<Place> out;
  Point at;
  const int part = shown_part(kind, at);
  if (part) out.push_back({"a part", at});
  // A rheostat's wiper or a test stand's clip the area shows.
  for (size_t i = 0; i < experiment.components.size(); ++i) {
    const Component& c = experiment.components[i];
    Point p;
    // The wiper moves with the part's state, so its point must too: a rheostat at (100,200) with
    // state 40 has it at x = 100 + 40 + 55 = 195, y = 216.
    if (c.kind == "变阻器") p = Point{c.x + c.state + 55, c.y + 16};
    else if (c.kind == "电阻测试") p = Point{c.x + c.state + 34, c.y + 45};
    else continue;
    if (!in_area(p)) continue;
    out.push_back({"a wiper", p});
    break;
  }
  // A wire whose middle the area shows, and its first end.
  for (const Wire& w : experiment.wires) {
    // At least three points are asked for so that points[1] lies within the wire. In a wire of two
    // points it would be the other end.
    if (w.points.size() < 3 || !in_area(w.points[1]) || !in_area(w.points.front())) continue;
    out.push_back({"a wire", w.points[1]});
    out.push_back({"a wire end", w.points.front()});
    break;
  }
  if (part) {
    const Component& c = experiment.components[static_cast<size_t>(part) - 1];
    for (const char* end : {"∧", "左∧", "∨", "右∧"}) {
      Point p;
      // terminal_point fills in p, so it must stay in front of in_area. The first of the four ends
      // that the part has and the area shows is taken.
      if (terminal_point(c, end, p.x, p.y) && in_area(p)) {
        out.push_back({"a terminal", p});
        break;
      }
    }
  }
  // Candidates near the corners and the bottom edge. In an area of 800 by 600 they are (25,25),
  // (25,570), (770,570) and (400,570), and the first one that touches nothing is used.
  for (const Point p : {Point{25, 25}, Point{25, experiment_area_height() - 30},
                        Point{experiment_area_width() - 30, experiment_area_height() - 30},
                        Point{experiment_area_width() / 2, experiment_area_height() - 30}}) {
    // The point must be clear of wires by more than 20 px and must hit no annotation, arrow or
    // part. If all four candidates fail there is no "empty area", and experiment_area_actions then
    // leaves out its palette rows.
    bool hit = wire_point_near(p, 20) || hit_test_annotation(p.x, p.y) || hit_test_arrow(p.x, p.y);
    for (int i = 1; !hit && i <= static_cast<int>(experiment.components.size()); ++i)
      hit = hit_test_component(i, p.x, p.y) == 1;
    if (hit) continue;
    out.push_back({"empty area", p});
    break;
  }
  if (!experiment.annotations.empty()) {
    // Aims 6 px in from the annotation's stored position on both axes, so that the gesture lands
    // within it and not on its corner.
    const Annotation& a = experiment.annotations.front();
    out.push_back({"an annotation", Point{a.x + 6, a.y + 6}});
  }
  return out;
}

// The pointer leads into the caller's vector, so that vector must outlive it and must not grow
// meanwhile. Null means there is no such place.
const Place* find_place(const std::vector<Place>& places, const std::string& name) {
  for (const Place& p : places)
    if (p.name == name) return &p;
  return nullptr;
}

// A terminal of another part the area shows: the supply's.
bool other_terminal(Point& at) {
  if (experiment.components.empty()) return false;
  // Relies on the supply being the first component. `at` may hold a refused point when the result
  // is false, so read it only after true.
  const Component& supply = experiment.components.front();
  for (const char* end : {"∨", "∧"})
    if (terminal_point(supply, end, at.x, at.y) && in_area(at)) return true;
  return false;
}

// ---- the controls of a window ---------------------------------------------------------

// A filter the program installed on the control: its own object without a
// meta-object of its own, a child of the control.
bool has_program_filter(const QWidget* w) {
  // A class without Q_OBJECT reports QObject's own meta-object, and that is the mark looked for. A
  // filter class that gains Q_OBJECT, or that is not made a child of its control, would no longer
  // be recognised and its press, double click and move rows would vanish.
  for (const QObject* child : w->children())
    if (!child->isWidgetType() && child->metaObject() == &QObject::staticMetaObject) return true;
  return false;
}

// Hidden by the window (the settings panel not in use), rather than a page
// of a tab control or a list that drops down.
bool hidden_by_window(const QWidget* w, const QWidget* window) {
  // Starts at the parent, so a control that is itself hidden does not count. isHidden tells of an
  // explicit hide and not of a window that is not on screen yet. Pages of a tab control sit in a
  // QStackedWidget, which hides those not in front, so a hidden page is excused.
  for (const QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget())
    if (a->isHidden() && !qobject_cast<const QStackedWidget*>(a->parentWidget())) return true;
  return false;
}

// Captions mark their shortcut letter with '&', so "&Open" becomes "Open". The copy is needed
// because remove changes the string it is called on.
std::string text_of(const QString& s) { return gbk_text(QString(s).remove(QLatin1Char('&'))); }

// A control's name in a row: its form name, or its owner's with the part it
// is; the copies of a control (the palette's buttons) numbered after the first.
std::string own_name(const QWidget* w) {
  // Qt names its inner widgets with "qt_", such as a viewport, and those names repeat across a
  // window. They are joined to the nearest ancestor with a real name: a viewport in a list named
  // "items" becomes "items/qt_scrollarea_viewport". With no such ancestor the bare name is
  // returned, which may be empty.
  const std::string name = w->objectName().toStdString();
  if (!name.empty() && name.rfind("qt_", 0) != 0) return gbk_text(w->objectName());
  for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
    const QString owner = a->objectName();
    if (!owner.isEmpty() && !owner.startsWith(QStringLiteral("qt_"))) return gbk_text(owner) + "/" + name;
  }
  return name;
}

std::string control_name(const QWidget* w) {
  const std::string name = own_name(w);
  const QWidget* window = w->window();
  // Counts the widgets with the same name that come earlier in findChildren's order. The first
  // keeps the plain name and the third of "x" becomes "x#3".
  int copy = 0;
  for (const QWidget* c : window->findChildren<QWidget*>()) {
    if (c == w) break;
    if (own_name(c) == name) ++copy;
  }
  return copy ? name + "#" + std::to_string(copy + 1) : name;
}

// Finds the control again when the action runs.
QWidget* find_control(QWidget* window, const std::string& name) {
  if (!window) return nullptr;
  // The reverse of control_name: "x#3" gives base "x" and copy 3, plain "x" gives copy 1. Both
  // must walk findChildren in the same way and compare own_name, or a row would act on another
  // copy. A form name must not contain '#' itself.
  const size_t mark = name.rfind('#');
  const std::string base = mark == std::string::npos ? name : name.substr(0, mark);
  const int copy = mark == std::string::npos ? 1 : std::atoi(name.c_str() + mark + 1);
  int seen = 0;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (own_name(w) == base && ++seen == copy) return w;
  return nullptr;
}

// A toolbar action by its toolbar, its index (as the toolbar reports it to
// the handlers) and its caption.
std::string action_path(QToolBar* bar, QAction* a) {
  // Separators count in the index, since actions() includes them. The same function writes the
  // path into a row and compares it in find_action, so a format change stays consistent, but the
  // caption has to be the same when the row runs.
  return gbk_text(bar->objectName()) + " " + std::to_string(bar->actions().indexOf(a)) + " " + text_of(a->text());
}

QAction* find_action(QWidget* window, const std::string& path) {
  if (!window) return nullptr;
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (action_path(bar, a) == path) return a;
  // The " > " form must match the path that control_rows builds for menu entries. Toolbars are
  // searched first, and null makes the row's step do nothing.
  for (QMenu* menu : window->findChildren<QMenu*>())
    for (QAction* a : menu->actions())
      if (text_of(menu->title()) + " > " + text_of(a->text()) == path) return a;
  return nullptr;
}

struct Rows {
  // A reference to the caller's list, so a Rows object must not outlive it.
  std::vector<Action>& out;
  // The step ends as the event loop ends an event: what it closed is gone.
  void add(const std::string& name, std::function<void()> setup, std::function<void()> step) {
    // deleteLater normally waits for the event loop. Sending the deferred deletions inside the
    // step counts the destruction as part of it, and nothing closed lingers when the next row
    // starts.
    out.push_back(Action{name, std::move(setup), [step = std::move(step)] {
                           step();
                           QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                         }});
  }
};

// Every action of the window's toolbars and menus, every control its filters
// listen to (pressed, double clicked, moved over), every button clicked,
// spinner stepped, list item clicked, combo box choice and tab page.
// `skip`: the controls that have rows of their own.
void control_rows(const std::string& window_name, QWidget* (*window)(), const std::vector<const QWidget*> skip,
                  std::vector<Action>& out) {
  Rows r{out};
  // The window comes as a function and not as a pointer because the rows call it again when they
  // run, by which time the window may be another object. If it is closed now there are no controls
  // to list, so no rows are added.
  QWidget* win = window();
  if (!win) return;
  // The action or control is found again before each run, outside the timing.
  auto action_row = [&](const std::string& row, const std::string& path) {
    // Setup and step are separate closures, so they share what was found through this slot.
    // QPointer turns null if the object is destroyed in between, and the step then does nothing.
    auto found = std::make_shared<QPointer<QAction>>();
    r.add(row, [found, window, path] { *found = find_action(window(), path); },
          [found] {
            if (*found) (*found)->trigger();
          });
  };
  auto control_row = [&](const std::string& row, const std::string& name, std::function<void(QWidget*)> act) {
    auto found = std::make_shared<QPointer<QWidget>>();
    r.add(row, [found, window, name] { *found = find_control(window(), name); },
          [found, act = std::move(act)] {
            if (*found) act(*found);
          });
  };
  for (QToolBar* bar : win->findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (!a->isSeparator()) action_row(window_name + " toolbar " + action_path(bar, a), action_path(bar, a));
  for (QMenu* menu : win->findChildren<QMenu*>())
    for (QAction* a : menu->actions()) {
      // An entry that opens a submenu does nothing of its own. The submenu is a QMenu as well, so
      // its entries get rows when this loop reaches it.
      if (a->isSeparator() || a->menu()) continue;
      const std::string path = text_of(menu->title()) + " > " + text_of(a->text());
      action_row(window_name + " menu " + path, path);
    }
  for (QWidget* w : win->findChildren<QWidget*>()) {
    if (std::find(skip.begin(), skip.end(), w) != skip.end() || hidden_by_window(w, win)) continue;
    const std::string name = control_name(w);
    const std::string row = window_name + " " + name;
    if (has_program_filter(w)) {
      // The middle as it is now, kept by value in the rows. A control that has no size yet still
      // gets the point (1,1).
      const Point mid{std::max(1, w->width() / 2), std::max(1, w->height() / 2)};
      control_row(row + ": press", name, [mid](QWidget* c) { click(c, mid); });
      control_row(row + ": double click", name, [mid](QWidget* c) { double_click(c, mid); });
      control_row(row + ": move over", name, [mid](QWidget* c) { move(c, mid); });
    }
    // A name that is still empty or begins with "qt_" here means that own_name found no named
    // owner, so the row could not be told apart. The filter rows above are added even then.
    if (name.empty() || name.rfind("qt_", 0) == 0) continue;
    // Buttons that a toolbar makes for its actions are left out, because those actions have rows
    // already.
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QToolBar*>(w->parentWidget())) {
      control_row(row + ": click", name, [](QWidget* c) {
        if (auto* b = qobject_cast<QAbstractButton*>(c)) b->click();
      });
    } else if (qobject_cast<QSpinBox*>(w)) {
      // stepBy respects the spin box's limits, so a step up at the maximum leaves the value as it
      // is.
      for (const int step : {1, -1})
        control_row(row + (step > 0 ? ": step up" : ": step down"), name, [step](QWidget* c) {
          if (auto* s = qobject_cast<QSpinBox*>(c)) s->stepBy(step);
        });
    } else if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0) {
      control_row(row + ": an item clicked", name, [](QWidget* c) {
        auto* l = qobject_cast<QListWidget*>(c);
        // No mouse is involved, so the signal is emitted by hand. The second item is taken where
        // there is one: with five items index 1, with a single item index 0. The count is read
        // again because the list may have changed since the row was built.
        if (l && l->count() > 0) emit l->itemClicked(l->item(std::min(1, l->count() - 1)));
      });
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      for (int k = 0; k < box->count(); ++k)
        control_row(row + ": choice " + std::to_string(k + 1), name, [k](QWidget* c) {
          if (auto* b = qobject_cast<QComboBox*>(c)) {
            // setCurrentIndex announces a change only when the index differs, and it does not send
            // activated, which the toolkit keeps for a user's choice. Emitting it here reaches
            // handlers on either signal. Row names count from 1 while k counts from 0.
            b->setCurrentIndex(k);
            emit b->activated(k);
          }
        });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int k = 0; k < tabs->count(); ++k)
        control_row(row + ": page " + std::to_string(k + 1), name, [k](QWidget* c) {
          // Choosing the page that is already in front causes no signal, so that row measures next
          // to nothing.
          if (auto* t = qobject_cast<QTabWidget*>(c)) t->setCurrentIndex(k);
        });
    }
  }
}

QWidget* the_main_window() { return main_window; }
QWidget* the_board_window() { return board_window; }
QWidget* the_diagram_window() { return diagram_window; }

// The window's size grown by 40 px each way, and its state minimised and
// restored; put_back gives it its size again.
void size_rows(const std::string& window_name, QWidget* (*window)(), std::vector<Action>& out) {
  Rows r{out};
  r.add(window_name + " resized", {}, [window] {
    if (QWidget* w = window()) w->resize(w->width() + 40, w->height() + 40);
  });
  r.add(window_name + " minimised and restored", {}, [window] {
    if (QWidget* w = window()) {
      // The minimised flag is added to the present state, so a maximised window goes back to being
      // maximised afterwards.
      const Qt::WindowStates was = w->windowState();
      w->setWindowState(was | Qt::WindowMinimized);
      w->setWindowState(was);
    }
  });
}

// ---- the board's places -------------------------------------------------------------

Point board_pixel(Point grid) { return board_node_px(grid.x, grid.y); }

// False when the board window is closed, which makes board_places skip the places that it tests
// here.
bool on_board_canvas(Point p) {
  QWidget* c = board_canvas();
  return c && p.x > 4 && p.y > 4 && p.x < c->width() - 4 && p.y < c->height() - 4;
}

std::vector<Place> board_places(const std::string& kind) {
  std::vector<Place> out;
  for (size_t i = 0; i < board.board_elements.size(); ++i) {
    const BoardElement& e = board.board_elements[i];
    if (!kind_matches(e, kind) || e.kind == "电源") continue;
    bool found = false;
    for (const Point d : {Point{15, 15}, Point{30, 15}, Point{15, 30}, Point{45, 30}, Point{30, 30}}) {
      const Point p{board_pixel(Point{e.x, e.y}).x + d.x, board_pixel(Point{e.x, e.y}).y + d.y};
      // The hit test counts elements from 1 and gives 0 for none. Asking for exactly i + 1 refuses
      // a point where another element is hit instead.
      if (!on_board_canvas(p) || hit_test_board_element(p.x, p.y, 0) != static_cast<int>(i) + 1) continue;
      out.push_back({"an element", p});
      found = true;
      break;
    }
    if (found) break;
  }
  // Only the first stretch of a wire is looked at, and it must be level or upright. From (100,40)
  // to (160,40) the place is (130,40).
  for (const BoardWire& w : board.board_wires) {
    if (w.points.size() < 2) continue;
    const Point a = board_pixel(w.points[0]), b = board_pixel(w.points[1]);
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    if (!on_board_canvas(mid) || (a.x != b.x && a.y != b.y)) continue;
    out.push_back({"a wire", mid});
    break;
  }
  // The node that holds the most terminals.
  const BoardNode* crowded = nullptr;
  // The comparison is strict, so of several nodes with equally many terminals the first is kept.
  // The first node on the canvas is taken even when it holds none.
  for (const BoardNode& n : board.board_nodes)
    if (on_board_canvas(board_pixel(n.position)) && (!crowded || n.terminals.size() > crowded->terminals.size()))
      crowded = &n;
  if (crowded) out.push_back({"the crowded node", board_pixel(crowded->position)});
  // Empty board: a node of the grid from the canvas's lower right corner on, away from every element,
  // wire, terminal and note (of the first few dozen tried).
  int tried = 0;
  // Sweeps upwards row by row, every second column from the right. `tried` also grows for refused
  // nodes, which limits the hit tests to 60, and setting it to 60 after a success ends both loops.
  for (int row = board_ui.board_grid_rows - 3; row >= 1 && tried < 60; --row)
    for (int col = board_ui.board_grid_cols - 3; col >= 1 && tried < 60; col -= 2, ++tried) {
      const Point p = board_pixel(Point{col, row});
      Point node;
      int vertex = 0, at_vertex = 0;
      // The order matters: snap_to_board_grid fills in `node`, which the wire and terminal lookups
      // after it read. The tests before it work on pixels.
      if (!on_board_canvas(p) || hit_test_board_element(p.x, p.y, 0) || hit_test_board_annotation(p.x, p.y) ||
          hit_test_board_arrow(p.x, p.y) || !snap_to_board_grid(p.x, p.y, node) ||
          find_board_wire_at_point(node, vertex, at_vertex) || !board_terminal_at_point(node).empty())
        continue;
      out.push_back({"empty board", p});
      tried = 60;
    }
  if (!board.board_annotations.empty()) {
    const Annotation& a = board.board_annotations.front();
    // Board annotations are stored relative to the grid's corner, so that is added first: with the
    // grid's left at 20 and a.x = 100 the place is at x = 126.
    out.push_back({"an annotation", Point{board_ui.board_grid_left + a.x + 6, board_ui.board_grid_top + a.y + 6}});
  }
  return out;
}

// ---- instrument windows --------------------------------------------------------------

CanvasPane* pane_of(QWidget* window) {
  if (!window) return nullptr;
  // dynamic_cast goes by the C++ type, so the pane is found without a meta-object or a form name.
  // The first pane in the window is the one used.
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* pane = dynamic_cast<CanvasPane*>(w)) return pane;
  return nullptr;
}

// Two points on one knob of the resistance box's dial, in two sectors.
bool knob_points(QWidget* pane, Point& from, Point& to) {
  if (!pane) return false;
  std::string first_knob;
  int first_sector = -1;
  // Scans the face every 3 px, so a 300 by 300 pane takes up to 99 × 99 hit tests. The first hit
  // settles the knob and `from`, and a later point on the same knob in another sector becomes
  // `to`. `from` may already be set when the result is false, so use both points only after true.
  for (int y = 4; y < pane->height(); y += 3)
    for (int x = 4; x < pane->width(); x += 3) {
      std::string knob;
      int sector = -1;
      hit_test_resistance_knob(x, y, knob, sector);
      if (knob.empty() || sector < 0) continue;
      if (first_knob.empty()) {
        first_knob = knob, first_sector = sector, from = Point{x, y};
      } else if (knob == first_knob && sector != first_sector) {
        to = Point{x, y};
        return true;
      }
    }
  return false;
}

bool multimeter_selector_point(QWidget* pane, Point& at) {
  if (!pane) return false;
  // The same scan as in knob_points, ending at the first point where the control is 1 and `upper`
  // comes back as 1.
  for (int y = 4; y < pane->height(); y += 3)
    for (int x = 4; x < pane->width(); x += 3) {
      int upper = 0;
      if (multimeter_control_at(x, y, upper) == 1 && upper == 1) {
        at = Point{x, y};
        return true;
      }
    }
  return false;
}

}  // namespace

// Call it once, after the QApplication exists: the timer needs the toolkit running, and a second
// call would connect it again and close windows twice per tick. The yes or no question is answered
// 0, and opening a file in the shell and ending the program become empty calls, so an action that
// asks for them does not get them.
void install_answers(const std::string& folder) {
  answer_folder = folder;
  file_hooks.file_dialog = answer_file_dialog;
  file_hooks.yes_no_question = [](const std::string&, const std::string&) { return 0; };
  file_hooks.shell_open = [](const std::string&, void (*)(const std::string&)) {};
  file_hooks.end_program = [] {};
  interaction_hooks.open_parameter_dialog = answer_parameter_dialog;
  board_window_hooks.open_parameter_dialog = answer_parameter_dialog;
  static QTimer guard;
  guard.setInterval(0);
  QObject::connect(&guard, &QTimer::timeout, [] { close_what_waits(); });
  guard.start();
}

void set_files_to_open(const std::string& experiment_path, const std::string& drawing_path) {
  experiment_to_open = experiment_path;
  drawing_to_open = drawing_path;
}

// Reading resets the count, so two calls in a row give the count and then 0. Windows that put_back
// closes through close_what_waits are counted as well.
int closed_modal_windows() {
  const int n = modal_closed;
  modal_closed = 0;
  return n;
}

// ---- the program's state ---------------------------------------------------------------

struct ProgramState {
  // The full copy serves for comparing and for restoring changed lists, while the small one
  // carries the other fields cheaply. Both must come from the same moment.
  ExperimentState experiment, experiment_small;  // the small one without its lists
  BoardState board, board_small;
  Preferences prefs;
  InstrumentWindows instruments;
  MouseState mouse;
  PaletteState palette;
  SettingsPanel panel;
  BoardUi board_ui;  // without its pictures
  BoardElementBox element_box;
  bool board_open = false, diagram_open = false;
  // Filled only for windows that were open. put_back deletes a board window opened since, before
  // it would read board_size and board_place, so the unset values are not applied there.
  QSize main_size, board_size;
  QPoint board_place;
  bool editor_shown = false, board_editor_shown = false;
};

namespace {
void clear_lists(ExperimentState& s) {
  s.components.clear();
  s.wires.clear();
  s.annotations.clear();
  s.arrows.clear();
}

BoardUi without_pictures(const BoardUi& ui) {
  BoardUi copy;
  copy = ui;
  // Only the copy loses its pictures. They stay in the live board_ui, and put_back moves them
  // across from there.
  copy.board_symbol_pictures.clear();
  copy.board_box_pictures.clear();
  copy.board_scroll_down_picture = Picture{};
  copy.board_scroll_up_picture = Picture{};
  return copy;
}

// A field by field comparison that decides whether put_back calls palette_changed. A new field of
// PaletteState that the windows show has to be added here, or its restoring would go unnoticed by
// them.
bool same_palette_state(const PaletteState& a, const PaletteState& b) {
  return a.slot_count == b.slot_count && a.slot_entry == b.slot_entry && a.slot_checked == b.slot_checked &&
         a.select_checked == b.select_checked && a.delete_checked == b.delete_checked &&
         a.wire_checked == b.wire_checked && a.page_label_visible == b.page_label_visible &&
         a.second_page_picture == b.second_page_picture && a.box_label_height == b.box_label_height &&
         a.area_cursor == b.area_cursor && a.bar_page == b.bar_page && a.bar_cursor == b.bar_cursor &&
         a.settings_page == b.settings_page;
}

// Compares the live flags with the snapshot's and closes just the windows opened since, so it must
// run before put_back overwrites `instruments`. A window that was open then and is closed now is
// not opened again here.
void close_instrument_windows_opened(const InstrumentWindows& was) {
  if (instruments.meter_window1_open == 1 && was.meter_window1_open != 1) close_meter_close_up_window(1);
  if (instruments.meter_window2_open == 1 && was.meter_window2_open != 1) close_meter_close_up_window(2);
  if (instruments.resistance_box_window_open == 1 && was.resistance_box_window_open != 1)
    close_resistance_box_window();
  if (instruments.multimeter_window_open == 1 && was.multimeter_window_open != 1) close_multimeter_window();
}
}  // namespace

std::shared_ptr<ProgramState> take_program_state() {
  auto s = std::make_shared<ProgramState>();
  s->experiment = experiment;
  s->experiment_small = experiment;
  clear_lists(s->experiment_small);
  s->board = board;
  s->board_small = board;
  s->board_small.board_elements.clear();
  s->board_small.board_wires.clear();
  s->board_small.board_nodes.clear();
  s->board_small.board_annotations.clear();
  s->board_small.board_arrows.clear();
  s->prefs = prefs;
  s->instruments = instruments;
  s->mouse = mouse;
  s->palette = palette;
  s->panel = settings_panel;
  s->board_ui = without_pictures(board_ui);
  s->element_box = board_element_box;
  s->board_open = board_window != nullptr;
  s->diagram_open = diagram_window != nullptr;
  if (main_window) {
    s->main_size = main_window->size();
    // isHidden speaks of the editor's own flag, so the answer does not depend on whether the main
    // window is on screen.
    s->editor_shown = !main_window->annotation_editor->isHidden();
  }
  if (board_window) {
    s->board_size = board_window->size();
    s->board_place = board_window->pos();
    s->board_editor_shown = !board_window->annotation_editor->isHidden();
  }
  return s;
}

void put_back(const ProgramState& s) {
  // At most eight rounds, because a window may refuse to close and the loop would otherwise never
  // end.
  for (int k = 0; k < 8 && (QApplication::activePopupWidget() || QApplication::activeModalWidget()); ++k)
    close_what_waits();
  close_instrument_windows_opened(s.instruments);
  // The later tests of diagram_window and board_window rely on these pointers reading null once
  // the windows are deleted. Windows that were open at the snapshot are kept and only adjusted.
  if (diagram_window && !s.diagram_open) {
    delete diagram_window;
    instruments.diagram_drawn = 0;
  }
  if (board_window && !s.board_open) delete board_window;
  // Windows closed above may be waiting for deferred deletion. They have to be gone before the
  // tests below look at the window pointers.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (main_window) {
    // Clearing an editor emits its text signals. With them blocked, the handlers do not take the
    // clearing for a user's edit and change the model that is restored next.
    QSignalBlocker quiet(main_window->annotation_editor);
    if (!s.editor_shown && !main_window->annotation_editor->isHidden()) {
      main_window->annotation_editor->clear();
      main_window->annotation_editor->hide();
    }
    if (main_window->size() != s.main_size) main_window->resize(s.main_size);
  }
  if (board_window) {
    QSignalBlocker quiet(board_window->annotation_editor);
    if (!s.board_editor_shown && !board_window->annotation_editor->isHidden()) {
      board_window->annotation_editor->clear();
      board_window->annotation_editor->hide();
    }
    if (board_window->size() != s.board_size) board_window->resize(s.board_size);
    if (board_window->pos() != s.board_place) board_window->move(s.board_place);
  }

  // The model: the lists copied again only where the action changed them.
  const bool same_circuit = experiment.components == s.experiment.components && experiment.wires == s.experiment.wires;
  const bool same_notes =
      experiment.annotations == s.experiment.annotations && experiment.arrows == s.experiment.arrows;
  {
    // The live lists are moved aside, the small snapshot is assigned over the rest, and each pair
    // of lists comes back by move if unchanged or by copy if not. After an action that only added
    // an annotation, components and wires are not copied, while annotations and arrows both are.
    // The comparisons must be made before the moves.
    std::vector<Component> components = std::move(experiment.components);
    std::vector<Wire> wires = std::move(experiment.wires);
    std::vector<Annotation> annotations = std::move(experiment.annotations);
    std::vector<Arrow> arrows = std::move(experiment.arrows);
    experiment = s.experiment_small;
    experiment.components = same_circuit ? std::move(components) : s.experiment.components;
    experiment.wires = same_circuit ? std::move(wires) : s.experiment.wires;
    experiment.annotations = same_notes ? std::move(annotations) : s.experiment.annotations;
    experiment.arrows = same_notes ? std::move(arrows) : s.experiment.arrows;
  }
  const bool same_drawing = board.board_elements == s.board.board_elements &&
                            board.board_wires == s.board.board_wires && board.board_nodes == s.board.board_nodes &&
                            board.board_annotations == s.board.board_annotations &&
                            board.board_arrows == s.board.board_arrows;
  // One difference in any of the five lists is enough to copy the whole drawing back, unlike the
  // experiment, which is judged in two halves.
  if (same_drawing) {
    BoardState kept = std::move(board);
    board = s.board_small;
    board.board_elements = std::move(kept.board_elements);
    board.board_wires = std::move(kept.board_wires);
    board.board_nodes = std::move(kept.board_nodes);
    board.board_annotations = std::move(kept.board_annotations);
    board.board_arrows = std::move(kept.board_arrows);
  } else {
    board = s.board;
  }
  prefs = s.prefs;
  instruments = s.instruments;
  mouse = s.mouse;
  // The windows show the panel and the palette again only where they changed.
  const bool same_palette = same_palette_state(palette, s.palette);
  // Has to be worked out before the assignments below, after which both sides would be equal and
  // the hooks would not be called.
  const bool same_panel = settings_panel.controls == s.panel.controls && settings_panel.mark == s.panel.mark;
  palette = s.palette;
  settings_panel = s.panel;
  {
    // The snapshot holds no pictures, so the live ones are moved into it before it replaces
    // board_ui. Assigning the snapshot directly would leave the board without its symbols and
    // scroll pictures.
    BoardUi ui = s.board_ui;
    ui.board_symbol_pictures = std::move(board_ui.board_symbol_pictures);
    ui.board_box_pictures = std::move(board_ui.board_box_pictures);
    ui.board_scroll_down_picture = std::move(board_ui.board_scroll_down_picture);
    ui.board_scroll_up_picture = std::move(board_ui.board_scroll_up_picture);
    board_ui = std::move(ui);
  }
  board_element_box = s.element_box;
  if (!same_circuit) {
    // The picture is drawn again by the next action that draws.
    auto redraw = solver_hooks.experiment_redraw;
    solver_hooks.experiment_redraw = nullptr;
    solve_circuit();
    solver_hooks.experiment_redraw = redraw;
  }
  if (!board_window && s.board_open) {
    open_board_window();
    // Set after the opening, so that the snapshot's tool stands whatever tool the new window
    // starts with.
    board_ui.board_tool = s.board_ui.board_tool;
  }
  if (!diagram_window && s.diagram_open) {
    open_simplified_diagram(s.instruments.diagram_source);
    // Assigned a second time because opening the diagram can change the instrument state that was
    // restored above.
    instruments = s.instruments;
  }
  // The hooks run after the globals are restored, since the windows then show what those hold.
  if (!same_panel) call_hook(controls_hooks.settings_panel_changed);
  if (!same_palette) call_hook(controls_hooks.palette_changed);
  // True when the panel on show disagrees with the preference: the large one hidden while the
  // preference is 1, or shown while it is not. When the two agree the hook is not needed.
  if (main_window && main_window->panel_large->isHidden() == (prefs.settings_panel_large == 1))
    call_hook(controls_hooks.settings_panel_size);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaves the selection alone when the area shows no part of the kind.
void select_a_part(const std::string& kind) {
  Point at;
  if (shown_part(kind, at)) click(area(), at);
}

// ---- the rows ---------------------------------------------------------------------------

namespace {
struct Tool {
  std::string name;
  // Run in a row's setup, so picking the tool is not part of the step.
  std::function<void()> choose;
};

// Every tool of a box used on empty ground: a part placed, an arrow drawn,
// the annotation editor opened, a key typed into it, the long text pasted,
// and its right press, which stores it.
void tool_rows(Rows& r, const std::string& box, const std::string& editor_name, const std::vector<Tool>& tools,
               QWidget* (*canvas)(), QPlainTextEdit* (*editor)(), const Place& empty, const std::string& pasted) {
  const Point e = empty.at;
  for (const Tool& tool : tools) {
    // Copied because the rows run after the caller's vector of tools is gone. A reference to
    // `tool` captured here would dangle.
    const auto choose = tool.choose;
    if (tool.name == "箭头") {
      r.add(box + tool.name + ": drag on " + empty.name, choose, [canvas, e] { drag(canvas(), e); });
      continue;
    }
    r.add(box + tool.name + ": click " + empty.name, choose, [canvas, e] { click(canvas(), e); });
    if (tool.name != "注释") continue;
    // Used as the setup of the editor's rows: the tool is chosen and the click that opens the
    // editor is made beforehand, so the step holds only the key, the paste or the right press.
    auto open_editor = [choose, canvas, e] {
      choose();
      click(canvas(), e);
    };
    r.add(editor_name + ": a key typed", open_editor, [editor] { type_key(editor()); });
    r.add(editor_name + ": right press (stored)",
          [open_editor, editor] {
            open_editor();
            // Gives the editor some content, so that the right press has text to store.
            editor()->insertPlainText(QStringLiteral("字"));
          },
          [editor] {
            // A text editor receives the mouse on its viewport, a child widget, so the press has
            // to be sent there.
            QWidget* v = editor()->viewport();
            press(v, Point{4, 4}, Qt::RightButton);
            release(v, Point{4, 4}, Qt::RightButton);
          });
    // Pasted as a user pastes it: the text on the clipboard, then Ctrl+V.
    if (!pasted.empty())
      r.add(editor_name + ": the long text pasted",
            [open_editor, text = qt_text(pasted)] {
              // The clipboard is filled after the editor is open and before the step. It is the
              // system's clipboard and put_back does not restore it.
              open_editor();
              QGuiApplication::clipboard()->setText(text);
            },
            [editor] { paste_key(editor()); });
  }
}
}  // namespace

std::vector<Action> experiment_area_actions(const std::string& kind, const std::string& pasted_text) {
  std::vector<Action> out;
  Rows r{out};
  const std::vector<Place> places = area_places(kind);
  const auto colour_bar = [] {
    // The colour bar of the panel in use, pressed in its middle: the colouring tool.
    const std::string twin = prefs.settings_panel_large == 1 ? "大" : "小";
    QWidget* bar = control(kMainFormName, "实物元件彩条框" + twin);
    if (bar) click(bar, Point{bar->width() / 2, bar->height() / 2});
  };
  for (const Place& place : places) {
    // Rows keep the point by value and do not look for the place again. They fit only while the
    // same circuit is shown at the same scroll, so the state has to be put back between rows.
    const Point p = place.at;
    r.add("area: move over " + place.name, {}, [p] { move(area(), p); });
    r.add("area: click " + place.name, {}, [p] { click(area(), p); });
    r.add("area: drag " + place.name, {}, [p] { drag(area(), p); });
    r.add("area: double click " + place.name, {}, [p] { double_click(area(), p); });
    r.add("area: right click " + place.name, {}, [p] { right_click(area(), p); });
    // The pointer is moved there first, in the setup, so that the wheel turns over a place the
    // program has already seen it at.
    r.add("area: wheel over " + place.name, [p] { move(area(), p); }, [p] { wheel(area(), p, 1); });
    r.add("delete tool: click " + place.name, [] { click_button(kMainFormName, "实物_删除"); },
          [p] { click(area(), p); });
    r.add("colouring: click " + place.name, colour_bar, [p] { click(area(), p); });
  }
  const Place* empty = find_place(places, "empty area");
  if (empty) {
    const Point e = empty->at;
    r.add("delete tool: double click empty area", [] { click_button(kMainFormName, "实物_删除"); },
          [e] { double_click(area(), e); });
    r.add("wire tool: click empty area", [] { click_button(kMainFormName, "实物_导线"); }, [e] { click(area(), e); });
  }
  Point other;
  // Needs both ends: a terminal of the shown part and one of the supply's. `other` is read only
  // after other_terminal returned true.
  if (const Place* t = find_place(places, "a terminal"); t && other_terminal(other)) {
    const Point from = t->at;
    r.add("wire tool: drag from a terminal to another", [] { click_button(kMainFormName, "实物_导线"); },
          [from, other] { drag_to(area(), from, other); });
    r.add("wire tool: click a terminal, then another", [] { click_button(kMainFormName, "实物_导线"); },
          [from, other] {
            click(area(), from);
            move(area(), other);
            click(area(), other);
          });
  }
  // Every tool of the palette on empty area.
  if (empty) {
    std::vector<Tool> tools;
    const std::vector<std::string>& texts = palette_tool_texts();
    // Palette entries count from 1 and the texts from 0, hence k - 1. The toolbox is scrolled to
    // its top before each choice so that the entry number is not shifted by an earlier scroll.
    for (size_t k = 1; k <= texts.size(); ++k)
      tools.push_back({texts[k - 1], [entry = static_cast<int>(k)] {
                         experiment.toolbox_scroll = 0;
                         click_palette_slot(entry);
                       }});
    tool_rows(r, "palette ", "annotation editor", tools, area, [] { return main_window->annotation_editor; },
              *empty, pasted_text);
  }
  // Calls the handler directly, so the row does not wait for the clock's interval.
  r.add("timer tick", {}, [] { handle_motor_clock_tick(); });
  return out;
}

std::vector<Action> main_window_actions() {
  std::vector<Action> out;
  if (!main_window) return out;
  // The canvas and the editor are passed as controls to skip because experiment_area_actions
  // covers them. The editor's viewport is a widget of its own and must be named separately.
  control_rows("main", the_main_window,
               {main_window->display_canvas, main_window->annotation_editor, main_window->annotation_editor->viewport()},
               out);
  size_rows("main window", the_main_window, out);
  return out;
}

std::vector<Action> instrument_window_actions(const std::string& kind) {
  std::vector<Action> out;
  Rows r{out};
  // The instrument the right click opens: of the row's kind, or the multimeter.
  Point at;
  int index = 0;
  // The row's own kind comes first and the multimeter is the fallback. A kind without a window, or
  // an empty one, is passed over. If the area shows neither instrument, no rows are returned.
  for (const char* k : {kind.c_str(), "多用表"}) {
    const std::string wanted = k;
    if (wanted != "流表双" && wanted != "压表双" && wanted != "流计单" && wanted != "流表单" && wanted != "压表单" &&
        wanted != "电阻箱" && wanted != "多用表")
      continue;
    if ((index = shown_part(wanted, at))) break;
  }
  if (!index) return out;
  const std::string instrument = experiment.components[static_cast<size_t>(index) - 1].kind;
  // Right clicks the spot found above, so it serves as the setup of the rows below as well as the
  // step of the first one. It relies on the part still being there when it runs.
  auto open = [at] { right_click(area(), at); };
  r.add("instrument window opened (right click)", {}, open);
  // Asks for the window each time, since every row opens a new one. For a meter, the slot recorded
  // last decides between the two close-ups, and anything but 2 means the first.
  auto window = [instrument]() -> QWidget* {
    if (instrument == "电阻箱") return resistance_box_window();
    if (instrument == "多用表") return multimeter_window_widget();
    return meter_close_up_window(instruments.meter_window_slot == 2 ? 2 : 1);
  };
  // Opened once to find the places on its face, and closed again.
  const std::shared_ptr<ProgramState> before = take_program_state();
  open();
  // Points on the face can be found only with the window open. If it has no pane, only the rows
  // for opening and closing remain.
  QWidget* face = pane_of(window());
  if (face) {
    const Point mid{face->width() / 2, face->height() / 2};
    if (instrument == "电阻箱") {
      Point from, to;
      if (knob_points(face, from, to))
        r.add("resistance box dial: a knob turned", open, [window, from, to] {
          QWidget* pane = pane_of(window());
          press(pane, from);
          release(pane, to);
        });
    } else if (instrument == "多用表") {
      Point knob;
      if (multimeter_selector_point(face, knob)) {
        r.add("multimeter face: move over the selector", open, [window, knob] { move(pane_of(window()), knob); });
        r.add("multimeter face: the selector turned", open, [window, knob] { click(pane_of(window()), knob); });
      }
    } else {
      r.add("meter close-up: move over the face", open, [window, mid] { move(pane_of(window()), mid); });
      r.add("meter close-up: the zero screw pressed", open, [window, mid] { click(pane_of(window()), mid); });
    }
  }
  // `face` may not be used after this, as the window is closed here. The rows above captured
  // points only and look for the pane again.
  put_back(*before);
  r.add("instrument window closed", open, [window] {
    if (QWidget* w = window()) w->close();
  });
  return out;
}

std::vector<Action> diagram_window_actions() {
  std::vector<Action> out;
  if (!diagram_window) return out;
  control_rows("diagram", the_diagram_window, {}, out);
  size_rows("diagram window", the_diagram_window, out);
  Rows{out}.add("diagram window closed", {}, [] {
    // close() and not delete, so the window goes through its own close handling as it would for a
    // user.
    if (diagram_window) diagram_window->close();
  });
  return out;
}

std::vector<Action> board_window_actions(const std::string& kind, const std::string& pasted_text,
                                         bool window_controls) {
  std::vector<Action> out;
  if (!board_window) return out;
  Rows r{out};
  const std::vector<Place> places = board_places(kind);
  for (const Place& place : places) {
    const Point p = place.at;
    r.add("board: move over " + place.name, {}, [p] { move(board_canvas(), p); });
    r.add("board: click " + place.name, {}, [p] { click(board_canvas(), p); });
    r.add("board: drag " + place.name, {}, [p] { drag(board_canvas(), p); });
    r.add("board: double click " + place.name, {}, [p] { double_click(board_canvas(), p); });
    r.add("board: right click " + place.name, {}, [p] { right_click(board_canvas(), p); });
    r.add("board delete tool: click " + place.name, [] { click_button(kBoardFormName, "手绘_删除"); },
          [p] { click(board_canvas(), p); });
    r.add("board wire tool: click " + place.name, [] { click_button(kBoardFormName, "手绘_导线"); },
          [p] { click(board_canvas(), p); });
    r.add("board colouring: click " + place.name,
          [] {
            QWidget* bar = control(kBoardFormName, "手绘元件彩条框");
            if (bar) click(bar, Point{bar->width() / 2, bar->height() / 2});
          },
          [p] { click(board_canvas(), p); });
  }
  // Every tool of the board's box on empty board.
  if (const Place* empty = find_place(places, "empty board")) {
    std::vector<Tool> tools;
    // Entry 0 is not used, so the array needs at least 16 entries. Empty ones are passed over.
    for (int entry = 1; entry <= 15; ++entry) {
      const std::string tool = board_ui.board_box_tools[static_cast<size_t>(entry)];
      if (!tool.empty()) tools.push_back({tool, [tool] {
                                            // The tool is set in the state and then shown, without
                                            // a press on the box, so the setup does not depend on
                                            // where the box draws the entry.
                                            board_ui.board_tool = tool;
                                            show_board_tool(tool);
                                          }});
    }
    tool_rows(r, "board box ", "board editor", tools, board_canvas, [] { return board_window->annotation_editor; },
              *empty, pasted_text);
  }
  // Without window_controls the result holds only the rows that depend on the places and the kind.
  // The controls, sizes and moving do not vary with the kind, so a caller can ask for them once.
  if (!window_controls) return out;
  control_rows("board", the_board_window,
               {board_window->front_canvas, board_window->annotation_editor,
                board_window->annotation_editor->viewport()},
               out);
  size_rows("board window", the_board_window, out);
  r.add("board window moved", {}, [] {
    if (board_window) board_window->move(board_window->pos() + QPoint(30, 20));
  });
  return out;
}

// Writes tab separated lines of two shapes. A family line holds the family and either its
// description or one handler. A control line holds the window, the control's name as the rows use
// it and its class, with "filtered" and "hidden" added where they apply. Windows that are not open
// are left out.
void list_controls(std::ostream& out) {
  for (const Family& f : families()) {
    out << "family\t" << f.name << "\t" << f.taken_from << "\n";
    for (const char* h : f.handlers) out << "family\t" << f.name << "\t" << h << "\n";
  }
  for (QWidget* (*window)() : {the_main_window, the_board_window, the_diagram_window}) {
    QWidget* w = window();
    if (!w) continue;
    for (QWidget* c : w->findChildren<QWidget*>())
      out << gbk_text(w->objectName()) << '\t' << control_name(c) << '\t' << c->metaObject()->className()
          << (has_program_filter(c) ? "\tfiltered" : "") << (hidden_by_window(c, w) ? "\thidden" : "") << '\n';
  }
}

}  // namespace sweep
