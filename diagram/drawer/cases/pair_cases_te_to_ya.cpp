// Pairs of three-terminal items: т to я.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_te_to_ya() { return {}; }
