#include "diagram/builder/rules.h"

// Filled in with the three-terminal rules; until then it folds nothing.
int reduce_dangling_item_groups(NodeGroupList&, PseudoTable&, int&) { return 0; }
