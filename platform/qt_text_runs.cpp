#include "platform/qt_text_runs.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

// How the toolkit lays out a line (what the parts rely on):
// - Each character takes a script; one of the Common script (digits,
//   punctuation, spaces, CJK symbols) takes that of the run it stands in,
//   and those before any other character that of the first other one.
// - The line is laid out in items: a run of one script, each tab alone, and
//   no item longer than kLongestItem units (a longer run is cut into items
//   of that many, counted from its start). Items are laid out each alone,
//   one after the other; a tab reaches the next stop counted from the
//   line's start.
// - Within an item, each stretch of characters that one face draws is
//   shaped alone (a character the font lacks comes from a face the toolkit
//   falls back to), and the stretches follow one another.
// So a text can be cut before a character of a script of its own where an
// item or a face's stretch begins, once some character before it has a
// script of its own (or none has): the characters from the cut on take the
// scripts and faces they take within the whole, and its items where the cut
// begins one. From a cut where only a face's stretch begins, the toolkit
// counts the long run of what it is given from the cut, not from where the
// whole's item began: what is laid out from there goes no further than the
// whole's next cut of the run, save a piece alone, which the toolkit cuts
// 4,096 units on only where a face's stretch ends anyway, or which is laid
// out from the text's start. Then the glyphs and advances of each piece are
// the whole's, and each piece starts where the advances before it end. A
// text with no tab, mark or right-to-left character falls apart so; from a
// tab on, the pieces up to the first cut after the last tab are laid out
// from the start, as are those up to the first cut after where a piece
// alone would be cut and the whole is not, and all of a text whose long run
// the toolkit cuts inside a face's stretch.

namespace {
constexpr double kPenUnit = 64;
constexpr int kLongestItem = 4096;
// A long piece's glyphs are asked for this many units at a time at least:
// the toolkit's answer for a stretch costs as the stretch, for a whole line
// of many faces more than the line.
constexpr int kStretch = 64;
// The pieces not kept are laid out and drawn together this many units or so
// at a time, unless they end the text in this many faces' stretches or
// fewer: the toolkit then draws them as they stand.
constexpr int kFreshStretch = 256;
constexpr std::ptrdiff_t kFewStretches = 64;
// The units of the pieces kept and of their glyphs, per font, before the
// table starts afresh.
constexpr long long kKeptUnits = 1 << 18;
// Wider than any piece: a piece is laid out on one line.
constexpr qreal kLineWidth = 1 << 24;

// A character whose layout depends on more than its item and face: a mark
// (it joins what stands before it), a right-to-left or embedding one (the
// line is reordered), and what ends a line, stands for an object or ends a
// measured string in the toolkit.
bool needs_the_whole_line(QChar c) {
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: break;
  }
  switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
    case QChar::DirNSM: return true;
    default: break;
  }
  const char16_t u = c.unicode();
  return c.isSurrogate() || u == 0x9C || u == 0xFFFC || u == 0x2028 || u == 0x2029;
}

// The bits of a unit's facts.
constexpr uint16_t kKnown = 0x8000, kWholeLine = 0x100, kFallbackFace = 0x200, kScripted = 0x400, kScriptBits = 0xFF;

std::u16string_view view_of(const QString& text, int from, int to) {
  return {reinterpret_cast<const char16_t*>(text.utf16()) + from, static_cast<size_t>(to - from)};
}

// The places of `all` from `from` to `to`, moved to start at 0, with 0 and
// to - from at the ends.
std::vector<int> places_within(const std::vector<int>& all, int from, int to) {
  std::vector<int> out{0};
  for (auto it = std::upper_bound(all.begin(), all.end(), from); it != all.end() && *it < to; ++it)
    out.push_back(*it - from);
  out.push_back(to - from);
  return out;
}
}  // namespace

TextRuns::TextRuns(const QFont& font, const QPaintDevice* device, long long& units)
    : font_(font), device_(device), units_(units), primary_(QRawFont::fromFont(font)), facts_(0x10000, 0) {}

uint16_t TextRuns::learn_facts(char16_t unit) {
  const QChar c(unit);
  uint16_t f = kKnown | static_cast<uint16_t>(c.script() & kScriptBits);
  if (needs_the_whole_line(c)) f |= kWholeLine;
  if (has_script_of_its_own(c)) f |= kScripted;
  // The toolkit takes a character from the font's own face when that has
  // it, else from the first face it falls back to that has it, but never a
  // line break or a private-use character, nor one that no face has.
  const bool own = primary_.supportsCharacter(char32_t{unit}) || unit == u'\n' || unit == u'\r' ||
                   c.category() == QChar::Other_PrivateUse;
  if (!own && QFontMetricsF(font_, device_).inFontUcs4(unit)) f |= kFallbackFace;
  facts_[unit] = f;
  return f;
}

