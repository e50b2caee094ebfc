#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string number_to_text(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";
  // to_chars writes as printf's %.13g does in the C locale: the toolkit sets
  // the user's locale, and a decimal comma must never reach a file or a field.
  char buf[64];
  auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 13);
  std::string s(buf, written.ptr);
  size_t e = s.find('e');
  if (e == std::string::npos) return s;
  // glibc writes at least two exponent digits; the program writes three.
  std::string mantissa = s.substr(0, e);
  char sign = s[e + 1];
  std::string digits = s.substr(e + 2);
  while (digits.size() < 3) digits = "0" + digits;
  return mantissa + "e" + sign + digits;
}

std::string int_to_text(long long value) { return std::to_string(value); }

// Maps the full-width forms of digits, point, signs and the exponent letter
// (GBK A3B0..A3B9, A3AE, A3AB, A3AD, A3C5, A3E5) and the full-width space.
static std::string half_width_number_chars(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x81 && i + 1 < text.size()) {
      unsigned char d = static_cast<unsigned char>(text[i + 1]);
      if (c == 0xA3 && d >= 0xB0 && d <= 0xB9) out += static_cast<char>('0' + (d - 0xB0));
      else if (c == 0xA3 && d == 0xAE) out += '.';
      else if (c == 0xA3 && d == 0xAB) out += '+';
      else if (c == 0xA3 && d == 0xAD) out += '-';
      else if (c == 0xA3 && d == 0xC5) out += 'E';
      else if (c == 0xA3 && d == 0xE5) out += 'e';
      else if (c == 0xA1 && d == 0xA1) out += ' ';
      else {
        out += '\x01';  // any other double-byte character ends a number
        out += '\x01';
      }
      i += 2;
    } else {
      out += static_cast<char>(c);
      ++i;
    }
  }
  return out;
}

double text_to_number(const std::string& text) {
  std::string s = half_width_number_chars(text);
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t exp_digits = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++exp_digits;
    if (exp_digits > 0) i = j;
  }
  // from_chars reads the C locale's form whatever locale the process runs in;
  // it takes no '+', and a number out of the double range leaves v at 0.
  size_t from = start;
  bool negative = false;
  if (s[from] == '+' || s[from] == '-') negative = s[from++] == '-';
  double v = 0;
  std::from_chars(s.data() + from, s.data() + i, v, std::chars_format::general);
  if (!std::isfinite(v)) return 0;
  return negative ? -v : v;
}

bool nearly_equal(double a, double b) { return std::fabs(a - b) <= kTolerance; }
bool nearly_greater_or_equal(double a, double b) { return a + kTolerance >= b; }
bool is_no_value(double value) { return nearly_equal(value, kNoValue) || nearly_equal(value, -kNoValue); }

double round_to_places(double value, int places) {
  if (!std::isfinite(value)) return 0;
  double scale = std::pow(10.0, places);
  double scaled = value * scale;
  // Rounding to more places than a double holds changes nothing, and to
  // places beyond its range leaves 0; neither may yield infinity or NaN.
  if (scale == 0) return 0;
  if (!std::isfinite(scaled) || !std::isfinite(scale)) return value;
  scaled += scaled >= 0 ? 1e-12 : -1e-12;
  double r = scaled >= 0 ? std::floor(scaled + 0.5) : -std::floor(-scaled + 0.5);
  return r / scale;
}

static int saturate(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int to_int(double value) {
  if (std::isnan(value)) return 0;
  double whole = std::trunc(value);
  double frac = value - whole;
  if (std::fabs(frac) > 0.999999999999) value = whole + (value > 0 ? 1 : -1);
  return saturate(std::floor(value));
}

int cut_toward_zero(double value) { return saturate(std::trunc(value)); }

int cut_step_within(double value, int step, int low, int high) {
  const double stepped = (std::isnan(value) ? 0 : std::trunc(value)) + step;
  if (stepped < low) return low;
  if (stepped > high) return high;
  return static_cast<int>(stepped);
}

double safe_divide(double numerator, double denominator) {
  if (denominator == 0) {
    if (numerator == 0 || std::isnan(numerator)) return 0;
    return numerator > 0 ? kNoValue : -kNoValue;
  }
  double r = numerator / denominator;
  if (std::isnan(r)) return 0;
  if (std::isinf(r)) return r > 0 ? kNoValue : -kNoValue;
  return r;
}

double finite_or_zero(double value) { return std::isfinite(value) ? value : 0; }
