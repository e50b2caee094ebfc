/*
 * Supplies mouse pointers in three ways: by looking up a toolkit shape, by converting a picture,
 * and by painting two small tools in code. The painted ones are made on the first call and copied
 * from then on. They rest on QPixmap, so a GUI application object must exist before that first
 * call.
 */
#include "platform/cursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include "platform/image_view.h"

QCursor standard_cursor(int number) {
  // The index is the pointer's number, so the order is fixed: 0 and 1 both give the arrow, 9 gives
  // SizeBDiagCursor, 14 the hand.
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,   Qt::WaitCursor,
      Qt::WhatsThisCursor, Qt::BusyCursor,      Qt::ForbiddenCursor, Qt::SizeAllCursor, Qt::SizeBDiagCursor,
      Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor, Qt::PointingHandCursor};
  // Negative numbers and those from 15 up fall back to the arrow instead of reading outside the
  // table.
  if (number < 0 || number >= static_cast<int>(std::size(shapes))) return QCursor(Qt::ArrowCursor);
  return QCursor(shapes[number]);
}

void set_standard_cursor(QWidget* widget, int number) {
  if (widget) widget->setCursor(standard_cursor(number));
}

QCursor cursor_from_picture(const Picture& picture, int hot_x, int hot_y, int transparent_colour) {
  // With no pixels to show, the plain arrow stands in and the hot spot is ignored.
  if (picture.empty()) return QCursor(Qt::ArrowCursor);
  return QCursor(QPixmap::fromImage(image_from_picture(picture, transparent_colour)), hot_x, hot_y);
}

namespace {

QPixmap blank_cursor_pixmap() {
  QPixmap pixmap(32, 32);
  // A new pixmap's content is undefined until filled; transparency leaves only the painted shapes
  // visible.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QCursor colouring_cursor() {
  static const QCursor cursor = [] {
    QPixmap pixmap = blank_cursor_pixmap();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Wooden handle running up to the right from the ferrule.
    p.setPen(QPen(QColor(90, 50, 20), 1));
    p.setBrush(QColor(200, 130, 60));
    QPolygonF handle;
    // Parts painted later cover earlier ones, so the ferrule hides the handle's lower end.
    handle << QPointF(17, 17) << QPointF(29, 3) << QPointF(31, 5) << QPointF(19, 19);
    p.drawPolygon(handle);
    // Metal ferrule.
    p.setBrush(QColor(190, 190, 200));
    QPolygonF ferrule;
    ferrule << QPointF(14, 17) << QPointF(17, 14) << QPointF(21, 18) << QPointF(18, 21);
    p.drawPolygon(ferrule);
    // Bristles ending in the tip at the hot spot.
    p.setBrush(QColor(40, 40, 40));
    QPainterPath bristles;
    bristles.moveTo(14, 18);
    bristles.lineTo(18, 22);
    // Both curves meet at (11, 26), the hot spot passed below; moving the tip means changing both.
    bristles.quadTo(15, 25, 11, 26);
    bristles.quadTo(12, 22, 14, 18);
    p.drawPath(bristles);
    // Painting ends before the cursor takes the pixmap.
    p.end();
    return QCursor(pixmap, 11, 26);
  }();
  return cursor;
}

QCursor eraser_cursor() {
  static const QCursor cursor = [] {
    QPixmap pixmap = blank_cursor_pixmap();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    // A tilted rubber block whose lower-left corner rubs at the hot spot.
    p.setBrush(QColor(240, 240, 240));
    QPolygonF body;
    // The first corner, (6, 13), is also the hot spot. The edge from (12, 7) to (20, 15) is shared
    // with the sleeve, so the two parts join without a gap.
    body << QPointF(6, 13) << QPointF(12, 7) << QPointF(20, 15) << QPointF(14, 21);
    p.drawPolygon(body);
    p.setBrush(QColor(220, 60, 60));
    QPolygonF sleeve;
    sleeve << QPointF(12, 7) << QPointF(18, 1) << QPointF(26, 9) << QPointF(20, 15);
    p.drawPolygon(sleeve);
    p.end();
    return QCursor(pixmap, 6, 13);
  }();
  return cursor;
}
