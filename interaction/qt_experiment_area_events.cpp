/*
 * Translates Qt widget events into calls on the experiment area's handlers, which then work with
 * plain coordinates and notch counts instead of toolkit types. An event filter sits on the widget
 * and picks the handler by event type and mouse button. Timer ticks take a separate path, from the
 * timeout signal straight to the animation handler. The bell hooks run the other way: the
 * interaction code calls out through them to the platform's sound loop.
 */
#include "interaction/qt_experiment_area_events.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "model/apparatus.h"
#include "interaction/hooks.h"
#include "interaction/interaction.h"
#include "platform/sound.h"

namespace {

class ExperimentAreaEvents : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true keeps the event from the widget itself, even when the button is neither left
  // nor right and no handler ran. Types not listed go on to the base class, so painting and
  // resizing still reach the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) handle_experiment_area_left_press(p.x(), p.y());
        if (e->button() == Qt::RightButton) handle_experiment_area_right_press();
        return true;
      }
      case QEvent::MouseButtonDblClick: {
        // The toolkit sends this in place of the second press; the first
        // click's press and release have run already.
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) handle_experiment_area_double_click(p.x(), p.y());
        if (e->button() == Qt::RightButton) handle_experiment_area_right_press();
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) handle_experiment_area_left_release(p.x(), p.y());
        if (e->button() == Qt::RightButton) handle_experiment_area_right_release(p.x(), p.y());
        return true;
      }
      case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        handle_experiment_area_mouse_move(p.x(), p.y());
        return true;
      }
      case QEvent::Wheel: {
        // Whole notches: a delta below one notch turns nothing.
        handle_experiment_area_wheel(static_cast<QWheelEvent*>(event)->angleDelta().y() / 120);
        return true;
      }
      default: return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void attach_experiment_area_events(QWidget* area) {
  area->setMouseTracking(true);
  // The area becomes the filter's parent and deletes it along with itself, so the caller has
  // nothing to keep.
  area->installEventFilter(new ExperimentAreaEvents(area));
}

void attach_motor_clock(QTimer* timer) {
  timer->setInterval(kAnimationTickMs);
  QObject::connect(timer, &QTimer::timeout, [] { handle_motor_clock_tick(); });
  timer->start();
}

void install_interaction_platform_hooks() {
  InteractionHooks& h = interaction_hooks;
  h.play_bell_loop = [] { play_bell_loop(); };
  h.stop_bell = [] { stop_bell_loop(); };
}
