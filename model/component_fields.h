// What the kind-specific fields of a Component hold, kind by kind. The
// fields keep their plain names, state, aux_state and param1 to param5,
// because experiment files store them by position and every subsystem reads
// them as such; this table is where a reader learns that a lamp's param4 is
// its rated voltage without finding it in the solver. An empty text: the
// kind leaves the field alone (it stays as placed or loaded). Where the
// solver or the drawing writes a field, its entry says so.
#pragma once
#include <string>

struct ComponentFields {
  const char* kind;
  const char* name;  // the kind in English, for readers and for the names of test cases
  const char* state;
  const char* aux_state;
  const char* param[5];  // param1 .. param5
};

// clang-format off
inline constexpr ComponentFields kComponentFields[] = {
    {"电源", "power supply",
     "cells: 0 one high-energy battery, 1 to 4 that many dry cells, 5 to 7 (state - 4) lead-acid cells",
     "orientation 0 or 1: which terminal is the + end",
     {"EMF, volts", "internal resistance, ohms", "", "", ""}},
    {"开关", "switch",
     "0 open, otherwise closed", "",
     {"", "", "", "", ""}},
    {"双掷", "double-throw switch",
     "position of the two blades, 0 to 3", "",
     {"", "", "", "", ""}},
    {"电灯", "lamp",
     "brightness 0 to 6 (the solver's), 7 burnt out, -1 shorted", "",
     {"", "resistance, ohms", "", "rated voltage, volts", ""}},
    {"温变电灯", "thermal lamp",
     "as the lamp's", "",
     {"", "resistance while lit, ohms (the solver's, from param5 and the current)", "", "rated voltage, volts",
      "resistance at room temperature, ohms"}},
    {"电铃", "bell",
     "1 ringing, 0 silent (the solver's)", "",
     {"", "resistance, ohms", "", "rated voltage, volts", ""}},
    {"电阻", "resistor",
     "0 normal, 1 open, -1 shorted", "",
     {"", "resistance, ohms", "", "", ""}},
    {"电阻箱", "resistance box",
     "", "",
     {"", "resistance set on the dials, ohms", "", "", ""}},
    {"变阻器", "rheostat",
     "wiper position, percent 0 to 100", "",
     {"", "total resistance, ohms", "", "", ""}},
    {"电动机", "motor",
     "0 stopped, else 100 ms ticks per picture step (the solver's)",
     "turning 1 or 2 by the current's direction, 0 stopped (the solver's)",
     {"", "resistance, ohms", "", "rated voltage, volts", "rated power, watts (shown, not solved)"}},
    {"流计单", "galvanometer",
     "", "zero-screw picture 1 to 10",
     {"needle rest angle, degrees", "internal resistance, ohms (left out while the id calls the meter ideal)",
      "full-scale current, amperes", "",
      "needle angle, radians (the drawing's)"}},
    {"流表单", "ammeter",
     "", "zero-screw picture 1 to 10",
     {"needle rest angle, degrees", "internal resistance, ohms (left out while the id calls the meter ideal)",
      "full-scale current, amperes", "",
      "needle angle, radians (the drawing's)"}},
    {"流表双", "double-range ammeter",
     "range in use, by the + terminal that is wired: 0 the larger", "zero-screw picture 1 to 10",
     {"needle rest angle, degrees", "internal resistance, ohms (left out while the id calls the meter ideal)",
      "full-scale current, amperes", "",
      "needle angle, radians (the drawing's)"}},
    {"压表单", "voltmeter",
     "", "zero-screw picture 1 to 10",
     {"needle rest angle, degrees", "internal resistance, ohms (left out while the id calls the meter ideal)", "",
      "full-scale voltage, volts",
      "needle angle, radians (the drawing's)"}},
    {"压表双", "double-range voltmeter",
     "range in use, by the + terminal that is wired: 0 the larger", "zero-screw picture 1 to 10",
     {"needle rest angle, degrees", "internal resistance, ohms (left out while the id calls the meter ideal)", "",
      "full-scale voltage, volts",
      "needle angle, radians (the drawing's)"}},
    {"多用表", "multimeter",
     "dial position 1 to 20", "zero-screw picture 1 to 10",
     {"needle rest angle, degrees", "full swing of the ohm ranges, degrees", "", "",
      "needle angle, radians (the drawing's)"}},
    {"二极管", "diode",
     "1 conducting and lit, 0 dark (the solver's)", "orientation 0 or 1: mirrors the terminals",
     {"colour: 0 red, 1 yellow, 2 blue", "", "", "", ""}},
    {"接线柱", "terminal post",
     "", "",
     {"", "", "", "", ""}},
    {"电阻测试", "wire test stand",
     "x of the left clip from the stand's x, pixels", "x of the right clip from the stand's x, pixels",
     {"wire material 1 to 5", "wire resistance, ohms (from material, length and diameter)", "wire diameter, mm",
      "wire length, cm", ""}},
    {"电热烧瓶", "heating flask",
     "1 heating, 0 not (the solver's)", "",
     {"", "heater resistance, ohms", "", "top of the thermometer column (the solver's and the drawing's)",
      "oil temperature, degrees Celsius (the solver's)"}},
};
// clang-format on

// The row of a kind, or nullptr.
inline const ComponentFields* component_fields(const std::string& kind) {
  for (const ComponentFields& row : kComponentFields)
    if (kind == row.kind) return &row;
  return nullptr;
}
