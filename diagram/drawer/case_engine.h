// What the case engine knows of its rows beyond drawing them by the table
// (drawer_context.h): the problems found while reading the table, the facts
// the structural check needs, and a row read and drawn on its own.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "diagram/drawer/case_table.h"
#include "diagram/drawer/drawer_context.h"

// Every problem of the case table (a row that does not read, a symbol that
// is not a type symbol or that has two rows), one line each; empty when the
// table is sound.
std::vector<std::string> case_table_problems();

// The symbols that have a row, in table order.
std::vector<std::string> case_row_symbols();

struct CaseRowFacts {
  std::string symbol;
  int members = 0;                  // the highest member place a block reads
  std::vector<int> three_terminal;  // members given a side text somewhere
  bool layouts = false;             // chosen by lead direction and side text
  bool has_size = false;            // a size line (the pair rule's rows take the pattern rows')
  std::string nets;                 // the nets line, UTF-8 as written
};
// nullptr when the symbol has no row (or its row does not read).
const CaseRowFacts* case_row_facts(const std::string& symbol);

// The record size the row's size line gives for members of the sizes w, h
// (grid units, member k at [k-1]); false when the row has no size line.
bool case_row_size(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h, double& nw,
                   double& nh);

// A row read into what the engine draws its nodes by, as the table reads
// each of its rows; null, with the problem found, when the row does not read.
struct CaseProgram;
struct CaseProgramDeleter {
  void operator()(CaseProgram* program) const;
};
using CaseProgramPtr = std::unique_ptr<CaseProgram, CaseProgramDeleter>;
CaseProgramPtr read_case_program(const DrawingCaseRow& row, std::string& problem);
// Draws the node of frame f by a row's program.
void draw_case_program(DrawContext& ctx, const CaseProgram& program, const NodeFrame& f);
