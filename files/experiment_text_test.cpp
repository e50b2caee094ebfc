#include "files/experiment_text.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/apparatus.h"
#include "model/model.h"
#include "base/gbk.h"
#include "model/testdata/record_printers.h"

namespace {

std::vector<std::pair<std::string, std::string>> shown_messages;
std::vector<int> zeroing_calls;

class FileTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    file_hooks.message = nullptr;
    file_hooks.meter_zeroing_menu = nullptr;
    last_file_message.clear();
    last_file_message_title.clear();
    shown_messages.clear();
    zeroing_calls.clear();
  }
  void TearDown() override {
    file_hooks.message = nullptr;
    file_hooks.meter_zeroing_menu = nullptr;
  }
  static void parse(std::string text, int type) { parse_experiment_text(text, type); }
};

// A component as the reader gives it back: no solve results, label flag from the label.
Component component(const std::string& id, const std::string& kind, const std::string& label, int picture) {
  Component c;
  c.id = id;
  c.kind = kind;
  c.label = label;
  c.label_is_ascii = is_single_byte_text(label);
  c.picture = picture;
  c.reading = 0;
  return c;
}

Annotation annotation(const std::string& text, const std::string& font_name) {
  Annotation a;
  a.x = 12, a.y = -7, a.width = 150, a.height = 40, a.pad_width = 8, a.line_height = 18;
  a.font.name = font_name;
  a.font.size = 14;
  a.font.bold = 1, a.font.italic = 0, a.font.strikeout = 1, a.font.underline = 1;
  a.colour = 0xFF00FF;
  a.text = text;
  return a;
}

// Every field of every record of an experiment, with values the reader keeps.
void fill_experiment() {
  Component source = component("电源1", "电源", "电源", 1);
  source.state = 4, source.x = 100, source.y = 80, source.param1 = 6, source.param2 = 0.1;
  source.param3 = 1e-7, source.param4 = -2.5, source.param5 = 123456789012.5, source.params_hidden = 1;
  Component meter = component("理想电流表1", "流表双", "A1", 39);
  meter.aux_state = 2, meter.param1 = 230.8, meter.probe1_x = -3, meter.probe1_y = 4;
  meter.probe2_x = 5, meter.probe2_y = 6;
  Component multimeter = component("多用表1", "多用表", "多用表1", 70);
  multimeter.probe1_x = 300, multimeter.probe2_y = 310;
  Component flask = component("电热烧瓶1", "电热烧瓶", "R2", 90);
  flask.state = 0, flask.param5 = kFlaskRoomTemperature;  // the writer saves the oil at room temperature
  experiment.components = {source, meter, multimeter, flask, component("电动机1", "电动机", "M1", 33)};
  experiment.wires = {Wire{0, {{10, 20}, {30, -40}}, 255, "电源1∧", "理想电流表1∨"}, Wire{0, {}, 0, "", ""}};
  experiment.annotations = {annotation("第一行\r\n第二行", "宋体"), annotation("", "Arial")};
  experiment.arrows = {Arrow{0, 255, 10, 3, 1, 2, 0, -40}};
}

void fill_board() {
  board.board_elements = {component("电源1", "电源", "E", 3), component("变阻器2", "变阻器", "R1", 29)};
  board.board_elements[1].state = 3;
  board.board_elements[1].x = 4;
  board.board_wires = {Wire{1, {{1, 2}, {1, 5}, {4, 5}}, 0, "", ""}, Wire{7, {{4, 5}}, 128, "", ""}};
  BoardNode node;
  node.position = {1, 2}, node.junction = 1;
  node.start_wire_ids = {1};
  node.end_wire_ids = {7};
  node.terminals = {"电源1∧", "变阻器2右∧"};
  BoardNode bare;
  bare.position = {4, 5};
  bare.start_wire_ids = {1, 7};
  board.board_nodes = {node, bare};
  board.board_annotations = {annotation("手绘", "华文中宋")};
  board.board_arrows = {Arrow{0, 1, 20, 4, -30, 60, 90, 0}};
}

TEST_F(FileTextTest, WritesTheRecordsExactly) {
  experiment.components = {component("电源1", "电源", "电源", 1)};
  experiment.components[0].state = 4;
  experiment.components[0].param1 = 6;
  experiment.components[0].param2 = 1e-7;
  experiment.wires = {Wire{0, {{10, 20}, {30, 40}}, 255, "电源1∧", ""}};
  experiment.annotations = {annotation("a\r\nb", "宋体")};
  experiment.arrows = {Arrow{1, 255, 10, 3, 1, 2, 3, -4}};
  EXPECT_EQ(build_experiment_text(1),
            "电源1■电源■4■0■0■0■6■1e-007■0■0■0■假■0■0■0■0■电源■1■5.7■‖"
            "电源1∧⊙⊙10|20┇30|40┇⊙255⊙0⊙‖"
            "12★-7★150★40★8★18★宋体★14★真★假★真★真★16711935★a\r\nb★‖"
            "255●10●3●1●2●3●-4●‖");
  fill_board();
  board.board_elements.resize(0);
  board.board_wires.resize(0);
  board.board_annotations.resize(0);
  board.board_arrows.resize(0);
  EXPECT_EQ(build_experiment_text(2), "1┇2▲真▲1┇▲7┇▲电源1∧┇变阻器2右∧┇▲‖4┇5▲假▲1┇7┇▲▲▲‖");
}

TEST_F(FileTextTest, EmptyModelsAndUnknownTypes) {
  EXPECT_EQ(build_experiment_text(1), "");
  EXPECT_EQ(build_experiment_text(2), "");
  fill_experiment();
  EXPECT_EQ(build_experiment_text(0), "");
  EXPECT_EQ(build_experiment_text(3), "");
  init_global_data();
  parse("", 1);
  parse("", 2);
  parse(build_experiment_text(1), 3);
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_EQ(last_file_message, "");
}

