#include "platform/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/qt_text.h"

namespace {
// 96 dpi in dots per metre, so point sizes and saved pictures agree on every screen.
constexpr int kDotsPerMetre = 3780;
// The classic cosmetic dash-dot-dot: a 9-pixel dash, then two 3-pixel dots, 3-pixel gaps.
const QList<qreal> kDashDotDot = {9, 3, 3, 3, 3, 3};
// The classic cosmetic dotted pen: 3-pixel dots with 3-pixel gaps.
const QList<qreal> kDot = {3, 3};

// Sets n pixels from p on to one colour. A colour of four equal bytes (white,
// black) goes through memset, which writes a large span without reading it
// into the cache first.
void fill_pixels(QRgb* p, size_t n, QRgb colour) {
  const unsigned char byte = static_cast<unsigned char>(colour);
  if (colour == 0x01010101u * byte) std::memset(p, byte, n * sizeof(QRgb));
  else std::fill(p, p + n, colour);
}

QRgb to_qrgb(int colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int from_qrgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }
QColor to_qcolor(int colour) { return QColor(to_qrgb(colour)); }

// Pen positions and advances in the toolkit's own unit, 1/64 pixel: summed
// in it, advances put each glyph where the toolkit's layout puts it.
constexpr double kPenUnit = 64;
// The toolkit's pen positions (26.6 fixed point) hold up to 33.5 million
// pixels; a piece of a text that starts further along is drawn by a painter
// moved there.
constexpr double kPenPositionsHeld = 0x1p24;
// What the canvas's table of advances holds for a character not measured
// yet, and for a tab, whose advance is to the next tab stop.
constexpr int kNotMeasured = -1, kTabStop = -2;

long long in_pen_units(qreal pixels) { return std::llround(pixels * kPenUnit); }

// A text of at most this many UTF-16 units is handed to the toolkit as it
// stands: its layout costs little. A longer one is laid out in parts
// (TextRuns), the same pixels at a cost that grows as the text.
constexpr qsizetype kTextLaidOutAsItStands = 64;

// The box of a rectangle or ellipse given by two corners, the right column and
// bottom row left out: a one-pixel outline then covers exactly x1..x2-1.
QRect outline_box(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

QPolygon to_qpolygon(const std::vector<Point>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

// The angle (degrees, counter-clockwise on screen, 0 at three o'clock) at which
// the ray from the centre through (px, py) meets the ellipse, in the ellipse's
// own parameter, which is what QPainter's arc angles are.
double ellipse_angle(const QRectF& box, int px, int py) {
  double dx = (px - box.center().x()) * box.height();
  double dy = (py - box.center().y()) * box.width();
  if (dx == 0 && dy == 0) return 0;
  return std::atan2(-dy, dx) * 180.0 / M_PI;
}
}  // namespace

QtCanvas::QtCanvas(int width, int height) : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
  image_.setDotsPerMeterX(kDotsPerMetre);
  image_.setDotsPerMeterY(kDotsPerMetre);
  image_.fill(to_qrgb(background_colour_));
  set_font(FontSpec());
}

bool QtCanvas::resize(int width, int height) {
  if (width == image_.width() && height == image_.height()) return true;
  QImage old = image_;
  image_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  if (image_.isNull()) return false;
  image_.setDotsPerMeterX(kDotsPerMetre);
  image_.setDotsPerMeterY(kDotsPerMetre);
  restore_background(0, 0, image_.width(), image_.height());
  QPainter painter(&image_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, old);
  return true;
}

void QtCanvas::set_pen(int width, int colour, PenStyle style) {
  pen_width_ = std::max(1, width);
  pen_colour_ = colour;
  pen_style_ = style;
}

void QtCanvas::set_brush(int colour, bool filled) {
  brush_colour_ = colour;
  brush_filled_ = filled;
}

void QtCanvas::set_text_colour(int colour) { text_colour_ = colour; }

QFont canvas_font(const FontSpec& font_spec, const QPaintDevice* device) {
  QFont font(qt_text(font_spec.name));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font_spec.size * 96.0 / 72.0))));
  font.setBold(font_spec.bold != 0);
  font.setItalic(font_spec.italic != 0);
  font.setUnderline(font_spec.underline != 0);
  font.setStrikeOut(font_spec.strikeout != 0);
  font.setStyleStrategy(QFont::NoAntialias);
  // Made for the device's resolution, as a painter and the metrics take it:
  // they then share the font's engine instead of looking one up each time.
  return QFont(font, device);
}

