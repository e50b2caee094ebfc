// Tracing a terminal of the fold back to the real terminal it stands for, by
// the rows of the resolution table.
#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/builder/common/glyphs.h"
#include "diagram/free_circuits/free_circuits.h"
#include "diagram/free_circuits/resolution_table.h"

namespace {

const std::string kPseudoPrefix = "拟组件";

const ResolutionRow* find_row(const std::string& symbol) {
  for (const ResolutionRow& row : kResolutionTable)
    if (symbol == row.symbol) return &row;
  return nullptr;
}

// Member K of "mK", "mL": 0-based, or -1 when the record has no such member.
long member_index(const std::string& text, size_t& pos, const TextArray& members) {
  if (pos + 1 >= text.size() || text[pos] != 'm') return -1;
  const char k = text[pos + 1];
  pos += 2;
  if (k == 'L') return members.empty() ? -1 : static_cast<long>(members.size()) - 1;
  if (k < '1' || k > '9') return -1;
  const size_t index = static_cast<size_t>(k - '1');
  return index < members.size() ? static_cast<long>(index) : -1;
}

std::string middle_end(const std::string& text) {
  return gbk_replace_all(gbk_replace_all(text, kEndLeft, kEndMiddle), kEndRight, kEndMiddle);
}

// One rule without sides; the empty text when it names a missing member or
// does not read.
std::string apply_simple_rule(const std::string& rule, const TextArray& members) {
  if (rule.compare(0, 5, "item(") == 0) {
    size_t pos = 5;
    const long k = member_index(rule, pos, members);
    if (k < 0 || rule.compare(pos, 2, ")+") != 0) return {};
    return component_of_terminal(members[k]) + rule.substr(pos + 2);
  }
  size_t pos = 0;
  const long k = member_index(rule, pos, members);
  if (k < 0) return {};
  const std::string& m = members[k];
  const std::string modifier = rule.substr(pos);
  if (modifier.empty()) return m;
  if (modifier == "*") return opposite_terminal(m);
  if (modifier == "′") return flip_outer_end_glyph(m);
  if (modifier == "→◎") return middle_end(m);
  // "[a→b]": two glyphs around the arrow.
  const TextArray chars = gbk_chars(modifier);
  if (chars.size() == 5 && chars[0] == "[" && chars[2] == "→" && chars[4] == "]")
    return gbk_replace_all(m, chars[1], chars[3]);
  return {};
}

// A rule, with "左: x; 右: y" chosen by side 1.
std::string apply_rule(const std::string& rule, const TextArray& members, const TextArray& sides) {
  const std::string left_prefix = std::string(kLeft) + ": ";
  if (rule.compare(0, left_prefix.size(), left_prefix) != 0) return apply_simple_rule(rule, members);
  const std::string right_marker = std::string("; ") + kRight + ": ";
  const size_t split = rule.find(right_marker);
  if (split == std::string::npos) return {};
  const std::string side = sides.empty() ? std::string() : sides[0];
  if (side == kLeft) return apply_simple_rule(rule.substr(left_prefix.size(), split - left_prefix.size()), members);
  if (side == kRight) return apply_simple_rule(rule.substr(split + right_marker.size()), members);
  return {};
}

// A member of a record is an item that existed before the record was made,
// so it is looked up only among the records before it: every step goes to an
// earlier record and the trace ends whatever a table holds.
std::string resolve_before(const std::string& terminal, const PseudoTable& pseudo_table, size_t searchable) {
  if (terminal.compare(0, kPseudoPrefix.size(), kPseudoPrefix) != 0) return terminal;
  const std::string item = component_of_terminal(terminal);
  size_t at = 0;
  while (at < searchable && pseudo_table[at].name != item) ++at;
  if (at == searchable) return {};
  const PseudoComponent& record = pseudo_table[at];
  const std::string end = gbk_last_char(terminal);
  const ResolutionRow* row = find_row(record.type_symbol);
  if (!row) return {};
  for (int e = 0; e < 5; ++e)
    if (end == kResolutionEnds[e]) {
      if (!*row->rules[e]) return {};
      return resolve_before(apply_rule(row->rules[e], record.members, record.sides), pseudo_table, at);
    }
  return {};
}

}  // namespace

std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table) {
  return resolve_before(terminal, pseudo_table, pseudo_table.size());
}
