// Lamp levels, bells, motors, flasks and plain meters after a solve.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/gbk.h"
#include "base/numbers.h"
#include "model/apparatus.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "solver/internal.h"
#include "solver/working_set.h"

namespace {
// Meters whose id carries kIdealMeterMark are excluded, so update_appliance_states leaves their
// current alone.
bool is_plain_ammeter(const Component& c) {
  return (is_text(c.kind, "流计单") || is_text(c.kind, "流表单") || is_text(c.kind, "流表双")) &&
         !gbk_contains(c.id, kIdealMeterMark);
}

bool is_plain_voltmeter(const Component& c) {
  return (is_text(c.kind, "压表单") || is_text(c.kind, "压表双")) && !gbk_contains(c.id, kIdealMeterMark);
}
}  // namespace

// Counts how many band edges the voltage passes by more than kTolerance; a voltage sitting exactly
// on an edge stays in the lower band. Polarity does not matter. States kLampBurnt and -1 are
// sticky: they come back unchanged whatever the voltage.
int lamp_level(double rated_voltage, double potential_a, double potential_b, int state) {
  if (state == kLampBurnt) return kLampBurnt;
  if (state == -1) return -1;
  const double a = std::fabs(potential_a - potential_b);
  // Past every edge the level is kLampBurnt; the driver has burnt such a lamp already.
  int level = 0;
  // Stopping at the first edge not passed relies on the edges coming in ascending order.
  for (double edge : lamp_band_edges(rated_voltage)) {
    if (a - edge > kTolerance) ++level;
    else break;
  }
  return level;
}

void update_bell_state(int index, ComponentList& components, double potential_a, double potential_b) {
  Component* c = at_index(components, index);
  if (!c) return;
  const double a = std::fabs(potential_a - potential_b);
  // The tolerance favours ringing: a voltage exactly at the threshold, or short of it by no more
  // than kTolerance, still gives 1.
  c->state = a - share_of(kBellRingingShare, c->param4) >= -kTolerance ? 1 : 0;
}

// Magnitude picks the speed state and sign picks the direction, so -3 V and 3 V give the same
// state but aux_state 2 and 1.
void update_motor_state(int index, ComponentList& components, double potential_a, double potential_b) {
  Component* c = at_index(components, index);
  if (!c) return;
  const double v = potential_a - potential_b;
  const double a = std::fabs(v);
  const double u = c->param4;
  if (a <= kTolerance) {
    c->state = 0;
    c->aux_state = 0;
    return;
  }
  // Each threshold belongs to the slower side, and the state number falls as voltage rises: 6,
  // then 3, then 1.
  if (a - share_of(kMotorSlowShare, u) <= kTolerance) c->state = 6;
  else if (a - share_of(kMotorMediumShare, u) <= kTolerance) c->state = 3;
  else c->state = 1;
  // Near-zero voltages have already returned, so the else value means clearly negative.
  c->aux_state = v > kTolerance ? 1 : 2;
}

// Starts with an empty index, so it is rebuilt on each call; callers that solve repeatedly can
// keep terminals and room and use the other overload.
void update_appliance_states(const SolveResultList& solve_results, ComponentList& components) {
  Terminals terminals;
  PartsById room;
  update_appliance_states(solve_results, components, terminals, room);
}

// Builds linked chains of parts sharing an id: first holds the lowest position for an id, next the
// following one, and -1 ends the chain. For ids A, B, A, first[A] is 0, next[0] is 2 and next[2]
// is -1.
void index_parts_by_id(const ComponentList& components, Terminals& terminals, PartsById& room) {
  std::vector<int>& next_part = room.next;
  std::vector<int>& ids = room.ids;
  std::vector<int>& first_part = room.first;
  // The index is reused only for the same Terminals object and the same ids in the same order,
  // since chains store positions.
  bool same_parts = room.terminals == &terminals && room.part_ids.size() == components.size();
  for (size_t i = 0; i < components.size() && same_parts; ++i) same_parts = room.part_ids[i] == components[i].id;
  if (same_parts) return;
  // Resets just the heads the previous build used. This must precede the overwriting of ids,
  // because the later resize fills only new slots with -1.
  for (int id : ids) first_part[static_cast<size_t>(id)] = -1;
  room.terminals = &terminals;
  room.result_names.clear();
  room.result_ids.clear();
  room.part_ids.resize(components.size());
  next_part.assign(components.size(), -1);
  ids.resize(components.size());
  for (size_t i = 0; i < components.size(); ++i) {
    room.part_ids[i] = components[i].id;
    ids[i] = terminals.id(components[i].id);
  }
  if (first_part.size() < terminals.size()) first_part.resize(terminals.size(), -1);
  // Walking backwards and pushing at the head leaves each chain in ascending order.
  for (size_t i = components.size(); i-- > 0;) {
    const size_t id = static_cast<size_t>(ids[i]);
    next_part[i] = first_part[id];
    first_part[id] = static_cast<int>(i);
  }
}

