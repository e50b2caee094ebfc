// The solver against a small dense nodal solver over the same records, on
// randomly generated series-parallel and bridge circuits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"

using namespace testing_circuit;

namespace {
// A resistive part between two nodes: its ∧ end at node a, its ∨ end at b.
// Flasks show their current, single-range voltmeters their voltage.
struct Element {
  int a = 0, b = 0;
  double ohms = 1;
  bool is_voltmeter = false;
  // Left empty by the generator and filled in by place(); compare_many() later uses it to find the
  // solved component.
  std::string id;
};

// nodes is also the next free index, so c.nodes++ both names a new node and makes room for it.
// Indices 0 and 1 are taken from the start.
struct Circuit {
  int nodes = 2;  // node 0: the supply's ∧ side, node 1: its ∨ side
  std::vector<Element> elements;
  double emf = 6, internal = 0;
};

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  Circuit series_parallel() {
    Circuit c = start();
    network(c, 0, 1, 3);
    return c;
  }

  // A bridge of small networks, maybe behind a series part.
  Circuit bridge() {
    Circuit c = start();
    int a = 0;
    if (chance(0.5)) {
      a = c.nodes++;
      network(c, 0, a, 0);
    }
    // t and m are the two inner junctions; the network between them is the bridge's cross arm, and
    // the other four join them to a and to node 1.
    const int t = c.nodes++, m = c.nodes++;
    network(c, a, t, 1);
    network(c, t, 1, 1);
    network(c, t, m, 1);
    network(c, a, m, 1);
    network(c, m, 1, 1);
    return c;
  }

  // Handed out by reference so that place() draws from the same stream as the circuits, and one
  // seed fixes the whole run.
  std::mt19937& rng() { return rng_; }

 private:
  Circuit start() {
    Circuit c;
    c.emf = uniform(1, 12);
    c.internal = chance(0.3) ? 0 : uniform(0.1, 3);
    return c;
  }

  // Fills the gap between a and b with one element (40 %), a series string (30 %) or parallel
  // branches (30 %), recursing with depth - 1. Depth 0 forces an element, so the recursion ends;
  // depth 3 gives at most 3 * 3 * 3 = 27 elements.
  void network(Circuit& c, int a, int b, int depth) {
    const double pick = uniform(0, 1);
    if (depth == 0 || pick < 0.4) {
      Element e;
      e.ohms = uniform(0.5, 100);
      e.is_voltmeter = chance(0.3);
      // Half of the elements are turned round, so their expected voltage and current change sign
      // and the comparison covers direction too.
      std::tie(e.a, e.b) = chance(0.5) ? std::pair{a, b} : std::pair{b, a};
      c.elements.push_back(e);
    } else if (pick < 0.7) {
      const int parts = 2 + static_cast<int>(rng_() % 2);
      int from = a;
      for (int k = 0; k < parts; ++k) {
        // The last part must land on b; the others open a new node. Three single elements from 0
        // to 1 in a fresh circuit run 0-2, 2-3, 3-1.
        const int to = k + 1 == parts ? b : c.nodes++;
        network(c, from, to, depth - 1);
        from = to;
      }
    } else {
      const int parts = 2 + static_cast<int>(rng_() % 2);
      for (int k = 0; k < parts; ++k) network(c, a, b, depth - 1);
    }
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }

  std::mt19937 rng_;
};

// Places the circuit in the model: each node's terminals joined by a chain
// of wires in shuffled order, and the wires shuffled as a whole.
void place(Circuit& c, std::mt19937& rng) {
  fresh();
  Component& supply = part(add("电源", 1));
  supply.param1 = c.emf;
  supply.param2 = c.internal;
  std::vector<std::vector<std::string>> at(static_cast<size_t>(c.nodes));
  at[0].push_back("电源1∧");
  at[1].push_back("电源1∨");
  int flasks = 0, voltmeters = 0;
  for (Element& e : c.elements) {
    if (e.is_voltmeter) {
      e.id = "电压表" + std::to_string(++voltmeters);
      add_raw("压表单", e.id, e.ohms);
    } else {
      // The index is kept and part(i) called again, so no reference into the component list is
      // held while more parts are added.
      const int i = add("电热烧瓶", ++flasks);
      part(i).param2 = e.ohms;
      e.id = part(i).id;
    }
    at[static_cast<size_t>(e.a)].push_back(e.id + "∧");
    at[static_cast<size_t>(e.b)].push_back(e.id + "∨");
  }
  std::vector<Wire> wires;
  for (auto& terminals : at) {
    std::shuffle(terminals.begin(), terminals.end(), rng);
    // A chain of n terminals needs n - 1 wires, so the solver has to merge the wires to recover
    // the node.
    for (size_t k = 1; k < terminals.size(); ++k) {
      Wire w;
      w.end_a = terminals[k - 1];
      w.end_b = terminals[k];
      wires.push_back(w);
    }
  }
  std::shuffle(wires.begin(), wires.end(), rng);
  experiment.wires = wires;
}

