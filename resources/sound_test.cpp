// The bell sound as the program finds it among its resources.
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

uint32_t le32(const QByteArray& b, int at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
int le16(const QByteArray& b, int at) { return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8; }

TEST(BellSound, IsAShortLoopableMono16BitWave) {
  QFile f(":/sound/bell.wav");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray b = f.readAll();
  ASSERT_GE(b.size(), 44);
  EXPECT_EQ(b.left(4), "RIFF");
  EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(le32(b, 4), static_cast<uint32_t>(b.size() - 8));
  EXPECT_EQ(le16(b, 20), 1);  // PCM
  EXPECT_EQ(le16(b, 22), 1);  // mono
  EXPECT_EQ(le32(b, 24), 22050u);
  EXPECT_EQ(le16(b, 34), 16);
  EXPECT_EQ(b.mid(36, 4), "data");
  const uint32_t bytes = le32(b, 40);
  ASSERT_EQ(bytes + 44, static_cast<uint32_t>(b.size()));
  std::vector<int> s;
  for (uint32_t i = 0; i < bytes; i += 2) s.push_back(static_cast<int16_t>(le16(b, 44 + i)));
  const double seconds = s.size() / 22050.0;
  EXPECT_GE(seconds, 0.5);
  EXPECT_LE(seconds, 1.0);

  // Loud, not clipped, and with no click where the loop joins: the step from
  // the last sample to the first is no larger than the steps inside.
  int peak = 0, largest_step = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    peak = std::max(peak, std::abs(s[i]));
    if (i) largest_step = std::max(largest_step, std::abs(s[i] - s[i - 1]));
  }
  EXPECT_GT(peak, 16000);
  EXPECT_LT(peak, 32767);
  EXPECT_LE(std::abs(s.front() - s.back()), largest_step);
}

TEST(BellSound, RingsAsRapidStrikes) {
  // The loudness rises again and again: a hammer strikes many times a second.
  QFile f(":/sound/bell.wav");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray b = f.readAll();
  std::vector<double> env;
  const int window = 220;  // 10 ms
  for (int at = 44; at + 2 * window <= b.size(); at += 2 * window) {
    double sum = 0;
    for (int i = 0; i < window; ++i) {
      int v = static_cast<int16_t>(le16(b, at + 2 * i));
      sum += static_cast<double>(v) * v;
    }
    env.push_back(std::sqrt(sum / window));
  }
  int rises = 0;
  for (size_t i = 1; i < env.size(); ++i) rises += env[i] > env[i - 1] * 1.5;
  const double seconds = (b.size() - 44) / 44100.0;
  EXPECT_GE(rises / seconds, 12);
  EXPECT_LE(rises / seconds, 40);
}

}  // namespace
