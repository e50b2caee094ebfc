// Speed of the pair rule of three-terminal items on a circuit of four
// rheostats: 变阻器1 and 变阻器2 bridged to each other's middle end (folded by
// one of the last bridged patterns, after the pair has failed the other way
// round), 变阻器3 and 变阻器4 in parallel (the last patterns of the table).
#include <benchmark/benchmark.h>

#include "diagram/pattern_rule/pair_rule.h"

namespace {

NodeGroupList four_rheostats() {
  const TextArray groups[] = {
      {"变阻器2◎", "电阻1∨", "电阻4∨"},
      {"变阻器1◎", "电阻1∧"},
      {"变阻器1●", "变阻器2○", "电阻4∧"},
      {"拟电源1∧", "变阻器1○", "电阻8∧"},
      {"变阻器2●", "电阻8∨", "电阻9∧"},
      {"变阻器3○", "变阻器4○", "电阻5∧", "电阻6∧", "电阻9∨"},
      {"变阻器3●", "变阻器4◎", "电阻5∨", "电阻7∧"},
      {"变阻器3◎", "变阻器4●", "电阻6∨", "电阻7∨", "拟电源1∨"},
  };
  NodeGroupList node_groups;
  for (const TextArray& terminals : groups) node_groups.push_back(NodeGroup{terminals});
  return node_groups;
}

void BM_PairRuleFourRheostats(benchmark::State& state) {
  const NodeGroupList circuit = four_rheostats();
  PseudoTable source_only(1);
  source_only[0].name = "拟电源1";
  source_only[0].width = source_only[0].height = 1.0;
  int folds = 0;
  // Kept across calls, as a fold keeps them from one call of the rule to the next.
  KeptTerminalIndex kept;
  PairRuleMemory memory;
  for (auto _ : state) {
    NodeGroupList node_groups = circuit;
    PseudoTable pseudo_table = source_only;
    int pseudo_count = 1;
    benchmark::DoNotOptimize(reduce_three_terminal_pair(node_groups, pseudo_table, pseudo_count, kept, memory));
    folds = pseudo_count - 1;
  }
  state.counters["folds"] = folds;
}
BENCHMARK(BM_PairRuleFourRheostats)->Unit(benchmark::kMicrosecond);

}  // namespace
