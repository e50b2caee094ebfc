// Small tests and texts shared by the solver's files; not part of its
// interface.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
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

// Whether the text's last character is the two-byte mark, stepping by
// characters (solver/terminals.cpp).
bool ends_in_mark(std::string_view text, const char* mark);
// Whether the text's last character is ∧ or ∨, the end opposite_terminal
// swaps.
bool has_two_terminal_end(const std::string& terminal);

// Ideal ammeters and ideal galvanometers: joined like wires in the solves.
inline bool is_ideal_current_meter_id(const std::string& id) {
  return begins_with(id, "理想电流表") || begins_with(id, "理想电流计");
}

// The multimeter's probe ends: a refused measurement takes their wires away.
inline bool is_probe(const std::string& t) { return t == "多用表1∧" || t == "多用表1∨"; }

inline bool is_ideal_voltmeter_id(const std::string& id) { return begins_with(id, "理想电压表"); }

// Values by a small integer key, each key's in the order they were added.
template <class T>
class ListsByKey {
 public:
  void add(size_t key, const T& value) {
    if (first_.size() <= key) {
      first_.resize(key + 1, -1);
      last_.resize(key + 1, -1);
    }
    const int entry = static_cast<int>(values_.size());
    values_.push_back(value);
    next_.push_back(-1);
    if (last_[key] < 0) first_[key] = entry;
    else next_[static_cast<size_t>(last_[key])] = entry;
    last_[key] = entry;
  }
  bool empty(size_t key) const { return key >= first_.size() || first_[key] < 0; }
  // The value added last under the key, which must have one.
  const T& last(size_t key) const { return values_[static_cast<size_t>(last_[key])]; }
  template <class F>
  void for_each(size_t key, F&& f) const {
    if (key >= first_.size()) return;
    for (int e = first_[key]; e >= 0; e = next_[static_cast<size_t>(e)]) f(values_[static_cast<size_t>(e)]);
  }

 private:
  std::vector<int> first_, last_, next_;
  std::vector<T> values_;
};
