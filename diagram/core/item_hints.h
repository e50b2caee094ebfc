// What the fold tells the rules of three-terminal items it calls, so that a
// call costs what changed rather than every item: the items each rule is to
// look at (the others it looked at already, and nothing they read changed
// since), the items' order as the groups stand, and the step after a fold
// that brings both up to date. A rule called without hints (alone, or by an
// older loop) looks at every item.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "solver/solver.h"

class ItemHints {
 public:
  enum Rule { kParallelPair, kSingleItem, kPair, kWithHanging, kShunt, kRuleCount };

  // Takes, in no set order, the items the rule is to look at: each item whose
  // ends, the terminals alone with them, those terminals' far ends or a fork
  // at them changed since the rule last took it, and each item met since
  // (some may stand in no group any more). The rule of items across an
  // item's ends (kShunt) takes besides each item that a two-terminal item
  // may have come to stand across: one of its ends came into a group that
  // holds an end of the item while its other end stood in such a group.
  virtual void take(Rule rule, TextArray& items) = 0;
  // Whether item a stands before item b in the items' order, the order in
  // which collect_three_terminal_items meets them; both stand in the groups.
  virtual bool before(const std::string& a, const std::string& b) = 0;
  // The rule changed the groups, and the index with them: the items the
  // changes reach are to be taken again. Until then before() reads the
  // groups as they stood.
  virtual void folded() = 0;
  // Adds the items one of whose ends, terminals alone with an end or far
  // ends of those is the text (and maybe a few more).
  virtual void items_reading(const std::string& text, TextArray& items) = 0;
  // The run of hints: what a rule keeps from one call to the next holds
  // within one run only.
  virtual uint64_t run() const = 0;
  // How many items the run has met (some may stand no more). A rule given
  // most of them may as well look at every item, in its own way.
  virtual size_t items_met() const = 0;
  // What names the group at the place for as long as the run lasts, whatever
  // groups go before it: a rule may remember where items stood from call to
  // call by it.
  virtual uint64_t group_identity(int place) const = 0;

  // Puts items (names; each standing in the groups) in the order in which
  // collect_component_names meets them: by where the first terminal of each
  // stands, any terminal of its name.
  virtual void order_as_named(TextArray& items) = 0;

  // Whether the items taken are most of those met.
  bool most(const TextArray& taken) const { return 2 * taken.size() > items_met(); }

 protected:
  ~ItemHints() = default;
};

// Items in the items' order as the hints read it, taken from the first.
// Items put in again are first taken out, wherever they went: a fold keeps
// the order of the items it does not reach.
class ItemQueue {
 public:
  explicit ItemQueue(ItemHints& hints) : order_(Before{&hints}) {}
  // Puts the items in that are not in yet; all of them must stand.
  void put(const TextArray& items) {
    for (const std::string& item : items)
      if (!at_.count(item)) at_.emplace(item, order_.insert(item).first);
  }
  // Puts the items in again, wherever they stand now: the hints' items
  // after a fold, which it may have moved. All of them must stand.
  void put_again(const TextArray& items) {
    for (const std::string& item : items) remove(item);
    put(items);
  }
  // Takes the item out of the queue, where it is (it may stand no more).
  void remove(const std::string& item) {
    const auto found = at_.find(item);
    if (found == at_.end()) return;
    order_.erase(found->second);
    at_.erase(found);
  }
  bool take(std::string& item) {
    if (order_.empty()) return false;
    item = *order_.begin();
    at_.erase(item);
    order_.erase(order_.begin());
    return true;
  }

 private:
  struct Before {
    ItemHints* hints;
    bool operator()(const std::string& a, const std::string& b) const { return hints->before(a, b); }
  };
  std::set<std::string, Before> order_;
  std::unordered_map<std::string, std::set<std::string, Before>::iterator> at_;
};
