#include "diagram/drawer/test_support/rows_outside_the_table.h"

std::string case_row_problem(const DrawingCaseRow& row) {
  std::string problem;
  read_case_program(row, problem);
  return problem;
}

void draw_node_by_row(DrawContext& ctx, const DrawingCaseRow& row, const NodeFrame& f) {
  std::string problem;
  if (const CaseProgramPtr program = read_case_program(row, problem)) draw_case_program(ctx, *program, f);
}
