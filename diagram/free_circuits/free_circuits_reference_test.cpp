// The tracing of pseudo terminals and the free-circuit lists against the
// tracing as it stood, which searched the table from its start at every step:
// the same real terminals and the same attachment groups on random tables
// with names met twice, members that name no record or a later one, ends no
// rule traces, and on long chains of records traced step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/type_symbols.h"
#include "diagram/free_circuits/free_circuits.h"
#include "diagram/free_circuits/resolution_table.h"

namespace {

// The tracing as it stood.
namespace as_it_was {

const std::string kPseudoPrefix = "拟组件";

// Both outer end glyphs are replaced by the middle one, so 变阻器1○ and 变阻器1● both give 变阻器1◎. A text
// already at its middle end comes back unchanged.
std::string middle_end(const std::string& text) {
  return gbk_replace_all(gbk_replace_all(text, kEndLeft, kEndMiddle), kEndRight, kEndMiddle);
}

// The empty text stands for failure: it is returned when the record has no members or fewer than
// the step asks for. The caller needs no separate check, because the next pass of its loop finds
// no pseudo prefix and returns the empty text as the result.
std::string apply_step(const ResolutionStep& step, const TextArray& members) {
  if (members.empty() || static_cast<size_t>(step.member) > members.size()) return {};
  // Member numbers count from 1, and 0 means the last member. With three members, 2 reads index 1
  // and 0 reads index 2.
  const std::string& m = members[step.member == 0 ? members.size() - 1 : static_cast<size_t>(step.member) - 1];
  switch (step.kind) {
    case ResolutionStep::kSame: return m;
    case ResolutionStep::kOpposite: return opposite_terminal(m);
    case ResolutionStep::kFlipOuter: return flip_outer_end_glyph(m);
    case ResolutionStep::kMiddle: return middle_end(m);
    case ResolutionStep::kReplace: return gbk_replace_all(m, step.from, step.to);
    case ResolutionStep::kItemWithEnd: return component_of_terminal(m) + step.to;
  }
  return {};
}

// A rule that does not depend on the side ignores the record's sides altogether. One that does
// looks at the first side alone, and a record without sides, or with a first side that is neither
// left nor right, traces to nothing.
std::string apply_rule(const ResolutionRule& rule, const TextArray& members, const TextArray& sides) {
  if (!rule.by_side) return apply_step(rule.step, members);
  const std::string side = sides.empty() ? std::string() : sides[0];
  if (side == kLeft) return apply_step(rule.step, members);
  if (side == kRight) return apply_step(rule.right, members);
  return {};
}

const std::array<ResolutionRule, 5>* find_row(const std::string& symbol) {
  for (const auto& [row_symbol, rules] : resolution_table().rows)
    if (symbol == row_symbol) return &rules;
  return nullptr;
}

// Follows a terminal from record to record until its text no longer begins with the pseudo prefix.
// Only the first `searchable` records are looked at. An unknown name, a symbol without a row or an
// end without a rule gives the empty text.
std::string resolve_before(std::string terminal, const PseudoTable& pseudo_table, size_t searchable) {
  for (;;) {
    if (terminal.compare(0, kPseudoPrefix.size(), kPseudoPrefix) != 0) return terminal;
    const std::string item = component_of_terminal(terminal);
    // Searching from the front makes the first of several records with one name win. The tracing
    // through first places has to agree with this, and the random tables repeat names to check it.
    size_t at = 0;
    while (at < searchable && pseudo_table[at].name != item) ++at;
    if (at == searchable) return {};
    const PseudoComponent& record = pseudo_table[at];
    const std::string end = gbk_last_char(terminal);
    const std::array<ResolutionRule, 5>* rules = find_row(record.type_symbol);
    if (!rules) return {};
    int e = 0;
    while (e < 5 && end != kResolutionEnds[e]) ++e;
    if (e == 5 || !(*rules)[e].present) return {};
    terminal = apply_rule((*rules)[e], record.members, record.sides);
    // The next name must lie before the record just used. The range shrinks at every step, so a
    // record that names itself or a later one cannot keep the loop going: a record at place 5 can
    // lead only to places 0 to 4.
    searchable = at;
  }
}

std::string resolve_terminal(const std::string& terminal, const PseudoTable& pseudo_table) {
  return resolve_before(terminal, pseudo_table, pseudo_table.size());
}

// Each free circuit's group: the first that holds its traced terminal.
void collect_groups(const std::vector<FreeItem>& free_circuits, const NodeGroupList& prepared_node_groups,
                                 const PseudoTable& pseudo_table, NodeGroupList& attachment_groups) {
  for (const FreeItem& item : free_circuits) {
    const std::string terminal = resolve_terminal(item.name, pseudo_table);
    NodeGroup found;
    for (const NodeGroup& g : prepared_node_groups)
      if (std::find(g.terminals.begin(), g.terminals.end(), terminal) != g.terminals.end()) {
        found = g;
        break;
      }
    // Added even when no group matched, so that entry i still belongs to free circuit i.
    attachment_groups.push_back(found);
  }
}

}  // namespace as_it_was

const char* const kEnds[] = {"∧", "∨", "◎", "○", "●", "左"};

// A table of records of every symbol, their members parts or records before
// or after them (or none of the table), names now and then met twice.
PseudoTable random_table(std::mt19937& rng, int records) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  PseudoTable table{PseudoComponent{"拟电源1", kTypeSource, {"", "电源1∧", ""}, {}, 0, 1, 1}};
  for (int i = 0; i < records; ++i) {
    const TypeSymbolEntry& entry = kTypeSymbolRegister[1 + pick(kTypeSymbolCount - 1)];
    PseudoComponent r;
    // About one record in six after the first takes a number from 1 to i, which usually repeats an
    // earlier name. The test of i comes first because pick(0) would divide by zero.
    r.name = "拟组件" + std::to_string(i > 0 && pick(6) == 0 ? 1 + pick(i) : i + 1);
    r.type_symbol = pick(20) ? entry.symbol : "?";
    // One record in ten is a member short, so that rules reading a missing member are met too.
    const int members = entry.members + (entry.more_members ? pick(3) : 0) - (pick(10) == 0);
    for (int k = 0; k < members; ++k) {
      // Three times in four the number is the record's own or up to three below it, which makes
      // long traces likely. Otherwise it runs from 1 to records + 3, and so may name a later
      // record or none. At i = 0 it can fall to -2, hence the lower bound of 1 where the name is
      // made.
      const int n = pick(4) == 0 ? 1 + pick(records + 3) : i + 1 - pick(4);
      r.members.push_back(pick(2) ? "拟组件" + std::to_string(std::max(n, 1)) + kEnds[pick(6)]
                                  : "电阻" + std::to_string(1 + pick(9)) + kEnds[pick(5)]);
    }
    // No sides, an empty side, left and right each come up about a quarter of the time, so side
    // rules also meet records they cannot trace.
    if (pick(4)) r.sides = {pick(3) == 0 ? "" : pick(2) ? "左" : "右"};
    r.width = r.height = 1;
    table.push_back(r);
  }
  return table;
}

