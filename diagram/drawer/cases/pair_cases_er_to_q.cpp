// Pairs of three-terminal items: ㄦ to ㄑ.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_er_to_q() { return {}; }
