/*
 * Reads from the node groups how two three-terminal items stand to each other and writes it into a
 * PairSignature: which ends share a group, which ends have a lone two-terminal neighbour, which
 * ends or far ends of neighbours meet, and what third terminal stands with them in groups of
 * three. Lone neighbours come first, because the far ends used by the later steps are derived from
 * them. One set of functions gets there by scanning the whole group list once per step, while
 * compute_pair_signature visits just the groups that a TerminalIndex gives for the terminals
 * concerned. Where several groups supply a lone neighbour or third terminal, the last in list
 * order wins.
 */
#include "diagram/pattern_rule/pair_signature.h"

#include <algorithm>
#include <vector>

#include "base/symbols.h"
#include "diagram/core/glyphs.h"

namespace {

const char* const kSourceItem = "拟电源1";

// A lone neighbour or third terminal must be an end of a two-terminal item
// other than the pseudo source.
bool passes_filter(const std::string& terminal) {
  return component_of_terminal(terminal) != kSourceItem && is_three_terminal_end(terminal) == 0;
}

// The terminal on one side of a far-end meeting or a third-terminal lookup:
// an end of the item itself, or the far end of the lone neighbour at that end.
// Empty when the lone neighbour is missing.
std::string side_terminal(const std::string& item, const std::string* lone, int end, bool far) {
  // With `far` false the lone neighbours are not looked at, so an empty result can come only from
  // a missing neighbour.
  if (!far) return item + three_terminal_end_glyph(end);
  if (lone[end].empty()) return {};
  return opposite_terminal(lone[end]);
}

}  // namespace

// `end` must lie in 0..kEndCount-1, as it is not checked. The order here (0 middle, 1 left, 2
// right) is also the order of the signature's shared, alone, lone_i and lone_j arrays, so the two
// must change together.
const char* three_terminal_end_glyph(int end) {
  static const char* const kGlyphs[kEndCount] = {kEndMiddle, kEndLeft, kEndRight};
  return kGlyphs[end];
}

// Compares whole terminal texts, not prefixes, so that 变阻器12◎ does not count as an end of 变阻器1.
bool node_touches_three_terminal_item(const NodeGroup& group, const std::string& item) {
  for (const std::string& terminal : group.terminals)
    for (int end = 0; end < kEndCount; ++end)
      if (terminal == item + three_terminal_end_glyph(end)) return 1;
  return 0;
}

// The order of the terminals does not matter: {变阻器1○, 电阻3∧, 变阻器2○} asked for the two rheostat ends
// gives 电阻3∧. The result is empty when either end is absent or nothing else stands there. With
// several others the last would be returned, so callers pass groups of exactly three.
std::string third_terminal_of_node(const std::string& first, const std::string& second, const TextArray& terminals) {
  bool first_found = false;
  bool second_found = false;
  std::string third;
  for (const std::string& terminal : terminals) {
    if (terminal == first) first_found = true;
    if (terminal == second) second_found = true;
    if (terminal != first && terminal != second && !terminal.empty()) third = terminal;
  }
  return first_found && second_found ? third : std::string();
}

// Must run before compute_far_end_meetings and compute_three_terminal_nodes, which read lone_i and
// lone_j. Everything it fills is reset first, so a signature may be reused for another pair.
void compute_shared_nodes_and_lone_neighbours(const NodeGroupList& node_groups, const std::string& item_i,
                                              const std::string& item_j, PairSignature& signature) {
  for (int a = 0; a < kEndCount; ++a) {
    for (int b = 0; b < kEndCount; ++b) signature.shared[a][b] = signature.alone[a][b] = 0;
    signature.lone_i[a].clear();
    signature.lone_j[a].clear();
  }
  for (const NodeGroup& group : node_groups) {
    const TextArray& terminals = group.terminals;
    for (int a = 0; a < kEndCount; ++a)
      for (int b = 0; b < kEndCount; ++b)
        if (text_array_contains(terminals, item_i + three_terminal_end_glyph(a)) &&
            text_array_contains(terminals, item_j + three_terminal_end_glyph(b))) {
          // Any group with both ends sets `shared`, whatever its size; `alone` needs the two to be
          // its sole content. {变阻器1○, 变阻器2○, 电阻3∧} sets shared[1][1] and leaves alone[1][1] at 0.
          signature.shared[a][b] = 1;
          if (terminals.size() == 2) signature.alone[a][b] = 1;
        }
    // Ti◎, Tj◎, Ti○, Tj○, Ti●, Tj●.
    for (int end = 0; end < kEndCount; ++end)
      for (int side = 0; side < 2; ++side) {
        const std::string& own = side == 0 ? item_i : item_j;
        const std::string& partner = side == 0 ? item_j : item_i;
        const std::string own_end = own + three_terminal_end_glyph(end);
        if (!text_array_contains(terminals, own_end) || node_touches_three_terminal_item(group, partner) ||
            terminals.size() != 2)
          continue;
        std::string other = other_terminal_of_pair(own_end, terminals);
        // A rejected terminal leaves an earlier accepted neighbour in place; an accepted one
        // replaces it.
        if (passes_filter(other)) (side == 0 ? signature.lone_i : signature.lone_j)[end] = other;
      }
  }
}