TEST(TracingAgainstTheTracingAsItWas, RandomTables) {
  // The fixed seed gives the same tables on every run, so the round named in a failure can be
  // reproduced.
  std::mt19937 rng(31);
  for (int round = 0; round < 400; ++round) {
    const PseudoTable table = random_table(rng, 1 + static_cast<int>(rng() % 40));
    // The places belong to one table and are filled at the first record looked up, so each round
    // needs a fresh object. Sharing it among all the lookups of the round also tests its reuse.
    RecordPlaces places;
    for (size_t n = 1; n <= table.size() + 2; ++n)
      for (const char* end : kEnds) {
        // The numbers go past the last record: with 40 records the table has 41 entries and n
        // reaches 43, so 41 to 43 name nothing.
        const std::string terminal = "拟组件" + std::to_string(n) + end;
        const std::string expected = as_it_was::resolve_terminal(terminal, table);
        ASSERT_EQ(resolve_pseudo_terminal(terminal, table), expected) << "round " << round << " " << n << end;
        ASSERT_EQ(resolve_pseudo_terminal(terminal, table, places), expected) << "round " << round << " " << n << end;
      }
  }
}

// A series chain nested a thousand deep: each record's first member the one
// before it, so that every step of the trace goes one record back.
TEST(TracingAgainstTheTracingAsItWas, LongChainsOfRecords) {
  PseudoTable table{PseudoComponent{"拟电源1", kTypeSource, {"", "电源1∧", ""}, {}, 0, 1, 1}};
  table.push_back(PseudoComponent{"拟组件2", kTypeSeries, {"电阻1∧", "电阻2∧"}, {}, 0, 2, 1});
  for (int n = 3; n <= 1000; ++n)
    table.push_back(PseudoComponent{"拟组件" + std::to_string(n), n % 2 ? kTypeSeries : kTypeParallel,
                                    {"拟组件" + std::to_string(n - 1) + "∧", "电阻" + std::to_string(n) + "∧"},
                                    {},
                                    0,
                                    2,
                                    1});
  for (const char* t : {"拟组件1000∧", "拟组件1000∨", "拟组件500∧", "拟组件999∨"})
    EXPECT_EQ(resolve_pseudo_terminal(t, table), as_it_was::resolve_terminal(t, table)) << t;
  // A fixed answer besides the comparison, since two tracings could agree on a wrong one. The
  // trace passes 拟组件999∧, 拟组件998∧ and so on down to 拟组件2∧, whose first member is 电阻1∧.
  EXPECT_EQ(resolve_pseudo_terminal("拟组件1000∧", table), "电阻1∧");
}

TEST(FreeCircuitListsAgainstTheListsAsTheyWere, RandomTablesAndGroups) {
  std::mt19937 rng(5);
  for (int round = 0; round < 300; ++round) {
    const PseudoTable table = random_table(rng, 1 + static_cast<int>(rng() % 30));
    std::vector<FreeItem> free;
    for (int i = static_cast<int>(rng() % 12); i > 0; --i)
      free.push_back(FreeItem{(rng() % 3 ? "拟组件" : "电阻") + std::to_string(1 + rng() % (table.size() + 2)) +
                                  kEnds[rng() % 6],
                              1, 1});
    // Up to eleven groups draw on just 45 texts, nine resistors with five ends each, so a terminal
    // often stands in several groups and the choice of the first one matters. Empty groups and an
    // empty list occur as well.
    NodeGroupList prepared;
    for (int g = static_cast<int>(rng() % 12); g > 0; --g) {
      NodeGroup group;
      for (int t = static_cast<int>(rng() % 5); t > 0; --t)
        group.terminals.push_back("电阻" + std::to_string(1 + rng() % 9) + kEnds[rng() % 5]);
      prepared.push_back(group);
    }
    // Both lists start with the same entry, which shows that new entries are appended and what was
    // there is kept, also when there are no free circuits.
    NodeGroupList expected = {NodeGroup{{"already there"}}}, attachment = expected;
    as_it_was::collect_groups(free, prepared, table, expected);
    collect_free_circuit_groups(free, prepared, table, attachment);
    ASSERT_EQ(attachment, expected) << "round " << round;
  }
}

}  // namespace
