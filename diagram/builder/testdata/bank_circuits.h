// Banks of three-terminal items across the power supply 电源1, for the
// diagram's tests and benchmarks: every item has two of its ends wired to
// the supply's two terminals, so that the supply's nodes hold an end of every
// item.
#pragma once
#include <algorithm>
#include <iterator>
#include <random>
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

// Banks whose items are wired at random from a seeded generator (each choice
// is random() % n, so that a seed makes the same bank on every machine).
enum class RandomBankShape {
  // 电源1∧ through a resistor or a lamp to ○, ● to 电源1∨, the slider or
  // common terminal ◎ on 电源1∧ or 电源1∨ (a two-terminal part: ∧ through
  // its load, ∨ to 电源1∨).
  kLoadAndSlider,
  // Rheostats: 右∧ (the slider) on 电源1∧, 右∨ through a resistor or a lamp
  // to 电源1∨, 左∨ (the slider again) on 电源1∨.
  kSliderOnMinus,
  // Every terminal on 电源1∧, on 电源1∨ or free, no loads.
  kEndsAtRandom,
  // Every terminal free, on 电源1∧ or 电源1∨, or through a resistor or a lamp
  // to one of them.
  kEndsAndLoadsAtRandom,
  // Pairs of items: 电源1∧ through a lamp to the first's ◎, ○ to ○ and ● to
  // ●, the second's ◎ on 电源1∨ (staircase switches).
  kStaircases,
  // Pairs of items side by side: ○ on 电源1∧, ● on 电源1∨, the two ◎ joined.
  kPairsSideBySide,
};
// The items of a random bank: rheostats, double-throw switches, or any of
// them and two-terminal parts (a resistor, a lamp, a bell, a motor, a switch
// or a resistance box) at random.
enum class RandomBankItems { kRheostats, kDoubleThrows, kMixed };

struct RandomBank {
  RandomBankShape shape = RandomBankShape::kLoadAndSlider;
  RandomBankItems items = RandomBankItems::kRheostats;
  bool behind_ammeter = false;  // 电源1∧ through an ideal ammeter to the bank
  unsigned seed = 1;
};

// The supply (and the ammeter) and the bank of that many items (the pairs'
// items two a pair), the loads numbered after them.
inline std::pair<std::vector<std::string>, WirePairs> random_bank(const RandomBank& bank, int items) {
  std::mt19937 random(bank.seed);
  auto pick = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
  std::vector<std::string> ids = {"电源1"};
  WirePairs wires;
  std::string plus = "电源1∧";
  const std::string minus = "电源1∨";
  if (bank.behind_ammeter) {
    ids.push_back("理想电流表1");
    wires.push_back({plus, "理想电流表1∧"});
    plus = "理想电流表1∨";
  }
  int serial = 0;
  auto add = [&](const std::string& kind) {
    ids.push_back(kind + std::to_string(++serial));
    return ids.back();
  };
  auto load = [&] { return add(pick(2) ? "电灯" : "电阻"); };
  static const char* const kTwoTerminal[] = {"电阻", "电灯", "电铃", "电动机", "开关", "电阻箱"};
  // An item's kind: 0 a rheostat, 1 a double-throw switch, 2 a two-terminal part.
  auto kind_of_item = [&]() -> unsigned {
    if (bank.items == RandomBankItems::kRheostats) return 0;
    if (bank.items == RandomBankItems::kDoubleThrows) return 1;
    return pick(3);
  };
  auto item_of = [&](unsigned kind) {
    return kind == 0 ? add("变阻器") : kind == 1 ? add("双掷") : add(kTwoTerminal[pick(std::size(kTwoTerminal))]);
  };
  // The terminals of an item of the kind, its slider's second one last.
  auto terminals_of = [](unsigned kind) -> std::vector<std::string> {
    if (kind == 0) return {"左∧", "左∨", "右∨", "右∧"};
    if (kind == 1) return {"左∧", "左∨", "右∨"};
    return {"∧", "∨"};
  };
  const bool pairs = bank.shape == RandomBankShape::kStaircases || bank.shape == RandomBankShape::kPairsSideBySide;
  for (int k = 0; k < (pairs ? items / 2 : items); ++k) {
    switch (bank.shape) {
      case RandomBankShape::kLoadAndSlider: {
        const unsigned kind = kind_of_item();
        const std::string item = item_of(kind), link = load();
        wires.push_back({plus, link + "∧"});
        if (kind == 2) {
          wires.push_back({link + "∨", item + "∧"});
          wires.push_back({item + "∨", minus});
          break;
        }
        wires.push_back({link + "∨", item + "左∧"});
        wires.push_back({item + "右∨", minus});
        wires.push_back({pick(2) ? plus : minus, item + "左∨"});
        break;
      }
      case RandomBankShape::kSliderOnMinus: {
        const std::string item = add("变阻器"), link = load();
        wires.push_back({plus, item + "右∧"});
        wires.push_back({item + "右∨", link + "∧"});
        wires.push_back({link + "∨", minus});
        wires.push_back({minus, item + "左∨"});
        break;
      }
      case RandomBankShape::kEndsAtRandom:
      case RandomBankShape::kEndsAndLoadsAtRandom: {
        const unsigned kind = kind_of_item();
        const std::string item = item_of(kind);
        const bool loads = bank.shape == RandomBankShape::kEndsAndLoadsAtRandom;
        for (const std::string& end : terminals_of(kind)) {
          const unsigned way = pick(loads ? 5 : 3);  // free, plus, minus, through a load to plus or to minus
          if (way == 0) continue;
          const std::string& supply_end = way % 2 ? plus : minus;
          if (way < 3) {
            wires.push_back({supply_end, item + end});
            continue;
          }
          const std::string link = load();
          wires.push_back({supply_end, link + "∧"});
          wires.push_back({link + "∨", item + end});
        }
        break;
      }
      case RandomBankShape::kStaircases: {
        const unsigned kind = kind_of_item() % 2;
        const std::string first = item_of(kind), second = item_of(kind), lamp = add("电灯");
        wires.push_back({plus, lamp + "∧"});
        wires.push_back({lamp + "∨", first + "左∨"});
        wires.push_back({first + "左∧", second + "左∧"});
        wires.push_back({first + "右∨", second + "右∨"});
        wires.push_back({second + "左∨", minus});
        break;
      }
      case RandomBankShape::kPairsSideBySide: {
        const unsigned kind = kind_of_item() % 2;
        const std::string first = item_of(kind), second = item_of(kind);
        for (const std::string& item : {first, second}) {
          wires.push_back({plus, item + "左∧"});
          wires.push_back({item + "右∨", minus});
        }
        wires.push_back({first + "左∨", second + "左∨"});
        break;
      }
    }
  }
  return {ids, wires};
}

