// The board window's controls as the board's state shows them: the tool and
// component-box buttons, the settings pages, the annotation editor, the font
// lists, and the hooks through which the board's Qt-free parts reach them.
#include "board/qt_board_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>

#include "base/drawing_types.h"
#include "base/hooks.h"
#include "model/arrow_sizes.h"
#include "model/model.h"
#include "base/numbers.h"
#include "board/board_globals.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/qt_board_window_parts.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/image_view.h"
#include "platform/pictures.h"
#include "platform/qt_text.h"
#include "platform/text_boxes.h"

namespace board_qt {

// ---- the window's controls as the board's state shows them -------------------

QFont editor_qfont(const FontSpec& f) {
  // A size of zero or less falls back to kDefaultFontSize. The style fields are numbers, and any
  // value but 0 turns the style on.
  QFont font = font_for(f.name, f.size > 0 ? f.size : kDefaultFontSize);
  font.setBold(f.bold != 0);
  font.setItalic(f.italic != 0);
  font.setUnderline(f.underline != 0);
  font.setStrikeOut(f.strikeout != 0);
  return font;
}

// A control shows as much of a text (an element's label may be megabytes
// long) as a box of the program holds; none of those given a stored text
// gives it back.
void set_text_of(const std::string& name, const std::string& text) {
  // A name without a control gives null, the casts of null give null too, and the call then does
  // nothing. In Qt a QPlainTextEdit is not a QTextEdit, so the annotation editor is not served
  // here; its text goes through the set_editor_text hook.
  QWidget* c = named(name);
  if (auto* l = qobject_cast<QLabel*>(c)) l->setText(display_text_start(text, kLongestBoxText));
  else if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(qt_text_start(text, kLongestBoxText));
  else if (auto* t = qobject_cast<QTextEdit*>(c)) t->setPlainText(display_text_start(text, kLongestBoxText));
}

// Only labels and line edits are read back, as GBK bytes. Any other control, or a name that finds
// none, gives an empty text. What set_text_of cut off at kLongestBoxText is not in the result.
std::string text_of(const std::string& name) {
  QWidget* c = named(name);
  if (auto* l = qobject_cast<QLabel*>(c)) return gbk_text(l->text());
  if (auto* e = qobject_cast<QLineEdit*>(c)) return gbk_text(e->text());
  return {};
}

// A caption that finds no menu item is passed over. In Qt, setChecked raises toggled but not
// triggered, so showing a state this way does not act like a click on the item.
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
    // Without the blocker, setValue would send valueChanged as if the user had turned the spin
    // box, while the state is merely being shown. It lasts to the end of this block.
    QSignalBlocker quiet(type_spin);
    type_spin->setValue(arrow_type_shown(board_ui.board_arrow_type));
  }
  set_text_of("手绘字体名标签", c.face_caption);
  set_text_of("手绘字体大小标签", c.size_caption);
  set_text_of("粗体标签", c.bold_caption);
  set_text_of("倾斜标签", c.italic_caption);
  set_text_of("下划线标签", c.underline_caption);
  const char* lists[] = {"手绘字体名列表框", "手绘字体大小列表框"};
  for (int i = 0; i < 2; ++i) {
    auto* list = named_as<QListWidget>(lists[i]);
    if (!list) continue;
    // The state decides which lists are open: one marked visible opens at its stored position and
    // takes the focus, the other is closed. If both were marked, the second would end with the
    // focus.
    if (c.list_visible[i]) {
      open_drop_down_list(list, c.list_position[i].x, c.list_position[i].y);
      list->setFocus();
    } else {
      close_drop_down_list(list);
    }
  }
  const BoardUi& ui = board_ui;
  for (const BoardSwitchMenu& m : board_switch_menus()) {
    // Each switch has two menu items that show opposite marks, and m.flag is a pointer to the
    // BoardUi member behind them. Only the value 1 counts as on: a flag of 0 or 2 checks off_item.
    set_check(m.on_item, ui.*m.flag == 1);
    set_check(m.off_item, ui.*m.flag != 1);
  }
  show_mark(ui.board_grid_visible == 1);
  set_background(named("手绘导线标签"), colour_of(ui.board_drawing_colour));
  QPalette p = w->annotation_editor->palette();
  p.setColor(QPalette::Text, colour_of(ui.board_drawing_colour));
  w->annotation_editor->setPalette(p);
  w->annotation_editor->setFont(editor_qfont(ui.board_annotation_editor_font));
  w->arrow_preview->update();
}

