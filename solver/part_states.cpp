// Removal of open parts per solve mode, and the short test that drops
// items whose two ends share a node.
#include "model/lamp.h"
#include "model/multimeter_dial.h"
#include "solver/internal.h"
#include "solver/working_set.h"

namespace {
bool is_open_in_mode(const Component& c, int mode) {
  bool every_mode = mode == 1 || mode == 2 || mode == 3;
  if (!every_mode) return false;
  if (is_text(c.kind, "开关") && c.state == 0) return true;
  if (is_text(c.kind, "电阻") && c.state == 1) return true;
  if (is_lamp_kind(c.kind) && c.state == kLampBurnt) return true;
  if (is_ideal_voltmeter_id(c.id)) return true;
  if (is_text(c.kind, "二极管") && c.state == 0) return true;
  if (is_text(c.kind, "多用表")) {
    // In mode 2 the multimeter is the source and stays. Mode 1 keeps it only
    // on a current range; mode 3 on its ohm ranges too. A position below the
    // dial counts as open in mode 1, one above it as closed.
    if (mode == 2) return false;
    if (mode == 1) return c.state <= kDialPositionCount && !is_current_range(c.state);
    const DialPosition* dial = dial_position(c.state);
    if (dial && (dial->range == DialRange::kNoReading || dial->range == DialRange::kVolts)) return true;
  }
  return false;
}

void remove_terminal_pair(WorkingSet& ws, const std::string& a, const std::string& b) {
  const int olds[2] = {ws.id(a), ws.id(b)}, gone[2] = {-1, -1};
  ws.rewrite_all(olds, gone, 2);
}

bool is_guarded_end(const std::string& t, int mode) {
  if (mode == 1) return t == "电源1∧" || t == "电源1∨";
  if (mode == 2) return t == "多用表1∧" || t == "多用表1∨";
  return false;
}
}  // namespace

void open_parts(WorkingSet& ws, const ComponentList& components) {
  for (const Component& c : components) {
    const std::string& id = c.id;
    if (is_open_in_mode(c, ws.mode())) remove_terminal_pair(ws, id + "∧", id + "∨");
    if (!is_text(c.kind, "双掷")) continue;
    if (c.state == 0 || c.state == 2) {
      remove_terminal_pair(ws, id + "左∧", id + "左∨");
      remove_terminal_pair(ws, id + "右∧", id + "右∨");
    } else if (c.state == 1) {
      remove_terminal_pair(ws, id + "右∧", id + "右∨");
    } else if (c.state == 3) {
      remove_terminal_pair(ws, id + "左∧", id + "左∨");
    }
  }
}

int remove_shorted(WorkingSet& ws, int& changed) {
  const int mode = ws.mode();
  const bool deletes = mode == 1 || mode == 2 || mode == 3;
  WorkingSet::Scratch& s = ws.scratch;
  for (size_t g = ws.next_may_short(0); g < ws.group_slots(); g = ws.next_may_short(g + 1)) {
    // A group the test found without a pair gains one only with a new terminal.
    if (!ws.live(g)) {
      ws.forget_flags(g);
      continue;
    }
    if (ws.terms(g).size() < 2) {
      ws.shorts_checked(g);
      continue;
    }
    // The opposites being one to one, such a pair holds a new terminal and
    // its opposite.
    if (const std::vector<int>* added = ws.shorts_added(g)) {
      bool may_pair = false;
      for (size_t k = 0; k < added->size() && !may_pair; ++k) {
        const int t = (*added)[k];
        if (ws.empty(t)) continue;
        may_pair = ws.held_by(ws.opposite(t), g);
      }
      if (!may_pair) {
        ws.shorts_checked(g);
        continue;
      }
    }
    s.others.clear();
    for (int t : ws.terms(g)) s.others.push_back(ws.empty(t) ? -1 : ws.opposite(t));
    ws.size_scratch();
    // Most groups hold no pair: a terminal preceded by its opposite.
    const unsigned seen = ++s.stamp;
    bool any_pair = false;
    size_t p = 0;
    for (const int t : ws.terms(g)) {
      const int o = s.others[p++];
      if (o < 0) continue;
      if (s.term_marks[static_cast<size_t>(t)] == seen) {
        any_pair = true;
        break;
      }
      // The no-terminal, a text without an end's opposite, is never held.
      s.term_marks[static_cast<size_t>(o)] = seen;
    }
    if (!any_pair) {
      ws.shorts_checked(g);
      continue;
    }
    // Every terminal with its opposite later in the group, scanned over a
    // copy while the deletions change the group.
    const GroupTerms group = ws.terms(g);
    s.terms.assign(group.begin(), group.end());
    const unsigned placed = ++s.stamp;
    for (size_t p = 0; p < s.terms.size(); ++p) {
      s.term_marks[static_cast<size_t>(s.terms[p])] = placed;
      s.term_values[static_cast<size_t>(s.terms[p])] = static_cast<int>(p);
    }
    for (size_t p = 0; p < s.terms.size(); ++p) {
      const int o = s.others[p];
      if (o < 0 || s.term_marks[static_cast<size_t>(o)] != placed ||
          s.term_values[static_cast<size_t>(o)] <= static_cast<int>(p))
        continue;
      if (is_guarded_end(ws.text(s.terms[p]), mode)) return 1;
      if (deletes) {
        const int olds[2] = {s.terms[p], o}, gone[2] = {-1, -1};
        ws.rewrite(g, olds, gone, 2);
        changed = 1;
      }
    }
    if (deletes) ws.shorts_checked(g);
  }
  return 0;
}
