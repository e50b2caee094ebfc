// For test programs: the names of the cases of parameterised tests.
// GoogleTest takes ASCII letters, digits and underscores only, and the name
// is all that a list of the tests or a failure shows of a case, so it is
// made from what the case is about, never from the bytes of its value.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// "reversed, clamped" -> "ReversedClamped": every run of ASCII letters and
// digits starts with a capital; everything else is left out.
inline std::string test_title_name(std::string_view title) {
  std::string name;
  bool word_start = true;
  for (char ch : title) {
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    const bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit) {
      word_start = true;
      continue;
    }
    name += word_start && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    word_start = false;
  }
  return name;
}

// A number as part of a name: 12 -> "12", -0.2 -> "Minus0_2",
// 0.00001 -> "1eMinus05", 1e300 -> "1e300".
inline std::string test_number_name(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string name;
  for (const char* p = text; *p; ++p) {
    if (*p == '-') name += "Minus";
    else if (*p == '.') name += '_';
    else if (*p != '+') name += *p;
  }
  return name;
}
