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

// Which supply end each item's ◎ end is wired to: the one its link is on,
// the other, or the two in turn (the first item's at its link's).
enum class BankSlider { kAtLink, kAtOther, kInTurn };

// The supply and the items of a bank across the supply, each with a link in
// series: 电源1∧ to the link, the link to the item's ○ end, its ● end to 电源1∨; with the link
// at the minus end, 电源1∧ to ○ and ● through the link to 电源1∨. The links
// are resistors or lamps (a resistor and a lamp in turn when lamps_in_turn),
// each numbered as its item.
struct LinkedBank {
  ChainItem item = ChainItem::kRheostat;
  ChainLink link = ChainLink::kResistor;
  bool lamps_in_turn = false;
  BankSlider slider = BankSlider::kAtLink;
  bool link_at_minus = false;
};

inline std::pair<std::vector<std::string>, WirePairs> linked_bank(const LinkedBank& shape, int items) {
  const std::string kind = shape.item == ChainItem::kRheostat ? "变阻器" : "双掷";
  const std::string link_end = shape.link_at_minus ? "电源1∨" : "电源1∧";
  const std::string other_end = shape.link_at_minus ? "电源1∧" : "电源1∨";
  std::vector<std::string> ids = {"电源1"};
  WirePairs wires;
  for (int k = 1; k <= items; ++k) {
    const std::string item = kind + std::to_string(k);
    const bool lamp = shape.lamps_in_turn ? k % 2 == 0 : shape.link == ChainLink::kLamp;
    const std::string link = (lamp ? "电灯" : "电阻") + std::to_string(k);
    ids.push_back(item);
    ids.push_back(link);
    wires.push_back({link_end, link + "∧"});
    if (shape.link_at_minus) {
      wires.push_back({item + "右∨", link + "∨"});
      wires.push_back({item + "左∧", other_end});
    } else {
      wires.push_back({link + "∨", item + "左∧"});
      wires.push_back({item + "右∨", other_end});
    }
    const bool at_link = shape.slider == BankSlider::kAtLink || (shape.slider == BankSlider::kInTurn && k % 2 == 1);
    wires.push_back({at_link ? link_end : other_end, item + "左∨"});
  }
  return {ids, wires};
}

// The bank on the experiment area, as the diagram window hands it to the fold.
inline DiagramCircuit linked_bank_on_experiment_area(const LinkedBank& shape, int items) {
  const auto [ids, wires] = linked_bank(shape, items);
  return experiment_area_circuit(components_of(ids), wires_of(wires));
}

}  // namespace diagram_fixture
