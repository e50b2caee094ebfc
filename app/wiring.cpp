#include "app/wiring.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "base/hooks.h"
#include "app/main_window.h"
#include "model/model.h"
#include "app/startup.h"
#include "board/board_render.h"
#include "board/board_settings.h"
#include "board/board_tools.h"
#include "board/qt_board_window.h"
#include "controls/annotation_font.h"
#include "controls/help.h"
#include "app/main_window_controls.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "controls/qt_parameter_dialog.h"
#include "controls/window_layout.h"
#include "diagram/qt_diagram_window.h"
#include "experiment_view/view.h"
#include "experiment_view/qt_instrument_windows.h"
#include "files/command_line.h"
#include "files/experiment_commands.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/file_hooks.h"
#include "files/main_toolbar.h"
#include "files/picture_saving.h"
#include "interaction/qt_experiment_area_events.h"
#include "interaction/hooks.h"
#include "interaction/interaction.h"
#include "interaction/panel_rows.h"
#include "platform/file_io.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/preferences.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"
#include "platform/sound.h"
#include "platform/text_boxes.h"
#include "solver/solver.h"

const char* const kUnusableFileNameMessage = "文件名中有本程序不能使用的字符，请换一个文件名。";

namespace {

MainWindow& window() { return *main_window; }

// ---- the experiment area --------------------------------------------------

// The text last written into the hint box, and the box it went into. A
// move over the area writes the hint again at every step: a long hint (a
// pile of meters names each) is then not converted and laid out again.
struct ShownHint {
  QPointer<QTextEdit> box;
  std::string text;
};
ShownHint shown_hint;

}  // namespace

// The box shows as much as any box of the program holds, kLongestBoxText
// characters, which it lays out in a moment and scrolls through; a hint
// holds every meter's label, and a label may be megabytes long.
void write_hint_box(const std::string& text) {
  if (!main_window) return;
  QTextEdit* box = main_window->hint_box;
  if (shown_hint.box == box && shown_hint.text == text) {
    // As writing the text again would: the box at its start, nothing selected.
    if (box->textCursor().position() != 0 || box->textCursor().hasSelection())
      box->setTextCursor(QTextCursor(box->document()));
    box->verticalScrollBar()->setValue(0);
    box->horizontalScrollBar()->setValue(0);
    return;
  }
  box->setPlainText(display_text_start(text, kLongestBoxText));
  shown_hint = ShownHint{box, text};
}

std::string hint_box_text() {
  if (!main_window || shown_hint.box != main_window->hint_box) return {};
  return shown_hint.text;
}

namespace {

void focus_display() {
  if (main_window) main_window->display_canvas->setFocus();
}

// Every redraw ends by copying the back canvas to the display canvas; the
// view is told to repaint then, and the annotation editor stays on top.
void after_area_copied() {
  if (!main_window) return;
  main_window->display_canvas->update();
  if (!main_window->annotation_editor->isHidden()) main_window->annotation_editor->viewport()->update();
}

// The canvases follow the size the layout gives 显示画板, so the whole area
// can be drawn on and saved.
void fit_surfaces_to_area() {
  MainWindow& w = window();
  const int width = w.display_canvas->width(), height = w.display_canvas->height();
  if (width <= 0 || height <= 0) return;
  if (w.display_surface.width() == width && w.display_surface.height() == height) return;
  w.back_surface.resize(width, height);
  w.display_surface.resize(width, height);
  redraw_experiment_area(0);
}

// The window has been laid out since it showed.
int laid_out = 0;

void main_window_size_changed() {
  // The size event that the toolkit sends while showing the window carries
  // the designed size, before the desktop has maximised it; laying out for it
  // would enlarge the window to its least size and so undo the maximising.
  if (!main_window || !main_window->isVisible()) return;
  handle_main_window_size();
  if (!main_window) return;
  // Below its least size the layout only enlarges the window; the size event
  // that follows lays it out.
  int width = main_window->width() + kFormFrameWidth, height = main_window->height() + kFormFrameHeight;
  if (keep_minimum_window_size(width, height)) return;
  if (main_window_not_minimised) laid_out = 1;
  fit_surfaces_to_area();
}

// A desktop maximises the window soon after it shows, and that size event
// lays it out. Without a desktop that places windows none comes, and the
// toolkit even holds the window minimised; a moment later the window is
// then taken as placed where it is and laid out.
class FirstLayout : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QTimer::singleShot(kWaitForDesktop, this, [this] {
        if (!laid_out && main_window) {
          if (main_window->isMinimized())
            main_window->setWindowState(main_window->windowState() & ~Qt::WindowMinimized);
          handle_main_window_placement();
          main_window_size_changed();
        }
        deleteLater();
      });
    }
    return false;
  }
  static constexpr int kWaitForDesktop = 500;  // ms
};

