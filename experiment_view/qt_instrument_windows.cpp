/*
 * Builds the instrument windows and ties them to the instrument logic, which knows them through
 * global surface structs and hooks. A form's constructor stores its pointer, makes the pane, fills
 * in the surfaces and then calls the created handler. Closing deletes the form, and its destructor
 * undoes this, beginning with the destroyed handler while the canvases are still alive. The stored
 * pointers double as the open flags: the open functions do nothing when one is set, and the close
 * functions and hooks do nothing when it is null.
 */
#include "experiment_view/qt_instrument_windows.h"

#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include "model/model.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/instruments.h"
#include "experiment_view/qt_canvas_pane.h"
#include "platform/form_builder.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"

namespace {

// Becomes null by itself when the owner is destroyed, so a later form gets no dangling parent.
QPointer<QWidget> window_owner;

// A window that its owner keeps in front: the window managers keep only such
// transient kinds above the window they belong to.
Qt::WindowFlags form_flags() {
  // Without an owner there is nothing to stay in front of, so an ordinary window will do.
  if (!window_owner) return Qt::Window;
  return Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

// One non-modal window of an instrument; deleted on close, when its
// will-be-destroyed handler runs. Owned by the main window so that a click on
// the experiment area leaves it in front.
class InstrumentForm : public QWidget {
 public:
  // With this attribute close() only schedules the deletion. The destructor runs when the event
  // loop reaches it, and until then the form's global pointer is still set and the window counts
  // as open.
  InstrumentForm() : QWidget(window_owner.data(), form_flags()) { setAttribute(Qt::WA_DeleteOnClose, true); }
};

class ResistanceBoxForm : public InstrumentForm {
 public:
  ResistanceBoxForm();
  ~ResistanceBoxForm() override;
  // The canvas is the panel picture's size: clearing it shows the panel again.
  QtCanvas canvas{kResistanceBoxPanelPictureSize.w, kResistanceBoxPanelPictureSize.h};
  CanvasPane* pane;
  QStatusBar* status;
};

class MultimeterForm : public InstrumentForm {
 public:
  MultimeterForm();
  ~MultimeterForm() override;
  QtCanvas back{kMultimeterWindowFacePictureSize.w, kMultimeterWindowFacePictureSize.h};
  QtCanvas front{kMultimeterWindowFacePictureSize.w, kMultimeterWindowFacePictureSize.h};
  CanvasPane* pane;
};

class MeterCloseUpForm : public InstrumentForm {
 public:
  explicit MeterCloseUpForm(int n);
  ~MeterCloseUpForm() override;
  int number;
  QtCanvas back{kCloseUpFacePictureSize.w, 451};
  // The canvas keeps one height whatever the zeroing choice; the height of the pane decides how
  // much of it can be seen.
  QtCanvas front{kCloseUpFacePictureSize.w, kMeterCloseUpScrewCanvasHeight};
  CanvasPane* pane;

 protected:
  // The zeroing menu resizes an open close-up's window; the face canvas
  // takes the height of the same choice, so the zero screw shows or hides.
  void resizeEvent(QResizeEvent* event) override {
    InstrumentForm::resizeEvent(event);
    // The pane is null until the constructor has made it. The height is read afresh from the
    // current choice, not worked out from the event's size.
    if (pane) pane->resize(kCloseUpFacePictureSize.w, meter_front_canvas_height());
  }
};

ResistanceBoxForm* box_form = nullptr;
MultimeterForm* multimeter_form = nullptr;
// Indexed by the meter number itself, 1 or 2, so slot 0 stays null.
MeterCloseUpForm* close_up_forms[3] = {nullptr, nullptr, nullptr};

void refresh_pane(QWidget* pane) {
  if (pane) pane->update();
}

ResistanceBoxForm::ResistanceBoxForm() {
  box_form = this;
  resize(506 - prefs.frame_extra_width, 380 - prefs.frame_extra_height);
  pane = new CanvasPane(this, &canvas);
  pane->setGeometry(0, 0, kResistanceBoxPanelPictureSize.w, kResistanceBoxPanelPictureSize.h);
  status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  status->setGeometry(0, 341, 500, 20);
  pane->on_left_press = [](int x, int y) { handle_resistance_box_left_press(x, y); };
  pane->on_left_release = [](int x, int y) { handle_resistance_box_left_release(x, y); };
  resistance_box_surfaces.front = &canvas;
  // The lambda captures nothing and finds the form through box_form, which must therefore stay set
  // as long as this callback is installed. Besides the status text it repaints the pane, so
  // drawing done outside a mouse event becomes visible too.
  resistance_box_surfaces.set_status = [](const std::string& t) {
    box_form->status->showMessage(qt_text(t));
    refresh_pane(box_form->pane);
  };
  // Comes last because the handler may already use the canvas and the status callback set above.
  handle_resistance_box_window_created();
}

ResistanceBoxForm::~ResistanceBoxForm() {
  // The handler runs first, while the surfaces still point to a live canvas. They are then
  // cleared, since the canvas is a member and goes with the form.
  handle_resistance_box_window_destroyed();
  resistance_box_surfaces = ResistanceBoxSurfaces{};
  box_form = nullptr;
}

MultimeterForm::MultimeterForm() {
  multimeter_form = this;
  // The forms give outer sizes; the toolkit sizes the client area inside the frame.
  resize(427 - kFormFrameWidth - prefs.frame_extra_width, 664 - kFormFrameHeight - prefs.frame_extra_height);
  pane = new CanvasPane(this, &front);
  pane->setGeometry(0, 0, kMultimeterWindowFacePictureSize.w, kMultimeterWindowFacePictureSize.h);
  // The form owns the bar as its parent; nothing writes to it later, so no member keeps it.
  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  status->setGeometry(0, 609, 421, 20);
  pane->on_move = [](int x, int y) { handle_multimeter_face_mouse_move(x, y); };
  pane->on_left_press = [](int x, int y) { handle_multimeter_face_left_press(x, y); };
  multimeter_window_surfaces.back = &back;
  multimeter_window_surfaces.front = &front;
  // A new caption also repaints the pane, as the resistance box does with its status text.
  multimeter_window_surfaces.set_caption = [](const std::string& t) {
    set_window_caption(multimeter_form, t);
    refresh_pane(multimeter_form->pane);
  };
  handle_multimeter_window_created();
}

MultimeterForm::~MultimeterForm() {
  handle_multimeter_window_destroyed();
  multimeter_window_surfaces = InstrumentSurfaces{};
  multimeter_form = nullptr;
}

// Shared by the caption callbacks of both close-ups; does nothing when that window is not open.
void close_up_caption(int n, const std::string& t) {
  if (!close_up_forms[n]) return;
  set_window_caption(close_up_forms[n], t);
  refresh_pane(close_up_forms[n]->pane);
}

MeterCloseUpForm::MeterCloseUpForm(int n) : number(n), pane(nullptr) {
  close_up_forms[n] = this;
  pane = new CanvasPane(this, &front);
  pane->setGeometry(4, 4, kCloseUpFacePictureSize.w, meter_front_canvas_height());
  resize(kMeterCloseUpWidth - kFormFrameWidth - prefs.frame_extra_width, meter_window_height() - kFormFrameHeight);
  pane->on_move = [n](int x, int y) { update_zero_screw_hover(n, x, y); };
  // The press position is dropped. Where the mouse is reaches the logic through on_move alone,
  // which works without a held button because the pane tracks the mouse.
  pane->on_left_press = [n](int, int) { adjust_meter_zero(n); };
  meter_window_surfaces[n].back = &back;
  meter_window_surfaces[n].front = &front;
  // The unary plus turns each lambda into a plain function pointer, giving both branches of the
  // choice one type. Such a lambda cannot capture n, so the number is written out in each.
  meter_window_surfaces[n].set_caption = n == 1 ? +[](const std::string& t) { close_up_caption(1, t); }
                                                : +[](const std::string& t) { close_up_caption(2, t); };
  handle_meter_window_created(n);
}

MeterCloseUpForm::~MeterCloseUpForm() {
  handle_meter_window_destroyed(number);
  meter_window_surfaces[number] = InstrumentSurfaces{};
  close_up_forms[number] = nullptr;
}

// Must be tested before close_up_forms is indexed with a number from outside.
bool valid_close_up(int n) { return n == 1 || n == 2; }

}  // namespace

void set_window_caption(QWidget* window, const std::string& gbk_caption) {
  // The text is cut before it reaches Qt, so a very long caption costs no more than its limit.
  if (window) window->setWindowTitle(qt_text_start(gbk_caption, kLongestWindowCaption));
}

void set_instrument_window_owner(QWidget* owner) { window_owner = owner; }

void install_instrument_window_hooks() {
  experiment_view_hooks.instrument_picture_loader = [](const char* name) { return load_builtin_picture(name); };
  experiment_view_hooks.meter_window_move = [](int n, int left, int top) {
    if (valid_close_up(n) && close_up_forms[n]) close_up_forms[n]->move(left, top);
  };
  // Resizing the window makes resizeEvent set the pane's height again from the current preference.
  // The direct resize of the pane still matters when the window's own size stays the same, as no
  // resize event follows then. The window height comes in with its frame, which is taken off here.
  experiment_view_hooks.meter_window_resize = [](int n, int canvas_height, int window_height) {
    if (!valid_close_up(n) || !close_up_forms[n]) return;
    close_up_forms[n]->pane->resize(kCloseUpFacePictureSize.w, canvas_height);
    close_up_forms[n]->resize(close_up_forms[n]->width(), window_height - kFormFrameHeight);
  };
}

// The constructor stores the pointer and the form deletes itself on close, so the result of new
// needs no keeper here.
void open_resistance_box_window() {
  if (box_form) return;
  (new ResistanceBoxForm)->show();
}

void open_multimeter_window() {
  if (multimeter_form) return;
  (new MultimeterForm)->show();
}

void open_meter_close_up_window(int n) {
  if (!valid_close_up(n) || close_up_forms[n]) return;
  (new MeterCloseUpForm(n))->show();
}

void close_resistance_box_window() {
  if (box_form) box_form->close();
}

void close_multimeter_window() {
  if (multimeter_form) multimeter_form->close();
}

void close_meter_close_up_window(int n) {
  if (valid_close_up(n) && close_up_forms[n]) close_up_forms[n]->close();
}

QWidget* resistance_box_window() { return box_form; }
QWidget* multimeter_window_widget() { return multimeter_form; }
QWidget* meter_close_up_window(int n) { return valid_close_up(n) ? close_up_forms[n] : nullptr; }
