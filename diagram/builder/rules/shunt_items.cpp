#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/symbols.h"
#include "diagram/core/item_hints.h"
#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "diagram/core/type_symbols.h"
#include "diagram/builder/rules.h"
#include "diagram/builder/rules/rule_support.h"

namespace {

struct ShuntTerminals {
  std::string left_right;  // across ○ and ●, its terminal at ○
  std::string left_mid;    // across ○ and ◎, its terminal at ○
  std::string right_mid;   // across ● and ◎, its terminal at ◎
};

// The item of a terminal read as an end of a two-terminal item (its name and
// ∧ or ∨, compared byte for byte as the item's ends are named from it), and
// its other end; false for any other text.
bool two_terminal_end(const std::string& terminal, std::string& item, std::string& other) {
  const size_t mark = std::string_view(kEndUp).size();
  if (terminal.size() <= mark) return false;
  const bool up = terminal.compare(terminal.size() - mark, mark, kEndUp) == 0;
  if (!up && terminal.compare(terminal.size() - mark, mark, kEndDown) != 0) return false;
  item.assign(terminal, 0, terminal.size() - mark);
  other = item + (up ? kEndDown : kEndUp);
  return true;
}

bool holds_place(const GroupPlaces& places, int place) {
  return std::binary_search(places.begin(), places.end(), place);
}

// What one call looks the items' ends up in: the index, kept in step with the
// folds, the groups themselves and the two-terminal items across each two
// large groups (kLargeNodeGroup) an item's ends stand in, read once a call. A
// fold takes out the items it takes in and renames only three-terminal ends,
// so an item across two groups stays there, or goes (the index then says it
// meets nothing), and no other comes: the lists hold for the whole call. The
// rule counts every text it reads toward the fold's steps.
class ShuntLook {
 public:
  ShuntLook(const NodeGroupList& node_groups, const TerminalIndex& index, LargeGroupRewrites& large)
      : node_groups_(node_groups), index_(index), large_(large) {}
  ShuntTerminals find(const std::string& a);

 private:
  struct Shunt {
    std::string item;
    std::string terminal;
  };
  size_t size_of(int place) const { return node_groups_[static_cast<size_t>(place)].terminals.size(); }
  void add_candidates(const std::string& a);
  const TextArray& across(int low, int high);
  const Shunt* last_in_name_order(const std::vector<Shunt>& shunts);