TEST_F(FileTextTest, ExperimentRoundTripsEveryField) {
  fill_experiment();
  ExperimentState saved = experiment;
  std::string text = build_experiment_text(1);
  init_global_data();
  parse(text, 1);
  EXPECT_TRUE(same_records(experiment.components, saved.components));
  EXPECT_TRUE(same_records(experiment.wires, saved.wires));
  EXPECT_TRUE(same_records(experiment.annotations, saved.annotations));
  EXPECT_TRUE(same_records(experiment.arrows, saved.arrows));
  EXPECT_EQ(experiment.multimeter_index, 3);
  EXPECT_EQ(build_experiment_text(1), text);
  EXPECT_TRUE(board.board_elements.empty()) << "an experiment never reaches the board";
}

TEST_F(FileTextTest, HandDrawingRoundTripsEveryField) {
  fill_board();
  BoardState saved = board;
  std::string text = build_experiment_text(2);
  init_global_data();
  parse(text, 2);
  EXPECT_TRUE(same_records(board.board_elements, saved.board_elements));
  EXPECT_TRUE(same_records(board.board_wires, saved.board_wires));
  EXPECT_TRUE(same_records(board.board_nodes, saved.board_nodes));
  EXPECT_TRUE(same_records(board.board_annotations, saved.board_annotations));
  EXPECT_TRUE(same_records(board.board_arrows, saved.board_arrows));
  EXPECT_EQ(board.board_wire_counter, 7);
  EXPECT_EQ(board.board_serial_counters[kSlotPowerSupply], 1);
  EXPECT_EQ(board.board_serial_counters[kSlotRheostat], 2);
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_EQ(experiment.serial_counters[kSlotRheostat], 0);
}

TEST_F(FileTextTest, WhatTheFileDoesNotKeep) {
  Component flask = component("电热烧瓶1", "电热烧瓶", "R1", 90);
  flask.state = 1, flask.param5 = 65, flask.current = 2, flask.voltage = 3, flask.reading = 4;
  flask.in_circuit = 1;
  flask.label_is_ascii = 0;  // stale flag: recomputed
  experiment.components = {flask};
  Annotation slanted = annotation("x", "宋体");
  slanted.font.angle = 90;
  experiment.annotations = {slanted};
  experiment.arrows = {Arrow{1, 7, 10, 3, 1, 2, 3, 4}};
  parse(build_experiment_text(1), 1);
  ASSERT_EQ(experiment.components.size(), 2u);
  const Component& back = experiment.components[1];
  EXPECT_EQ(back.state, 0);
  EXPECT_EQ(back.param5, 20) << "a file saves a flask's oil at room temperature, 20 degrees";
  EXPECT_EQ(back.current, 0);
  EXPECT_EQ(back.voltage, 0);
  EXPECT_EQ(back.reading, 0);
  EXPECT_EQ(back.in_circuit, 0);
  EXPECT_EQ(back.label_is_ascii, 1);
  EXPECT_EQ(experiment.annotations[1].font.angle, 0);
  EXPECT_TRUE(same_record(experiment.arrows[1], Arrow{0, 7, 10, 3, 1, 2, 3, 4}));
}

TEST_F(FileTextTest, OlderComponentRecords) {
  struct Case {
    int type;
    std::string record;
    std::string label;
    int picture;
  };
  const std::string sixteen = "■0■0■1■2■0■0■0■0■0■假■0■0■0■0■";
  const Case cases[] = {
      {1, "电阻3■电阻" + sixteen + "‖", "电阻3", 0},         {1, "电动机2■电动机" + sixteen + "‖", "电动机2", 16},
      {2, "电动机2■电动机" + sixteen + "‖", "电动机2", 0},   {1, "电阻3■电阻" + sixteen + "R3■‖", "R3", 0},
      {1, "电阻3■电阻" + sixteen + "R3■25■‖", "R3", 27},     {2, "电阻3■电阻" + sixteen + "R3■25■‖", "R3", 25},
      {1, "电阻3■电阻" + sixteen + "R3■25■5.7■‖", "R3", 25}, {1, "电阻3■电阻" + sixteen + "R3■25■5.7■more■‖", "R3", 25},
  };
  for (const Case& c : cases) {
    init_global_data();
    parse(c.record, c.type);
    const auto& list = c.type == 1 ? experiment.components : board.board_elements;
    ASSERT_EQ(list.size(), 1u) << c.record;
    EXPECT_EQ(list[0].label, c.label) << c.record;
    EXPECT_EQ(list[0].picture, c.picture) << c.record;
    EXPECT_EQ(list[0].x, 1);
    EXPECT_EQ(list[0].y, 2);
  }
}

TEST_F(FileTextTest, OldKindsAndMeterNeedles) {
  struct Case {
    std::string kind_in, kind_out;
    std::string aux_in, param1_in;
    int aux_out;
    double param1_out;
  };
  const Case cases[] = {
      {"单流计", "流计单", "0", "0", 1, 230.8},
      {"单流表", "流表单", "0", "12", 1, 230.8},
      {"双流表", "流表双", "2", "0", 2, 230.8},
      {"单压表", "压表单", "3", "5", 1, 230.8},
      {"双压表", "压表双", "0", "230.8", 1, 230.8},
      {"流计单", "流计单", "0", "0.00000005", 1, 230.8},
      {"电阻", "电阻", "0", "7", 0, 7},
  };
  for (const Case& c : cases) {
    init_global_data();
    parse("理想表1■" + c.kind_in + "■0■" + c.aux_in + "■0■0■" + c.param1_in + "■0■0■0■0■假■0■0■0■0■A1■39■5.7■‖", 1);
    ASSERT_EQ(experiment.components.size(), 1u);
    const Component& m = experiment.components[0];
    EXPECT_EQ(m.kind, c.kind_out);
    EXPECT_EQ(m.aux_state, c.aux_out) << c.kind_in;
    EXPECT_DOUBLE_EQ(m.param1, c.param1_out) << c.kind_in;
    EXPECT_EQ(prefs.meters_need_zeroing, 0) << c.kind_in;
  }
  // On the board the needles are not touched.
  init_global_data();
  parse("理想电流表1■双流表■0■0■0■0■0■0■0■0■0■假■0■0■0■0■A1■39■5.7■‖", 2);
  EXPECT_EQ(board.board_elements[0].kind, "流表双");
  EXPECT_EQ(board.board_elements[0].aux_state, 0);
  EXPECT_EQ(board.board_elements[0].param1, 0);
}

