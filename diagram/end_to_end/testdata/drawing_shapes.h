// Circuits of one shape each, of any size, for the tests and measurements of
// the drawing of the simplified diagram: balanced trees of series and
// parallel parts, long series chains, wide banks, ladders, chains of bridges,
// chains of rheostats and of double-throw switches, stars with items hanging
// free at the hub, and chains with an item hanging free at every joint. Each
// is a RandomCircuit, so that it is set up on the experiment area or on the
// board as the random circuits are.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/end_to_end/random_circuits.h"

namespace drawing_shapes {

enum class Shape {
  kBalancedTree,
  kSeriesChain,
  kBank,
  kLadder,
  kBridgeChain,
  kRheostatChain,
  kDoubleThrowChain,
  kStar,
  kHangingAtEveryJoint,
  kHangingInEveryBranch,
};

inline const char* shape_name(Shape shape) {
  switch (shape) {
    case Shape::kBalancedTree: return "BalancedTree";
    case Shape::kSeriesChain: return "SeriesChain";
    case Shape::kBank: return "Bank";
    case Shape::kLadder: return "Ladder";
    case Shape::kBridgeChain: return "BridgeChain";
    case Shape::kRheostatChain: return "RheostatChain";
    case Shape::kDoubleThrowChain: return "DoubleThrowChain";
    case Shape::kStar: return "Star";
    case Shape::kHangingAtEveryJoint: return "HangingAtEveryJoint";
    case Shape::kHangingInEveryBranch: return "HangingInEveryBranch";
  }
  return "";
}

inline constexpr Shape kAllShapes[] = {Shape::kBalancedTree,     Shape::kSeriesChain,   Shape::kBank,
                                       Shape::kLadder,           Shape::kBridgeChain,   Shape::kRheostatChain,
                                       Shape::kDoubleThrowChain, Shape::kStar,          Shape::kHangingAtEveryJoint,
                                       Shape::kHangingInEveryBranch};

// Parts and nodes as the random circuits keep them: 电源1 first, every part
// with a label of its kind's letters and its serial.
class ShapeMaker {
 public:
  ShapeMaker() {
    c_.parts.push_back(random_circuit_supply());
    plus_ = node();
    minus_ = node();
    at(plus_, "电源1∧");
    at(minus_, "电源1∨");
  }
  int plus() const { return plus_; }
  int minus() const { return minus_; }
  int node() {
    c_.nodes.emplace_back();
    return static_cast<int>(c_.nodes.size()) - 1;
  }
  void at(int node, const std::string& terminal) { c_.nodes[static_cast<size_t>(node)].push_back(terminal); }
  // A two-terminal part of the kind (电阻 or 电灯) from node a (∧) to b (∨);
  // b < 0 leaves its ∨ end unwired.
  std::string part(int a, int b, const std::string& kind = "电阻") {
    const std::string id = add(kind, kind == "电灯" ? "L" : "R");
    at(a, id + "∧");
    if (b >= 0) at(b, id + "∨");
    return id;
  }
  std::string add(const std::string& kind, const std::string& letters, int state = 0) {
    const std::string serial = std::to_string(++serials_[kind]);
    Component p;
    p.id = kind + serial;
    p.kind = kind;
    p.label = letters + serial;
    p.label_is_ascii = 1;
    p.state = state;
    c_.parts.push_back(p);
    return p.id;
  }
  int parts() const { return static_cast<int>(c_.parts.size()) - 1; }
  RandomCircuit done() { return std::move(c_); }