void QtCanvas::set_font(const FontSpec& font_spec) {
  font_angle_ = font_spec.angle;
  for (size_t k = 0; k < fonts_.size(); ++k) {
    if (fonts_[k].asked == font_spec) {
      font_ = fonts_[k].font;
      font_known_ = static_cast<int>(k);
      return;
    }
  }
  font_ = canvas_font(font_spec, &image_);
  if (fonts_.size() >= 16) fonts_.clear();
  KnownFont known;
  known.asked = font_spec;
  known.font = font_;
  fonts_.push_back(std::move(known));
  font_known_ = static_cast<int>(fonts_.size()) - 1;
}

void QtCanvas::begin(QPainter& painter, bool outline, bool fill) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (outline) {
    QPen pen(to_qcolor(pen_colour_));
    pen.setWidth(pen_width_);
    if (pen_width_ > 1) {
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    } else {
      // A thin line leaves out its last pixel, as the classic LineTo does.
      pen.setCapStyle(Qt::FlatCap);
      if (pen_style_ == PenStyle::DashDotDot) pen.setDashPattern(kDashDotDot);
      if (pen_style_ == PenStyle::Dot) pen.setDashPattern(kDot);
    }
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  if (fill && brush_filled_) painter.setBrush(to_qcolor(brush_colour_));
  else painter.setBrush(Qt::NoBrush);
}

// A wide round pen leaves a dot where a line has no length (a thin one leaves
// nothing). Qt's aliased tiny circles come out square, so the disc is set here.
void QtCanvas::round_dot(int x, int y) {
  const double r = pen_width_ / 2.0;
  const double centre_x = x + (pen_width_ % 2 ? 0.0 : -0.5);
  const double centre_y = y + (pen_width_ % 2 ? 0.0 : -0.5);
  const int reach = pen_width_ / 2 + 1;
  for (int py = std::max(0, y - reach); py <= std::min(image_.height() - 1, y + reach); ++py)
    for (int px = std::max(0, x - reach); px <= std::min(image_.width() - 1, x + reach); ++px) {
      const double dx = px - centre_x, dy = py - centre_y;
      if (dx * dx + dy * dy <= r * r) set_pixel(px, py, pen_colour_);
    }
}

void QtCanvas::line(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) {
    if (pen_width_ > 1) round_dot(x1, y1);
    return;
  }
  QPainter painter(&image_);
  begin(painter, true, false);
  painter.drawLine(x1, y1, x2, y2);
}

void QtCanvas::polyline(const std::vector<Point>& points) {
  if (points.empty()) return;
  if (points.size() == 1) {
    line(points[0].x, points[0].y, points[0].x, points[0].y);
    return;
  }
  QPainter painter(&image_);
  begin(painter, true, false);
  painter.drawPolyline(to_qpolygon(points));
}

void QtCanvas::set_pixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = to_qrgb(colour);
}

int QtCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
  return from_qrgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  begin(painter, true, true);
  painter.drawEllipse(outline_box(x1, y1, x2, y2));
}

void QtCanvas::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
  QRectF box = outline_box(x1, y1, x2, y2);
  if (box.width() <= 0 || box.height() <= 0) return;
  double start = ellipse_angle(box, sx, sy);
  double span = ellipse_angle(box, ex, ey) - start;
  while (span <= 0) span += 360;  // the same ray both ways draws the whole ellipse
  QPainter painter(&image_);
  begin(painter, true, false);
  painter.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

void QtCanvas::polygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  QPainter painter(&image_);
  begin(painter, true, true);
  painter.drawPolygon(to_qpolygon(points), Qt::OddEvenFill);
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  begin(painter, true, true);
  painter.drawRect(outline_box(x1, y1, x2, y2));
}

