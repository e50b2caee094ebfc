// Parts whose ids hold 左 or 右, as a file may give them: deleting or
// dragging one acts on its own wires and on no other part's, as on its twin,
// the same file with plain ids; the file's texts stay as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "experiment_view/view.h"
#include "interaction/interaction_fixture.h"
#include "model/geometry.h"
#include "model/lamp.h"
#include "model/testdata/record_printers.h"
#include "platform/random.h"
#include "solver/solver.h"

namespace {

// A part of the chain from the supply to the lamp, and the id the file gives it.
struct ChainPart {
  const char* kind;
  const char* id;
};

enum class Act { kDelete, kDrag };

struct MarkedIdCase {
  const char* name;
  // In series: 电源1∧, the chain in order, 电灯1, 电源1∨; a rheostat by its
  // 左∧ and 右∧.
  std::vector<ChainPart> chain;
  Act act;
  int acted_on;  // 1-based place in the chain
  // 1-based place in the chain of the part on whose first terminal the
  // multimeter's ∧ probe rests; 0 for no multimeter.
  int probe_on;
  // Counted by hand from the chain: what the action leaves.
  size_t wires_left;
  bool lamp_lit;
};

void PrintTo(const MarkedIdCase& c, std::ostream* os) { *os << c.name; }

// A twin's plain id: every 左 written 庚 and every 右 辛.
std::string twin_id(const std::string& id) { return gbk_replace_all(gbk_replace_all(id, "左", "庚"), "右", "辛"); }

std::string first_end(const std::string& kind) { return kind == "变阻器" ? "左∧" : "∧"; }
std::string last_end(const std::string& kind) { return kind == "变阻器" ? "右∧" : "∨"; }

// Where a press takes the part as a whole: on its body, clear of the
// rheostat's wiper and of the terminals the wires start from.
Point grab_offset(const std::string& kind) { return kind == "变阻器" ? Point{110, 50} : Point{75, 30}; }

class MarkedIds : public InteractionTest, public testing::WithParamInterface<MarkedIdCase> {
 protected:
  // Each text of the file as it was given (ids and wire ends) with its twin's.
  std::map<std::string, std::string> twin_texts;

