// Rows read and drawn outside the table, as the tests of the notation and of
// new rows take them: through the engine's own reading and drawing of a row.
#pragma once
#include <string>

#include "diagram/drawer/case_engine.h"

// The problem found reading the row, or the empty text.
std::string case_row_problem(const DrawingCaseRow& row);
// Draws the node of frame f by the row (nothing when the row does not read).
void draw_node_by_row(DrawContext& ctx, const DrawingCaseRow& row, const NodeFrame& f);
