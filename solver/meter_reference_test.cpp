// The meters' walks over the records as they stood before their look-ups
// were indexed (every part and every record read for each item they pass),
// kept word for word beside the current ones: on random record tables, on
// the tables that measured random networks fold to and on records nested
// thousands deep, both must give the same answers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "base/numbers.h"
#include "base/symbols.h"
#include "model/multimeter_dial.h"
#include "model/testdata/record_printers.h"
#include "solver/internal.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"
#include "solver/working_set.h"

namespace before {

namespace {
struct SourceSearch {
  const ComponentList& components;
  const PseudoTable& pseudo_table;
  int& found;

  struct Item {
    std::string name;
    size_t limit = 0;
    size_t at = 0;           // the record being looked at
    size_t member = 0;       // the next member of record `at`
    bool in_record = false;  // record `at` is of the item's name and kind
  };
  std::vector<Item> pending;

  void visit(std::string item, size_t limit) {
    if (found == 1) return;
    for (const Component& c : components)
      if (item == c.id || item == c.id + "左" || item == c.id + "右") {
        if (item == "电源1") found = 1;
        return;
      }
    pending.push_back(Item{std::move(item), limit});
  }

  void step() {
    Item& top = pending.back();
    if (top.in_record) {
      const PseudoComponent& r = pseudo_table[top.at];
      if (top.member < r.members.size()) {
        const size_t below = top.at;
        visit(component_of_terminal(r.members[top.member++]), below);
        return;
      }
      top.in_record = false;
      ++top.at;
    }
    for (; top.at < pseudo_table.size() && top.at < top.limit; ++top.at) {
      const PseudoComponent& r = pseudo_table[top.at];
      if (r.name != top.name) continue;
      if (r.type_symbol != kTypeParallel && r.type_symbol != kTypeSeries && r.type_symbol != kTypeBridge) continue;
      top.in_record = true;
      top.member = 0;
      return;
    }
    pending.pop_back();
  }

  void run(const std::string& item, size_t limit) {
    visit(item, limit);
    while (!pending.empty() && found != 1) step();
  }
};
}  // namespace

void item_contains_source(const std::string& item, const ComponentList& components, const PseudoTable& pseudo_table,
                          int& found) {
  SourceSearch{components, pseudo_table, found, {}}.run(item, pseudo_table.size());
}

namespace {
struct CurrentHandDown {
  const PseudoTable& pseudo_table;
  std::vector<MeterCurrent>& meter_currents;

  struct Record {
    size_t index = 0;
    double value = 0;  // the current each member carries from its ∧ end to its ∨ end
    size_t next = 0;   // the next member to hand it to
  };
  std::vector<Record> pending;

  void visit(const std::string& item, double current, size_t limit) {
    const PseudoComponent* record = nullptr;
    size_t index = 0;
    for (; index < pseudo_table.size() && index < limit; ++index)
      if (pseudo_table[index].name == item) {
        record = &pseudo_table[index];
        break;
      }
    if (!record) {
      meter_currents.push_back(MeterCurrent{item, current});
      return;
    }
    const bool unbounded = is_no_value(current);
    const double n = static_cast<double>(record->members.size());
    double value = current;
    if (record->type_symbol == kTypeParallel) value = unbounded ? current : safe_divide(current, n);
    else if (record->type_symbol != kTypeSeries) return;
    pending.push_back(Record{index, value, 0});
  }

  void step() {
    Record& top = pending.back();
    const TextArray& members = pseudo_table[top.index].members;
    if (top.next >= members.size()) {
      pending.pop_back();
      return;
    }
    const std::string& m = members[top.next++];
    const std::string end = gbk_last_char(m);
    const std::string member_item = component_of_terminal(m);
    const double value = top.value;
    const size_t below = top.index;
    if (end == kEndUp) visit(member_item, value, below);
    else if (end == kEndDown) visit(member_item, -value, below);
  }

