// Pairs of three-terminal items: θ to υ.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_theta_to_upsilon() { return {}; }
