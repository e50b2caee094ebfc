#include "diagram/pattern_rule/pair_rule.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "diagram/core/node_group_preparation.h"
#include "diagram/core/terminal_index.h"
#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

// The rule folds the first ordered pair of items (item order, then partner
// order) for which a block holds, and starts again. A sweep looks only at
// pairs whose signature can make a block hold, and skips those found
// holding no block earlier in the call whose groups have not changed since.
//
// Two items are in contact when one group holds a text of each: an end, a
// lone neighbour or the far end of one. For a pair not in contact every flag
// is 0, every third terminal empty and each lone neighbour the item's own,
// so whether a block holds depends only on which of the items' texts are
// empty and which equal each other on each side (its form): that is worked
// out once per pair of forms, on a stand-in pair whose second item's texts
// are made unlike any of the first's.
//
// A pair's signature reads only the groups that hold a text of either item,
// in their order. A pair found folding nothing is remembered with the
// contents of those groups (its view) from one call to the next, until
// forget_three_terminal_pairs: while the view stays the same, no block can
// hold.

namespace {

// One item of the sweep.
struct Item {
  std::string name;
  std::string ends[kEndCount];              // ◎ ○ ●
  std::array<std::string, kEndCount> lone;  // its lone neighbours
  std::vector<int> touched;                 // the groups that hold its texts, in order
  uint32_t view = 0;                        // the number of its name and the terminals of those groups
  uint32_t form = 0;
  int id = 0;  // its number for the whole call
};

// The texts of a side a condition can compare: the lone neighbours and their
// far ends (far[end] the far end of lone[end]).
uint32_t form_of(const std::string (&lone)[kEndCount], const std::string (&far)[kEndCount]) {
  static const std::string kEmpty, kNone = kNoTerminal;
  const std::string* texts[2 + 2 * kEndCount] = {&kEmpty, &kNone};
  for (int end = 0; end < kEndCount; ++end) {
    texts[2 + end] = &lone[end];
    texts[2 + kEndCount + end] = &far[end];
  }
  uint32_t form = 0;
  for (int k = 2; k < 2 + 2 * kEndCount; ++k) {
    int first = 0;
    while (*texts[first] != *texts[k]) ++first;
    form = form * 8 + static_cast<uint32_t>(first);
  }
  return form;
}

// The flags of a signature as bits: C(a,b) at 3a+b, X(a,b) at 9+3a+b, Fn at
// 18+n; -1 for a flag atom outside them.
int flag_bit(const PatternAtom& atom) {
  if (atom.family == 'F') return atom.a >= 0 && atom.a < 28 ? 18 + atom.a : -1;
  if (atom.a < 0 || atom.a >= kEndCount || atom.b < 0 || atom.b >= kEndCount) return -1;
  return (atom.family == 'X' ? 9 : 0) + 3 * atom.a + atom.b;
}

// The texts of a signature a condition can ask to be there, as bits: the lone
// neighbours (A's at 0-2, B's at 3-5) and the third terminals U00-U36 at
// 6 + n. An end read as a signature text stands for U00, never there.
int text_bit(const PatternText& text) {
  if (text.kind == PatternText::kLone) return (text.side ? 3 : 0) + text.end;
  return 6 + text.number;
}

uint64_t texts_present(const PairSignature& s) {
  uint64_t present = 0;
  for (int end = 0; end < kEndCount; ++end) {
    if (!s.lone_i[end].empty()) present |= uint64_t{1} << end;
    if (!s.lone_j[end].empty()) present |= uint64_t{1} << (3 + end);
  }
  for (size_t n = 0; n < s.third.size(); ++n)
    if (!s.third[n].empty()) present |= uint64_t{1} << (6 + n);
  return present;
}

// The flags an alternative of a block's condition asks to be 1 and to be 0,
// and the texts it asks to be there: a pair that differs there cannot hold
// it.
struct FlagNeeds {
  uint64_t one = 0;
  uint64_t zero = 0;
  uint64_t present = 0;
  uint32_t block = 0;
  uint32_t alternative = 0;
};

// Every alternative of every block, in the table's order.
std::vector<FlagNeeds> flag_needs(const std::vector<PatternBlock>& blocks) {
  std::vector<FlagNeeds> needs;
  for (size_t b = 0; b < blocks.size(); ++b) {
    for (size_t k = 0; k < blocks[b].condition.size(); ++k) {
      FlagNeeds need;
      need.block = static_cast<uint32_t>(b);
      need.alternative = static_cast<uint32_t>(k);
      for (const PatternAtom& atom : blocks[b].condition[k]) {
        if (atom.kind == PatternAtom::kNotEmpty) {
          const int bit = text_bit(atom.left);
          if (bit >= 0 && bit < 64) need.present |= uint64_t{1} << bit;
        }
        if (atom.kind != PatternAtom::kFlag) continue;
        const int bit = flag_bit(atom);
        if (bit < 0) continue;  // left to the full test
        (atom.negated ? need.zero : need.one) |= uint64_t{1} << bit;
      }
      needs.push_back(need);
    }
  }
  return needs;
}

// Those of the program's table, worked out once.
const std::vector<FlagNeeds>& table_flag_needs() {
  static const std::vector<FlagNeeds> needs = flag_needs(pattern_table());
  return needs;
}

int first_block_holding(const PatternPair& pair, PairRuleMemory& memory) {
  const std::vector<PatternBlock>& blocks = pattern_table();
  const PairSignature& s = pair.signature;
  uint64_t ones = 0, zeros = 0;
  auto add = [&](int flag, int bit) {
    if (flag == 1) ones |= uint64_t{1} << bit;
    if (flag == 0) zeros |= uint64_t{1} << bit;
  };
  for (int a = 0; a < kEndCount; ++a) {
    for (int b = 0; b < kEndCount; ++b) {
      add(s.shared[a][b], 3 * a + b);
      add(s.alone[a][b], 9 + 3 * a + b);
    }
  }
  for (int n = 0; n < 28; ++n) add(s.far_end[static_cast<size_t>(n)], 18 + n);
  // The alternatives whose flags and texts agree, in order, found once for
  // each set of flags and texts there (pairs in contact mostly repeat a few).
  const std::vector<FlagNeeds>& needs = table_flag_needs();
  const PairRuleMemory::AgreeingKey key{ones, zeros, texts_present(s)};
  auto& agreeing = memory.agreeing;
  if (agreeing.size() > 4096) agreeing.clear();
  auto [found, fresh] = agreeing.try_emplace(key);
  if (fresh)
    for (size_t k = 0; k < needs.size(); ++k)
      if ((ones & needs[k].one) == needs[k].one && (zeros & needs[k].zero) == needs[k].zero &&
          (key.present & needs[k].present) == needs[k].present)
        found->second.push_back(static_cast<uint32_t>(k));
  // A block holds when one of its alternatives does (pattern_condition_holds).
  for (const uint32_t k : found->second)
    if (pattern_conjunction_holds(blocks[needs[k].block].condition[needs[k].alternative], pair))
      return static_cast<int>(needs[k].block);
  return -1;
}

// Whether some block holds for a pair of the two forms not in contact, on
// the stand-in pair (first, second with its texts marked).
bool forms_can_fold(const Item& first, const Item& second, PairRuleMemory& memory) {
  std::unordered_map<uint64_t, bool>& known = memory.forms_folding;
  const uint64_t key = static_cast<uint64_t>(first.form) << 32 | second.form;
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const std::string mark = "\x01";
  PairSignature signature;
  for (int end = 0; end < kEndCount; ++end) {
    signature.lone_i[end] = first.lone[static_cast<size_t>(end)];
    if (!second.lone[static_cast<size_t>(end)].empty())
      signature.lone_j[end] = mark + second.lone[static_cast<size_t>(end)];
  }
  const std::string marked = mark + second.name;
  const bool can = first_block_holding(PatternPair{first.name, marked, signature}, memory) >= 0;
  known.emplace(key, can);
  return can;
}

// The number of an item's view: its name and the terminals of the groups it
// touches. text is a buffer for the view.
uint32_t view_of(const std::string& name, const std::vector<int>& touched, const NodeGroupList& node_groups,
                 std::string& text, PairRuleMemory& memory) {
  text.assign(name);
  text += '\x04';
  for (const int g : touched) {
    for (const std::string& t : node_groups[static_cast<size_t>(g)].terminals) {
      text += t;
      text += '\x03';
    }
    text += '\x04';
  }
  auto& numbers = memory.view_numbers;
  return numbers.emplace(text, static_cast<uint32_t>(numbers.size())).first->second;
}

// The state one call keeps between sweeps.
struct CallState {
  std::unordered_map<std::string, int> ids;  // item name → number
  std::vector<int> changed_in;               // by number: the last sweep that changed its groups
  std::unordered_map<uint64_t, int> tried;   // ordered pair of numbers → the sweep that found no block
  int sweep = 0;
  TerminalIndex* index = nullptr;  // kept up to date by the merges
};

// One sweep: 1 when a block merged.
int sweep_three_terminal_pairs(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                               PseudoComponent& working_record, std::string& absorbed_item, CallState& call,
                               KeptTerminalIndex& kept, PairRuleMemory& memory) {
  // The first sweep reads the groups as taken; a sweep after a merge
  // collects them again.
  TextArray names;
  if (!call.index) {
    call.index = &take_terminal_index(kept, node_groups);
    names = three_terminal_items_at_take(kept, node_groups);
  } else {
    collect_three_terminal_items(node_groups, names);
  }
  const size_t n = names.size();
  if (n < 2) return 0;
  TerminalIndex& index = *call.index;
  if (memory.folding_nothing.size() > 200000 || memory.view_numbers.size() > 200000)
    forget_three_terminal_pairs(memory);

  std::vector<Item> items(n);
  std::vector<std::vector<int>> items_at(node_groups.size());
  std::string view_text;
  std::unordered_map<uint32_t, std::vector<int>> of_form;
  for (size_t i = 0; i < n; ++i) {
    Item& item = items[i];
    item.name = names[i];
    for (int end = 0; end < kEndCount; ++end) item.ends[end] = item.name + three_terminal_end_glyph(end);
    std::string own[kEndCount], far[kEndCount];
    lone_neighbours_of_item(node_groups, index, item.ends, own);
    for (int end = 0; end < kEndCount; ++end) far[end] = opposite_terminal(own[end]);
    item.form = form_of(own, far);
    for (int end = 0; end < kEndCount; ++end) {
      item.lone[static_cast<size_t>(end)] = own[end];
      for (const std::string* text : {&item.ends[end], &own[end]}) {
        const GroupPlaces& places = groups_holding(index, *text);
        item.touched.insert(item.touched.end(), places.begin(), places.end());
      }
      if (own[end].empty()) continue;
      const GroupPlaces& places = groups_holding(index, far[end]);
      item.touched.insert(item.touched.end(), places.begin(), places.end());
    }
    std::sort(item.touched.begin(), item.touched.end());
    item.touched.erase(std::unique(item.touched.begin(), item.touched.end()), item.touched.end());
    for (const int g : item.touched) items_at[static_cast<size_t>(g)].push_back(static_cast<int>(i));
    item.view = view_of(item.name, item.touched, node_groups, view_text, memory);
    const auto id = call.ids.emplace(item.name, static_cast<int>(call.ids.size()));
    item.id = id.first->second;
    if (call.changed_in.size() <= static_cast<size_t>(item.id)) call.changed_in.resize(item.id + 1, -1);
    of_form[item.form].push_back(static_cast<int>(i));
  }

  PairSignature signature;
  std::vector<int> partners;
  for (size_t i = 0; i < n; ++i) {
    const Item& a = items[i];
    partners.clear();
    for (const int g : a.touched)
      partners.insert(partners.end(), items_at[static_cast<size_t>(g)].begin(), items_at[static_cast<size_t>(g)].end());
    for (const auto& [form, members] : of_form) {
      const Item& sample = items[static_cast<size_t>(members.front())];
      if (forms_can_fold(a, sample, memory)) partners.insert(partners.end(), members.begin(), members.end());
    }
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (const int j : partners) {
      if (static_cast<size_t>(j) == i) continue;
      const Item& b = items[static_cast<size_t>(j)];
      const uint64_t key = static_cast<uint64_t>(a.id) << 32 | static_cast<uint32_t>(b.id);
      const auto tried = call.tried.find(key);
      if (tried != call.tried.end() && tried->second > call.changed_in[static_cast<size_t>(a.id)] &&
          tried->second > call.changed_in[static_cast<size_t>(b.id)])
        continue;
      const uint64_t views = static_cast<uint64_t>(a.view) << 32 | b.view;
      std::unordered_set<uint64_t>& remembered = memory.folding_nothing;
      if (remembered.count(views)) {
        call.tried[key] = call.sweep;
        continue;
      }
      compute_pair_signature(node_groups, index, a.ends, b.ends, signature);
      const PatternPair pair{a.name, b.name, signature};
      const int block = first_block_holding(pair, memory);
      if (block < 0) {
        call.tried[key] = call.sweep;
        remembered.insert(views);
        continue;
      }
      // The groups the merge rewrites: those that hold a text it renames or removes.
      const PatternBlock& chosen = pattern_table()[static_cast<size_t>(block)];
      std::vector<int> changed;
      for (const PatternNewEnd& new_end : chosen.new_ends) {
        const GroupPlaces& places = groups_holding(index, pattern_text_value(new_end.old_text, pair));
        changed.insert(changed.end(), places.begin(), places.end());
      }
      for (const PatternText& removed : chosen.removed) {
        const GroupPlaces& places = groups_holding(index, pattern_text_value(removed, pair));
        changed.insert(changed.end(), places.begin(), places.end());
      }
      std::sort(changed.begin(), changed.end());
      changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
      unindex_groups(node_groups, changed, index);
      merge_pattern_block(chosen, pair, node_groups, pseudo_table, pseudo_count, working_record, absorbed_item,
                          &changed);
      index_groups(node_groups, changed, index);
      for (const int g : changed)
        for (const int k : items_at[static_cast<size_t>(g)])
          call.changed_in[static_cast<size_t>(items[static_cast<size_t>(k)].id)] = call.sweep;
      ++call.sweep;
      return 1;
    }
  }
  return 0;
}

}  // namespace

void forget_three_terminal_pairs(PairRuleMemory& memory) {
  memory.view_numbers.clear();
  memory.folding_nothing.clear();
}

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count) {
  KeptTerminalIndex kept;
  PairRuleMemory memory;
  return reduce_three_terminal_pair(node_groups, pseudo_table, pseudo_count, kept, memory);
}

bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept, PairRuleMemory& memory) {
  int result = 0;
  PseudoComponent working_record;
  working_record.members = {""};
  working_record.sides = {""};
  std::string absorbed_item;
  CallState call;
  while (sweep_three_terminal_pairs(node_groups, pseudo_table, pseudo_count, working_record, absorbed_item, call, kept,
                                    memory))
    result = 1;
  if (call.index) keep_terminal_index(kept, node_groups, result);
  return result;
}
