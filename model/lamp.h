// The two lamps, 电灯 and 温变电灯: they glow by the same bands, burn and are
// shown alike.
#pragma once
#include <string>
#include <string_view>

// The kinds are compared with their lengths known to the compiler: the solver
// asks this of every part many times per run.
inline bool is_lamp_kind(const std::string& kind) {
  using namespace std::string_view_literals;
  return kind == "电灯"sv || kind == "温变电灯"sv;
}

// The state of a burnt lamp: open from then on, until the user mends it. The
// states below it are the brightness levels, 0 dark to 6; -1 is shorted.
inline constexpr int kLampBurnt = 7;

// What the settings panel's state box says of a lamp in a state.
inline const char* lamp_state_text(int state) { return state == kLampBurnt ? "断路" : state == -1 ? "短路" : "正常"; }
