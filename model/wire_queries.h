// Read-only questions about the wires of the experiment area.
#pragma once
#include <string>

// 1 when some wire of the experiment ends at a terminal of the component with
// this id (a terminal is the id followed by its end mark), else 0.
int terminal_has_wire(const std::string& component_id);