TextRuns::Plan TextRuns::plan(const QString& text) {
  Plan p;
  const int n = static_cast<int>(text.size());
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  uint16_t all = 0;
  for (int i = 0; i < n; ++i) all |= facts(units[i]);
  if (all & kWholeLine) {
    p.whole = true;
    return p;
  }
  const bool scripted = (all & kScripted) != 0;  // some character has a script of its own
  const int last_tab = static_cast<int>(text.lastIndexOf(u'\t'));
  std::vector<int>& cuts = p.cuts;
  cuts = {0};
  const bool longer_than_an_item = n > kLongestItem;
  if (longer_than_an_item) p.together = {n};
  p.stretches = {0};
  // The script the characters so far run in (Common while none has its own).
  int run = n > 0 ? std::max<int>(facts(units[0]) & kScriptBits, QChar::Script_Common) : QChar::Script_Common;
  // Where the whole's item starts, and where the item starts that the
  // toolkit makes of the piece at hand laid out alone (from the piece's
  // start, which a face's stretch may begin within the whole's item).
  int item_start = 0, piece_item = 0;
  int long_run_cut = kLongestItem;  // where the first of the two reaches 4,096 units
  bool long_item = false;
  int unfollowed = -1;  // the last place where the piece at hand alone is cut, the whole not
  uint16_t before = n > 0 ? facts(units[0]) : 0;
  for (int i = 1; i < n; ++i) {
    const uint16_t now = facts(units[i]);
    // Most characters have the script and face of the one before: nothing
    // begins at them.
    if (now == before && i != long_run_cut && (last_tab < 0 || (units[i] != u'\t' && units[i - 1] != u'\t'))) continue;
    const bool tab = units[i] == u'\t', after_tab = units[i - 1] == u'\t';
    const int script = now & kScriptBits;
    const bool new_face = ((before ^ now) & kFallbackFace) != 0;
    before = now;
    const bool new_script = script > QChar::Script_Common && run > QChar::Script_Common && script != run;
    const bool item = tab || after_tab || new_script;
    // The item's script where the font's own table of faces serves it.
    const int item_script = run > QChar::Script_Common      ? run
                            : script > QChar::Script_Common ? script
                            : scripted                      ? -1
                                                            : QChar::Script_Common;
    const bool own_table = item_script == QChar::Script_Common || item_script == QChar::Script_Latin;
    // Where the toolkit cuts a long run of one script into items.
    const bool cut_run = !item && i - item_start == kLongestItem;
    bool cut = false;
    if (!scripted) cut = !tab && !after_tab && (new_face || cut_run);
    else if (script > QChar::Script_Common && run > QChar::Script_Common)
      cut = new_script || after_tab || cut_run || (script == QChar::Script_Latin && new_face);
    // A cut of the toolkit's where a face's stretch ends anyway changes
    // nothing; elsewhere it parts a stretch that the pieces would shape whole.
    const bool stretch_ends = new_face && own_table;
    if (cut_run && !cut && !stretch_ends) long_item = true;
    // The piece at hand, laid out alone, has a long run of its own cut by
    // the toolkit here, where the whole's is not when the piece began within
    // the whole's item: the pieces cannot follow the whole unless a face's
    // stretch ends here anyway.
    if (!item && !cut && i - piece_item == kLongestItem && !cut_run && !stretch_ends) unfollowed = i;
    if (item || cut_run) item_start = i;
    if (item || cut || i - piece_item == kLongestItem) piece_item = i;
    long_run_cut = std::min(item_start, piece_item) + kLongestItem;
    if (cut) {
      cuts.push_back(i);
      // Pieces from a cut within the whole's item, laid out together, would
      // have their long run cut where the whole's is not, and not where the
      // whole's is: they go no further together than the whole's next cut.
      if (longer_than_an_item) p.together.push_back(i == item_start ? n : item_start + kLongestItem);
    }
    if (cut || item || cut_run || stretch_ends) p.stretches.push_back(i);
    if (script > QChar::Script_Common) run = script;
  }
  cuts.push_back(n);
  if (longer_than_an_item) p.together.push_back(n);
  p.stretches.push_back(n);
  // The first piece is laid out from the text's start: up to the first cut
  // after the last tab, and after the last place where a piece alone would
  // be cut and the whole is not, or all of a text whose long run is cut
  // where the pieces cannot follow.
  const auto first_cut_after = [&](int place) {
    return place < 0 ? 0 : *std::upper_bound(cuts.begin(), cuts.end(), place);
  };
  const int head = long_item ? n : std::max(first_cut_after(last_tab), first_cut_after(unfollowed));
  const auto from = std::lower_bound(cuts.begin(), cuts.end(), std::max(head, 1)) - cuts.begin();
  cuts.erase(cuts.begin() + 1, cuts.begin() + from);
  if (longer_than_an_item) p.together.erase(p.together.begin() + 1, p.together.begin() + from);
  return p;
}

