// Small tests shared by the solver's files; not part of its interface.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// text == literal, with the literal's length known to the compiler: the
// solver tests part kinds many times per run.
template <size_t N>
inline bool is_text(const std::string& text, const char (&literal)[N]) {
  return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

// Prefix tests on ids and terminals compare whole GBK characters at the
// start of the text (five characters are the first ten bytes).
inline bool begins_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Ideal ammeters and ideal galvanometers: joined like wires in the solves.
inline bool is_ideal_current_meter_id(const std::string& id) {
  return begins_with(id, "理想电流表") || begins_with(id, "理想电流计");
}

inline bool is_ideal_voltmeter_id(const std::string& id) { return begins_with(id, "理想电压表"); }
