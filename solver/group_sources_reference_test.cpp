// What build_node_groups builds from, and the driver's test of whether the
// circuit still gives it, as they were when the test made each part's join
// texts to compare them, kept word for word below: on random parts of every
// kind and state that joins ends (ids empty, named like records or like
// another part's end), with the collected sources then changed a little, the
// present ones must collect the same sources and give the same answer.
#include <gtest/gtest.h>

#include <random>

#include "base/numbers.h"
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/solver.h"
#include "solver/working_set.h"

namespace before {
namespace {
bool is_conducting_part(const Component& c) {
  if (is_lamp_kind(c.kind) && c.state == -1) return true;
  if (is_text(c.kind, "电阻") && c.state == -1) return true;
  if (is_text(c.kind, "开关") && c.state == 1) return true;
  if (is_text(c.kind, "电阻箱") && nearly_equal(c.param2, 0)) return true;
  if (is_ideal_current_meter_id(c.id)) return true;
  if (is_text(c.kind, "多用表") && is_current_range(c.state)) return true;
  if (is_text(c.kind, "二极管") && c.state == 1) return true;
  if (is_text(c.kind, "电阻测试") && nearly_equal(c.param2, 0)) return true;
  return false;
}

// The group a part's state joins, and whether the meter list gets it too.
bool part_join(const Component& c, TextArray& group, bool& for_meters) {
  const std::string& id = c.id;
  for_meters = true;
  bool rheostat = is_text(c.kind, "变阻器");
  bool double_throw = is_text(c.kind, "双掷");
  if ((rheostat && c.state == 0) || (double_throw && c.state == 1)) {
    group = {id + "左∧", id + "左∨", id + "右∧"};
  } else if ((rheostat && c.state == 100) || (double_throw && c.state == 3)) {
    group = {id + "左∨", id + "右∧", id + "右∨"};
  } else if ((rheostat && c.state >= 1 && c.state <= 99) || (double_throw && (c.state == 0 || c.state == 2))) {
    group = {id + "左∨", id + "右∧"};
  } else if (is_conducting_part(c)) {
    group = {id + "∨", id + "∧"};
    for_meters = !is_ideal_current_meter_id(id) && !(is_text(c.kind, "多用表") && is_current_range(c.state));
  } else {
    return false;
  }
  return true;
}
}  // namespace

void collect_group_sources(const ExperimentState& circuit, int ideal_meter_flag, GroupSources& sources) {
  sources.ideal_meter_flag = ideal_meter_flag;
  sources.wire_ends.clear();
  for (const Wire& w : circuit.wires) {
    if (w.end_a.empty() || w.end_b.empty()) continue;
    sources.wire_ends.push_back(w.end_a);
    sources.wire_ends.push_back(w.end_b);
  }
  sources.joins.clear();
  sources.joins_meters.clear();
  for (const Component& c : circuit.components) {
    TextArray group;
    bool for_meters = false;
    if (!part_join(c, group, for_meters)) continue;
    sources.joins.push_back(std::move(group));
    sources.joins_meters.push_back(for_meters ? 1 : 0);
  }
}

bool group_sources_match(const ExperimentState& circuit, int ideal_meter_flag, const GroupSources& sources) {
  if (sources.ideal_meter_flag != ideal_meter_flag) return false;
  const TextArray& ends = sources.wire_ends;
  size_t k = 0;
  for (const Wire& w : circuit.wires) {
    if (w.end_a.empty() || w.end_b.empty()) continue;
    if (k + 1 >= ends.size() || ends[k] != w.end_a || ends[k + 1] != w.end_b) return false;
    k += 2;
  }
  if (k != ends.size()) return false;
  size_t j = 0;
  TextArray group;
  for (const Component& c : circuit.components) {
    bool for_meters = false;
    if (!part_join(c, group, for_meters)) continue;
    if (j >= sources.joins.size() || group != sources.joins[j] || (for_meters ? 1 : 0) != sources.joins_meters[j])
      return false;
    ++j;
  }
  return j == sources.joins.size();
}
}  // namespace before

