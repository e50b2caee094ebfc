#include "base/gbk.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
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

// The start of a text never ends inside a character: a two-byte character
// at the cut goes whole or not at all. A lead byte takes the byte after it,
// whatever it is, and one that ends the text is a character of its own.
TEST(Gbk, LeftCharsStepByCharacters) {
  const struct {
    std::string text;
    int n;
    std::string start;
  } cases[] = {
      {"电源1∧", 0, ""},        {"电源1∧", 1, "电"},     {"电源1∧", 3, "电源1"}, {"电源1∧", 4, "电源1∧"},
      {"电源1∧", 5, "电源1∧"},  {"a电", 1, "a"},         {"", 3, ""},          {"ab", -1, ""},
      {"a\xb5", 1, "a"},        {"a\xb5", 2, "a\xb5"}, {"\xb5" "a", 1, "\xb5" "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(gbk_left_chars(c.text, c.n), c.start) << to_utf8(c.text) << " " << c.n;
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

// Out of GBK at the edges of its lead and trail bytes: 81 40 is 丂 and
// FE 4F U+FA29, 7F and FF follow no lead, and a byte that starts no
// character gives one '?' and the text goes on at the next byte. 80 is the
// euro sign, as in the code page of the desktop the files come from.
TEST(Gbk, OutOfGbkAtTheEdgesOfItsBytes) {
  const struct {
    std::string gbk, utf8;
  } cases[] = {
      {"\x81\x40", "\xE4\xB8\x82"},
      {"\xFE\x4F", "\xEF\xA8\xA9"},
      {"\xA1\xA1", "\xE3\x80\x80"},
      {"\x81\x7F", "?\x7F"},
      {"\x81\xFF" "a", "??a"},
      {"\xFF" "a", "?a"},
      {"\xFE\x50", "?P"},
      {"\x80", "\xE2\x82\xAC"},
      {"\x7F", "\x7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_utf8(c.gbk), c.utf8) << ::testing::PrintToString(c.gbk);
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

// Each edge of UTF-8's lead-byte ranges, a character GBK holds and one it
// lacks where a range has both, and the bytes just outside them. The GBK
// codes are written out: ¤ A1E8, ！ A3A1, ￥ A3A4, ︰ A955; GBK holds no
// half-width katakana (U+FF61..U+FF9F), no private use and nothing beyond
// the Basic Multilingual Plane. A damaged sequence gives one '?' for the
// longest start of a character it begins with, then one for each byte
// after it that starts none.
INSTANTIATE_TEST_SUITE_P(
    LeadByteEdges, IntoGbk,
    ::testing::Values(IntoGbkCase{"TwoByteLeadC2Held", "\xC2\xA4", "\xA1\xE8"},
                      IntoGbkCase{"TwoByteLeadC2Lacking", "\xC2\x80" "b", "?b"},
                      IntoGbkCase{"TwoByteLeadDF", "\xDF\xBF" "b", "?b"},
                      IntoGbkCase{"TwoByteLeadBeforeAByteThatFollowsNone", "\xC2\xC0" "b", "??b"},
                      IntoGbkCase{"TwoByteLeadBeforeAscii", "\xDF" "b", "?b"},
                      IntoGbkCase{"TwoByteLeadCutAtTheEnd", "a\xC2", "a?"},
                      IntoGbkCase{"LeadC0NeverStartsACharacter", "\xC0\x80" "b", "??b"},
                      IntoGbkCase{"LeadC1NeverStartsACharacter", "\xC1\xBF" "b", "??b"},
                      IntoGbkCase{"ThreeByteLeadE0", "\xE0\xA0\x80" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadE0Overlong", "\xE0\x9F\xBF" "b", "???b"},
                      IntoGbkCase{"ThreeByteLeadE0OverlongLowest", "\xE0\x80\x80" "b", "???b"},
                      IntoGbkCase{"ThreeByteLeadEDBelowTheSurrogates", "\xED\x9F\xBF" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadEDLastSurrogate", "\xED\xBF\xBF" "b", "???b"},
                      IntoGbkCase{"ThreeByteLeadEEPrivateUse", "\xEE\x80\x80" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadEFFullWidthHeld", "\xEF\xBC\x81\xEF\xBF\xA5", "\xA3\xA1\xA3\xA4"},
                      IntoGbkCase{"ThreeByteLeadEFVerticalFormHeld", "\xEF\xB8\xB0", "\xA9\x55"},
                      IntoGbkCase{"ThreeByteLeadEFHalfWidthKatakanaFirst", "\xEF\xBD\xA1" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadEFHalfWidthKatakanaLast", "\xEF\xBE\x9F" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadEFHalfWidthKatakanaAmongHeld",
                                  "\xEF\xBC\x81\xEF\xBD\xB1\xEF\xBF\xA5", "\xA3\xA1?\xA3\xA4"},
                      IntoGbkCase{"ThreeByteLeadEFLastCharacter", "\xEF\xBF\xBF" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadEFCutBeforeAscii", "\xEF\xBF" "b", "?b"},
                      IntoGbkCase{"ThreeByteLeadEFCutAtTheEnd", "a\xEF\xBF", "a?"},
                      IntoGbkCase{"ThreeByteLeadBeforeDelete", "\xE4\x7F", "?\x7F"},
                      IntoGbkCase{"FourByteLeadF0", "\xF0\x90\x80\x80" "b", "?b"},
                      IntoGbkCase{"FourByteLeadF0Overlong", "\xF0\x8F\xBF\xBF" "b", "????b"},
                      IntoGbkCase{"FourByteLeadF4Last", "\xF4\x8F\xBF\xBF" "b", "?b"},
                      IntoGbkCase{"FourByteLeadF4BeyondTheLast", "\xF4\x90\x80\x80" "b", "????b"},
                      IntoGbkCase{"FourByteLeadF4CutAtTheEnd", "a\xF4\x8F\xBF", "a?"},
                      IntoGbkCase{"LeadF5NeverStartsACharacter", "\xF5\x80\x80\x80" "b", "????b"},
                      IntoGbkCase{"LeadFENeverStartsACharacter", "\xFE" "b", "?b"}),
    [](const ::testing::TestParamInfo<IntoGbkCase>& info) { return std::string(info.param.name); });

// Whether GBK gives a UTF-8 name back whole, the same name.
TEST(Gbk, HoldsOnlyWhatComesBackWhole) {
  EXPECT_EQ(gbk_holds(utf8(u8"/home/学生/实验1.aie")), 1);
  EXPECT_EQ(gbk_holds(""), 1);
  EXPECT_EQ(gbk_holds(utf8(u8"实验\U0001F600.aie")), 0);
  EXPECT_EQ(gbk_holds(utf8(u8"\uD55C.aie")), 0);
  EXPECT_EQ(gbk_holds("a\xFF.aie"), 0);  // not UTF-8 at all
  // Full-width forms are GBK's, half-width katakana are not; a '?' of the
  // name's own comes back as it went.
  EXPECT_EQ(gbk_holds("\xEF\xBC\x81\xEF\xBF\xA5.aie"), 1);
  EXPECT_EQ(gbk_holds("\xEF\xBD\xA1.aie"), 0);
  EXPECT_EQ(gbk_holds("\xEF\xBE\x9F"), 0);
  EXPECT_EQ(gbk_holds("why?.aie"), 1);
  EXPECT_EQ(gbk_holds("a\xEF\xBF"), 0);  // cut off at the end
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

namespace before {

// The conversion as it stood: iconv handed an output piece of 256 bytes at a
// time, a sequence that does not convert written as '?' and stepped over by
// a byte.
std::string convert(const std::string& in, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  std::string out;
  char buf[256];
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += '?';
      ++src;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace before

namespace {

// Bytes of every sort: ASCII, GBK characters, pairs glibc refuses (AA A1,
// A1 40), bytes that never start a character (80, FF), UTF-8 sequences
// whole, cut off and of characters GBK lacks.
std::string random_bytes(std::mt19937& rng, size_t n) {
  const char* pieces[] = {"a",    "1",    "\r\n", "电",   "源",           "∧",        "\xaa\xa1", "\xa1\x40",
                          "\x80", "\xff", "\xb0", "\x7f", "\xe7\x94\xb5", "\xe7\x94", "\xc2\xac", "\xf0\x9f\x98\x80"};
  std::string out;
  while (out.size() < n) out += pieces[rng() % std::size(pieces)];
  return out;
}

}  // namespace

TEST(GbkConversion, AsThePieceByPieceConversionOnRandomTexts) {
  std::mt19937 rng(69);
  for (int round = 0; round < 400; ++round) {
    // Short texts and texts far longer than the old pieces and glibc's own buffer.
    const std::string bytes = random_bytes(rng, round % 20 == 0 ? 60000 + rng() % 5000 : rng() % 600);
    EXPECT_EQ(to_utf8(bytes), before::convert(bytes, "UTF-8", "GBK")) << round;
    if (HasFailure()) return;
  }
}

// Into GBK, a long text converts as its characters one by one: pieces that
// never join a neighbour into one character (whole UTF-8 characters, some
// that GBK lacks, and bytes that start none), each with its GBK written out:
// 电 B5E7, ∧ A1C4, ！ A3A1; ¬, 😀 and ｡ are lacking.
TEST(GbkConversion, LongTextsIntoGbkAsTheirPiecesOneByOne) {
  const struct {
    const char* utf8;
    const char* gbk;
  } pieces[] = {{"a", "a"},
                {"1", "1"},
                {"\r\n", "\r\n"},
                {"\xe7\x94\xb5", "\xb5\xe7"},
                {"\xe2\x88\xa7", "\xa1\xc4"},
                {"\xef\xbc\x81", "\xa3\xa1"},
                {"\xc2\xac", "?"},
                {"\xf0\x9f\x98\x80", "?"},
                {"\xef\xbd\xa1", "?"},
                {"\xff", "?"},
                {"\xc0", "?"}};
  std::mt19937 rng(68);
  for (int round = 0; round < 40; ++round) {
    std::string text, expected;
    const size_t n = round % 10 == 0 ? 60000 + rng() % 5000 : rng() % 600;
    while (text.size() < n) {
      const auto& piece = pieces[rng() % std::size(pieces)];
      text += piece.utf8;
      expected += piece.gbk;
    }
    EXPECT_EQ(from_utf8(text), expected) << round;
    if (HasFailure()) return;
  }
}

TEST(GbkConversion, TheStartIsTheFirstWholeCharactersOfTheWholeConversion) {
  bool whole = false;
  // 电 and 源 take three bytes each in UTF-8.
  EXPECT_EQ(to_utf8_start("电源1", 5, whole), "\xe7\x94\xb5");
  EXPECT_FALSE(whole);
  EXPECT_EQ(to_utf8_start("电源1", 6, whole), "\xe7\x94\xb5\xe6\xba\x90");
  EXPECT_FALSE(whole);
  EXPECT_EQ(to_utf8_start("电源1", 7, whole),
            "\xe7\x94\xb5\xe6\xba\x90"
            "1");
  EXPECT_TRUE(whole);
  EXPECT_EQ(to_utf8_start("电源1", 0, whole), "");
  EXPECT_FALSE(whole);
  EXPECT_EQ(to_utf8_start("", 0, whole), "");
  EXPECT_TRUE(whole);
  // AA A1 is refused: '?', and A1 then starts a character with B0 (“); the
  // last A1 is cut off. Stepping by GBK pairs would read ? and 啊 instead.
  const std::string refused = "\xaa\xa1\xb0\xa1";
  EXPECT_EQ(to_utf8(refused), "?\xe2\x80\x9c?");
  EXPECT_EQ(to_utf8_start(refused, 4, whole), "?\xe2\x80\x9c");
  EXPECT_FALSE(whole);
  EXPECT_EQ(to_utf8_start(refused, 5, whole), "?\xe2\x80\x9c?");
  EXPECT_TRUE(whole);

  std::mt19937 rng(4);
  for (int round = 0; round < 60; ++round) {
    const std::string bytes = random_bytes(rng, rng() % 80);
    const std::string all = to_utf8(bytes);
    for (size_t most = 0; most <= all.size() + 3; ++most) {
      const std::string start = to_utf8_start(bytes, most, whole);
      EXPECT_LE(start.size(), most);
      EXPECT_EQ(all.compare(0, start.size(), start), 0) << round << " " << most;
      EXPECT_EQ(whole, start.size() == all.size()) << round << " " << most;
      // As far as whole characters go: the next would not fit.
      if (start.size() < all.size()) {
        const unsigned char lead = static_cast<unsigned char>(all[start.size()]);
        const size_t next = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        EXPECT_GT(start.size() + next, most) << round << " " << most;
      }
    }
    if (HasFailure()) return;
  }
}

namespace {

// The UTF-16 units of a UTF-8 text made by to_utf8 (well formed, and GBK
// holds no character beyond the first 65,536).
std::u16string utf16_of(const std::string& utf8) {
  std::u16string out;
  for (size_t at = 0; at < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
    out += static_cast<char16_t>(code);
    at += length;
  }
  return out;
}

std::u16string read_by_characters(const std::vector<char16_t>& codes, const std::string& gbk) {
  std::u16string out;
  for (size_t pos = 0; pos < gbk.size();) out += codes[next_gbk_char(codes, gbk, pos)];
  return out;
}

}  // namespace

// Read a character at a time from the table, a text gives what its whole
// conversion gives, damaged and refused bytes too.
TEST(GbkConversion, ReadACharacterAtATimeAsTheWholeConversion) {
  const std::vector<char16_t> codes = gbk_char_codes();
  ASSERT_EQ(codes.size(), kGbkCharPlaces);
  EXPECT_EQ(codes[0], u'\0');
  EXPECT_EQ(codes['\n'], u'\n');
  EXPECT_EQ(codes['?'], u'?');
  EXPECT_EQ(codes[0xFF], kNotConverted);
  EXPECT_EQ(codes[0x81], kNotConverted);                       // a lead byte alone
  EXPECT_EQ(codes[0x100 + 0x34 * 191 + 0xA7], u'电');          // B5 E7
  EXPECT_EQ(codes[0x100], u'丂');                              // 81 40, the first two-byte code
  EXPECT_EQ(codes[0x100 + 0x29 * 191 + 0x61], kNotConverted);  // AA A1, refused

  EXPECT_EQ(read_by_characters(codes, "电源R1\r\n"), u"电源R1\r\n");
  // AA A1 refused: '?', then A1 starts “ with B0; the last A1 is cut off.
  EXPECT_EQ(read_by_characters(codes, "\xaa\xa1\xb0\xa1"), u"?\u201c?");

  // Every two-byte code one after another: the refused ones shift what follows.
  std::string every;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) every += {static_cast<char>(lead), static_cast<char>(trail)};
  EXPECT_EQ(read_by_characters(codes, every), utf16_of(to_utf8(every)));

  std::mt19937 rng(73);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = random_bytes(rng, rng() % 400);
    if (round % 2) {
      for (char& b : bytes) b = static_cast<char>(rng());
    }
    EXPECT_EQ(read_by_characters(codes, bytes), utf16_of(to_utf8(bytes))) << round;
    if (HasFailure()) return;
  }
}
