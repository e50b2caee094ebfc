// For test programs: the model's records (model/model.h) in failure
// messages, by the names of their fields and in readable text.
//
// - PrintTo, which GoogleTest finds by the record's type: a record prints as
//   the fields that set it apart from a new one, {id: "电源1", kind: "电源",
//   state: 4, param1: 6}, so a list compared with EXPECT_EQ reads.
// - same_record and same_records, for EXPECT_TRUE: a failure names each
//   field that differs with both values, "param5: 20 != 25", and in a list
//   the record it belongs to, "[8] 电热烧瓶1: param5: 20 != 25".
//
// A test file that compares or prints these records includes this header,
// so that a test program prints them one way in all its files (texts and
// numbers as base/test_printers.h shows them).
#pragma once
#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <vector>

#include "base/test_printers.h"
#include "model/model.h"

void PrintTo(const Component& c, std::ostream* os);
void PrintTo(const Wire& w, std::ostream* os);
void PrintTo(const Annotation& a, std::ostream* os);
void PrintTo(const Arrow& a, std::ostream* os);
void PrintTo(const BoardNode& n, std::ostream* os);
void PrintTo(const SavedWire& w, std::ostream* os);
void PrintTo(const DiagramLeadMark& m, std::ostream* os);

// Success when the records are equal (their operator==); otherwise the fields
// that differ, in the order of the record, the first record's value first.
::testing::AssertionResult same_record(const Component& a, const Component& b);
::testing::AssertionResult same_record(const Wire& a, const Wire& b);
::testing::AssertionResult same_record(const Annotation& a, const Annotation& b);
::testing::AssertionResult same_record(const Arrow& a, const Arrow& b);
::testing::AssertionResult same_record(const BoardNode& a, const BoardNode& b);
::testing::AssertionResult same_record(const SavedWire& a, const SavedWire& b);
::testing::AssertionResult same_record(const DiagramLeadMark& a, const DiagramLeadMark& b);

// Success when the lists are equal; otherwise their lengths when they
// differ, then each place where they differ: its 0-based index, what the
// record is (a component's id, a wire's ends, an annotation's text, a node's
// place) and the fields that differ, or the whole record where only one list
// reaches. After 20 places, how many more differ.
::testing::AssertionResult same_records(const std::vector<Component>& a, const std::vector<Component>& b);
::testing::AssertionResult same_records(const std::vector<Wire>& a, const std::vector<Wire>& b);
::testing::AssertionResult same_records(const std::vector<Annotation>& a, const std::vector<Annotation>& b);
::testing::AssertionResult same_records(const std::vector<Arrow>& a, const std::vector<Arrow>& b);
::testing::AssertionResult same_records(const std::vector<BoardNode>& a, const std::vector<BoardNode>& b);
::testing::AssertionResult same_records(const std::vector<SavedWire>& a, const std::vector<SavedWire>& b);
::testing::AssertionResult same_records(const std::vector<DiagramLeadMark>& a, const std::vector<DiagramLeadMark>& b);
