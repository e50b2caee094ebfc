// What a control is given of a stored text: its start, never part of a
// character, converted no further than it reaches; a short text whole.
#include "platform/qt_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct StartCase {
  const char* name;
  std::string gbk;
  int most;
  std::u16string shown;          // qt_text_start
  std::u16string shown_as_face;  // display_text_start
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class TextStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(TextStart, IsTheFirstCharactersAtMost) {
  const StartCase& c = GetParam();
  EXPECT_EQ(qt_text_start(c.gbk, c.most), QString::fromStdU16String(c.shown));
  EXPECT_EQ(display_text_start(c.gbk, c.most), QString::fromStdU16String(c.shown_as_face));
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextStart,
    ::testing::Values(
        StartCase{"ShorterThanTheBound", "电源", 4, u"电源", u"电源"},
        StartCase{"AtTheBound", "电源电阻", 4, u"电源电阻", u"电源电阻"},
        StartCase{"OneCharacterPastTheBound", "电源电阻1", 4, u"电源电阻", u"电源电阻"},
        StartCase{"LettersAndChinese", "R1电阻ab", 5, u"R1电阻a", u"R1电阻a"},
        StartCase{"NoRoom", "电源", 0, u"", u""},
        StartCase{"Empty", "", 4, u"", u""},
        StartCase{"ByteThatDoesNotConvertIsOneMark", "\xff电源", 2, u"?电", u"?电"},
        StartCase{"LineBreaksBeforeTheCut", "\r\n\r\n\r\nab", 4, u"\r\n\r\n", u"\n\n\na"},
        StartCase{"LineBreakWithin", "电\r\n源", 3, u"电\r\n", u"电\n源"},
        // A CR LF at the cut is one line break, as in the whole text; a
        // lone CR stays as the whole text has it.
        StartCase{"LineBreakAcrossTheCut", "ab\r\ncd", 3, u"ab\r", u"ab\n"},
        StartCase{"LineBreakJustPastTheCut", "ab\r\n", 2, u"ab", u"ab"},
        StartCase{"LoneCarriageReturn", "a\rb", 2, u"a\r", u"a\r"},
        // Megabytes of a label: only its start is converted.
        StartCase{"Megabytes", repeated("长标签", 1 << 20), 5, u"长标签长标", u"长标签长标"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(TextStart, NeverHalfOfASurrogatePair) {
  const QString text = QString::fromStdU16String(u"a\U0001F600b");
  EXPECT_EQ(text_start(text, 1), QStringLiteral("a"));
  EXPECT_EQ(text_start(text, 2), QStringLiteral("a"));
  EXPECT_EQ(text_start(text, 3), QString::fromStdU16String(u"a\U0001F600"));
  EXPECT_EQ(text_start(text, 4), text);
  EXPECT_EQ(text_start(text, 0), QString());
}

// On any text, the start is the whole conversion cut: every character a
// text can hold, damaged ones and line breaks among them.
TEST(TextStart, IsTheWholeConversionCutOnRandomTexts) {
  const char* pieces[] = {"a", "\r\n", "\r", "\n", "电", "∧", "\xaa\xa1", "\x80", "\xff", "\xb0"};
  std::mt19937 rng(73);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const size_t n = rng() % 40;
    while (text.size() < n) text += pieces[rng() % std::size(pieces)];
    const QString whole = qt_text(text), face = display_text(text);
    for (int most = 0; most <= whole.size() + 2; ++most) {
      EXPECT_EQ(qt_text_start(text, most), whole.left(most)) << round << " " << most;
      EXPECT_EQ(display_text_start(text, most), face.left(most)) << round << " " << most;
    }
    if (HasFailure()) return;
  }
}

}  // namespace
