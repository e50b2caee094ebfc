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

struct PseudoComponent;
struct Component;

// member_resistance over the first `limit` records of the table only. A
// record folds items made before it, so a walk down from record k looks up
// its members among records 1 .. k-1; a part whose id happens to read like
// a record's name (a damaged file) is then found as the part it is, and the
// walk always ends.
int member_resistance_within(const std::vector<Component>& components,
                             const std::vector<PseudoComponent>& pseudo_table,
                             const std::string& item, size_t limit, double& value);

// opposite_terminal(a) == b, without building the opposite.
bool are_opposite_terminals(const std::string& a, const std::string& b);

// Cheap keys for the rules' pairwise scans: the length and the four bytes
// before the end mark (where the serial digits sit), so a terminal and its
// opposite share a key, and equal texts always do. Only a filter: texts with
// equal keys are still compared.
inline unsigned long long terminal_key(const std::string& t) {
  unsigned long long key = t.size();
  const size_t end = t.size() >= 2 ? t.size() - 2 : 0;
  for (size_t k = end >= 4 ? end - 4 : 0; k < end; ++k)
    key = (key << 8) | static_cast<unsigned char>(t[k]);
  return key;
}
