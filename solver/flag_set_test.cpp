#include <gtest/gtest.h>

#include <random>
#include <set>

#include "solver/working_set.h"

namespace {
// The next flagged group against a plain ordered set, on sizes around the
// word (64) and summary word (4,096) bounds, after random sets and resets.
TEST(FlagSet, NextFlaggedGroupAsAnOrderedSetFindsIt) {
  std::mt19937 rng(3);
  for (size_t size : {size_t{0}, size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{4095}, size_t{4096},
                      size_t{4097}, size_t{9000}}) {
    FlagSet flags;
    std::set<size_t> expected;
    for (size_t g = 0; g < size; ++g) {
      flags.push_set();
      expected.insert(g);
    }
    for (int step = 0; step < 4000 && size > 0; ++step) {
      const size_t g = rng() % size;
      // Mostly resets, so that long runs of empty words appear.
      if (rng() % 4 == 0) {
        flags.set(g);
        expected.insert(g);
      } else {
        flags.reset(g);
        expected.erase(g);
      }
      const size_t from = rng() % (size + 1);
      const auto it = expected.lower_bound(from);
      ASSERT_EQ(flags.next(from), it == expected.end() ? size : *it) << size << " from " << from;
      ASSERT_EQ(flags.test(g), expected.count(g) == 1);
    }
    flags.set_all();
    for (size_t g = 0; g < size; g += 61) {
      ASSERT_EQ(flags.next(g), g) << size;
    }
    EXPECT_EQ(flags.next(size), size);
  }
}
}  // namespace
