// The two lamps, 电灯 and 温变电灯: they glow by the same bands, burn and are
// shown alike.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "model/apparatus.h"

// The kinds are compared with their lengths known to the compiler: the solver
// asks this of every part many times per run.
inline bool is_lamp_kind(const std::string& kind) {
  using namespace std::string_view_literals;
  return kind == "电灯"sv || kind == "温变电灯"sv;
}

// The state of a burnt lamp: open from then on, until the user mends it. The
// states below it are the brightness levels, 0 dark to 6; -1 is shorted.
inline constexpr int kLampBurnt = 7;

// The edges of the brightness bands of a lamp rated at rated_voltage U, the
// top of levels 0 to 6 in turn: U/4, 3U/8, U/2, 5U/8, 3U/4, 1.1U and 1.2U. A
// lamp passes an edge only when the voltage across it exceeds the edge by more
// than 1e-7; past the last one, 1.2U, it burns. The solver's burn and its
// levels both read these edges, so the two cannot disagree.
inline std::array<double, kLampBurnt> lamp_band_edges(double rated_voltage) {
  const double u = rated_voltage;
  return {u / 4, 3 * u / 8, u / 2, 5 * u / 8, 3 * u / 4, 1.1 * u, 1.2 * u};
}

// 1 when the magnitude of the voltage across the lamp burns it.
inline bool lamp_overdriven(double rated_voltage, double volts) {
  return volts - lamp_band_edges(rated_voltage).back() > kTolerance;
}

// What the settings panel's state box says of a lamp in a state.
inline const char* lamp_state_text(int state) {
  return kPartStateTexts[state == kLampBurnt ? 1 : state == kPartShorted ? 2 : 0];
}

// A new lamp (the catalogue), and a lamp the kind list turns into the other
// kind: kLampResistance ohms (a thermal lamp's at room temperature) and
// rated kLampRatedVoltage volts.
inline constexpr double kLampResistance = 10.0;
inline constexpr double kLampRatedVoltage = 6.0;

// The fixed lamp ratings (固定规格) that the parameter dialog lists for
// a lamp's resistance and rated voltage; a choice sets both.
struct LampPreset {
  double rated_voltage;
  double resistance;
};
inline constexpr int kLampPresetCount = 2;
inline constexpr LampPreset kLampPresets[kLampPresetCount] = {{2.5, 8.0}, {3.8, 12.0}};

// A preset as the dialog's list shows it: "2.5V  8Ω".
inline std::string lamp_preset_text(const LampPreset& preset) {
  return number_to_text(preset.rated_voltage) + "V  " + number_to_text(preset.resistance) + "Ω";
}
