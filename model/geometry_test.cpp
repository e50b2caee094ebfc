/*
 * Pins the hit tests to exact pixels, mostly in pairs: a point on an edge that must hit and its
 * neighbour that must miss. Most tests add a component to the global experiment and pass its index
 * on, while the wiper and clip tests hand over a component directly. The expected numbers are
 * written out instead of computed from the picture sizes, so a change to a picture's size or a
 * region shows up here.
 */
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <tuple>

#include "model/component_fields.h"
#include "model/model.h"
#include "model/test_kind_names.h"
#include "base/gbk.h"

namespace {
// Returns the new component's 1-based index, which equals the list's size after the push. Parts
// may lie on top of each other, since each hit test looks at one index.
int add(const std::string& kind, int x, int y, int state = 0, int aux = 0, const std::string& id = "X1") {
  Component c;
  c.kind = kind;
  c.id = id;
  c.x = x;
  c.y = y;
  c.state = state;
  c.aux_state = aux;
  experiment.components.push_back(c);
  return static_cast<int>(experiment.components.size());
}

// X, Y is the point pressed and px, py the attachment point expected, both in the experiment
// area's coordinates.
struct Hit {
  int X, Y;
  const char* end;  // nullptr: nothing
  int px, py;
  int range;  // -1 unchanged
};

// The outputs start with values that no expected hit uses, so a miss that wrote to them, or a
// terminal that set a range it should not, is noticed.
void check(int index, const Hit& h) {
  std::string terminal = "unchanged";
  int px = -1, py = -1, range = -1;
  int hit = hit_test_terminal(index, h.X, h.Y, terminal, px, py, &range);
  SCOPED_TRACE(testing::Message() << h.X << "," << h.Y);
  if (!h.end) {
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(terminal, "unchanged");
    EXPECT_EQ(px, -1);
    return;
  }
  ASSERT_EQ(hit, 1);
  EXPECT_EQ(to_utf8(terminal), to_utf8(experiment.components[index - 1].id + h.end));
  EXPECT_EQ(px, h.px);
  EXPECT_EQ(py, h.py);
  EXPECT_EQ(range, h.range);
}

class Geometry : public ::testing::Test {
 protected:
  // The experiment is global and outlives a test, so it is set up afresh each time.
  // MultimeterProbeHandles relies on this when it uses index 1 for its first component.
  void SetUp() override { init_global_data(); }
};
}  // namespace

TEST_F(Geometry, TerminalRegionsAndBoundaries) {
  // The ∧ region is 2 to 42 by 76 to 106 from the corner at (100, 100). The first two points are
  // its opposite corners, and row 207 is one below it.
  int lamp = add("电灯", 100, 100);
  for (const Hit& h : {Hit{102, 176, "∧", 122, 196, -1}, Hit{142, 206, "∧", 122, 196, -1},
                       Hit{142, 207, nullptr, 0, 0, -1}, Hit{248, 216, "∨", 228, 196, -1}})
    check(lamp, h);
  // The 右∨ region is open at the top, so row 36 misses and row 37 hits, while 左∧ takes its own row
  // 36.
  int rheostat = add("变阻器", 0, 0);
  for (const Hit& h : {Hit{150, 36, nullptr, 0, 0, -1}, Hit{150, 37, "右∨", 160, 56, -1},
                       Hit{50, 36, "左∧", 48, 56, -1}, Hit{-11, -8, "左∨", 9, 12, -1}})
    check(rheostat, h);
  // The large-range post is open on the left: column 101 belongs to no post and 102 gives range 2.
  // Column 94 is the last of the small-range post.
  int meter = add("流表双", 0, 0);
  for (const Hit& h : {Hit{101, 130, nullptr, 0, 0, -1}, Hit{102, 130, "∧", 121, 139, 2}, Hit{94, 130, "∧", 74, 139, 1},
                       Hit{9, 119, "∨", 29, 139, 0}})
    check(meter, h);
  int flask = add("电热烧瓶", 0, 0);
  // Column 60 lies in both of the flask's regions, so this holds the order in which they are
  // tried.
  check(flask, {60, 220, "∧", 40, 225, -1});
  // Three cells with aux_state 1: the left end is ∨, and the right end is ∧ at 3 x 72 = 216.
  int supply = add("电源", 0, 0, 3, 1);
  check(supply, {0, 17, "∨", 0, 17, -1});
  check(supply, {216, 17, "∧", 216, 17, -1});
  int stand = add("电阻测试", 10, 0, 106, 428);
  check(stand, {10 + 103, 0, "∧", 10 + 123, 17, -1});
  check(stand, {10 + 474, 37, "∨", 10 + 454, 17, -1});
}