  // Places the circuit of the case, its ids as the file gives them or its
  // twin's; solves it as an opened file is; then acts. What stands after.
  ExperimentState run(bool twin) {
    init_global_data();
    seed_random(1);  // the multimeter's zero error
    twin_texts.clear();
    const MarkedIdCase& c = GetParam();
    auto name = [twin](const std::string& id) { return twin ? twin_id(id) : id; };
    auto name_part = [&](int index, const std::string& id) {
      comp(index).id = name(id);
      twin_texts[name(id)] = twin_id(id);
    };
    struct Post {
      int index;
      std::string id, up, down;
    };
    std::vector<Post> posts;
    const int supply = place("电源", 150, 100);
    name_part(supply, "电源1");
    posts.push_back({supply, "电源1", "∧", "∨"});
    int x = 150;
    for (const ChainPart& p : c.chain) {
      const int index = place(p.kind, x, 330);
      name_part(index, p.id);
      // Two rheostats' halves of 5 ohm leave the lamp glowing.
      if (comp(index).kind == "变阻器") comp(index).param2 = 10;
      posts.push_back({index, p.id, first_end(p.kind), last_end(p.kind)});
      x += 270;
    }
    const int lamp = place("电灯", x, 330);
    name_part(lamp, "电灯1");
    posts.push_back({lamp, "电灯1", "∧", "∨"});
    int meter = 0;
    if (c.probe_on != 0) {
      meter = place("多用表", 1050, 100);
      twin_texts["多用表1"] = "多用表1";
    }
    experiment.current_tool.clear();

    auto join = [&](const Post& a, const std::string& a_end, const Post& b, const std::string& b_end, int lane) {
      const Point pa = terminal(a.index, a_end), pb = terminal(b.index, b_end);
      const std::string end_a = name(a.id) + a_end, end_b = name(b.id) + b_end;
      twin_texts[end_a] = twin_id(a.id) + a_end;
      twin_texts[end_b] = twin_id(b.id) + b_end;
      experiment.wires.push_back({0, {pa, {pa.x, lane}, {pb.x, lane}, pb}, 255, end_a, end_b});
    };
    for (size_t k = 0; k + 1 < posts.size(); ++k)
      join(posts[k], k == 0 ? posts[k].up : posts[k].down, posts[k + 1], posts[k + 1].up, 600 + 15 * int(k));
    join(posts.back(), posts.back().down, posts.front(), posts.front().down, 720);

    if (meter != 0) {
      const Post& under = posts.at(c.probe_on);
      const Point tip = terminal(under.index, under.up);
      comp(meter).probe1_x = tip.x;
      comp(meter).probe1_y = tip.y;
      experiment.wires.push_back({0, {}, 0, "多用表1∧", name(under.id) + under.up});
      twin_texts["多用表1∧"] = "多用表1∧";
    }
    const Post& acted = posts.at(c.acted_on);
    solve_circuit();

    const Component& part = comp(acted.index);
    const Point at = grab_offset(part.kind);
    const int gx = part.x + at.x, gy = part.y + at.y;
    for (int i = 1; i <= static_cast<int>(experiment.components.size()); ++i)
      EXPECT_EQ(hit_test_component(i, gx, gy), i == acted.index ? 1 : 0) << "the press is on the part alone";
    for (const Wire& w : experiment.wires)
      for (const Point& p : w.points)
        EXPECT_TRUE(std::abs(p.x - gx) > 20 || std::abs(p.y - gy) > 20) << "the press is clear of the wires";

    if (c.act == Act::kDelete) {
      experiment.current_tool = "删除元件及导线";
      handle_experiment_area_left_press(gx, gy);
      handle_experiment_area_left_release(gx, gy);
    } else {
      handle_experiment_area_left_press(gx, gy);
      EXPECT_EQ(mouse.canvas_drag_state.component_drag, 1);
      EXPECT_EQ(experiment.selected_component, acted.index);
      handle_experiment_area_mouse_move(gx + 40, gy + 70);
      handle_experiment_area_left_release(gx + 40, gy + 70);
    }
    return experiment;
  }

  // A text of the file as it stands after the action, written as its twin's;
  // one the file did not give fails.
  std::string as_twin(const std::string& text) {
    if (text.empty()) return text;
    const auto found = twin_texts.find(text);
    EXPECT_NE(found, twin_texts.end()) << "not a text of the file: " << to_utf8(text);
    return found == twin_texts.end() ? text : found->second;
  }
};

TEST_P(MarkedIds, ActOnTheirOwnWiresAsTheirPlainTwins) {
  const MarkedIdCase& c = GetParam();
  const ExperimentState twin = run(true);
  const ExperimentState odd = run(false);

  ASSERT_EQ(odd.components.size(), twin.components.size());
  for (size_t k = 0; k < odd.components.size(); ++k) {
    SCOPED_TRACE(to_utf8(odd.components[k].id));
    Component read = odd.components[k];
    read.id = as_twin(read.id);
    EXPECT_TRUE(same_record(read, twin.components[k]));
  }
  ASSERT_EQ(odd.wires.size(), twin.wires.size());
  for (size_t k = 0; k < odd.wires.size(); ++k) {
    SCOPED_TRACE("wire " + std::to_string(k + 1) + " " + to_utf8(odd.wires[k].end_a) + " " +
                 to_utf8(odd.wires[k].end_b));
    Wire read = odd.wires[k];
    read.end_a = as_twin(read.end_a);
    read.end_b = as_twin(read.end_b);
    EXPECT_TRUE(same_record(read, twin.wires[k]));
  }
  EXPECT_EQ(odd.solver_message, twin.solver_message);
  EXPECT_EQ(odd.circuit_hint, twin.circuit_hint);
  EXPECT_EQ(odd.source_shorted, twin.source_shorted);

  EXPECT_EQ(odd.wires.size(), c.wires_left);
  const Component* lamp = nullptr;
  for (const Component& p : odd.components)
    if (p.id == "电灯1") lamp = &p;
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->state > 0 && lamp->state < kLampBurnt, c.lamp_lit) << "state " << lamp->state;
}