TEST_F(FileTextTest, AMeterWithAZeroErrorSwitchesToZeroingByHand) {
  file_hooks.meter_zeroing_menu = [](int need) { zeroing_calls.push_back(need); };
  const std::string meter = "理想电流表1■流表双■0■1■0■0■232.3■0■0■0■0■假■0■0■0■0■A1■39■5.7■‖";
  parse(meter + meter, 1);
  EXPECT_EQ(prefs.meters_need_zeroing, 1);
  EXPECT_EQ(zeroing_calls, std::vector<int>{1});
  EXPECT_DOUBLE_EQ(experiment.components[0].param1, 232.3);

  // Nor does an experiment file touch the preference.
  init_global_data();
  zeroing_calls.clear();
  parse(meter, 2);
  EXPECT_EQ(prefs.meters_need_zeroing, 0);
  EXPECT_TRUE(zeroing_calls.empty());
}

TEST_F(FileTextTest, AnOldVersionRecordStopsTheReading) {
  const std::string good = "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖";
  const std::string old = "电阻2■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■‖";  // 15 fields
  parse(good + "1●2●3●4●5●6●7●‖" + old + good + "8●2●3●4●5●6●7●‖", 1);
  EXPECT_EQ(last_file_message, "这是以前版本的实验文件，3.7版后不再兼容。");
  EXPECT_EQ(last_file_message_title, "提示");
  EXPECT_EQ(experiment.components.size(), 1u);
  ASSERT_EQ(experiment.arrows.size(), 1u);
  EXPECT_EQ(experiment.arrows[0].colour, 1);

  file_hooks.message = [](const std::string& text, const std::string& title) {
    shown_messages.push_back({text, title});
  };
  parse(old, 2);
  ASSERT_EQ(shown_messages.size(), 1u);
  EXPECT_EQ(shown_messages[0].first, "这是以前版本的实验文件，3.7版后不再兼容。");
  EXPECT_EQ(shown_messages[0].second, "提示");
}

TEST_F(FileTextTest, OlderAndShorterWireRecords) {
  parse(
      "a∧◎b∨◎1|2┇◎5◎‖"     // old separator, 4 fields
      "⊙⊙⊙0⊙3⊙‖"           // both ends free, no points
      "a∧⊙b∨⊙⊙1⊙9⊙x⊙‖"     // 6 fields: id 0
      "a∧⊙b∨⊙‖"            // too short: skipped
      "a∧⊙⊙7┇8|┇|9┇⊙2⊙‖",  // points without one coordinate
      2);
  ASSERT_EQ(board.board_wires.size(), 4u);
  EXPECT_TRUE(same_record(board.board_wires[0], Wire{0, {{1, 2}}, 5, "a∧", "b∨"}));
  EXPECT_TRUE(same_record(board.board_wires[1], Wire{3, {}, 0, "", ""}));
  EXPECT_EQ(board.board_wires[2].id, 0);
  EXPECT_EQ(board.board_wires[3].points, (std::vector<Point>{{7, 0}, {8, 0}, {0, 9}}));
  EXPECT_EQ(board.board_wire_counter, 3);
}

TEST_F(FileTextTest, ShortNodeAnnotationAndArrowRecordsDoNotFail) {
  parse(
      "1┇▲‖"
      "5★6★‖"
      "9●‖"
      "★‖"
      "▲‖",
      2);
  ASSERT_EQ(board.board_nodes.size(), 2u);
  EXPECT_EQ(board.board_nodes[0].position.x, 1);
  EXPECT_TRUE(board.board_nodes[0].terminals.empty());
  ASSERT_EQ(board.board_annotations.size(), 2u);
  EXPECT_EQ(board.board_annotations[0].x, 5);
  EXPECT_EQ(board.board_annotations[0].y, 6);
  EXPECT_EQ(board.board_annotations[0].font.name, "宋体");
  EXPECT_EQ(board.board_annotations[0].font.size, 9);
  EXPECT_EQ(board.board_annotations[0].text, "");
  ASSERT_EQ(board.board_arrows.size(), 1u);
  EXPECT_TRUE(same_record(board.board_arrows[0], Arrow{0, 9, 0, 0, 0, 0, 0, 0}));
  // In an experiment a node record is not a record at all.
  parse("1┇2▲假▲▲▲▲‖", 1);
  EXPECT_TRUE(experiment.components.empty() && experiment.wires.empty() && experiment.annotations.empty());
}

TEST_F(FileTextTest, SerialCountersFollowTheIds) {
  struct Case {
    std::string id;
    int slot;
    int number;
  };
  const Case cases[] = {
      {"电源1", kSlotPowerSupply, 1},
      {"开关4", kSlotSwitch, 4},
      {"电灯2", kSlotLamp, 2},
      {"电阻测试3", kSlotTestStand, 3},
      {"电阻箱12", kSlotResistanceBox, 12},
      {"电阻5", kSlotResistor, 5},
      {"变阻器6", kSlotRheostat, 6},
      {"电动机7", kSlotMotor, 7},
      {"理想电流表3", kSlotAmmeter, 3},
      {"电流表8", kSlotAmmeter, 8},
      {"理想电压表9", kSlotVoltmeter, 9},
      {"理想电流计2", kSlotGalvanometer, 2},
      {"双掷开关2", kSlotDoubleThrow, 2},
      {"电铃3", kSlotBell, 3},
      {"二极管1", kSlotDiode, 1},
      {"接线柱11", kSlotTerminalPost, 11},
      {"温变电灯1", kSlotThermalLamp, 1},
      {"电热烧瓶4", kSlotFlask, 4},
      {"电阻2.9", kSlotResistor, 2},
  };
  for (const Case& c : cases) {
    init_global_data();
    experiment.serial_counters[c.slot] = 1;
    parse(c.id + "■x■0■0■0■0■0■0■0■0■0■假■0■0■0■0■L■1■5.7■‖", 1);
    for (int slot = 1; slot <= 18; ++slot)
      EXPECT_EQ(experiment.serial_counters[slot], slot == c.slot ? std::max(1, c.number) : 0) << c.id << " " << slot;
  }
  // Counters are raised, never lowered, and an unknown id raises nothing.
  init_global_data();
  parse(
      "电阻9■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R9■25■5.7■‖"
      "电阻2■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R2■25■5.7■‖"
      "灯泡5■电灯■0■0■0■0■0■0■0■0■0■假■0■0■0■0■L5■21■5.7■‖",
      1);
  EXPECT_EQ(experiment.serial_counters[kSlotResistor], 9);
  EXPECT_EQ(experiment.serial_counters[kSlotLamp], 0);
}

