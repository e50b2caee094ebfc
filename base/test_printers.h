// For test programs: what a failing comparison prints of the program's plain
// values, and the means the records' printers (model/testdata/
// record_printers.h) are built with. GoogleTest finds a PrintTo by the type of
// its value, so a point prints as (x, y) and a font by its fields, its face
// as text; without them it dumps their bytes. A test file that compares or
// prints these values includes this header (or the records' one), so that a
// test program prints them one way in all its files.
//
// GBK texts are shown in UTF-8, as the program's other printers for
// GoogleTest show them (base/test_output.h takes a line that is UTF-8 already
// as it is); numbers as the shortest text that reads back as the same double,
// so two values a compare tells apart never print alike.
#pragma once
#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <vector>

#include "base/drawing_types.h"

void PrintTo(const Point& point, std::ostream* os);
void PrintTo(const FontSpec& font, std::ostream* os);

// A value as a failure message shows it: a GBK text in quotes, in UTF-8,
// its line breaks, tabs, quotes and other control characters escaped as in
// C++; a number as above, kNoValue marked "(no value)"; a point as (x, y);
// a list in braces.
std::string test_value(int value);
std::string test_value(double value);
std::string test_value(const std::string& gbk);
std::string test_value(const Point& point);
std::string test_value(const FontSpec& font);
template <class T>
std::string test_value(const std::vector<T>& list) {
  std::string out = "{";
  for (size_t k = 0; k < list.size(); ++k) out += (k ? ", " : "") + test_value(list[k]);
  return out + "}";
}

// Two values that differ, as "first != second". Two texts that differ in
// bytes the UTF-8 does not show (bytes GBK does not convert, which both show
// as '?') are followed by their bytes in hexadecimal.
template <class T>
std::string test_values_apart(const T& a, const T& b) {
  return test_value(a) + " != " + test_value(b);
}
std::string test_values_apart(const std::string& a, const std::string& b);

// For EXPECT_TRUE: success when two GBK texts are equal; otherwise where they
// part, by character, and both around that place as text (GoogleTest shows a
// GBK text as the hexadecimal of its bytes):
//   the texts part at character 9 of 40 and 42: "…电压为2伏，内…" != "…电压为2.1伏，…"
::testing::AssertionResult same_gbk_text(const std::string& a, const std::string& b);

// ---- records field by field ----
// A record type R is walked by an overload of
//   template <class F> void each_field(const R& a, const R& b, F&& f)
// that calls f(name, a.field, b.field) for every field, in the order the
// record declares them (a font: its face and size first, as a font is
// named). A field that is a record itself is walked with its name before the
// inner names (font.size), by each_field_within.

template <class R, class F>
void each_field_within(const std::string& name, const R& a, const R& b, F&& f) {
  each_field(a, b,
             [&name, &f](const std::string& inner, const auto& x, const auto& y) { f(name + "." + inner, x, y); });
}

template <class F>
void each_field(const FontSpec& a, const FontSpec& b, F&& f) {
  f("name", a.name, b.name);
  f("size", a.size, b.size);
  f("angle", a.angle, b.angle);
  f("bold", a.bold, b.bold);
  f("italic", a.italic, b.italic);
  f("underline", a.underline, b.underline);
  f("strikeout", a.strikeout, b.strikeout);
}

// The fields in which two records differ, "name: first != second" each,
// joined by "; "; empty when no walked field differs.
template <class R>
std::string test_differences(const R& a, const R& b) {
  std::string out;
  each_field(a, b, [&out](const std::string& name, const auto& x, const auto& y) {
    if (x == y) return;
    out += (out.empty() ? "" : "; ") + name + ": " + test_values_apart(x, y);
  });
  return out;
}

// What a record holds, "{name: value, ...}": the fields that differ from
// those of `start` (a new record of the type, unless given), so that a list
// of records prints each by what sets it apart.
template <class R>
std::string test_fields(const R& record, const R& start = R{}) {
  std::string out;
  each_field(record, start, [&out](const std::string& name, const auto& x, const auto& y) {
    if (x == y) return;
    out += (out.empty() ? "" : ", ") + name + ": " + test_value(x);
  });
  return "{" + out + "}";
}
