// The meters: the galvanometer 流计单, the ammeters 流表单 and 流表双 and the
// voltmeters 压表单 and 压表双.
#pragma once
#include <string>

#include "model/model.h"

inline bool is_meter_kind(const std::string& kind) {
  return kind == "流计单" || kind == "流表单" || kind == "流表双" || kind == "压表单" || kind == "压表双";
}

inline bool is_double_range_meter(const Component& c) { return c.kind == "流表双" || c.kind == "压表双"; }

// Sets a double-range meter to the small (1) or large (2) range.
inline void set_meter_range(Component& c, int range) {
  c.state = range;
  if (c.kind == "流表双") c.param3 = range == 1 ? 0.6 : 3.0;
  else c.param4 = range == 1 ? 3.0 : 15.0;
}
