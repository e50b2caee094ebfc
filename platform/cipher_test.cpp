/*
 * Exercises the container through its public functions alone: texts go in and come back, then
 * finished files are altered, cut, lengthened or given another version byte and must be refused.
 * The tests reach into the bytes by fixed offsets of the version 2 layout, so a change of layout
 * means changing those numbers too.
 */
#include "platform/cipher.h"

#include <gtest/gtest.h>

namespace {

const std::string kText = "电源1■电源■4■0■100■80■6■0■0■0■0■假■0■0■0■0■电源■1■5.7■‖";

TEST(CipherTest, RoundTripsTextsOfAnyLength) {
  for (const std::string& text : {std::string(), std::string("a"), kText, std::string(100000, '\xB0')}) {
    std::string bytes = encipher_file_text(text, 2);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(0, 5), std::string("MVL\x02\x02", 5));
    // Starts non-empty so that the empty text's case shows the old content being replaced.
    std::string back = "stale";
    int kind = 0;
    ASSERT_EQ(decipher_file_bytes(bytes, back, &kind), 1);
    EXPECT_EQ(back, text);
    EXPECT_EQ(kind, 2);
  }
}

TEST(CipherTest, TheKindIsKeptAndChecked) {
  for (int kind : {1, 2, 255}) {
    std::string text;
    int back = 0;
    ASSERT_EQ(decipher_file_bytes(encipher_file_text(kText, kind), text, &back), 1);
    EXPECT_EQ(back, kind);
  }
  EXPECT_EQ(encipher_file_text(kText, 0), "");
  EXPECT_EQ(encipher_file_text(kText, 256), "");
  // The kind is authenticated like the rest: a file cannot be relabelled.
  std::string bytes = encipher_file_text(kText, 1);
  // Index 4 is the kind, after three letters and the version.
  bytes[4] = 2;
  std::string text;
  // Starts at neither a stored nor an expected value, to show that a failed call still resets it
  // to 0.
  int kind = 7;
  EXPECT_EQ(decipher_file_bytes(bytes, text, &kind), 0);
  EXPECT_EQ(kind, 0);
}

TEST(CipherTest, TwoEncipheringsOfOneTextDiffer) {
  std::string a = encipher_file_text(kText, 1);
  std::string b = encipher_file_text(kText, 1);
  // Salt and nonce are drawn anew for each call, while GCM pads nothing, so the lengths agree.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), b.size());
  EXPECT_EQ(a.find("电源"), std::string::npos) << "the text must not show through";
}

TEST(CipherTest, EveryChangedByteIsRejected) {
  std::string bytes = encipher_file_text(kText, 1);
  // Header, salt, nonce, body and tag are all covered by the tag.
  for (size_t at : {size_t{0}, size_t{3}, size_t{4}, size_t{10}, size_t{25}, size_t{40}, bytes.size() - 1}) {
    std::string damaged = bytes;
    // Offset 0 is a letter, 3 the version, 4 the kind, 10 the salt (5 to 20), 25 the nonce (21 to
    // 32), 40 the body, and the last byte the tag. Flipping the version's low bit turns 2 into 3,
    // which is refused before any deciphering.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    std::string text = "stale";
    EXPECT_EQ(decipher_file_bytes(damaged, text), 0) << "byte " << at;
    EXPECT_EQ(text, "");
  }
}

TEST(CipherTest, CutAndForeignInputsAreRejected) {
  std::string bytes = encipher_file_text(kText, 1);
  std::string text;
  // 47 is under the 49 bytes of the shortest version 2 file. With only the last byte gone the size
  // check passes, but the tag is then read one byte early and does not match.
  for (size_t keep : {size_t{0}, size_t{3}, size_t{47}, bytes.size() - 1})
    EXPECT_EQ(decipher_file_bytes(bytes.substr(0, keep), text), 0) << keep;
  EXPECT_EQ(decipher_file_bytes(bytes + "x", text), 0);
  EXPECT_EQ(decipher_file_bytes(kText, text), 0) << "a plain text is not a file of ours";
  EXPECT_EQ(decipher_file_bytes(std::string(200, '\0'), text), 0);
}

// The largest text that is saved makes a file of exactly the largest size that
// opens; one byte more is not saved, as it could not be opened again.
TEST(CipherTest, TheLargestSavedFileIsTheLargestThatOpens) {
  // Measured from a one-byte text: 50 - 1 = 49.
  const size_t overhead = encipher_file_text("x", 1).size() - 1;
  const std::string largest(kLargestFileSize - overhead, '\xB0');
  const std::string bytes = encipher_file_text(largest, 1);
  ASSERT_EQ(bytes.size(), kLargestFileSize);
  std::string back;
  ASSERT_EQ(decipher_file_bytes(bytes, back), 1);
  EXPECT_EQ(back.size(), largest.size());
  EXPECT_EQ(encipher_file_text(largest + "x", 1), "");
  EXPECT_EQ(decipher_file_bytes(bytes + "x", back), 0);
}

TEST(CipherTest, OnlyALaterVersionOfOurFilesIsNewer) {
  const std::string bytes = encipher_file_text(kText, 1);
  EXPECT_EQ(saved_by_newer_version(bytes), 0);
  // Pairs of version byte and expected answer, with both edges of the range 3 to 9 and their
  // neighbours.
  const std::pair<int, int> versions[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {9, 1}, {10, 0}, {255, 0}};
  for (const auto& [version, newer] : versions) {
    std::string later = bytes;
    later[3] = static_cast<char>(version);
    EXPECT_EQ(saved_by_newer_version(later), newer) << version;
    std::string text;
    // Version 2 must be left out: it restores the intact file, which does open.
    if (version > 2) {
      EXPECT_EQ(decipher_file_bytes(later, text), 0) << version;
    }
  }
  // The length is right and the version would count as later, but the third letter is wrong.
  EXPECT_EQ(saved_by_newer_version(std::string("MVX\x03", 4)), 0);
  EXPECT_EQ(saved_by_newer_version("MVL"), 0);
}

TEST(CipherTest, Md5MatchesKnownDigests) {
  EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5_hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