void QtCanvas::round_rect(int x1, int y1, int x2, int y2, int corner_w, int corner_h) {
  QPainter painter(&image_);
  begin(painter, true, true);
  painter.drawRoundedRect(outline_box(x1, y1, x2, y2), std::abs(corner_w) / 2.0, std::abs(corner_h) / 2.0,
                          Qt::AbsoluteSize);
}

void QtCanvas::text(int x, int y, const std::string& gbk_text) {
  if (gbk_text.empty()) return;
  std::vector<PlacedText> pieces;
  if (gbk_text.size() <= kTextDrawnWhole) pieces.push_back({qt_text(gbk_text), 0});
  else pieces = text_reaching_image(x, y, gbk_text);
  if (pieces.empty()) return;
  const int ascent = font_ascent();
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font_);
  painter.setPen(to_qcolor(text_colour_));
  painter.translate(x, y);
  // The angle turns the text about its top-left corner, counter-clockwise.
  if (font_angle_ != 0) painter.rotate(-font_angle_ / 10.0);
  const PenSpan span = pens_reaching_canvas(*this, x, y, font_angle_);
  for (const PlacedText& piece : pieces) draw_piece(painter, piece, ascent, span);
}

bool QtCanvas::laid_out_in_parts(qsizetype units) const {
  // A short text costs the toolkit little as it stands. The parts hold for
  // a level line; an underline or a strike-out is drawn along the whole.
  return units > kTextLaidOutAsItStands && font_angle_ == 0 && !font_.underline() && !font_.strikeOut();
}

TextRuns& QtCanvas::runs() {
  std::unique_ptr<TextRuns>& runs = fonts_[static_cast<size_t>(font_known_)].runs;
  if (!runs) runs = std::make_unique<TextRuns>(font_, &image_, units_laid_out_);
  return *runs;
}

void QtCanvas::draw_piece(QPainter& painter, const PlacedText& piece, int ascent, const PenSpan& span) {
  // Pens the toolkit counts hold the piece where it stands; one further
  // along is drawn from a painter moved there.
  const double pen = static_cast<double>(piece.pen) / kPenUnit;
  const bool held = std::abs(pen) < kPenPositionsHeld;
  const long long origin = held ? 0 : piece.pen;
  if (!held) {
    painter.save();
    painter.translate(pen, 0);
  }
  if (laid_out_in_parts(piece.text.size())) {
    const auto in_pens = [&](double pixels) {
      return static_cast<long long>(std::clamp(pixels * kPenUnit, -0x1p62, 0x1p62)) - origin;
    };
    runs().draw(painter, piece.text, piece.pen - origin, ascent, in_pens(span.first), in_pens(span.last));
  } else {
    units_laid_out_ += piece.text.size();
    if (held) painter.drawText(QPointF(pen, ascent), piece.text);
    else painter.drawText(QPoint(0, ascent), piece.text);
  }
  if (!held) painter.restore();
}

int QtCanvas::font_ascent() {
  // Asked once per font (not when the font is set: a canvas may be made
  // before the application that has the fonts).
  int& ascent = fonts_[static_cast<size_t>(font_known_)].ascent;
  if (ascent < 0) ascent = QFontMetrics(font_, &image_).ascent();
  return ascent;
}

int QtCanvas::text_reach() {
  // A glyph stands within its advance and the line's height of its pen
  // position, bar a little overhang, and a fallback font's glyphs a little
  // larger: four times the font's widest advance and its height is ample.
  int& reach = fonts_[static_cast<size_t>(font_known_)].reach;
  if (reach < 0) {
    const QFontMetrics metrics(font_, &image_);
    reach = 4 * (metrics.maxWidth() + metrics.height());
  }
  return reach;
}