// The random bank on the experiment area, as the diagram window hands it to the fold.
inline DiagramCircuit random_bank_on_experiment_area(const RandomBank& bank, int items) {
  const auto [ids, wires] = random_bank(bank, items);
  return experiment_area_circuit(components_of(ids), wires_of(wires));
}

// Where an end of every item of a crowded bank stands: on 电源1∧, on 电源1∨,
// on a node X that the items share (hung from 电源1∧ by 电阻1, or joined to
// the items' ends alone), or led through a resistor of its own to 电源1∨.
enum class CrowdedEnd { kPlus, kMinus, kShared, kOwnLoad };

// A bank whose items stand with two or three ends at crowded nodes: each
// item's ◎ end (a rheostat's slider 左∨, a double-throw switch's common
// terminal) at `middle`, its ○ end (左∧) at `left`, its ● end (右∨) at
// `right`; rheostats or double-throw switches, or the two in turn.
struct CrowdedBank {
  ChainItem item = ChainItem::kRheostat;
  CrowdedEnd middle = CrowdedEnd::kShared;
  CrowdedEnd left = CrowdedEnd::kPlus;
  CrowdedEnd right = CrowdedEnd::kMinus;
  bool shared_hung = true;  // X hung from 电源1∧ by 电阻1
  bool in_turn = false;     // a rheostat and a double-throw switch in turn
};

// The nodes of the bank, each the terminals joined there, the supply's and
// X's first (the nodes of one terminal join nothing); and the parts, the
// supply first, the items, then the resistors numbered after 电阻1.
struct CrowdedBankCircuit {
  std::vector<std::string> ids;
  std::vector<TextArray> nodes;
};

inline CrowdedBankCircuit crowded_bank(const CrowdedBank& shape, int items) {
  CrowdedBankCircuit c;
  c.ids = {"电源1"};
  TextArray plus = {"电源1∧"}, minus = {"电源1∨"}, shared;
  if (shape.shared_hung) {
    c.ids.push_back("电阻1");
    plus.push_back("电阻1∧");
    shared.push_back("电阻1∨");
  }
  int loads = 1;
  std::vector<TextArray> own;
  for (int k = 1; k <= items; ++k) {
    const bool rheostat = shape.in_turn ? k % 2 == 1 : shape.item == ChainItem::kRheostat;
    const std::string item = (rheostat ? "变阻器" : "双掷") + std::to_string(k);
    c.ids.push_back(item);
    const std::pair<CrowdedEnd, const char*> ends[] = {
        {shape.middle, "左∨"}, {shape.left, "左∧"}, {shape.right, "右∨"}};
    for (const auto& [at, end] : ends) {
      const std::string terminal = item + end;
      switch (at) {
        case CrowdedEnd::kPlus: plus.push_back(terminal); break;
        case CrowdedEnd::kMinus: minus.push_back(terminal); break;
        case CrowdedEnd::kShared: shared.push_back(terminal); break;
        case CrowdedEnd::kOwnLoad: {
          const std::string load = "电阻" + std::to_string(++loads);
          c.ids.push_back(load);
          own.push_back({terminal, load + "∧"});
          minus.push_back(load + "∨");
          break;
        }
      }
    }
  }
  c.nodes = {plus, minus, shared};
  c.nodes.insert(c.nodes.end(), own.begin(), own.end());
  return c;
}

