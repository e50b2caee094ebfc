#include "model/arrow_sizes.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"

int arrow_type_shown(int type) { return type == kArrowTypeLines ? kArrowTypeLines : kArrowTypeSolid; }

int stepped_arrow_type(int type, int step) {
  int stepped = type + step;
  if (stepped > kArrowTypeLines) stepped = kArrowTypeSolid;
  if (stepped < kArrowTypeSolid) stepped = kArrowTypeLines;
  return stepped;
}

int arrow_shaft_limit(int blade) {
  int half = blade >= 0 ? blade / 2 : -((-blade + 1) / 2);
  return half - 3;
}

int stepped_arrow_blade(double number, int step) {
  return cut_step_within(number, step, kArrowBladeMin, kArrowBladeMax);
}

ArrowBladeStep arrow_blade_step(double blade_number, double shaft_number, int step) {
  ArrowBladeStep s;
  s.blade = stepped_arrow_blade(blade_number, step);
  s.shaft_limit = arrow_shaft_limit(s.blade);
  s.lowers_shaft = shaft_number - s.shaft_limit > kTolerance ? 1 : 0;
  return s;
}

int stepped_arrow_shaft(double number, int step, int limit) {
  const int shaft = cut_step_within(number, step, 0, std::numeric_limits<int>::max());
  return shaft > 0 ? std::min(shaft, limit) : 1;
}

std::string arrow_shaft_limit_hint(int limit) {
  return "当前箭刃长对应的箭柄粗上限值为" + int_to_text(limit) + "。";
}
