// What the files of the board window (qt_board_*.cpp) share; the rest of the
// program uses qt_board_window.h.
#pragma once
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "base/drawing_types.h"
#include "board/qt_board_window.h"
#include "platform/picture.h"

class QPushButton;

namespace board_qt {

// The form's sizes that the layout follows.
inline constexpr int kPageWidth = 131;  // the groups on the pages of 手绘选择夹
inline constexpr int kGroupHeight = 486;
inline constexpr int kBarWidth = 130, kBarHeight = 24;
inline constexpr int kTabsWidth = 135;

// ---- the form (qt_board_form.cpp) ----
// A control of the form by its name; a name the form lacks stops the program
// (named_control).
QWidget* named(const std::string& name);
template <class T>
T* named_as(const std::string& name) {
  return qobject_cast<T*>(named(name));
}
// A control the window's code binds or styles: the form must have it, of this
// type. A name it lacks, or holds as another kind, is a fault of the program
// found while the window is built: the program stops, naming it.
QWidget* required(const std::string& name, const QMetaObject& type = QWidget::staticMetaObject);
template <class T>
T* required_as(const std::string& name) {
  return static_cast<T*>(required(name, T::staticMetaObject));
}
QColor colour_of(int bgr);
void set_background(QWidget* w, const QColor& colour);
QPixmap pixmap_of(const Picture& picture);
Picture builtin(const char* name);
QIcon builtin_icon(const char* name);

// ---- the controls as the board's state shows them (qt_board_tools.cpp) ----
QFont editor_qfont(const FontSpec& f);
void set_text_of(const std::string& name, const std::string& text);
std::string text_of(const std::string& name);
void set_check(const char* caption, bool checked);
void show_mark(bool grid_shown);
void show_board_settings();
QCursor pointer_of(int pointer);
std::string editor_text();
int editor_visible();
Point editor_caret_position();
void uncheck_box_buttons();
void check_tool_buttons(int select, int wire, int erase);
void after_board_copied();
void fill_board_hooks(BoardWindow& w);
void empty_board_hooks();
void close_board();
int button_number(const QWidget* button);
void show_box_face(QPushButton* button, int entry);
void show_page_label(bool up);
bool page_label_shows_up();
std::string hint_box_face_name();

}  // namespace board_qt
