#include "diagram/builder/rules.h"

// Filled in with the three-terminal rules; until then it folds nothing.
int reduce_three_terminal_with_dangling_items(NodeGroupList&, PseudoTable&, int&) { return 0; }
