/*
 * Opens the real instrument windows, sends mouse events to their panes and checks the model,
 * captions, positions and clean-up that result. WindowFixture provides the experiment canvases and
 * installs hooks that count solves and returns of the focus. Component ids and preferences are set
 * before a window opens, because its created handler works from them. No event loop runs here, so
 * closing a window also has to flush the deferred deletion before the destructor's effects can be
 * checked.
 */
#include "experiment_view/qt_instrument_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>

#include "experiment_view/canvas_state.h"
#include "experiment_view/instruments.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "platform/form_builder.h"
#include "platform/qt_canvas.h"
#include "solver/solver.h"

namespace {

void ensure_application() {
  // QApplication keeps references to argc and argv, so they must live as long as it does. The
  // application is made once and shared by the tests in this process.
  static int argc = 1;
  static char name[] = "experiment_windows_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

// The control that shows the window's canvas.
QWidget* pane_of(QWidget* window) {
  // Both the pane and the status bar are direct child widgets, so the first one that is not a
  // status bar is the pane.
  for (QObject* child : window->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !qobject_cast<QStatusBar*>(w)) return w;
  return nullptr;
}

void press(QWidget* pane, int x, int y, QEvent::Type type = QEvent::MouseButtonPress) {
  QPointF at(x, y);
  // The buttons argument describes the state after the event: a release leaves no button held, a
  // press leaves the left one down.
  QMouseEvent event(type, at, pane->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pane, &event);
}

void move(QWidget* pane, int x, int y) {
  QPointF at(x, y);
  // No button is held, so this reaches the pane only because it tracks the mouse.
  QMouseEvent event(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pane, &event);
}

void close_and_flush(void (*close)()) {
  close();
  // close() merely posts the deletion. Sending it here runs the destructor, and with it the
  // destroyed handler, before the caller checks anything.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both counters stand at namespace scope so that hooks without captures can reach them.
int focus_returns = 0;
int solves = 0;

struct WindowFixture : ViewFixture {
  QtCanvas area_back{621, 502}, area_display{621, 502};
  WindowFixture() {
    ensure_application();
    experiment_surfaces.back = &area_back;
    experiment_surfaces.display = &area_display;
    experiment_surfaces.focus_display = [] { ++focus_returns; };
    focus_returns = solves = 0;
    install_instrument_window_hooks();
    solver_hooks.experiment_redraw = [](int after_solve) {
      // Counts the redraws that follow a solve; plain redraws are painted but not counted.
      solves += after_solve == 1;
      redraw_experiment_area(after_solve);
    };
  }
  // The hooks are global and would otherwise still be set when the next test begins.
  ~WindowFixture() {
    solver_hooks.experiment_redraw = nullptr;
    experiment_view_hooks = ExperimentViewHooks{};
  }
};

// At namespace scope so that the hook's lambda, which captures nothing, can return it.
std::string box_text = "10";

TEST(ResistanceBoxWindow, OpensTurnsAKnobAndCloses) {
  WindowFixture f;
  f.add("电阻箱", 50, 50);
  // Names the component the window works on, so it has to be set before opening.
  instruments.resistance_box_id = experiment.components[0].id;
  experiment_view_hooks.resistance_edit_text = [] { return box_text; };
  open_resistance_box_window();
  QWidget* window = resistance_box_window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(instruments.resistance_box_window_open, 1);
  EXPECT_EQ(window->findChild<QStatusBar*>()->currentMessage(),
            QString::fromUtf8(u8"当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。"));
  QWidget* pane = pane_of(window);
  // A drag from (112, 104) to (82, 114) takes the resistance from 10 to 20. The change is solved
  // once for the whole drag.
  press(pane, 112, 104);
  press(pane, 82, 114, QEvent::MouseButtonRelease);
  EXPECT_DOUBLE_EQ(experiment.components[0].param2, 20);
  EXPECT_EQ(solves, 1);
  close_and_flush(close_resistance_box_window);
  EXPECT_EQ(resistance_box_window(), nullptr);
  EXPECT_EQ(instruments.resistance_box_window_open, 0);
  // Closing also forgets which component the window was showing.
  EXPECT_EQ(instruments.resistance_box_id, "");
  EXPECT_EQ(focus_returns, 1);
  experiment_view_hooks.resistance_edit_text = nullptr;
}

TEST(MultimeterWindow, OpensTurnsTheSelectorAndCloses) {
  WindowFixture f;
  f.add("多用表", 300, 20);
  // A known starting position: the press on the knob below must take the state from 1 to 2.
  experiment.components[0].state = 1;
  open_multimeter_window();
  QWidget* window = multimeter_window_widget();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(instruments.multimeter_window_open, 1);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8(u8"多用表1设置面板"));
  // The client area ends just below the status bar: no empty band under the face.
  EXPECT_EQ(window->height(), 664 - kFormFrameHeight);
  EXPECT_LE(pane_of(window)->geometry().bottom(), window->height());
  QWidget* pane = pane_of(window);
  // The move marks the pointer as inside the selector knob, and the press that follows turns it.
  move(pane, 210, 420);
  EXPECT_EQ(multimeter_window.selector_knob_inside, 1);
  press(pane, 210, 420);
  EXPECT_EQ(experiment.components[0].state, 2);
  EXPECT_EQ(solves, 1);
  // A press on another part of the face picks a range, seen in aux_state, without a move before
  // it.
  press(pane, 207, 300);
  EXPECT_EQ(experiment.components[0].aux_state, 10);
  close_and_flush(close_multimeter_window);
  EXPECT_EQ(multimeter_window_widget(), nullptr);
  EXPECT_EQ(instruments.multimeter_window_open, 0);
  EXPECT_EQ(focus_returns, 1);
}

TEST(MeterCloseUpWindows, OpenSideBySideZeroAMeterAndClose) {
  WindowFixture f;
  prefs.meters_need_zeroing = 1;
  // The window positions checked below are worked out from this screen width, so it is fixed here.
  experiment_surfaces.screen_width = 1280;
  f.add("流表双", 50, 50);
  f.add("压表双", 250, 50);
  // Starting values for the zeroing step: one press on the screw takes param1 from 230.8 to 231.4
  // and aux_state from 1 to 2.
  experiment.components[0].param1 = 230.8;
  experiment.components[0].aux_state = 1;
  instruments.meter_window1_component = experiment.components[0].id;
  instruments.meter_window2_component = experiment.components[1].id;
  open_meter_close_up_window(1);
  draw_enlarged_meter_face(1);
  open_meter_close_up_window(2);
  QWidget* w1 = meter_close_up_window(1);
  QWidget* w2 = meter_close_up_window(2);
  ASSERT_NE(w1, nullptr);
  ASSERT_NE(w2, nullptr);
  EXPECT_EQ(w1->windowTitle(), QString::fromUtf8(u8"A1"));
  EXPECT_EQ(w1->pos(), QPoint(646, 0));
  EXPECT_EQ(w2->pos(), QPoint(178, 0));
  EXPECT_EQ(pane_of(w1)->height(), 310);
  QWidget* pane = pane_of(w1);
  // The move has to come first: the form passes no position with a press, so the screw is known by
  // the hover state this leaves.
  move(pane, 230, 275);
  EXPECT_EQ(instruments.zero_screw_hover1, 2);
  press(pane, 230, 275);
  EXPECT_NEAR(experiment.components[0].param1, 231.4, 1e-9);
  EXPECT_EQ(experiment.components[0].aux_state, 2);
  prefs.meters_need_zeroing = 0;
  // Applies the changed preference to the open window: the face shrinks from 310 to 232 and the
  // window, frame included, becomes 272 high.
  fit_meter_close_up(1);
  EXPECT_EQ(pane_of(w1)->height(), 232);
  EXPECT_EQ(w1->height(), 272 - kFormFrameHeight);
  close_and_flush([] { close_meter_close_up_window(2); });
  // With its neighbour gone the first window moves to 412, midway between the former positions 178
  // and 646.
  EXPECT_EQ(w1->pos(), QPoint(412, 0));
  EXPECT_EQ(instruments.meter_window2_open, 0);
  close_and_flush([] { close_meter_close_up_window(1); });
  EXPECT_EQ(meter_close_up_window(1), nullptr);
  EXPECT_EQ(instruments.meter_window_slot, 0);
  // One return of the focus for each window closed.
  EXPECT_EQ(focus_returns, 2);
}

// The zeroing menu resizes an open close-up's window only; the face canvas
// must follow, or the zero screw stays hidden below the face.
TEST(MeterCloseUpWindows, FaceCanvasFollowsTheWindowHeightOfTheZeroingChoice) {
  WindowFixture f;
  prefs.meters_need_zeroing = 0;
  f.add("流表双", 50, 50);
  instruments.meter_window1_component = experiment.components[0].id;
  open_meter_close_up_window(1);
  QWidget* w1 = meter_close_up_window(1);
  ASSERT_NE(w1, nullptr);
  EXPECT_EQ(pane_of(w1)->height(), 232);
  prefs.meters_need_zeroing = 1;
  // Resizes the window directly and bypasses the resize hook, so the pane can follow only through
  // the form's resizeEvent.
  w1->resize(w1->width(), meter_window_height());
  EXPECT_EQ(pane_of(w1)->height(), 310);
  prefs.meters_need_zeroing = 0;
  w1->resize(w1->width(), meter_window_height());
  EXPECT_EQ(pane_of(w1)->height(), 232);
  close_and_flush([] { close_meter_close_up_window(1); });
}

// The instrument windows belong to the main window, so a click on the
// experiment area does not bury them under it; closing the main window takes
// them along with their clean-up.
TEST(InstrumentWindows, StayOwnedByTheMainWindowAndCloseWithIt) {
  WindowFixture f;
  f.add("电阻箱", 50, 50);
  f.add("多用表", 300, 20);
  f.add("流表双", 50, 250);
  f.add("压表双", 250, 250);
  instruments.resistance_box_id = experiment.components[0].id;
  instruments.meter_window1_component = experiment.components[2].id;
  instruments.meter_window2_component = experiment.components[3].id;
  auto* owner = new QWidget;
  // Must come before the windows are opened, because a form takes its parent when it is
  // constructed.
  set_instrument_window_owner(owner);
  open_resistance_box_window();
  open_multimeter_window();
  open_meter_close_up_window(1);
  open_meter_close_up_window(2);
  for (QWidget* w :
       {resistance_box_window(), multimeter_window_widget(), meter_close_up_window(1), meter_close_up_window(2)}) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), owner);
    // A widget with a parent would normally be embedded in it; the dialog flag keeps it a separate
    // window.
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowType(), Qt::Dialog);  // the kind kept above its owner
  }
  // Destroying a parent destroys its children at once, so their destructors have run by the next
  // line and nothing needs flushing.
  delete owner;
  set_instrument_window_owner(nullptr);
  EXPECT_EQ(resistance_box_window(), nullptr);
  EXPECT_EQ(multimeter_window_widget(), nullptr);
  EXPECT_EQ(meter_close_up_window(1), nullptr);
  EXPECT_EQ(meter_close_up_window(2), nullptr);
  EXPECT_EQ(instruments.resistance_box_window_open, 0);
  EXPECT_EQ(instruments.multimeter_window_open, 0);
  EXPECT_EQ(instruments.meter_window1_open, 0);
  EXPECT_EQ(instruments.meter_window2_open, 0);
}

}  // namespace