  void run(const std::string& item, double current, size_t limit) {
    visit(item, current, limit);
    while (!pending.empty()) step();
  }
};
}  // namespace

void distribute_ideal_current(const std::string& item, double current, const PseudoTable& pseudo_table,
                              std::vector<MeterCurrent>& meter_currents) {
  CurrentHandDown{pseudo_table, meter_currents, {}}.run(item, current, pseudo_table.size());
}

namespace {
bool is_ideal_item_terminal(const std::string& t, int include_multimeter) {
  if (is_ideal_current_meter_id(t) || begins_with(t, "拟组件")) return true;
  return include_multimeter == 1 && begins_with(t, "多用表");
}

double branch_current_into(const TextArray& group, const SolveResultList& results, double sign, bool& found) {
  double j = 0;
  found = false;
  for (const std::string& t : group)
    for (const SolveResult& r : results) {
      if (t == r.name + "∧") {
        j -= sign * r.current;
        found = true;
      } else if (t == r.name + "∨") {
        j += sign * r.current;
        found = true;
      }
    }
  return j;
}
}  // namespace

// The fold is the program's (the fold references hold it against the one
// before); what follows it is as it stood.
void solve_ideal_meter_currents(const ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                                ComponentList& components, const SolveResultList& solve_results) {
  KeptWorkingSets kept;
  if (solve_results.empty()) return;
  const Component* meter = at_index(components, circuit.multimeter_index);
  const int include_multimeter = (meter && is_current_range(meter->state)) ? 1 : 0;
  Terminals terminals;
  WorkingSet ws(terminals, 3, include_multimeter);
  ws.load(meter_node_groups);
  PseudoTable pseudo_table;
  int pseudo_count = 0;
  open_parts(ws, components);
  fold_meter_circuit(ws, pseudo_table, pseudo_count);
  NodeGroupList groups;
  ws.store(groups);

  TextArray ideal_items;
  for (const NodeGroup& g : groups) {
    if (g.terminals.size() < 2) continue;
    for (const std::string& t : g.terminals)
      if (is_ideal_item_terminal(t, include_multimeter)) {
        const std::string item = component_of_terminal(t);
        if (!text_array_contains(ideal_items, item)) ideal_items.push_back(item);
      }
  }

  std::vector<MeterCurrent> meter_currents;
  for (const std::string& x : ideal_items) {
    NodeGroupList shorted;
    short_other_ideal_items(x, ideal_items, groups, shorted, kept);
    const std::string up = x + "∧", down = x + "∨";
    for (const NodeGroup& g : shorted) {
      const bool has_up = text_array_contains(g.terminals, up);
      if (!has_up && !text_array_contains(g.terminals, down)) continue;
      bool found = false;
      const double j = branch_current_into(g.terminals, solve_results, has_up ? 1.0 : -1.0, found);
      if (!found) continue;
      before::distribute_ideal_current(x, j, pseudo_table, meter_currents);
      break;
    }
  }

  for (const MeterCurrent& m : meter_currents)
    for (Component& c : components) {
      const bool ideal = is_ideal_current_meter_id(c.id) || (c.kind == "多用表" && is_current_range(c.state));
      if (c.id != m.name || !ideal) continue;
      c.current = m.current;
      c.in_circuit = 1;
      break;
    }
}

}  // namespace before

