// The free-circuit lists and the tracing of pseudo terminals.
#include <gtest/gtest.h>

#include "base/symbols.h"
#include "base/test_stack.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/free_circuits/free_circuits.h"
#include "diagram/free_circuits/resolution_table.h"

using diagram_fixture::groups;

namespace {

PseudoComponent record(int n, const std::string& symbol, const TextArray& members, const TextArray& sides = {}) {
  return PseudoComponent{"拟组件" + std::to_string(n), symbol, members, sides, 0, 1, 1};
}

// A table whose record N sits at place N, as a build makes it.
PseudoTable table_of(std::vector<PseudoComponent> records) {
  PseudoTable table{PseudoComponent{"拟电源1", kTypeSource, {"", "电源1∧", ""}, {}, 0, 1, 1}};
  for (PseudoComponent& r : records) {
    while (table.size() + 1 < static_cast<size_t>(std::stoi(r.name.substr(6)))) table.push_back(PseudoComponent{});
    table.push_back(std::move(r));
  }
  return table;
}

}  // namespace

TEST(FreeCircuitLists, ReversedCopiesAppended) {
  const std::vector<FreeItem> items{{"A∧", 1, 1}, {"B∨", 2, 1}, {"C∧", 1, 3}};
  std::vector<FreeItem> reversed{{"X∧", 1, 1}};
  reverse_free_item_list(items, reversed);
  EXPECT_EQ(reversed, (std::vector<FreeItem>{{"X∧", 1, 1}, {"C∧", 1, 3}, {"B∨", 2, 1}, {"A∧", 1, 1}}));
}

TEST(FreeCircuitLists, OpenSourceEnd) {
  EXPECT_EQ(has_open_source_end(groups({{"拟电源1∧"}, {"拟电源1∨", "电阻1∧"}})), 1);
  EXPECT_EQ(has_open_source_end(groups({{}, {"拟电源1∨"}})), 1);
  EXPECT_EQ(has_open_source_end(groups({{"拟电源1∧", "拟电源1∨"}})), 0);
  EXPECT_EQ(has_open_source_end(groups({{"电阻1∨"}})), 0);
  EXPECT_EQ(has_open_source_end({}), 0);
}

TEST(FreeCircuitLists, EachFreeCircuitGetsTheRealNodeItHungFrom) {
  const NodeGroupList prepared =
      groups({{"电源1∧", "电灯1∧", "电阻1∧"}, {"电灯1∨", "电源1∨"}, {"电阻1∨", "电阻2∧"}, {"电灯2∨", "电阻3∧"}});
  const PseudoTable table = table_of({record(2, kTypeSeries, {"电阻1∧", "电阻2∧"})});
  const std::vector<FreeItem> free{{"电灯2∨", 1, 1}, {"拟组件2∧", 2, 1}};
  NodeGroupList attachment;
  collect_free_circuit_groups(free, prepared, table, attachment);
  EXPECT_EQ(attachment, groups({{"电灯2∨", "电阻3∧"}, {"电源1∧", "电灯1∧", "电阻1∧"}}));
}

// A free circuit that leads to no group keeps its place, so that entry i
// stays the entry of free circuit i.
TEST(FreeCircuitLists, AnUntracedFreeCircuitKeepsItsPlaceWithAnEmptyEntry) {
  const NodeGroupList prepared = groups({{"电源1∧", "电灯1∧"}, {"电灯2∨", "电阻3∧"}});
  const std::vector<FreeItem> free{{"拟组件9∧", 1, 1}, {"电灯2∨", 1, 1}};
  NodeGroupList attachment;
  collect_free_circuit_groups(free, prepared, table_of({}), attachment);
  EXPECT_EQ(attachment, groups({{}, {"电灯2∨", "电阻3∧"}}));
}

TEST(TerminalResolution, RealTerminalsAndTheSourceComeBackUnchanged) {
  const PseudoTable table = table_of({});
  for (const char* t : {"电阻2∨", "拟电源1∧", "变阻器1◎", "", "※§※"}) EXPECT_EQ(resolve_pseudo_terminal(t, table), t);
}