// Tests each numbered meeting by looking for one group, of any size, that holds both side
// terminals. Needs the lone neighbours of both items already in `signature`.
void compute_far_end_meetings(const NodeGroupList& node_groups, const std::string& item_i, const std::string& item_j,
                              PairSignature& signature) {
  signature.far_end.fill(0);
  // F01-F09 far end with far end, F10-F17 item_i's end with a far end of
  // item_j's side, F19-F27 a far end of item_i's side with item_j's end.
  struct Meeting {
    int number, end_i, end_j;
    bool far_i, far_j;
  };
  // Built once, on the first call. `a` and `b` are positions in kOuterEndOrder, not end indices:
  // item_i's ○ (a = 0) with the far end of the neighbour at item_j's ◎ (b = 2) is 10 + 0 + 2 =
  // F12.
  static const std::vector<Meeting> kMeetings = [] {
    std::vector<Meeting> meetings;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        const int end_i = kOuterEndOrder[a], end_j = kOuterEndOrder[b];
        meetings.push_back({1 + 3 * a + b, end_i, end_j, true, true});
        // Number 18 would be item_i's ◎ with the far end at item_j's ◎ (a = b = 2). It is left
        // out, so far_end[18] keeps the 0 from the fill above.
        if (10 + 3 * a + b != 18) meetings.push_back({10 + 3 * a + b, end_i, end_j, false, true});
        meetings.push_back({19 + 3 * a + b, end_i, end_j, true, false});
      }
    return meetings;
  }();
  for (const Meeting& meeting : kMeetings) {
    const std::string first = side_terminal(item_i, signature.lone_i, meeting.end_i, meeting.far_i);
    const std::string second = side_terminal(item_j, signature.lone_j, meeting.end_j, meeting.far_j);
    // Without a lone neighbour there is no far end to meet, and the flag stays 0.
    if (first.empty() || second.empty()) continue;
    for (const NodeGroup& group : node_groups)
      if (text_array_contains(group.terminals, first) && text_array_contains(group.terminals, second)) {
        signature.far_end[meeting.number] = 1;
        break;
      }
  }
}

// Also needs the lone neighbours filled in beforehand. The 36 pairs of side terminals are worked
// out once, before the groups are scanned, as they do not depend on the group.
void compute_three_terminal_nodes(const NodeGroupList& node_groups, const std::string& item_i,
                                  const std::string& item_j, PairSignature& signature) {
  for (std::string& text : signature.third) text.clear();
  // Un, n = 12·A + 3·K + B + 1: A and B the ends in the order ○ ● ◎, K 0 end
  // with end, 1 item_i's end with a far end at item_j, 2 item_j's end with a
  // far end at item_i, 3 far end with far end.
  std::string first[37], second[37];
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 4; ++k)
      for (int b = 0; b < 3; ++b) {
        // Runs from 1 to 36, leaving slot 0 unused. Item_i's ○ with the far end at item_j's ◎ has
        // a = 0, k = 1, b = 2, hence n = 0 + 3 + 2 + 1 = 6.
        const int n = 12 * a + 3 * k + b + 1;
        const bool far_i = k == 2 || k == 3, far_j = k == 1 || k == 3;
        first[n] = side_terminal(item_i, signature.lone_i, kOuterEndOrder[a], far_i);
        second[n] = side_terminal(item_j, signature.lone_j, kOuterEndOrder[b], far_j);
      }
  for (const NodeGroup& group : node_groups) {
    // With exactly three terminals, two distinct side terminals leave one over, so the third is
    // unambiguous.
    if (group.terminals.size() != 3) continue;
    for (int n = 1; n <= 36; ++n) {
      if (first[n].empty() || second[n].empty()) continue;
      std::string found = third_terminal_of_node(first[n], second[n], group.terminals);
      if (!found.empty() && passes_filter(found)) signature.third[n] = found;
    }
  }
}

