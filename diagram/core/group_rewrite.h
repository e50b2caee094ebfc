// The rewrite of node groups by pairs of texts, as every fold rule makes it:
// of every group, of the groups at given places, or of those the terminal
// index says hold an old text (the index following them), a large group
// rewritten again and again in one call, or in call after call of a fold,
// by place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Where the terminals of large groups (kLargeNodeGroup) stand, by text, for
// the rewrites of those groups by place (LargeGroupRewrites), with how often
// the rewrites read each group through since. A call of a rule keeps its
// own, which it forgets when it closes; a fold keeps one for its list from
// one call of a rule to the next (set as the index's large_groups while the
// fold runs), for the groups of more than some hundred texts, so that a node
// of thousands that every call renames or takes a terminal out of (a relay of
// rheostats, one folded a call, their ends on the supply's node) costs each
// call the few it changes, not the node. Whatever
// changes a group otherwise says so: forget (unindex_groups and index_groups
// call it for the groups they are given) or renamed.
class KeptLargeGroups {
 public:
  KeptLargeGroups();
  KeptLargeGroups(const KeptLargeGroups&) = delete;
  KeptLargeGroups& operator=(const KeptLargeGroups&) = delete;
  ~KeptLargeGroups();
  // The identity of the list's group at each place, which stays while the
  // group does (the fold's working-set slot): the tables follow the groups
  // when groups before them leave the list. Without it a group is its place.
  void follow(const std::vector<size_t>* identities) { identities_ = identities; }
  // The group at place changed in any way: its table goes (after the call
  // that rewrites it by place closed its gaps, when it has some).
  void forget(int place) {
    const size_t k = key(place);
    if (k < reads_.size()) reads_[k] = 0;
    if (k < tables_.size() && tables_[k]) forget_table(k);
  }
  // The terminal at `position` of the group at place, old_text, now holds
  // new_text.
  void renamed(int place, size_t position, const std::string& old_text, const std::string& new_text);
  void clear();
  // The tables kept: a test's look at whether a group is still followed.
  size_t tables() const;

 private:
  friend class LargeGroupRewrites;
  struct Table;
  size_t key(int place) const {
    return identities_ != nullptr ? (*identities_)[static_cast<size_t>(place)] : static_cast<size_t>(place);
  }
  void forget_table(size_t key);
  // By key: the table, and the times the group was read through since its
  // table last went.
  std::vector<std::unique_ptr<Table>> tables_;
  std::vector<uint32_t> reads_;
  const std::vector<size_t>* identities_ = nullptr;
};

// The rewrites of large groups (kLargeNodeGroup) while one call of a rule
// folds one item after another: a group rewritten more than a few times (in
// the call, or in the calls of a fold that keeps its tables, KeptLargeGroups)
// has its terminals found by text from then on, renamed where they stand. The
// terminals taken out go at once, those after them moving up, until the call
// has rewritten the group more than a few times; from then on they are left
// as gaps until the call closes them, in one pass over the group (a group
// small again closes its gaps at once). A bank of items with an end each at
// one node of thousands then costs each fold the few terminals it changes,
// not the node. While a group has gaps, the rule reads no terminal of it, only
// the index and the group's size as large (or reads its terminals knowing
// that a gap still holds the text taken out there): the call closes the gaps
// before anything else reads the groups. The texts every rewrite read or
// moved go to the index's noted rewrites, when it notes them.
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
  KeptLargeGroups::Table* table_of(size_t key, int place, bool gaps);
  void take_out(TextArray& terminals, KeptLargeGroups::Table& t);
  void close(int place);
  void read(size_t texts);
  struct Scanned {
    int place = 0;
    int scans = 0;
  };
  Scanned& scanned(int place);

  NodeGroupList& node_groups_;
  TerminalIndex& index_;
  KeptLargeGroups own_;
  KeptLargeGroups& tables_;  // the fold's, else own_
  // How often the call rewrote each large group without gaps: the first few
  // groups in place (a call of a lesson's circuit, or of a chain, allocates
  // nothing), more aside.
  static constexpr size_t kScannedInPlace = 4;
  Scanned scanned_[kScannedInPlace];
  size_t scanned_count_ = 0;
  std::vector<Scanned> scanned_more_;
  std::vector<int> open_;  // the groups the call leaves gaps in
  std::vector<std::pair<int, size_t>> found_;  // room: the places a rewrite takes, with their pairs
  std::vector<std::pair<size_t, int>> going_;  // room: the terminals a rewrite takes out, and their places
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