// The rubber bands of the mouse handlers copy the back canvas to the display
// without a redraw, so every mouse event of the area asks for a repaint too.
// Installed after the handlers' own filter, it runs before them; the repaint
// itself comes later from the event loop, after the handler has drawn.
class AreaRepaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel: static_cast<QWidget*>(watched)->update(); break;
      default: break;
    }
    return false;
  }
};

void connect_experiment_area() {
  MainWindow& w = window();
  install_experiment_view_hooks();
  experiment_surfaces.back = &w.back_surface;
  experiment_surfaces.display = &w.display_surface;
  experiment_surfaces.write_hint_box = write_hint_box;
  solver_hooks.hint_box_text = write_hint_box;
  experiment_surfaces.focus_display = focus_display;
  if (const int width = screen_width(); width > 0) experiment_surfaces.screen_width = width;
  experiment_view_hooks.annotation_editor_repaint = after_area_copied;
  attach_experiment_area_events(w.display_canvas);
  w.display_canvas->installEventFilter(new AreaRepaint(w.display_canvas));
  attach_motor_clock(w.motor_clock);
}

// ---- the annotation editor 实物注释编辑框 on the area ---------------------

QPlainTextEdit* editor() { return main_window ? main_window->annotation_editor : nullptr; }

std::string editor_text() {
  QPlainTextEdit* e = editor();
  if (!e) return {};
  return gbk_text(e->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

void show_editor(int left, int top, int width, int height, int colour) {
  QPlainTextEdit* e = editor();
  if (!e) return;
  e->setPlainText(QString());
  QPalette p = e->palette();
  p.setColor(QPalette::Text, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  e->setPalette(p);
  e->setGeometry(left, top, width, height);
  e->show();
  e->raise();
  e->setFocus();
}

// Where typed text starts inside the editor, from its top-left corner.
Point editor_caret_position() {
  QPlainTextEdit* e = editor();
  if (!e) return {};
  QTextCursor at_start = e->textCursor();
  at_start.movePosition(QTextCursor::Start);
  const QRect r = e->cursorRect(at_start);
  const QPoint in_editor = e->viewport()->mapTo(e, r.topLeft());
  return Point{in_editor.x(), in_editor.y()};
}

class EditorRightPress : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      handle_annotation_editor_right_press();
      return true;
    }
    return false;
  }
};

void connect_annotation_editor() {
  InteractionHooks& h = interaction_hooks;
  h.editor_visible = [] { return editor() && !editor()->isHidden() ? 1 : 0; };
  h.show_editor = show_editor;
  h.hide_editor = [] {
    if (editor()) editor()->hide();
  };
  h.resize_editor = [](int width, int height) {
    if (editor()) editor()->resize(width, height);
  };
  h.editor_text = editor_text;
  h.set_editor_text = [](const std::string& text) {
    if (editor()) editor()->setPlainText(display_text_start(text, kLongestBoxText));
  };
  h.editor_geometry = [](int& left, int& top, int& width, int& height) {
    left = top = width = height = 0;
    if (!editor()) return;
    const QRect g = editor()->geometry();
    left = g.x();
    top = g.y();
    width = g.width();
    height = g.height();
  };
  h.editor_font = [] { return annotation_editor_font; };
  h.editor_caret_position = editor_caret_position;
  QPlainTextEdit* e = editor();
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [] { handle_annotation_editor_text_changed(); });
  e->viewport()->installEventFilter(new EditorRightPress(e));
}

