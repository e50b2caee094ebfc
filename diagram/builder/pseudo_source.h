// The pseudo source 拟电源1: the power supply 电源1 with a switch taken in at
// either pole, record 1 of every diagram build.
#pragma once
#include "solver/solver.h"

inline constexpr const char* kPseudoSourceUp = "拟电源1∧";
inline constexpr const char* kPseudoSourceDown = "拟电源1∨";

// Appends the record "拟电源1" of type "*" (members: the far end of the switch
// at 电源1∧ or "", "电源1∧", the near end of the switch at 电源1∨ or ""),
// increases the count and rewrites the groups so that its two ends stand
// where the source and the absorbed switches stood.
void make_pseudo_source(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
