#include <gtest/gtest.h>

#include <set>

#include "base/gbk.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/pattern_rule/pattern_block.h"

namespace {

TEST(CaseTable, EveryRowReads) {
  for (const std::string& problem : case_table_problems()) ADD_FAILURE() << problem;
}

// Invariants of every row: a registered two- or three-terminal symbol, read
// by end glyph exactly when its records stand by ∧ and ∨ ends, with the size
// and nets the structural check needs.
TEST(CaseTable, RowsMatchTheRegisterOfTypeSymbols) {
  std::set<std::string> seen;
  for (const std::string& symbol : case_row_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    EXPECT_TRUE(seen.insert(symbol).second);
    const TypeSymbolEntry* entry = find_type_symbol(symbol);
    ASSERT_NE(entry, nullptr);
    const CaseRowFacts* facts = case_row_facts(symbol);
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->layouts, entry->ends == SymbolEnds::kThree);
    if (!entry->more_members) {
      EXPECT_EQ(facts->members, entry->members);
    }
    // One size, in one home: the row's size line or the pattern rows'.
    const std::vector<double> ones(static_cast<size_t>(facts->members), 1.0);
    double nw = 0, nh = 0;
    EXPECT_NE(facts->has_size, pattern_symbol_size(symbol, ones, ones, nw, nh));
    EXPECT_FALSE(facts->nets.empty());
  }
  // The cases that run over their member lists are code, not rows.
  for (const char* code : {kTypeSource, kTypeSeries, kTypeParallel, kTypeAmpersand, kTypeIdenticalTo, kTypeBackslash,
                           kTypeSlash, kTypeTherefore, kTypeBecause})
    EXPECT_EQ(seen.count(code), 0u) << to_utf8(code);
}

}  // namespace