  const NodeGroupList& node_groups_;
  const TerminalIndex& index_;
  LargeGroupRewrites& large_;
  std::unordered_map<uint64_t, TextArray> across_;  // by the two places, lower first
  // Room the looks reuse.
  std::vector<int> groups_, large_groups_;
  const GroupPlaces* ends_[3] = {};  // where a's ○, ● and ◎ stand
  TextArray candidates_;
  std::string item_, other_;
  std::vector<Shunt> of_kind_[3];  // across ○ and ●, ○ and ◎, ● and ◎
};

// The candidates across two of a's ends: the items named by the ∧ or ∨
// terminals of each small group a's ends stand in whose other end stands in
// one of those groups, and those across each two large ones (one of them
// holding two ends of a, with itself). The pseudo source and a are none.
void ShuntLook::add_candidates(const std::string& a) {
  candidates_.clear();
  large_groups_.clear();
  for (const int g : groups_) {
    const TextArray& terminals = node_groups_[static_cast<size_t>(g)].terminals;
    if (terminals.size() > kLargeNodeGroup) {
      large_groups_.push_back(g);
      continue;
    }
    count_texts_read(index_, terminals.size());
    for (const std::string& t : terminals) {
      if (!two_terminal_end(t, item_, other_) || item_ == a || item_ == kPseudoSourceItem) continue;
      const GroupPlaces& other = groups_holding(index_, other_);
      if (std::any_of(other.begin(), other.end(),
                      [&](int h) { return std::binary_search(groups_.begin(), groups_.end(), h); }))
        candidates_.push_back(item_);
    }
  }
  for (size_t i = 0; i < large_groups_.size(); ++i)
    for (size_t j = i; j < large_groups_.size(); ++j) {
      const int low = large_groups_[i], high = large_groups_[j];
      if (low == high &&
          std::count_if(ends_, ends_ + 3, [&](const GroupPlaces* e) { return holds_place(*e, low); }) < 2)
        continue;
      for (const std::string& b : across(low, high))
        if (b != a) candidates_.push_back(b);
    }
  std::sort(candidates_.begin(), candidates_.end());
  candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
}

// The two-terminal items whose one end stands in the group at low and the
// other in that at high, read off the smaller of the two.
const TextArray& ShuntLook::across(int low, int high) {
  const uint64_t key = uint64_t{static_cast<uint32_t>(low)} << 32 | static_cast<uint32_t>(high);
  const auto known = across_.find(key);
  if (known != across_.end()) return known->second;
  TextArray& items = across_[key];
  const int read = size_of(low) <= size_of(high) ? low : high;
  const int far = read == low ? high : low;
  const TextArray& terminals = node_groups_[static_cast<size_t>(read)].terminals;
  count_texts_read(index_, terminals.size());
  for (const std::string& t : terminals)
    if (two_terminal_end(t, item_, other_) && item_ != kPseudoSourceItem &&
        holds_place(groups_holding(index_, other_), far))
      items.push_back(item_);
  return items;
}

// Of items across one pair of ends, the last in the order of names (that of
// their first terminals in the groups, as collect_component_names lists
// them), read off the groups from the first. Several across one pair are
// items side by side that the rules of the working set left (a part named
// like a record among them), seldom met.
const ShuntLook::Shunt* ShuntLook::last_in_name_order(const std::vector<Shunt>& shunts) {
  if (shunts.empty()) return nullptr;
  if (shunts.size() == 1) return &shunts.front();
  // The groups read whole, as the rewrites left them.
  large_.close();
  std::unordered_map<std::string_view, size_t> waiting;
  for (size_t k = 0; k < shunts.size(); ++k) waiting.emplace(shunts[k].item, k);
  const size_t mark = std::string_view(kEndUp).size();
  const Shunt* last = nullptr;
  for (const NodeGroup& g : node_groups_) {
    if (waiting.empty()) break;
    count_texts_read(index_, g.terminals.size());
    for (const std::string& t : g.terminals) {
      if (t.size() <= mark) continue;
      const auto found = waiting.find(std::string_view(t).substr(0, t.size() - mark));
      if (found == waiting.end()) continue;
      last = &shunts[found->second];
      waiting.erase(found);
      if (waiting.empty()) break;
    }
  }
  return last;
}

// The items across two of a's ends, each kind the last in the order of names
// that is; whether a group holds an end is read off the index.
ShuntTerminals ShuntLook::find(const std::string& a) {
  const std::string a_left = a + kEndLeft, a_right = a + kEndRight, a_mid = a + kEndMiddle;
  const GroupPlaces& left = groups_holding(index_, a_left);
  const GroupPlaces& right = groups_holding(index_, a_right);
  const GroupPlaces& mid = groups_holding(index_, a_mid);
  ends_[0] = &left;
  ends_[1] = &right;
  ends_[2] = &mid;
  groups_.clear();
  for (const GroupPlaces* places : ends_) groups_.insert(groups_.end(), places->begin(), places->end());
  std::sort(groups_.begin(), groups_.end());
  groups_.erase(std::unique(groups_.begin(), groups_.end()), groups_.end());
  add_candidates(a);
  count_texts_read(index_, candidates_.size());
  for (std::vector<Shunt>& shunts : of_kind_) shunts.clear();
  for (const std::string& b : candidates_) {
    const std::string b_up = b + kEndUp, b_down = b + kEndDown;
    const GroupPlaces& up = groups_holding(index_, b_up);
    const GroupPlaces& down = groups_holding(index_, b_down);
    const bool f[7] = {false,
                       places_meet(up, left),
                       places_meet(down, left),
                       places_meet(up, right),
                       places_meet(down, right),
                       places_meet(up, mid),
                       places_meet(down, mid)};
    if (f[1] && f[4]) of_kind_[0].push_back({b, b_up});
    else if (f[2] && f[3]) of_kind_[0].push_back({b, b_down});
    else if (f[1] && f[6]) of_kind_[1].push_back({b, b_up});
    else if (f[2] && f[5]) of_kind_[1].push_back({b, b_down});
    else if (f[3] && f[6]) of_kind_[2].push_back({b, b_down});
    else if (f[4] && f[5]) of_kind_[2].push_back({b, b_up});
  }
  ShuntTerminals s;
  std::string* kinds[3] = {&s.left_right, &s.left_mid, &s.right_mid};
  for (int k = 0; k < 3; ++k)
    if (const Shunt* last = last_in_name_order(of_kind_[k])) *kinds[k] = last->terminal;
  return s;
}

// Folds a with the items across its ends into a new record. Only the groups
// that hold a text the fold renames or removes change; the index follows
// them.
void merge(const std::string& a, const ShuntTerminals& s, NodeGroupList& node_groups, TerminalIndex& index,
           PseudoTable& table, int& pseudo_count, PseudoComponent& record, LargeGroupRewrites& large) {
  auto w = [&](const std::string& t) { return component_layout_width(component_of_terminal(t), table); };
  auto h = [&](const std::string& t) { return component_layout_height(component_of_terminal(t), table); };
  const double wa = component_layout_width(a, table), ha = component_layout_height(a, table);
  const std::string a_left = a + kEndLeft;
  const std::string& lr = s.left_right;
  const std::string& lm = s.left_mid;
  const std::string& rm = s.right_mid;
  const bool has_lr = !lr.empty(), has_lm = !lm.empty(), has_rm = !rm.empty();
  record.name = next_pseudo_name(pseudo_count);
  if (has_lr && !has_lm && !has_rm) {
    record.width = max_of_two_reals(wa, w(lr)) + 0.5;
    record.height = ha + h(lr);
    fill_text_array(record.members, a_left, lr);
    record.type_symbol = kTypeBoxVerticalLightAndHorizontalHeavy;
  } else if (has_lm && !has_lr && !has_rm) {
    record.width = wa + w(lm) + 0.5;
    record.height = ha + h(lm) + 0.375;
    fill_text_array(record.members, a_left, lm);
    record.type_symbol = kTypeBoxRightHeavyAndLeftVerticalLight;
  } else if (has_rm && !has_lr && !has_lm) {
    record.width = wa + w(rm) + 0.5;
    record.height = ha + h(rm) + 0.375;
    fill_text_array(record.members, a_left, rm);
    record.type_symbol = kTypeBoxRightDownHeavyAndLeftUpLight;
  } else if (!has_lr) {
    record.width = wa + w(lm) + w(rm) + 0.5;
    record.height = ha + max_of_two_reals(h(lm), h(rm)) + 0.375;
    fill_text_array(record.members, a_left, lm, rm);
    record.type_symbol = kTypeBoxUpHeavyAndDownHorizontalLight;
  } else if (!has_rm) {
    record.width = max_of_two_reals(w(lr), wa + w(lm)) + 0.5;
    record.height = ha + h(lr) + h(lm) + 0.375;
    fill_text_array(record.members, a_left, lr, lm);
    record.type_symbol = kTypeBoxDownHeavyAndUpHorizontalLight;
  } else if (!has_lm) {
    record.width = max_of_two_reals(w(lr), wa + w(rm)) + 0.5;
    record.height = ha + h(lr) + h(rm) + 0.375;
    fill_text_array(record.members, a_left, lr, rm);
    record.type_symbol = kTypeBoxRightLightAndLeftVerticalHeavy;
  } else {
    record.width = max_of_two_reals(w(lr), wa + w(lm) + w(rm)) + 0.5;
    record.height = ha + h(lr) + max_of_two_reals(h(lm), h(rm)) + 0.375;
    fill_text_array(record.members, a_left, lr, lm, rm);
    record.type_symbol = kTypeBoxVerticalHeavyAndHorizontalLight;
  }
  record.sides = {kLeft};
  table.push_back(record);
  TerminalPairs pairs = {{a_left, record.name + kEndLeft},
                         {a + kEndRight, record.name + kEndRight},
                         {a + kEndMiddle, record.name + kEndMiddle}};
  for (const std::string* x : {&lr, &lm, &rm})
    if (!x->empty()) {
      pairs.push_back({*x, ""});
      pairs.push_back({opposite_terminal(*x), ""});
    }
  std::vector<int> changed;
  rewrite_indexed_groups(node_groups, pairs, nullptr, index, changed, &large);
}

}  // namespace

bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table,
                                               int& pseudo_count) {
  KeptTerminalIndex kept;
  return reduce_three_terminal_with_attached_items(node_groups, pseudo_table, pseudo_count, kept);
}

// The items are tried in order. A fold renames item a's ends where they
// stand into the record's three (an item of three ends is across no other's)
// and takes out the items across a's ends: no item tried before finds an
// item across its ends it did not find, the others keep their order and the
// items across any item's ends that of their names. So the look after a fold
// goes on at the record, in a's place, whatever stood in the groups before:
// the items of the record's name or of a's that stood there are found again
// where they stood, and find nothing more but at the record, which is tried
// next. Given the fold's hints, the rule tries only the items whose ends'
// groups changed since it last looked at them, or that an item came to stand
// across two of.
bool reduce_three_terminal_with_attached_items(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                               KeptTerminalIndex& kept) {
  TerminalIndex& index = take_terminal_index(kept, node_groups);
  PseudoComponent record = make_working_record();
  // The looks read the index and the small groups of an item's ends: a large
  // group the folds rewrite item after item is rewritten by place.
  LargeGroupRewrites large(node_groups, index);
  ShuntLook look(node_groups, index, large);
  auto try_item = [&](const std::string& a) {
    const ShuntTerminals s = look.find(a);
    if (s.left_right.empty() && s.left_mid.empty() && s.right_mid.empty()) return false;
    merge(a, s, node_groups, index, pseudo_table, pseudo_count, record, large);
    return true;
  };
  auto over_every_item = [&] {
    TextArray items = three_terminal_items_at_take(kept, node_groups);
    bool any = false;
    for (size_t place = 0; place < items.size() && !past_step_limit(index);) {
      if (!try_item(items[place])) {
        ++place;
        continue;
      }
      any = true;
      items[place] = record.name;
    }
    return any;
  };
  const bool result = kept.hints ? try_hinted_items(*kept.hints, ItemHints::kShunt, index, try_item, over_every_item)
                                 : over_every_item();
  large.close();
  keep_terminal_index(kept, node_groups, result);
  return result;
}