namespace {

// Joins an item's two ends, each to a node picked at random: an end takes a
// node that is still empty, or is wired to the terminal that took it.
template <class Pick>
void join_ends_at_random(ExperimentState& circuit, std::vector<std::string>& at, const std::string& id, Pick& pick) {
  for (const char* end : {"∧", "∨"}) {
    const std::string t = id + end;
    std::string& node = at[static_cast<size_t>(pick(static_cast<int>(at.size())))];
    if (node.empty()) node = t;
    else circuit.wires.push_back(Wire{static_cast<int>(circuit.wires.size()) + 1, {}, 0, node, t});
  }
}

using namespace testing_circuit;

Component named_part(const std::string& id) {
  Component c;
  c.kind = "电阻";
  c.id = id;
  return c;
}

Component supply_part(double emf, double internal) {
  Component c = named_part("电源1");
  c.kind = "电源";
  c.param1 = emf;
  c.param2 = internal;
  return c;
}

Component ideal_ammeter_part(const std::string& id) {
  Component c;
  c.kind = "流表双";
  c.id = id;
  return c;
}

// Whether the source search answers as before for each name, starting from
// found as 0 and as 1 (which it must leave as it is).
void expect_same_search(const TextArray& items, const ComponentList& parts, const PseudoTable& table,
                        const std::string& label) {
  for (const std::string& item : items)
    for (int start : {0, 1}) {
      int found_before = start, found = start;
      before::item_contains_source(item, parts, table, found_before);
      item_contains_source(item, parts, table, found);
      ASSERT_EQ(found, found_before) << label << " item " << to_utf8(item) << " from " << start;
    }
}

// Records over a few names, each name now and then a part's id (or its left
// or right half) or the supply's, of every type the tables hold: the same
// name on several records, members naming later records and the record
// itself, and ends other than the two.
TEST(MeterReference, SourceSearchAsBeforeOnRandomTables) {
  std::mt19937 rng(21);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const TextArray names = {"拟组件1", "拟组件2", "拟组件3",   "拟组件4",   "拟组件5", "电阻1",
                           "电阻2",   "变阻器1", "变阻器1左", "变阻器1右", "电源1",   "电源"};
  const char* types[] = {kTypeSeries, kTypeParallel, kTypeBridge, kTypeSource, "!", "$"};
  const char* ends[] = {"∧", "∨", "◎", ""};
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    ComponentList parts;
    for (const char* id : {"电阻1", "电阻2", "变阻器1", "电源1"})
      if (pick(3) != 0) parts.push_back(named_part(id));
    if (pick(4) == 0) parts.push_back(named_part(names[static_cast<size_t>(pick(5))]));
    PseudoTable table(static_cast<size_t>(pick(9)));
    for (PseudoComponent& r : table) {
      r.name = names[static_cast<size_t>(pick(pick(2) ? 6 : static_cast<int>(names.size())))];
      r.type_symbol = types[pick(6)];
      for (int m = pick(6); m > 0; --m)
        r.members.push_back(names[static_cast<size_t>(pick(static_cast<int>(names.size())))] + ends[pick(4)]);
    }
    expect_same_search(names, parts, table, "round " + std::to_string(round));
  }
}

// Random networks across the ohmmeter's probes, with and without the supply
// among them, folded as the reading folds them: the search from every record
// and every part.
TEST(MeterReference, SourceSearchAsBeforeOnMeasuredNetworks) {
  for (unsigned seed = 1; seed <= 150 && !HasFailure(); ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    ExperimentState circuit;
    Component meter = named_part("多用表1");
    meter.kind = "多用表";
    meter.state = 4;
    circuit.components.push_back(meter);
    circuit.multimeter_index = 1;
    const int nodes = 3 + pick(6), items = 3 + pick(30);
    std::vector<std::string> at(static_cast<size_t>(nodes));
    at[0] = "多用表1∧";
    at[1] = "多用表1∨";
    auto place = [&](const std::string& id) { join_ends_at_random(circuit, at, id, pick); };
    for (int k = 1; k <= items; ++k) {
      Component r = named_part("电阻" + std::to_string(k));
      r.param2 = 1 + pick(9);
      circuit.components.push_back(r);
      place(r.id);
    }
    if (pick(2) == 0) {
      circuit.components.push_back(named_part("电源1"));
      circuit.components.back().kind = "电源";
      place("电源1");
    }
    NodeGroupList groups, meter_groups;
    build_node_groups(circuit, 0, meter_groups, groups);
    Terminals terminals;
    WorkingSet ws(terminals, 2, 0);
    ws.load(groups);
    open_parts(ws, circuit.components);
    PseudoTable table;
    int count = 0;
    fold_probe_circuit(ws, circuit.components, table, count);
    TextArray names;
    for (const PseudoComponent& r : table) names.push_back(r.name);
    for (const Component& c : circuit.components) names.push_back(c.id);
    expect_same_search(names, circuit.components, table, "network " + std::to_string(seed));
  }
}

