// The circuit a test set up on the model (the experiment area or the board),
// handed to the fold and the drawer as the diagram window hands it.
#pragma once
#include <vector>

#include "model/model.h"
#include "diagram/builder/build_driver.h"

namespace diagram_fixture {

// Source 1 the experiment area, 2 the board; any other source is no circuit.
inline DiagramCircuit model_circuit(int source) {
  if (source == 1) return experiment_area_circuit(experiment.components, experiment.wires);
  if (source == 2) return board_circuit(board.board_elements, board.board_wires, board.board_nodes);
  return {};
}

// One context for the tests' folds, as the window keeps one for all of its own.
inline DiagramFoldContext model_fold_context;
inline DiagramBuild fold_model_with(int source, DiagramFoldContext& context) {
  return fold_simplified_diagram(model_circuit(source), context);
}
inline DiagramBuild fold_model(int source) { return fold_model_with(source, model_fold_context); }

// What the drawer reads from the model, with the leaf pictures given.
inline DiagramDrawInputs model_draw_inputs(const std::vector<Picture>* pictures) {
  DiagramDrawInputs inputs;
  inputs.source_direction = instruments.source_direction;
  inputs.diagram_source = diagram_source_of(instruments.diagram_source);
  inputs.multimeter_components = &experiment.components;
  inputs.multimeter_index = experiment.multimeter_index;
  inputs.pictures = pictures;
  return inputs;
}

}  // namespace diagram_fixture