// ---- the instrument windows -------------------------------------------------

QWidget* instrument_window(const std::string& form) {
  if (form == "ResistanceBoxWindow") return resistance_box_window();
  if (form == "MultimeterWindow") return multimeter_window_widget();
  if (form == "MeterCloseUpWindow1") return meter_close_up_window(1);
  if (form == "MeterCloseUpWindow2") return meter_close_up_window(2);
  return nullptr;
}

void open_instrument_window(const std::string& form) {
  if (form == "ResistanceBoxWindow") open_resistance_box_window();
  else if (form == "MultimeterWindow") open_multimeter_window();
  else if (form == "MeterCloseUpWindow1") open_meter_close_up_window(1);
  else if (form == "MeterCloseUpWindow2") open_meter_close_up_window(2);
}

void close_instrument_window(const std::string& form) {
  if (form == "ResistanceBoxWindow") close_resistance_box_window();
  else if (form == "MultimeterWindow") close_multimeter_window();
  else if (form == "MeterCloseUpWindow1") close_meter_close_up_window(1);
  else if (form == "MeterCloseUpWindow2") close_meter_close_up_window(2);
}

void connect_instrument_windows() {
  install_instrument_window_hooks();
  set_instrument_window_owner(main_window);
  InteractionHooks& h = interaction_hooks;
  h.open_window = open_instrument_window;
  h.close_window = close_instrument_window;
  h.raise_window = [](const std::string& form) {
    QWidget* w = instrument_window(form);
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
  };
  h.set_window_caption = [](const std::string& form, const std::string& caption) {
    set_window_caption(instrument_window(form), caption);
  };
  h.move_window = [](const std::string& form, int left, int top) {
    if (QWidget* w = instrument_window(form)) move_window_frame(w, left, top < 0 ? w->y() : top, main_window);
  };
  h.window_size = [](const std::string& form, int& width, int& height) {
    width = height = 0;
    window_frame_size(instrument_window(form), main_window, width, height);
  };
  h.experiment_area_screen_rect = [](int& left, int& top, int& right, int& bottom) {
    left = top = right = bottom = 0;
    if (!main_window) return;
    const QWidget* area = main_window->display_canvas;
    const QPoint top_left = area->mapToGlobal(QPoint(0, 0));
    left = top_left.x();
    top = top_left.y();
    right = left + area->width();
    bottom = top + area->height();
  };
  h.main_window_top = [] { return main_window ? main_window->frameGeometry().top() : 0; };
}

// ---- the files --------------------------------------------------------------

// A save dialog that tells at once of a name longer than the system holds,
// and stays open for another. The toolkit's own counts a name in characters
// where the system counts bytes: it closes on a Chinese name the system then
// refuses, and ignores 保存 without a word on a longer one.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override {
    if (acceptMode() == AcceptSave) {
      const QStringList chosen = selectedFiles();
      if (!chosen.isEmpty() && native_file_name_is_too_long(chosen.first().toUtf8().toStdString())) {
        show_message(kNameTooLongFileMessage, "提示");
        return;
      }
    }
    QFileDialog::accept();
  }
};

