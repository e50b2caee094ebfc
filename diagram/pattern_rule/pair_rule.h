// The three-terminal pair rule: folds two rheostats or double-throw switches
// joined to each other by its fixed patterns.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "diagram/core/terminal_index.h"
#include "solver/solver.h"

// What the rule remembers from call to call, held by the fold that calls it:
// the table's block alternatives that agree with each set of flags and texts
// a pair has, whether pairs of two forms meeting in given ways in large
// groups only (or not at all) can fold, and the views met (each under a
// number) with the pairs of views (first item's, then second's) found
// folding nothing.
struct PairRuleMemory {
  struct AgreeingKey {
    uint64_t ones = 0, zeros = 0, present = 0;
    bool operator==(const AgreeingKey&) const = default;
  };
  struct AgreeingKeyHash {
    size_t operator()(const AgreeingKey& k) const {
      return std::hash<uint64_t>()(k.ones * 0x9E3779B97F4A7C15ull ^ k.zeros * 0xC2B2AE3D27D4EB4Full ^ k.present);
    }
  };
  std::unordered_map<AgreeingKey, std::vector<uint32_t>, AgreeingKeyHash> agreeing;
  struct ClassesKey {
    uint32_t first = 0, second = 0;  // the forms
    uint64_t meetings = 0;           // which side terminals meet
    bool operator==(const ClassesKey&) const = default;
  };
  struct ClassesKeyHash {
    size_t operator()(const ClassesKey& k) const {
      return std::hash<uint64_t>()((uint64_t{k.first} << 32 | k.second) * 0x9E3779B97F4A7C15ull ^ k.meetings);
    }
  };
  std::unordered_map<ClassesKey, bool, ClassesKeyHash> classes_folding;
  std::unordered_map<std::string, uint32_t> view_numbers;
  std::unordered_set<uint64_t> folding_nothing;
  // While the fold's hints run (item_hints.h), what the rule read of each
  // standing item (its lone neighbours, its form, and for each group of more
  // than three terminals it stands in, which of its side terminals stand
  // there, and the group's identity), the items of each form standing in such
  // a way (a class), and, for the forms whose items were looked up so, those
  // of each form standing so in one, two or three given groups; and the ways
  // of standing in an item's large groups that fold with it, by the item's
  // form and sides there and the other form.
  struct HintedItem {
    std::string lone[3];
    uint32_t form = 0;
    std::vector<uint8_t> masks;
    std::vector<uint64_t> groups;  // the identities of those groups, in the masks' order
  };
  struct StandingKey {
    uint32_t form = 0;
    uint8_t masks[3] = {};    // 0 past the groups given
    uint64_t groups[3] = {};  // ascending
    bool operator==(const StandingKey&) const = default;
  };
  struct StandingKeyHash {
    size_t operator()(const StandingKey& k) const {
      uint64_t h = uint64_t{k.form} << 24 | uint64_t{k.masks[0]} << 16 | uint64_t{k.masks[1]} << 8 | k.masks[2];
      for (const uint64_t g : k.groups) h = (h ^ g) * 0x9E3779B97F4A7C15ull;
      return std::hash<uint64_t>()(h);
    }
  };
  uint64_t hint_run = 0;
  std::unordered_map<std::string, HintedItem> hinted_items;
  std::unordered_map<uint64_t, std::unordered_set<std::string>> classes;
  std::unordered_map<StandingKey, std::unordered_set<std::string>, StandingKeyHash> standing;
  std::unordered_set<uint32_t> forms_standing;  // the forms whose items are in `standing`, once looked up
  std::unordered_map<std::string, std::vector<std::vector<uint8_t>>> folding_ways;
};

// One fold per match, restarting the scan after each; true when anything
// folded. Without `kept` and `memory` the call remembers nothing past itself.
bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
bool reduce_three_terminal_pair(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                KeptTerminalIndex& kept, PairRuleMemory& memory);

// Pairs found folding nothing are remembered from call to call with the
// groups they were read from; a fold starts by forgetting them, so that it
// takes as long whatever folds came before (the views are emptied at the
// start of a call too when they grow large: the numbers must stay those of
// the call's items while it lasts).
void forget_three_terminal_pairs(PairRuleMemory& memory);
