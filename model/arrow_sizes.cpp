#include "model/arrow_sizes.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"

int arrow_type_shown(int type) { return type == kArrowTypeLines ? kArrowTypeLines : kArrowTypeSolid; }

int stepped_arrow_type(int type, int step) {
  // Wide enough that a store's largest or smallest int cannot overflow.
  const long long stepped = static_cast<long long>(type) + step;
  if (stepped > kArrowTypeLines) return kArrowTypeSolid;
  if (stepped < kArrowTypeSolid) return kArrowTypeLines;
  return static_cast<int>(stepped);
}

int arrow_shaft_limit(int blade) {
  // Division cuts toward zero; an odd negative blade goes one further down.
  // Half of any int lies far enough inside the range to take the 3 off.
  const int half = blade / 2 - (blade % 2 < 0 ? 1 : 0);
  return half - 3;
}

ArrowSettings arrow_settings_in_range(int type, int blade_length, int shaft_width) {
  ArrowSettings s;
  s.type = arrow_type_shown(type);
  s.blade_length = std::clamp(blade_length, kArrowBladeMin, kArrowBladeMax);
  s.shaft_width = std::clamp(shaft_width, 1, arrow_shaft_limit(s.blade_length));
  return s;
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

std::string arrow_shaft_limit_hint(int limit) { return "当前箭刃长对应的箭柄粗上限值为" + int_to_text(limit) + "。"; }
