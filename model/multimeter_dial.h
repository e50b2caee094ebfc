// The multimeter's dial: what each position (the multimeter's state, 1 to
// 20) selects. The solver, the needle and texts on the experiment area, the
// multimeter window and the diagram's leaf all read it from this one table.
#pragma once

enum class DialRange { kNoReading, kOhms, kVolts, kAmperes };

// The meter the simplified diagram draws for the multimeter at a position.
enum class DialSymbol { kEmptyMeter, kOhmmeter, kVoltmeter, kAmmeter };

struct DialPosition {
  int position;
  DialRange range;
  double full_scale;           // volts or amperes of a voltage or current range; else 0
  double cell;                 // volts of the internal cell on an ohm range; else 0
  double internal_resistance;  // ohms, on an ohm range; else 0
  DialSymbol symbol;
};

inline constexpr int kDialPositionCount = 20;

// The diagram shows the positions without a reading after the ohm ranges
// (7 to 11) as a voltmeter, like the voltage ranges beside them.
inline constexpr DialPosition kDialPositions[kDialPositionCount] = {
    {1, DialRange::kNoReading, 0, 0, 0, DialSymbol::kEmptyMeter},
    {2, DialRange::kOhms, 0, 9.0, 200000, DialSymbol::kOhmmeter},
    {3, DialRange::kOhms, 0, 1.5, 20000, DialSymbol::kOhmmeter},
    {4, DialRange::kOhms, 0, 1.5, 2000, DialSymbol::kOhmmeter},
    {5, DialRange::kOhms, 0, 1.5, 200, DialSymbol::kOhmmeter},
    {6, DialRange::kOhms, 0, 1.5, 20, DialSymbol::kOhmmeter},
    {7, DialRange::kNoReading, 0, 0, 0, DialSymbol::kVoltmeter},
    {8, DialRange::kNoReading, 0, 0, 0, DialSymbol::kVoltmeter},
    {9, DialRange::kNoReading, 0, 0, 0, DialSymbol::kVoltmeter},
    {10, DialRange::kNoReading, 0, 0, 0, DialSymbol::kVoltmeter},
    {11, DialRange::kNoReading, 0, 0, 0, DialSymbol::kVoltmeter},
    {12, DialRange::kVolts, 500, 0, 0, DialSymbol::kVoltmeter},
    {13, DialRange::kVolts, 250, 0, 0, DialSymbol::kVoltmeter},
    {14, DialRange::kVolts, 50, 0, 0, DialSymbol::kVoltmeter},
    {15, DialRange::kVolts, 10, 0, 0, DialSymbol::kVoltmeter},
    {16, DialRange::kVolts, 2.5, 0, 0, DialSymbol::kVoltmeter},
    {17, DialRange::kAmperes, 0.001, 0, 0, DialSymbol::kAmmeter},
    {18, DialRange::kAmperes, 0.01, 0, 0, DialSymbol::kAmmeter},
    {19, DialRange::kAmperes, 0.1, 0, 0, DialSymbol::kAmmeter},
    {20, DialRange::kAmperes, 1, 0, 0, DialSymbol::kAmmeter},
};

// The row of a position, or nullptr outside 1 to kDialPositionCount (a file
// may hold any number).
inline constexpr const DialPosition* dial_position(int position) {
  return position >= 1 && position <= kDialPositionCount ? &kDialPositions[position - 1] : nullptr;
}

inline constexpr bool dial_in_range(int position, DialRange range) {
  const DialPosition* p = dial_position(position);
  return p && p->range == range;
}
inline constexpr bool is_ohm_range(int position) { return dial_in_range(position, DialRange::kOhms); }
inline constexpr bool is_voltage_range(int position) { return dial_in_range(position, DialRange::kVolts); }
// On a current range the multimeter is an ideal ammeter.
inline constexpr bool is_current_range(int position) { return dial_in_range(position, DialRange::kAmperes); }

// The position after or before this one as the selector turns: 20 is
// followed by 1 and 1 preceded by 20.
inline constexpr int next_dial_position(int position) { return position >= kDialPositionCount ? 1 : position + 1; }
inline constexpr int previous_dial_position(int position) { return position <= 1 ? kDialPositionCount : position - 1; }
