/*
 * Checks the records made from the catalogue against literal values, then the rules its rows must
 * keep, and lastly the set-up and release of the global data. Most tests go through place, which
 * uses the shared experiment's counters and list as the experiment area does, so ids and labels
 * depend on what the same test placed before. The fixture therefore resets the globals and seeds
 * the random numbers before each test. The row test needs no fixture, as it reads only the
 * constant table.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "base/gbk.h"
#include "platform/pictures.h"
#include "platform/random.h"

namespace {
// Places a kind the way the experiment area does: raise the slot, fill, append.
Component& place(const std::string& kind, int x = 0, int y = 0, int source = 1) {
  const CatalogueEntry* e = catalogue_entry(kind);
  // Raised before use, so the first serial is 1. A kind without a row has no slot and gets 1
  // without touching a counter.
  int serial = e ? ++experiment.serial_counters[e->slot] : 1;
  Component c;
  init_component_record(kind, experiment.components, source, serial, x, y, c);
  experiment.components.push_back(c);
  // The reference points into the vector, and the next place may move its elements; finish with
  // it, or copy what is needed, before placing again.
  return experiment.components.back();
}

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    // A fixed seed makes the zero errors drawn in a test the same on every run.
    seed_random(7);
  }
};
}  // namespace

// All cases go into one list, so the expected labels depend on the order of the rows: the thermal
// lamp is L2 because the lamp took L1, and the flask is R4 after three other R parts. A row
// inserted in between renumbers those behind it. The multimeter, with its random needle, and the
// test stand, with its computed values, have tests of their own.
TEST_F(Catalogue, DefaultRecordOfEveryKind) {
  struct Case {
    const char* kind;
    const char* id;
    const char* label;
    int state, aux_state, picture;
    double p1, p2, p3, p4, p5;
    const char* holds = "";  // the facts of the apparatus the values come from
  } cases[] = {
      {"电源", "电源1", "电源", 4, 0, 28, 6, 0, 0, 0, 0, "four dry cells of 1.5 V each: 6 V"},
      {"开关", "开关1", "S1", 0, 0, 3, 0, 0, 0, 0, 0},
      {"电灯", "电灯1", "L1", 0, 0, 5, 0, 10, 0, 6, 0},
      {"温变电灯", "温变电灯1", "L2", 0, 0, 61, 0, 10, 0, 6, 10},
      {"电阻", "电阻1", "R1", 0, 0, 13, 0, 5, 0, 0, 0},
      {"变阻器", "变阻器1", "R2", 50, 0, 14, 0, 50, 0, 0, 0},
      {"电动机", "电动机1", "M1", 0, 0, 16, 0, 18, 0, 6, 2, "rated 6 V at 2 W: 6 x 6 / 2 = 18 ohms"},
      {"流表双", "理想电流表1", "A1", 0, 1, 23, 230.8, 0, 3, 0, 0, "the needle at rest, on the large range of 3 A"},
      {"压表双", "理想电压表1", "V1", 0, 1, 24, 230.8, 0, 0, 15, 0, "the needle at rest, on the large range of 15 V"},
      {"流计单", "理想电流计1", "G1", 0, 1, 20, 230.8, 0, 0.003, 0, 0, "the needle at rest, a full scale of 3 mA"},
      {"电阻箱", "电阻箱1", "R3", 0, 0, 33, 0, 10, 0, 0, 0},
      {"双掷", "双掷开关1", "S2", 0, 0, 35, 0, 0, 0, 0, 0},
      {"电铃", "电铃1", "HA1", 0, 0, 39, 0, 5, 0, 3, 0},
      {"二极管", "二极管1", "D1", 0, 0, 40, 0, 0, 0, 0, 0},
      {"接线柱", "接线柱1", "接线柱1", 0, 0, 0, 0, 0, 0, 0, 0},
      {"电热烧瓶", "电热烧瓶1", "R4", 0, 0, 70, 0, 5, 0, 0, 20,
       "a heater of 5 ohms, the oil at room temperature, 20 degrees"},
  };
  for (const Case& c : cases) {
    const Component& r = place(c.kind);
    SCOPED_TRACE(to_utf8(c.kind) + (*c.holds ? ": " : "") + c.holds);
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.label, c.label);
    EXPECT_EQ(r.label_is_ascii, is_single_byte_text(c.label));
    EXPECT_EQ(r.state, c.state);
    EXPECT_EQ(r.aux_state, c.aux_state);
    EXPECT_EQ(r.picture, c.picture);
    // The meters' bare 230.8 holds only while meters_need_zeroing is not 1.
    EXPECT_DOUBLE_EQ(r.param1, c.p1);
    EXPECT_DOUBLE_EQ(r.param2, c.p2);
    EXPECT_DOUBLE_EQ(r.param3, c.p3);
    EXPECT_DOUBLE_EQ(r.param4, c.p4);
    EXPECT_DOUBLE_EQ(r.param5, c.p5);
  }
  // The flag lives in the experiment, not in a record, so it is checked once, after the thermal
  // lamp's row has been placed.
  EXPECT_EQ(experiment.thermal_lamp_present, 1);
}

TEST_F(Catalogue, LabelsShareLettersAcrossKindsAndFollowRenames) {
  EXPECT_EQ(place("电阻").label, "R1");
  EXPECT_EQ(place("变阻器").label, "R2");
  EXPECT_EQ(place("电阻箱").label, "R3");
  // Renames the rheostat. The next number follows the highest label, 9, and not the count of
  // parts, which would give R4.
  experiment.components[1].label = "R9";
  EXPECT_EQ(place("电阻").label, "R10");
  // A label with no number after the letter counts as 0. With R1, Rx, R3 and R2a in the list the
  // highest is 3, so the next label is R4.
  experiment.components[1].label = "Rx";
  experiment.components[3].label = "R2a";  // counts as 2
  EXPECT_EQ(place("电阻测试").label, "R4");
  // The id serial comes from the counter, not from the labels.
  EXPECT_EQ(experiment.components.back().id, "电阻测试1");
}

TEST_F(Catalogue, SerialComesFromCallerCounter) {
  place("电灯");
  // Emptying the list leaves the counter alone. The second lamp gets a new id, 电灯2, while its
  // label starts again at L1 because labels are numbered from the list.
  experiment.components.clear();
  Component& lamp = place("电灯");
  EXPECT_EQ(lamp.id, "电灯2");
  EXPECT_EQ(lamp.label, "L1");
}

// With zeroing required a new meter rests at 230.8 plus one of eight zero
// errors, and every one of them comes up; the multimeter always gets one of
// its five, never its bare 225.
TEST_F(Catalogue, MeterZeroErrors) {
  prefs.meters_need_zeroing = 0;
  EXPECT_EQ(place("流表双").param1, 230.8);
  prefs.meters_need_zeroing = 1;
  std::set<double> rests;
  // With 200 draws over eight values, missing one is vanishingly unlikely, so the set should hold
  // all eight.
  for (int i = 0; i < 200; ++i) rests.insert(place("压表双").param1);
  // The set compares doubles exactly, so each expected value is written as the sum the code makes,
  // not as its decimal result.
  EXPECT_EQ(rests, (std::set<double>{230.8 - 4.2, 230.8 - 2.4, 230.8 - 3.0, 230.8 + 2.4, 230.8 - 1.2, 230.8 + 1.8,
                                     230.8 + 3.0, 230.8 + 3.6}));
  // Shows why: in binary the sum lands on 226.60000000000002, not on the double nearest to 226.6.
  EXPECT_EQ(230.8 + meter_zero_error(1), 226.60000000000002);
  // Zeroing is switched off to show that the multimeter's error does not depend on it.
  prefs.meters_need_zeroing = 0;
  rests.clear();
  for (int i = 0; i < 100; ++i) {
    experiment.components.clear();
    const Component& m = place("多用表", 100, 50);
    rests.insert(m.param1);
    // The serial goes on rising through the loop although the list is cleared, so the label is
    // compared with the id of the same record and not with a fixed text.
    EXPECT_EQ(m.label, m.id);
    EXPECT_EQ(m.state, 1);
    EXPECT_DOUBLE_EQ(m.param2, 90.0);
    // Relative to the meter at (100, 50) the tips rest at -1 and 77 across, both 348 down.
    EXPECT_EQ(m.probe1_x, 99);
    EXPECT_EQ(m.probe1_y, 398);
    EXPECT_EQ(m.probe2_x, 177);
    EXPECT_EQ(m.probe2_y, 398);
    EXPECT_TRUE(is_no_value(m.reading));
  }
  EXPECT_EQ(rests, (std::set<double>{225.0 - 2.4, 225.0 - 3.0, 225.0 + 2.4, 225.0 - 1.2, 225.0 + 1.8}));
}

TEST_F(Catalogue, TestStandStartsHidden) {
  const Component& s = place("电阻测试");
  // The figure equals 0.5 m divided by a cross-section of pi x 0.05 x 0.05 = 0.007854 square mm,
  // at 1 ohm square mm per metre.
  EXPECT_NEAR(s.param2, 63.662, 1e-3);
  EXPECT_EQ(s.state, 106);
  // The clips stand 322 pixels apart for the 50 cm of wire.
  EXPECT_EQ(s.aux_state, 428);
  EXPECT_EQ(s.params_hidden, 1);
  EXPECT_DOUBLE_EQ(s.param3, 0.1);
  EXPECT_DOUBLE_EQ(s.param4, 50.0);
}

TEST_F(Catalogue, BoardGetsShapeCodesAndKeepsCallerPicture) {
  Component r;
  // The records here are filled without place, so that a picture set beforehand shows whether the
  // call replaces it.
  r.picture = 77;
  init_component_record("电阻", board.board_elements, 0, 1, 3, 4, r);
  EXPECT_EQ(r.picture, 25);
  EXPECT_EQ(r.x, 3);
  Component flask;
  flask.picture = 77;
  init_component_record("电热烧瓶", board.board_elements, 0, 1, 0, 0, flask);
  // The flask has an area picture but board code 0, so a source other than 1 leaves the 77 alone.
  EXPECT_EQ(flask.picture, 77);
  Component post;
  post.picture = 5;
  init_component_record("接线柱", experiment.components, 1, 1, 0, 0, post);
  // The terminal post has 0 in both columns and so keeps the caller's picture even in the
  // experiment area.
  EXPECT_EQ(post.picture, 5);
}

// Each kind is found by its text, numbered in its own serial slot and known
// by its id prefix, so none of these may repeat; a label rule needs its text.
TEST(CatalogueRows, KindsPrefixesAndSlotsAreEachTheirKindsOwn) {
  std::set<std::string> kinds, prefixes;
  std::set<int> slots, board_codes;
  for (const CatalogueEntry& e : catalogue()) {
    SCOPED_TRACE(to_utf8(e.kind));
    EXPECT_TRUE(kinds.insert(e.kind).second);
    EXPECT_TRUE(prefixes.insert(e.id_prefix).second);
    EXPECT_TRUE(slots.insert(e.slot).second);
    // The lookup returns the first row with a matching text, so comparing addresses proves that a
    // row is the one found and not hidden behind an earlier one.
    EXPECT_EQ(catalogue_entry(e.kind), &e);
    EXPECT_EQ(std::string(e.label).empty(), e.label_rule == LabelRule::kId);
    if (e.label_rule == LabelRule::kNumbered) {
      EXPECT_TRUE(is_single_byte_text(e.label));
    }
    // Codes have to be unique only among the kinds the board places: the thermal lamp repeats the
    // lamp's 21 but is not one of them.
    if (e.on_board) {
      EXPECT_TRUE(board_codes.insert(e.board_code).second);
      EXPECT_GE(e.board_code, 1);
      EXPECT_LE(e.board_code, kBoardMaxShapeCode);
    }
    EXPECT_EQ(board_first_shape_code(e.kind), e.on_board ? e.board_code : 0);
  }
  // Together with the lowest and highest slot below, this shows that the slots run from 1 to
  // kSlotFlask without a gap. A kind given a slot after the flask's needs these three checks
  // changed.
  EXPECT_EQ(slots.size(), static_cast<size_t>(kSlotFlask));
  EXPECT_EQ(*slots.begin(), 1);
  EXPECT_EQ(*slots.rbegin(), static_cast<int>(kSlotFlask));
}

TEST_F(Catalogue, InitialGlobals) {
  // The fixture has already run init_global_data once; dirtying a list and a counter first shows
  // that another call resets them.
  experiment.components.push_back(Component{});
  experiment.serial_counters[3] = 4;
  init_global_data();
  EXPECT_TRUE(experiment.components.empty());
  EXPECT_EQ(experiment.selected_component, 0);
  EXPECT_EQ(experiment.multimeter_index, 0);
  for (int s : experiment.serial_counters) EXPECT_EQ(s, 0);
  EXPECT_EQ(mouse.annotation_font.name, "宋体");
  EXPECT_EQ(mouse.annotation_font.size, 9);
  ASSERT_EQ(board.board_wire_draft.points.size(), 1u);
  // With the list empty, both 0 and 1 give nullptr, so a selected_component of 0 finds no part
  // here.
  EXPECT_EQ(at_index(experiment.components, 1), nullptr);
  EXPECT_EQ(at_index(experiment.components, 0), nullptr);
}

TEST_F(Catalogue, EndingTheProgramReleasesEveryListAndPicture) {
  place("电源");
  place("多用表");
  // The wire's ends name the two parts by the ids place has just given them.
  experiment.wires.push_back(Wire{0, {{1, 2}, {3, 4}}, 0xFF, "电源1∧", "多用表1∨"});
  experiment.annotations.push_back(Annotation{});
  experiment.arrows.push_back(Arrow{});
  board.board_elements.push_back(Component{});
  board.board_wires.push_back(Wire{});
  board.board_nodes.push_back(BoardNode{});
  board.board_annotations.push_back(Annotation{});
  board.board_arrows.push_back(Arrow{});
  // Indexes count from 1: the multimeter was placed second.
  experiment.multimeter_index = 2;
  experiment.circuit_hint = "提示：电路畅通。";
  pictures.component_pictures.assign(71, Picture{"component_01", 2, 2, {0, 0, 0, 0}});
  pictures.fire_picture = Picture{"fire", 1, 1, {0}};
  pictures.toolbox_captions.assign(20, Picture{});

  // One call has to empty the experiment, the board and the pictures, which is why each list was
  // given an element first.
  free_global_data();

  EXPECT_TRUE(experiment.components.empty());
  EXPECT_TRUE(experiment.wires.empty());
  EXPECT_TRUE(experiment.annotations.empty());
  EXPECT_TRUE(experiment.arrows.empty());
  EXPECT_TRUE(board.board_elements.empty());
  EXPECT_TRUE(board.board_wires.empty());
  EXPECT_TRUE(board.board_nodes.empty());
  EXPECT_TRUE(board.board_annotations.empty());
  EXPECT_TRUE(board.board_arrows.empty());
  // The index must go with the list: left at 2 it would refer to a part that is gone.
  EXPECT_EQ(experiment.multimeter_index, 0);
  EXPECT_TRUE(experiment.circuit_hint.empty());
  EXPECT_TRUE(pictures.component_pictures.empty());
  EXPECT_TRUE(pictures.fire_picture.empty());
  EXPECT_TRUE(pictures.toolbox_captions.empty());
}
