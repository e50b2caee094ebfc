// The experiment area's solve: the model's experiment handed to the solver
// with the context kept for it from one solve to the next (a drag re-solves
// the same circuit many times a second).
#include "experiment_view/view.h"
#include "solver/solver.h"

namespace {
SolveContext experiment_solve_context;
}  // namespace

void solve_circuit() { solve_circuit(experiment, experiment_solve_context); }
