// Services of the neighbouring subsystems that the controls call: the solver,
// the experiment area's redraw and hint box, and the wire queries, wire
// following and editor commit of the mouse handlers.
#pragma once
#include <string>

#include "base/hooks.h"
#include "experiment_view/view.h"
#include "interaction/curves.h"
#include "interaction/interaction.h"
#include "model/wire_queries.h"
#include "solver/solver.h"

// Writes the hint box 实物提示超级编辑框.
inline void write_hint_box_text(const std::string& text) { call_hook(experiment_surfaces.write_hint_box, text); }
inline void focus_experiment_area() { call_hook(experiment_surfaces.focus_display); }