TEST(TerminalResolution, ExamplesThroughNestedRecords) {
  const PseudoTable table = table_of({
      record(2, kTypeSeries, {"电阻1∧", "电阻2∧", "电阻3∧"}),
      record(3, kTypeGreekAlpha, {"变阻器1◎", "电阻4∧"}, {kLeft}),
      record(4, kTypeIdenticalTo, {"变阻器2○", "变阻器3●"}),
      record(5, kTypeBoxLightDownAndLeft, {"电阻5∧", "电阻6∧", "拟组件4●"}),
      record(6, kTypeGreekAlpha, {"变阻器1◎", "电阻4∧"}, {kRight}),
      record(7, kTypeAmpersand, {"电阻7∧", "电阻8∧"}),
  });
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∧", table), "电阻1∧");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∨", table), "电阻3∨");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件3∧", table), "变阻器1◎");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件3∨", table), "变阻器1○");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件6∨", table), "变阻器1●");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件5∨", table), "变阻器2◎");  // via 拟组件4◎
  EXPECT_EQ(resolve_pseudo_terminal("拟组件4○", table), "变阻器2○");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件4●", table), "变阻器2●");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件9∧", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2左", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件7∨", table), "");  // "&" hangs by its ∧ end only
  EXPECT_EQ(resolve_pseudo_terminal("拟组件7∧", table), "电阻7∧");
}

TEST(TerminalResolution, SideRulesNeedASide) {
  const PseudoTable table = table_of({record(2, kTypeTherefore, {"变阻器1○", "变阻器2○"}, {kRight}),
                                      record(3, kTypeTherefore, {"变阻器1○", "变阻器2○"}, {""}),
                                      record(4, kTypeExclamation, {"变阻器3◎", "电阻1∧"}, {kLeft})});
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∧", table), "变阻器1●");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件3∧", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件4∨", table), "变阻器3●");
}

// The records that a "≡" becomes when ends are left free trace their ends
// to the ends of the "≡" they stand for.
TEST(TerminalResolution, RetaggedBundlesTraceTheEndsTheyKept) {
  const PseudoTable table = table_of({record(2, kTypeBackslash, {"变阻器1○", "变阻器2●"}, {kLeft}),
                                      record(3, kTypeSlash, {"变阻器1○", "变阻器2●"}, {kLeft}),
                                      record(4, kTypeSlash, {"变阻器1○", "变阻器2●"}, {kRight}),
                                      record(5, kTypeBecause, {"变阻器1○", "变阻器2●"}, {kLeft})});
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∧", table), "变阻器1○");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∨", table), "变阻器1●");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件3∧", table), "变阻器1◎");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件3∨", table), "变阻器1●");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件4∨", table), "变阻器1○");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件5∧", table), "变阻器1◎");
}

// "β" keeps its second member at its ∨ end as the single-item rule stores it.
TEST(TerminalResolution, BetaTracesItsFarEndThroughItsSecondMember) {
  const PseudoTable table = table_of({record(2, kTypeGreekBeta, {"变阻器1○", "电阻1∨", "电阻2∧"}, {kLeft})});
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∨", table), "电阻1∨");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∧", table), "变阻器1○");
}

// A record nested 10,000 deep in records of the kinds traced by their first
// member, as a file can make them: the trace goes down through every one of
// them to the real terminal at the bottom, on a stack that a trace nesting on
// the call stack would overrun.
TEST(TerminalResolution, DeeplyNestedRecordsTraceToTheBottom) {
  const int depth = 10000;
  const char* const kinds[] = {kTypeSeries, kTypeParallel, kTypeAmpersand, kTypeAt};
  std::vector<PseudoComponent> records{record(2, kTypeSeries, {"电阻1∧", "电阻2∧"})};
  for (int n = 3; n <= depth + 1; ++n) {
    const std::string inner = "拟组件" + std::to_string(n - 1) + "∧";
    records.push_back(record(n, kinds[n % 4], {inner, "电阻" + std::to_string(n) + "∧"}));
  }
  const PseudoTable table = table_of(std::move(records));
  const std::string top = "拟组件" + std::to_string(depth + 1);
  std::string up, down;
  run_on_small_stack([&] {
    up = resolve_pseudo_terminal(top + "∧", table);
    down = resolve_pseudo_terminal(top + "∨", table);
  });
  EXPECT_EQ(up, "电阻1∧");
  // The top is a "|", whose ∨ end is its last member's far end.
  EXPECT_EQ(down, "电阻" + std::to_string(depth + 1) + "∨");
}

