// Questions about which terminals the wires of the experiment area join.
#pragma once
#include <string>

// 1 when some wire's end_a or end_b is exactly the terminal name.
int wire_ends_at_terminal(const std::string& terminal);
// 1 when a wire joins a and b, in either direction.
int wires_join(const std::string& a, const std::string& b);
// The component id of a terminal name: the last character dropped, then every
// 左 and 右 removed, so three-terminal items give their id too.
std::string component_id_of_terminal(const std::string& terminal);
