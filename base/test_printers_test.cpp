// Two GBK texts that differ are shown, in a failure, as text around the
// place where they part (test_printers.h).
#include "base/test_printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(SameGbkText, ShowsWhereTwoTextsPart) {
  EXPECT_TRUE(same_gbk_text("每节蓄电池电压为2伏", "每节蓄电池电压为2伏"));
  // Two blanks, eight characters and the 2 agree: the 12th differs. Its
  // twelve characters before and the twelve from it on are shown.
  const ::testing::AssertionResult parted =
      same_gbk_text("  每节蓄电池电压为2伏，内阻可随意设置。\r\n  蓄电池未连接导线时",
                "  每节蓄电池电压为2.1伏，内阻可随意设置。\r\n  蓄电池未连接导线时");
  ASSERT_FALSE(parted);
  EXPECT_EQ(
      std::string(parted.message()),
      utf8(
          u8"the texts part at character 12 of 34 and 36: "
          u8"\"  每节蓄电池电压为2伏，内阻可随意设置。\\r\\n\"... != \"  每节蓄电池电压为2.1伏，内阻可随意设置。\"..."));
  const ::testing::AssertionResult longer =
      same_gbk_text("电阻1■电阻■0■0■360■300■0■5■0■0■20■真■0■0■0■0■R1", "电阻1■电阻■0■0■360■300■0■5■0■0■25■真■0■0■0■0■R1");
  ASSERT_FALSE(longer);
  EXPECT_EQ(std::string(longer.message()),
            utf8(u8"the texts part at character 29 of 42: ...\"00■0■5■0■0■20■真■0■0■0■0■\"... != "
                 u8"...\"00■0■5■0■0■25■真■0■0■0■0■\"..."));
}

}  // namespace