int TextRuns::font_place(const QRawFont& font) {
  for (size_t k = 0; k < fonts_.size(); ++k)
    if (fonts_[k] == font) return static_cast<int>(k);
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size()) - 1;
}

QTextLine TextRuns::lay_out_line(QTextLayout& layout) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  // Kept after the layout, so that its glyphs or its drawing need no second shaping.
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(kLineWidth);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  return line;
}

long long TextRuns::measure(const QString& text) {
  units_ += text.size();
  return std::llround(QFontMetricsF(font_, device_).horizontalAdvance(text, QTextOption()) * kPenUnit);
}

long long TextRuns::lay_out(const QString& text, const std::vector<int>& stretches, std::vector<Glyphs>* out) {
  units_ += text.size();
  QTextLayout layout(text, font_, device_);
  const QTextLine line = lay_out_line(layout);
  const long long advance = std::llround(line.horizontalAdvance() * kPenUnit);
  if (!out) return advance;
  const qreal ascent = line.ascent();
  int from = 0;
  for (size_t k = 1; k < stretches.size(); ++k) {
    const int to = stretches[k];
    if (to - from < kStretch && k + 1 < stretches.size()) continue;
    if (to > from) {
      for (const QGlyphRun& run : layout.glyphRuns(from, to - from)) {
        const size_t place = static_cast<size_t>(font_place(run.rawFont()));
        if (out->size() <= place) out->resize(place + 1);
        Glyphs& g = (*out)[place];
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        g.indexes.insert(g.indexes.end(), indexes.begin(), indexes.end());
        for (const QPointF& at : positions) g.positions.emplace_back(at.x(), at.y() - ascent);
      }
    }
    from = to;
  }
  return advance;
}

TextRuns::Piece* TextRuns::known_piece(std::u16string_view text) {
  const auto found = pieces_.find(text);
  return found == pieces_.end() ? nullptr : &found->second;
}

bool TextRuns::met_before(std::u16string_view text) { return !met_.insert(text).second; }

void TextRuns::hold(long long units) {
  if (kept_units_ + units > kKeptUnits) {
    pieces_.clear();
    kept_units_ = 0;
  }
  kept_units_ += units;
}

TextRuns::Piece& TextRuns::piece(const QString& text, const Plan& plan, int from, int to, bool with_glyphs) {
  const std::u16string_view key = view_of(text, from, to);
  Piece* known = known_piece(key);
  if (known && (known->drawn || !with_glyphs)) return *known;
  Piece made;
  made.advance =
      lay_out(text.mid(from, to - from), places_within(plan.stretches, from, to), with_glyphs ? &made.glyphs : nullptr);
  made.drawn = with_glyphs;
  long long held = to - from;
  for (const Glyphs& g : made.glyphs) held += static_cast<long long>(g.indexes.size());
  if (known) {
    kept_units_ += held;
    *known = std::move(made);
    return *known;
  }
  hold(held);
  return pieces_.emplace(std::u16string(key), std::move(made)).first->second;
}

// A piece met again in the same text is laid out alone and kept, so that a
// label that repeats itself costs a few pieces; the other pieces, one after
// another, are laid out as one (they start at a cut and end at one, no
// further apart than Plan::together lets them), so that a text that does not
// repeat costs the toolkit as the whole text would.
long long TextRuns::advance(const QString& text) {
  const Plan p = plan(text);
  met_.clear();
  if (p.whole) {
    units_ += text.size();
    return std::llround(QFontMetricsF(font_, device_).horizontalAdvance(text) * kPenUnit);
  }
  long long total = 0;
  size_t fresh = p.cuts.size();  // the first of the pieces not kept
  const auto lay_out_fresh = [&](size_t end) {
    if (fresh < end) total += measure(text.mid(p.cuts[fresh], p.cuts[end] - p.cuts[fresh]));
    fresh = p.cuts.size();
  };
  for (size_t k = 0; k + 1 < p.cuts.size(); ++k) {
    const int from = p.cuts[k], to = p.cuts[k + 1];
    const std::u16string_view key = view_of(text, from, to);
    if (Piece* known = known_piece(key)) {
      lay_out_fresh(k);
      total += known->advance;
    } else if (met_before(key)) {
      lay_out_fresh(k);
      total += piece(text, p, from, to, false).advance;
    } else if (fresh == p.cuts.size()) {
      fresh = k;
    } else if (to > p.together_to(fresh)) {
      lay_out_fresh(k);
      fresh = k;
    }
  }
  lay_out_fresh(p.cuts.size() - 1);
  return total;
}

