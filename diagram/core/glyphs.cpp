/*
 * Stateless helpers that pick a pair's other terminal, take a maximum with a tolerance, and mirror
 * end glyphs.
 */
#include "diagram/core/glyphs.h"

#include "base/symbols.h"

std::string other_terminal_of_pair(const std::string& text, const TextArray& pair) {
  if (pair.empty()) return {};
  if (pair[0] != text) return pair[0];
  // Reached only when the first entry equals text: a lone entry gives an empty string, two equal
  // ones give text back.
  return pair.size() > 1 ? pair[1] : std::string{};
}

double max_of_five_reals(double a, double b, double c, double d, double e) {
  const double values[5] = {a, b, c, d, e};
  double result = values[0];
  // Compared with the running maximum: after 1.0 and 1.0 + 2e-7, a 1.0 + 2.5e-7 gains just 5e-8
  // and loses.
  for (double v : values)
    if (v - result > 1e-7) result = v;
  return result;
}

std::string flip_outer_end_glyph(const std::string& text) {
  const std::string last = gbk_last_char(text);
  const char* mirrored = last == kEndLeft ? kEndRight : last == kEndRight ? kEndLeft : nullptr;
  if (!mirrored) return text;
  std::string result = gbk_without_last_char(text);
  result += mirrored;
  return result;
}

void flip_outer_end_glyphs(TextArray& list) {
  for (std::string& entry : list) entry = flip_outer_end_glyph(entry);
}