// Along a text's line (level, or turned by the font's angle) a glyph can
// leave pixels on the image only from pen positions within the image's
// reach (text_reach): the text is drawn from the first character whose
// advance ends there to the first that starts past it.
//
// A text whose start stands within that reach is laid out from its start,
// only as far as the measured advance of its start passes the image, in
// the scripts its characters take within the whole text: the picture is the
// whole text's, pixel for pixel.
//
// A text that starts further out (a diagram's label is placed 3.5 pixels a
// byte left of its symbol: a label of megabytes, millions of pixels left of
// the picture) is walked a character at a time by each character's own
// advance, measured once per font and kept, without converting or laying out
// what it passes; from where it reaches the image, the characters up to past
// the image are converted and drawn, each piece at the pen position the walk
// found. That is where the toolkit's layout of the whole text puts them, the
// picture pixel for pixel, save for what a character's advance alone does
// not hold:
// - kerning, which moves a glyph by its neighbour (Latin letters such as
//   "AV" in most faces; Chinese faces have none): the pieces stand off by
//   the kerning of the characters the walk passed;
// - a character whose face the script of its run picks, which the toolkit
//   may take from another face there than alone: one the font lacks, or
//   one of no script of its own (a digit, a space) in a run of a script the
//   font's own face does not serve (kana, in a Latin face);
// - past 33.5 million pixels the toolkit's own pen positions overflow and
//   its layout of the whole text draws the far end over the start, where the
//   pieces stand as the advances put them.
// Texts up to kTextDrawnWhole bytes, and longer ones whose drawn part starts
// within their first kTextDrawnWhole bytes, are laid out from their start.
std::vector<QtCanvas::PlacedText> QtCanvas::text_reaching_image(int x, int y, const std::string& gbk_text) {
  const PenSpan span = pens_reaching_canvas(*this, x, y, font_angle_);
  const double lo = span.first, hi = span.last;
  if (hi < std::max(lo, 0.0)) return {};
  if (lo <= 0) return {{text_start_reaching(hi, gbk_text), 0}};

  const QFontMetricsF metrics(font_, &image_);
  const long long first_pen = std::llround(std::ceil(lo * kPenUnit)),
                  last_pen = std::llround(std::floor(hi * kPenUnit));
  PenWalk walk = start_walk();
  walk_before(walk, gbk_text, first_pen, metrics);
  if (walk.pos >= gbk_text.size()) return {};  // every character ends before the reach
  if (walk.pos < kTextDrawnWhole) return {{text_start_reaching(hi, gbk_text), 0}};

  // The pieces between tabs (a tab draws nothing: the walk has put the
  // next piece at the next tab stop).
  std::vector<PlacedText> pieces;
  size_t opened = std::string::npos;  // the first byte of the piece being gathered
  const auto close = [&](size_t end) {
    if (opened == std::string::npos) return;
    pieces.back().text += qt_text(gbk_text.substr(opened, end - opened));
    opened = std::string::npos;
  };
  while (walk.pos < gbk_text.size() && walk.pen <= last_pen) {
    const PenWalk before = walk;
    const size_t place = step(walk, gbk_text, metrics);
    if (gbk_codes_[place] == u'\t') {
      close(before.pos);
    } else if (opened == std::string::npos) {
      opened = before.pos;
      pieces.push_back({QString(), before.pen});
    }
  }
  close(walk.pos);
  return pieces;
}

QString QtCanvas::text_start_reaching(double reach, const std::string& gbk_text) {
  // A glyph whose pen stands past the reach leaves no pixel on the image,
  // nor does any after it: the text is laid out from its start, each glyph
  // after the one before.
  //
  // A start that holds no character with a script of its own (digits,
  // punctuation, a rule drawn in symbols) is laid out in the script of the
  // text's first one, which may pick other faces than none does: it is laid
  // out with that character after it, which stands where the text's next
  // character does, past the reach.
  QString scripted;  // that character, once sought (none: empty)
  int scripted_advance = 0;
  bool sought = false;
  for (size_t most = kTextDrawnWhole;; most *= 2) {
    bool whole = true;
    QString start = QString::fromUtf8(to_utf8_start(gbk_text, most, whole));
    if (whole) return start;
    int after = 0;  // the advance of what is laid out after the start
    if (std::none_of(start.cbegin(), start.cend(), has_script_of_its_own)) {
      if (!sought) {
        sought = true;
        size_t pos = first_scripted_char(gbk_text, 0, gbk_text.size());
        if (pos < gbk_text.size()) {
          scripted = QChar(gbk_codes_[next_gbk_char(gbk_codes_, gbk_text, pos)]);
          scripted_advance = advance_in_pixels(scripted);
        }
      }
      start += scripted;
      after = scripted_advance;
    }
    if (advance_in_pixels(start) - after > reach) return start;
  }
}