void TextRuns::draw_as_it_stands(QPainter& painter, const QString& text, long long pen, int baseline) {
  units_ += text.size();
  painter.setFont(font_);
  painter.drawText(QPointF(static_cast<double>(pen) / kPenUnit, baseline), text);
}

void TextRuns::draw(QPainter& painter, const QString& text, long long pen, int baseline, long long first,
                    long long last) {
  const Plan p = plan(text);
  met_.clear();
  if (p.whole) {
    draw_as_it_stands(painter, text, pen, baseline);
    return;
  }
  std::vector<Glyphs> gathered;  // by the place of their font
  // The glyphs of a piece whose origin stands at `at`, those whose pen
  // position is within reach.
  const auto take = [&](const std::vector<Glyphs>& glyphs, long long at) {
    if (gathered.size() < glyphs.size()) gathered.resize(glyphs.size());
    for (size_t f = 0; f < glyphs.size(); ++f) {
      const Glyphs& g = glyphs[f];
      for (size_t k = 0; k < g.indexes.size(); ++k) {
        const long long x = at + std::llround(g.positions[k].x() * kPenUnit);
        if (x < first || x > last) continue;
        gathered[f].indexes.push_back(g.indexes[k]);
        gathered[f].positions.emplace_back(static_cast<double>(x) / kPenUnit, baseline + g.positions[k].y());
      }
    }
  };
  long long at = pen;
  size_t fresh = p.cuts.size();  // the first of the pieces not kept
  // Those pieces are laid out and drawn in stretches of kFreshStretch units
  // or so, ending at cuts (and where Plan::together ends them): the
  // toolkit's drawing of a line of many faces costs more than the line, of a
  // stretch as the stretch.
  const auto lay_out_fresh = [&](size_t end) {
    const size_t pieces = p.cuts.size() - 1;
    while (fresh < end && at <= last) {
      // The rest of the text in few faces' stretches: drawn as it stands,
      // its advance not needed.
      const auto stretches_from = std::upper_bound(p.stretches.begin(), p.stretches.end(), p.cuts[fresh]);
      if (end == pieces && p.stretches.end() - stretches_from <= kFewStretches &&
          p.together_to(fresh) >= p.cuts[pieces]) {
        draw_as_it_stands(painter, text.mid(p.cuts[fresh]), at, baseline);
        break;
      }
      size_t k = fresh + 1;
      while (k < end && p.cuts[k] - p.cuts[fresh] < kFreshStretch && p.cuts[k + 1] <= p.together_to(fresh)) ++k;
      units_ += p.cuts[k] - p.cuts[fresh];
      QTextLayout layout(text.mid(p.cuts[fresh], p.cuts[k] - p.cuts[fresh]), font_, device_);
      const QTextLine line = lay_out_line(layout);
      const long long advance = std::llround(line.horizontalAdvance() * kPenUnit);
      if (at + advance >= first)
        layout.draw(&painter, QPointF(static_cast<double>(at) / kPenUnit, baseline - line.ascent()));
      at += advance;
      fresh = k;
    }
    fresh = p.cuts.size();
  };
  // Advances are never negative: nothing after a pen past the reach shows.
  for (size_t k = 0; k + 1 < p.cuts.size() && at <= last; ++k) {
    const int from = p.cuts[k], to = p.cuts[k + 1];
    const std::u16string_view key = view_of(text, from, to);
    if (!known_piece(key) && !met_before(key)) {
      if (fresh == p.cuts.size()) fresh = k;
      continue;
    }
    lay_out_fresh(k);
    if (at > last) break;
    // Laid out with its glyphs, which show unless it ends before the reach.
    const Piece& kept = piece(text, p, from, to, true);
    if (at + kept.advance >= first) take(kept.glyphs, at);
    at += kept.advance;
  }
  lay_out_fresh(p.cuts.size() - 1);
  for (size_t f = 0; f < gathered.size(); ++f) {
    const Glyphs& g = gathered[f];
    if (g.indexes.empty()) continue;
    QGlyphRun run;
    run.setRawFont(fonts_[f]);
    run.setGlyphIndexes(QList<quint32>(g.indexes.begin(), g.indexes.end()));
    run.setPositions(QList<QPointF>(g.positions.begin(), g.positions.end()));
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
}
