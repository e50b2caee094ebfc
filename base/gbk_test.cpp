#include "base/gbk.h"

#include <gtest/gtest.h>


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
      {"电源1∧", "∧", "电源1", 4},
      {"变阻器1左∨", "∨", "变阻器1左", 6},
      {"R1", "1", "R", 2},
      {"", "", "", 0},
      {"a", "a", "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbk_last_char(c.text), c.last) << to_utf8(c.text);
    EXPECT_EQ(gbk_without_last_char(c.text), c.rest) << to_utf8(c.text);
    EXPECT_EQ(gbk_char_count(c.text), c.count) << to_utf8(c.text);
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

TEST(Gbk, SingleByteTest) {
  EXPECT_EQ(is_single_byte_text("R1"), 1);
  EXPECT_EQ(is_single_byte_text(""), 1);
  EXPECT_EQ(is_single_byte_text("电源"), 0);
  EXPECT_EQ(is_single_byte_text("多用表1"), 0);
}

TEST(Gbk, Utf8RoundTripAndDamagedBytes) {
  const std::string gbk = "电源1∧";
  EXPECT_EQ(to_utf8(gbk), "\xe7\x94\xb5\xe6\xba\x90" "1" "\xe2\x88\xa7");
  EXPECT_EQ(from_utf8(to_utf8(gbk)), gbk);
  // A lone lead byte at the end never stops the conversion.
  std::string damaged = "ab\xb0";
  EXPECT_EQ(to_utf8(damaged), "ab?");
}
