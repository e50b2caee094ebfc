/*
 * Finds the components that wires end at by dropping the last character of each wire end, which
 * leaves the id. The WireQuestions form keeps its count and set in the caller's object.
 */
#include "model/wire_queries.h"

#include "model/model.h"
#include "base/gbk.h"

namespace {
bool ends_at(const std::string& end, const std::string& component_id) {
  // An empty end is free and must not match even an empty id.
  return !end.empty() && gbk_without_last_char(end) == component_id;
}
}  // namespace

int terminal_has_wire(const std::string& component_id) {
  for (const Wire& w : experiment.wires)
    if (ends_at(w.end_a, component_id) || ends_at(w.end_b, component_id)) return 1;
  return 0;
}

std::unordered_set<std::string> wired_component_ids() {
  std::unordered_set<std::string> ids;
  for (const Wire& w : experiment.wires)
    for (const std::string* end : {&w.end_a, &w.end_b})
      if (!end->empty()) ids.insert(gbk_without_last_char(*end));
  return ids;
}

int terminal_has_wire(const std::string& component_id, WireQuestions& questions) {
  // A few questions cost less than the set; past them each would read every wire again.
  constexpr int kAskedAlone = 8;
  ++questions.work.questions;
  // Questions 1 to 8 scan the wires; the ninth raises asked to 9 and falls through to make the
  // set.
  if (!questions.wired_ids && ++questions.asked <= kAskedAlone) {
    ++questions.work.passes;
    return terminal_has_wire(component_id);
  }
  if (!questions.wired_ids) {
    questions.wired_ids = wired_component_ids();
    ++questions.work.passes;
  }
  return questions.wired_ids->count(component_id) != 0 ? 1 : 0;
}
