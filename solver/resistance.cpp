// Resistance of items, equivalent resistance by type symbol, and the
// closed-form five-resistor bridge.
#include <cmath>

#include "base/numbers.h"
#include "base/symbols.h"
#include "solver/working_set.h"

// Takes an item name, not a terminal, and returns what the lookup reports, with the resistance in
// value. The index is built anew on each call.
int member_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                      double& value) {
  Terminals terminals;
  ResistanceIndex index(components, pseudo_table, terminals);
  return index.find(terminals.id(item), pseudo_table.size(), value);
}

double equivalent_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const TextArray& members,
                             const std::string& type_symbol) {
  Terminals terminals;
  ResistanceIndex index(components, pseudo_table, terminals);
  // Members are terminals, so each is first mapped to its item. v restarts at 0 for each member,
  // so a lookup that writes nothing cannot pass on the previous value.
  return combine_resistances(type_symbol, members.size(), [&](size_t k) {
    double v = 0;
    index.find(terminals.item(terminals.id(members[k])), pseudo_table.size(), v);
    return v;
  });
}

// r1 and r2 form one path, r4 and r5 the other, and r3 joins their midpoints. With 1, 2, 1, 2, 1
// ohms and 7 V the currents i1, i2, i4, i5 are 3, 2, 2, 3 A, the voltages u1 to u5 are 3, 4, 1, 4,
// 3 V, and the result is 7 / 5 = 1.4 ohms.
double solve_bridge(double r1, double r2, double r3, double r4, double r5, double voltage, double* u1, double* u2,
                    double* u3, double* u4, double* u5) {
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
  // Positive when current flows from the r1-r2 midpoint to the r4-r5 midpoint.
  if (u3) *u3 = r3 * (i1 - i2);
  if (u4) *u4 = r4 * i4;
  if (u5) *u5 = r5 * i5;
  // The two entry arms carry the total current, so this does not depend on voltage, and callers
  // may pass null for outputs they do not need.
  return safe_divide(1, g1 + g4);
}
