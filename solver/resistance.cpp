// Resistance of items, equivalent resistance by type symbol, and the
// closed-form five-resistor bridge.
#include <cmath>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
// item == id + suffix, without building the joined text.
bool is_id_with(const std::string& item, const std::string& id, const char* suffix) {
  const std::string::size_type n = std::char_traits<char>::length(suffix);
  return item.size() == id.size() + n && item.compare(0, id.size(), id) == 0 &&
         item.compare(id.size(), n, suffix) == 0;
}
}  // namespace

int member_resistance(const ComponentList& components, const PseudoTable& pseudo_table,
                      const std::string& item, double& value) {
  return member_resistance_within(components, pseudo_table, item, pseudo_table.size(), value);
}

int member_resistance_within(const ComponentList& components, const PseudoTable& pseudo_table,
                             const std::string& item, size_t limit, double& value) {
  value = 0;
  for (size_t i = 0; i < pseudo_table.size() && i < limit; ++i)
    if (pseudo_table[i].name == item) {
      value = pseudo_table[i].equivalent_resistance;
      return static_cast<int>(i) + 1;
    }
  for (size_t i = 0; i < components.size(); ++i) {
    const Component& c = components[i];
    // The rheostat's left half holds the wiper's share of the coil.
    if (is_id_with(item, c.id, "右")) value = c.param2 * (1 - c.state / 100.0);
    else if (is_id_with(item, c.id, "左")) value = c.param2 * c.state / 100.0;
    else if (item == c.id) value = c.param2;
    else continue;
    return -(static_cast<int>(i) + 1);
  }
  return 0;
}

double equivalent_resistance(const ComponentList& components, const PseudoTable& pseudo_table,
                             const TextArray& members, const std::string& type_symbol) {
  if (type_symbol == kTypeSeries) {
    double sum = 0;
    for (const std::string& m : members) {
      double v = 0;
      member_resistance(components, pseudo_table, component_of_terminal(m), v);
      if (v > kTolerance) sum += v;
    }
    return sum;
  }
  if (type_symbol == kTypeParallel) {
    double conductance = 0;
    for (const std::string& m : members) {
      double v = 0;
      member_resistance(components, pseudo_table, component_of_terminal(m), v);
      if (v > kTolerance) conductance += 1 / v;
    }
    // Members of 1e-7 ohm or less only: the set is a short, 0 ohm.
    if (conductance == 0) return 0;
    return 1 / conductance;
  }
  if (type_symbol == kTypeBridge) {
    double r[5] = {0, 0, 0, 0, 0};
    for (size_t k = 0; k < 5 && k < members.size(); ++k)
      member_resistance(components, pseudo_table, component_of_terminal(members[k]), r[k]);
    return solve_bridge(r[0], r[1], r[2], r[3], r[4]);
  }
  return -1.0;
}

double solve_bridge(double r1, double r2, double r3, double r4, double r5, double voltage,
                    double* u1, double* u2, double* u3, double* u4, double* u5) {
  const double n1 = r4 * r4 * (r5 + r2 + r3) + r5 * r5 * (r4 + r3) + 2 * r3 * r4 * r5 + r2 * r4 * r5;
  const double n2 = r5 * r5 * (r1 + r4 + r3) + r4 * r4 * (r5 + r3) + 2 * r3 * r4 * r5 + r1 * r4 * r5;
  const double d1 = r4 * r4 * (r1 * r2 + r1 * r5 + r1 * r3 + r2 * r5 + r2 * r3) +
                    r5 * r5 * (r1 * r2 + r1 * r4 + r1 * r3 + r2 * r4 + r2 * r3) +
                    2 * (r1 * r2 * r4 * r5 + r2 * r3 * r4 * r5 + r1 * r3 * r4 * r5);
  const double n4 = r1 * r1 * (r5 + r2 + r3) + r2 * r2 * (r1 + r3) + 2 * r1 * r2 * r3 + r1 * r2 * r5;
  const double n5 = r2 * r2 * (r1 + r4 + r3) + r1 * r1 * (r2 + r3) + 2 * r1 * r2 * r3 + r1 * r2 * r4;
  const double d2 = r1 * r1 * (r4 * r5 + r2 * r4 + r3 * r4 + r2 * r5 + r3 * r5) +
                    r2 * r2 * (r4 * r5 + r1 * r4 + r3 * r4 + r1 * r5 + r3 * r5) +
                    2 * (r1 * r2 * r4 * r5 + r1 * r2 * r3 * r5 + r1 * r2 * r3 * r4);
  // Zero-ohm arm pairs make a denominator 0; safe_divide keeps every value finite.
  const double g1 = safe_divide(n1, d1);
  const double g2 = safe_divide(n2, d1);
  const double g4 = safe_divide(n4, d2);
  const double g5 = safe_divide(n5, d2);
  const double i1 = voltage * g1, i2 = voltage * g2, i4 = voltage * g4, i5 = voltage * g5;
  if (u1) *u1 = r1 * i1;
  if (u2) *u2 = r2 * i2;
  if (u3) *u3 = r3 * (i1 - i2);
  if (u4) *u4 = r4 * i4;
  if (u5) *u5 = r5 * i5;
  return safe_divide(1, g1 + g4);
}
