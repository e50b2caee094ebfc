// Questions about which terminals the wires of the experiment area join.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "solver/solver.h"

// 1 when some wire's end_a or end_b is exactly the terminal name.
int wire_ends_at_terminal(const std::string& terminal);
// 1 when a wire joins a and b, in either direction.
int wires_join(const std::string& a, const std::string& b);
// The component id of a terminal name: the last character dropped, then every
// 左 and 右 removed, so three-terminal items give their id too.
std::string component_id_of_terminal(const std::string& terminal);

// The part each wire end belongs to, for one action on the parts as they
// stand. A file may give a part any id, and an id holding 左 or 右 would lose
// them in component_id_of_terminal: another part's wire would be taken for
// the part's, and its own left out. So an end that holds a mark the solve
// reads is read as the solve reads it (OwnTerminalNames) and compared with
// the ids' names of their own. An end without 左 or 右 still finds the part
// that component_id_of_terminal finds.
class WireEndOwners {
 public:
  explicit WireEndOwners(const std::vector<Component>& parts) : parts_(parts) {}
  // What owner_of gives for the ends of the part with this id.
  static std::string name_of(const std::string& id) { return own_name(id); }
  // The name of the part the end belongs to; a free end gives the empty text.
  std::string owner_of(const std::string& end);

 private:
  const std::vector<Component>& parts_;
  // Made at the first end that holds a mark: most actions meet none.
  std::optional<OwnTerminalNames> names_;
};
