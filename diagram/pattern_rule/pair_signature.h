// How an ordered pair of three-terminal items (item_i, item_j) is joined
// through the node groups: the signature that the pattern blocks read.
#pragma once
#include <array>
#include <string>

#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

// The ends of a three-terminal item in the order of the shared-node flags and
// the lone neighbours: ◎ ○ ●.
inline constexpr int kEndCount = 3;
const char* three_terminal_end_glyph(int end);  // 0 ◎, 1 ○, 2 ●

// The far-end meetings and the third terminals take the ends in the order ○ ● ◎.
inline constexpr std::array<int, 3> kOuterEndOrder = {1, 2, 0};

struct PairSignature {
  int shared[kEndCount][kEndCount] = {};   // C[a][b]: a group holds item_i+a and item_j+b
  int alone[kEndCount][kEndCount] = {};    // X[a][b]: ... and nothing else
  std::string lone_i[kEndCount];           // Ti◎ Ti○ Ti●: the two-terminal end alone with it
  std::string lone_j[kEndCount];           // Tj◎ Tj○ Tj●
  std::array<int, 28> far_end = {};        // F01..F27 at their numbers; 0 and 18 stay unused
  std::array<std::string, 37> third = {};  // U01..U36 at their numbers; 0 stays unused
};

// The F flags of a signature from meets(end_i, far_i, end_j, far_j): whether
// item_i's side terminal (its end, or the far end of the lone neighbour
// there) meets item_j's in one group. A missing side terminal meets nothing.
template <class Meets>
void set_far_end_flags(PairSignature& signature, Meets meets) {
  signature.far_end.fill(0);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      const int end_i = kOuterEndOrder[a], end_j = kOuterEndOrder[b];
      const int numbers[3] = {1 + 3 * a + b, 10 + 3 * a + b, 19 + 3 * a + b};
      const bool fars[3][2] = {{true, true}, {false, true}, {true, false}};
      for (int k = 0; k < 3; ++k)
        if (numbers[k] != 18 && meets(end_i, fars[k][0], end_j, fars[k][1])) signature.far_end[numbers[k]] = 1;
    }
}

// Whether some terminal of the group is item followed by ◎, ○ or ●.
bool node_touches_three_terminal_item(const NodeGroup& group, const std::string& item);

// The last entry that is neither given text nor empty, when the array holds
// both given texts; else the empty text.
std::string third_terminal_of_node(const std::string& first, const std::string& second, const TextArray& terminals);

// C and X flags and the lone neighbours of the pair.
void compute_shared_nodes_and_lone_neighbours(const NodeGroupList& node_groups, const std::string& item_i,
                                              const std::string& item_j, PairSignature& signature);
// F flags: where the far ends of the lone neighbours meet each other or an end
// of the other item. Reads the lone neighbours.
void compute_far_end_meetings(const NodeGroupList& node_groups, const std::string& item_i, const std::string& item_j,
                              PairSignature& signature);
// U texts: the third terminal of each group of exactly three that holds a
// terminal of each side. Reads the lone neighbours.
void compute_three_terminal_nodes(const NodeGroupList& node_groups, const std::string& item_i,
                                  const std::string& item_j, PairSignature& signature);

// The whole signature (the three steps above, the same texts and flags) read
// off an index of the same node groups: only the groups that hold an end of
// the pair, the far end of a lone neighbour or both sides of a meeting are
// looked at. ends_i and ends_j are the items' ends, ◎ ○ ●.
void compute_pair_signature(const NodeGroupList& node_groups, const TerminalIndex& index,
                            const std::string (&ends_i)[kEndCount], const std::string (&ends_j)[kEndCount],
                            PairSignature& signature);

// The lone neighbour at each end of an item when its partner touches none
// of the groups looked at (as compute_shared_nodes_and_lone_neighbours
// finds it for such a pair).
void lone_neighbours_of_item(const NodeGroupList& node_groups, const TerminalIndex& index,
                             const std::string (&ends)[kEndCount], std::string (&lone)[kEndCount]);
