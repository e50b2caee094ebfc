#include "model/arrow_sizes.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"

int arrow_shaft_limit(int blade) {
  int half = blade >= 0 ? blade / 2 : -((-blade + 1) / 2);
  return half - 3;
}

int stepped_arrow_blade(double number, int step) {
  return cut_step_within(number, step, kArrowBladeMin, kArrowBladeMax);
}

int stepped_arrow_shaft(double number, int step, int limit) {
  const int shaft = cut_step_within(number, step, 0, std::numeric_limits<int>::max());
  return shaft > 0 ? std::min(shaft, limit) : 1;
}
