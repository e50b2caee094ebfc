#include "platform/qt_text_runs.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/gbk.h"
#include "base/test_texts.h"
#include "platform/gui_test_app.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"

namespace {
// Every character a GBK text can hold, sorted by how the toolkit lays it out.
struct Pools {
  QString all, ascii_letters, common, han, other_scripts;
};

const Pools& pools() {
  static const Pools p = [] {
    Pools made;
    for (char16_t code : gbk_char_codes()) {
      if (code == kNotConverted || code < 0x20) continue;
      const QChar c(code);
      made.all += c;
      if (c.script() <= QChar::Script_Common) made.common += c;
      else if (c.script() == QChar::Script_Han) made.han += c;
      else if (c.script() != QChar::Script_Latin) made.other_scripts += c;
    }
    made.ascii_letters = QStringLiteral("AVWTYLfijlrtxyoe");
    return made;
  }();
  return p;
}

using Pick = std::function<QChar(std::mt19937&, int)>;

QChar one_of(const QString& pool, std::mt19937& random) { return pool[static_cast<int>(random() % pool.size())]; }

// Texts of a kind, each drawn whole by the toolkit and by the parts.
struct TextKind {
  const char* name;
  Pick pick;  // each unit of a text of 2 to 401 units
  // Or one text (GBK), drawn from pens that put its unit 4,096, where the
  // toolkit cuts a long run of one script into items, across the image.
  std::string text = {};
};

const TextKind kTextKinds[] = {
    // The label: "x" and an ideographic space, over and over.
    {"LatinAndIdeographicSpace", [](std::mt19937&, int i) { return i % 2 ? QChar(0x3000) : QChar(u'x'); }},
    {"AnyGbkCharacter", [](std::mt19937& r, int) { return one_of(pools().all, r); }},
    {"LettersBetweenSymbolsTheFontLacks",
     [](std::mt19937& r, int i) { return one_of(i % 2 ? pools().common : pools().ascii_letters, r); }},
    {"DigitsSpacesAndSymbols",
     [](std::mt19937& r, int) {
       return r() % 3 ? one_of(QStringLiteral("0123456789 ."), r) : one_of(pools().common, r);
     }},
    {"HanAndDigits",
     [](std::mt19937& r, int) { return r() % 4 ? one_of(pools().han, r) : one_of(QStringLiteral("0123456789"), r); }},
    {"GreekCyrillicKanaAndSymbols",
     [](std::mt19937& r, int) { return r() % 2 ? one_of(pools().other_scripts, r) : one_of(pools().common, r); }},
    {"KerningPairsAndHan",
     [](std::mt19937& r, int) {
       return r() % 3 ? one_of(QStringLiteral("AVAWToTaVaLTfifl"), r) : one_of(pools().han, r);
     }},
    {"TabsAmongLettersAndSymbols",
     [](std::mt19937& r, int) {
       const int k = static_cast<int>(r() % 10);
       return k == 0 ? QChar(u'\t') : k < 5 ? one_of(pools().ascii_letters, r) : one_of(pools().common, r);
     }},
    {"TabsBeforeDigitsAfterHan",
     [](std::mt19937& r, int) {
       const int k = static_cast<int>(r() % 6);
       return k == 0 ? QChar(u'\t') : k < 3 ? one_of(pools().han, r) : one_of(QStringLiteral("0123　4"), r);
     }},
    // Pieces that begin where a face's stretch begins inside the toolkit's
    // item, and reach past where the toolkit cuts the item; carriage returns
    // (no advance, the font's own face, no script) bring that place to the
    // image. An annotation of the area: the piece from the "x" after the
    // full-width "Ａ" (a face the toolkit falls back to) is 4,205 units long,
    // and alone would be cut 4,096 units on, between an "A" and the "V" it
    // kerns, where the whole is not.
    {"APieceFromAFaceChangePastTheLongestItem", nullptr,
     repeated("\r", 300) + "xＡx" + repeated("\r", 3793) + "　" + repeated("\r", 290) + repeated("AV", 40) +
         repeated("　1", 120)},
    // Pieces from the "A" after the second "Ａ" (met again, so laid out
    // alone), not kept: measured together, and drawn together a few hundred
    // units at a time, across the toolkit's cut at unit 4,096 between an "A"
    // and a "V".
    {"PiecesFromAFaceChangeLaidOutTogetherAcrossTheLongestItem", nullptr,
     repeated("\r", 1999) + "xＡx" + repeated("\r", 1998) + "Ａ" + repeated("AV", 400) + repeated("x　", 300)},
    // The same, but the rest of the text holds few faces' stretches: drawn as
    // it stands from that "A".
    {"TheRestFromAFaceChangeDrawnAsItStandsAcrossTheLongestItem", nullptr,
     repeated("\r", 1999) + "xＡx" + repeated("\r", 1998) + "Ａ" + repeated("AV", 400)},
    // No character with a script of its own: a piece at each face, from the
    // right quotation mark after the second ideographic space on, across the
    // cut at unit 4,096 between a quotation mark and the space it kerns.
    {"CommonPiecesFromAFaceChangeLaidOutTogetherAcrossTheLongestItem", nullptr,
     repeated("\r", 2000) + "　" + repeated("\r", 1999) + "　" + repeated("’ ", 600) + repeated("1　", 300)},
};

struct FontKind {
  const char* name;
  const char* family;
  int pixels;
  bool bold, italic;
};

const FontKind kFontKinds[] = {
    {"Arial12", "Arial", 12, false, false},
    {"Arial15Bold", "Arial", 15, true, false},
    {"SongTi16", "宋体", 16, false, false},
    {"SerifItalic13", "Liberation Serif", 13, false, true},
};

QImage white_image(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  return image;
}

QFont font_for(const FontKind& kind, const QImage& image) {
  QFont font(QString::fromUtf8(kind.family));
  font.setPixelSize(kind.pixels);
  font.setBold(kind.bold);
  font.setItalic(kind.italic);
  font.setStyleStrategy(QFont::NoAntialias);
  return QFont(font, &image);
}

class TextRunsTest : public ::testing::Test {
 protected:
  void SetUp() override { ensure_gui_application(); }
};

void PrintTo(const TextKind& kind, std::ostream* os) { *os << kind.name; }

class TextRunsOfKind : public TextRunsTest, public ::testing::WithParamInterface<TextKind> {};

std::string shown(const QString& text) { return text.left(60).toStdString(); }

// Texts of every kind, of a few characters to a few hundred, in several
// fonts, drawn from pens before, on and after the image (a fraction of a
// pixel too), and texts past the toolkit's first cut of a long run drawn
// across it: the parts leave the pixels the toolkit's drawing of the whole
// text leaves, and add up to the advance it measures for the whole, whether
// their pieces are met for the first time (laid out together), again (laid
// out alone and kept) or kept from before.
TEST_P(TextRunsOfKind, DrawAndMeasureAsTheToolkitDoesTheWholeText) {
  const TextKind& kind = GetParam();
  std::mt19937 random(std::hash<std::string>{}(kind.name) & 0xFFFF);
  for (const FontKind& font_kind : kFontKinds) {
    SCOPED_TRACE(font_kind.name);
    QImage whole = white_image(500, 40), parts = white_image(500, 40);
    const QFont font = font_for(font_kind, whole);
    long long units = 0;
    for (int round = 0; round < 24 && !HasFailure(); ++round) {
      QString text = qt_text(kind.text);
      if (!kind.pick) {
        ASSERT_GT(text.size(), 4096);
      } else {
        const int length = 2 + static_cast<int>(random() % (round % 3 ? 400 : 12));
        for (int i = 0; i < length; ++i) text += kind.pick(random, i);
      }
      long long pen = -static_cast<long long>(random() % 200000) + 3000;  // 1/64 pixel
      if (!kind.pick) {
        pen = static_cast<long long>(random() % (whole.width() * 64)) -
              std::llround(QFontMetricsF(font, &whole).horizontalAdvance(text.left(4096)) * 64);
      }
      const int baseline = QFontMetrics(font, &whole).ascent() + 4;
      const long long measured = std::llround(QFontMetricsF(font, &whole).horizontalAdvance(text) * 64);
      whole.fill(Qt::white);
      {
        QPainter painter(&whole);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(static_cast<double>(pen) / 64, baseline), text);
      }
      TextRuns fresh(font, &parts, units), runs(font, &parts, units);
      EXPECT_EQ(runs.advance(text), measured) << "first measured, round " << round << ": " << shown(text);
      const std::pair<const char*, TextRuns*> sights[] = {
          {"first drawn", &fresh}, {"drawn again", &runs}, {"drawn once more", &runs}};
      for (const auto& [sight, drawing] : sights) {
        parts.fill(Qt::white);
        QPainter painter(&parts);
        painter.setPen(Qt::black);
        drawing->draw(painter, text, pen, baseline, LLONG_MIN / 2, LLONG_MAX / 2);
        painter.end();
        EXPECT_TRUE(whole == parts) << sight << ", round " << round << ": " << shown(text);
      }
      EXPECT_EQ(runs.advance(text), measured) << "measured again, round " << round << ": " << shown(text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextRunsOfKind, ::testing::ValuesIn(kTextKinds),
                         [](const ::testing::TestParamInfo<TextKind>& info) { return std::string(info.param.name); });

// Where texts fall apart, worked by hand: a cut before each character of a
// script of its own where an item or a face's stretch begins, once one
// stands before it; the first piece up to the first cut after a tab, and
// after where a piece that begins inside the toolkit's item, laid out
// alone, would be cut 4,096 units on where the whole is not; the whole
// where a mark joins. Of a text longer than 4,096 units, pieces from a cut
// inside the toolkit's item are laid out together no further than the
// item's 4,096 units, from one where an item begins to the end.
TEST_F(TextRunsTest, TextsFallApartWhereTheToolkitLaysOutAlone) {
  QImage image = white_image(10, 10);
  QFontMetricsF metrics(font_for(kFontKinds[0], image), &image);
  ASSERT_TRUE(metrics.inFontUcs4('x'));
  ASSERT_FALSE(QRawFont::fromFont(font_for(kFontKinds[0], image)).supportsCharacter(0x3000));
  ASSERT_TRUE(metrics.inFontUcs4(0x3000));  // a face the toolkit falls back to has it
  ASSERT_FALSE(QRawFont::fromFont(font_for(kFontKinds[0], image)).supportsCharacter(0xFF21));  // "Ａ"
  long long units = 0;
  TextRuns runs(font_for(kFontKinds[0], image), &image, units);
  struct Case {
    const char* name;
    QString text;
    std::vector<int> cuts;
    bool whole;
    std::vector<int> together = {};  // by cut, for a text longer than 4,096 units
  };
  const QString x_space = QStringLiteral("x　x　x　");
  // The toolkit's item runs from 0 to 4,096 and on from there; the piece
  // from the "x" at 2, laid out alone, from 2 to 4,098 and on. Unit 4,096 is
  // an ideographic space, where a face's stretch begins anyway.
  const QString from_x = QStringLiteral("xＡx") + QString(4093, u'\r') + QStringLiteral("　");
  const Case cases[] = {
      {"x and ideographic spaces: a piece each", x_space, {0, 2, 4, 6}, false},
      {"a leading space runs in the first letter's script", QStringLiteral("　x　x"), {0, 3, 4}, false},
      {"one face throughout: one piece", QStringLiteral("xyzxyz"), {0, 6}, false},
      {"Han after Latin: a new item", QStringLiteral("ab电阻"), {0, 2, 4}, false},
      {"a piece from inside the item cut alone where the whole is not: from the start",
       from_x + QStringLiteral("\r\r"),
       {0, 4099},
       false,
       {4099, 4099}},
      {"... and where a face's stretch begins anyway: the pieces stand",
       from_x + QStringLiteral("\r　\r"),
       {0, 1, 2, 4100},
       false,
       {4100, 4096, 4096, 4100}},
      {"... and pieces from the first cut after it",
       from_x + QStringLiteral("\r\rＡx"),
       {0, 4099, 4100, 4101},
       false,
       {4101, 8192, 8192, 4101}},
      {"... or from a new item after it, together to the end",
       from_x + QStringLiteral("\r\r电阻"),
       {0, 4099, 4101},
       false,
       {4101, 4101, 4101}},
      {"digits run in the script before them", QStringLiteral("电阻12ab"), {0, 4, 6}, false},
      {"all Common: a piece at each face", QStringLiteral("1　1　"), {0, 1, 2, 3, 4}, false},
      {"a tab: laid out from the start to the first cut after it", QStringLiteral("ab\tcd　x"), {0, 3, 6, 7}, false},
      {"a tab before digits only: the whole from the start", QStringLiteral("ab\t12"), {0, 5}, false},
      {"a mark: the whole as it stands", QStringLiteral("xe\u0301x　x"), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextRuns::Plan plan = runs.plan(c.text);
    EXPECT_EQ(plan.whole, c.whole);
    if (!c.whole) {
      EXPECT_EQ(plan.cuts, c.cuts);
    }
    if (!c.together.empty()) {
      EXPECT_EQ(plan.together, c.together);
    }
  }
}

// The toolkit lays out at most 4,096 units as one item and cuts a longer
// run of one script there: a piece ends there where a letter follows or a
// face's stretch ends anyway; where the cut parts one face's stretch the
// text is laid out from its start.
TEST_F(TextRunsTest, ALongRunIsCutWhereTheToolkitCutsIt) {
  QImage image = white_image(10, 10);
  long long units = 0;
  TextRuns runs(font_for(kFontKinds[0], image), &image, units);
  const QString letters(5000, u'x');
  EXPECT_EQ(runs.plan(letters).cuts, (std::vector<int>{0, 4096, 5000}));
  QString letters_then_spaces = QString(4096, u'x') + QString(900, u' ') + QStringLiteral("y");
  letters_then_spaces[4095] = u'y';
  // Unit 4096 is a space drawn by the font's own face, as the letter before it.
  EXPECT_EQ(runs.plan(letters_then_spaces).cuts, (std::vector<int>{0, static_cast<int>(letters_then_spaces.size())}));
  QString switching;
  for (int i = 0; i < 2600; ++i) switching += QStringLiteral("x　");
  // Unit 4096 is an "x", unit 4097 an ideographic space: no stretch parted.
  EXPECT_EQ(runs.plan(switching).cuts.size(), 2601u);
  // From a space on (a Common character at the cut), where the faces change
  // anyway: a piece at each letter but the first.
  EXPECT_EQ(runs.plan(QStringLiteral("　") + switching).cuts.size(), 2601u);
}

// A label that switches faces at every character, of 4,096 bytes (laid out
// from its start) and 4,097 (walked to where it reaches the image, or its
// start drawn from inside), drawn from far left to inside the image, is
// laid out a piece at a time, each piece once: it costs the toolkit a few
// pieces, not its length.
TEST_F(TextRunsTest, ALongLabelSwitchingFacesIsLaidOutOncePerPiece) {
  for (const size_t bytes : {4096u, 4097u}) {
    SCOPED_TRACE(bytes);
    QtCanvas canvas(400, 40);
    FontSpec font;
    font.name = "Arial";
    font.size = 9;
    canvas.set_font(font);
    std::string label;
    while (label.size() + 3 <= bytes) label += "x　";
    while (label.size() < bytes) label += "x";
    ASSERT_EQ(label.size(), bytes);
    for (int x = -14000; x < 400; x += 97) canvas.text(x, 10, label);
    EXPECT_LE(canvas.units_laid_out(), 16);
  }
}
}  // namespace