 private:
  RandomCircuit c_;
  std::map<std::string, int> serials_;
  int plus_ = 0, minus_ = 0;
};

// A tree of n parts between a and b: halves in series at even depths, in
// parallel at odd ones.
inline void balanced_tree(ShapeMaker& m, int a, int b, int n, int depth) {
  if (n <= 1) {
    m.part(a, b);
    return;
  }
  const int first = n / 2;
  if (depth % 2 == 0) {
    const int mid = m.node();
    balanced_tree(m, a, mid, first, depth + 1);
    balanced_tree(m, mid, b, n - first, depth + 1);
  } else {
    balanced_tree(m, a, b, first, depth + 1);
    balanced_tree(m, a, b, n - first, depth + 1);
  }
}

// The wires of a chain of three-terminal items made into nodes.
inline RandomCircuit three_terminal_chain(diagram_fixture::ChainItem item, diagram_fixture::ChainLink link, int items) {
  const auto [ids, wires] = diagram_fixture::three_terminal_chain({item, link, false}, items);
  ShapeMaker m;
  std::map<std::string, int> node_of = {{"电源1∧", m.plus()}, {"电源1∨", m.minus()}};
  std::vector<int> parent;
  auto node_for = [&](const std::string& terminal) {
    auto found = node_of.find(terminal);
    if (found != node_of.end()) return found->second;
    const int n = m.node();
    node_of[terminal] = n;
    m.at(n, terminal);
    return n;
  };
  for (const std::string& id : ids) {
    if (id == "电源1") continue;
    const std::string kind = diagram_fixture::kind_of(id);
    m.add(kind, kind == "电阻" ? "R" : kind == "电灯" ? "L" : kind == "变阻器" ? "RP" : "K");
  }
  // Each wire joins the nodes of its two ends.
  std::vector<std::pair<int, int>> joins;
  for (const auto& [a, b] : wires) joins.push_back({node_for(a), node_for(b)});
  RandomCircuit c = m.done();
  parent.resize(c.nodes.size());
  for (size_t i = 0; i < parent.size(); ++i) parent[i] = static_cast<int>(i);
  auto root = [&](int n) {
    while (parent[static_cast<size_t>(n)] != n) n = parent[static_cast<size_t>(n)];
    return n;
  };
  for (const auto& [a, b] : joins) parent[static_cast<size_t>(root(a))] = root(b);
  std::vector<TextArray> merged(c.nodes.size());
  for (size_t i = 0; i < c.nodes.size(); ++i)
    for (const std::string& t : c.nodes[i]) merged[static_cast<size_t>(root(static_cast<int>(i)))].push_back(t);
  c.nodes.clear();
  for (TextArray& n : merged)
    if (!n.empty()) c.nodes.push_back(std::move(n));
  return c;
}

// About `parts` parts (never fewer than a few) in the shape.
inline RandomCircuit make_shape(Shape shape, int parts) {
  using diagram_fixture::ChainItem;
  using diagram_fixture::ChainLink;
  ShapeMaker m;
  const int a = m.plus(), b = m.minus();
  switch (shape) {
    case Shape::kBalancedTree: balanced_tree(m, a, b, std::max(parts, 1), 0); break;
    case Shape::kSeriesChain: {
      int at = a;
      for (int k = 1; k < parts; ++k) {
        const int next = m.node();
        m.part(at, next, k % 2 ? "电阻" : "电灯");
        at = next;
      }
      m.part(at, b);
      break;
    }
    case Shape::kBank:
      for (int k = 0; k < std::max(parts, 2); ++k) m.part(a, b, k % 2 ? "电灯" : "电阻");
      break;
    case Shape::kLadder: {
      int at = a;
      for (int k = 0; k < std::max(parts / 2, 1); ++k) {
        const int next = m.node();
        m.part(at, next);
        m.part(next, b);
        at = next;
      }
      break;
    }
    case Shape::kBridgeChain: {
      // Wheatstone bridges of five resistors one after the other, a lamp
      // between each two.
      int at = a;
      for (int k = 0; k < std::max(parts / 6, 1); ++k) {
        const int top = m.node(), bottom = m.node(), next = m.node(), after = m.node();
        m.part(at, top);
        m.part(at, bottom);
        m.part(top, bottom);
        m.part(top, next);
        m.part(bottom, next);
        m.part(next, after, "电灯");
        at = after;
      }
      m.part(at, b, "电灯");
      break;
    }
    case Shape::kRheostatChain:
      return three_terminal_chain(ChainItem::kRheostat, ChainLink::kResistor, std::max(parts / 2, 1));
    case Shape::kDoubleThrowChain:
      return three_terminal_chain(ChainItem::kDoubleThrow, ChainLink::kLamp, std::max(parts / 2, 1));
    case Shape::kStar: {
      // Two parts around the supply, the rest hanging free at the hub
      // between them in arms of two parts each, one end left unwired: every
      // arm a free circuit hanging there.
      const int hub = m.node();
      m.part(a, hub);
      m.part(hub, b, "电灯");
      for (int k = 2; k + 1 < parts; k += 2) {
        const int joint = m.node();
        m.part(hub, joint);
        m.part(joint, -1, "电灯");
      }
      break;
    }
    case Shape::kHangingAtEveryJoint: {
      // A series chain with a part hanging free at each joint.
      int at = a;
      for (int k = 1; k < std::max(parts / 2, 1); ++k) {
        const int next = m.node();
        m.part(at, next);
        m.part(next, -1, "电灯");
        at = next;
      }
      m.part(at, b);
      break;
    }
    case Shape::kHangingInEveryBranch:
      // A bank of branches of two parts, a part hanging free at the joint of
      // each: as many free circuits as branches, listed below a narrow bank.
      for (int k = 0; k < std::max(parts / 3, 1); ++k) {
        const int joint = m.node();
        m.part(a, joint);
        m.part(joint, b);
        m.part(joint, -1, "电灯");
      }
      break;
  }
  return m.done();
}

}  // namespace drawing_shapes
