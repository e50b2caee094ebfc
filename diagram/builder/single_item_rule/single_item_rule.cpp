#include "diagram/builder/rules.h"

// Filled in with the three-terminal rules; until then it folds nothing.
int reduce_three_terminal_to_two_terminal(NodeGroupList&, PseudoTable&, int&) { return 0; }