// The wires of the nodes: each node's terminals wired to its first.
inline WirePairs wires_joining(const std::vector<TextArray>& nodes) {
  WirePairs wires;
  for (const TextArray& node : nodes)
    for (size_t k = 1; k < node.size(); ++k) wires.push_back({node[0], node[k]});
  return wires;
}

// The bank on the experiment area, the last wires left out when asked (an
// edit the window folds again).
inline DiagramCircuit crowded_bank_on_experiment_area(const CrowdedBank& shape, int items, size_t wires_left_out = 0) {
  const CrowdedBankCircuit c = crowded_bank(shape, items);
  WirePairs wires = wires_joining(c.nodes);
  wires.resize(wires.size() - std::min(wires_left_out, wires.size()));
  return experiment_area_circuit(components_of(c.ids), wires_of(wires));
}

// The bank drawn on the board: a board node for each of its nodes, no wires.
inline DiagramCircuit crowded_bank_on_board(const CrowdedBank& shape, int items) {
  const CrowdedBankCircuit c = crowded_bank(shape, items);
  std::vector<BoardNode> nodes;
  for (const TextArray& node : c.nodes) {
    if (node.size() < 2) continue;
    nodes.emplace_back();
    nodes.back().terminals = node;
  }
  return board_circuit(components_of(c.ids), {}, nodes);
}

// The crowded banks the diagram's tests fold, each named.
struct NamedCrowdedBank {
  const char* name;
  CrowdedBank shape;
};
inline constexpr NamedCrowdedBank kCrowdedBanks[] = {
    {"RheostatsAtThreeCrowdedNodes", {}},
    {"DoubleThrowsAtThreeCrowdedNodes", {ChainItem::kDoubleThrow}},
    {"RheostatsSlidersJoinedToOneAnotherOnly",
     {ChainItem::kRheostat, CrowdedEnd::kShared, CrowdedEnd::kPlus, CrowdedEnd::kMinus, false}},
    {"ItemsInTurnCoilsCrossed",
     {ChainItem::kRheostat, CrowdedEnd::kShared, CrowdedEnd::kMinus, CrowdedEnd::kPlus, true, true}},
    {"DoubleThrowsCommonOnTheSupplyOuterEndsShared",
     {ChainItem::kDoubleThrow, CrowdedEnd::kPlus, CrowdedEnd::kShared, CrowdedEnd::kMinus}},
    {"RheostatsBothOuterEndsOnOneNode",
     {ChainItem::kRheostat, CrowdedEnd::kShared, CrowdedEnd::kPlus, CrowdedEnd::kPlus}},
    {"RheostatsTwoCrowdedNodesAndALoadEach",
     {ChainItem::kRheostat, CrowdedEnd::kShared, CrowdedEnd::kPlus, CrowdedEnd::kOwnLoad}},
    {"DoubleThrowsTwoCrowdedNodesCommonThroughALoad",
     {ChainItem::kDoubleThrow, CrowdedEnd::kOwnLoad, CrowdedEnd::kPlus, CrowdedEnd::kShared}},
};

// A bank of rheostats and double-throw switches in turn scattered over
// `nodes` crowded nodes, each node hung by a resistor of its own from one
// supply end or the other in turn, each end of every item at a node drawn
// from a generator seeded with `seed` (random() % nodes).
inline CrowdedBankCircuit scattered_bank(int nodes, int items, unsigned seed = 7) {
  std::mt19937 random(seed);
  CrowdedBankCircuit c;
  c.ids = {"电源1"};
  c.nodes.assign(static_cast<size_t>(nodes) + 2, {});
  c.nodes[0] = {"电源1∧"};
  c.nodes[1] = {"电源1∨"};
  for (int k = 0; k < nodes; ++k) {
    const std::string hung = "电阻" + std::to_string(k + 1);
    c.ids.push_back(hung);
    c.nodes[static_cast<size_t>(k % 2)].push_back(hung + "∧");
    c.nodes[static_cast<size_t>(k) + 2].push_back(hung + "∨");
  }
  for (int k = 1; k <= items; ++k) {
    const std::string item = (k % 2 ? "变阻器" : "双掷") + std::to_string(k);
    c.ids.push_back(item);
    for (const char* end : {"左∧", "左∨", "右∨"})
      c.nodes[2 + random() % static_cast<unsigned>(nodes)].push_back(item + end);
  }
  return c;
}

}  // namespace diagram_fixture