size_t QtCanvas::first_scripted_char(const std::string& gbk_text, size_t from, size_t to) {
  // A text of megabytes with none is looked through at each drawing, as
  // fast as a walk.
  if (gbk_codes_.empty()) gbk_codes_ = gbk_char_codes();
  if (scripted_places_.empty()) {
    scripted_places_.resize(kGbkCharPlaces);
    for (size_t place = 0; place < kGbkCharPlaces; ++place)
      scripted_places_[place] = has_script_of_its_own(QChar(gbk_codes_[place])) ? 1 : 0;
  }
  const unsigned char* scripted = scripted_places_.data();
  for (size_t pos = from, end = std::min(to, gbk_text.size()); pos < end;) {
    const size_t at = pos;
    if (scripted[next_gbk_char(gbk_codes_, gbk_text, pos)]) return at;
  }
  return to;
}

QtCanvas::PenWalk QtCanvas::start_walk() {
  if (gbk_codes_.empty()) gbk_codes_ = gbk_char_codes();
  std::vector<int>& advances = fonts_[static_cast<size_t>(font_known_)].advances;
  if (advances.empty()) advances.assign(kGbkCharPlaces, kNotMeasured);
  return PenWalk{};
}

size_t QtCanvas::step(PenWalk& walk, const std::string& gbk_text, const QFontMetricsF& metrics) {
  const size_t place = next_gbk_char(gbk_codes_, gbk_text, walk.pos);
  KnownFont& known = fonts_[static_cast<size_t>(font_known_)];
  int& advance = known.advances[place];
  if (advance == kNotMeasured) advance = measured_advance(place, metrics);
  // A tab reaches the next tab stop, counted from the text's start.
  if (advance == kTabStop) walk.pen = (walk.pen / known.tab + 1) * known.tab;
  else walk.pen += advance;
  return place;
}

void QtCanvas::walk_before(PenWalk& walk, const std::string& gbk_text, long long pen, const QFontMetricsF& metrics) {
  // Millions of characters: those measured are added up here, in locals,
  // the rest stepped over one by one.
  const int* advances = fonts_[static_cast<size_t>(font_known_)].advances.data();
  size_t at = walk.pos;
  long long reached = walk.pen;
  while (at < gbk_text.size()) {
    size_t next = at;
    const int advance = advances[next_gbk_char(gbk_codes_, gbk_text, next)];
    if (advance < 0) {
      PenWalk stepped{at, reached};
      step(stepped, gbk_text, metrics);
      if (stepped.pen >= pen) break;
      at = stepped.pos;
      reached = stepped.pen;
    } else {
      if (reached + advance >= pen) break;
      at = next;
      reached += advance;
    }
  }
  walk = {at, reached};
}

int QtCanvas::measured_advance(size_t place, const QFontMetricsF& metrics) {
  const QString alone(QChar(gbk_codes_[place]));
  const long long advance = in_pen_units(metrics.horizontalAdvance(alone));
  units_laid_out_ += 1;
  if (alone != QChar(u'\t')) return static_cast<int>(std::clamp<long long>(advance, 0, INT_MAX));
  fonts_[static_cast<size_t>(font_known_)].tab = std::max(1LL, advance);
  return kTabStop;
}

int QtCanvas::text_width(const std::string& gbk_text) {
  if (gbk_text.size() <= kTextDrawnWhole) return advance_in_pixels(qt_text(gbk_text));
  const QFontMetricsF metrics(font_, &image_);
  PenWalk walk = start_walk();
  walk_before(walk, gbk_text, LLONG_MAX, metrics);
  return static_cast<int>(std::min<long long>(INT_MAX, std::llround(static_cast<double>(walk.pen) / kPenUnit)));
}