TEST_F(FileTextTest, TheMultimeterCounterIsItsSerial) {
  experiment.serial_counters[kSlotMultimeter] = 5;
  parse("多用表2■多用表■0■0■0■0■0■0■0■0■0■假■0■0■0■0■多用表2■70■5.7■‖", 1);
  EXPECT_EQ(experiment.serial_counters[kSlotMultimeter], 2);
  // An id without a number still marks that a multimeter exists.
  init_global_data();
  parse("多用表■多用表■0■0■0■0■0■0■0■0■0■假■0■0■0■0■多用表■70■5.7■‖", 1);
  EXPECT_EQ(experiment.serial_counters[kSlotMultimeter], 1);
}

TEST_F(FileTextTest, BoardCountersAndTheMultimeterIndex) {
  // Kinds without a board slot must not reach past the board's counters.
  parse(
      "电热烧瓶3■电热烧瓶■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R3■1■5.7■‖"
      "电阻测试4■电阻测试■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R4■1■5.7■‖"
      "接线柱6■接线柱■0■0■0■0■0■0■0■0■0■假■0■0■0■0■接线柱6■1■5.7■‖"
      "多用表2■多用表■0■0■0■0■0■0■0■0■0■假■0■0■0■0■多用表2■1■5.7■‖",
      2);
  EXPECT_EQ(board.board_elements.size(), 4u);
  EXPECT_EQ(board.board_serial_counters[kSlotTerminalPost], 6);
  EXPECT_EQ(board.board_serial_counters[kSlotMultimeter], 2);
  EXPECT_EQ(experiment.multimeter_index, 0);

  parse(
      "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖"
      "温变电灯1■温变电灯■0■0■0■0■0■0■0■0■0■假■0■0■0■0■L1■21■5.7■‖"
      "多用表1■多用表■0■0■0■0■0■0■0■0■0■假■0■0■0■0■多用表1■70■5.7■‖",
      1);
  EXPECT_EQ(experiment.multimeter_index, 3);
  EXPECT_EQ(experiment.thermal_lamp_present, 1);
}

TEST_F(FileTextTest, LabelFlagFollowsTheLabel) {
  parse(
      "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖"
      "电阻2■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■电阻R2■25■5.7■‖"
      "电阻3■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■■25■5.7■‖",
      1);
  EXPECT_EQ(experiment.components[0].label_is_ascii, 1);
  EXPECT_EQ(experiment.components[1].label_is_ascii, 0);
  EXPECT_EQ(experiment.components[2].label, "");
  EXPECT_EQ(experiment.components[2].label_is_ascii, 1);
}

TEST_F(FileTextTest, AbsurdNumbersAreClampedAndKept) {
  parse(
      "电源99999999999■电源■1e300■-99999999999■2147483648■-1e50■1e999■-1e999■nan■inf■1e308■"
      "假■１２■0x10■--3■.5■R■99999999999■5.7■‖"
      "a⊙b⊙99999999999|-99999999999┇⊙1e20⊙5⊙‖"
      "1e20★0★0★0★0★0★宋体★-1e20★假★假★假★假★0★t★‖",
      1);
  ASSERT_EQ(experiment.components.size(), 1u);
  const Component& c = experiment.components[0];
  EXPECT_EQ(c.state, 1000000000);
  EXPECT_EQ(c.aux_state, -1000000000);
  EXPECT_EQ(c.x, 1000000000);
  EXPECT_EQ(c.y, -1000000000);
  EXPECT_EQ(c.param1, 0) << "an infinite real reads as 0";
  EXPECT_EQ(c.param2, 0);
  EXPECT_EQ(c.param3, 0);
  EXPECT_EQ(c.param4, 0);
  EXPECT_EQ(c.param5, 1e308);
  EXPECT_EQ(c.probe1_x, 12) << "full-width digits";
  EXPECT_EQ(c.probe1_y, 0);
  EXPECT_EQ(c.probe2_x, 0);
  EXPECT_EQ(c.probe2_y, 0);
  EXPECT_EQ(c.picture, 1000000000);
  EXPECT_EQ(experiment.serial_counters[kSlotPowerSupply], 1000000000);
  EXPECT_EQ(experiment.wires[0].points, (std::vector<Point>{{1000000000, -1000000000}}));
  EXPECT_EQ(experiment.wires[0].colour, 1000000000);
  EXPECT_EQ(experiment.annotations[0].x, 1000000000);
  EXPECT_EQ(experiment.annotations[0].font.size, -1000000000);

  // What was read is kept and survives another save.
  ExperimentState read = experiment;
  std::string text = build_experiment_text(1);
  init_global_data();
  parse(text, 1);
  EXPECT_TRUE(same_records(experiment.components, read.components));
  EXPECT_TRUE(same_records(experiment.wires, read.wires));
  EXPECT_TRUE(same_records(experiment.annotations, read.annotations));
}

