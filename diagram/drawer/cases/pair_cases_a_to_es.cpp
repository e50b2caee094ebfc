// Pairs of three-terminal items: а to с.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_a_to_es() { return {}; }
