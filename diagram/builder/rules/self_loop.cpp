#include "diagram/builder/rules.h"

// Filled in with the three-terminal rules; until then it folds nothing.
int reduce_self_loop_component(NodeGroupList&, PseudoTable&, int&) { return 0; }