// Records nested 3,000 deep, each a series of the one before and a part, the
// supply at the bottom or not at all, searched from the top, the middle and a
// part; each search a test of its own.
struct DeepSearch {
  const char* name;
  const char* bottom;
  const char* item;
};

class DeepRecordsSearch : public testing::TestWithParam<DeepSearch> {};

TEST_P(DeepRecordsSearch, AsBefore) {
  const DeepSearch& c = GetParam();
  ComponentList parts = {named_part("电源1"), named_part("电阻0")};
  PseudoTable table;
  for (int k = 1; k <= 3000; ++k) {
    const std::string part = "电阻" + std::to_string(k);
    parts.push_back(named_part(part));
    PseudoComponent r;
    r.name = "拟组件" + std::to_string(k);
    r.type_symbol = k % 2 ? kTypeSeries : kTypeParallel;
    r.members = {k == 1 ? std::string(c.bottom) : "拟组件" + std::to_string(k - 1) + "∨", part + "∧"};
    table.push_back(r);
  }
  expect_same_search({c.item}, parts, table, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(MeterReference, DeepRecordsSearch,
                         testing::Values(DeepSearch{"SupplyAtTheBottomFromTheTop", "电源1∧", "拟组件3000"},
                                         DeepSearch{"SupplyAtTheBottomFromTheMiddle", "电源1∧", "拟组件1500"},
                                         DeepSearch{"SupplyAtTheBottomFromAPart", "电源1∧", "电阻7"},
                                         DeepSearch{"NoSupplyFromTheTop", "电阻0∨", "拟组件3000"},
                                         DeepSearch{"NoSupplyFromTheMiddle", "电阻0∨", "拟组件1500"},
                                         DeepSearch{"NoSupplyFromAPart", "电阻0∨", "电阻7"}),
                         [](const testing::TestParamInfo<DeepSearch>& info) { return std::string(info.param.name); });

// The ohmmeter's ladder of 1,000 stages folded, searched from its last record.
TEST(MeterReference, SourceSearchAsBeforeOnAFoldedLadder) {
  ExperimentState circuit;
  Component meter = named_part("多用表1");
  meter.kind = "多用表";
  meter.state = 4;
  circuit.components.push_back(meter);
  circuit.multimeter_index = 1;
  Component r = named_part("电阻1");
  init_component_record("电阻", {}, 1, 1, 0, 0, r);
  add_ladder(circuit, r, 1000, "多用表1∧", "多用表1∨");
  NodeGroupList groups, meter_groups;
  build_node_groups(circuit, 0, meter_groups, groups);
  Terminals terminals;
  WorkingSet ws(terminals, 2, 0);
  ws.load(groups);
  PseudoTable table;
  int count = 0;
  fold_probe_circuit(ws, circuit.components, table, count);
  ASSERT_EQ(table.size(), 1999u);
  expect_same_search({table.back().name}, circuit.components, table, "ladder");
}

// Whether the hand-down of each current from each item gives the meters the
// same currents as before, name for name and bit for bit.
void expect_same_hand_down(const TextArray& items, const PseudoTable& table, const std::string& label) {
  for (const std::string& item : items)
    for (double current : {1.0, -0.75, 1.0 / 3, 0.0, kNoValue, -kNoValue}) {
      std::vector<MeterCurrent> currents_before, currents;
      before::distribute_ideal_current(item, current, table, currents_before);
      distribute_ideal_current(item, current, table, currents);
      ASSERT_EQ(currents.size(), currents_before.size()) << label << " item " << to_utf8(item);
      for (size_t k = 0; k < currents.size(); ++k) {
        ASSERT_EQ(currents[k].name, currents_before[k].name) << label << " item " << to_utf8(item) << " at " << k;
        ASSERT_EQ(std::bit_cast<uint64_t>(currents[k].current), std::bit_cast<uint64_t>(currents_before[k].current))
            << label << " item " << to_utf8(item) << " at " << k;
      }
    }
}

// As the source search's random tables: names on several records, members
// naming later records and the record itself, ends other than the two.
TEST(MeterReference, CurrentHandDownAsBeforeOnRandomTables) {
  std::mt19937 rng(22);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const TextArray names = {"拟组件1", "拟组件2", "拟组件3", "拟组件4", "拟组件5", "理想电流表1", "理想电流表2", ""};
  const char* types[] = {kTypeSeries, kTypeParallel, kTypeBridge, kTypeSource, "!"};
  const char* ends[] = {"∧", "∨", "◎", ""};
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    PseudoTable table(static_cast<size_t>(pick(9)));
    for (PseudoComponent& r : table) {
      r.name = names[static_cast<size_t>(pick(pick(2) ? 5 : static_cast<int>(names.size())))];
      r.type_symbol = types[pick(5)];
      for (int m = pick(6); m > 0; --m)
        r.members.push_back(names[static_cast<size_t>(pick(static_cast<int>(names.size())))] + ends[pick(4)]);
    }
    expect_same_hand_down(names, table, "round " + std::to_string(round));
  }
}

// Records nested 3,000 deep, series and parallel by turns, each holding the
// one before by either end beside a meter.
TEST(MeterReference, CurrentHandDownAsBeforeOnDeepRecords) {
  PseudoTable table;
  for (int k = 1; k <= 3000; ++k) {
    PseudoComponent r;
    r.name = "拟组件" + std::to_string(k);
    r.type_symbol = k % 2 ? kTypeSeries : kTypeParallel;
    const std::string meter = "理想电流表" + std::to_string(k);
    r.members = {k == 1 ? "理想电流表0∧" : "拟组件" + std::to_string(k - 1) + (k % 3 ? "∧" : "∨"), meter + "∨"};
    if (k % 5 == 0) r.members.push_back(meter + "x∧");
    table.push_back(r);
  }
  expect_same_hand_down({"拟组件3000", "拟组件1234", "理想电流表7"}, table, "deep");
}

// Solves the source circuit and gives its results to the ideal meters both
// ways: every part must come out the same, bit for bit.
// With `solved`, the parts as the driver left them after solving the
// circuit: each ideal meter must carry what the reference gives, bit for bit.
void expect_same_meter_currents(ExperimentState& circuit, const std::string& label,
                                const ComponentList* solved = nullptr) {
  NodeGroupList meter_groups, groups;
  build_node_groups(circuit, 1, meter_groups, groups);
  SourceValues source;
  for (const Component& c : circuit.components)
    if (c.id == "电源1") source = SourceValues{c.param1, c.param2};
  SolveResultList results;
  solve_source_circuit(circuit, groups, circuit.components, source, results);
  ComponentList parts_before = circuit.components, parts = circuit.components;
  before::solve_ideal_meter_currents(circuit, meter_groups, parts_before, results);
  solve_ideal_meter_currents(circuit, meter_groups, parts, results);
  for (size_t k = 0; k < parts.size(); ++k) {
    ASSERT_EQ(std::bit_cast<uint64_t>(parts[k].current), std::bit_cast<uint64_t>(parts_before[k].current))
        << label << " part " << to_utf8(parts[k].id);
    ASSERT_EQ(parts[k].in_circuit, parts_before[k].in_circuit) << label << " part " << to_utf8(parts[k].id);
    if (solved && is_ideal_current_meter_id(parts[k].id)) {
      ASSERT_EQ(std::bit_cast<uint64_t>((*solved)[k].current), std::bit_cast<uint64_t>(parts_before[k].current))
          << label << " solved part " << to_utf8(parts[k].id);
    }
  }
}

// Resistors, ideal ammeters and galvanometers between random nodes behind
// the supply; now and then the multimeter on a current range among them, a
// meter's id twice or a part named like a record.
TEST(MeterReference, IdealMeterCurrentsAsBeforeOnRandomCircuits) {
  for (unsigned seed = 1; seed <= 300 && !HasFailure(); ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    ExperimentState circuit;
    Component supply = named_part("电源1");
    supply.kind = "电源";
    supply.param1 = 1 + pick(9);
    supply.param2 = 0.5 * pick(3);
    circuit.components.push_back(supply);
    const int nodes = 3 + pick(6), items = 2 + pick(25);
    std::vector<std::string> at(static_cast<size_t>(nodes));
    at[0] = "电源1∧";
    at[1] = "电源1∨";
    auto place = [&](const Component& c) {
      circuit.components.push_back(c);
      join_ends_at_random(circuit, at, c.id, pick);
    };
    int meters = 0;
    for (int k = 1; k <= items; ++k) {
      Component c;
      const int kind = pick(4);
      if (kind == 0) {
        c = named_part("电阻" + std::to_string(k));
        c.param2 = 1 + pick(9);
      } else {
        c.kind = kind == 3 ? "流计单" : "流表双";
        c.id = (kind == 3 ? "理想电流计" : "理想电流表") + std::to_string(pick(5) == 0 ? 1 : ++meters);
      }
      place(c);
    }
    if (pick(3) == 0) {
      Component m = named_part("多用表1");
      m.kind = "多用表";
      m.state = 17 + pick(4);
      place(m);
      circuit.multimeter_index = static_cast<int>(circuit.components.size());
    }
    if (pick(5) == 0) {
      Component r = named_part("拟组件" + std::to_string(1 + pick(3)));
      r.param2 = 2;
      place(r);
    }
    expect_same_meter_currents(circuit, "circuit " + std::to_string(seed));
  }
}

// The ladder of ideal ammeters behind a supply and a resistor, 1,000 stages.
TEST(MeterReference, IdealMeterCurrentsAsBeforeOnADeepLadder) {
  ExperimentState circuit;
  circuit.components.push_back(supply_part(6, 0));
  Component r = named_part("电阻1");
  r.param2 = 6;
  circuit.components.push_back(r);
  circuit.wires.push_back(Wire{1, {}, 0, "电源1∧", "电阻1∧"});
  add_ladder(circuit, ideal_ammeter_part("理想电流表1"), 1000, "电阻1∨", "电源1∨");
  expect_same_meter_currents(circuit, "ladder");
}

// Larger random circuits: resistors and ideal meters between up to thirty
// nodes, many groups holding branch ends on each side of a meter and
// meters in loops, across bridges and hanging off the rest, the wires in a
// random order.
TEST(MeterReference, IdealMeterCurrentsAsBeforeOnLargerRandomCircuits) {
  for (unsigned seed = 1; seed <= 100 && !HasFailure(); ++seed) {
    std::mt19937 rng(1000 + seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    ExperimentState circuit;
    const double emf = 1 + pick(9);
    circuit.components.push_back(supply_part(emf, 0.5 + pick(3)));
    const int nodes = 4 + pick(27), items = 10 + pick(60), resistor_share = 20 + pick(60);
    std::vector<std::string> at(static_cast<size_t>(nodes));
    at[0] = "电源1∧";
    at[1] = "电源1∨";
    int meters = 0;
    for (int k = 1; k <= items; ++k) {
      Component c;
      if (pick(100) < resistor_share) {
        c = named_part("电阻" + std::to_string(k));
        c.param2 = 1 + pick(9);
      } else {
        c = ideal_ammeter_part("理想电流表" + std::to_string(++meters));
      }
      circuit.components.push_back(c);
      join_ends_at_random(circuit, at, c.id, pick);
    }
    std::shuffle(circuit.wires.begin(), circuit.wires.end(), rng);
    expect_same_meter_currents(circuit, "circuit " + std::to_string(seed));
  }
}

// The ladder of ideal ammeters with split rungs (the supply of 6 V and
// 0.5 ohm shorted by them, no other part), and the ladder of ideal ammeters
// whose rail is a chain of wires reached at its near or far end, solved by
// the driver, then solved again in the same context once the rail's wire of
// the middle stage is deleted (reached at its far end, the rail leaves the
// first half's shunts on a rail of their own).
TEST(MeterReference, IdealMeterCurrentsAsBeforeOnSplitAndCutLadders) {
  for (int stages : {1, 2, 3, 4, 5, 8, 13, 80}) {
    for (int shape_kind = 0; shape_kind < 3; ++shape_kind) {
      ExperimentState circuit;
      circuit.components.push_back(supply_part(6, 0.5));
      LadderShape shape;
      shape.split_rungs = shape_kind == 0;
      shape.rail_at_far_end = shape_kind == 2;
      add_ladder(circuit, ideal_ammeter_part("理想电流表1"), stages, "电源1∧", "电源1∨", shape);
      const std::string label = std::to_string(shape_kind) + ", " + std::to_string(stages) + " stages";
      if (shape_kind == 0) {
        expect_same_meter_currents(circuit, "split " + label);
        continue;
      }
      SolveContext context;
      solve_circuit(circuit, context);
      // Stage k's rail wire is its third; reached at its far end, the rail
      // has no wire in stage 1, whose wires are two.
      if (shape_kind == 2 && stages < 2) continue;
      const size_t rail = static_cast<size_t>(3 * (stages / 2) + 2 - (shape_kind == 2 ? 1 : 0));
      circuit.wires.erase(circuit.wires.begin() + static_cast<long>(rail));
      solve_circuit(circuit, context);
      const ComponentList solved = circuit.components;
      expect_same_meter_currents(circuit, "cut " + label, &solved);
    }
  }
}

// A ring of four ideal meters' nodes joined each to each (nothing folds
// there), listed first, hangs by one meter from the middle of a ladder whose
// series parts are ideal ammeters and whose shunts are resistors: the ring's
// side of that meter holds no branch end, so the meter's current is summed
// over the ladder's side, from its first group on.
TEST(MeterReference, IdealMeterCurrentsAsBeforeBeyondAHangingRing) {
  ExperimentState circuit;
  circuit.components.push_back(supply_part(6, 0.5));
  auto meter = [&](const std::string& id) { circuit.components.push_back(ideal_ammeter_part(id)); };
  auto wire = [&](const std::string& a, const std::string& b) {
    circuit.wires.push_back(Wire{static_cast<int>(circuit.wires.size()) + 1, {}, 0, a, b});
  };
  // Ring node k holds the ends of the three ring meters that meet there.
  const char* ends[4][3] = {{"理想电流计1∧", "理想电流计2∧", "理想电流计3∧"},
                            {"理想电流计1∨", "理想电流计4∧", "理想电流计5∧"},
                            {"理想电流计2∨", "理想电流计4∨", "理想电流计6∧"},
                            {"理想电流计3∨", "理想电流计5∨", "理想电流计6∨"}};
  for (int m = 1; m <= 6; ++m) meter("理想电流计" + std::to_string(m));
  for (const auto& node : ends) {
    wire(node[0], node[1]);
    wire(node[1], node[2]);
  }
  meter("理想电流计7");
  wire(ends[0][0], "理想电流计7∧");
  const int stages = 40;
  std::string node = "电源1∧";
  for (int k = 1; k <= stages; ++k) {
    const std::string series = "理想电流表" + std::to_string(k), shunt = "电阻" + std::to_string(k);
    meter(series);
    Component r = named_part(shunt);
    r.param2 = 1 + 0.37 * (k % 11);
    circuit.components.push_back(r);
    wire(node, series + "∧");
    wire(series + "∨", shunt + "∧");
    wire(shunt + "∨", "电源1∨");
    node = series + "∨";
    if (k == 25) wire(node, "理想电流计7∨");
  }
  expect_same_meter_currents(circuit, "ring");
}
}  // namespace

namespace {
using namespace testing_circuit;

// The limit of the ideal meters' steps at both its edges, set through the
// context the solve takes, on a mesh of ideal ammeters (currents summed
// over orders found again) and on the same behind the multimeter on a
// current range with a resistor whose id begins as the multimeter's (the
// shorting of each item): at the steps the currents take, every meter
// carries what the reference gives; one step short, the solve says the
// circuit is beyond it, no ideal meter has a current and every other part
// is as the solve within the limit left it. The shorting's estimate, by
// hand: nothing folds, so its items are the multimeter, the 12 links, the
// 11 ammeters across and the resistor read as the multimeter (25), the
// results are the supply's and the 12 resistors' (13), the groups the
// supply's plus end, the multimeter's far end, the 12 nodes of the chain
// and the minus rail (15), and the terminals both ends of each of the 37
// parts (74): 25 x 38 x 89.
TEST(MeterReference, TheMetersStepLimitAtItsEdges) {
  for (bool shorting : {false, true}) {
    const std::string label = shorting ? "shorting" : "graph";
    ExperimentState circuit;
    circuit.components.push_back(supply_part(6, 0.5));
    if (shorting) {
      add_multimeter_on_amperes(circuit, "电源1∧");
      add_ammeter_mesh(circuit, 12, "多用表1∨", "电源1∨", kShuntReadAsMultimeter);
    } else {
      add_ammeter_mesh(circuit, 12, "电源1∧", "电源1∨");
    }
    SolveContext context;
    solve_circuit(circuit, context);
    const uint64_t steps = context.spent.meter_steps;
    ASSERT_GT(steps, 0u) << label;
    if (shorting) {
      EXPECT_EQ(steps, 25u * 38 * 89);
    }

    context.limits.meter_steps = steps;
    solve_circuit(circuit, context);
    EXPECT_EQ(circuit.solver_message, kClosedCircuitMessage) << label;
    EXPECT_EQ(context.spent.meter_steps, steps) << label;
    const ComponentList within = circuit.components;

    context.limits.meter_steps = steps - 1;
    solve_circuit(circuit, context);
    EXPECT_EQ(circuit.solver_message, kCapacityMessage) << label;
    for (size_t k = 0; k < within.size(); ++k) {
      const Component& c = circuit.components[k];
      if (!is_ideal_current_meter_id(c.id) && c.kind != "多用表") {
        EXPECT_TRUE(same_record(c, within[k])) << label << " part " << to_utf8(c.id);
        continue;
      }
      EXPECT_EQ(c.current, 0) << label << " part " << to_utf8(c.id);
      EXPECT_EQ(c.in_circuit, 0) << label << " part " << to_utf8(c.id);
      EXPECT_NE(within[k].current, 0) << label << " part " << to_utf8(c.id);
    }
    expect_same_meter_currents(circuit, label, &within);
  }
}

// A mesh of a thousand stages behind the multimeter on a current range,
// with a resistor read as the multimeter: the shorting of each of its 2,000
// ammeters would take minutes, and the solve refuses before it starts.
TEST(MeterReference, ShortingBeyondTheLimitIsRefusedBeforeItStarts) {
  ExperimentState circuit;
  circuit.components.push_back(supply_part(6, 0.5));
  add_multimeter_on_amperes(circuit, "电源1∧");
  add_ammeter_mesh(circuit, 1000, "多用表1∨", "电源1∨", kShuntReadAsMultimeter);
  SolveContext context;
  solve_circuit(circuit, context);
  EXPECT_EQ(circuit.solver_message, kCapacityMessage);
  EXPECT_GT(context.spent.meter_steps, kSolveLimits.meter_steps);
  for (const Component& c : circuit.components) {
    if (!is_ideal_current_meter_id(c.id)) continue;
    ASSERT_EQ(c.current, 0) << to_utf8(c.id);
    ASSERT_EQ(c.in_circuit, 0) << to_utf8(c.id);
  }
}
}  // namespace
