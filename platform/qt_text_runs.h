// A level line of text as the toolkit lays it out, had in parts: the places
// where a text falls apart into pieces that the toolkit, given each alone,
// lays out exactly as it does within the whole; the advance and glyphs of a
// piece a text repeats kept once per font; only what can reach the image
// drawn. A long label (a file's may be megabytes) then costs a look at each
// character, the toolkit's work on what it does not repeat, and the glyphs
// that show, and draws pixel for pixel as the toolkit's drawing of the whole.
#pragma once
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;
class QTextLine;

// Whether the toolkit gives the character a script of its own: one of none
// (a digit, space, punctuation mark, symbol or mark) is laid out in the
// script of the characters around it, which may pick its face.
inline bool has_script_of_its_own(QChar c) { return c.script() > QChar::Script_Common; }

class TextRuns {
 public:
  // The font as made for the device the text is drawn on; `units` counts
  // the UTF-16 units handed to the toolkit to lay out.
  TextRuns(const QFont& font, const QPaintDevice* device, long long& units);
  // The advance of a text of two characters or more as the toolkit
  // measures the whole, in 1/64 pixel.
  long long advance(const QString& text);
  // Draws the text as painter.drawText(QPointF(pen / 64.0, baseline), text)
  // draws it in this font with the painter's pen, leaving out the glyphs
  // whose pen position lies outside first .. last (1/64 pixel, measured as
  // pen is), which the caller knows leave no pixel. The painter is left in
  // this font.
  void draw(QPainter& painter, const QString& text, long long pen, int baseline, long long first, long long last);

  // Where a text falls apart (see the definition).
  struct Plan {
    // Holds a character whose layout the pieces are not known to keep (a
    // mark, a right-to-left one): the toolkit lays the whole out as it stands.
    bool whole = false;
    // The pieces, [cuts[k], cuts[k + 1]), from 0 to the text's end. The
    // first is laid out from the text's start, and so holds any tab (whose
    // stop is counted from the start) with what follows it up to a cut; it
    // is all of a text whose long run the toolkit cuts where the pieces
    // cannot follow. It holds too any piece from inside the toolkit's item
    // that the toolkit, given it alone, would cut where it cuts no run of
    // the whole, up to a cut after it.
    std::vector<int> cuts;
    // By cut, how far the pieces from it may be laid out as one: to the
    // text's end from a cut where the whole starts an item, else no further
    // than the whole's next cut of a long run (a piece alone may go on).
    // Empty for a text no longer than such a run: none is cut.
    std::vector<int> together;
    int together_to(size_t cut) const { return together.empty() ? INT_MAX : together[cut]; }
    // Places at which no glyph cluster spans, from 0 to the text's end: the
    // glyphs of a long piece are asked for between them, a stretch at a time.
    std::vector<int> stretches;
  };
  Plan plan(const QString& text);

 private:
  struct Glyphs {
    std::vector<quint32> indexes;
    std::vector<QPointF> positions;  // x from the piece's origin, y from its baseline
  };
  struct Piece {
    long long advance = 0;
    bool drawn = false;          // glyphs filled
    std::vector<Glyphs> glyphs;  // by the place of their font in fonts_
  };
  // Pieces by their text, found by a view of it.
  struct ViewHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view v) const { return std::hash<std::u16string_view>{}(v); }
  };

  // What the canvas asks of a UTF-16 unit, found once: its script, whether
  // a line holding it is laid out whole, and whether the font's own face
  // lacks it and a face the toolkit falls back to draws it.
  uint16_t facts(char16_t unit) {
    const uint16_t f = facts_[unit];
    return f != 0 ? f : learn_facts(unit);
  }
  uint16_t learn_facts(char16_t unit);
  // The piece of `text` from `from` to `to` (a part of `plan`'s): its
  // advance, and its glyphs when asked for, laid out once and kept.
  Piece& piece(const QString& text, const Plan& plan, int from, int to, bool with_glyphs);
  Piece* known_piece(std::u16string_view text);
  // Whether the piece was met before in the text at hand; notes it when not.
  bool met_before(std::u16string_view text);
  // Room for `units` more of what is kept: all of it is forgotten when full.
  void hold(long long units);
  // The layout's one line, from 0, the text unwrapped.
  static QTextLine lay_out_line(QTextLayout& layout);
  // The text's advance, measured alone.
  long long measure(const QString& text);
  // Lays the text out alone, on one line from 0: its advance; its glyphs,
  // asked for between the places given (from 0 to its end), into `out`.
  long long lay_out(const QString& text, const std::vector<int>& stretches, std::vector<Glyphs>* out);
  // Hands the text to the toolkit to draw, pen and baseline as draw's.
  void draw_as_it_stands(QPainter& painter, const QString& text, long long pen, int baseline);
  int font_place(const QRawFont& font);

  QFont font_;
  const QPaintDevice* device_;
  long long& units_;
  QRawFont primary_;
  std::vector<uint16_t> facts_;  // by unit; 0 until asked
  std::unordered_map<std::u16string, Piece, ViewHash, std::equal_to<>> pieces_;
  // The pieces of the text at hand met so far (views of it).
  std::unordered_set<std::u16string_view, ViewHash> met_;
  long long kept_units_ = 0;  // the units and glyphs held of pieces met and kept
  std::vector<QRawFont> fonts_;
};
