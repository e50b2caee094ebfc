// Pairs of three-terminal items: ㄅ to ㄢ.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_b_to_an() { return {}; }
