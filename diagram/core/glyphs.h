// Small helpers of the diagram folds shared by the builder's rules, the
// terminal resolution, the drawer and the pair rule.
#pragma once
#include <string>

#include "base/gbk.h"

// The other terminal of a two-terminal node group: pair[1] unless it equals
// text, then pair[2] (1-based as the rules count them).
std::string other_terminal_of_pair(const std::string& text, const TextArray& pair);

// The largest of up to five values; a later value wins only when it exceeds
// the running maximum by more than 1e-7, so on a tie the earliest stays.
// Omitted values count as 0.0.
double max_of_five_reals(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

// Mirrors a three-terminal end: a final "○" becomes "●" and a final "●"
// becomes "○"; any other text comes back unchanged ("◎" never changes).
std::string flip_outer_end_glyph(const std::string& text);
void flip_outer_end_glyphs(TextArray& list);