// The chain of n parts stands on n + 2 wires, and the probe's lead is one
// more: a deleted part takes its two, and a lifted probe its lead.
const MarkedIdCase kCases[] = {
    // The three: 电阻左1 deleted, a plain 电阻1 beside it deleted, 电阻左1 dragged.
    {"MiddleResistorDeleted", {{"电阻", "电阻左1"}}, Act::kDelete, 1, 0, 1, false},
    {"PlainResistorBesideAMiddleOneDeleted", {{"电阻", "电阻左1"}, {"电阻", "电阻1"}}, Act::kDelete, 2, 0, 2, false},
    {"MiddleResistorDragged", {{"电阻", "电阻左1"}}, Act::kDrag, 1, 0, 3, true},
    {"MiddleResistorBesideAPlainOneDeleted", {{"电阻", "电阻左1"}, {"电阻", "电阻1"}}, Act::kDelete, 1, 0, 2, false},
    {"PlainResistorBesideAMiddleOneDragged", {{"电阻", "电阻1"}, {"电阻", "电阻右1"}}, Act::kDrag, 1, 0, 4, true},
    {"StartingResistorDeleted", {{"电阻", "右电阻1"}, {"电阻", "电阻1"}}, Act::kDelete, 1, 0, 2, false},
    {"PlainResistorBesideAStartingOneDeleted", {{"电阻", "右电阻1"}, {"电阻", "电阻1"}}, Act::kDelete, 2, 0, 2, false},
    {"StartingResistorDragged", {{"电阻", "左1"}, {"电阻", "1"}}, Act::kDrag, 1, 0, 4, true},
    {"EndingResistorDeleted", {{"电阻", "电阻1"}, {"电阻", "电阻1左"}}, Act::kDelete, 2, 0, 2, false},
    {"PlainResistorBesideAnEndingOneDeleted", {{"电阻", "电阻1"}, {"电阻", "电阻1右"}}, Act::kDelete, 1, 0, 2, false},
    {"EndingResistorDragged", {{"电阻", "电阻1右"}, {"电阻", "电阻1"}}, Act::kDrag, 1, 0, 4, true},
    {"PlainResistorBesideAnEndingOneDragged", {{"电阻", "电阻1左"}, {"电阻", "电阻1"}}, Act::kDrag, 2, 0, 4, true},
    {"MiddleRheostatDeleted", {{"变阻器", "变阻器左1"}}, Act::kDelete, 1, 0, 1, false},
    {"PlainRheostatBesideAMiddleOneDeleted",
     {{"变阻器", "变阻器左1"}, {"变阻器", "变阻器1"}},
     Act::kDelete,
     2,
     0,
     2,
     false},
    {"MiddleRheostatDragged", {{"变阻器", "变阻器右1"}, {"变阻器", "变阻器1"}}, Act::kDrag, 1, 0, 4, true},
    {"StartingRheostatDeleted", {{"变阻器", "左变阻器1"}, {"变阻器", "变阻器1"}}, Act::kDelete, 1, 0, 2, false},
    {"EndingRheostatDeleted", {{"变阻器", "变阻器1"}, {"变阻器", "变阻器1右"}}, Act::kDelete, 2, 0, 2, false},
    {"PlainRheostatBesideAnEndingOneDragged",
     {{"变阻器", "变阻器1右"}, {"变阻器", "变阻器1"}},
     Act::kDrag,
     2,
     0,
     4,
     true},
    {"EndingRheostatDragged", {{"变阻器", "变阻器1"}, {"变阻器", "变阻器1左"}}, Act::kDrag, 2, 0, 4, true},
    // The first move of a drag lifts the probe resting on the part, and only on it.
    {"ProbeLiftedOffAMiddleResistorDragged", {{"电阻", "电阻左1"}, {"电阻", "电阻1"}}, Act::kDrag, 1, 1, 4, true},
    {"ProbeLeftOnAnEndingResistorBesideAPlainOneDragged",
     {{"电阻", "电阻1"}, {"电阻", "电阻1左"}},
     Act::kDrag,
     1,
     2,
     5,
     true},
};

