#include "model/arrow_sizes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The ends of the int range, which a hand-edited settings file may hold.
constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();

// The widest shaft is floor(blade / 2) - 3, rounded down for a blade a file
// stored below zero too; the spinners' blades run from 10 (shaft 2) to 30
// (shaft 12). At the ends of the int range: 2147483647 / 2 = 1073741823.5
// and -2147483648 / 2 = -1073741824, each less 3 after rounding down.
TEST(ArrowSizes, ShaftLimitIsHalfTheBladeRoundedDownLessThree) {
  const struct {
    int blade, limit;
  } cases[] = {{10, 2},  {11, 2},  {15, 4},  {16, 5},  {30, 12}, {31, 12},        {8, 1},
               {7, 0},   {1, -3},  {0, -3},  {-1, -4}, {-2, -4}, {-3, -5},        {-4, -5},
               {1000000000, 499999997},    {-999999999, -500000003}, {-1000000000, -500000003},
               {kLargest, 1073741820},     {kSmallest + 1, -1073741827}, {kSmallest, -1073741827}};
  for (const auto& c : cases) EXPECT_EQ(arrow_shaft_limit(c.blade), c.limit) << c.blade;
}

// A blade stepped from the number in its box: cut toward zero, plus the
// step, within 10..30.
TEST(ArrowSizes, BladeSteppedWithinTenToThirty) {
  const struct {
    double number;
    int step, blade;
  } cases[] = {
      {9.99, 1, 10},  {9, 1, 10},   {10, -1, 10},  {11, -1, 10}, {11.9, -1, 10}, {12, -1, 11}, {29, 1, 30},
      {29.99, 1, 30}, {30, 1, 30},  {31, -1, 30},  {40, -1, 30}, {-0.5, 1, 10},  {15.9, 1, 16}, {-15.9, 1, 10},
      {1e300, -1, 30}, {-1e300, 1, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(stepped_arrow_blade(c.number, c.step), c.blade) << c.number << " " << c.step;
}

// A shaft stepped from the number in its box: above 0 at most the limit,
// else 1; a limit below 1 (a blade stored below 8) is given as it is.
TEST(ArrowSizes, ShaftSteppedAboveZeroWithinTheLimit) {
  const struct {
    double number;
    int step, limit, shaft;
  } cases[] = {
      {0, 1, 4, 1},       {0, -1, 4, 1},     {1, -1, 4, 1},    {1.9, -1, 4, 1},  {2.5, -1, 4, 1},
      {-0.9, 1, 4, 1},    {-1.9, 1, 4, 1},   {2, 1, 4, 3},     {3, 1, 4, 4},     {4, 1, 4, 4},
      {5, -1, 4, 4},      {6, -1, 4, 4},     {3, 1, -4, -4},   {0, -1, -4, 1},   {0, 1, 0, 0},
      {2147483647, 1, 12, 12}, {1e300, 1, 12, 12}, {-1e300, -1, 12, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stepped_arrow_shaft(c.number, c.step, c.limit), c.shaft)
        << c.number << " " << c.step << " limit " << c.limit;
}

// Each press of a type spinner, up or down, switches between the two types;
// a step past 1 comes round to 0 and one below 0 to 1, so a number a board
// store held outside them comes back to a type too, the ends of the int
// range included.
TEST(ArrowSizes, TypeStepComesRoundAtEitherEnd) {
  const struct {
    int type, step, stepped;
  } cases[] = {{0, 1, 1},   {1, 1, 0},  {0, -1, 1},       {1, -1, 0},        {5, 1, 0},         {2, -1, 1},
               {-3, -1, 1}, {-1, 1, 0}, {kLargest, 1, 0}, {kLargest, -1, 0}, {kSmallest, 1, 1}, {kSmallest, -1, 1}};
  for (const auto& c : cases) EXPECT_EQ(stepped_arrow_type(c.type, c.step), c.stepped) << c.type << " " << c.step;
}

// A type spinner shows 1 for the line arrow and 0 for anything else.
TEST(ArrowSizes, TypeSpinnerShowsOneOnlyForTheLineArrow) {
  const struct {
    int type, shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {1000, 0}};
  for (const auto& c : cases) EXPECT_EQ(arrow_type_shown(c.type), c.shown) << c.type;
}

// A blade step gives the new blade and its shaft limit, and lowers a shaft
// that is wider than the limit by more than 1e-7: blade 15 allows 4, so a
// shaft of 6 comes down and one of 4 stays; from blade 30 and shaft 12 the
// falling blade lowers the shaft at 29 (limit 11).
TEST(ArrowSizes, BladeStepLowersOnlyAShaftWiderThanItsLimit) {
  const struct {
    double blade, shaft;
    int step, blade_after, limit, lowers;
  } cases[] = {
      {14, 6, 1, 15, 4, 1},          {14, 4, 1, 15, 4, 0},         {14, 4.0000002, 1, 15, 4, 1},
      {14, 4.00000005, 1, 15, 4, 0}, {30, 12, -1, 29, 11, 1},      {30, 12, 1, 30, 12, 0},
      {11, 2, -1, 10, 2, 0},         {10, 3, -1, 10, 2, 1},        {-5, 0, 1, 10, 2, 0},
  };
  for (const auto& c : cases) {
    const ArrowBladeStep s = arrow_blade_step(c.blade, c.shaft, c.step);
    EXPECT_EQ(s.blade, c.blade_after) << c.blade << " " << c.shaft << " " << c.step;
    EXPECT_EQ(s.shaft_limit, c.limit) << c.blade << " " << c.shaft << " " << c.step;
    EXPECT_EQ(s.lowers_shaft, c.lowers) << c.blade << " " << c.shaft << " " << c.step;
  }
}

// The hint both arrow pages show, word for word.
TEST(ArrowSizes, LimitHintNamesTheLimit) {
  EXPECT_EQ(arrow_shaft_limit_hint(4), "当前箭刃长对应的箭柄粗上限值为4。");
  EXPECT_EQ(arrow_shaft_limit_hint(12), "当前箭刃长对应的箭柄粗上限值为12。");
  EXPECT_EQ(arrow_shaft_limit_hint(-3), "当前箭刃长对应的箭柄粗上限值为-3。");
}

// Arrow settings a store held, brought into what the spinners give: the
// solid type unless the lines type is held, a blade of 10 to 30 and a shaft
// from 1 up to half the blade less 3 (2 at a blade of 10, 4 at 15, 12 at 30).
struct InRangeCase {
  const char* name;
  int type, blade, shaft;
  int want_type, want_blade, want_shaft;
};
void PrintTo(const InRangeCase& c, std::ostream* os) { *os << c.name; }

class ArrowSettingsInRange : public ::testing::TestWithParam<InRangeCase> {};

TEST_P(ArrowSettingsInRange, GivesWhatTheSpinnersGive) {
  const InRangeCase& c = GetParam();
  const ArrowSettings s = arrow_settings_in_range(c.type, c.blade, c.shaft);
  EXPECT_EQ(s.type, c.want_type);
  EXPECT_EQ(s.blade_length, c.want_blade);
  EXPECT_EQ(s.shaft_width, c.want_shaft);
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, ArrowSettingsInRange,
    ::testing::Values(
        InRangeCase{"WhatNothingStoredGives", 0, 15, 3, 0, 15, 3}, InRangeCase{"LinesType", 1, 15, 3, 1, 15, 3},
        InRangeCase{"TypeOnePastTheLines", 2, 15, 3, 0, 15, 3},
        InRangeCase{"TypeOneBeforeTheSolid", -1, 15, 3, 0, 15, 3},
        InRangeCase{"TypeLargestInt", kLargest, 15, 3, 0, 15, 3},
        InRangeCase{"TypeSmallestInt", kSmallest, 15, 3, 0, 15, 3}, InRangeCase{"BladeAtTheBottom", 0, 10, 2, 0, 10, 2},
        InRangeCase{"BladeOneBelowTheBottom", 0, 9, 2, 0, 10, 2}, InRangeCase{"BladeAtTheTop", 0, 30, 12, 0, 30, 12},
        InRangeCase{"BladeOnePastTheTop", 0, 31, 12, 0, 30, 12}, InRangeCase{"BladeZero", 0, 0, 1, 0, 10, 1},
        InRangeCase{"BladeLargestInt", 0, kLargest, 3, 0, 30, 3},
        InRangeCase{"BladeSmallestInt", 0, kSmallest, 3, 0, 10, 2}, InRangeCase{"ShaftOne", 0, 15, 1, 0, 15, 1},
        InRangeCase{"ShaftZero", 0, 15, 0, 0, 15, 1}, InRangeCase{"ShaftAtTheLimit", 0, 15, 4, 0, 15, 4},
        InRangeCase{"ShaftOnePastTheLimit", 0, 15, 5, 0, 15, 4},
        InRangeCase{"ShaftLargestInt", 1, 15, kLargest, 1, 15, 4},
        InRangeCase{"ShaftSmallestInt", 1, 15, kSmallest, 1, 15, 1},
        InRangeCase{"ShaftFollowsTheBroughtInBlade", 0, kSmallest, kLargest, 0, 10, 2},
        InRangeCase{"AllLargest", kLargest, kLargest, kLargest, 0, 30, 12},
        InRangeCase{"AllSmallest", kSmallest, kSmallest, kSmallest, 0, 10, 1}),
    [](const ::testing::TestParamInfo<InRangeCase>& info) { return std::string(info.param.name); });

}  // namespace
