// Three-terminal results, drawn by lead direction and side text:
// ┾ ╆ ┿ ╁ ╉ ╀ ╂ 〓.
// Rows to come; the group is read by the case engine already.
#include "diagram/drawer/case_table.h"

std::span<const DrawingCaseRow> three_terminal_result_case_rows() { return {}; }
