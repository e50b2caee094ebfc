/*
 * Feeds JPEGs that Qt encodes in memory through decode_jpeg and checks size, channel order, grey
 * input and the refusal of damaged streams. One helper makes the bytes and another decodes them,
 * so no picture file is needed. JPEG is lossy, so colours are compared within a margin and sampled
 * away from the edge between the two halves.
 */
#include "platform/jpeg_decode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdlib>

#include "platform/gui_test_app.h"

namespace {
// A JPEG written by Qt's own encoder: left half red, right half blue.
QByteArray two_colour_jpeg(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  // Painted in RGB32 whatever `format` asks, because setPixel takes RGB values here; the
  // conversion happens only on saving.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? qRgb(220, 20, 30) : qRgb(10, 40, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.convertToFormat(format).save(&buffer, "JPG", 95));
  return bytes;
}

Picture decode(const QByteArray& bytes, const std::string& name = "face") {
  return decode_jpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()),
                     name);
}

// Red is the low byte: 220, 20, 30 is expected near 0x1E14DC. The margin of 12 per channel absorbs
// the compression loss.
void expect_near_colour(int actual, int r, int g, int b) {
  EXPECT_NEAR(actual & 0xFF, r, 12) << std::hex << actual;
  EXPECT_NEAR((actual >> 8) & 0xFF, g, 12) << std::hex << actual;
  EXPECT_NEAR((actual >> 16) & 0xFF, b, 12) << std::hex << actual;
}

class JpegDecodeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_gui_application(); }
};

TEST_F(JpegDecodeTest, DecodesSizeAndColoursAsBgr) {
  Picture picture = decode(two_colour_jpeg(48, 20));
  EXPECT_EQ(picture.name, "face");
  ASSERT_EQ(picture.width, 48);
  ASSERT_EQ(picture.height, 20);
  ASSERT_EQ(picture.pixels.size(), 48u * 20u);
  expect_near_colour(picture.pixel(4, 10), 220, 20, 30);
  expect_near_colour(picture.pixel(44, 3), 10, 40, 200);
  EXPECT_EQ(picture.pixel(44, 3) & ~0xFFFFFF, 0);  // no stray alpha bits above the colour
}

TEST_F(JpegDecodeTest, GreyscaleJpegComesOutGrey) {
  Picture picture = decode(two_colour_jpeg(16, 16, QImage::Format_Grayscale8));
  ASSERT_EQ(picture.width, 16);
  // Compared exactly, without a margin: libjpeg copies the single grey component into all three
  // channels when RGB output is asked for.
  int p = picture.pixel(3, 3);
  EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
  EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF);
}

TEST_F(JpegDecodeTest, DamagedDataGivesAnEmptyPictureWithItsName) {
  const QByteArray whole = two_colour_jpeg(64, 64);
  QByteArray huge_claim = whole;
  // The frame header (SOF0) claims 65535 x 65535: refused before any allocation.
  int sof = huge_claim.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  // Counted from the marker's FF, bytes 2 and 3 are the segment length, 4 the precision, 5 and 6
  // the height, 7 and 8 the width.
  for (int i = 5; i <= 8; ++i) huge_claim[sof + i] = '\xFF';
  QByteArray garbage(300, 'x');
  const QByteArray cases[] = {
      whole.left(whole.size() / 2), whole.left(20), whole.left(2), garbage, huge_claim, QByteArray()};
  for (const QByteArray& bytes : cases) {
    Picture picture = decode(bytes, "close_up_face_1");
    EXPECT_TRUE(picture.empty()) << bytes.size();
    EXPECT_TRUE(picture.pixels.empty()) << bytes.size();
    EXPECT_EQ(picture.name, "close_up_face_1");
  }
  EXPECT_TRUE(decode_jpeg(nullptr, 10, "x").empty());
  // The decoder still works after the failures jumped out of libjpeg.
  EXPECT_EQ(decode(whole).width, 64);
}
}  // namespace
