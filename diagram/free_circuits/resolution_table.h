// The rules by which a pseudo terminal is traced to the member that forms
// it: one row per type symbol, read by resolve_pseudo_terminal.
#pragma once
#include "diagram/builder/common/type_symbols.h"

struct ResolutionRow {
  const char* symbol;
  const char* rules[5];  // by end glyph: ∧, ∨, ◎, ○, ●
};

inline constexpr int kResolutionRowCount = kTypeSymbolCount - 1;  // all but the pseudo source
extern const ResolutionRow kResolutionTable[kResolutionRowCount];

// The end glyphs in the order of the rules of a row.
inline constexpr const char* kResolutionEnds[5] = {kEndUp, kEndDown, kEndMiddle, kEndLeft, kEndRight};
