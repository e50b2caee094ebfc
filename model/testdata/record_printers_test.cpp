// What a failing comparison of the model's records prints: the fields that
// differ by name, both values, the texts readable (UTF-8, as the console
// shows them) and the numbers told apart.
#include "model/testdata/record_printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The UTF-8 a message holds, written as such (the narrow literals are GBK).
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string message_of(const ::testing::AssertionResult& result) {
  EXPECT_FALSE(result) << "the records were taken as equal";
  return result.message();
}

Component supply() {
  Component c;
  c.id = "电源1";
  c.kind = "电源";
  c.label = "电源";
  c.state = 4;
  c.param1 = 6;
  return c;
}

TEST(RecordPrinters, OneRecordNamesEachFieldThatDiffersWithBothValues) {
  Component other = supply();
  other.label = "電源";
  other.param1 = 9;
  EXPECT_EQ(message_of(same_record(supply(), other)), utf8(u8"label: \"电源\" != \"電源\"; param1: 6 != 9"));
  EXPECT_TRUE(same_record(supply(), supply()));

  Annotation two_lines;
  two_lines.text = "第一行\r\n\"運\"";  // 運 ends in the byte of a backslash
  two_lines.font.size = 14;
  Annotation one_line;
  one_line.font.size = 12;
  one_line.text = "第一行";
  EXPECT_EQ(message_of(same_record(two_lines, one_line)),
            utf8(u8"font.size: 14 != 12; text: \"第一行\\r\\n\\\"運\\\"\" != \"第一行\""));
}

TEST(RecordPrinters, NumbersAndTextsThatDifferNeverPrintAlike) {
  Component a = supply(), b = supply();
  a.param2 = 0.1 + 0.2;
  b.param2 = 0.3;
  a.label = "\x81";  // a lead byte with no trail: both show as '?'
  b.label = "\x82";
  EXPECT_EQ(message_of(same_record(a, b)),
            "label: \"?\" != \"?\" (bytes 81 != 82); param2: 0.30000000000000004 != 0.3");
}

TEST(RecordPrinters, ListsNameThePlacesThatDiffer) {
  Component flask;
  flask.id = "电热烧瓶1";
  flask.param5 = 20;
  Component warm = flask;
  warm.param5 = 25;
  EXPECT_EQ(message_of(same_records({supply(), flask}, {supply(), warm, supply()})),
            utf8(u8"2 records != 3 records, 2 places differ:\n"
                 u8"  [1] 电热烧瓶1: param5: 20 != 25\n"
                 u8"  [2] 电源1: only in the second: {id: \"电源1\", label: \"电源\", kind: \"电源\", state: 4, "
                 u8"param1: 6}"));
  EXPECT_TRUE(same_records(std::vector<Component>{supply(), flask}, {supply(), flask}));

  std::vector<Wire> many(30), moved(30);
  for (Wire& w : moved) w.colour = 255;
  const std::string long_message = message_of(same_records(many, moved));
  EXPECT_NE(long_message.find("\n  [19] "), std::string::npos) << long_message;
  EXPECT_EQ(long_message.find("[20]"), std::string::npos) << long_message;
  EXPECT_EQ(long_message.substr(long_message.rfind('\n')), "\n  ... and 10 more");
}

TEST(RecordPrinters, GoogleTestPrintsARecordByWhatSetsItApart) {
  EXPECT_EQ(::testing::PrintToString(supply()),
            utf8(u8"Component{id: \"电源1\", label: \"电源\", kind: \"电源\", state: 4, param1: 6}"));
  Wire w;
  w.points = {{10, 20}, {30, -40}};
  w.end_a = "电源1∧";
  EXPECT_EQ(::testing::PrintToString(w), utf8(u8"Wire{points: {(10, 20), (30, -40)}, end_a: \"电源1∧\"}"));
  BoardNode n;
  n.position = {4, 3};
  n.terminals = {"电源1∧"};
  EXPECT_EQ(::testing::PrintToString(n), utf8(u8"BoardNode{position: (4, 3), terminals: {\"电源1∧\"}}"));
  EXPECT_EQ(::testing::PrintToString(FontSpec{0, 1, 0, 1, 0, 14, "黑体"}),
            utf8(u8"{name: \"黑体\", size: 14, angle: 0, bold: 1, italic: 0, underline: 1, strikeout: 0}"));
}

}  // namespace
