// What the fold's reduction loop keeps in step with the working set that
// holds its groups, so that a pass costs what it changed: the node-group list
// that the rules of the list read, with the terminal index they share, each
// rewritten where the groups changed (the set's changes go to the list before
// such a rule runs, the rule's changes to the set after it); and, for the
// rules of three-terminal items, the hints (item_hints.h): each item's zone
// (what a fold of it reads, rule_watch.h), the pairs of its ends' groups that
// an item across two of its ends may come to stand in, and which items each
// rule is still to look at. A chain of items folded one into the next, each
// sharing a node of every item, then costs each pass the few items around
// the fold.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "diagram/core/group_rewrite.h"
#include "diagram/core/item_hints.h"
#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

class WorkingSet;
struct RuleZone;

// Held by the fold's context, which keeps its room from one fold to the next.
class FoldTracker final : public ItemHints {
 public:
  FoldTracker();
  ~FoldTracker();

  // Starts following a fold: the set holds the list's groups, changes noted;
  // the kept index is taken for the list and kept in step with it until end.
  // A rule of the list stops where it stands once the texts it read take the
  // steps past the limit (past_step_limit).
  void begin(WorkingSet& ws, NodeGroupList& groups, KeptTerminalIndex& kept,
             uint64_t step_limit = std::numeric_limits<uint64_t>::max());
  // Hands the index back for the list as it is, to be built afresh by the
  // next take.
  void end();

  // A rule of the working set ran: reads what the set noted.
  void read_changes();
  // Before a rule of the list runs: the list and the index as the set holds
  // the groups.
  void bring_list_up();
  // After it ran (found: whether it changed anything): what it rewrote goes
  // into the set, or, when it changed the list without the index, the set
  // loads the list again, and everything is looked at anew.
  void take_list_changes(bool found);
  // Whether the rule of items has any item to look at.
  bool may_fold(Rule rule) const { return !to_look_at_[rule].empty(); }
  // The steps the list has taken since begin that a pass need not cost in
  // proportion to what it changed: each text of a large group (more than
  // kLargeNodeGroup) that a rule of the list read through to rewrite it or
  // moved up behind a terminal it took out (RewrittenGroups::large_texts_read),
  // that the set's group was read against, or that the list's copy took again
  // whole from the set, and each group the list moved up behind groups the set
  // dropped; each item met when a change reached them all (the list's first
  // group changed, or the text that stands for no terminal came or went); each
  // text of the list read again when a rule changed it without the index; and
  // the other texts a rule of the list read, sorted or moved past the few of a
  // small group (note_texts_read), or every one for a rule that counts them all
  // (count_texts_read). A chain of three-terminal items whose sliders share one
  // node, one item folded a pass, costs about three steps an item a fold, and a
  // fold of every item one after another the square of the items; a bank of
  // items across the supply, folded in one call, some twenty steps an item.
  uint64_t steps() const { return steps_; }
  // Work of a rule of the set that the tracker does not see, since the
  // changes it reads are only what the rule left (the texts the bridge rule
  // read to find its bridges): counted in steps() as the list's own.
  void count_steps(uint64_t steps) { steps_ += steps; }

  void take(Rule rule, TextArray& items) override;
  bool before(const std::string& a, const std::string& b) override;
  void folded() override;
  void items_reading(const std::string& text, TextArray& items) override;
  uint64_t run() const override { return run_; }
  size_t items_met() const override { return item_ids_.size(); }
  uint64_t group_identity(int place) const override { return slot_at_[static_cast<size_t>(place)]; }
  void order_as_named(TextArray& items) override;

 private:
  struct Item {
    std::string name;
    int ends[3] = {-1, -1, -1};  // ◎ ○ ●
    std::vector<int> texts;      // its zone's texts, as readers_ lists it (some maybe twice)
    unsigned to_look_at = 0;     // a bit for each rule
    bool known = false;
    bool zone_read = false;  // texts and held are the zone at the last take since a change reached the item
    uint32_t pairs_read = 0;  // which reading of its ends' pairs of groups stands (across_readers_)
  };
  struct Place {
    size_t group;
    size_t at;
    bool operator<(const Place& o) const { return group != o.group ? group < o.group : at < o.at; }
  };

