// The benchmarks' series-parallel ladders behind the power supply 电源1:
// each rung is a series resistor followed by a resistor to the return rail,
// so a ladder of N parts has N/2 rungs and the return rail is one node group
// that holds N/2 + 1 terminals.
#pragma once
#include <string>

#include "model/catalogue.h"
#include "model/model.h"

namespace ladder {

inline constexpr double kInternalOhms = 0.5;

inline double series_ohms(int rung) { return 1.0 + rung % 7; }
inline double shunt_ohms(int rung) { return 10.0 + rung % 5; }

inline void add_part(const char* kind, int serial, double ohms) {
  Component c;
  init_component_record(kind, experiment.components, 1, serial, 0, 0, c);
  c.param2 = ohms;
  experiment.components.push_back(c);
}

inline void add_wire(const std::string& a, const std::string& b) {
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.end_a = a;
  w.end_b = b;
  experiment.wires.push_back(w);
}

// Puts a ladder of `parts` resistors (an even number) into the experiment.
inline void build(int parts) {
  init_global_data();
  add_part("电源", 1, kInternalOhms);
  std::string node = "电源1∧";
  std::string rail = "电源1∨";
  for (int k = 1; k <= parts / 2; ++k) {
    const std::string series = "电阻" + std::to_string(2 * k - 1);
    const std::string shunt = "电阻" + std::to_string(2 * k);
    add_part("电阻", 2 * k - 1, series_ohms(k));
    add_part("电阻", 2 * k, shunt_ohms(k));
    add_wire(node, series + "∧");
    add_wire(series + "∨", shunt + "∧");
    add_wire(shunt + "∨", rail);
    node = series + "∨";
    rail = shunt + "∨";
  }
}

}  // namespace ladder
