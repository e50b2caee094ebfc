// Read-only questions about the wires of the experiment area.
#pragma once
#include <optional>
#include <string>
#include <unordered_set>

// 1 when some wire of the experiment ends at a terminal of the component with
// this id (a terminal is the id followed by its end mark), else 0.
int terminal_has_wire(const std::string& component_id);

// The ids for which terminal_has_wire answers 1, made once for a caller that
// asks about many components (the redraw after a solve asks about every
// meter out of the circuit).
std::unordered_set<std::string> wired_component_ids();

// What questions about the wires took: every question, and the passes over
// the whole list of wires made to answer them. Counted, never timed, so that
// a test holds an action's questions to its parts.
struct WireWork {
  long long questions = 0;
  long long passes = 0;
};

// terminal_has_wire for the many components one action may ask about (a
// redraw's meters, the parts under a double click): the first few questions
// read the wires, then wired_component_ids is made once and answers the
// rest, so that any number of questions takes at most a few passes. It
// answers for the wires as they stood when it was made: start a new one
// when they may have changed.
struct WireQuestions {
  int asked = 0;
  std::optional<std::unordered_set<std::string>> wired_ids;
  WireWork work;
};
int terminal_has_wire(const std::string& component_id, WireQuestions& questions);