  void start();
  void note_text(int t);
  Place first_text_place(int item);
  Item& item(int id);
  int item_of_name(const std::string& name);
  Place place(Item& it);
  void read_zone(int id);
  void forget_zone(int id);
  void read_pairs(Item& it, int id);
  void reach_across(size_t group, int terminal);
  void reach(int id);
  void reach_readers(int text, bool held_only);
  void look_at_reached();
  void write_group(size_t position, size_t slot);
  void catch_up_group(size_t position, size_t slot);
  bool rename_in_copy(TextArray& texts, size_t position, size_t slot, const std::vector<int>& changed);
  void sync_group(size_t position);
  void rename_in_set(size_t slot, const RewrittenGroups::Group& rewrite);
  void take_rewritten();
  void allow_reads();

  WorkingSet* ws_ = nullptr;
  NodeGroupList* groups_ = nullptr;
  KeptTerminalIndex* kept_ = nullptr;
  uint64_t run_ = 0;
  uint64_t steps_ = 0;
  uint64_t step_limit_ = std::numeric_limits<uint64_t>::max();
  // The list: the set's group at each place, the groups whose copy lags.
  std::vector<size_t> slot_at_;
  std::vector<char> lagging_;
  std::vector<size_t> lagging_slots_;
  std::vector<std::vector<int>> lagging_terms_;  // by group: the terminals it took or let go since
  std::vector<size_t> empty_slots_;  // groups the set may drop without a change (empty when last seen)
  size_t slots_seen_ = 0;
  size_t first_group_ = 0;
  // The changes read so far, counted from the generation's start.
  uint64_t generation_ = 0;
  size_t read_ = 0;
  bool from_list_ = false;  // the changes being read are the list's own
  RewrittenGroups rewritten_;
  // Where the texts of the list's large groups stand, for the rules' rewrites
  // by place from one call to the next: what the list takes from the set
  // goes there too.
  KeptLargeGroups large_groups_;
  std::vector<char> aligned_;  // by place: a group the list's rewrite changed in any way
  // Room the calls reuse.
  std::vector<long long> net_;  // by group, while the changes are read
  std::vector<int> gone_, appended_;
  size_t takes_before_ = 0;
  // The items by the id of their name; by text, the items whose zone reads
  // it (2 * item, + 1 when its groups are read whole while small).
  std::vector<Item> items_;
  std::vector<int> item_ids_;
  std::vector<std::vector<int>> readers_;
  // By two groups, lower first, that an item's ends stood in when the rule
  // of items across an item's ends last took it (one holding two of them,
  // with itself), not both of a few terminals (kReadWhole): the items, each
  // with the reading of its pairs that made the entry. A two-terminal item
  // that comes to stand across them stands across two of the item's ends,
  // though its zone reads neither group whole.
  std::unordered_map<uint64_t, std::vector<std::pair<int, uint32_t>>> across_readers_;
  std::vector<int> to_look_at_[kRuleCount];
  std::vector<int> reached_;
  std::vector<char> reached_mark_;
  std::unique_ptr<RuleZone> zone_;
  std::vector<int> scratch_terms_;
  // By item: the texts of its name other than its ∧ and ∨ ends that the
  // set held since the start (three-terminal ends, and texts of no end mark
  // a file may hold); by text: noted there.
  std::vector<std::vector<int>> other_texts_;
  std::vector<char> text_noted_;
  std::vector<std::pair<size_t, int>> pair_groups_;
  // Places worked out since the set last changed, by item.
  uint64_t changes_read_ = 1;
  uint64_t closings_seen_ = 0;
  std::vector<std::pair<uint64_t, Place>> places_;
};
