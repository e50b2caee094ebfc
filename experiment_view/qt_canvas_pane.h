// A control that shows a canvas and hands its mouse to the window's handlers.
#pragma once
#include <QWidget>
#include <functional>

class QtCanvas;

class CanvasPane : public QWidget {
 public:
  CanvasPane(QWidget* parent, const QtCanvas* canvas);

  std::function<void(int x, int y)> on_move;
  std::function<void(int x, int y)> on_left_press;
  std::function<void(int x, int y)> on_left_release;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QtCanvas* canvas_;
};