int QtCanvas::advance_in_pixels(const QString& text) {
  if (text.size() <= kTextLaidOutAsItStands) {
    units_laid_out_ += text.size();
    return QFontMetrics(font_, &image_).horizontalAdvance(text);
  }
  // The toolkit's whole pixels of its 1/64 ones, half up.
  const long long units = runs().advance(text);
  return static_cast<int>(std::min<long long>(INT_MAX, (units + 32) >> 6));
}

int QtCanvas::text_height(const std::string&) { return QFontMetrics(font_, &image_).height(); }

void QtCanvas::draw_picture(const Picture& picture, int x, int y, PictureMode mode, int transparent_colour, int w,
                            int h) {
  blit(picture, x, y, mode, transparent_colour, w, h, 0, 0, image_.width(), image_.height());
}

// Draws the picture clipped to cx1..cx2-1, cy1..cy2-1, stretched by nearest
// neighbour when w and h are both positive.
void QtCanvas::blit(const Picture& picture, int x, int y, PictureMode mode, int key, int w, int h, int cx1, int cy1,
                    int cx2, int cy2) {
  if (picture.empty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) return;
  const long long pw = picture.width, ph = picture.height;
  const long long dw = (w > 0 && h > 0) ? w : pw;
  const long long dh = (w > 0 && h > 0) ? h : ph;
  const long long left = std::max<long long>({x, cx1, 0});
  const long long top = std::max<long long>({y, cy1, 0});
  const long long right = std::min<long long>({x + dw, cx2, image_.width()});
  const long long bottom = std::min<long long>({y + dh, cy2, image_.height()});
  key &= 0xFFFFFF;
  const bool stretched = dw != pw || dh != ph;
  for (long long dy = top; dy < bottom; ++dy) {
    const int32_t* src = picture.pixels.data() + (stretched ? (dy - y) * ph / dh : dy - y) * pw;
    QRgb* dst = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(dy)));
    for (long long dx = left; dx < right; ++dx) {
      // Most pictures are drawn at their own size: no division per pixel then.
      int colour = src[stretched ? (dx - x) * pw / dw : dx - x] & 0xFFFFFF;
      switch (mode) {
        case PictureMode::Copy: dst[dx] = to_qrgb(colour); break;
        case PictureMode::Or: dst[dx] |= to_qrgb(colour); break;
        case PictureMode::Transparent:
          if (colour != key) dst[dx] = to_qrgb(colour);
          break;
      }
    }
  }
}

void QtCanvas::set_background(const Picture* background, int colour) {
  background_ = background ? *background : Picture();
  background_colour_ = colour;
}

void QtCanvas::restore_background(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(image_.rect());
  if (area.isEmpty()) return;
  const QRgb fill = to_qrgb(background_colour_);
  if (area.width() == image_.width() &&
      image_.bytesPerLine() == image_.width() * static_cast<qsizetype>(sizeof(QRgb))) {
    // Whole rows lie one after another: one span.
    fill_pixels(reinterpret_cast<QRgb*>(image_.scanLine(area.top())), static_cast<size_t>(area.width()) * area.height(),
                fill);
  } else {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      fill_pixels(row + area.left(), static_cast<size_t>(area.width()), fill);
    }
  }
  blit(background_, 0, 0, PictureMode::Copy, 0, 0, 0, area.left(), area.top(), area.right() + 1, area.bottom() + 1);
}

void QtCanvas::clear() { restore_background(0, 0, image_.width(), image_.height()); }

void QtCanvas::clear_rect(int x1, int y1, int x2, int y2) { restore_background(x1, y1, x2, y2); }

void QtCanvas::copy_to(Canvas& target, int x, int y) const {
  if (auto* qt_target = dynamic_cast<QtCanvas*>(&target)) {
    if (qt_target == this) return;
    QPainter painter(&qt_target->image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, image_);
    return;
  }
  target.draw_picture(snapshot(), x, y, PictureMode::Copy, 0, 0, 0);
}

Picture QtCanvas::snapshot() const {
  Picture shot;
  shot.name = "canvas";
  shot.width = image_.width();
  shot.height = image_.height();
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    int32_t* out = shot.pixels.data() + static_cast<size_t>(y) * shot.width;
    for (int x = 0; x < shot.width; ++x) out[x] = from_qrgb(row[x]);
  }
  return shot;
}
