#include "base/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "base/test_locale.h"

TEST(Numbers, NumberToText) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {226.60000000000002, "226.6"},
      {63.66197723675813, "63.66197723676"},
      {1e-7, "1e-007"},
      {0.0001, "0.0001"},
      {0.00001, "1e-005"},
      {-0.000015, "-1.5e-005"},
      {1234567890123.0, "1234567890123"},
      {1e13, "1e+013"},
      {91929394959.0, "91929394959"},
      {1e300, "1e+300"},
      {-0.0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
}

TEST(Numbers, TextToNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},
      {"  3.5abc", 3.5},
      {"2a", 2},
      {"abc", 0},
      {"", 0},
      {"-4.2", -4.2},
      {".5", 0.5},
      {"1e-007", 1e-7},
      {"1e", 1},
      {"1e+", 1},
      {"１２．５", 12.5},
      {"－３", -3},
      {"５Ω", 5},
      {"inf", 0},
      {"nan", 0},
      {"1e999", 0},
      {"+7", 7},
      {"-", 0},
      {"12 34", 12},
      {"R1", 0},
      // Full-width digits at both ends of their range, the point, the signs,
      // the exponent letters and the blank skipped before a number; the
      // slash and the colon on either side of the digits end a number.
      {"０", 0},
      {"９", 9},
      {"１０９", 109},
      {"０．５", 0.5},
      {"０１２３４５６７８９", 123456789},
      {"＋７", 7},
      {"１．５Ｅ＋２", 150},
      {"２ｅ－３", 0.002},
      {"　８", 8},
      {"１／２", 1},
      {"３：４", 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(text_to_number(c.text), c.value) << c.text;
  // Numbers survive text both ways to 13 significant digits.
  for (double v : {0.1, 226.6, 1e-7, 63.662, -3.0e-5, 123456.789})
    EXPECT_NEAR(text_to_number(number_to_text(v)), v, std::fabs(v) * 1e-12) << v;
}

TEST(Numbers, ToleranceAndNoValue) {
  EXPECT_TRUE(nearly_equal(1.0, 1.0 + 0.9e-7));
  EXPECT_FALSE(nearly_equal(1.0, 1.0 + 2e-7));
  EXPECT_TRUE(is_no_value(91929394959.0));
  EXPECT_TRUE(is_no_value(-91929394959.0));
  EXPECT_FALSE(is_no_value(91929394958.0));
  EXPECT_TRUE(nearly_greater_or_equal(0.99999995, 1.0));
}

TEST(Numbers, RoundingAndIntegerConversions) {
  struct Round {
    double value;
    int places;
    double result;
  } rounds[] = {
      {2.5, 0, 3},       {-2.5, 0, -3},    {1.876, 1, 1.9},  {0.853, 1, 0.9}, {293.125, 0, 293},
      {480.725, 0, 481}, {1.005, 2, 1.01}, {-1.25, 1, -1.3}, {0, 3, 0},
  };
  for (const Round& r : rounds) EXPECT_DOUBLE_EQ(round_to_places(r.value, r.places), r.result) << r.value;
  // Values and place counts at the ends of the double range never give
  // infinity or NaN.
  struct Extreme {
    double value;
    int places;
    double result;
  } extremes[] = {{1e300, 13, 1e300}, {-1e300, 13, -1e300}, {1.5, 400, 1.5}, {2.5, -400, 0}, {1.7e308, 1, 1.7e308}};
  for (const Extreme& e : extremes)
    EXPECT_EQ(round_to_places(e.value, e.places), e.result) << e.value << " " << e.places;

  struct Conv {
    double value;
    int floor_nudged, cut;
  } convs[] = {
      {2.7, 2, 2},
      {-2.7, -3, -2},
      {2.9999999999995, 3, 2},
      {-2.9999999999995, -3, -2},
      {2.999999999, 2, 2},
      {0, 0, 0},
      {-0.5, -1, 0},
      {1e20, 2147483647, 2147483647},
      {-1e20, -2147483647 - 1, -2147483647 - 1},
  };
  for (const Conv& c : convs) {
    EXPECT_EQ(to_int(c.value), c.floor_nudged) << c.value;
    EXPECT_EQ(cut_toward_zero(c.value), c.cut) << c.value;
  }
  EXPECT_EQ(to_int(std::nan("")), 0);
  EXPECT_EQ(cut_toward_zero(std::numeric_limits<double>::infinity()), 2147483647);
}

// The number cut toward zero, plus the step, then kept within the bounds:
// a number far beyond an int still lands on the nearer bound.
TEST(Numbers, CutStepWithin) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int step, low, high, expected;
  } cases[] = {
      {15, 1, 10, 30, 16},
      {29.9, 1, 10, 30, 30},  // 29 + 1: the upper edge
      {30, 1, 10, 30, 30},
      {10.9, -1, 10, 30, 10},  // 10 - 1 = 9: the lower edge
      {11, -1, 10, 30, 10},
      {-9.9, 1, 10, 30, 10},
      {99999999999, 1, 10, 30, 30},
      {99999999999, -1, 10, 30, 30},
      {-99999999999, -1, 10, 30, 10},
      {-99999999999, 1, 10, 30, 10},
      {2147483647, 1, 10, 30, 30},
      {-2147483648.0, -1, 10, 30, 10},
      {1e300, 1, 10, 30, 30},
      {inf, 1, 10, 30, 30},
      {-inf, -1, 10, 30, 10},
      {std::nan(""), 1, -5, 5, 1},
      {2147483647, 1, 0, 2147483647, 2147483647},
      {-2147483648.0, -1, -2147483647 - 1, 0, -2147483647 - 1},
      // Cut toward zero, not down, in a range about zero; each edge reached
      // exactly and passed by one.
      {-1.5, 1, -5, 5, 0},
      {1.5, -1, -5, 5, 0},
      {-0.5, 0, -5, 5, 0},
      {4.9, 1, -5, 5, 5},
      {5, 1, -5, 5, 5},
      {-4.9, -1, -5, 5, -5},
      {-5, -1, -5, 5, -5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cut_step_within(c.value, c.step, c.low, c.high), c.expected) << c.value << " " << c.step;
}

TEST(Numbers, SafeDivideNeverGivesNanOrInfinity) {
  EXPECT_DOUBLE_EQ(safe_divide(6, 3), 2);
  EXPECT_DOUBLE_EQ(safe_divide(6, 0), kNoValue);
  EXPECT_DOUBLE_EQ(safe_divide(-6, 0), -kNoValue);
  EXPECT_DOUBLE_EQ(safe_divide(0, 0), 0);
  EXPECT_DOUBLE_EQ(safe_divide(1e308, 1e-308), kNoValue);
  EXPECT_DOUBLE_EQ(finite_or_zero(std::nan("")), 0);
  EXPECT_DOUBLE_EQ(finite_or_zero(-std::numeric_limits<double>::infinity()), 0);
}

TEST(Numbers, TextFormIsTheSameInEveryLocale) {
  // The toolkit switches the process to the user's locale; files and fields
  // must keep the decimal point there.
  if (!use_decimal_comma_locale()) GTEST_SKIP() << "no locale with a decimal comma";
  const std::string written = number_to_text(3.5), small = number_to_text(-1.5e-5);
  const double read = text_to_number("0.25"), read_exp = text_to_number("+6.2e-001");
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(written, "3.5");
  EXPECT_EQ(small, "-1.5e-005");
  EXPECT_DOUBLE_EQ(read, 0.25);
  EXPECT_DOUBLE_EQ(read_exp, 0.62);
}
