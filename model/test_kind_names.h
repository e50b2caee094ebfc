// For test programs: kinds and other GBK texts as parts of the names of
// parameterised test cases (base/test_names.h), which take ASCII only.
#pragma once
#include <string>

#include "base/test_names.h"
#include "model/component_fields.h"

// "电灯" -> "Lamp", "流表双" -> "DoubleRangeAmmeter"; "Unknown" for a text
// that is no kind.
inline std::string test_kind_name(const std::string& kind) {
  const ComponentFields* row = component_fields(kind);
  return row ? test_title_name(row->name) : "Unknown";
}

// A label or other GBK text: a kind at its start in English, ASCII letters
// and digits as they are, any other byte as X and two hex digits.
inline std::string test_text_name(const std::string& text) {
  std::string name;
  size_t at = 0;
  for (const ComponentFields& row : kComponentFields) {
    const std::string kind = row.kind;
    if (text.compare(0, kind.size(), kind) == 0 && kind.size() > at) {
      name = test_title_name(row.name);
      at = kind.size();
    }
  }
  for (; at < text.size(); ++at) {
    const unsigned char ch = static_cast<unsigned char>(text[at]);
    if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
      name += static_cast<char>(ch);
    } else {
      const char* const hex = "0123456789ABCDEF";
      name += 'X';
      name += hex[ch >> 4];
      name += hex[ch & 15];
    }
  }
  return name.empty() ? "Empty" : name;
}
