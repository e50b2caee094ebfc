// One build of the simplified diagram as the window makes it, for the
// benchmarks that time the whole of it: the circuit gathered from the lists
// the window reads, the fold, the layout, the check of the nesting and the
// drawing on a recording canvas when the window would draw the picture.
#pragma once

#include "diagram/builder/build_driver.h"
#include "platform/recording_canvas.h"

// `gather` gives the DiagramCircuit, as the window gathers it from its lists.
// Callgrind counts it alone with --toggle-collect='*whole_build*'.
template <class Gather>
[[gnu::noinline]] bool whole_build(const Gather& gather, DiagramFoldContext& context) {
  DiagramBuild build = fold_simplified_diagram(gather(), context);
  if (build.outcome != DiagramOutcome::kDrawn) return false;
  const DiagramLayout layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0);
  int width = 0, height = 0;
  diagram_picture_size(layout, width, height);
  if (!diagram_picture_fits(width, height) || !drawing_within_bounds(build, layout, context)) return false;
  RecordingCanvas canvas(width, height);
  DiagramDrawInputs inputs;
  inputs.steps = &context.work.drawing;
  draw_diagram_layout(canvas, build, layout, kDiagramCellWidth, kDiagramCellHeight, inputs);
  return true;
}