TEST_F(Geometry, TwoLeadAcidCellsHaveSlantedRegions) {
  // The points (120, 40) and (121, 40) lie on either side of the diagonal v = u - 80, and the one
  // on the line goes to ∧.
  int supply = add("电源", 0, 0, 6, 0);
  check(supply, {120, 40, "∧", 116, 60, -1});
  check(supply, {121, 40, "∨", 138, 47, -1});
  int turned = add("电源", 0, 0, 6, 1);
  // Turned round, the diagonal is v = u - 77: (100, 29) is below it and gives ∨, while (110, 30)
  // is above it, as 30 < 33, and gives ∧.
  check(turned, {100, 29, "∨", 116, 64, -1});
  check(turned, {110, 30, "∧", 137, 49, -1});
}

TEST_F(Geometry, KindsWithoutTerminals) {
  // A supply state without regions, then orientations outside 0 and 1, then a kind that has no
  // terminals at all.
  check(add("电源", 0, 0, 8, 0), {10, 10, nullptr, 0, 0, -1});
  check(add("电源", 0, 0, 5, 2), {100, 50, nullptr, 0, 0, -1});
  check(add("二极管", 0, 0, 0, 3), {30, 150, nullptr, 0, 0, -1});
  check(add("多用表", 0, 0), {10, 10, nullptr, 0, 0, -1});
  std::string t;
  int x, y;
  // Index 99 is past the end of the empty or short list and must be refused before any component
  // is read.
  EXPECT_EQ(hit_test_terminal(99, 0, 0, t, x, y), 0);
}

// The palette places every kind but the two single-range meters, which come
// only from a change of kind; each it places has an offset, nothing else has.
TEST_F(Geometry, PlacementOffsetOnlyForTheKindsThePalettePlaces) {
  for (const ComponentFields& row : kComponentFields) {
    const std::string kind = row.kind;
    const bool placed = kind != "流表单" && kind != "压表单";
    int dx = -1, dy = -1;
    EXPECT_EQ(placement_offset(kind, dx, dy), placed ? 1 : 0) << row.name;
    if (placed) EXPECT_TRUE(dx > 0 && dy > 0) << row.name << " stands at (" << dx << ", " << dy << ") from the press";
  }
  // The trailing blank and the doubled name check that the whole kind is compared, not just its
  // beginning.
  for (const char* other : {"", "导线", "电源 ", "电灯电灯"}) {
    int dx = 0, dy = 0;
    EXPECT_EQ(placement_offset(other, dx, dy), 0) << test_text_name(other);
  }
}

TEST_F(Geometry, Bodies) {
  int r = add("电阻", 0, 0);
  EXPECT_EQ(hit_test_component(r, 150, 45), 1);
  EXPECT_EQ(hit_test_component(r, 151, 45), 0);
  int lamp = add("电灯", 0, 0);
  EXPECT_EQ(hit_test_component(lamp, 10, 29), 0);
  EXPECT_EQ(hit_test_component(lamp, 10, 30), 1);
  int cells = add("电源", 0, 0, 3);
  EXPECT_EQ(hit_test_component(cells, 216, 34), 1);
  EXPECT_EQ(hit_test_component(cells, 217, 34), 0);
  // State 9 has no supply picture, so there is no body to hit even right beside the corner.
  EXPECT_EQ(hit_test_component(add("电源", 0, 0, 9), 1, 1), 0);
  EXPECT_EQ(hit_test_component(99, 1, 1), 0);
}

// Every kind's body, W x top..H from the component's corner, at both of its
// edges: the far corner and the top row hold, one more pixel to the right,
// below or above does not.
TEST_F(Geometry, EveryKindsBodyToItsEdges) {
  struct BodyCase {
    const char* kind;
    int state, w, top, h;
  };
  // For the rheostat and the test stand, state is the place of a moving part, so their rows also
  // show that the body does not depend on it.
  const BodyCase cases[] = {
      {"电源", 0, 75, 0, 110},     {"电源", 1, 72, 0, 34},      {"电源", 2, 144, 0, 34},   {"电源", 3, 216, 0, 34},
      {"电源", 4, 288, 0, 34},     {"电源", 5, 150, 30, 200},   {"电源", 6, 171, 20, 200}, {"电源", 7, 200, 0, 200},
      {"开关", 0, 153, 0, 80},     {"双掷", 0, 206, 0, 80},     {"电灯", 0, 153, 30, 113}, {"温变电灯", 0, 153, 30, 113},
      {"电铃", 0, 154, 0, 121},    {"电阻", 0, 150, 0, 45},     {"电阻箱", 0, 175, 0, 112}, {"变阻器", 50, 210, 0, 74},
      {"电动机", 0, 165, 0, 118},  {"二极管", 0, 100, 0, 158},  {"多用表", 1, 140, 0, 251}, {"流计单", 0, 149, 0, 180},
      {"流表单", 0, 149, 0, 180},  {"压表单", 0, 149, 0, 180},  {"流表双", 1, 149, 0, 180}, {"压表双", 1, 149, 0, 180},
      {"接线柱", 0, 99, 0, 44},    {"电阻测试", 106, 578, 0, 48}, {"电热烧瓶", 0, 120, 0, 416},
  };
  // A corner away from the origin, with x and y different, exposes a test that forgets the
  // component's position or mixes up the axes.
  const int x = 10, y = 20;
  for (const BodyCase& b : cases) {
    SCOPED_TRACE(testing::Message() << to_utf8(b.kind) << " state " << b.state);
    const int i = add(b.kind, x, y, b.state);
    EXPECT_EQ(hit_test_component(i, x + b.w, y + b.h), 1);
    EXPECT_EQ(hit_test_component(i, x, y + b.top), 1);
    EXPECT_EQ(hit_test_component(i, x + b.w + 1, y + b.h), 0);
    EXPECT_EQ(hit_test_component(i, x + b.w, y + b.h + 1), 0);
    EXPECT_EQ(hit_test_component(i, x, y + b.top - 1), 0);
    EXPECT_EQ(hit_test_component(i, x - 1, y + b.top), 0);
  }
}

