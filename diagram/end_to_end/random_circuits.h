// Circuits nobody chose by hand, for the end-to-end checks and the
// benchmarks of the simplified diagram: one power supply and resistors,
// lamps, switches, rheostats and double-throw switches joined in series, in
// parallel and in bridges, with items hanging free, cross links and pairs of
// three-terminal items whose six ends meet in any way. The same circuit can be
// set up on the experiment area (wires from terminal to terminal, now and then
// through a terminal post) or on the hand-drawing board (nodes joined by
// wires, now and then through a bare junction node).
#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/model.h"
#include "solver/solver.h"

struct RandomCircuitOptions {
  int parts = 12;              // about this many parts besides the supply
  bool three_terminal = true;  // rheostats and double-throw switches
  bool pairs = true;           // pairs of three-terminal items with ends met at random
  int pair_share = 15;         // percent of the parts that start a pair, when pairs are on
  bool hanging = true;         // items hanging free and ends left unwired
  bool cross_links = true;     // parts between any two nodes (bridges and worse)
  bool bridges = true;         // bridges among the series and parallel parts
};

struct RandomCircuit {
  std::vector<Component> parts;  // 电源1 first
  std::vector<TextArray> nodes;  // the real terminals joined at each node (a node of one terminal joins nothing)
};

RandomCircuit make_random_circuit(unsigned seed, const RandomCircuitOptions& options);

// The supply the random circuits start with: 电源1, labelled E.
Component random_circuit_supply();

// Turns some of a circuit's resistors into other parts, for the solver's
// benchmarks: each resistor in turn, one time in `one_in` by a generator
// seeded with `seed`, becomes make(choice, turned), choice the generator's
// next draw below `choices` and turned how many were turned before it; the
// nodes name the parts' new ids.
void turn_resistors(RandomCircuit& circuit, unsigned seed, unsigned one_in, size_t choices,
                    const std::function<Component(size_t choice, int turned)>& make);

// The mix of circuits the end-to-end tests run, by seed: from a single part to
// about forty, now and then without the three-terminal items or without the
// extras; every fourth a few parts made mostly of pairs of three-terminal items.
RandomCircuitOptions mixed_circuit_options(unsigned seed);

// A circuit in which the pair rule meets a rheostat or double-throw switch
// pair wired as the pattern block (1..561) asks, before any other block: one
// alternative of its condition taken at random, the nodes the condition
// leaves open joined to the supply or led to both its ends through small
// networks, the two-terminal items it names now and then a chain or a bundle
// of two, and more branches across the supply. The pair (A, B) are the
// circuit's parts 1 and 2. false when the seed's choices
// contradict the block or let an earlier block hold (try another seed).
bool make_pair_block_circuit(int block, unsigned seed, RandomCircuit& circuit);

// The parts and their wiring in one line (UTF-8), for failure reports: the
// terminals of each node joined by spaces, the nodes by " | ".
std::string describe_circuit(const RandomCircuit& circuit);
// The circuit such a line describes, its parts named by its terminals (电源1
// first, the others in the order they are met).
RandomCircuit circuit_of_description(const std::string& utf8);

// Replaces the experiment area's lists (or the board's) with the circuit;
// seed decides the posts or junctions and the order of the wires. Without
// one handed over, those of the model.
void put_on_experiment_area(const RandomCircuit& circuit, unsigned seed, ExperimentState& experiment);
void put_on_board(const RandomCircuit& circuit, unsigned seed, BoardState& board);
inline void put_on_experiment_area(const RandomCircuit& circuit, unsigned seed) {
  put_on_experiment_area(circuit, seed, experiment);
}
inline void put_on_board(const RandomCircuit& circuit, unsigned seed) { put_on_board(circuit, seed, board); }
// The model's experiment area (source 1) or board (2).
inline void put_on_source(int source, const RandomCircuit& circuit, unsigned seed) {
  if (source == 1) put_on_experiment_area(circuit, seed);
  else put_on_board(circuit, seed);
}
