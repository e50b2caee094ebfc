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

// What the settings panel's state box says of a lamp in a state.
inline const char* lamp_state_text(int state) { return state == 7 ? "断路" : state == -1 ? "短路" : "正常"; }
