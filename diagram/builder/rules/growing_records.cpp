#include <algorithm>
#include <optional>

#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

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

// Where the records' ends stand. With few records to grow, the groups are
// read through for each end asked about, which costs less than an index of
// every group; with more, or when the fold keeps the index in step with the
// groups anyway, the index is read and kept in step with the growths
// (reading the groups through for each record would cost the call the
// records times the groups), and a large group the growths rewrite again and
// again is rewritten by place.
class RecordEnds {
 public:
  RecordEnds(NodeGroupList& node_groups, size_t records, KeptTerminalIndex& kept)
      : node_groups_(node_groups),
        kept_(kept),
        index_(records > kReadThrough || kept.synced ? &take_terminal_index(kept, node_groups) : nullptr) {
    if (index_) large_.emplace(node_groups, *index_);
  }
  // The index, when taken, is handed back for the groups as they are.
  ~RecordEnds() {
    if (!index_) return;
    large_->close();
    keep_terminal_index(kept_, node_groups_, grown_);
  }
  // The hanging terminal at the end; read gets what was read when the index
  // is read.
  std::string hanging_at(const std::string& end, TryReads& read) const {
    return index_ ? hanging_terminal_at(node_groups_, *index_, end, &read) : hanging_terminal_at(node_groups_, end);
  }
  // Takes the record's end `end`, the hanging terminal e and its far end out
  // of the groups (first), then, when `other` is not empty, gives the
  // record's other end `other` the name `end` (second). changed gets the
  // groups changed; false when they were read through (any may have changed).
  bool take_in(const std::string& end, const std::string& other, const std::string& e, std::vector<int>& changed);
  const TerminalPairs& first() const { return first_; }
  const TerminalPairs* second() const { return second_.empty() ? nullptr : &second_; }

 private:
  static constexpr size_t kReadThrough = 16;
  NodeGroupList& node_groups_;
  KeptTerminalIndex& kept_;
  TerminalIndex* const index_;
  std::optional<LargeGroupRewrites> large_;
  TerminalPairs first_, second_;
  bool grown_ = false;
};

bool RecordEnds::take_in(const std::string& end, const std::string& other, const std::string& e,
                         std::vector<int>& changed) {
  first_ = {{end, ""}, {e, ""}, {opposite_terminal(e), ""}};
  second_.clear();
  if (!other.empty()) second_ = {{other, end}};
  changed.clear();
  grown_ = true;
  if (!index_) {
    rewrite_node_groups(node_groups_, first_);
    if (!second_.empty()) rewrite_node_groups(node_groups_, second_);
    return false;
  }
  rewrite_indexed_groups(node_groups_, first_, second(), *index_, changed, &*large_);
  return true;
}

}  // namespace

// The records that can grow are tried in the table's order. A record that
// did not grow is tried again only when a growth changes a group it read
// (any record, when the groups were read through), and the look after a
// growth goes on at the first record to try: as the look from the first
// record, since the others grow nothing again (a grown record is "^" or "~",
// and no record becomes "!" or "$").
bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_dangling_item_groups(node_groups, pseudo_table, pseudo_count, kept);
}

bool reduce_dangling_item_groups(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                 KeptTerminalIndex& kept) {
  (void)pseudo_count;
  TextArray names;
  std::vector<size_t> at;  // the records' places in the table
  for (size_t k = 0; k < pseudo_table.size(); ++k) {
    const PseudoComponent& r = pseudo_table[k];
    if (r.type_symbol != kTypeExclamation && r.type_symbol != kTypeDollar) continue;
    names.push_back(r.name);
    at.push_back(k);
  }
  if (names.empty()) return false;
  RecordEnds ends(node_groups, names.size(), kept);
  ItemsToTry records;
  records.take(names, node_groups.size());
  TryReads read;
  std::vector<int> changed;
  bool result = false;
  for (size_t place; records.next(place);) {
    const size_t k = at[place];
    const std::string r_up = pseudo_table[k].name + kEndUp, r_down = pseudo_table[k].name + kEndDown;
    read.clear();
    const std::string e_up = ends.hanging_at(r_up, read);
    const std::string e_down = ends.hanging_at(r_down, read);
    // The sizes read the table as it stands before the record changes.
    PseudoComponent grown = pseudo_table[k];
    const bool at_down = !e_down.empty();
    const std::string e = at_down ? e_down : e_up;
    if (e_up.empty() == e_down.empty() || !grow_record(grown, e, at_down, pseudo_table)) {
      records.tried(place, read, node_groups);
      continue;
    }
    pseudo_table[k] = grown;
    records.remove(place);
    if (!ends.take_in(at_down ? r_down : r_up, at_down ? "" : r_down, e, changed)) records.again();
    for (const int g : changed) records.changed(g, ends.first(), ends.second(), node_groups);
    result = true;
  }
  return result;
}