// Board positions are grid columns and rows; a crafted file's far-off ones are
// brought to the edge of what a board can reach, so drawing them cannot
// overflow. The same numbers in an experiment are pixels and stay as read.
TEST_F(FileTextTest, BoardPositionsAreKeptWithinTheGrid) {
  const std::string records =
      "R1■电阻■0■0■1000000000■-1000000000■0■0■0■0■0■假■0■0■0■0■‖"
      "a⊙b⊙0|0┇1000000000|-99999999999┇-7|100000┇⊙0⊙3⊙‖"
      "1000000000┇-1000000000▲真▲3┇▲▲▲‖";
  parse(records, kHandDrawingFile);
  ASSERT_EQ(board.board_elements.size(), 1u);
  EXPECT_EQ(board.board_elements[0].x, kBoardGridLimit);
  EXPECT_EQ(board.board_elements[0].y, -kBoardGridLimit);
  ASSERT_EQ(board.board_wires.size(), 1u);
  EXPECT_EQ(board.board_wires[0].points,
            (std::vector<Point>{{0, 0}, {kBoardGridLimit, -kBoardGridLimit}, {-7, kBoardGridLimit}}));
  ASSERT_EQ(board.board_nodes.size(), 1u);
  EXPECT_EQ(board.board_nodes[0].position, (Point{kBoardGridLimit, -kBoardGridLimit}));

  BoardState read = board;
  std::string text = build_experiment_text(kHandDrawingFile);
  init_global_data();
  parse(text, kHandDrawingFile);
  EXPECT_TRUE(same_records(board.board_elements, read.board_elements));
  EXPECT_TRUE(same_records(board.board_wires, read.board_wires));
  EXPECT_TRUE(same_records(board.board_nodes, read.board_nodes));

  init_global_data();
  parse(records, kExperimentFile);
  ASSERT_EQ(experiment.components.size(), 1u);
  EXPECT_EQ(experiment.components[0].x, 1000000000);
  EXPECT_EQ(experiment.wires[0].points[1], (Point{1000000000, -1000000000}));
}

TEST_F(FileTextTest, OnlyANodeRecordMarksAHandDrawing) {
  const std::pair<const char*, int> cases[] = {
      {"1┇2▲真▲▲▲▲‖", 1},
      {"电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖3┇4▲假▲1┇▲▲▲‖", 1},
      {"电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R▲1■25■5.7■‖", 0},  // an old unescaped label
      {"a⊙b▲⊙⊙0⊙‖", 0},
      {"0★0★0★0★0★0★宋体★9★假★假★假★假★0★三角▲★‖", 0},
      {"0●0●0●0●0●0●0●‖", 0},
      {"", 0},
  };
  for (const auto& [text, nodes] : cases) EXPECT_EQ(holds_board_nodes(text), nodes) << to_utf8(text);
}

// A text written before files named their type is an experiment's when it
// holds a record the board never writes; records the board could have written
// decide nothing.
TEST_F(FileTextTest, RecordsTheBoardNeverWritesMarkAnExperiment) {
  const std::pair<std::string, int> cases[] = {
      {"电阻1■电阻%R1■13■5.7■‖", 1},  // the experiment's resistor picture
      {"电阻1■电阻%R1■25■5.7■‖", 0},  // the board's resistor codes
      {"电阻1■电阻%R1■26■5.7■‖", 0},
      {"变阻器1■变阻器%R1■58■5.7■‖", 0},  // the last code an element carries
      {"变阻器1■变阻器%R1■59■5.7■‖", 1},
      {"电源1■电源%电源■28■5.7■‖", 0},    // 28 is a board code too: undecided
      {"双流表1■双流表%A1■39■5.7■‖", 0},  // an old kind name, read as 流表双
      {"双流表1■双流表%A1■23■5.7■‖", 1},
      {"多用表1■多用表%多用表1■0■5.7■‖", 1},  // kinds the board does not place
      {"温变电灯1■温变电灯%L1■21■5.7■‖", 1},
      {"电阻1■电阻%R1■13■‖", 1},              // 18 fields
      {"电阻1■电阻%‖", 0},                    // 16 fields: too old to say
      {"电源1∧⊙电阻1∨⊙120|320┇⊙255⊙0⊙‖", 1},  // the experiment's wires are numbered 0
      {"电源1∧⊙电阻1∨⊙⊙0⊙3⊙‖", 0},
      {"a◎b◎◎0◎‖", 1},  // an older wire without a number
      {"0★0★0★0★0★0★宋体★9★假★假★假★假★0★三角★‖0●0●0●0●0●0●0●‖", 0},
      {"", 0},
  };
  for (auto [text, experiment_only] : cases) {
    const size_t at = text.find('%');
    if (at != std::string::npos) text.replace(at, 1, "■0■0■0■0■0■0■0■0■0■假■0■0■0■0■");
    EXPECT_EQ(holds_experiment_records(text), experiment_only) << to_utf8(text);
  }
}

// Texts a user can type, every record and list separator among them.
const std::vector<std::string> kAwkwardTexts = {
    "‖",
    "■",
    "⊙",
    "◎",
    "▲",
    "★",
    "●",
    "┇",
    "|",
    "※",
    "※0",
    "※1■",
    "※※",
    "※x",
    "a※",
    "R1‖R2■R3⊙R4◎R5▲R6★R7●R8┇R9|",
    "第一行\r\n第二行\r\n",
    "\r\n",
    "5.7",
    "真",
    "",
    " ",
    "‖‖‖",
    "★\r\n★",
};

TEST_F(FileTextTest, EveryTypedTextRoundTrips) {
  for (const std::string& t : kAwkwardTexts) {
    init_global_data();
    Component c = component("电阻1" + t, "电阻" + t, "R" + t, 25);
    experiment.components = {c};
    experiment.wires = {Wire{0, {{1, 2}}, 3, "电阻1∧" + t, t}};
    experiment.annotations = {annotation(t, "宋体" + t)};
    experiment.arrows = {Arrow{0, 1, 2, 3, 4, 5, 6, 7}};
    ExperimentState saved = experiment;
    std::string text = build_experiment_text(1);
    init_global_data();
    parse(text, 1);
    EXPECT_TRUE(same_records(experiment.components, saved.components)) << to_utf8(t);
    EXPECT_TRUE(same_records(experiment.wires, saved.wires)) << to_utf8(t);
    EXPECT_TRUE(same_records(experiment.annotations, saved.annotations)) << to_utf8(t);
    EXPECT_TRUE(same_records(experiment.arrows, saved.arrows)) << to_utf8(t);

    init_global_data();
    board.board_elements = {c};
    BoardNode node;
    node.start_wire_ids = {1};
    node.terminals = {t + "∧", "x" + t};
    board.board_nodes = {node};
    board.board_annotations = {annotation(t, "宋体")};
    BoardState board_saved = board;
    std::string board_text = build_experiment_text(2);
    init_global_data();
    parse(board_text, 2);
    EXPECT_TRUE(same_records(board.board_elements, board_saved.board_elements)) << to_utf8(t);
    EXPECT_TRUE(same_records(board.board_nodes, board_saved.board_nodes)) << to_utf8(t);
    EXPECT_TRUE(same_records(board.board_annotations, board_saved.board_annotations)) << to_utf8(t);
  }
}

