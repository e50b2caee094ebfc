#include "diagram/pattern_rule/pair_rule.h"

// Filled in with the pattern table; until then it folds nothing.
int reduce_three_terminal_pair(NodeGroupList&, PseudoTable&, int&) { return 0; }
