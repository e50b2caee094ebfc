#include "model/test_stand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TestStand, Resistance) {
  EXPECT_NEAR(metal_wire_resistance(1, 50.0, 0.1), 63.662, 1e-3);
  EXPECT_NEAR(metal_wire_resistance(5, 100.0, 1.0), 0.02228, 1e-5);
  EXPECT_EQ(metal_wire_resistance(6, 50.0, 0.1), 0.0);
  EXPECT_EQ(metal_wire_resistance(0, 50.0, 0.1), 0.0);
  // A zero diameter never reaches here from the dialog; it still gives a finite number.
  EXPECT_TRUE(std::isfinite(metal_wire_resistance(1, 50.0, 0.0)));
}

TEST(TestStand, LengthAndClipConversions) {
  EXPECT_EQ(wire_length_to_pixels(50), 293);
  EXPECT_EQ(wire_length_to_pixels(82), 481);
  EXPECT_EQ(wire_length_to_pixels(0), 0);
  EXPECT_EQ(wire_length_to_clip_x(50, 106), 428);
  EXPECT_EQ(test_stand_base_x(50, 428), 106);
  struct Case {
    int left, right;
    double length;
  } cases[] = {{106, 428, 50.0}, {106, 145, 1.7}, {106, 146, 2.0}, {106, 140, 1.0}, {106, 135, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(clip_x_to_wire_length(c.left, c.right), c.length, 1e-9) << c.right;
  // A whole length set through the clips reads back within the pixel grid's
  // 0.1 cm; 12 cm (70 px, 11.94 cm) is raised back to 12.
  EXPECT_NEAR(clip_x_to_wire_length(106, wire_length_to_clip_x(12, 106)), 12.0, 1e-9);
  for (int cm = 0; cm <= 82; ++cm)
    EXPECT_NEAR(clip_x_to_wire_length(106, wire_length_to_clip_x(cm, 106)), cm, 0.1 + 1e-9) << cm;
}

TEST(TestStand, AbsurdLengthsPinTheClipsInsteadOfWrapping) {
  const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  // A typed length of billions of centimetres puts the right clip far to the
  // right (the dialog then stops it at its end), never to the left of the stand.
  EXPECT_EQ(wire_length_to_clip_x(big, 106), big);
  EXPECT_EQ(wire_length_to_clip_x(small, 106), small + 135);
  EXPECT_EQ(wire_length_to_clip_x(small, -1000), small);
  EXPECT_EQ(test_stand_base_x(big, 525), 496 - big);
  EXPECT_EQ(test_stand_base_x(big, -1000), small);
  EXPECT_EQ(test_stand_base_x(small, 525), big);
  EXPECT_GT(clip_x_to_wire_length(small, big), 0.0);
  EXPECT_LT(clip_x_to_wire_length(big, small), 0.0);
  // Ordinary lengths are untouched.
  EXPECT_EQ(wire_length_to_clip_x(100, 106), 106 + 586 + 29);
  EXPECT_EQ(test_stand_base_x(100, 525), 525 - 36 - 586 + 7);
}

// A typed wire of the longest length fits between the clips' limits, and so
// does the longest the clips can be dragged apart: both are 82.4 cm.
TEST(TestStand, TheLongestWireSpansTheClipsAtTheirLimits) {
  EXPECT_EQ(clip_x_to_wire_length(kLeftClipLeast, kRightClipMost), kLongestWireCm);
  const int longest_whole = static_cast<int>(kLongestWireCm);
  EXPECT_GE(test_stand_base_x(longest_whole, kRightClipMost), kLeftClipLeast);
  EXPECT_LT(test_stand_base_x(longest_whole + 1, kRightClipMost), kLeftClipLeast);
}
