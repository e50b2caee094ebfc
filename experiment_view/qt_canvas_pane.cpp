/*
 * Shows a QtCanvas in a widget and passes mouse positions, rounded to whole pixels, to whichever
 * callbacks are set. Each mouse event ends by asking for a repaint, so whatever a handler drew on
 * the canvas appears.
 */
#include "experiment_view/qt_canvas_pane.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_canvas.h"

CanvasPane::CanvasPane(QWidget* parent, const QtCanvas* canvas) : QWidget(parent), canvas_(canvas) {
  // paintEvent fills the whole rectangle before drawing the image, so Qt can skip erasing the
  // background.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  setMouseTracking(true);
}

void CanvasPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, canvas_->image());
}

void CanvasPane::mouseMoveEvent(QMouseEvent* event) {
  if (on_move) on_move(event->position().toPoint().x(), event->position().toPoint().y());
  update();
}

void CanvasPane::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_left_press)
    on_left_press(event->position().toPoint().x(), event->position().toPoint().y());
  update();
}

void CanvasPane::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_left_release)
    on_left_release(event->position().toPoint().x(), event->position().toPoint().y());
  update();
}
