// A Canvas that draws nothing and records every call as one line of text, so
// a drawing routine is tested by the calls it makes. Pixels read back as the
// background colour unless a test set them.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 800, int height = 600) : width_(width), height_(height) {}

  std::vector<std::string> calls;  // e.g. "line 1 2 3 4", "text 5 6 R1" (texts as GBK)

  // The recorded calls whose first word is name.
  std::vector<std::string> calls_named(const std::string& name) const;
  // How many recorded calls start with prefix.
  int count_prefix(const std::string& prefix) const;

  // The current settings, as the drawing routine left them.
  int pen_width = 1;
  int pen_colour = 0;
  PenStyle pen_style = PenStyle::Solid;
  int brush_colour = 0xFFFFFF;
  bool brush_filled = true;
  int text_colour = 0;
  FontSpec font;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void set_pen(int width, int colour, PenStyle style) override;
  void set_brush(int colour, bool filled) override;
  void set_text_colour(int colour) override;
  void set_font(const FontSpec& font) override;
  void line(int x1, int y1, int x2, int y2) override;
  void polyline(const std::vector<Point>& points) override;
  void set_pixel(int x, int y, int colour) override;
  int pixel(int x, int y) const override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  void polygon(const std::vector<Point>& points) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void round_rect(int x1, int y1, int x2, int y2, int corner_w, int corner_h) override;
  void text(int x, int y, const std::string& gbk_text) override;
  // A fixed metric: 6 px a byte (so 12 a Chinese character), height size + 3.
  int text_width(const std::string& gbk_text) override;
  int text_height(const std::string& gbk_text) override;
  // A line's height.
  int text_reach() override;
  void draw_picture(const Picture& picture, int x, int y, PictureMode mode, int transparent_colour, int w,
                    int h) override;
  void set_background(const Picture* background, int colour) override;
  void clear() override;
  void clear_rect(int x1, int y1, int x2, int y2) override;
  void copy_to(Canvas& target, int x, int y) const override;
  Picture snapshot() const override;

 private:
  void record(std::string call) { calls.push_back(std::move(call)); }
  int width_;
  int height_;
  int background_colour_ = 0xFFFFFF;
  std::map<std::pair<int, int>, int> pixels_;
};
