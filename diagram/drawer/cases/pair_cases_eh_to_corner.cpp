// Pairs of three-terminal items: ㄝ to ┘.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_eh_to_corner() { return {}; }
