// Pairs of three-terminal items: ㄕ to ㄩ.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> pair_case_rows_sh_to_iu() { return {}; }
