#include "interaction/terminal_queries.h"

#include "model/model.h"
#include "base/gbk.h"
#include "base/symbols.h"

int wire_ends_at_terminal(const std::string& terminal) {
  for (const Wire& w : experiment.wires)
    if (w.end_a == terminal || w.end_b == terminal) return 1;
  return 0;
}

int wires_join(const std::string& a, const std::string& b) {
  for (const Wire& w : experiment.wires)
    if ((w.end_a == a && w.end_b == b) || (w.end_a == b && w.end_b == a)) return 1;
  return 0;
}

std::string component_id_of_terminal(const std::string& terminal) {
  std::string id = gbk_without_last_char(terminal);
  id = gbk_replace_all(id, kLeft, "");
  return gbk_replace_all(id, kRight, "");
}

std::string WireEndOwners::owner_of(const std::string& end) {
  // An end of no mark is its own name, and has no 左 or 右 to take out.
  if (!holds_own_mark(end)) return gbk_without_last_char(end);
  const std::string last = gbk_last_char(end);
  if (last == kEndUp || last == kEndDown) {
    if (!names_) names_.emplace(parts_);
    // Under its own name the end holds 左 or 右 only as a half's mark.
    return component_id_of_terminal((*names_)(end));
  }
  // A text without an end mark is no terminal the solve reads; its last
  // character goes as any end's does, and the rest is read as an id.
  return own_name(gbk_without_last_char(end));
}
