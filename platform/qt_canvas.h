// The Canvas over a QImage: what the windows show and what pictures are saved
// from. Drawing mimics the classic desktop canvas the drawing routines were
// written for: no antialiasing, round caps on wide pens, fonts at 96 dpi,
// rectangles and ellipse boxes that leave out their right and bottom edge.
#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt_text_runs.h"

class QFontMetricsF;
class QPainter;

// The font a canvas draws a FontSpec's text with on `device`: 96 dpi, no
// antialiasing, made for the device's resolution.
QFont canvas_font(const FontSpec& font, const QPaintDevice* device);

class QtCanvas : public Canvas {
 public:
  QtCanvas(int width, int height);

  const QImage& image() const { return image_; }
  // New size; the content stays at its place and new parts show the background.
  // false when no picture of that size can be had (memory): the canvas is then
  // left without pixels (width and height 0) and must not be drawn on.
  bool resize(int width, int height);

  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }
  void set_pen(int width, int colour, PenStyle style = PenStyle::Solid) override;
  void set_brush(int colour, bool filled = true) override;
  void set_text_colour(int colour) override;
  void set_font(const FontSpec& font) override;
  void line(int x1, int y1, int x2, int y2) override;
  void polyline(const std::vector<Point>& points) override;
  void set_pixel(int x, int y, int colour) override;
  // -1 outside the canvas, like the classic CLR_INVALID.
  int pixel(int x, int y) const override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) override;
  void polygon(const std::vector<Point>& points) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void round_rect(int x1, int y1, int x2, int y2, int corner_w, int corner_h) override;
  void text(int x, int y, const std::string& gbk_text) override;
  // A text longer than 4096 bytes is measured a character at a time, by
  // each character's advance, without being laid out (see text_reaching_image).
  int text_width(const std::string& gbk_text) override;
  int text_height(const std::string& gbk_text) override;
  int text_reach() override;
  size_t first_scripted_char(const std::string& gbk_text, size_t from, size_t to) override;
  void draw_picture(const Picture& picture, int x, int y, PictureMode mode, int transparent_colour = 0xFFFFFF,
                    int w = 0, int h = 0) override;
  void set_background(const Picture* background, int colour = 0xFFFFFF) override;
  void clear() override;
  // The rectangle leaves out its right column and bottom row, like rectangle().
  void clear_rect(int x1, int y1, int x2, int y2) override;
  void copy_to(Canvas& target, int x = 0, int y = 0) const override;
  Picture snapshot() const override;

  // The UTF-16 units of text the canvas has handed the toolkit to lay out,
  // measured or drawn, since it was made: what its texts cost (for tests).
  long long units_laid_out() const { return units_laid_out_; }

 private:
  void begin(QPainter& painter, bool outline, bool fill);
  void round_dot(int x, int y);
  void blit(const Picture& picture, int x, int y, PictureMode mode, int key, int w, int h, int cx1, int cy1, int cx2,
            int cy2);
  void restore_background(int x1, int y1, int x2, int y2);
  // A piece of a text and its pen position along the line (1/64 pixel).
  struct PlacedText {
    QString text;
    long long pen = 0;
  };
  // A walk along a text, a character at a time by each one's advance.
  struct PenWalk {
    size_t pos = 0;     // the next character's first byte
    long long pen = 0;  // its pen position (1/64 pixel)
  };
  // The pieces of a text longer than kTextDrawnWhole that cover every pixel
  // the whole text would leave on the image (see the definition): a label
  // or an annotation a file made megabytes long is converted and laid out
  // only where it can reach the image.
  std::vector<PlacedText> text_reaching_image(int x, int y, const std::string& gbk_text);
  // The start of a text, from its first character on, that reaches `reach`
  // pixels along its line, laid out as within the whole text (see the
  // definition).
  QString text_start_reaching(double reach, const std::string& gbk_text);
  // Draws a piece of a text with its pen at piece.pen from the text's
  // origin, where the painter stands, on the baseline `ascent`; span is
  // the pens that reach the image (pens_reaching_canvas).
  void draw_piece(QPainter& painter, const PlacedText& piece, int ascent, const PenSpan& span);
  // The current font's parts of texts (made when first needed).
  TextRuns& runs();
  // Whether a text of this many units in the current font is laid out in
  // parts (TextRuns) rather than handed to the toolkit as it stands.
  bool laid_out_in_parts(qsizetype units) const;
  // The text's advance as the toolkit measures it, in whole pixels.
  int advance_in_pixels(const QString& text);
  PenWalk start_walk();
  // Steps the walk over one character; its place (next_gbk_char).
  size_t step(PenWalk& walk, const std::string& gbk_text, const QFontMetricsF& metrics);
  // Steps the walk over the characters that end before `pen`: it stands at
  // the first that reaches it, or at the text's end.
  void walk_before(PenWalk& walk, const std::string& gbk_text, long long pen, const QFontMetricsF& metrics);
  // The advance of the character at `place`, measured (or kTabStop).
  int measured_advance(size_t place, const QFontMetricsF& metrics);
  int font_ascent();

  QImage image_;
  int pen_width_ = 1;
  int pen_colour_ = 0;
  PenStyle pen_style_ = PenStyle::Solid;
  int brush_colour_ = 0xFFFFFF;
  bool brush_filled_ = true;
  int text_colour_ = 0;
  int font_angle_ = 0;  // tenths of a degree, counter-clockwise
  QFont font_;
  // The fonts set so far, each with its ascent once asked (-1 before; labels
  // switch between a few), and the place of font_ among them.
  struct KnownFont {
    FontSpec asked;
    QFont font;
    int ascent = -1;
    int reach = -1;
    long long tab = -1;  // from one tab stop to the next (1/64 pixel)
    // Each character's advance by its place (1/64 pixel), measured once
    // when first walked over (empty until a walk needs them; kTabStop for a
    // tab).
    std::vector<int> advances;
    std::unique_ptr<TextRuns> runs;
  };
  std::vector<KnownFont> fonts_;
  int font_known_ = 0;
  Picture background_;
  int background_colour_ = 0xFFFFFF;
  // What each GBK character converts to, for reading long texts a
  // character at a time (made when first needed).
  std::vector<char16_t> gbk_codes_;
  // Whether each GBK character has a script of its own, by its place (made
  // when first needed).
  std::vector<unsigned char> scripted_places_;
  long long units_laid_out_ = 0;
};