namespace {

// A binary search, so `places` must be in ascending order.
bool holds(const GroupPlaces& places, int group) { return std::binary_search(places.begin(), places.end(), group); }

// Sorting has to come first, since std::unique drops only neighbouring duplicates.
void sort_unique(std::vector<int>& places) {
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
}

// The shared-node flags and lone neighbours; partner_ends null for an item
// read alone.
void shared_and_lone(const NodeGroupList& node_groups, const TerminalIndex& index,
                     const std::string (&ends_i)[kEndCount], const std::string (*ends_j)[kEndCount],
                     PairSignature& signature) {
  // Each end's groups, looked up once.
  static const GroupPlaces kNone;
  // Indexed by side (0 item_i, 1 item_j) and end. These point at the lists rather than copy them,
  // so the index must stay unchanged while they are in use.
  const GroupPlaces* at[2][kEndCount];
  std::vector<int> places;
  for (int end = 0; end < kEndCount; ++end) {
    at[0][end] = &groups_holding(index, ends_i[end]);
    // With no partner, side 1 gets empty lists and so holds nothing in any group, which is what
    // keeps the null `ends_j` from being dereferenced further down.
    at[1][end] = ends_j ? &groups_holding(index, (*ends_j)[end]) : &kNone;
    for (int side = 0; side < 2; ++side) places.insert(places.end(), at[side][end]->begin(), at[side][end]->end());
  }
  // A group holding several of the ends was gathered once for each. Now it is visited once, and in
  // ascending order, which makes the later group's lone neighbour win.
  sort_unique(places);
  for (const int g : places) {
    const TextArray& terminals = node_groups[static_cast<size_t>(g)].terminals;
    bool held[2][kEndCount] = {};
    for (int end = 0; end < kEndCount; ++end) {
      held[0][end] = holds(*at[0][end], g);
      held[1][end] = holds(*at[1][end], g);
    }
    for (int a = 0; a < kEndCount; ++a)
      for (int b = 0; b < kEndCount; ++b)
        if (held[0][a] && held[1][b]) {
          signature.shared[a][b] = 1;
          if (terminals.size() == 2) signature.alone[a][b] = 1;
        }
    if (terminals.size() != 2) continue;
    for (int side = 0; side < 2; ++side) {
      // A group of two that holds an end of the partner is a joint between the items, not a lone
      // neighbour.
      const bool partner_here = held[1 - side][0] || held[1 - side][1] || held[1 - side][2];
      if (partner_here) continue;
      for (int end = 0; end < kEndCount; ++end) {
        if (!held[side][end]) continue;
        const std::string& own_end = side == 0 ? ends_i[end] : (*ends_j)[end];
        std::string other = other_terminal_of_pair(own_end, terminals);
        if (passes_filter(other)) (side == 0 ? signature.lone_i : signature.lone_j)[end] = std::move(other);
      }
    }
  }
}

}  // namespace

// No partner has to be named: an end of any three-terminal item, the partner's included, is turned
// down by passes_filter. The index must describe `node_groups` as they stand, since its places are
// used as positions in that list.
void lone_neighbours_of_item(const NodeGroupList& node_groups, const TerminalIndex& index,
                             const std::string (&ends)[kEndCount], std::string (&lone)[kEndCount]) {
  // As shared_and_lone finds them with no partner: for each end, the other
  // terminal of each group of two that holds it, a later group over an
  // earlier one.
  for (int end = 0; end < kEndCount; ++end) {
    lone[end].clear();
    for (const int g : groups_holding(index, ends[end])) {
      const TextArray& terminals = node_groups[static_cast<size_t>(g)].terminals;
      if (terminals.size() != 2) continue;
      std::string other = other_terminal_of_pair(ends[end], terminals);
      if (passes_filter(other)) lone[end] = std::move(other);
    }
  }
}

