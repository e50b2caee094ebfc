// Small builders of node groups and pseudo tables for the rules' tests.
#pragma once
#include <initializer_list>

#include "diagram/core/type_symbols.h"
#include "solver/solver.h"

inline NodeGroupList make_groups(std::initializer_list<TextArray> groups) {
  NodeGroupList out;
  for (const TextArray& g : groups) out.push_back(NodeGroup{g});
  return out;
}

inline PseudoComponent make_record(const std::string& name, const char* symbol, TextArray members, TextArray sides,
                                   double width, double height) {
  PseudoComponent r;
  r.name = name;
  r.type_symbol = symbol;
  r.members = std::move(members);
  r.sides = std::move(sides);
  r.width = width;
  r.height = height;
  return r;
}

// A table holding only the pseudo source, record 1.
inline PseudoTable source_only_table() { return {make_record("拟电源1", kTypeSource, {"电源1∧"}, {}, 1.0, 1.0)}; }

// The source followed by filler records up to count records in all.
inline PseudoTable table_of_size(int count) {
  PseudoTable t = source_only_table();
  while (static_cast<int>(t.size()) < count)
    t.push_back(make_record("拟组件" + std::to_string(t.size() + 1), kTypeSeries, {"甲∧", "乙∧"}, {}, 1.0, 1.0));
  return t;
}
