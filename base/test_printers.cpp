#include "base/test_printers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>

#include "base/gbk.h"
#include "base/numbers.h"

void PrintTo(const Point& point, std::ostream* os) { *os << test_value(point); }
void PrintTo(const FontSpec& font, std::ostream* os) { *os << test_value(font); }

std::string test_value(int value) { return std::to_string(value); }

std::string test_value(double value) {
  char text[40];
  // Without a format, to_chars writes the shortest text that reads back as
  // the same double, in the C locale whatever the test has set.
  const auto written = std::to_chars(text, text + sizeof text, value);
  std::string out(text, written.ptr);
  if (value == kNoValue) out += " (no value)";
  return out;
}

std::string test_value(const std::string& gbk) {
  // Character by character: a trail byte of GBK may be a quote or a backslash.
  std::string escaped = "\"";
  for (size_t at = 0; at < gbk.size();) {
    const int length = gbk_char_len(gbk, at);
    if (length > 1) {
      escaped.append(gbk, at, length);
      at += length;
      continue;
    }
    const unsigned char ch = static_cast<unsigned char>(gbk[at++]);
    if (ch == '"' || ch == '\\') {
      escaped += '\\';
      escaped += static_cast<char>(ch);
    } else if (ch == '\r') {
      escaped += "\\r";
    } else if (ch == '\n') {
      escaped += "\\n";
    } else if (ch == '\t') {
      escaped += "\\t";
    } else if (ch < 0x20 || ch == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", ch);
      escaped += hex;
    } else {
      escaped += static_cast<char>(ch);
    }
  }
  return to_utf8(escaped + "\"");
}

std::string test_value(const Point& point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

std::string test_value(const FontSpec& font) {
  std::string out;
  each_field(font, font, [&out](const std::string& name, const auto& x, const auto&) {
    out += (out.empty() ? "" : ", ") + name + ": " + test_value(x);
  });
  return "{" + out + "}";
}

namespace {

std::string bytes_in_hex(const std::string& text) {
  std::string out;
  for (char ch : text) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(ch));
    out += (out.empty() ? "" : " ") + std::string(hex);
  }
  return out;
}

}  // namespace

std::string test_values_apart(const std::string& a, const std::string& b) {
  std::string out = test_value(a) + " != " + test_value(b);
  if (a != b && test_value(a) == test_value(b)) out += " (bytes " + bytes_in_hex(a) + " != " + bytes_in_hex(b) + ")";
  return out;
}

::testing::AssertionResult same_gbk_text(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  const TextArray first = gbk_chars(a), second = gbk_chars(b);
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  // A dozen characters on each side of the place: enough to tell the field
  // of a long record, or the words of a long text, it lies in.
  constexpr size_t kAround = 12;
  auto around = [at](const TextArray& chars) {
    const size_t from = at > kAround ? at - kAround : 0, to = std::min(chars.size(), at + kAround);
    std::string piece;
    for (size_t k = from; k < to; ++k) piece += chars[k];
    return (from > 0 ? "..." : "") + test_value(piece) + (to < chars.size() ? "..." : "");
  };
  std::string lengths = std::to_string(first.size());
  if (second.size() != first.size()) lengths += " and " + std::to_string(second.size());
  return ::testing::AssertionFailure() << "the texts part at character " << at + 1 << " of " << lengths << ": "
                                       << around(first) << " != " << around(second);
}