// Names in a crafted table may point at themselves or at later records; a
// member is looked up only among the records before its own, so the trace
// always ends.
TEST(TerminalResolution, SelfAndForwardReferencesEnd) {
  const PseudoTable table =
      table_of({record(2, kTypeSeries, {"拟组件2∧", "电阻1∧"}), record(3, kTypeSeries, {"拟组件4∧", "电阻1∧"}),
                record(4, kTypeSeries, {"拟组件3∧", "电阻1∧"}), record(5, kTypeSeries, {"拟组件2∧", "电阻1∧"})});
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∧", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件3∧", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件4∧", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件5∧", table), "");
  EXPECT_EQ(resolve_pseudo_terminal("拟组件5∨", table), "电阻1∨");
  // A record short of the members its rule reads gives the empty text.
  const PseudoTable short_table = table_of({record(2, kTypeBopomofoP, {"电阻1∧"})});
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∨", short_table), "");
}

// Every symbol of the register has a row, and every end its records can show
// in a node group has a rule that reads, for records with as many members as
// the symbol's maker writes and with either side.
TEST(ResolutionTable, EverySymbolHasARuleForEveryEndItCanShow) {
  int rows = 0;
  for (const TypeSymbolEntry& entry : kTypeSymbolRegister) {
    const std::string symbol = entry.symbol;
    if (symbol == kTypeSource) continue;
    const ResolutionRow* row = nullptr;
    for (const ResolutionRow& r : kResolutionTable)
      if (symbol == r.symbol) row = &r;
    ASSERT_NE(row, nullptr) << to_utf8(symbol);
    ++rows;
    bool shows[5] = {};  // ∧ ∨ ◎ ○ ●
    if (entry.ends == SymbolEnds::kTwo) shows[0] = shows[1] = true;
    if (entry.ends == SymbolEnds::kUpOnly) shows[0] = true;
    if (entry.ends == SymbolEnds::kThree) shows[2] = shows[3] = shows[4] = true;
    // Members: three-terminal ends first (as the pair and single-item rules
    // write them), then two-terminal ones; every one traceable.
    TextArray members;
    for (int k = 1; k <= entry.members; ++k)
      members.push_back("元件" + std::to_string(k) + (k == 1 ? kEndLeft : kEndUp));
    for (const char* side : {kLeft, kRight}) {
      const PseudoTable table = table_of({record(2, symbol, members, {side, side})});
      for (int e = 0; e < 5; ++e) {
        const std::string end = kResolutionEnds[e];
        EXPECT_EQ(*row->rules[e] != '\0', shows[e]) << to_utf8(symbol) << to_utf8(end);
        if (shows[e]) {
          EXPECT_NE(resolve_pseudo_terminal("拟组件2" + end, table), "") << to_utf8(symbol) << to_utf8(end);
        }
      }
    }
  }
  EXPECT_EQ(rows, kResolutionRowCount);
  for (const ResolutionRow& r : kResolutionTable) EXPECT_NE(find_type_symbol(r.symbol), nullptr) << to_utf8(r.symbol);
}

// The resolution rules are read once: every rule of the table reads, and a
// rule that does not read is named and traces nothing.
TEST(TerminalResolution, TheTableReadsAndABadRuleIsNamed) {
  EXPECT_TRUE(resolution_table().problems.empty()) << resolution_table().problems.front();
  EXPECT_EQ(resolution_table().rows.size(), static_cast<size_t>(kResolutionRowCount));
  for (const char* good : {"", "m1", "mL*", "m2′", "m3→◎", "m1[○→●]", "item(m2)+◎", "左: m1; 右: m2*"}) {
    ResolutionRule rule;
    std::string error;
    EXPECT_TRUE(read_resolution_rule(good, rule, error)) << good;
    EXPECT_EQ(rule.present, *good != 0) << good;
  }
  for (const char* bad : {"m", "mX", "m1?", "m12", "item(m1)", "item(q1)+∧", "m1[○●]", "左: m1", "左: m1; 右: m0"}) {
    ResolutionRule rule;
    std::string error;
    EXPECT_FALSE(read_resolution_rule(bad, rule, error)) << bad;
    EXPECT_NE(error, "") << bad;
    EXPECT_FALSE(rule.present) << bad;
  }
}
