// Reduction modes, layout sizes of items and the tolerant maximum.
#include "base/numbers.h"
#include "solver/internal.h"
#include "solver/solver.h"

int is_foldable_in_mode(const std::string& terminal, int mode, int include_multimeter) {
  switch (mode) {
    case 1: return component_of_terminal(terminal) != "电源1";
    case 2: return component_of_terminal(terminal) != "多用表1";
    case 3:
      if (is_ideal_current_meter_id(terminal) || begins_with(terminal, "拟组件")) return 1;
      return begins_with(terminal, "多用表") && include_multimeter == 1;
    case 4: return component_of_terminal(terminal) != "拟电源1";
    default: return 0;
  }
}

namespace {
// The record a pseudo-component name points at by its number, or nullptr for
// a real component. A number outside the table reads as a 1 x 1 item.
const PseudoComponent* pseudo_record_of(const std::string& item, const PseudoTable& pseudo_table) {
  if (!begins_with(item, "拟组件") && !begins_with(item, "拟电源")) return nullptr;
  int n = cut_toward_zero(text_to_number(item.substr(6)));
  return at_index(pseudo_table, n);
}
}  // namespace

double component_layout_width(const std::string& item, const PseudoTable& pseudo_table) {
  const PseudoComponent* r = pseudo_record_of(item, pseudo_table);
  return r ? r->width : 1.0;
}

double component_layout_height(const std::string& item, const PseudoTable& pseudo_table) {
  const PseudoComponent* r = pseudo_record_of(item, pseudo_table);
  return r ? r->height : 1.0;
}

double max_of_two_reals(double a, double b) {
  double d = a - b;
  if (d > kTolerance) return a;
  if (d < -kTolerance) return b;
  return a;
}
