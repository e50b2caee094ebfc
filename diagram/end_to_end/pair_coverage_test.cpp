// The pair rule end to end: for every pattern block, circuits on the
// experiment area and on the board in which the pair rule meets a rheostat or
// double-throw switch pair wired as the block asks, each built, drawn and
// read back as nets like the random circuits.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

#include "base/gbk.h"
#include "diagram/core/type_symbols.h"
#include "diagram/end_to_end/drawn_diagram.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/end_to_end/random_circuits.h"
#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_table.h"

namespace {

class PairCoverage : public WholeDiagramTest {};

struct Checked {
  bool drawn = false;
  std::vector<std::string> problems;
  std::set<std::string> symbols;  // of the records, when drawn
  PseudoTable records;
};

// Whether a record is the block's fold of the pair (item_a, item_b): the
// block's symbol and member count, the pair's ends where the block names
// them, and the sides of one of its alternatives.
bool folded_by_block(const PseudoTable& records, const PatternBlock& block, const std::string& item_a,
                     const std::string& item_b) {
  for (const PseudoComponent& r : records) {
    if (r.type_symbol != block.type_symbol || r.members.size() != block.members.size()) continue;
    bool ends = true;
    for (size_t k = 0; k < block.members.size(); ++k) {
      const PatternText& m = block.members[k];
      if (m.kind == PatternText::kEnd && !m.far)
        ends = ends && r.members[k] == (m.side ? item_b : item_a) + three_terminal_end_glyph(m.end);
    }
    for (const auto& sides : block.sides)
      if (ends && r.sides == TextArray{sides[0], sides[1]}) return true;
  }
  return false;
}

// Builds, draws and checks the circuit on the source (1 experiment area, 2
// board) as the random end-to-end test does.
Checked build_and_check(const RandomCircuit& circuit, int source, unsigned seed) {
  put_on_source(source, circuit, seed);
  const DrawnDiagram d = draw_whole_diagram(source, static_cast<int>(seed / 2 % 2));
  Checked c;
  c.drawn = d.build.outcome == DiagramOutcome::kDrawn;
  c.records = d.build.pseudo_table;
  if (c.drawn)
    for (const PseudoComponent& record : d.build.pseudo_table) c.symbols.insert(record.type_symbol);
  c.problems = check_whole_diagram(d);
  if (!c.drawn && d.build.outcome != DiagramOutcome::kBeyondCapacity)
    c.problems.push_back("a circuit with its supply is refused as one without");
  return c;
}

struct SymbolCount {
  int pair = 0, drawn_pair = 0, drawn = 0;
  std::string missing;  // the symbols never drawn, UTF-8, space-separated
};

SymbolCount count_symbols(const std::set<std::string>& drawn) {
  SymbolCount n;
  for (const TypeSymbolEntry& entry : kTypeSymbolRegister) {
    const bool is_drawn = drawn.count(entry.symbol) > 0;
    n.drawn += is_drawn;
    if (!is_drawn) n.missing += to_utf8(entry.symbol) + " ";
    if (std::string(entry.maker) != "reduce_three_terminal_pair") continue;
    ++n.pair;
    n.drawn_pair += is_drawn;
  }
  return n;
}

// Every block of the pair rule, on both sources, forty blocks of a source a
// test: seeds are tried until eight circuits of the block are drawn with the
// block's fold of their pair; every circuit made on the way must draw (or be
// refused) and pass the net check.
class PairCoverageBlocks : public WholeDiagramRunTest {};

TEST_P(PairCoverageBlocks, EachFoldsDrawsAndMatchesItsNets) {
  constexpr int kTries = 300;  // seeds per block and source
  constexpr int kFolds = 8;    // circuits drawn with the block's fold, per block and source
  const CircuitRun& run = GetParam();
  const int source = run.source;
  int blocks = 0, checked = 0, failed = 0;
  std::string failures;
  std::vector<std::string> unreached;
  std::set<std::string> symbols;
  for (const PatternBlock& block : pattern_table()) {
    if (!in_run(run, block.number)) continue;
    ++blocks;
    int reached = 0;
    for (int k = 0; k < kTries && reached < kFolds; ++k) {
      const unsigned seed = static_cast<unsigned>(block.number * 10000 + source * 1000 + k);
      RandomCircuit circuit;
      if (!make_pair_block_circuit(block.number, seed, circuit)) continue;
      const Checked c = build_and_check(circuit, source, seed);
      ++checked;
      symbols.insert(c.symbols.begin(), c.symbols.end());
      reached += c.drawn && folded_by_block(c.records, block, circuit.parts[1].id, circuit.parts[2].id);
      if (c.problems.empty()) continue;
      if (++failed <= 5) {
        std::ostringstream out;
        out << "block " << block.number << ", source " << source << ", seed " << seed << ": "
            << describe_circuit(circuit);
        for (size_t i = 0; i < c.problems.size() && i < 6; ++i) out << "\n  " << c.problems[i];
        failures += out.str() + "\n";
      }
    }
    if (reached < kFolds)
      unreached.push_back(std::to_string(block.number) + (source == 1 ? "e" : "b") + " " + to_utf8(block.type_symbol));
  }
  EXPECT_GT(blocks, 0);
  EXPECT_EQ(failed, 0) << failures;
  std::string unreached_text;
  for (const std::string& u : unreached) unreached_text += u + ", ";
  EXPECT_TRUE(unreached.empty()) << unreached.size() << " block/source pairs not drawn: " << unreached_text;
  const SymbolCount n = count_symbols(symbols);
  std::cout << "pair blocks: " << checked << " circuits checked; pair symbols drawn " << n.drawn_pair << " of "
            << n.pair << ", all symbols " << n.drawn << " of " << kTypeSymbolCount << "\n";
}

INSTANTIATE_TEST_SUITE_P(PairBlocks, PairCoverageBlocks,
                         testing::ValuesIn(split_run(1, 1, 560, 40, true) + split_run(2, 1, 560, 40, true)),
                         circuit_run_name);

// Every symbol the register gives the pair rule is the symbol of a block, so
// that the blocks' tests, each drawing its block's fold, draw every one.
TEST(PairCoverageSymbols, EveryPairSymbolIsABlocksSymbol) {
  std::set<std::string> of_blocks;
  for (const PatternBlock& block : pattern_table()) of_blocks.insert(block.type_symbol);
  std::string missing;
  for (const TypeSymbolEntry& entry : kTypeSymbolRegister)
    if (std::string(entry.maker) == "reduce_three_terminal_pair" && of_blocks.count(entry.symbol) == 0)
      missing += to_utf8(entry.symbol) + " ";
  EXPECT_EQ(missing, "");
}

// Circuits that once drew wrong, each on the source and with the seed that
// found it.
struct FoundCircuit {
  int source;
  unsigned seed;
  const char* nodes;
};

TEST_F(PairCoverage, CircuitsOnceDrawnWrongDrawSound) {
  const FoundCircuit circuits[] = {
      // Two double-throw switches joined end to end, their joined slider ends
      // free ("\"), as the lone neighbour of a pair: the stub of the slider
      // bus reached the pair's top line.
      {1, 11457,
       "电源1∧ 变阻器1左∧ 双掷开关1左∨ | 电源1∨ 电阻1∨ | 变阻器1右∧ 双掷开关1右∨ 电阻1∧ | 双掷开关1左∧ 双掷开关2左∧ "
       "双掷开关3左∧ | 变阻器1右∨ 双掷开关2右∨ 双掷开关3右∨ | 双掷开关2左∨ 双掷开关3左∨"},
  };
  for (const FoundCircuit& f : circuits) {
    SCOPED_TRACE(f.nodes);
    const Checked c = build_and_check(circuit_of_description(f.nodes), f.source, f.seed);
    EXPECT_TRUE(c.drawn);
    EXPECT_EQ(c.problems, std::vector<std::string>{});
  }
}

// The symbols that the random end-to-end circuits (the same seeds, 2,000 on
// each source) draw: the rule's records of every drawn build. The floors
// guard the generator's reach; the figures are printed.
TEST_F(PairCoverage, RandomCircuitsReachMostSymbols) {
  std::set<std::string> symbols;
  for (int source = 1; source <= 2; ++source) {
    const unsigned first = source == 1 ? 1 : 100001;
    for (unsigned seed = first; seed < first + 2000; ++seed) {
      const RandomCircuit circuit = make_random_circuit(seed, mixed_circuit_options(seed));
      put_on_source(source, circuit, seed);
      const DiagramBuild build = diagram_fixture::fold_model(source);
      if (build.outcome != DiagramOutcome::kDrawn) continue;
      for (const PseudoComponent& record : build.pseudo_table) symbols.insert(record.type_symbol);
    }
  }
  const SymbolCount n = count_symbols(symbols);
  std::cout << "random circuits: pair symbols drawn " << n.drawn_pair << " of " << n.pair << ", all symbols " << n.drawn
            << " of " << kTypeSymbolCount << "; never drawn: " << n.missing << "\n";
  EXPECT_GE(n.drawn_pair, 135);
  EXPECT_GE(n.drawn, 175);
}

}  // namespace
