// The circuits of the diagram benchmarks: random circuits of a given number of
// components (the supply included) with rheostats and double-throw switches,
// series and parallel parts and hanging items; no bridges, cross links or
// random pairs, which the fold leaves unfolded in most large circuits.
#pragma once

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/end_to_end/random_circuits.h"

// Sets up on the experiment area the first random circuit, from a fixed seed
// on, of exactly that many components that folds to a drawable diagram; 0 when
// no seed of the first thousand gives one.
inline int set_diagram_bench_circuit(int components) {
  RandomCircuitOptions o;
  o.parts = components - 1;
  o.cross_links = false;
  o.pairs = false;
  o.bridges = false;
  for (unsigned seed = 1; seed < 1000; ++seed) {
    const RandomCircuit c = make_random_circuit(seed, o);
    if (static_cast<int>(c.parts.size()) != components) continue;
    put_on_experiment_area(c, seed);
    if (diagram_fixture::fold_model(1).outcome == DiagramOutcome::kDrawn) return 1;
  }
  return 0;
}
