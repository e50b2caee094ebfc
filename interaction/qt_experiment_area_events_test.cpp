// The experiment area driven by real toolkit mouse events, drawn on an image
// canvas with the built-in pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "model/geometry.h"
#include "experiment_view/view.h"
#include "interaction/qt_experiment_area_events.h"
#include "interaction/interaction.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"
#include "platform/widgets_test_app.h"
#include "solver/solver.h"

namespace {

// Each test starts from reset global data with its own two canvases and a widget that is not
// shown. Events are sent straight to that widget, and results are read from the global experiment
// or from the display image.
class ExperimentAreaEventsTest : public ::testing::Test {
 protected:
  QtCanvas back{1000, 700};
  QtCanvas display{1000, 700};
  QWidget* area = nullptr;

  void SetUp() override {
    ensure_widget_application();
    init_global_data();
    // Static, so the pictures are loaded once for the whole test process and not again for each
    // test.
    static bool loaded = false;
    if (!loaded) load_builtin_pictures();
    loaded = true;
    // The surfaces are global pointers to this fixture's canvases, so they must be set again for
    // each test.
    experiment_surfaces = ExperimentSurfaces{};
    experiment_surfaces.back = &back;
    experiment_surfaces.display = &display;
    install_experiment_view_hooks();
    prefs.wire_pen_width = 2;
    area = new QWidget;
    area->resize(1000, 700);
    attach_experiment_area_events(area);
  }
  void TearDown() override {
    // Deletes the event filter too, as the area is its parent. The surfaces are cleared next
    // because the canvases they point at go away with the fixture.
    delete area;
    experiment_surfaces = ExperimentSurfaces{};
    solver_hooks.experiment_redraw = nullptr;
    init_global_data();
  }

  // sendEvent runs the filter and its handler before it returns, so the event may live on the
  // stack and a test can check the result on the next line. `button` is the one that changed,
  // `buttons` those still held, hence NoButton in the latter for a release.
  void send(QEvent::Type type, Point p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p.x, p.y), QPointF(p.x, p.y), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
  }
  void click(Point p) {
    send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  void move(Point p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
  void double_click(Point p) {
    click(p);
    send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  // `index` counts from 1, as the handlers count parts, while the vector counts from 0; at()
  // throws if no such part was placed.
  Point terminal(int index, const char* end) {
    Point p;
    terminal_point(experiment.components.at(index - 1), end, p.x, p.y);
    return p;
  }
  // Draws a wire with the wire tool: no button is held between the presses.
  void wire(int from, const char* from_end, int to, const char* to_end) {
    experiment.current_tool = "导线";
    Point a = terminal(from, from_end), b = terminal(to, to_end);
    click(a);
    // Four moves at fifths of the way, each shifted 40 to the right so that the path bends. From x
    // 100 to x 200 they arrive at 160, 180, 200 and 220.
    for (int k = 1; k <= 4; ++k) move({a.x + (b.x - a.x) * k / 5 + 40, a.y + (b.y - a.y) * k / 5});
    click(b);
  }
  // The lamp's picture as the display shows it.
  QImage lamp_pixels(const Component& lamp) { return display.image().copy(lamp.x, lamp.y, 150, 110); }
};

TEST_F(ExperimentAreaEventsTest, SupplyLampAndSwitchWiredAndClosedLightTheLamp) {
  experiment.current_tool = "电源";
  click({300, 100});
  experiment.current_tool = "电灯";
  click({300, 450});
  experiment.current_tool = "开关";
  click({750, 300});
  ASSERT_EQ(experiment.components.size(), 3u);

  // The three wires make one loop: supply to switch, switch to lamp, lamp back to supply. The
  // numbers are the order of placing: 1 supply, 2 lamp, 3 switch.
  wire(1, "∧", 3, "∧");
  wire(3, "∨", 2, "∨");
  wire(2, "∧", 1, "∨");
  ASSERT_EQ(experiment.wires.size(), 3u);
  EXPECT_GT(experiment.wires[0].points.size(), 10u);  // the moves between the presses were traced

  // A reference into the vector, so the later checks see the new state without fetching the lamp
  // again. It holds only as long as no part is added or removed.
  const Component& lamp = experiment.components[1];
  const QImage dark = lamp_pixels(lamp);
  EXPECT_EQ(lamp.state, 0);

  // With a tool still chosen the clicks would go to that tool, so it is put away before the switch
  // is operated.
  experiment.current_tool.clear();
  const Component& sw = experiment.components[2];
  double_click({sw.x + 76, sw.y + 20});
  EXPECT_EQ(experiment.components[2].state, 1);
  EXPECT_EQ(lamp.in_circuit, 1);
  EXPECT_GE(lamp.state, 1);
  EXPECT_LE(lamp.state, 6);
  EXPECT_NE(lamp_pixels(lamp), dark);
}

TEST_F(ExperimentAreaEventsTest, DoubleClickReachesOnlyTheDoubleClickHandler) {
  experiment.current_tool = "电阻";
  Point p{400, 300};
  send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(experiment.components.size(), 1u);  // the second click placed nothing
}

TEST_F(ExperimentAreaEventsTest, WheelTurnsWholeNotches) {
  experiment.current_tool = "变阻器";
  int dx = 0, dy = 0;
  // A click does not land on the part's own position but this offset away from it, so the offset
  // is added to place the part at a known spot.
  placement_offset("变阻器", dx, dy);
  click({100 + dx, 200 + dy});  // at (100, 200), wiper 50
  experiment.current_tool.clear();
  // The wheel handler is passed a notch count and no position, so the pointer is first brought
  // over the part by a move.
  move({200, 210});
  auto wheel = [this](int delta) {
    QWheelEvent e(QPointF(200, 210), QPointF(200, 210), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &e);
  };
  // Integer division drops the remainder: 119 / 120 gives 0 notches and the wiper stays at 50.
  // Then 240 gives 2 and lowers it to 48, and -120 gives -1 and raises it to 49.
  wheel(119);
  EXPECT_EQ(experiment.components[0].state, 50);
  wheel(240);
  EXPECT_EQ(experiment.components[0].state, 48);
  wheel(-120);
  EXPECT_EQ(experiment.components[0].state, 49);
}

}  // namespace