TEST_F(FileTextTest, OnlyTextsThatNeedItAreWrittenDifferently) {
  experiment.annotations = {annotation("电压表读数\r\n约 3V", "宋体")};
  std::string plain = build_experiment_text(1);
  EXPECT_EQ(plain, "12★-7★150★40★8★18★宋体★14★真★假★真★真★16711935★电压表读数\r\n约 3V★‖");

  experiment.annotations[0].text = "A★B";
  std::string escaped = build_experiment_text(1);
  EXPECT_EQ(escaped, "※转义‖12★-7★150★40★8★18★宋体★14★真★假★真★真★16711935★A※6B★‖");
}

TEST_F(FileTextTest, OlderFilesReadTheirTextsLiterally) {
  // Without the mark at the front nothing is unescaped, whatever the texts hold.
  parse(
      "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R※1※0■25■5.7■‖"
      "0★0★0★0★0★0★宋体★9★假★假★假★假★0★※转义★‖",
      1);
  EXPECT_EQ(experiment.components[0].label, "R※1※0");
  EXPECT_EQ(experiment.annotations[0].text, "※转义");
  // The mark counts only as the first record.
  init_global_data();
  parse("0●0●0●0●0●0●0●‖※转义‖0★0★0★0★0★0★宋体★9★假★假★假★假★0★※6★‖", 1);
  EXPECT_EQ(experiment.arrows.size(), 1u);
  EXPECT_EQ(experiment.annotations[0].text, "※6");
}

TEST_F(FileTextTest, TrailBytesAreNeverTakenForSeparators) {
  // 啊 ends in A1; with the lead byte of the next character the two bytes look
  // like ■ (啊觥), ⊙ (啊压), ★ (啊铩) and ● (啊瘛); 亅 ends in the byte of "|".
  const std::string tricky = "啊觥啊压啊铩啊瘛亅";
  Component c = component("电阻1", "电阻", tricky, 25);
  experiment.components = {c};
  experiment.wires = {Wire{0, {{1, 2}}, 0, tricky + "∧", "亅∨"}};
  experiment.annotations = {annotation(tricky, tricky)};
  std::string text = build_experiment_text(1);
  EXPECT_EQ(text.find("※"), std::string::npos) << "nothing needed escaping";
  ExperimentState saved = experiment;
  init_global_data();
  parse(text, 1);
  EXPECT_TRUE(same_records(experiment.components, saved.components));
  EXPECT_TRUE(same_records(experiment.wires, saved.wires));
  EXPECT_TRUE(same_records(experiment.annotations, saved.annotations));
  EXPECT_TRUE(experiment.arrows.empty());
}

TEST_F(FileTextTest, ACutOffCharacterDoesNotSwallowASeparator) {
  Component c = component("电阻1", "电阻", "R\xB0", 25);
  experiment.components = {c, component("电阻2", "电阻", "R2", 25)};
  experiment.annotations = {annotation("x\xD6", "宋体")};
  parse(build_experiment_text(1), 1);
  ASSERT_EQ(experiment.components.size(), 4u);
  EXPECT_EQ(experiment.components[2].label, "R?");
  EXPECT_EQ(experiment.components[3].id, "电阻2");
  ASSERT_EQ(experiment.annotations.size(), 2u);
  EXPECT_EQ(experiment.annotations[1].text, "x?");
}

// ---- The byte ranges the file text tells apart ------------------------------------
//
// A byte from 0x81 up leads a character of two bytes (0x81 to 0xFE lead the
// GBK ones, and the reader takes 0xFF as a lead too); a byte below is a
// character of its own (0x80 is the euro sign). The cases stand at both
// edges, every text written out by hand.

const char* const kResistorFields = "电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■";
const char* const kAnnotationFields = "12★-7★150★40★8★18★宋体★14★真★假★真★真★16711935★";

// A text's last byte that leads a character has lost its second byte: kept,
// it would take the first byte of the separator after it as its second, and
// the field would swallow the next one. It is written as '?'.
TEST_F(FileTextTest, ALastByteIsCutOffFromTheLeadRangeOnly) {
  const struct {
    const char* name;
    std::string ending;   // the last bytes of a label and of an annotation's text
    std::string written;  // what the file holds and a read gives back
  } cases[] = {
      {"Ascii7F", "\x7F", "\x7F"},
      {"Byte80BelowTheLeads", "\x80", "\x80"},
      {"FirstLead81", "\x81", "?"},
      {"LastGbkLeadFE", "\xFE", "?"},
      {"ByteFF", "\xFF", "?"},
      {"Lead81WithItsSecondByte", "\x81\x40", "\x81\x40"},
      {"LeadFEWithItsSecondByte", "\xFE\xFE", "\xFE\xFE"},
      {"ByteFFWithASecondByte", "\xFF" "A", "\xFF" "A"},
      {"LeadBeforeACutOffLead", "\x81\x81\x81", "\x81\x81?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileRecords records;
    records.components = {component("电阻1", "电阻", "R" + c.ending, 25), component("电阻2", "电阻", "R2", 25)};
    records.annotations = {annotation("x" + c.ending, "宋体")};
    const std::string text = build_file_text(records, kExperimentFile);
    EXPECT_EQ(text, std::string("电阻1■") + kResistorFields + "R" + c.written + "■25■5.7■‖" + "电阻2■" + kResistorFields +
                        "R2■25■5.7■‖" + kAnnotationFields + "x" + c.written + "★‖");
    FileRecords read_back = records;
    read_back.components[0] = component("电阻1", "电阻", "R" + c.written, 25);
    read_back.annotations[0].text = "x" + c.written;
    EXPECT_EQ(read_file_text(text, kExperimentFile).records, read_back);
  }
}

// Texts of characters that nothing needs to escape, but whose bytes, paired
// from another byte than the reader pairs them, hold a separator: ■ (A1 F6)
// in "A1 A1 | F6 41" after 0x80, or in "81 A1 | F6 41" if 0x81 stood alone.
// Each is written as it is and read back whole, the wire still a wire (a
// component record so short stops the reading) and the annotation still an
// annotation. Beside them, F6 behind A0 and A2, the bytes either side of the
// separators' lead.
TEST_F(FileTextTest, SeparatorsAreFoundOnlyWhereTheReaderPairsTheBytes) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"Byte80StandsAlone", "\x80\xA1\xA1\xF6" "A"},
      {"Ascii7FStandsAlone", "\x7F\xA1\xA1\xF6" "A"},
      {"Lead81TakesTheNextByte", "\x81\xA1\xF6" "A"},
      {"LeadFETakesTheNextByte", "\xFE\xA1\xF6" "A"},
      {"ByteFFTakesTheNextByte", "\xFF\xA1\xF6" "A"},
      {"TheSeparatorsSecondByteBehindOtherLeads", "\xA0\xF6\xA2\xF6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileRecords records;
    records.wires = {Wire{0, {{1, 2}}, 0, c.text, "b"}};
    records.annotations = {annotation(c.text, "宋体")};
    const std::string text = build_file_text(records, kExperimentFile);
    EXPECT_EQ(text, c.text + "⊙b⊙1|2┇⊙0⊙0⊙‖" + kAnnotationFields + c.text + "★‖");
    const FileTextReading reading = read_file_text(text, kExperimentFile);
    EXPECT_EQ(reading.records, records);
    EXPECT_EQ(reading.stopped_at_old_record, 0);
  }
}

