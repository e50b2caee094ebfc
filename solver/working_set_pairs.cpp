// A rewrite of many pairs at once (the parallel fold of a bank of
// thousands of items), apart from the rewrites of a few pairs: written as
// one pass with theirs, the two changed what the compiler inlines around
// them and cost every classroom solve some 0.4% more instructions.
#include <algorithm>

#include "solver/working_set.h"

void WorkingSet::rewrite_many(size_t g, const int* olds, const int* news, int count, bool searched) {
  index_pairs(olds, count);
  std::vector<int>& terms = groups_[g].slots;
  int* const at = terms.data();
  const size_t n = terms.size();
  size_t kept = 0;
  for (size_t p = 0; p < n; ++p) {
    const int t = at[p];
    const size_t id = static_cast<size_t>(t);
    const int k = pair_marks_[id] == pair_stamp_ ? pair_of_[id] : count;
    if (k == count) {
      at[kept++] = t;
      continue;
    }
    release(t, g);
    if (news[k] >= 0) {
      at[kept++] = news[k];
      hold(news[k], g);
    }
  }
  terms.resize(kept);
  groups_[g].size = static_cast<uint32_t>(kept);
  if (kept > kLarge) place_all(g);
  if (searched != (kept > 2)) touch_all_partners(g);
}

void WorkingSet::index_pairs(const int* olds, int count) {
  const size_t n = terminals_->size();
  if (pair_marks_.size() < n) {
    pair_marks_.resize(n, 0);
    pair_of_.resize(n, 0);
  }
  if (++pair_stamp_ == 0) {
    std::fill(pair_marks_.begin(), pair_marks_.end(), 0);
    pair_stamp_ = 1;
  }
  // From the last pair back, so that a terminal gets its first.
  for (int k = count; k-- > 0;) {
    const size_t t = static_cast<size_t>(olds[k]);
    pair_marks_[t] = pair_stamp_;
    pair_of_[t] = k;
  }
}
