// Forms from tables. The program addresses its controls by (form, name), as
// the forms were designed; one builder makes the toolkit's controls from a
// table of rows, so a test can check every place, and a control copied at
// run time is made again from its row.
#pragma once
#include <QWidget>
#include <string>
#include <vector>

// The forms' layouts work on a window's outer size as the form gives it
// (850 x 655 around an 842 x 621 client area); the toolkit reports the client.
inline constexpr int kFormFrameWidth = 8;
inline constexpr int kFormFrameHeight = 34;

// One control of a form. Names and captions are GBK; "\r\n" in a caption is a
// line break. kind is one of: label, button, option (a picture button of a
// radio group: a click checks it and unchecks the other option controls of the
// same container), check, edit (one line), memo (several lines), rich_edit, list, combo, spinner, group, tabs,
// page (a page of its parent tabs; the caption is the page title), canvas,
// picture, toolbar, scroll_label (a label whose text reads to its end however
// little room it is given: see control_place). An empty parent is the form itself; children of a page sit
// on that page. Children of a toolbar sit in the bar's row in the order of
// their rows, at their width and height (x and y are not used); a button there
// is a flat text button. A "&" in a caption makes the next letter the
// control's keyboard accelerator, shown underlined: Alt and the letter click
// the button ("&&" is a plain "&"). The edit, memo and rich_edit boxes take
// what comes from outside only as platform/text_boxes.h says.
struct FormControlRow {
  std::string name;
  std::string kind;
  std::string parent;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  std::string caption;
};

// Builds the rows in order on the form widget and registers each control under
// (form_name, name). Returns the number of controls made; a row whose parent
// is not (yet) known is placed on the form itself.
int build_form(QWidget* form, const std::string& form_name, const std::vector<FormControlRow>& rows);

// The control, or nullptr. Controls leave the register when they are destroyed.
QWidget* find_control(const std::string& form_name, const std::string& name);
template <class T>
T* find_control_as(const std::string& form_name, const std::string& name) {
  return qobject_cast<T*>(find_control(form_name, name));
}
// The control the program addresses by name. A name its form does not hold
// is a fault of the program, never of the user, which would leave a handler
// bound to nothing or a text shown nowhere: the program stops at once, in
// every build, with one line on stderr naming the form and the control.
QWidget* named_control(const std::string& form_name, const std::string& name);
// The control as that kind, or nullptr when it is of another kind.
template <class T>
T* named_control_as(const std::string& form_name, const std::string& name) {
  return qobject_cast<T*>(named_control(form_name, name));
}
// A control the program takes to be of one kind: one of another kind stops
// the program as a missing name does, and the line names the kind looked for
// ("control" for any widget).
QWidget* required_control(const std::string& form_name, const std::string& name, const QMetaObject& kind);

// The widget that holds the control's place on its container, which a layout
// moves and sizes: a scroll_label's scroll area (the label, as wide as the
// area, grows as tall as its text and is scrolled within it), else the control.
QWidget* control_place(QWidget* control);
// The row a control was built from (for a copy: its original's row), or nullptr.
const FormControlRow* control_row(const QWidget* control);

// A new control made from the row of (form_name, name), on the same parent,
// at the same place, shown; nullptr when there is no such control. The copy is
// not registered under the name: the original stays the one found by name.
QWidget* copy_control(const std::string& form_name, const std::string& name);

// A list that drops down under a box of the form (the annotation pages' font
// lists). Opened at (left, top) of its form container, it is as wide as its
// widest item needs (scroll bar and frame included) when the form gives it
// less, but no wider than its window and the screen; a list that would run
// past the window's right edge opens further left. To be wider than its
// container it is carried onto the window while open; closed, it is back in
// its container at its form place and size.
class QListWidget;
void open_drop_down_list(QListWidget* list, int left, int top);
void close_drop_down_list(QListWidget* list);

// The tag text of a control (empty when none).
void set_control_tag(QWidget* control, const std::string& tag);
std::string control_tag(const QWidget* control);
