/*
 * Checks that built-in pictures load by resource name into packed pixels, that unknown names give
 * an empty picture, and that component sizes follow from the picture number alone. The loading
 * tests share a fixture that readies the GUI application first, while the size test is a plain one
 * that needs no fixture. The start-up test fills the global pictures object and then inspects its
 * lists, so it leaves that shared state changed.
 */
#include "platform/picture_loading.h"

#include <gtest/gtest.h>

#include "platform/gui_test_app.h"

// The test program carries its own small pictures under ":/pictures/"
// (testdata/pictures), so the loader is tested without the program's artwork.
namespace {
class PicturesTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each test.
  static void SetUpTestSuite() { ensure_gui_application(); }
};

TEST_F(PicturesTest, PngComesOutAsBgrPixelsRowByRow) {
  Picture swatch = load_builtin_picture("test_swatch");
  EXPECT_EQ(swatch.name, "test_swatch");
  ASSERT_EQ(swatch.width, 3);
  ASSERT_EQ(swatch.height, 2);
  // Red sits in the low byte: 0x563412 is red 0x12, green 0x34, blue 0x56. With width 3, it is
  // index 3, the first pixel of the second row.
  const std::vector<int32_t> expected = {0x0000FF, 0x00FF00, 0xFF0000, 0x563412, 0xFFFFFF, 0x000000};
  EXPECT_EQ(swatch.pixels, expected);
}

TEST_F(PicturesTest, SeeThroughPngPixelsBecomeWhite) {
  Picture picture = load_builtin_picture("test_alpha");
  ASSERT_EQ(picture.width, 2);
  EXPECT_EQ(picture.pixel(0, 0), 0xFFFFFF);
  EXPECT_EQ(picture.pixel(1, 0), 0x0000FF);
}

TEST_F(PicturesTest, JpegResourceIsDecoded) {
  Picture face = load_builtin_picture("test_face");
  EXPECT_EQ(face.name, "test_face");
  ASSERT_EQ(face.width, 20);
  ASSERT_EQ(face.height, 10);
  int p = face.pixel(10, 5);  // (30, 160, 60) as red, green, blue
  // JPEG is lossy, so each channel may be off by 10: red passes from 20 to 40.
  EXPECT_NEAR(p & 0xFF, 30, 10);
  EXPECT_NEAR((p >> 8) & 0xFF, 160, 10);
  EXPECT_NEAR((p >> 16) & 0xFF, 60, 10);
}

TEST_F(PicturesTest, MissingPictureIsEmptyWithItsName) {
  // Names are bare: neither a path leading back to an existing picture nor an added extension may
  // find it.
  for (const char* name : {"component_99", "", "../pictures/test_swatch", "test_swatch.png"}) {
    Picture picture = load_builtin_picture(name);
    EXPECT_TRUE(picture.empty()) << name;
    EXPECT_EQ(picture.name, name);
  }
  // Kept out of the loop because comparing a std::string with a null pointer is undefined.
  EXPECT_TRUE(load_builtin_picture(nullptr).empty());
}

TEST(ComponentPictureSizeTest, NativeSizesByNumberAndNoneOutsideTheTable) {
  struct Row {
    int n, w, h;
  };
  // Ranges are probed at both ends, where an off-by-one would show. Dry cells widen by 72 per cell
  // and start again at the next orientation: 28 gives (28 - 25) % 4 + 1 = 4 cells, so 288, and 29
  // gives 72 again.
  const Row rows[] = {
      {1, 75, 110},  {2, 75, 110},   {3, 153, 80},   {4, 153, 80},   {5, 153, 113},  {12, 153, 113}, {13, 150, 45},
      {14, 210, 74}, {15, 28, 33},   {16, 165, 118}, {19, 165, 118}, {20, 149, 180}, {24, 149, 180}, {25, 72, 34},
      {26, 144, 34}, {27, 216, 34},  {28, 288, 34},  {29, 72, 34},   {32, 288, 34},  {33, 175, 112}, {34, 140, 251},
      {35, 206, 80}, {38, 206, 80},  {39, 154, 121}, {40, 100, 158}, {51, 100, 158}, {52, 200, 200}, {57, 200, 200},
      {58, 99, 44},  {59, 153, 113}, {66, 153, 113}, {67, 578, 48},  {68, 36, 48},   {69, 40, 48},   {70, 120, 416},
      {71, 4, 2},    {0, 0, 0},      {-3, 0, 0},     {72, 0, 0},     {1000, 0, 0},
  };
  for (const Row& r : rows) {
    PictureSize s = component_picture_size(r.n);
    EXPECT_EQ(s.w, r.w) << r.n;
    EXPECT_EQ(s.h, r.h) << r.n;
  }
}

TEST_F(PicturesTest, StartUpListHasEverySlotNamedAfterItsResource) {
  load_builtin_pictures();
  struct Series {
    const std::vector<Picture>* list;
    size_t count;
    const char* first;
    const char* last;
  } series[] = {
      {&pictures.component_pictures, 71, "component_01", "component_71"},
      {&pictures.flask_pictures, 7, "flask_1", "flask_7"},
      {&pictures.meter_screw_pictures, 10, "meter_screw_01", "meter_screw_10"},
      {&pictures.close_up_face_pictures, 5, "close_up_face_1", "close_up_face_5"},
      {&pictures.close_up_screw_pictures, 10, "close_up_screw_01", "close_up_screw_10"},
      {&pictures.close_up_turn_cues, 2, "close_up_turn_cue_1", "close_up_turn_cue_2"},
      {&pictures.multimeter_dial_pictures, 20, "multimeter_dial_01", "multimeter_dial_20"},
      {&pictures.multimeter_screw_pictures, 10, "multimeter_screw_01", "multimeter_screw_10"},
      {&pictures.toolbox_captions, 20, "toolbox_01", "toolbox_20"},
  };
  for (const Series& s : series) {
    // Must stop the test on a wrong size, since front() and back() on an empty list are undefined.
    ASSERT_EQ(s.list->size(), s.count) << s.first;
    EXPECT_EQ(s.list->front().name, s.first);
    EXPECT_EQ(s.list->back().name, s.last);
  }
  // Index 8 holds number 09: the vector counts from 0, the resource names from 1.
  EXPECT_EQ(pictures.component_pictures[8].name, "component_09");
  EXPECT_EQ(pictures.fire_picture.name, "fire");
  EXPECT_EQ(pictures.zeroing_marker_picture.name, "zeroing_marker");
  EXPECT_EQ(pictures.red_probe_picture.name, "red_probe");
  EXPECT_EQ(pictures.black_probe_picture.name, "black_probe");
  EXPECT_EQ(pictures.colour_bar_bitmap.name, "colour_bar");
  EXPECT_EQ(pictures.colour_bar_bitmap_small.name, "colour_bar_small");
  // The test program has none of the artwork: every slot loads empty, so
  // picture_at gives callers nullptr rather than a picture of nothing.
  EXPECT_EQ(picture_at(pictures.component_pictures, 1), nullptr);
}
}  // namespace
