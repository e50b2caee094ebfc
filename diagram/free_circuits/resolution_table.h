// The rules by which a pseudo terminal is traced to the member that forms
// it: one row per type symbol, read by resolve_pseudo_terminal.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "diagram/core/type_symbols.h"

struct ResolutionRow {
  const char* symbol;
  const char* rules[5];  // by end glyph: ∧, ∨, ◎, ○, ●
};

inline constexpr int kResolutionRowCount = kTypeSymbolCount - 1;  // all but the pseudo source
extern const ResolutionRow kResolutionTable[kResolutionRowCount];

// The end glyphs in the order of the rules of a row.
inline constexpr const char* kResolutionEnds[5] = {kEndUp, kEndDown, kEndMiddle, kEndLeft, kEndRight};

// One rule without sides, as read: member K (1-based; 0 for mL, the last)
// under its stored terminal, its far end, its outer ends mirrored, its middle
// end, a glyph replaced, or its item with an end glyph.
struct ResolutionStep {
  enum Kind { kSame, kOpposite, kFlipOuter, kMiddle, kReplace, kItemWithEnd };
  int member = 0;
  Kind kind = kSame;
  std::string from, to;  // kReplace: the glyphs; kItemWithEnd: to is the end
};
// A rule as read: none (the record never shows that end), one step, or one
// step for each side text of side 1.
struct ResolutionRule {
  bool present = false;
  bool by_side = false;
  ResolutionStep step;   // without sides, or for 左
  ResolutionStep right;  // for 右
};

// Reads one rule of the notation above; false with a message (and a rule that
// traces nothing) when it does not read.
bool read_resolution_rule(const std::string& text, ResolutionRule& rule, std::string& error);

// The table as read once: the rules by symbol and end, and every rule that did
// not read, one line each (empty when the table is sound).
struct ReadResolutionTable {
  std::vector<std::pair<std::string, std::array<ResolutionRule, 5>>> rows;  // table order
  std::vector<std::string> problems;
};
const ReadResolutionTable& resolution_table();