// A record cut off by the file's end after the separators' lead byte is
// still read for what it holds.
TEST_F(FileTextTest, AFileEndingInTheSeparatorsLeadByte) {
  const FileTextReading reading = read_file_text("1●2●3●4●5●6●7●\xA1", kExperimentFile);
  EXPECT_TRUE(same_records(reading.records.arrows, std::vector<Arrow>{Arrow{0, 1, 2, 3, 4, 5, 6, 7}}));
}

// The escape character and the first and last of the characters it stands
// before: ※0 is ※ itself, ※9 the "|" of points; "{" and "}" either side of
// "|" are written as they are.
TEST_F(FileTextTest, TheFirstAndLastEscapeCodesAreWritten) {
  FileRecords records;
  records.annotations = {annotation("{|}※", "宋体")};
  const std::string text = build_file_text(records, kExperimentFile);
  EXPECT_EQ(text, std::string("※转义‖") + kAnnotationFields + "{※9}※0★‖");
  EXPECT_EQ(read_file_text(text, kExperimentFile).records, records);
}

// In an escaped file only ※ followed by a digit 0 to 9 stands for another
// character: the characters either side of the digits and a ※ at a text's
// end are read as they stand, and so is the character after ※ in GBK's order.
TEST_F(FileTextTest, OnlyTheEscapeCharacterAndADigitAreReadAsAnother) {
  const struct {
    const char* name;
    std::string field;
    std::string text;
  } cases[] = {
      {"FirstCode", "※0", "※"},
      {"LastCode", "※9", "|"},
      {"SlashBeforeTheDigits", "※/", "※/"},
      {"ColonAfterTheDigits", "※:", "※:"},
      {"EscapeAtTheEnd", "x※", "x※"},
      {"TheCharacterAfterTheEscape", "→0", "→0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileTextReading reading =
        read_file_text(std::string("※转义‖") + kAnnotationFields + c.field + "★‖", kExperimentFile);
    ASSERT_EQ(reading.records.annotations.size(), 1u);
    EXPECT_EQ(reading.records.annotations[0].text, c.text);
  }
}

// ---- The engine -----------------------------------------------------------------

// Records with a value of its own in every field that a file keeps, each
// beside its text written out by hand, field by field: a field written or read
// in another's place fails. The records are as a read gives them back.
struct FileTextCase {
  const char* name;
  int type;
  FileRecords records;
  std::string text;
};

std::vector<FileTextCase> file_text_cases() {
  Component resistor = component("电阻7", "电阻", "R7", 25);
  resistor.state = 3, resistor.aux_state = 4, resistor.x = 101, resistor.y = 102;
  resistor.param1 = 1.5, resistor.param2 = 2.25, resistor.param3 = 3.125, resistor.param4 = -4.5;
  resistor.param5 = 0.00005, resistor.params_hidden = 1;
  resistor.probe1_x = 11, resistor.probe1_y = 12, resistor.probe2_x = 13, resistor.probe2_y = 14;
  Annotation second = annotation("c", "Arial");
  second.x = 1, second.y = 2, second.width = 3, second.height = 4, second.pad_width = 5, second.line_height = 6;
  second.font.size = 9, second.font.bold = 1, second.font.italic = 0, second.font.strikeout = 1;
  second.font.underline = 0, second.colour = 7;
  Annotation first = annotation("a\r\nb", "宋体");
  first.font.italic = 1, first.font.strikeout = 0, first.font.underline = 0;
  FileTextCase experiment_case{"experiment", kExperimentFile, {}, {}};
  experiment_case.records.components = {resistor, component("电源1", "电源", "电源", 1)};
  experiment_case.records.wires = {Wire{0, {{5, 6}, {7, 8}}, 255, "电阻7∧", "电源1∨"}};
  experiment_case.records.annotations = {first, second};
  experiment_case.records.arrows = {Arrow{0, 65280, 12, 3, -40, 50, 60, -70}};
  experiment_case.text =
      "电阻7■电阻■3■4■101■102■1.5■2.25■3.125■-4.5■5e-005■真■11■12■13■14■R7■25■5.7■‖"
      "电源1■电源■0■0■0■0■0■0■0■0■0■假■0■0■0■0■电源■1■5.7■‖"
      "电阻7∧⊙电源1∨⊙5|6┇7|8┇⊙255⊙0⊙‖"
      "12★-7★150★40★8★18★宋体★14★真★真★假★假★16711935★a\r\nb★‖"
      "1★2★3★4★5★6★Arial★9★真★假★真★假★7★c★‖"
      "65280●12●3●-40●50●60●-70●‖";

  Component rheostat = component("变阻器2", "变阻器", "R1", 29);
  rheostat.state = 3, rheostat.x = 4, rheostat.y = 5;
  BoardNode joint;
  joint.position = {1, 2}, joint.junction = 1;
  joint.start_wire_ids = {1};
  joint.end_wire_ids = {7};
  joint.terminals = {"电源1∧", "变阻器2右∧"};
  BoardNode bare;
  bare.position = {4, 5};
  bare.start_wire_ids = {1, 7};
  FileTextCase board_case{"hand drawing", kHandDrawingFile, {}, {}};
  board_case.records.components = {rheostat};
  board_case.records.wires = {Wire{1, {{1, 2}, {1, 5}}, 0, "", ""}, Wire{7, {{4, 5}}, 128, "", ""}};
  board_case.records.nodes = {joint, bare};
  board_case.records.annotations = {annotation("手绘", "华文中宋")};
  board_case.records.arrows = {Arrow{0, 1, 20, 4, -30, 60, 90, 0}};
  board_case.text =
      "变阻器2■变阻器■3■0■4■5■0■0■0■0■0■假■0■0■0■0■R1■29■5.7■‖"
      "⊙⊙1|2┇1|5┇⊙0⊙1⊙‖"
      "⊙⊙4|5┇⊙128⊙7⊙‖"
      "1┇2▲真▲1┇▲7┇▲电源1∧┇变阻器2右∧┇▲‖"
      "4┇5▲假▲1┇7┇▲▲▲‖"
      "12★-7★150★40★8★18★华文中宋★14★真★假★真★真★16711935★手绘★‖"
      "1●20●4●-30●60●90●0●‖";
  return {experiment_case, board_case};
}

TEST_F(FileTextTest, TheEngineWritesAndReadsEveryFieldInItsPlace) {
  for (const FileTextCase& c : file_text_cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(build_file_text(c.records, c.type), c.text);
    EXPECT_EQ(read_file_text(c.text, c.type).records, c.records);
  }
}

// The engine works on the value it is handed: whatever the text holds, no
// global list, counter, preference, message or hook is touched.
TEST_F(FileTextTest, TheEngineLeavesTheModelAlone) {
  file_hooks.meter_zeroing_menu = [](int need) { zeroing_calls.push_back(need); };
  file_hooks.message = [](const std::string& text, const std::string& title) {
    shown_messages.push_back({text, title});
  };
  const std::string text =
      "理想电流表3■流表双■0■1■0■0■232.3■0■0■0■0■假■0■0■0■0■A1■39■5.7■‖"
      "多用表2■多用表■0■0■0■0■0■0■0■0■0■假■0■0■0■0■多用表2■70■5.7■‖"
      "温变电灯4■温变电灯■0■0■0■0■0■0■0■0■0■假■0■0■0■0■L4■21■5.7■‖"
      "a⊙b⊙⊙0⊙6⊙‖"
      "电阻2■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■‖"  // 15 fields: too old
      "电阻9■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R9■25■5.7■‖";
  for (int type : {kExperimentFile, kHandDrawingFile}) {
    SCOPED_TRACE(type);
    const FileTextReading reading = read_file_text(text, type);
    const bool experiment_file = type == kExperimentFile;
    ASSERT_EQ(reading.records.components.size(), 3u);
    EXPECT_EQ(reading.records.components[0].param1, 232.3);
    EXPECT_EQ(reading.records.wires.size(), 1u);
    EXPECT_EQ(reading.stopped_at_old_record, 1);
    EXPECT_EQ(reading.meters_need_zeroing, experiment_file ? 1 : 0);
    EXPECT_EQ(reading.multimeter_index, experiment_file ? 2 : 0);
    EXPECT_EQ(reading.thermal_lamp_present, experiment_file ? 1 : 0);
    EXPECT_EQ(reading.serial_counters[kSlotAmmeter].number, 3);
    EXPECT_EQ(reading.serial_counters[kSlotMultimeter].number, 2);
    EXPECT_EQ(reading.serial_counters[kSlotThermalLamp].number, 4);
    EXPECT_EQ(reading.serial_counters[kSlotResistor].found, 0) << "the reading stopped before 电阻9";
    EXPECT_EQ(reading.wire_counter.number, 6);
  }
  EXPECT_TRUE(experiment.components.empty() && experiment.wires.empty() && experiment.annotations.empty() &&
              experiment.arrows.empty());
  EXPECT_EQ(experiment.serial_counters, (std::array<int, 19>{}));
  EXPECT_EQ(experiment.multimeter_index, 0);
  EXPECT_EQ(experiment.thermal_lamp_present, 0);
  EXPECT_TRUE(board.board_elements.empty() && board.board_wires.empty() && board.board_nodes.empty() &&
              board.board_annotations.empty() && board.board_arrows.empty());
  EXPECT_EQ(board.board_serial_counters, (std::array<int, 16>{}));
  EXPECT_EQ(board.board_wire_counter, 0);
  EXPECT_EQ(prefs.meters_need_zeroing, 0);
  EXPECT_TRUE(zeroing_calls.empty());
  EXPECT_TRUE(shown_messages.empty());
  EXPECT_EQ(last_file_message, "");

  // A read appends to the lists it is handed, and counts the multimeter's place in them.
  FileRecords lent;
  lent.components = {component("电源1", "电源", "电源", 1)};
  const FileTextReading appended = read_file_text(text, kExperimentFile, lent);
  ASSERT_EQ(appended.records.components.size(), 4u);
  EXPECT_TRUE(same_record(appended.records.components[0], lent.components[0]));
  EXPECT_EQ(appended.multimeter_index, 3);

  experiment.components = {component("电源1", "电源", "电源", 1)};
  const FileRecords empty;
  EXPECT_EQ(build_file_text(empty, kExperimentFile), "") << "the records handed over, not the model's";
}

}  // namespace
