/*
 * Puts records that differ into words for test failures. The each_field overloads hand a callable
 * f the name of a field and its value in both records. test_differences and test_fields turn
 * records into text, and the helpers in the unnamed namespace add what surrounds it: place gives
 * the index and what the record is, same_list the lengths and the limit on lines. The functions at
 * the end only pick the record type for these templates. Whether two records are equal is decided
 * by their operator==, so the walk shapes the wording of a failure and not its outcome.
 */
#include "model/testdata/record_printers.h"

#include <algorithm>
#include <ostream>

#include "base/gbk.h"

// Every field of every record, in the order model/model.h declares them.
// A field added there and not here still fails a comparison: same_record
// then says that the records differ in a field not walked here.

template <class F>
void each_field(const Component& a, const Component& b, F&& f) {
  // The string is what a message shows, and nothing ties it to the member beside it: renaming a
  // field means changing both. The order of the calls is the order of the fields in the message.
  f("id", a.id, b.id);
  f("label", a.label, b.label);
  f("label_is_ascii", a.label_is_ascii, b.label_is_ascii);
  f("kind", a.kind, b.kind);
  f("state", a.state, b.state);
  f("aux_state", a.aux_state, b.aux_state);
  f("x", a.x, b.x);
  f("y", a.y, b.y);
  f("param1", a.param1, b.param1);
  f("param2", a.param2, b.param2);
  f("param3", a.param3, b.param3);
  f("param4", a.param4, b.param4);
  f("param5", a.param5, b.param5);
  f("params_hidden", a.params_hidden, b.params_hidden);
  f("picture", a.picture, b.picture);
  f("probe1_x", a.probe1_x, b.probe1_x);
  f("probe1_y", a.probe1_y, b.probe1_y);
  f("probe2_x", a.probe2_x, b.probe2_x);
  f("probe2_y", a.probe2_y, b.probe2_y);
  f("current", a.current, b.current);
  f("voltage", a.voltage, b.voltage);
  f("reading", a.reading, b.reading);
  f("in_circuit", a.in_circuit, b.in_circuit);
}

template <class F>
void each_field(const Wire& a, const Wire& b, F&& f) {
  f("id", a.id, b.id);
  // The whole vector goes to f as one value; it prints as {(10, 20), (30, -40)}.
  f("points", a.points, b.points);
  f("colour", a.colour, b.colour);
  f("end_a", a.end_a, b.end_a);
  f("end_b", a.end_b, b.end_b);
}

template <class F>
void each_field(const Annotation& a, const Annotation& b, F&& f) {
  f("x", a.x, b.x);
  f("y", a.y, b.y);
  f("width", a.width, b.width);
  f("height", a.height, b.height);
  f("pad_width", a.pad_width, b.pad_width);
  f("line_height", a.line_height, b.line_height);
  // The font is a record of its own, so its fields are walked under a prefix: a changed size reads
  // "font.size: 14 != 12".
  each_field_within("font", a.font, b.font, f);
  f("colour", a.colour, b.colour);
  f("text", a.text, b.text);
}

template <class F>
void each_field(const Arrow& a, const Arrow& b, F&& f) {
  f("type", a.type, b.type);
  f("colour", a.colour, b.colour);
  f("blade_length", a.blade_length, b.blade_length);
  f("shaft_width", a.shaft_width, b.shaft_width);
  f("x", a.x, b.x);
  f("y", a.y, b.y);
  f("dx", a.dx, b.dx);
  f("dy", a.dy, b.dy);
}

template <class F>
void each_field(const BoardNode& a, const BoardNode& b, F&& f) {
  f("position", a.position, b.position);
  f("junction", a.junction, b.junction);
  f("start_wire_ids", a.start_wire_ids, b.start_wire_ids);
  f("end_wire_ids", a.end_wire_ids, b.end_wire_ids);
  f("terminals", a.terminals, b.terminals);
}

template <class F>
void each_field(const SavedWire& a, const SavedWire& b, F&& f) {
  f("wire_index", a.wire_index, b.wire_index);
  f("points", a.points, b.points);
  f("end_a", a.end_a, b.end_a);
  f("end_b", a.end_b, b.end_b);
}

template <class F>
void each_field(const DiagramLeadMark& a, const DiagramLeadMark& b, F&& f) {
  f("name", a.name, b.name);
  f("variant", a.variant, b.variant);
  f("circle_end_up", a.circle_end_up, b.circle_end_up);
  f("circle_end_down", a.circle_end_down, b.circle_end_down);
}

