// Pairs of three-terminal items: ┴ to ┸.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_up_horizontal_to_up_heavy() { return {}; }
