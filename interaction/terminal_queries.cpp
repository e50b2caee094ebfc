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