namespace {

// What a record of a list is, before its differences.
std::string which(const Component& c) { return to_utf8(c.id); }
// A free end is an empty text, so a wire free at both ends still gives " - " and never an empty
// name.
std::string which(const Wire& w) { return to_utf8(w.end_a) + " - " + to_utf8(w.end_b); }
std::string which(const Annotation& a) {
  // The text is cut to keep the line short. Both sizes are in bytes, so any cut leaves start the
  // smaller and adds the dots, while a text that fits stands without them.
  const std::string start = gbk_left_chars(a.text, 12);
  return test_value(start) + (start.size() < a.text.size() ? "..." : "");
}
// Empty because an arrow has no id or text to be known by; place then writes the index alone, as
// "[3]".
std::string which(const Arrow&) { return ""; }
std::string which(const BoardNode& n) { return "at " + test_value(n.position); }
std::string which(const SavedWire& w) { return "of wire " + std::to_string(w.wire_index); }
std::string which(const DiagramLeadMark& m) { return to_utf8(m.name); }

// Call this only for records that operator== has found unequal: for equal ones the empty result
// would be reported as a field not walked.
template <class R>
std::string differences_or_unwalked(const R& a, const R& b) {
  const std::string found = test_differences(a, b);
  return found.empty() ? "they differ in a field record_printers.cpp does not walk" : found;
}

template <class R>
::testing::AssertionResult same_one(const R& a, const R& b) {
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences_or_unwalked(a, b);
}

template <class R>
std::string place(size_t index, const R& record) {
  // The overload of which is chosen by the record's type, so a new record type needs one before
  // same_list can take it.
  const std::string name = which(record);
  return "[" + std::to_string(index) + "]" + (name.empty() ? "" : " " + name);
}

// Records are paired by index, not matched by id. One record put in at the front shifts the rest:
// {A, B} against {X, A, B} differs at [0] and [1], and [2] is only in the second.
template <class R>
::testing::AssertionResult same_list(const std::vector<R>& a, const std::vector<R>& b) {
  if (a == b) return ::testing::AssertionSuccess();
  constexpr int kMostPlaces = 20;
  std::string out;
  int places = 0;
  // Going to the longer length reports the records that only one list has.
  const size_t longer = std::max(a.size(), b.size());
  for (size_t k = 0; k < longer; ++k) {
    std::string line;
    // The two length checks must come before the comparison, which reads both lists at k. As k is
    // below the longer length, the list that is not too short can be read.
    if (k >= b.size()) line = place(k, a[k]) + ": only in the first: " + test_fields(a[k]);
    else if (k >= a.size()) line = place(k, b[k]) + ": only in the second: " + test_fields(b[k]);
    else if (!(a[k] == b[k])) line = place(k, a[k]) + ": " + differences_or_unwalked(a[k], b[k]);
    else continue;
    // Counting goes on after the text stops growing, so places ends as the full number: with 30
    // differing, [0] to [19] are written and 30 - 20 gives "... and 10 more".
    if (++places <= kMostPlaces) out += "\n  " + line;
  }
  if (places > kMostPlaces) out += "\n  ... and " + std::to_string(places - kMostPlaces) + " more";
  const std::string lengths = a.size() == b.size()
                                  ? std::to_string(a.size()) + " records"
                                  : std::to_string(a.size()) + " records != " + std::to_string(b.size()) + " records";
  // Each entry in out starts with its own line break, so it follows the colon directly.
  return ::testing::AssertionFailure() << lengths << ", " << places << (places == 1 ? " place" : " places")
                                       << " differ:" << out;
}

template <class R>
void print_record(const char* type, const R& record, std::ostream* os) {
  *os << type << test_fields(record);
}

}  // namespace

// These stay outside the unnamed namespace: they define the functions the header declares for
// other files.
void PrintTo(const Component& c, std::ostream* os) { print_record("Component", c, os); }
void PrintTo(const Wire& w, std::ostream* os) { print_record("Wire", w, os); }
void PrintTo(const Annotation& a, std::ostream* os) { print_record("Annotation", a, os); }
void PrintTo(const Arrow& a, std::ostream* os) { print_record("Arrow", a, os); }
void PrintTo(const BoardNode& n, std::ostream* os) { print_record("BoardNode", n, os); }
void PrintTo(const SavedWire& w, std::ostream* os) { print_record("SavedWire", w, os); }
void PrintTo(const DiagramLeadMark& m, std::ostream* os) { print_record("DiagramLeadMark", m, os); }

::testing::AssertionResult same_record(const Component& a, const Component& b) { return same_one(a, b); }
::testing::AssertionResult same_record(const Wire& a, const Wire& b) { return same_one(a, b); }
::testing::AssertionResult same_record(const Annotation& a, const Annotation& b) { return same_one(a, b); }
::testing::AssertionResult same_record(const Arrow& a, const Arrow& b) { return same_one(a, b); }
::testing::AssertionResult same_record(const BoardNode& a, const BoardNode& b) { return same_one(a, b); }
::testing::AssertionResult same_record(const SavedWire& a, const SavedWire& b) { return same_one(a, b); }
::testing::AssertionResult same_record(const DiagramLeadMark& a, const DiagramLeadMark& b) { return same_one(a, b); }

::testing::AssertionResult same_records(const std::vector<Component>& a, const std::vector<Component>& b) {
  // An overload for each list type lets a caller pass braced lists, from which the template
  // same_list could not deduce R.
  return same_list(a, b);
}
::testing::AssertionResult same_records(const std::vector<Wire>& a, const std::vector<Wire>& b) {
  return same_list(a, b);
}
::testing::AssertionResult same_records(const std::vector<Annotation>& a, const std::vector<Annotation>& b) {
  return same_list(a, b);
}
::testing::AssertionResult same_records(const std::vector<Arrow>& a, const std::vector<Arrow>& b) {
  return same_list(a, b);
}
::testing::AssertionResult same_records(const std::vector<BoardNode>& a, const std::vector<BoardNode>& b) {
  return same_list(a, b);
}
::testing::AssertionResult same_records(const std::vector<SavedWire>& a, const std::vector<SavedWire>& b) {
  return same_list(a, b);
}
::testing::AssertionResult same_records(const std::vector<DiagramLeadMark>& a, const std::vector<DiagramLeadMark>& b) {
  return same_list(a, b);
}
