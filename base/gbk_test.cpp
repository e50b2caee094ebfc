#include "base/gbk.h"

#include <gtest/gtest.h>

#include <random>

TEST(Gbk, StepsByCharactersNotBytes) {
  // "啊压" is B0 A1 D1 B9: a byte search would find "⊙" (A1 D1) across the two.
  EXPECT_FALSE(gbk_contains("啊压", "⊙"));
  EXPECT_TRUE(gbk_contains("啊⊙压", "⊙"));
  // A trail byte equal to an ASCII separator: "|" is 0x7C, the trail byte of "珅" (AB 7C).
  const std::string text = "a珅b|c";
  ASSERT_EQ(text.size(), 6u);
  TextArray parts = gbk_split(text, "|");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], "a珅b");
  EXPECT_EQ(parts[1], "c");
}

TEST(Gbk, LastCharacterAndCounts) {
  struct Case {
    std::string text, last, rest;
    int count;
  } cases[] = {
      {"电源1∧", "∧", "电源1", 4}, {"变阻器1左∨", "∨", "变阻器1左", 6}, {"R1", "1", "R", 2}, {"", "", "", 0},
      {"a", "a", "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbk_last_char(c.text), c.last) << to_utf8(c.text);
    EXPECT_EQ(gbk_without_last_char(c.text), c.rest) << to_utf8(c.text);
    EXPECT_EQ(gbk_chars(c.text).size(), static_cast<size_t>(c.count)) << to_utf8(c.text);
  }
  EXPECT_EQ(gbk_right_chars("多用表1∧", 2), "1∧");
  EXPECT_EQ(gbk_right_chars("ab", 5), "ab");
}

TEST(Gbk, SplitKeepsEmptyPiecesAndJoinsBack) {
  TextArray parts = gbk_split("‖a‖‖b‖", "‖");
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[1], "a");
  EXPECT_EQ(parts[2], "");
  EXPECT_EQ(join_texts(parts, "‖"), "‖a‖‖b‖");
  EXPECT_EQ(gbk_split("", ",").size(), 1u);
  EXPECT_EQ(gbk_replace_all("a∧b∧", "∧", "∨"), "a∨b∨");
}

// The split as it was written before it went on from the last boundary: one
// gbk_find from the first byte per piece.
TextArray split_by_searches(const std::string& text, const std::string& sep) {
  TextArray out;
  size_t start = 0;
  for (size_t hit; (hit = gbk_find(text, sep, start)) != std::string::npos; start = hit + sep.size())
    out.push_back(text.substr(start, hit - start));
  out.push_back(text.substr(start));
  return out;
}

TEST(Gbk, SplitInOnePassFindsWhatSearchesFromTheStartFind) {
  struct Case {
    std::string text, sep;
    TextArray pieces;
  } cases[] = {
      // Trail bytes equal to the separator byte: "珅" is AB 7C ("|"), "獹" is AB 47 ("G").
      {"珅|珅||珅", "|", {"珅", "珅", "", "珅"}},
      {"G獹GG獹", "G", {"", "獹", "", "獹"}},
      // The separator's first byte is a trail byte of the character before it.
      {"珅|a", "|a", {"珅", ""}},
      {"a|a珅|a|a", "|a", {"a", "珅", "", ""}},
      // A separator that ends on a lead byte: the next search starts on the
      // character boundary after it, not inside the character.
      {"a\xAB|b\xAB|", "\xAB", {"a", "|b", "|"}},
      {"\xAB\xAB\xAB", "\xAB", {"", "\xAB", ""}},
      {"", "|", {""}},
      {"电源1∧电源2∧", "∧", {"电源1", "电源2", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbk_split(c.text, c.sep), c.pieces) << to_utf8(c.text);
    EXPECT_EQ(split_by_searches(c.text, c.sep), c.pieces) << to_utf8(c.text);
  }

  // Random texts of a few bytes that are separators, lead bytes and trail bytes.
  const char alphabet[] = {'|', 'a', 'G', '\xAB', '\xA1', '\xD1', '\x81', '\xFE', '\x7C'};
  const std::string seps[] = {"|", "G", "\xAB", "|a", "\xA1\xD1", "\xAB|", "||", "\xAB\xAB"};
  std::mt19937 random(30);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    size_t length = random() % 24;
    for (size_t i = 0; i < length; ++i) text += alphabet[random() % sizeof alphabet];
    const std::string& sep = seps[random() % std::size(seps)];
    ASSERT_EQ(gbk_split(text, sep), split_by_searches(text, sep)) << round;
    for (size_t i = 0; i <= text.size(); i += gbk_char_len(text, i) ? gbk_char_len(text, i) : 1)
      ASSERT_EQ(gbk_find_at_boundary(text, sep, i), gbk_find(text, sep, i)) << round << " at " << i;
    ASSERT_EQ(join_texts(gbk_split(text, sep), sep), text) << round;
  }
}

