/*
 * Checks that removing wires keeps the mouse state's references right. Each test starts from four
 * wires and a matching set of copies, sets up held indices, removes wires by predicate or by
 * index, and then compares what is still held with the list. The globals are reset before and
 * after each test, so no state leaks between them.
 */
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/testdata/record_printers.h"

namespace {

Wire wire_between(const std::string& a, const std::string& b, int y) {
  return Wire{0, {Point{0, y}, Point{100, y}}, 0, a, b};
}

class RemoveWiresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    experiment.wires = {wire_between("电阻1∧", "电阻2∧", 10), wire_between("多用表1∧", "电阻1∧", 20),
                        wire_between("电阻1∨", "电阻2∨", 30), wire_between("多用表1∨", "电阻2∨", 40)};
    // One copy per wire, the count at which a removal filters the copies too.
    mouse.canvas_drag_state.snapshot_wires = experiment.wires;
  }
  void TearDown() override { init_global_data(); }
  static int drop_leads() {
    return remove_wires(experiment.wires, [](const Wire& w) { return w.end_a.starts_with("多用表"); });
  }
};

TEST_F(RemoveWiresTest, EveryHeldIndexNamesTheSameWireAfterwards) {
  CanvasDragState& d = mouse.canvas_drag_state;
  d.current_wire = 3;
  d.wire_end_drag = 1;
  // Wires 2 and 4 are dropped, so the entry for 4 disappears, 3 becomes 2 and 1 stays.
  mouse.probe_curve_sets[0] = {SavedWire{4, {}, "多用表1∨", "电阻2∨"}, SavedWire{3, {}, "电阻1∨", "电阻2∨"}};
  mouse.probe_curve_sets[2] = {SavedWire{1, {}, "电阻1∧", "电阻2∧"}};
  // Copied by value, since the removal moves the list's elements.
  const Wire held = experiment.wires[2];

  EXPECT_EQ(drop_leads(), 1);
  ASSERT_EQ(experiment.wires.size(), 2u);
  ASSERT_EQ(d.current_wire, 2);
  EXPECT_TRUE(same_record(experiment.wires[1], held));
  EXPECT_EQ(d.wire_end_drag, 1);
  EXPECT_TRUE(same_records(d.snapshot_wires, experiment.wires));
  ASSERT_EQ(mouse.probe_curve_sets[0].size(), 1u);
  EXPECT_EQ(mouse.probe_curve_sets[0][0].wire_index, 2);
  EXPECT_EQ(mouse.probe_curve_sets[2][0].wire_index, 1);
}

TEST_F(RemoveWiresTest, RemovingTheHeldWireLetsGoOfTheDrag) {
  CanvasDragState& d = mouse.canvas_drag_state;
  d.current_wire = 2;
  d.wire_vertex = 1;
  d.wire_snapshot = experiment.wires[1].points;
  EXPECT_EQ(remove_wire(2), 1);
  EXPECT_EQ(experiment.wires.size(), 3u);
  EXPECT_EQ(d.current_wire, 0);
  EXPECT_EQ(d.wire_vertex, 0);
  EXPECT_TRUE(d.wire_snapshot.empty());
  // Three wires remain, so index 9 finds none and the list is untouched.
  EXPECT_EQ(remove_wire(9), 0);
  EXPECT_EQ(experiment.wires.size(), 3u);
}

TEST_F(RemoveWiresTest, AnotherListLeavesTheExperimentsIndicesAlone) {
  mouse.canvas_drag_state.current_wire = 4;
  // Equal contents but a different vector: renumbering depends on the list's address, so current
  // wire 4 stays.
  std::vector<Wire> other = experiment.wires;
  EXPECT_EQ(remove_wires(other, [](const Wire& w) { return w.end_a == "电阻1∧"; }), 1);
  EXPECT_EQ(other.size(), 3u);
  EXPECT_EQ(mouse.canvas_drag_state.current_wire, 4);
  EXPECT_EQ(remove_wires(other, [](const Wire&) { return false; }), 0);
}

}  // namespace
