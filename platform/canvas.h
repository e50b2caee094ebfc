// The drawing surface every drawing routine of the program draws on. Pen,
// brush, text colour and font are settings that stay until changed. Colours
// are 0xBBGGRR. QtCanvas draws into an image; RecordingCanvas records calls.
#pragma once
#include <string>
#include <vector>

#include "base/drawing_types.h"
#include "base/gbk.h"
#include "platform/picture.h"

// Dot is the hand-drawing board's grid pen.
enum class PenStyle { Solid, DashDotDot, Dot };
enum class PictureMode { Copy, Or, Transparent };

// The settings of a canvas as the experiment area's drawing steps last set
// them (experiment_view/canvas_state.h). The canvas keeps pen, brush, text
// colour and font between calls but cannot be asked for them, and several
// steps change one setting while keeping the others.
struct CanvasSettings {
  int pen_width = 1;
  int pen_colour = 0;
  PenStyle pen_style = PenStyle::Solid;
  int brush_colour = 0xFFFFFF;
  int text_colour = 0;
  FontSpec font;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Kept with the canvas, so they go with it: a canvas starts from the
  // defaults, whatever lived at its place before.
  CanvasSettings settings;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // A pen wider than one pixel draws solid whatever its style.
  virtual void set_pen(int width, int colour, PenStyle style = PenStyle::Solid) = 0;
  // filled = false leaves shapes hollow (outline only).
  virtual void set_brush(int colour, bool filled = true) = 0;
  virtual void set_text_colour(int colour) = 0;
  virtual void set_font(const FontSpec& font) = 0;

  virtual void line(int x1, int y1, int x2, int y2) = 0;
  virtual void polyline(const std::vector<Point>& points) = 0;
  virtual void set_pixel(int x, int y, int colour) = 0;
  virtual int pixel(int x, int y) const = 0;
  // Ellipse in the box (x1, y1)-(x2, y2), outlined with the pen, filled with the brush.
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  // Counter-clockwise arc of the ellipse in the box, from the ray through
  // (sx, sy) to the ray through (ex, ey), as the classic Arc call.
  virtual void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) = 0;
  virtual void polygon(const std::vector<Point>& points) = 0;
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void round_rect(int x1, int y1, int x2, int y2, int corner_w, int corner_h) = 0;
  // Text with its top-left corner at (x, y), in the current font and text colour.
  virtual void text(int x, int y, const std::string& gbk_text) = 0;
  virtual int text_width(const std::string& gbk_text) = 0;
  virtual int text_height(const std::string& gbk_text) = 0;
  // How far from its pen positions along the line (its top-left corner, and
  // each glyph's place after it) a text in the current font can leave
  // pixels: a text whose every pen position stands that far outside the
  // canvas leaves none on it, so a drawing may leave it out.
  virtual int text_reach() = 0;
  // The byte position of the first character of the text from byte `from`
  // (a character's first) to `to` that has a script of its own (a letter
  // or an ideograph, not a digit, space, punctuation mark or symbol), or
  // `to` when none has. Characters of none before it are laid out in its
  // script, which may pick their faces: drawn without it, they may be drawn
  // otherwise than in the whole text. A canvas whose faces do not follow
  // scripts finds none.
  virtual size_t first_scripted_char(const std::string& gbk_text, size_t from, size_t to) { return to; }

  // Draws a picture at (x, y); w, h > 0 stretch it. Transparent leaves out
  // the pixels of transparent_colour.
  virtual void draw_picture(const Picture& picture, int x, int y, PictureMode mode, int transparent_colour = 0xFFFFFF,
                            int w = 0, int h = 0) = 0;

  // The background picture shown where the canvas is cleared.
  virtual void set_background(const Picture* background, int colour = 0xFFFFFF) = 0;
  virtual void clear() = 0;
  virtual void clear_rect(int x1, int y1, int x2, int y2) = 0;
  // Copies this canvas's content onto another canvas at (x, y).
  virtual void copy_to(Canvas& target, int x = 0, int y = 0) const = 0;
  // The whole content as a picture (for saving and for copying).
  virtual Picture snapshot() const = 0;
};

// A text of at most this many bytes is short: the image canvas lays it out
// whole, and text_end_reaching_canvas gives it whole.
constexpr size_t kTextDrawnWhole = 4096;

// The pen positions along a text's line, from its start at (x, y) turned by
// angle (tenths of a degree, counter-clockwise, as a font's), from which a
// character can leave pixels on the canvas by its text_reach: first to last
// (either may be infinite). None reaches when last < max(first, 0).
struct PenSpan {
  double first = 0;
  double last = -1;
};
PenSpan pens_reaching_canvas(Canvas& canvas, double x, double y, int angle);

// Where the part of a text from byte `from` to byte `to` (or its end),
// drawn from (x, y) in the canvas's current font turned by angle, can be cut
// without changing the picture: a byte position on a character boundary
// after which no character of it can leave pixels on the canvas,
// characters' advances being never negative, and after the part's first
// character with a script of its own (first_scripted_char). A part of at most
// kTextDrawnWhole bytes is given whole (its end); a longer one is measured
// (text_width) on starts twice as long each time, and so read about as far
// as it reaches the canvas: a label a file made megabytes long no further
// than the picture shows it.
size_t text_end_reaching_canvas(Canvas& canvas, int x, int y, int angle, const std::string& text, size_t from = 0,
                                size_t to = std::string::npos);

// Writes the text's bytes from `from` to `to` at (x, y): the text itself,
// not a copy, when that is all of it.
void write_text_part(Canvas& canvas, int x, int y, const std::string& text, size_t from, size_t to);

// The lines of a level text (a font of angle 0, as annotations' are) drawn
// line_height apart from y (line k at y + line_height * k, k from 0) that
// can leave pixels on the canvas by its text_reach: first to last, none when
// last < first. A text of many lines (an annotation a file made megabytes
// long) is then walked only up to the last line that shows, and lines
// outside are neither laid out nor drawn.
struct LineSpan {
  long long first = 0;
  long long last = -1;
};
LineSpan lines_reaching_canvas(Canvas& canvas, double y, double line_height);

// Calls draw(line, text) for each line of a text, split at its CR LFs, that
// lines_reaching_canvas shows from y: the text is walked only up to the last
// of them, and only they are cut out of it.
template <class Draw>
void for_each_line_reaching_canvas(Canvas& canvas, const std::string& text, double y, double line_height,
                                   Draw&& draw) {
  const LineSpan shown = lines_reaching_canvas(canvas, y, line_height);
  size_t start = 0;
  for (long long line = 0; line <= shown.last; ++line) {
    const size_t end = gbk_find_at_boundary(text, "\r\n", start);
    if (line >= shown.first) draw(line, text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
}
