// One three-terminal item with the two-terminal items hanging at its ends,
// first part: α ε γ ζ β ☆ △ ◇ ★ ▲ ◆.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> single_item_case_rows_first() { return {}; }
