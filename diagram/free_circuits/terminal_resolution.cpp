// Tracing a terminal of the fold back to the real terminal it stands for, by
// the rows of the resolution table.
#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/core/glyphs.h"
#include "diagram/core/notation_cursor.h"
#include "diagram/free_circuits/free_circuits.h"
#include "diagram/free_circuits/resolution_table.h"

namespace {

const std::string kPseudoPrefix = "拟组件";

// Member K of "mK", "mL": 1..9, 0 for the last.
bool read_member(NotationCursor& c, int& member) {
  if (!c.accept("m")) return false;
  if (c.accept("L")) {
    member = 0;
    return true;
  }
  return c.digits(1, member) && member >= 1;
}

// One rule without sides, read with the notation cursor every table shares.
bool read_step(const std::string& rule, ResolutionStep& step) {
  NotationCursor c(rule);
  if (c.accept("item(")) {
    if (!read_member(c, step.member) || !c.accept(")+")) return false;
    step.kind = ResolutionStep::kItemWithEnd;
    step.to = rule.substr(c.pos());
    return true;
  }
  if (!read_member(c, step.member)) return false;
  const std::string modifier = rule.substr(c.pos());
  if (modifier.empty()) step.kind = ResolutionStep::kSame;
  else if (modifier == "*") step.kind = ResolutionStep::kOpposite;
  else if (modifier == "′") step.kind = ResolutionStep::kFlipOuter;
  else if (modifier == "→◎") step.kind = ResolutionStep::kMiddle;
  else {
    // "[a→b]": two glyphs around the arrow.
    const TextArray chars = gbk_chars(modifier);
    if (chars.size() != 5 || chars[0] != "[" || chars[2] != "→" || chars[4] != "]") return false;
    step.kind = ResolutionStep::kReplace;
    step.from = chars[1];
    step.to = chars[3];
  }
  return true;
}

std::string middle_end(const std::string& text) {
  return gbk_replace_all(gbk_replace_all(text, kEndLeft, kEndMiddle), kEndRight, kEndMiddle);
}

// The terminal a step gives; the empty text when it names a missing member.
std::string apply_step(const ResolutionStep& step, const TextArray& members) {
  if (members.empty() || static_cast<size_t>(step.member) > members.size()) return {};
  const std::string& m = members[step.member == 0 ? members.size() - 1 : static_cast<size_t>(step.member) - 1];
  switch (step.kind) {
    case ResolutionStep::kSame: return m;
    case ResolutionStep::kOpposite: return opposite_terminal(m);
    case ResolutionStep::kFlipOuter: return flip_outer_end_glyph(m);
    case ResolutionStep::kMiddle: return middle_end(m);
    case ResolutionStep::kReplace: return gbk_replace_all(m, step.from, step.to);
    case ResolutionStep::kItemWithEnd: return component_of_terminal(m) + step.to;
  }
  return {};
}

// A rule, "左: x; 右: y" chosen by side 1.
std::string apply_rule(const ResolutionRule& rule, const TextArray& members, const TextArray& sides) {
  if (!rule.by_side) return apply_step(rule.step, members);
  const std::string side = sides.empty() ? std::string() : sides[0];
  if (side == kLeft) return apply_step(rule.step, members);
  if (side == kRight) return apply_step(rule.right, members);
  return {};
}

const std::array<ResolutionRule, 5>* find_row(const std::string& symbol) {
  for (const auto& [row_symbol, rules] : resolution_table().rows)
    if (symbol == row_symbol) return &rules;
  return nullptr;
}

// A member of a record is an item that existed before the record was made,
// so it is looked up only among the records before it: every step goes to an
// earlier record and the trace ends whatever a table holds. A file sets how
// many steps there are, so they are taken in a loop. The first record of a
// name among those before is the first of the whole table when that stands
// before, and there is none before when that does not.
std::string resolve_before(std::string terminal, const PseudoTable& pseudo_table, RecordPlaces& first_places,
                           size_t searchable, uint64_t& steps) {
  for (;;) {
    if (terminal.compare(0, kPseudoPrefix.size(), kPseudoPrefix) != 0) return terminal;
    ++steps;
    if (first_places.empty()) {
      steps += pseudo_table.size();
      first_places = first_record_places(pseudo_table);
    }
    const auto found = first_places.find(component_of_terminal(terminal));
    if (found == first_places.end() || found->second >= searchable) return {};
    const size_t at = found->second;
    const PseudoComponent& record = pseudo_table[at];
    const std::string end = gbk_last_char(terminal);
    const std::array<ResolutionRule, 5>* rules = find_row(record.type_symbol);
    if (!rules) return {};
    int e = 0;
    while (e < 5 && end != kResolutionEnds[e]) ++e;
    if (e == 5 || !(*rules)[e].present) return {};
    terminal = apply_rule((*rules)[e], record.members, record.sides);
    searchable = at;
  }
}

}  // namespace

bool read_resolution_rule(const std::string& text, ResolutionRule& rule, std::string& error) {
  rule = ResolutionRule{};
  if (text.empty()) return true;
  rule.present = true;
  const std::string left_prefix = std::string(kLeft) + ": ";
  bool read = false;
  if (text.compare(0, left_prefix.size(), left_prefix) != 0) {
    read = read_step(text, rule.step);
  } else {
    const std::string right_marker = std::string("; ") + kRight + ": ";
    const size_t split = text.find(right_marker);
    rule.by_side = true;
    read = split != std::string::npos &&
           read_step(text.substr(left_prefix.size(), split - left_prefix.size()), rule.step) &&
           read_step(text.substr(split + right_marker.size()), rule.right);
  }
  if (!read) {
    error = "the rule " + to_utf8(text) + " does not read";
    rule = ResolutionRule{};  // traces nothing
  }
  return read;
}

const ReadResolutionTable& resolution_table() {
  static const ReadResolutionTable table = [] {
    ReadResolutionTable t;
    for (const ResolutionRow& row : kResolutionTable) {
      std::array<ResolutionRule, 5> rules;
      for (int e = 0; e < 5; ++e) {
        std::string error;
        if (!read_resolution_rule(row.rules[e], rules[e], error))
          t.problems.push_back("resolution row " + to_utf8(row.symbol) + ": " + error);
      }
      t.rows.emplace_back(row.symbol, rules);
    }
    return t;
  }();
  return table;
}

std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table) {
  RecordPlaces first_places;
  return resolve_pseudo_terminal(terminal, pseudo_table, first_places);
}

std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table,
                                    RecordPlaces& first_places) {
  uint64_t steps = 0;
  return resolve_pseudo_terminal(terminal, pseudo_table, first_places, steps);
}

std::string resolve_pseudo_terminal(const std::string& terminal, const PseudoTable& pseudo_table,
                                    RecordPlaces& first_places, uint64_t& steps) {
  return resolve_before(terminal, pseudo_table, first_places, pseudo_table.size(), steps);
}