TEST(Gbk, SingleByteTest) {
  EXPECT_EQ(is_single_byte_text("R1"), 1);
  EXPECT_EQ(is_single_byte_text(""), 1);
  EXPECT_EQ(is_single_byte_text("电源"), 0);
  EXPECT_EQ(is_single_byte_text("多用表1"), 0);
}

TEST(Gbk, Utf8RoundTripAndDamagedBytes) {
  const std::string gbk = "电源1∧";
  EXPECT_EQ(to_utf8(gbk),
            "\xe7\x94\xb5\xe6\xba\x90"
            "1"
            "\xe2\x88\xa7");
  EXPECT_EQ(from_utf8(to_utf8(gbk)), gbk);
  // A lone lead byte at the end never stops the conversion.
  std::string damaged = "ab\xb0";
  EXPECT_EQ(to_utf8(damaged), "ab?");
}

struct IntoGbkCase {
  const char* name;
  std::string utf8;
  std::string gbk;
};
void PrintTo(const IntoGbkCase& c, std::ostream* os) { *os << c.name; }

std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Each character GBK lacks becomes one '?', however many bytes UTF-8 gives it;
// each damaged or cut-off sequence becomes one '?' and the text goes on after it.
class IntoGbk : public ::testing::TestWithParam<IntoGbkCase> {};

TEST_P(IntoGbk, GivesOneQuestionMarkPerCharacterItLacks) {
  EXPECT_EQ(from_utf8(GetParam().utf8), GetParam().gbk);
}

// The GBK codes are written out: 中 D6D0, 文 CEC4, α A6C1.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntoGbk,
    ::testing::Values(IntoGbkCase{"Emoji", utf8(u8"中\U0001F600"), "\xD6\xD0?"},
                      IntoGbkCase{"Korean", utf8(u8"한국"), "??"},
                      IntoGbkCase{"GreekWithTonos", utf8(u8"ά"), "?"},
                      IntoGbkCase{"GreekWithoutTonosIsKept", utf8(u8"αά"), "\xA6\xC1?"},
                      IntoGbkCase{"BeyondTheBasicPlane", utf8(u8"\U00020000x"), "?x"},
                      IntoGbkCase{"MixedWithChineseAndAscii", utf8(u8"a中😀b한文ά"), "a\xD6\xD0?b?\xCE\xC4?"},
                      IntoGbkCase{"InvalidByte", "a\xFF" "b", "a?b"},
                      IntoGbkCase{"LoneContinuationBytes", "a\x80\xBF" "b", "a??b"},
                      IntoGbkCase{"OverlongForm", "\xC0\xAF" "b", "??b"},
                      IntoGbkCase{"EncodedSurrogate", "\xED\xA0\x80" "b", "???b"},
                      IntoGbkCase{"CutOffInTheMiddle", "\xE4\xB8" "b", "?b"},
                      IntoGbkCase{"CutOffAtTheEnd", utf8(u8"中") + "\xE4\xB8", "\xD6\xD0?"},
                      IntoGbkCase{"CutOffFourByteAtTheEnd", "a\xF0\x9F\x98", "a?"},
                      IntoGbkCase{"LoneLeadAtTheEnd", "a\xF0", "a?"},
                      IntoGbkCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<IntoGbkCase>& info) { return std::string(info.param.name); });

// Whether GBK gives a UTF-8 name back whole, the same name.
TEST(Gbk, HoldsOnlyWhatComesBackWhole) {
  EXPECT_EQ(gbk_holds(utf8(u8"/home/学生/实验1.aie")), 1);
  EXPECT_EQ(gbk_holds(""), 1);
  EXPECT_EQ(gbk_holds(utf8(u8"实验\U0001F600.aie")), 0);
  EXPECT_EQ(gbk_holds(utf8(u8"\uD55C.aie")), 0);
  EXPECT_EQ(gbk_holds("a\xFF.aie"), 0);  // not UTF-8 at all
}

// A text longer than the conversion's buffer keeps every character and each
// '?' where it belongs.
TEST(Gbk, LongTextIntoGbkKeepsEveryCharacter) {
  std::string in, expected;
  for (int i = 0; i < 1000; ++i) {
    in += utf8(u8"中a\U0001F600");
    expected += "\xD6\xD0" "a?";
  }
  EXPECT_EQ(from_utf8(in), expected);
}