// Takes the end texts ready made, in the order of three_terminal_end_glyph, and needs an index
// that matches `node_groups`. Shared nodes and lone neighbours are found first, then far-end
// meetings, then third terminals; the last two reuse the same group lists.
void compute_pair_signature(const NodeGroupList& node_groups, const TerminalIndex& index,
                            const std::string (&ends_i)[kEndCount], const std::string (&ends_j)[kEndCount],
                            PairSignature& signature) {
  for (int a = 0; a < kEndCount; ++a) {
    for (int b = 0; b < kEndCount; ++b) signature.shared[a][b] = signature.alone[a][b] = 0;
    signature.lone_i[a].clear();
    signature.lone_j[a].clear();
  }
  shared_and_lone(node_groups, index, ends_i, &ends_j, signature);

  // The side terminals: an end, or the far end of the lone neighbour there
  // (none when it is missing).
  std::string far_i[kEndCount], far_j[kEndCount];
  for (int end = 0; end < kEndCount; ++end) {
    if (!signature.lone_i[end].empty()) far_i[end] = opposite_terminal(signature.lone_i[end]);
    if (!signature.lone_j[end].empty()) far_j[end] = opposite_terminal(signature.lone_j[end]);
  }
  auto side = [&](int side_j, int end, bool far) -> const std::string& {
    if (!far) return side_j ? ends_j[end] : ends_i[end];
    return side_j ? far_j[end] : far_i[end];
  };
  // The groups of each side terminal, looked up once.
  const GroupPlaces* side_groups[2][kEndCount][2];
  // A missing far end is looked up too, as an empty text. Its list says nothing about a meeting,
  // so the code below checks the text itself before relying on the list.
  for (int side_j = 0; side_j < 2; ++side_j)
    for (int end = 0; end < kEndCount; ++end)
      for (int far = 0; far < 2; ++far) side_groups[side_j][end][far] = &groups_holding(index, side(side_j, end, far));
  auto groups_of_side = [&](int side_j, int end, bool far) -> const GroupPlaces& {
    return *side_groups[side_j][end][far ? 1 : 0];
  };

  // The lambda answers just whether two side terminals have a group in common; which combinations
  // are asked for, and under which numbers, is up to set_far_end_flags.
  set_far_end_flags(signature, [&](int end_i, bool far_i, int end_j, bool far_j) {
    return !side(0, end_i, far_i).empty() && !side(1, end_j, far_j).empty() &&
           places_meet(groups_of_side(0, end_i, far_i), groups_of_side(1, end_j, far_j));
  });

  for (std::string& text : signature.third) text.clear();
  // Only groups of three give a third terminal: a side terminal in none
  // meets nothing here.
  bool in_three[2][kEndCount][2];
  for (int side_j = 0; side_j < 2; ++side_j)
    for (int end = 0; end < kEndCount; ++end)
      for (int far = 0; far < 2; ++far) {
        bool found = false;
        for (const int g : *side_groups[side_j][end][far])
          found = found || node_groups[static_cast<size_t>(g)].terminals.size() == 3;
        in_three[side_j][end][far] = found;
      }
  std::vector<int> places;
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 4; ++k)
      for (int b = 0; b < 3; ++b) {
        const int n = 12 * a + 3 * k + b + 1;
        // A cheap way out before any intersection. It proves only that each terminal is in some
        // group of three, not that they are in the same one.
        if (!in_three[0][kOuterEndOrder[a]][k == 2 || k == 3 ? 1 : 0] ||
            !in_three[1][kOuterEndOrder[b]][k == 1 || k == 3 ? 1 : 0])
          continue;
        const std::string& first = side(0, kOuterEndOrder[a], k == 2 || k == 3);
        const std::string& second = side(1, kOuterEndOrder[b], k == 1 || k == 3);
        if (first.empty() || second.empty()) continue;
        const GroupPlaces& with_first = groups_of_side(0, kOuterEndOrder[a], k == 2 || k == 3);
        if (with_first.empty()) continue;
        const GroupPlaces& with_second = groups_of_side(1, kOuterEndOrder[b], k == 1 || k == 3);
        places.clear();
        // Both lists must be ascending, and the result is too. If the first terminal is in groups
        // 2 and 5 and the second in 5 and 7, only group 5 is examined.
        std::set_intersection(with_first.begin(), with_first.end(), with_second.begin(), with_second.end(),
                              std::back_inserter(places));
        for (const int g : places) {
          const TextArray& terminals = node_groups[static_cast<size_t>(g)].terminals;
          // The size is tested again because the common group may be a larger or smaller one than
          // the group of three that passed each terminal above.
          if (terminals.size() != 3) continue;
          std::string found = third_terminal_of_node(first, second, terminals);
          // Places come in ascending order, so a later group with an acceptable third terminal
          // replaces an earlier one's, while a rejected terminal changes nothing.
          if (!found.empty() && passes_filter(found)) signature.third[static_cast<size_t>(n)] = std::move(found);
        }
      }
}