// The dialogs take the program's "description|pattern" pairs.
int run_file_dialog(const FileDialogRequest& request, std::string& path) {
  // The window the command came from (the main window, the board or the diagram) stays in front.
  QWidget* parent = dialog_parent() ? dialog_parent() : main_window;
  FileDialog dialog(parent, qt_text(request.title));
  // The toolkit's own dialog behaves alike on every desktop and can be driven by tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(request.kind == 2 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.kind == 2 ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QString::fromUtf8(qt_file_filter(request.filter)));
  dialog.setDefaultSuffix(qt_text(request.default_extension));
  if (!request.initial_name.empty()) dialog.selectFile(qt_text(request.initial_name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
  const std::string utf8 = dialog.selectedFiles().first().toUtf8().toStdString();
  const std::string gbk = from_utf8(utf8);
  // A name the GBK path cannot hold would be written or read under another name.
  if (gbk.empty() || !gbk_holds(utf8)) {
    show_message(kUnusableFileNameMessage, "提示");
    return 0;
  }
  path = gbk;
  return 1;
}

void close_open_instrument_windows() {
  if (instruments.meter_window1_open == 1) close_meter_close_up_window(1);
  if (instruments.meter_window2_open == 1) close_meter_close_up_window(2);
  if (instruments.resistance_box_window_open == 1) close_resistance_box_window();
  if (instruments.multimeter_window_open == 1) close_multimeter_window();
}

void before_clear_experiment() {
  stop_bell_loop();
  close_open_instrument_windows();
  clear_settings_panel();
}

void after_clear_experiment() {
  for (const PanelValueRow& row : kPanelValueRows) panel_control(row.box).text.clear();
  panel_control(kPanelDescriptionLabel).text.clear();
  palette.settings_page = 0;
  call_hook(controls_hooks.settings_panel_changed);
  if (main_window) {
    main_window->panel_small->setCurrentIndex(0);
    main_window->panel_large->setCurrentIndex(0);
    main_window->annotation_editor->hide();
    main_window->annotation_editor->setPlainText(QString());
  }
  focus_display();
  return_palette_to_first_page();
  redraw_experiment_area(0);
}

void connect_files() {
  file_hooks.message = show_message;
  platform_hooks.preferences_message = [](const std::string& text) { show_message(text, "提示"); };
  file_hooks.file_dialog = run_file_dialog;
  file_hooks.yes_no_question = [](const std::string& text, const std::string&) { return ask_yes_no(text); };
  file_hooks.shell_open = open_with_desktop;
  file_hooks.picture_canvas = [](int type) -> const Canvas* {
    if (type == 1 && main_window) return &main_window->display_surface;
    if (type == 2 && board_window) return &board_window->front_surface;
    if (type == 3 && diagram_window) return &diagram_window->surface;
    return nullptr;
  };
  file_hooks.solve_circuit = solve_circuit;
  file_hooks.reset_tool_to_select = reset_tool_to_select;
  file_hooks.select_power_supply_tool = select_power_supply_tool;
  file_hooks.before_clear_experiment = before_clear_experiment;
  file_hooks.after_clear_experiment = after_clear_experiment;
  file_hooks.commit_annotation_editor = commit_annotation_editor;
  file_hooks.end_program = [] {
    if (main_window) main_window->close();
  };
  file_hooks.meter_zeroing_menu = [](int need_zeroing) {
    if (!main_window || need_zeroing != 1) return;
    if (QAction* item = main_window->menu_item("需手动调零")) item->setChecked(true);
    if (QAction* item = main_window->menu_item("已调零免操作")) item->setChecked(false);
  };
  interaction_hooks.clear_experiment = clear_experiment;
  main_window_hooks.command_line_file = open_command_line_file;
  main_window_hooks.main_toolbar_button = handle_main_toolbar_button;

  const std::pair<const char*, void (*)()> items[] = {
      {"开始新的实验", start_new_experiment},
      {"打开实验文件", [] { open_experiment_file(kExperimentFile); }},
      {"保存当前实验", [] { save_experiment_file(kExperimentFile); }},
  };
  for (const auto& [caption, command] : items)
    if (QAction* item = window().menu_item(caption)) QObject::connect(item, &QAction::triggered, item, command);
}

// The resistance value box 电阻值编辑框 as the resistance-box window reads and
// writes it: through the panel's state, so both twins agree.
void connect_panel_services() {
  experiment_view_hooks.resistance_edit_text = [] { return panel_control("电阻值编辑框").text; };
  experiment_view_hooks.resistance_edit_write = [](const std::string& text) {
    PanelControl& box = panel_control("电阻值编辑框");
    box.text = text;
    box.colour = 0;
    call_hook(controls_hooks.settings_panel_changed);
  };
}

// ---- the hand-drawing board ---------------------------------------------------

void raise_main_window() {
  if (!main_window) return;
  if (main_window->isMinimized()) main_window->showNormal();
  main_window->raise();
  main_window->activateWindow();
}

void connect_board() {
  file_hooks.open_board_window = open_board_window;
  file_hooks.clear_hand_drawing_board = clear_hand_drawing_board;
  file_hooks.reset_board_tool_to_select = reset_board_tool_to_select;
  file_hooks.redraw_hand_drawing_board = redraw_hand_drawing_board;
  interaction_hooks.bring_board_to_front = bring_board_window_to_front;
  controls_hooks.hand_drawing_redraw = redraw_hand_drawing_board;
  controls_hooks.board_element_box_changed = [] {
    show_board_element_box(board_element_box.name_text, board_element_box.kind_text, board_element_box.usage_text);
  };

  // What the board draws with and measures with.
  board_window_hooks.draw_arrow = draw_arrow;
  board_window_hooks.draw_label = draw_label_with_subscript;
  board_window_hooks.measure_annotation = measure_annotation_box;
  board_window_hooks.show_in_settings_panel = show_in_settings_panel;
  board_window_hooks.message = show_message;

  // The window's commands.
  BoardWindowHooks& c = board_window_hooks;
  c.open_file = [] { open_experiment_file(kHandDrawingFile); };
  c.save_file = [] { save_experiment_file(kHandDrawingFile); };
  c.save_picture = [] { save_canvas_picture(2); };  // the board's 前绘画板
  c.open_help = open_help_file;
  c.open_parameter_dialog = run_parameter_dialog;
  c.focus_experiment_area = focus_display;
  c.raise_main_window = raise_main_window;
}

// ---- the simplified diagram ------------------------------------------------------

void connect_diagram() {
  install_diagram_window_hooks();
  set_diagram_window_owner(main_window);
  diagram_hooks.focus_experiment_area = focus_display;
}

}  // namespace

std::string qt_file_filter(const std::string& filter) {
  const TextArray parts = gbk_split(filter, "|");
  std::string out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!out.empty()) out += ";;";
    out += to_utf8(parts[i]) + " (" + to_utf8(gbk_replace_all(parts[i + 1], ";", " ")) + ")";
  }
  return out;
}

void disconnect_main_window() {
  empty_main_window_control_hooks();
  experiment_surfaces.back = nullptr;
  experiment_surfaces.display = nullptr;
}

void connect_program() {
  static QPointer<MainWindow> connected;
  if (!main_window || connected == main_window) return;
  connected = main_window;

  connect_experiment_area();
  connect_instrument_windows();
  install_main_window_control_hooks();
  connect_main_window_controls(window());
  connect_annotation_editor();
  connect_panel_services();
  connect_files();
  connect_board();
  connect_diagram();
  install_interaction_platform_hooks();
  main_window_hooks.main_window_size = main_window_size_changed;

  // The window was maximised before these hooks were there: take its
  // placement now. A window not yet shown keeps its designed size and
  // palette until its first resize event lays it out (laying it out now
  // would resize it and so undo the maximising).
  handle_main_window_placement();
  laid_out = 0;
  if (window().isVisible()) main_window_size_changed();
  else window().installEventFilter(new FirstLayout(&window()));
  redraw_experiment_area(0);
}
