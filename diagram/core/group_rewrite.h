// The rewrite of node groups by pairs of texts, as every fold rule makes it:
// of every group, of the groups at given places, or of those the terminal
// index says hold an old text (the index following them), a large group
// rewritten again and again in one call by place.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

// One rewrite: a terminal equal to old_text becomes new_text; an empty
// new_text deletes the terminal.
struct TerminalPair {
  std::string old_text;
  std::string new_text;
};
using TerminalPairs = std::vector<TerminalPair>;

// Rewrites every node group in order with replace_terminals_in_node_group,
// the pairs in their order, five to a call.
void rewrite_node_groups(NodeGroupList& node_groups, const TerminalPairs& pairs);
// The same rewrite of the groups at places only, in ascending order: the
// groups that hold an old text of the pairs (no other group would change).
void rewrite_node_groups_at(NodeGroupList& node_groups, const TerminalPairs& pairs, const std::vector<int>& places);

// The rewrites of large groups (kLargeNodeGroup) while one call of a rule
// folds one item after another: a group rewritten more than a few times in
// the call has its terminals found by text from then on, renamed where they
// stand, and those taken out left as gaps until the call closes them, in one
// pass over the group (a group small again closes its gaps at once). A bank of
// items with an end each at one node of thousands then costs each fold the
// few terminals it changes, not the node. While a group has gaps, the rule
// reads no terminal of it, only the index and the group's size as large (or
// reads its terminals knowing that a gap still holds the text taken out
// there): the call closes the gaps before anything else reads the groups.
// The texts every rewrite read go to the index's noted rewrites, when it
// notes them.
class LargeGroupRewrites {
 public:
  LargeGroupRewrites(NodeGroupList& node_groups, TerminalIndex& index);
  LargeGroupRewrites(const LargeGroupRewrites&) = delete;
  LargeGroupRewrites& operator=(const LargeGroupRewrites&) = delete;
  ~LargeGroupRewrites();
  // Rewrites the large group at place by up to five pairs, each terminal
  // taking the new text of the first pair whose old text it is (going when
  // that is empty), only the pairs of `compared` (a bit each) compared:
  // taken[k] is set when a terminal took pair k. False when none did.
  bool rewrite(int place, const TerminalPair* pairs, size_t count, unsigned compared, bool (&taken)[5]);
  // Closes every group's gaps: the groups stand as the rewrites left them.
  void close();

 private:
  struct Open;
  Open* open_of(int place);
  void close(size_t which);
  void read(size_t texts);
  struct Scanned {
    int place = 0;
    int scans = 0;
  };
  Scanned& scanned(int place);

  NodeGroupList& node_groups_;
  TerminalIndex& index_;
  // How often the call read each large group through to rewrite it in
  // place: the first few groups in place (a call of a lesson's circuit, or
  // of a chain, allocates nothing), more aside.
  static constexpr size_t kScannedInPlace = 4;
  Scanned scanned_[kScannedInPlace];
  size_t scanned_count_ = 0;
  std::vector<Scanned> scanned_more_;
  std::vector<Open> open_;
  std::vector<std::pair<int, size_t>> found_;  // room: the places a rewrite takes, with their pairs
};

// The same rewrite through the terminal index: places becomes the groups the
// index says hold an old text of `pairs` or of `more` (when given), in
// ascending order, each once; those groups are rewritten by `pairs`, then by
// `more`, and the index follows them. With large, the large groups are
// rewritten through it.
void rewrite_indexed_groups(NodeGroupList& node_groups, const TerminalPairs& pairs, const TerminalPairs* more,
                            TerminalIndex& index, std::vector<int>& places, LargeGroupRewrites* large = nullptr);
// The same rewrite of the one group at place, whatever other groups hold.
void rewrite_indexed_group(NodeGroupList& node_groups, const TerminalPairs& pairs, TerminalIndex& index, int place,
                           LargeGroupRewrites* large = nullptr);
