#include <gtest/gtest.h>

#include <functional>

#include "base/test_printers.h"
#include "base/test_texts.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/diagram_primitives.h"
#include "diagram/drawer/test_support/drawer_fixture.h"

namespace {

using Calls = std::vector<std::string>;

Component record(const std::string& id, const std::string& label, int ascii, int state) {
  Component c;
  c.id = id;
  c.label = label;
  c.label_is_ascii = ascii;
  c.state = state;
  return c;
}

class LeafTest : public DrawerTest {};

// The worked examples of the leaf, the primitives and the leaf symbol, each
// drawn on a clean canvas and held to the calls of one kind it must make.
TEST_F(LeafTest, WorkedExamples) {
  struct Example {
    const char* what;
    std::function<void()> act;
    const char* kind;
    Calls expected;
  };
  const std::string picture_tail = " transparent 16777215 34 24";
  const Example examples[] = {
      {"one cell at 30,30: wires and grey ticks on both ends",
       [&] {
         groups = {NodeGroup{{"电灯1∧"}}, NodeGroup{{"电源1∨", "电灯1∨"}}};
         draw("电灯1∧", 30, 30, 96, 56);
       },
       "line",
       {"30 58 63 58", "93 58 127 58", "42 58 42 48", "114 58 114 48"}},
      {"grey marks: rings and numbers",
       [&] {
         groups = {NodeGroup{{"电灯1∧"}}, NodeGroup{{"电源1∨", "电灯1∨"}}};
         draw("电灯1∧", 30, 30, 96, 56);
       },
       "ellipse",
       {"40 45 45 50", "112 45 117 50"}},
      {"grey mark numbers",
       [&] {
         groups = {NodeGroup{{"电灯1∧"}}, NodeGroup{{"电灯1∨"}}};
         draw("电灯1∧", 30, 30, 96, 56);
       },
       "text",
       {"40 33 1", "112 33 2"}},
      {"end circles on the box edges, entered by ∨",
       [&] {
         groups = {NodeGroup{{"电灯1∧"}}, NodeGroup{{"电灯1∨"}}};
         draw("电灯1∨", 30, 30, 96, 56, 1);
       },
       "ellipse",
       {"124 56 129 61", "28 56 33 61"}},
      {"end circle numbers",
       [&] {
         groups = {NodeGroup{{"电灯1∧"}}, NodeGroup{{"电灯1∨"}}};
         draw("电灯1∨", 30, 30, 96, 56, 1);
       },
       "text",
       {"124 44 1", "28 44 2"}},
      {"47.9999999999995 as a leaf centre is 48",
       [&] { draw("电阻1∧", 0, 0, 95.999999999999, 56); },
       "line",
       {"0 28 33 28", "63 28 96 28"}},
      {"47.9999999999995 as a line end is 47",
       [&] {
         add_record(kTypeParallel, {}, 1, 1);
         draw("拟组件1∧", 0, 0, 191.999999999998, 56);
       },
       "line",
       {"0 28 47 28", "143 28 192 28", "47 0 47 56", "143 0 143 56", "47 28 47 28", "143 28 143 28"}},
      {"the closed switch S1 at (200, 100)",
       [&] {
         records = {record("开关1", "S1", 1, 1)};
         draw("开关1∧", 152, 72, 96, 56);
       },
       "text",
       {"193 74 S", "203 77 1"}},
      {"the closed switch's picture",
       [&] {
         records = {record("开关1", "S1", 1, 1)};
         draw("开关1∧", 152, 72, 96, 56);
       },
       "picture",
       {"diagram_symbol_04 183 88" + picture_tail}},
      {"labels R12, L3, 12 and 电灯1",
       [&] {
         FontSpec font;
         draw_diagram_label(canvas, font, "R12", 1, 100, 50);
         draw_diagram_label(canvas, font, "L3", 1, 100, 50);
         draw_diagram_label(canvas, font, "12", 1, 100, 50);
         draw_diagram_label(canvas, font, "电灯1", 0, 100, 50);
       },
       "text",
       {"100 50 R", "110 53 12", "100 50 L", "108 53 3", "102 53 12", "100 50 电灯", "124 52 1"}},
      {"their sizes",
       [&] {
         FontSpec font;
         draw_diagram_label(canvas, font, "R12", 1, 100, 50);
         draw_diagram_label(canvas, font, "电灯1", 0, 100, 50);
       },
       "font",
       {"宋体 11 0 0 0 0 0", "宋体 8 0 0 0 0 0", "宋体 9 0 0 0 0 0", "宋体 8 0 0 0 0 0"}},
      {"the double-throw switch's pictures by side",
       [&] {
         lead_marks = {DiagramLeadMark{"双掷1", 0, 0, 0}};
         records = {record("双掷1", "K1", 1, 1)};
         draw("双掷1○", 0, 0, 96, 56, 0, 0, "左");
         draw("双掷1○", 0, 0, 96, 56, 0, 0, "右");
       },
       "picture",
       {"diagram_symbol_06 31 16" + picture_tail, "diagram_symbol_07 31 16" + picture_tail}},
      {"its label at cx + 4",
       [&] {
         lead_marks = {DiagramLeadMark{"双掷1", 0, 0, 0}};
         records = {record("双掷1", "K1", 1, 1)};
         draw("双掷1○", 0, 0, 96, 56, 0, 0, "左");
       },
       "text",
       {"52 2 K", "62 5 1"}},
      {"≡ with members ending ○, ●, ○ under 右: 右, 左, 右",
       [&] {
         lead_marks = {DiagramLeadMark{"双掷1", 0, 0, 0}, DiagramLeadMark{"双掷2", 0, 0, 0},
                       DiagramLeadMark{"双掷3", 0, 0, 0}};
         records = {record("双掷1", "", 0, 1), record("双掷2", "", 0, 1), record("双掷3", "", 0, 1)};
         add_record(kTypeIdenticalTo, {"双掷1○", "双掷2●", "双掷3○"}, 3.5, 3.25);
         draw("拟组件1◎", 0, 0, 336, 182, 0, 0, "右");
       },
       "picture",
       {"diagram_symbol_07 55 30" + picture_tail, "diagram_symbol_06 151 86" + picture_tail,
        "diagram_symbol_07 247 142" + picture_tail}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.what);
    lead_marks.clear();
    groups.clear();
    records.clear();
    table.clear();
    canvas.calls.clear();
    e.act();
    EXPECT_EQ(calls_of(canvas, e.kind), e.expected);
  }
}

TEST_F(LeafTest, ANumberIsDrawnOnceAtTheFirstLeafOnly) {
  groups = {NodeGroup{{"电阻2∧", "电阻1∨", "电阻1∧"}}};
  draw("电阻1∧", 0, 0, 96, 56);
  EXPECT_EQ(calls_of(canvas, "ellipse"), (Calls{"82 15 87 20"}));  // its ∨ end came first in the entry
  canvas.calls.clear();
  draw("电阻2∧", 0, 100, 96, 56);
  EXPECT_TRUE(calls_of(canvas, "ellipse").empty());
}

TEST_F(LeafTest, OtherMarkModesDrawNoMarksAndLeaveTheEntries) {
  groups = {NodeGroup{{"电阻1∧"}}};
  draw("电阻1∧", 0, 0, 96, 56, 2);
  EXPECT_TRUE(calls_of(canvas, "ellipse").empty());
  EXPECT_EQ(groups[0].terminals.size(), 1u);
}

TEST_F(LeafTest, ThirdLeadAndItsGreyMarks) {
  lead_marks = {DiagramLeadMark{"变阻器1", 0, 0, 0}};
  groups = {NodeGroup{{"变阻器1◎"}}, NodeGroup{{"变阻器1●"}}, NodeGroup{{"变阻器1○"}}};
  draw("变阻器1○", 0, 0, 96, 60, 1, 1, "左");
  const Calls lines = calls_of(canvas, "line");
  EXPECT_EQ(lines[2], "48 60 48 40");  // third lead down
  EXPECT_EQ(lines[3], "48 50 58 50");  // ◎ tick at cy + H/3
  EXPECT_EQ(lines[4], "84 30 84 20");  // ● with 左: above, right
  EXPECT_EQ(lines[5], "12 30 12 40");  // ○ with 左: below, left
  EXPECT_EQ(calls_of(canvas, "text").back(), "16 32 3");
  EXPECT_EQ(canvas.count_prefix("pen 0 12632256"), 3);  // every mark grey
  canvas.calls.clear();
  groups = {NodeGroup{{"变阻器1○"}}};
  draw("变阻器1○", 0, 0, 96, 60, 0, 0, "");
  EXPECT_TRUE(calls_of(canvas, "ellipse").empty());
}

struct SymbolRow {
  const char* id;
  const char* terminal;
  int state;
  int variant;  // lead mark connection, -1 for none
  int lead;
  const char* side;
  int picture;  // 0: none
};

// The picture rules by kind, state, suffix, side and lead mark.
TEST_F(LeafTest, PicturesByKindStateSideAndLeadMark) {
  const SymbolRow rows[] = {
      {"电源1", "电源1∧", 0, -1, 0, "", 1},
      {"电源1", "电源1∨", 0, -1, 0, "", 2},
      {"开关1", "开关1∧", 0, -1, 0, "", 3},
      {"开关1", "开关1∧", 2, -1, 0, "", 0},
      {"双掷1", "双掷1○", 1, 0, 0, "左", 6},
      {"双掷1", "双掷1○", 1, 0, 0, "右", 7},
      {"双掷1", "双掷1○", 3, 0, 1, "右", 9},
      {"双掷1", "双掷1○", 2, 0, 1, "", 8},
      {"双掷1", "双掷1○", 1, 0, 2, "左", 0},
      {"双掷1", "双掷1∨", 3, 2, 0, "", 19},
      {"双掷1", "双掷1∧", 5, 3, 0, "", 21},
      {"双掷1", "双掷1∧", 1, 5, 0, "", 25},
      {"双掷1", "双掷1∧", 9, 6, 0, "", 31},
      {"双掷1", "双掷1○", 1, -1, 0, "左", 6},
      {"温变电灯1", "温变电灯1∧", 0, -1, 0, "", 32},
      {"电阻测试1", "电阻测试1∧", 0, -1, 0, "", 34},
      {"电热烧瓶1", "电热烧瓶1∨", 0, -1, 0, "", 34},
      {"电阻箱1", "电阻箱1∧", 0, -1, 0, "", 35},
      {"变阻器1", "变阻器1○", 0, 0, 1, "", 37},
      {"变阻器1", "变阻器1∧", 0, 4, 0, "", 36},
      {"变阻器1", "变阻器1∨", 0, 5, 0, "", 44},
      {"变阻器1", "变阻器1∧", 0, -1, 0, "", 36},
      {"理想电流表1", "理想电流表1∨", 0, -1, 0, "", 49},
      {"电流计1", "电流计1○", 0, -1, 0, "", 0},
      {"电动机1", "电动机1∧", 0, -1, 0, "", 45},
      {"接线柱1", "接线柱1∧", 0, -1, 0, "", 0},
  };
  for (const SymbolRow& r : rows) {
    SCOPED_TRACE(r.terminal + std::string(" ") + std::to_string(r.picture));
    lead_marks.clear();
    if (r.variant >= 0) lead_marks = {DiagramLeadMark{r.id, r.variant, 1, 0}};
    records = {record(r.id, "", 0, r.state)};
    canvas.calls.clear();
    draw(r.terminal, 0, 0, 96, 56, 0, r.lead, r.side);
    const Calls pictures = calls_of(canvas, "picture");
    if (r.picture == 0) {
      EXPECT_TRUE(pictures.empty());
    } else {
      ASSERT_EQ(pictures.size(), 1u);
      EXPECT_EQ(pictures[0].substr(0, 18),
                std::string("diagram_symbol_") + (r.picture < 10 ? "0" : "") + std::to_string(r.picture) + " ");
    }
  }
}

TEST_F(LeafTest, DoubleThrowLabelFollowsItsThirdLead) {
  lead_marks = {DiagramLeadMark{"双掷1", 0, 0, 0}};
  records = {record("双掷1", "K1", 1, 1)};
  draw("双掷1○", 0, 0, 96, 56, 0, 0, "左");
  EXPECT_EQ(calls_of(canvas, "text")[0], "52 2 K");  // cx + 4
  canvas.calls.clear();
  draw("双掷1○", 0, 0, 96, 56, 0, 1, "左");
  EXPECT_EQ(calls_of(canvas, "text")[0], "31 2 K");  // cx - 10 - W
}

TEST_F(LeafTest, DiodeBySourceAndMultimeterByItsDial) {
  inputs.diagram_source = DiagramSource::kBoard;
  draw("二极管1∨", 0, 0, 96, 56);
  EXPECT_EQ(calls_of(canvas, "picture")[0].substr(0, 17), "diagram_symbol_59");
  // The dial is read at multimeter_index when it names this multimeter; a
  // multimeter whose id holds a mark is drawn under its name of its own.
  const std::pair<std::string, std::string> ids_and_leaves[] = {{"多用表1", "多用表1"}, {"多用表1◎", "多用表1※2"}};
  for (const auto& [id, leaf] : ids_and_leaves) {
    SCOPED_TRACE(to_utf8(id));
    area_components = {record("电阻1", "", 0, 18), record(id, "", 0, 8)};
    inputs.multimeter_index = 2;
    records = {record(leaf, "", 0, 1)};
    canvas.calls.clear();
    draw(leaf + "∧", 0, 0, 96, 56);
    EXPECT_EQ(calls_of(canvas, "picture")[0].substr(0, 17), "diagram_symbol_50");
    // An index that names another record, or nothing: the leaf's own record.
    for (int index : {1, 0, 9, -3}) {
      inputs.multimeter_index = index;
      canvas.calls.clear();
      draw(leaf + "∧", 0, 0, 96, 56);
      EXPECT_EQ(calls_of(canvas, "picture")[0].substr(0, 17), "diagram_symbol_52") << index;
    }
  }
}

// Long labels on an 800 x 600 recording canvas (6 pixels a byte, a font's
// reach its size and 3) are handed to it only as far as they can reach it:
// from (100, 50) a start of 256 bytes passes its right edge. The font left
// says whether the label has a number, wherever it stands.
TEST(DiagramPrimitives, LongLabelsAreWrittenAsFarAsTheyReachTheCanvas) {
  struct Row {
    const char* what;
    std::string label;
    int x;
    Calls texts;
    int last_size;
  };
  const std::string as = repeated("a", 1 << 20);
  const Row rows[] = {
      {"no digit", "A" + as, 100, {"100 50 A" + repeated("a", 255)}, 11},
      // A short part is written whole wherever it stands.
      {"a digit at its end", as + "1", 100, {"100 50 " + repeated("a", 256), "8388710 53 1"}, 8},
      {"a number part of a megabyte", "R1" + as, 100, {"100 50 R", "110 53 1" + repeated("a", 255)}, 8},
      {"a character across the cut", "a" + repeated("电", 1 << 20), 100, {"100 50 a" + repeated("电", 256)}, 11},
      // Left of its symbol by 3.5 pixels a byte, as the leaf places it: it
      // reaches the canvas after 175,071 bytes of 300,000, which only a walk
      // over them tells, and the canvas walks them itself.
      {"placed left by its length", repeated("a", 300000), 400 - 1050000, {"-1049600 50 " + repeated("a", 300000)}, 11},
      // Right of the canvas by more than its reach: nothing of it is written.
      {"right of the canvas", as, 815, {}, 11},
      // Beyond the canvas's height but within its width and reach (800 and
      // 14 past 700): a start of 256 bytes passes its right edge.
      {"right of the height, within the width", "A" + as, 700, {"700 50 A" + repeated("a", 255)}, 11},
      {"a number part right of the canvas", "R1" + as, 805, {"805 50 R"}, 8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    RecordingCanvas canvas;
    FontSpec font;
    draw_diagram_label(canvas, font, r.label, 1, r.x, 50);
    EXPECT_EQ(calls_of(canvas, "text"), r.texts);
    EXPECT_EQ(canvas.font.size, r.last_size);
  }
}

TEST(DiagramPrimitives, LabelsWithSubscripts) {
  struct Row {
    const char* label;
    int single_byte;
    Calls texts;
    int last_size;
  };
  const Row rows[] = {
      {"", 1, {}, 11},
      {"R12", 1, {"100 50 R", "110 53 12"}, 8},
      // A nought is a digit like any other: the number part starts with it.
      {"R0", 1, {"100 50 R", "110 53 0"}, 8},
      {"R01", 1, {"100 50 R", "110 53 01"}, 8},
      {"电源", 1, {"100 50 电源"}, 11},
      {"电源", 0, {"100 50 电源"}, 9},
  };
  for (const Row& r : rows) {
    RecordingCanvas canvas;
    FontSpec font;
    font.name = "Arial";
    font.bold = 1;
    draw_diagram_label(canvas, font, r.label, r.single_byte, 100, 50);
    EXPECT_EQ(calls_of(canvas, "text"), r.texts) << r.label;
    EXPECT_EQ(canvas.font.size, r.last_size);
    EXPECT_EQ(canvas.font.bold, 0);
    EXPECT_EQ(canvas.font.name, "Arial");
    EXPECT_EQ(font, canvas.font);
  }
}

TEST(DiagramPrimitives, SideFlip) {
  EXPECT_EQ(flip_side_text("左"), "右");
  EXPECT_EQ(flip_side_text("右"), "左");
  EXPECT_EQ(flip_side_text(""), "");
  EXPECT_EQ(flip_side_text("上"), "");
}

}  // namespace
