// The multimeter's probes in a file whose texts the solve reads under names
// of their own, on each kind of dial, for the solver's and the files' tests.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "solver/testdata/circuit_builder.h"

namespace testing_circuit {

using WireEnds = std::pair<std::string, std::string>;

// The supply 电源1 (6 V, no internal resistance), the lamp 电灯◎1 (10 ohm,
// its id holding a mark) and the multimeter 多用表1 on the dial given, wired
// as `wires`; ends of no end mark (abc, 电阻1◎, xyz, def) before, between
// and after the probes' wires, at either end of a wire, and one on a probe's
// own wire (多用表1∨ to xyz). `left` holds the wires a solve leaves, as the
// user sees them and a save writes them; what the meter shows is worked by
// hand.
struct ProbeRun {
  const char* name;
  int dial;
  std::vector<WireEnds> wires;
  std::vector<WireEnds> left;
  int meter_in_circuit;
  double reading;  // an ohm range's
  double amperes, volts;
};

inline const std::vector<ProbeRun>& probe_runs() {
  // The probes across the lamp.
  static const std::vector<WireEnds> across_the_lamp = {
      {"电源1∧", "电灯◎1∧"}, {"电灯◎1∧", "abc"},      {"多用表1∧", "电灯◎1∧"}, {"电灯◎1∨", "电阻1◎"},
      {"多用表1∨", "xyz"},   {"电灯◎1∨", "多用表1∨"}, {"电灯◎1∨", "电源1∨"},   {"def", "电源1∨"}};
  // The multimeter in series before the lamp.
  static const std::vector<WireEnds> before_the_lamp = {
      {"电源1∧", "多用表1∧"}, {"电灯◎1∧", "abc"},    {"多用表1∨", "电灯◎1∧"}, {"电灯◎1∨", "电阻1◎"},
      {"多用表1∨", "xyz"},    {"电灯◎1∨", "电源1∨"}, {"def", "电源1∨"}};
  static const std::vector<ProbeRun> runs = {
      // An ohm range in a live circuit: refused, no reading; the probes'
      // wires are taken away, the loose end on one of them with them.
      {"OhmRangeRefusedInALiveCircuit",
       4,
       across_the_lamp,
       {{"电源1∧", "电灯◎1∧"}, {"电灯◎1∧", "abc"}, {"电灯◎1∨", "电阻1◎"}, {"电灯◎1∨", "电源1∨"}, {"def", "电源1∨"}},
       0,
       kNoValue,
       0,
       0},
      // 10 V: the lamp takes the supply's 6 V.
      {"VoltRangeAcrossTheLamp", 15, across_the_lamp, across_the_lamp, 1, kNoValue, 0, 6.0},
      // 1 A: 6 V over the lamp's 10 ohm.
      {"AmpereRangeBeforeTheLamp", 20, before_the_lamp, before_the_lamp, 1, kNoValue, 0.6, 0},
  };
  return runs;
}

inline void PrintTo(const ProbeRun& run, std::ostream* os) { *os << run.name; }

// The wires, in their order, end for end as `ends`.
inline void expect_wire_ends(const std::vector<Wire>& wires, const std::vector<WireEnds>& ends) {
  ASSERT_EQ(wires.size(), ends.size());
  for (size_t k = 0; k < ends.size(); ++k) {
    EXPECT_EQ(wires[k].end_a, ends[k].first) << k;
    EXPECT_EQ(wires[k].end_b, ends[k].second) << k;
  }
}

// The run's parts and wires in the model's experiment (a fresh one); the
// multimeter's place in the parts.
inline int put_probe_run(const ProbeRun& run) {
  part(add("电源", 1)).param1 = 6;
  part(add("电灯", 1)).id = "电灯◎1";
  const int meter = add("多用表", 1);
  part(meter).state = run.dial;
  for (const WireEnds& w : run.wires) wire(w.first, w.second);
  return meter;
}

}  // namespace testing_circuit
