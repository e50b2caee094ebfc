// Small tests shared by the solver's files; not part of its interface.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Prefix tests on ids and terminals compare whole GBK characters at the
// start of the text (five characters are the first ten bytes).
inline bool begins_with(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Ideal ammeters and ideal galvanometers: joined like wires in the solves.
inline bool is_ideal_current_meter_id(const std::string& id) {
  return begins_with(id, "理想电流表") || begins_with(id, "理想电流计");
}

inline bool is_ideal_voltmeter_id(const std::string& id) { return begins_with(id, "理想电压表"); }

inline bool is_lamp_kind(const std::string& kind) { return kind == "电灯" || kind == "温变电灯"; }