// The grab zones of the rheostat's wiper and the test stand's clips, each at
// its four edges: inside on the edge, outside one pixel beyond it.
TEST_F(Geometry, WiperAndClipZonesToTheirEdges) {
  Component rheostat;
  rheostat.kind = "变阻器";
  rheostat.x = 100;
  rheostat.y = 200;
  // The left edge is 100 + 50 + 41 = 191, where 41 is the slider's offset within the picture.
  rheostat.state = 50;  // the zone is 191..219 x 200..232
  for (auto [X, Y, in] : {std::tuple{191, 200, 1}, std::tuple{219, 232, 1}, std::tuple{190, 210, 0},
                          std::tuple{220, 210, 0}, std::tuple{200, 199, 0}, std::tuple{200, 233, 0}}) {
    SCOPED_TRACE(testing::Message() << "wiper " << X << "," << Y);
    EXPECT_EQ(hit_test_rheostat_wiper(rheostat, X, Y), in);
  }
  Component stand;
  stand.kind = "电阻测试";
  stand.x = 10;
  stand.y = 0;
  stand.state = 106;     // the ∧ clip: 116..152 x 0..48
  // The zone starts at 10 + 428 + 4 = 442 because the clip's first 4 columns do not count.
  stand.aux_state = 428;  // the ∨ clip: 442..478 x 0..48
  for (auto [X, Y, clip] : {std::tuple{116, 0, 1}, std::tuple{152, 48, 1}, std::tuple{115, 20, 0},
                            std::tuple{153, 20, 0}, std::tuple{130, -1, 0}, std::tuple{130, 49, 0},
                            std::tuple{442, 0, 2}, std::tuple{478, 48, 2}, std::tuple{441, 20, 0},
                            std::tuple{479, 20, 0}, std::tuple{460, -1, 0}, std::tuple{460, 49, 0}}) {
    SCOPED_TRACE(testing::Message() << "clip " << X << "," << Y);
    EXPECT_EQ(hit_test_stand_clip(stand, X, Y), clip);
  }
  // Clips pushed together: the ∧ clip is tried first.
  stand.aux_state = stand.state;
  // Column 136 lies in both zones, 116 to 152 for ∧ and 120 to 156 for ∨, so the answer depends on
  // the order alone.
  EXPECT_EQ(hit_test_stand_clip(stand, 10 + 106 + 20, 20), 1);
}

TEST_F(Geometry, MultimeterProbeHandles) {
  Component m;
  m.kind = "多用表";
  m.probe1_x = -1;
  m.probe1_y = 348;
  m.probe2_x = 77;
  m.probe2_y = 348;
  experiment.components.push_back(m);
  // The two handles cross near (38, 309); this point and (30, 300) below lie to either side of the
  // crossing, where just one handle reaches.
  EXPECT_EQ(hit_test_multimeter_probe(1, 45, 300), 1);
  EXPECT_EQ(hit_test_multimeter_probe(1, 75, 264), 1);  // the upper corner A
  EXPECT_EQ(hit_test_multimeter_probe(1, 75, 263), 0);
  // Probe 1 misses this point: it is 36 rows below corner A but 45 columns to its left, outside
  // the 45 degree cone.
  EXPECT_EQ(hit_test_multimeter_probe(1, 30, 300), 2);
  EXPECT_EQ(hit_test_multimeter_probe(1, 20, 300), 0);
  EXPECT_EQ(hit_test_multimeter_probe(1, 61, 339), 2);  // probe 2's lower corner C
  EXPECT_EQ(hit_test_multimeter_probe(1, 200, 100), 0);
}
