/*
 * Paints a picture unscaled at the top left over a background colour, and converts a Picture into
 * a toolkit image. A source set by pointer takes precedence over the stored image.
 */
#include "platform/image_view.h"

#include <QPainter>

// Opaque painting means the toolkit does not clear the widget first, so paintEvent must fill the
// whole rectangle.
ImageView::ImageView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, true); }

void ImageView::set_image(const QImage& image) {
  image_ = image;
  update();
}

void ImageView::set_image_source(const QImage* source) {
  // Only the pointer is kept: the image must outlive its use here, and nullptr brings back image_.
  source_ = source;
  update();
}

void ImageView::set_background(const QColor& colour) {
  background_ = colour;
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  const QImage& shown = source_ ? *source_ : image_;
  if (!shown.isNull()) painter.drawImage(0, 0, shown);
}

// A negative transparent_colour means no colour key, and the image has no alpha channel.
QImage image_from_picture(const Picture& picture, int transparent_colour) {
  if (picture.empty()) return {};
  const bool keyed = transparent_colour >= 0;
  QImage image(picture.width, picture.height, keyed ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int bgr = picture.pixel(x, y) & 0xFFFFFF;
      const int alpha = keyed && bgr == (transparent_colour & 0xFFFFFF) ? 0 : 255;
      // The low byte is red: 0x102030 gives red 0x30, green 0x20, blue 0x10.
      image.setPixel(x, y, qRgba(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, alpha));
    }
  }
  return image;
}