void update_appliance_states(const SolveResultList& solve_results, ComponentList& components, Terminals& terminals,
                             PartsById& room) {
  // With no results nothing is touched, not even the parts outside the circuit.
  if (solve_results.empty()) return;
  index_parts_by_id(components, terminals, room);
  const std::vector<int>& next_part = room.next;
  const std::vector<int>& first_part = room.first;
  for (size_t k = 0; k < solve_results.size(); ++k) {
    const SolveResult& r = solve_results[k];
    // Looked-up ids are cached by result position, so a name is searched again only when it
    // differs from the one last seen there.
    if (k >= room.result_names.size()) {
      room.result_names.push_back(r.name);
      room.result_ids.push_back(terminals.find(r.name));
    } else if (room.result_names[k] != r.name) {
      room.result_names[k] = r.name;
      room.result_ids[k] = terminals.find(r.name);
    }
    const int id = room.result_ids[k];
    // Skips results whose name has no id, or an id beyond the indexed heads.
    if (id < 0 || static_cast<size_t>(id) >= first_part.size()) continue;
    for (int p = first_part[static_cast<size_t>(id)]; p >= 0; p = next_part[static_cast<size_t>(p)]) {
      const size_t i = static_cast<size_t>(p);
      Component& c = components[i];
      const int index = static_cast<int>(i) + 1;
      const double v = r.potential_a - r.potential_b;
      // Keeps the second pass from zeroing this part. The flag is never cleared here, so a part
      // entering with 1 but no result keeps its old readings.
      c.in_circuit = 1;
      if (is_lamp_kind(c.kind)) {
        c.state = lamp_level(c.param4, r.potential_a, r.potential_b, c.state);
        // Tests the state just computed, so a lamp that is burnt or without voltage gets param2
        // reset from param5.
        if (is_text(c.kind, "温变电灯") && (c.state == kLampBurnt || std::fabs(v) <= kTolerance)) c.param2 = c.param5;
      } else if (is_text(c.kind, "电铃")) {
        update_bell_state(index, components, r.potential_a, r.potential_b);
      } else if (is_text(c.kind, "电动机")) {
        update_motor_state(index, components, r.potential_a, r.potential_b);
      } else if (is_text(c.kind, "电热烧瓶") || is_plain_ammeter(c)) {
        c.current = r.current;
        if (is_text(c.kind, "电热烧瓶")) {
          if (std::fabs(c.current) > kTolerance) c.state = 1;
          else cool_flask(c);
        }
      } else if (is_plain_voltmeter(c)) {
        c.voltage = v;
      }
    }
  }
  // Parts not in the circuit are treated as having zero volts and zero current; a burnt lamp still
  // stays burnt.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = components[i];
    if (c.in_circuit == 1) continue;
    const int index = static_cast<int>(i) + 1;
    if (is_lamp_kind(c.kind)) {
      c.state = lamp_level(c.param4, 0, 0, c.state);
      if (is_text(c.kind, "温变电灯")) c.param2 = c.param5;
    } else if (is_text(c.kind, "电铃")) {
      update_bell_state(index, components, 0, 0);
    } else if (is_text(c.kind, "电动机")) {
      update_motor_state(index, components, 0, 0);
    } else if (is_text(c.kind, "电热烧瓶") || is_plain_ammeter(c)) {
      c.current = 0.0;
      if (is_text(c.kind, "电热烧瓶")) cool_flask(c);
    } else if (is_plain_voltmeter(c)) {
      c.voltage = 0.0;
    }
  }
}