INSTANTIATE_TEST_SUITE_P(LeftAndRightInIds, MarkedIds, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MarkedIdCase>& info) { return std::string(info.param.name); });

// Whose an end is, among a file's parts given by kind and id: the owner's
// id, or empty for no part.
struct EndCase {
  const char* name;
  std::vector<ChainPart> parts;
  const char* end;
  const char* owner;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndOwners : public testing::TestWithParam<EndCase> {};

TEST_P(EndOwners, OfEachEnd) {
  const EndCase& c = GetParam();
  std::vector<Component> parts;
  for (const ChainPart& p : c.parts) {
    Component part;
    part.id = p.id;
    part.kind = p.kind;
    parts.push_back(part);
  }
  WireEndOwners owners(parts);
  const std::string owner = owners.owner_of(c.end);
  for (const ChainPart& p : c.parts)
    EXPECT_EQ(owner == WireEndOwners::name_of(p.id), std::string(c.owner) == p.id) << to_utf8(p.id);
  if (*c.owner == 0) {
    EXPECT_EQ(owner.empty(), *c.end == 0);
  }
}

const EndCase kEndCases[] = {
    {"PlainEnd", {{"电阻", "电阻1"}, {"电阻", "电阻11"}}, "电阻1∧", "电阻1"},
    {"RheostatsHalf", {{"变阻器", "变阻器1"}}, "变阻器1左∧", "变阻器1"},
    {"HalfOfAPartWithoutHalves", {{"电阻", "电阻1"}}, "电阻1右∨", "电阻1"},
    {"IdEndingInAHalfsMark", {{"电阻", "电阻1"}, {"电阻", "电阻1左"}}, "电阻1左∧", "电阻1左"},
    {"HalfOfARheostatBesideAnIdEndingInItsMark",
     {{"变阻器", "变阻器1"}, {"电阻", "变阻器1右"}},
     "变阻器1右∨",
     "变阻器1"},
    {"HalfOfARheostatWhoseIdHoldsAMark", {{"变阻器", "变阻器左1"}, {"变阻器", "变阻器1"}}, "变阻器左1右∨", "变阻器左1"},
    {"MarkInTheMiddle", {{"电阻", "电阻左1"}, {"电阻", "电阻1"}}, "电阻左1∨", "电阻左1"},
    {"NoPartsId", {{"电阻", "电阻1"}}, "电阻左1∨", ""},
    // Without an end mark the last character goes, whatever it is.
    {"NoEndMark", {{"电阻", "电阻左1"}, {"电阻", "电阻1"}}, "电阻左1x", "电阻左1"},
    {"NoEndMarkButAHalfsMark", {{"电阻", "电阻1"}}, "电阻1左", "电阻1"},
    {"NoEndMarkButAThreeTerminalEnd", {{"电阻", "电阻1"}}, "电阻1○", "电阻1"},
    {"ThreeTerminalEndInTheId", {{"电阻", "电阻○1"}, {"电阻", "电阻1"}}, "电阻○1∧", "电阻○1"},
    {"FreeEnd", {{"电阻", "电阻1"}}, "", ""},
};

INSTANTIATE_TEST_SUITE_P(LeftAndRightInIds, EndOwners, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
