// A control that shows an image at its top-left corner: the experiment area,
// canvases and picture boxes. Where it has no image it shows its background
// colour (white unless set).
#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

#include "platform/picture.h"

class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  void set_image(const QImage& image);
  const QImage& image() const { return image_; }
  // Shows an image owned elsewhere (a canvas drawn on in place); nullptr
  // goes back to the view's own image. Call update() after drawing on it.
  void set_image_source(const QImage* source);
  void set_background(const QColor& colour);
  QColor background() const { return background_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  const QImage* source_ = nullptr;
  QColor background_ = Qt::white;
};

// A picture as a toolkit image (colours 0xBBGGRR become RGB); pixels of
// transparent_colour become transparent, -1 keeps the image opaque.
QImage image_from_picture(const Picture& picture, int transparent_colour = -1);
