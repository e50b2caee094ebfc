#include "model/multimeter_dial.h"

#include <gtest/gtest.h>

// Every reader finds a position by its number, so the rows must be the
// positions 1 to 20 in order, each with the values its range needs.
TEST(MultimeterDial, EveryPositionOnceInOrderWithTheValuesOfItsRange) {
  for (int i = 1; i <= kDialPositionCount; ++i) {
    const DialPosition* p = dial_position(i);
    ASSERT_NE(p, nullptr) << i;
    EXPECT_EQ(p->position, i);
    const bool ohms = p->range == DialRange::kOhms;
    const bool scaled = p->range == DialRange::kVolts || p->range == DialRange::kAmperes;
    EXPECT_EQ(p->cell > 0, ohms) << i;
    EXPECT_EQ(p->internal_resistance > 0, ohms) << i;
    EXPECT_EQ(p->full_scale > 0, scaled) << i;
    EXPECT_EQ(is_ohm_range(i), ohms) << i;
    EXPECT_EQ(is_voltage_range(i), p->range == DialRange::kVolts) << i;
    EXPECT_EQ(is_current_range(i), p->range == DialRange::kAmperes) << i;
  }
  for (int i : {-1, 0, kDialPositionCount + 1, 1000}) {
    EXPECT_EQ(dial_position(i), nullptr) << i;
    EXPECT_FALSE(is_ohm_range(i) || is_voltage_range(i) || is_current_range(i)) << i;
  }
}

// Along the dial the ohm ranges fall in internal resistance, the voltage
// ranges in full scale and the current ranges rise, each range of a kind
// apart from its neighbours; the diagram draws each range's own meter.
TEST(MultimeterDial, RangesRunInDialOrderAndDrawTheirMeter) {
  const DialPosition* last = nullptr;
  for (const DialPosition& p : kDialPositions) {
    const bool ohms = p.range == DialRange::kOhms;
    if (last && last->range == p.range && p.range != DialRange::kNoReading) {
      const double before = ohms ? last->internal_resistance : last->full_scale;
      const double now = ohms ? p.internal_resistance : p.full_scale;
      if (p.range == DialRange::kAmperes) EXPECT_GT(now, before) << p.position;
      else EXPECT_LT(now, before) << p.position;
    }
    last = &p;
    const DialSymbol meter = ohms                             ? DialSymbol::kOhmmeter
                             : p.range == DialRange::kVolts   ? DialSymbol::kVoltmeter
                             : p.range == DialRange::kAmperes ? DialSymbol::kAmmeter
                                                              : p.symbol;
    EXPECT_EQ(p.symbol, meter) << p.position;
  }
}

TEST(MultimeterDial, TheSelectorWrapsAtBothEnds) {
  EXPECT_EQ(next_dial_position(kDialPositionCount), 1);
  EXPECT_EQ(previous_dial_position(1), kDialPositionCount);
  for (int i = 1; i < kDialPositionCount; ++i) {
    EXPECT_EQ(next_dial_position(i), i + 1);
    EXPECT_EQ(previous_dial_position(next_dial_position(i)), i);
  }
}