// A value without a case of its own gets standard_cursor(1), so every number passed to the
// set_pointer hook yields some cursor.
QCursor pointer_of(int pointer) {
  switch (pointer) {
    case kBoardPointerIBeam: return standard_cursor(3);
    case kBoardPointerHand: return standard_cursor(14);
    case kBoardPointerColouring: return colouring_cursor();
    case kBoardPointerEraser: return eraser_cursor();
    default: return standard_cursor(1);
  }
}

// Qt separates lines with a bare \n, while the rest of the board is handed \r\n. Two lines "a" and
// "b" are 3 characters in the editor and 4 in the result.
std::string editor_text() {
  if (!board_window) return {};
  return gbk_text(board_window->annotation_editor->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

// isHidden tells whether the editor itself was hidden, not whether it can be seen now. It
// therefore still counts as visible while the whole window is minimized.
int editor_visible() { return board_window && !board_window->annotation_editor->isHidden() ? 1 : 0; }

// Where typed text starts inside the editor, from its top-left corner.
Point editor_caret_position() {
  if (!board_window) return {};
  QPlainTextEdit* e = board_window->annotation_editor;
  // textCursor gives a copy, so moving it leaves the user's caret and selection alone. cursorRect
  // answers in viewport coordinates, and mapTo turns them into the editor's own, which include any
  // margin around the viewport.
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

// All three buttons are set in one call, so a caller passes 1 for the chosen tool and 0 for the
// others. Three zeros clear the group, as when a component-box button is chosen.
void check_tool_buttons(int select, int wire, int erase) {
  const std::pair<const char*, int> buttons[] = {{"手绘_选择", select}, {"手绘_导线", wire}, {"手绘_删除", erase}};
  for (const auto& [name, checked] : buttons)
    if (auto* b = named_as<QPushButton>(name)) b->setChecked(checked != 0);
}

// Runs as the after_copy hook. update only queues a repaint, so several copies made before the
// event loop runs again are painted once.
void after_board_copied() {
  if (!board_window) return;
  board_window->front_canvas->update();
  if (editor_visible()) board_window->annotation_editor->viewport()->update();
}

// The board's Qt-free parts reach this window through these while it is open.
void fill_board_hooks(BoardWindow& w) {
  // These point into the window object itself, so they must be emptied before it is destroyed;
  // empty_board_hooks does that. A hook added in this function needs its counterpart there.
  board_surfaces.back = &w.back_surface;
  board_surfaces.front = &w.front_surface;
  board_surfaces.after_copy = after_board_copied;
  board_window_hooks.settings_changed = show_board_settings;
  board_arrow_preview_canvas = &w.arrow_preview_surface;
  board_editor_access.resize = [](int width, int height) {
    if (board_window) board_window->annotation_editor->resize(width, height);
  };
  // Unlike editor_caret_position, this moves the real caret: setting it at the start also scrolls
  // the start into view, so the position is measured on unscrolled text. Afterwards the caret is
  // left at the end, with the focus in the editor, ready for more typing.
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
  // Pages are numbered from 1 and tab indexes from 0, so page 2 selects index 1. A page outside 1
  // to 3 is ignored.
  h.set_board_page = [](int page) {
    if (board_window && page >= 1 && page <= 3) board_window->tabs->setCurrentIndex(page - 1);
  };
  h.set_control_text = set_text_of;
  h.set_pointer = [](const std::string& control, int pointer) {
    if (QWidget* c = named(control)) c->setCursor(pointer_of(pointer));
  };
  h.set_hint_text = [](const std::string& text) { set_text_of("手绘提示超级编辑框", text); };
  h.check_tool_buttons = check_tool_buttons;
  h.uncheck_box_buttons = uncheck_box_buttons;
  h.editor_visible = editor_visible;
  // The editor opens empty each time, so a text to be edited has to be set after this call, not
  // before. The palette is copied, changed and set back, because palette() gives only a read-only
  // reference. Raising puts the editor above its sibling controls, such as the canvas.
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
    if (board_window) board_window->annotation_editor->setPlainText(display_text_start(text, kLongestBoxText));
  };
  h.editor_geometry = [](int& left, int& top, int& width, int& height) {
    // Zeroed first, so the caller gets defined values even when no window is open.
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
  // Pointers and hooks are emptied one by one, in step with fill_board_hooks. The members that
  // function does not set, such as focus_experiment_area and measure_annotation, keep their
  // values.
  board_surfaces.back = nullptr;
  board_surfaces.front = nullptr;
  board_surfaces.after_copy = nullptr;
  board_window_hooks.settings_changed = nullptr;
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

// The window has WA_DeleteOnClose, so an accepted close also destroys it. Qt leaves the deletion
// to the event loop, so board_window stays set until the destructor has run.
void close_board() {
  if (board_window) board_window->close();
}

// The tag of a component-box button as its number (button k carries k).
int button_number(const QWidget* button) { return to_int(text_to_number(control_tag(button))); }

void show_box_face(QPushButton* button, int entry) {
  const std::vector<Picture>& faces = board_ui.board_box_pictures;
  // Entries count from 1 but the faces from 0: entry 1 uses faces[0], while its tool name is
  // board_box_tools[1]. A picture of zero width counts as missing.
  const bool has_face = entry >= 1 && entry <= static_cast<int>(faces.size()) && faces[entry - 1].width > 0;
  if (has_face) {
    button->setText(QString());
    button->setIcon(QIcon(pixmap_of(faces[entry - 1])));
    button->setIconSize(QSize(kPaletteFacePictureSize.w, kPaletteFacePictureSize.h));
  } else {
    // The same button shows different entries as the box is paged, so the icon must go when text
    // takes its place, and the text when an icon does. An entry out of range leaves the button
    // blank.
    button->setIcon(QIcon());
    const std::string tool = entry >= 1 && entry <= kBoardBoxEntries ? board_ui.board_box_tools[entry] : std::string();
    button->setText(qt_text(tool));
  }
}

void show_page_label(bool up) {
  if (!board_window) return;
  const Picture& p = up ? board_ui.board_scroll_up_picture : board_ui.board_scroll_down_picture;
  // The direction is kept as a property of the label itself, because page_label_shows_up cannot
  // tell it from the picture. Up means that the last entries are showing, down that the first ones
  // are.
  board_window->page_label->setProperty("marvolant_page_up", up);
  if (p.width > 0) {
    board_window->page_label->setPixmap(pixmap_of(p));
  } else {
    board_window->page_label->setText(up ? QString::fromUtf16(u"▲") : QString::fromUtf16(u"▼"));
  }
}

// Before show_page_label has run the property does not exist, and an invalid QVariant converts to
// false, which reads as the first page.
bool page_label_shows_up() { return board_window && board_window->page_label->property("marvolant_page_up").toBool(); }

// The face name of the hint box's current character format: the face the
// form gives it, which the toolkit reports under its installed substitute.
std::string hint_box_face_name() {
  if (!board_window) return kDefaultFontFace;
  // The marvolant_face property is used whenever it was set. Only without it is the toolkit's
  // family name taken, which may be that of a substitute font.
  const QVariant designed = board_window->hint_box->property("marvolant_face");
  if (designed.isValid()) return designed.toByteArray().toStdString();
  return gbk_text(board_window->hint_box->currentCharFormat().font().family());
}

}  // namespace board_qt

using namespace board_qt;

// Fits the number of buttons to the canvas height, then sets the scroll and repaints the faces. A
// canvas 400 high gives (400 - 160) / 24 = 10 buttons; with 15 entries the second page then
// scrolls by 5. From a height of 520 all 15 fit and the page label is hidden.
void lay_out_board_component_box() {
  BoardWindow* w = board_window;
  if (!w) return;
  BoardUi& ui = board_ui;
  int n = (w->front_canvas->height() - 160) / 24;
  if (n > ui.board_box_size) n = ui.board_box_size;
  if (n < 1) n = 1;  // button 1 is the form's own and always stays
  if (QWidget* ground = named("元件箱底标签")) ground->resize(ground->width(), 24 * n + 36);
  std::vector<QPushButton*>& buttons = w->box_buttons;
  // Buttons are taken from the end, so the rest stay numbered 1 to n without gaps. As n is at
  // least 1, the form's own button is never deleted. The names in board_tool_buttons are dropped
  // in step.
  while (static_cast<int>(buttons.size()) > n) {
    delete buttons.back();
    buttons.pop_back();
    if (!ui.board_tool_buttons.empty()) ui.board_tool_buttons.pop_back();
  }
  for (int k = static_cast<int>(buttons.size()) + 1; k <= n; ++k) {
    auto* copy = qobject_cast<QPushButton*>(copy_control(kBoardFormName, "手绘父按钮"));
    // When a copy fails the loop stops with fewer buttons. The paging below counts the buttons
    // really made, not n.
    if (!copy) break;
    copy->setGeometry(5, 220 + 24 * (k - 1), 77, 24);
    set_control_tag(copy, std::to_string(k));
    copy->setChecked(false);
    copy->show();
    // The copy is also the connection's context object, so Qt drops the connection when the button
    // is deleted and the captured pointer is not used afterwards.
    QObject::connect(copy, &QPushButton::clicked, copy, [copy] { handle_board_box_button_clicked(copy); });
    buttons.push_back(copy);
    ui.board_tool_buttons.push_back("手绘父按钮" + std::to_string(k));
  }
  const int count = static_cast<int>(buttons.size());
  if (count < ui.board_box_size) {
    w->page_label->show();
    w->page_label->raise();
    // On the second page the scroll depends on the button count, so it is worked out again after a
    // resize to keep the last entry on the last button. On the first page it is already 0.
    if (page_label_shows_up()) ui.board_box_scroll = ui.board_box_size - count;
  } else {
    w->page_label->hide();
    show_page_label(false);
    ui.board_box_scroll = 0;
  }
  refresh_board_component_box();
}

// Must run after each change of the scroll, the buttons or the tool. With a scroll of 5, button 1
// shows entry 6. The check mark follows the tool's name, so a chosen tool that is on the other
// page leaves every button unchecked.
void refresh_board_component_box() {
  BoardWindow* w = board_window;
  if (!w) return;
  const BoardUi& ui = board_ui;
  for (QPushButton* b : w->box_buttons) {
    const int entry = button_number(b) + ui.board_box_scroll;
    show_box_face(b, entry);
    b->setChecked(entry >= 1 && entry <= kBoardBoxEntries && ui.board_box_tools[entry] == ui.board_tool);
  }
}

// The box has just two positions: 0, and the one that puts the last entry on the last button. With
// 15 entries and 10 buttons these show entries 1 to 10 and 6 to 15, so 6 to 10 are on both.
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

// The entry is the button's number plus the scroll, as in refresh_board_component_box. Every
// button is then set by comparison, so the clicked one ends checked even if the click had just
// toggled it off. setChecked does not raise clicked, so this handler is not entered again.
void handle_board_box_button_clicked(QWidget* button) {
  const int entry = button_number(button) + board_ui.board_box_scroll;
  if (entry < 1 || entry > kBoardBoxEntries) return;
  board_ui.board_tool = board_ui.board_box_tools[entry];
  show_board_tool(board_ui.board_tool);
  // The component box and the tool buttons are one group of options.
  check_tool_buttons(0, 0, 0);
  if (board_window)
    for (QPushButton* b : board_window->box_buttons) b->setChecked(b == button);
}

// Adds to the list without clearing it, so it is meant to run once for each window.
void fill_board_font_name_list() {
  auto* list = named_as<QListWidget>("手绘字体名列表框");
  if (!list) return;
  for (const std::string& face : font_family_names()) list->addItem(qt_text(face));
}

// Needs the name list filled first, or there is no row to select. Both sides of the comparison are
// GBK bytes; a face not in the list leaves the selection as it was.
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
  // An empty text is measured in the new font. Its width and height are dropped here; the pad
  // width and line height lie in board_ui and outlast the call.
  int width = 0, height = 0;
  call_hook(board_window_hooks.measure_annotation, "", w->front_surface, board_ui.board_annotation_editor_font, width,
            height, board_ui.board_annotation_pad_width, board_ui.board_annotation_line_height);
}