// Node potentials by dense nodal analysis, the supply's ∨ side at 0 V.
std::vector<double> reference_potentials(const Circuit& c) {
  // Each row is the current balance of one node, with the right-hand side in the extra column n.
  const size_t n = static_cast<size_t>(c.nodes);
  std::vector<std::vector<double>> g(n, std::vector<double>(n + 1, 0));
  auto stamp = [&](int a, int b, double conductance) {
    g[a][a] += conductance;
    g[b][b] += conductance;
    g[a][b] -= conductance;
    g[b][a] -= conductance;
  };
  for (const Element& e : c.elements) stamp(e.a, e.b, 1 / e.ohms);
  if (c.internal > 0) {
    stamp(0, 1, 1 / c.internal);
    // A source with internal resistance becomes a current source beside a conductance: 6 V behind
    // 2 ohms is 3 A beside 0.5 S. The opposite entry for row 1 is not needed, as that row is
    // replaced below.
    g[0][n] += c.emf / c.internal;
  } else {
    std::fill(g[0].begin(), g[0].end(), 0);
    g[0][0] = 1;
    g[0][n] = c.emf;
  }
  // Fixing node 1 at 0 V comes after all stamps, which would otherwise add to this row. Without a
  // fixed node an ungrounded network's matrix is singular.
  std::fill(g[1].begin(), g[1].end(), 0);
  g[1][1] = 1;
  for (size_t col = 0; col < n; ++col) {
    size_t pivot = col;
    for (size_t r = col + 1; r < n; ++r)
      if (std::fabs(g[r][col]) > std::fabs(g[pivot][col])) pivot = r;
    std::swap(g[col], g[pivot]);
    // Clears the column above the pivot as well as below, which leaves a diagonal matrix and makes
    // one division per row enough at the end.
    for (size_t r = 0; r < n; ++r) {
      if (r == col || g[r][col] == 0) continue;
      const double f = g[r][col] / g[col][col];
      for (size_t k = col; k <= n; ++k) g[r][k] -= f * g[col][k];
    }
  }
  std::vector<double> v(n);
  for (size_t r = 0; r < n; ++r) v[r] = g[r][n] / g[r][r];
  return v;
}

// Relative tolerance with a floor: 6 V may differ by 6e-6, while anything under 1e-3, zero
// included, gets 1e-9. A NaN fails, since its comparison is false.
bool close_enough(double got, double want) { return std::fabs(got - want) <= 1e-6 * std::max(std::fabs(want), 1e-3); }

// Solves circuits from the generator; returns how many the rules accepted.
template <class Make>
int compare_many(int count, unsigned seed, Make make) {
  Generator gen(seed);
  int accepted = 0;
  for (int k = 0; k < count; ++k) {
    Circuit c = make(gen);
    place(c, gen.rng());
    solve_experiment();
    // A circuit the rules do not solve is skipped rather than failed, so the callers must check
    // the returned count.
    if (experiment.solver_message != kClosedCircuitMessage) continue;
    ++accepted;
    const std::vector<double> v = reference_potentials(c);
    for (const Element& e : c.elements) {
      const Component* comp = nullptr;
      for (const Component& x : experiment.components)
        if (x.id == e.id) comp = &x;
      if (!comp) {
        ADD_FAILURE() << "missing " << to_utf8(e.id);
        continue;
      }
      const double volts = v[static_cast<size_t>(e.a)] - v[static_cast<size_t>(e.b)];
      if (e.is_voltmeter)
        EXPECT_TRUE(close_enough(comp->voltage, volts))
            << "circuit " << k << " " << to_utf8(e.id) << ": " << comp->voltage << " vs " << volts;
      else
        EXPECT_TRUE(close_enough(comp->current, volts / e.ohms))
            << "circuit " << k << " " << to_utf8(e.id) << ": " << comp->current << " vs " << volts / e.ohms;
      EXPECT_EQ(comp->in_circuit, 1);
    }
  }
  return accepted;
}
}  // namespace

TEST(ReferenceSolver, AgreesOnSeriesParallelCircuits) {
  const int accepted = compare_many(500, 7, [](Generator& g) { return g.series_parallel(); });
  // Every series-parallel network folds.
  EXPECT_EQ(accepted, 500);
}

TEST(ReferenceSolver, AgreesOnBridgeCircuits) {
  const int accepted = compare_many(500, 11, [](Generator& g) { return g.bridge(); });
  // Without this floor a solver that refused every bridge would pass, because refused circuits are
  // not compared.
  EXPECT_GE(accepted, 250);
  std::cout << "bridge circuits accepted: " << accepted << " of 500\n";
}
