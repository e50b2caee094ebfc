/*
 * Turns drawing calls into lines of text: setters store their values in the public fields and then
 * record them, while shapes are only recorded. Numbers pass through join and point lists through
 * points_text, so a change of spacing or word order there changes what tests compare. Set pixels
 * are also kept in a sparse map, which pixel and snapshot read over the background colour.
 * Measuring records nothing, and heights follow the font last set.
 */
#include "platform/recording_canvas.h"

#include <sstream>

namespace {
std::string join(std::initializer_list<long long> values) {
  std::ostringstream out;
  bool first = true;
  for (long long v : values) {
    if (!first) out << ' ';
    out << v;
    first = false;
  }
  return out.str();
}

std::string points_text(const std::vector<Point>& points) {
  std::ostringstream out;
  for (size_t i = 0; i < points.size(); ++i) out << (i ? " " : "") << points[i].x << ',' << points[i].y;
  return out.str();
}

const char* mode_name(PictureMode mode) {
  switch (mode) {
    case PictureMode::Copy: return "copy";
    case PictureMode::Or: return "or";
    case PictureMode::Transparent: return "transparent";
  }
  return "?";
}
}  // namespace

std::vector<std::string> RecordingCanvas::calls_named(const std::string& name) const {
  std::vector<std::string> out;
  // The name must end at a space or at the end of the call, so "clear" does not find "clearrect 1
  // 2 3 4".
  for (const std::string& c : calls)
    if (c.compare(0, name.size(), name) == 0 && (c.size() == name.size() || c[name.size()] == ' ')) out.push_back(c);
  return out;
}

int RecordingCanvas::count_prefix(const std::string& prefix) const {
  int n = 0;
  // No word boundary is asked for here: "clear" counts the clearrect calls too, and an empty
  // prefix counts every call.
  for (const std::string& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

void RecordingCanvas::set_pen(int width, int colour, PenStyle style) {
  pen_width = width;
  pen_colour = colour;
  pen_style = style;
  const char* style_name = style == PenStyle::Solid ? " solid" : style == PenStyle::Dot ? " dot" : " dashdotdot";
  // Colours are recorded in decimal, so 0x0000FF reads 255.
  record("pen " + join({width, colour}) + style_name);
}

void RecordingCanvas::set_brush(int colour, bool filled) {
  brush_colour = colour;
  brush_filled = filled;
  record("brush " + join({colour}) + (filled ? " filled" : " hollow"));
}

void RecordingCanvas::set_text_colour(int colour) {
  text_colour = colour;
  record("textcolour " + join({colour}));
}

void RecordingCanvas::set_font(const FontSpec& f) {
  font = f;
  record("font " + f.name + " " + join({f.size, f.bold, f.italic, f.underline, f.strikeout, f.angle}));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2) { record("line " + join({x1, y1, x2, y2})); }
void RecordingCanvas::polyline(const std::vector<Point>& points) { record("polyline " + points_text(points)); }

void RecordingCanvas::set_pixel(int x, int y, int colour) {
  // Positions off the canvas are stored too: pixel gives them back, snapshot leaves them out.
  pixels_[{x, y}] = colour;
  record("pixel " + join({x, y, colour}));
}

int RecordingCanvas::pixel(int x, int y) const {
  auto it = pixels_.find({x, y});
  return it == pixels_.end() ? background_colour_ : it->second;
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) { record("ellipse " + join({x1, y1, x2, y2})); }
void RecordingCanvas::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  record("arc " + join({x1, y1, x2, y2, sx, sy, ex, ey}));
}
void RecordingCanvas::polygon(const std::vector<Point>& points) { record("polygon " + points_text(points)); }
void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) { record("rectangle " + join({x1, y1, x2, y2})); }
void RecordingCanvas::round_rect(int x1, int y1, int x2, int y2, int cw, int ch) {
  record("roundrect " + join({x1, y1, x2, y2, cw, ch}));
}
void RecordingCanvas::text(int x, int y, const std::string& gbk_text) {
  record("text " + join({x, y}) + " " + gbk_text);
}
int RecordingCanvas::text_width(const std::string& gbk_text) { return 6 * static_cast<int>(gbk_text.size()); }
int RecordingCanvas::text_height(const std::string&) { return font.size + 3; }
int RecordingCanvas::text_reach() { return font.size + 3; }

void RecordingCanvas::draw_picture(const Picture& picture, int x, int y, PictureMode mode, int transparent_colour,
                                   int w, int h) {
  std::string call = "picture " + picture.name + " " + join({x, y}) + " " + mode_name(mode);
  // The colour is written only in the mode that uses it, and stands before any size: "transparent
  // 16777215 20 30". One size alone, such as 20 by 0, is left out.
  if (mode == PictureMode::Transparent) call += " " + join({transparent_colour});
  if (w > 0 && h > 0) call += " " + join({w, h});
  record(call);
}

void RecordingCanvas::set_background(const Picture* background, int colour) {
  // Pixels never set take the new colour at once, while those already set keep theirs.
  background_colour_ = colour;
  record("background " + (background ? background->name : std::string("-")) + " " + join({colour}));
}

void RecordingCanvas::clear() {
  // Emptying the map is enough, as pixel falls back to the background colour; the calls recorded
  // so far stay.
  pixels_.clear();
  record("clear");
}

void RecordingCanvas::clear_rect(int x1, int y1, int x2, int y2) { record("clearrect " + join({x1, y1, x2, y2})); }

void RecordingCanvas::copy_to(Canvas& target, int x, int y) const {
  Picture shot = snapshot();
  // The zero sizes ask for no stretching, so a recording target gets a single "picture canvas 5 6
  // copy" and no pixels of its own.
  target.draw_picture(shot, x, y, PictureMode::Copy, 0, 0, 0);
}

Picture RecordingCanvas::snapshot() const {
  Picture p;
  p.name = "canvas";
  p.width = width_;
  p.height = height_;
  p.pixels.assign(static_cast<size_t>(width_) * height_, background_colour_);
  // Pixels lie row by row: on a canvas 4 wide, (1, 1) goes to index 1 * 4 + 1 = 5. Without the
  // bounds check, (9, 9) on a 4 by 3 canvas would write past the 12 elements.
  for (const auto& [xy, colour] : pixels_)
    if (xy.first >= 0 && xy.second >= 0 && xy.first < width_ && xy.second < height_)
      p.pixels[static_cast<size_t>(xy.second) * width_ + xy.first] = colour;
  return p;
}