namespace {
const char* const kKinds[] = {"变阻器", "双掷",   "电阻",   "电灯",     "温变电灯", "开关",  "电阻箱",
                              "流表双", "多用表", "二极管", "电阻测试", "电源",     "接线柱"};
const char* const kIds[] = {"", "A", "A左", "A左∧", "理想电流表", "理想电流计2", "拟组件3", "电阻", "电阻1", "左", "∧"};
const char* const kEnds[] = {"", "∧", "∨", "左∧", "左∨", "右∧", "右∨", "左", "右"};
const int kStates[] = {-1, 0, 1, 2, 3, 4, 17, 20, 50, 99, 100, 101};

// A few to a few dozen parts, many of the same id, and wires between their
// ends (now and then a free end).
ExperimentState random_circuit(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  ExperimentState circuit;
  for (int n = 1 + pick(30); n > 0; --n) {
    Component c;
    c.kind = kKinds[pick(static_cast<int>(std::size(kKinds)))];
    c.id = kIds[pick(static_cast<int>(std::size(kIds)))];
    if (pick(2)) c.id += std::to_string(pick(4));
    c.state = kStates[pick(static_cast<int>(std::size(kStates)))];
    c.param2 = pick(3) == 0 ? 0 : 5;
    circuit.components.push_back(c);
  }
  auto some_end = [&] {
    if (pick(10) == 0) return std::string();
    return circuit.components[static_cast<size_t>(pick(static_cast<int>(circuit.components.size())))].id +
           kEnds[pick(static_cast<int>(std::size(kEnds)))];
  };
  for (int n = pick(20); n > 0; --n) circuit.wires.push_back(Wire{n, {}, 0, some_end(), some_end()});
  return circuit;
}

// The sources changed in one of the ways the circuit changes between solves
// (or, as a damaged list, in a way it never does), or left as they are.
void change(GroupSources& s, std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto some = [&](size_t size) { return static_cast<size_t>(pick(static_cast<int>(size))); };
  switch (pick(9)) {
    case 0: break;
    case 1: s.ideal_meter_flag = 1 - s.ideal_meter_flag; break;
    case 2:
      if (!s.joins.empty()) s.joins_meters[some(s.joins.size())] ^= 1;
      break;
    case 3:
      if (!s.joins.empty()) {
        const size_t j = some(s.joins.size());
        s.joins.erase(s.joins.begin() + static_cast<long>(j));
        s.joins_meters.erase(s.joins_meters.begin() + static_cast<long>(j));
      }
      break;
    case 4:
      s.joins.push_back({std::string(kIds[pick(static_cast<int>(std::size(kIds)))]) + "∨",
                         std::string(kIds[pick(static_cast<int>(std::size(kIds)))]) + "∧"});
      s.joins_meters.push_back(static_cast<char>(pick(2)));
      break;
    case 5:
      // One text of a join: a byte more or less, or another part's end.
      if (!s.joins.empty()) {
        TextArray& join = s.joins[some(s.joins.size())];
        std::string& t = join[some(join.size())];
        const int how = pick(3);
        if (how == 0 && !t.empty()) t.pop_back();
        else if (how == 1) t.insert(t.begin() + static_cast<long>(some(t.size() + 1)), 'x');
        else
          t = std::string(kIds[pick(static_cast<int>(std::size(kIds)))]) +
              kEnds[pick(static_cast<int>(std::size(kEnds)))];
      }
      break;
    case 6:
      // A join a text shorter or longer.
      if (!s.joins.empty()) {
        TextArray& join = s.joins[some(s.joins.size())];
        if (pick(2)) join.pop_back();
        else join.push_back(join.front());
      }
      break;
    case 7:
      if (!s.wire_ends.empty()) s.wire_ends[some(s.wire_ends.size())] += "∧";
      break;
    default:
      if (s.joins.size() >= 2) std::swap(s.joins[0], s.joins[1]);
      break;
  }
}

TEST(GroupSourcesReference, CollectedAndMatchedAsBefore) {
  std::mt19937 rng(17);
  int matched = 0, refused = 0;
  for (int round = 0; round < 20000 && !HasFailure(); ++round) {
    ExperimentState circuit = random_circuit(rng);
    const int flag = static_cast<int>(rng() % 2);
    GroupSources now, then;
    collect_group_sources(circuit, flag, now);
    before::collect_group_sources(circuit, flag, then);
    ASSERT_EQ(now, then) << "round " << round;
    change(then, rng);
    // The circuit changed too, now and then: a part's state or id.
    if (rng() % 4 == 0) {
      Component& c = circuit.components[rng() % circuit.components.size()];
      if (rng() % 2) c.state = kStates[rng() % std::size(kStates)];
      else c.id = kIds[rng() % std::size(kIds)];
    }
    const bool expected = before::group_sources_match(circuit, flag, then);
    ASSERT_EQ(group_sources_match(circuit, flag, then), expected) << "round " << round;
    ++(expected ? matched : refused);
  }
  // Both answers were asked for many times.
  EXPECT_GT(matched, 2000);
  EXPECT_GT(refused, 2000);
}
}  // namespace
