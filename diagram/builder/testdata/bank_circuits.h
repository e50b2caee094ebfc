// Banks of three-terminal items across the power supply 电源1, for the
// diagram's tests and benchmarks: every item has two of its ends wired to
// the supply's two terminals, so that the supply's nodes hold an end of every
// item.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/builder/testdata/diagram_fixture.h"

namespace diagram_fixture {

// Which two ends of each item are wired: the two ends of a rheostat's coil
// (a double-throw switch's two outer ends, ○ and ●), or one of them with the
// slider (the common end, ◎), ○ at 电源1∧ or ● at 电源1∨.
enum class BankEnds { kCoil, kLeftAndSlider, kSliderAndRight };

// The terminals each item of a bank is wired by, at 电源1∧ and at 电源1∨.
inline std::pair<std::string, std::string> bank_item_ends(BankEnds ends) {
  switch (ends) {
    case BankEnds::kLeftAndSlider: return {"左∧", "左∨"};
    case BankEnds::kSliderAndRight: return {"左∨", "右∨"};
    default: return {"左∧", "右∨"};
  }
}

// The supply and the items, the supply first; a wire from 电源1∧ and one
// from 电源1∨ to each item in turn.
inline std::pair<std::vector<std::string>, WirePairs> three_terminal_bank(ChainItem item, int items,
                                                                          BankEnds ends = BankEnds::kCoil) {
  const std::string kind = item == ChainItem::kRheostat ? "变阻器" : "双掷";
  const auto [up_end, down_end] = bank_item_ends(ends);
  std::vector<std::string> ids = {"电源1"};
  WirePairs wires;
  for (int k = 1; k <= items; ++k) {
    const std::string id = kind + std::to_string(k);
    ids.push_back(id);
    wires.push_back({"电源1∧", id + up_end});
    wires.push_back({"电源1∨", id + down_end});
  }
  return {ids, wires};
}

// The bank on the experiment area, as the diagram window hands it to the fold.
inline DiagramCircuit bank_on_experiment_area(ChainItem item, int items, BankEnds ends = BankEnds::kCoil) {
  const auto [ids, wires] = three_terminal_bank(item, items, ends);
  return experiment_area_circuit(components_of(ids), wires_of(wires));
}

// The bank drawn on the board: one node holds 电源1∧ and every item's end
// wired to it, another 电源1∨ and the other ends; no wires.
inline void put_bank_on_board(ChainItem item, int items, BankEnds ends, BoardState& board) {
  const auto [ids, wires] = three_terminal_bank(item, items, ends);
  board.board_elements = components_of(ids);
  board.board_wires.clear();
  board.board_nodes.assign(2, BoardNode{});
  board.board_nodes[0].terminals = {"电源1∧"};
  board.board_nodes[1].terminals = {"电源1∨"};
  for (const auto& [supply_end, item_end] : wires)
    board.board_nodes[supply_end == "电源1∧" ? 0 : 1].terminals.push_back(item_end);
}

inline DiagramCircuit bank_on_board(ChainItem item, int items, BankEnds ends = BankEnds::kCoil) {
  BoardState bank;
  put_bank_on_board(item, items, ends, bank);
  return board_circuit(bank.board_elements, bank.board_wires, bank.board_nodes);
}

}  // namespace diagram_fixture
