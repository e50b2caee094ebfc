#include "diagram/builder/rules.h"

// Filled in with the three-terminal rules; until then it folds nothing.
int reduce_parallel_three_terminal_pair(NodeGroupList&, PseudoTable&, int&) { return 0; }
