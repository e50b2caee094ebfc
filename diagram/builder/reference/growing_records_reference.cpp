// The rule that grows "!" and "$" records by a hanging item, as it stood
// before its index: every node group scanned for the hanging item at each
// record's ends, every group rebuilt by each rewrite, and the records taken
// again from the first after every growth. Kept word for word for the
// reference test.
#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/reference/reference_rules.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace reference {

namespace {

// M1 with its last end glyph `from` replaced by `to`.
std::string with_end(const std::string& m1, const char* from, const char* to) {
  const std::string glyph = from;
  if (m1.size() >= glyph.size() && m1.compare(m1.size() - glyph.size(), glyph.size(), glyph) == 0)
    return m1.substr(0, m1.size() - glyph.size()) + to;
  return m1;
}

// A "~" is drawn with its members a quarter unit right of its entry lead, so
// a grown one gets the quarter the hanging-items rule gives the same record
// made at once; without it the drawing stands out of the record's box.
constexpr double kTildeMargin = 0.25;

// Grows record r by the hanging terminal at its ∨ end (at_down) or its ∧ end;
// 0 when no case matches the record's symbol and side.
int grow_record(PseudoComponent& r, const std::string& e, bool at_down, const PseudoTable& table) {
  const std::string side = r.sides.empty() ? std::string() : r.sides[0];
  const bool bang = r.type_symbol == kTypeExclamation, dollar = r.type_symbol == kTypeDollar;
  const bool left = side == kLeft, right = side == kRight;
  if (!((bang && (left || right)) || (dollar && left))) return 0;
  const TextArray m = r.members;
  const std::string m1 = m.size() > 0 ? m[0] : std::string(), m2 = m.size() > 1 ? m[1] : std::string();
  const double w1 = width_of(m1, table), h1 = height_of(m1, table);
  const double w2 = width_of(m2, table), h2 = height_of(m2, table);
  const double we = width_of(e, table), he = height_of(e, table);
  double width = 0, height = 0;
  if (at_down && bang && left) {
    r.type_symbol = kTypeCircumflex;
    fill_text_array(r.members, m1, m2, e);
    r.sides = {kLeft};
    width = max_of_two_reals(w2, w1 + we) + 0.5;
    height = h2 + max_of_two_reals(he, h1) + 0.125;
  } else if (at_down && bang) {
    r.type_symbol = kTypeCircumflex;
    fill_text_array(r.members, m1, e, m2);
    r.sides = {kLeft};
    width = max_of_two_reals(we, w1 + w2) + 0.5;
    height = he + max_of_two_reals(h2, h1) + 0.125;
  } else if (at_down) {
    r.type_symbol = kTypeTilde;
    fill_text_array(r.members, m1, m2, e);
    r.sides = {kLeft};
    width = max_of_two_reals(w2, we) + w1 + kTildeMargin;
    height = h2 + max_of_two_reals(he, h1);
  } else if (bang && left) {
    r.type_symbol = kTypeTilde;
    fill_text_array(r.members, with_end(m1, kEndMiddle, kEndRight), e, m2);
    r.sides = {kRight};
    width = max_of_two_reals(we, w2) + w1 + kTildeMargin;
    height = he + max_of_two_reals(h2, h1);
  } else if (bang) {
    r.type_symbol = kTypeTilde;
    fill_text_array(r.members, with_end(m1, kEndMiddle, kEndLeft), e, m2);
    r.sides = {kLeft};
    width = max_of_two_reals(we, w2) + w1 + kTildeMargin;
    height = he + max_of_two_reals(h2, h1);
  } else {
    r.type_symbol = kTypeTilde;
    fill_text_array(r.members, with_end(m1, kEndLeft, kEndRight), m2, e);
    r.sides = {kRight};
    width = max_of_two_reals(w2, we) + w1 + kTildeMargin;
    height = h2 + max_of_two_reals(he, h1);
  }
  r.width = width;
  r.height = height;
  return 1;
}

}  // namespace

bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  (void)pseudo_count;
  int result = 0;
  for (int changed = 1; changed;) {
    changed = 0;
    const size_t count = pseudo_table.size();
    for (size_t k = 0; k < count; ++k) {
      PseudoComponent& r = pseudo_table[k];
      if (r.type_symbol != kTypeExclamation && r.type_symbol != kTypeDollar) continue;
      const std::string r_up = r.name + kEndUp, r_down = r.name + kEndDown;
      const std::string e_up = hanging_terminal_at(node_groups, r_up);
      const std::string e_down = hanging_terminal_at(node_groups, r_down);
      if (e_up.empty() == e_down.empty()) continue;
      const bool at_down = !e_down.empty();
      const std::string e = at_down ? e_down : e_up;
      // The sizes read the table as it stands before the record changes.
      PseudoComponent grown = r;
      if (!grow_record(grown, e, at_down, pseudo_table)) continue;
      pseudo_table[k] = grown;
      if (at_down) {
        ::rewrite_node_groups(node_groups, {{r_down, ""}, {e, ""}, {opposite_terminal(e), ""}});
      } else {
        ::rewrite_node_groups(node_groups, {{r_up, ""}, {e, ""}, {opposite_terminal(e), ""}});
        ::rewrite_node_groups(node_groups, {{r_down, r_up}});
      }
      changed = result = 1;
      break;
    }
  }
  return result;
}

}  // namespace reference
