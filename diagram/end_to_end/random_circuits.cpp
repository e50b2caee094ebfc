#include "diagram/end_to_end/random_circuits.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/pattern_rule/pair_signature.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "diagram/pattern_rule/pattern_table.h"

namespace {

enum Kind { kResistor, kLamp, kSwitch, kRheostat, kDoubleThrow, kKindCount };

struct KindText {
  const char* kind;
  const char* id_prefix;
  const char* label;
};
const KindText kKinds[kKindCount] = {{"电阻", "电阻", "R"},
                                     {"电灯", "电灯", "L"},
                                     {"开关", "开关", "S"},
                                     {"变阻器", "变阻器", "RP"},
                                     {"双掷", "双掷开关", "K"}};

// A node number, or none for an end left unwired.
constexpr int kNone = -1;
constexpr int kUnplaced = -2;  // an end whose node is still to be chosen

// The wiring that one alternative of a pair block's condition asks for, over
// the pair A (side 0) and B (side 1): terminals the condition's equalities make
// one are one terminal (an item's other end goes with it), terminals it says
// meet share a node, and a node it counts (two for X and for a lone
// neighbour, three for a third terminal) must hold exactly that many.
// Terminals 0..5 are the pair's ends (side·3 + end, ends ◎ ○ ●), 6 and 7 the
// supply's; every later one is an end of a two-terminal item, its other end
// beside it.
class BlockShape {
 public:
  static constexpr int kPlus = 6, kMinus = 7;

  BlockShape() {
    for (int t = 0; t < 8; ++t) add_terminal();
  }

  // 0 when the conjunction contradicts itself (an item whose two ends are
  // one, an end that is an item's). Negated flags are left to the check.
  int follow(const PatternConjunction& conjunction) {
    for (const PatternAtom& atom : conjunction) {
      switch (atom.kind) {
        case PatternAtom::kFlag:
          if (atom.negated) break;
          if (atom.family == 'F') {
            meet_far_ends(atom.a);
          } else {
            meet(atom.a, 3 + atom.b);
            if (atom.family == 'X') count_node(atom.a, 2);
          }
          break;
        case PatternAtom::kNotEmpty: terminal_of(atom.left); break;
        case PatternAtom::kEqual: same(terminal_of(atom.left), terminal_of(atom.right)); break;
      }
    }
    if (bad_) return 0;
    for (int t = 0; t < 8; ++t)
      for (int u = 0; u < t; ++u)
        if (id(t) == id(u)) return 0;
    for (int t = 0; t < size(); ++t)
      if ((t < 8 && other_[id(t)] >= 0) || (t >= 8 && id(t) == other(t))) return 0;
    return 1;
  }

  // A new item between the nodes of terminals p and q.
  void link(int p, int q) {
    const int a = add_item();
    meet(a, p);
    meet(other_[a], q);
  }
  void meet(int p, int q) { node_parent_[node_root(id(p))] = node_root(id(q)); }

  int size() const { return static_cast<int>(id_parent_.size()); }
  int id(int t) const { return id_parent_[t] == t ? t : id(id_parent_[t]); }
  int other(int t) const { return other_[id(t)] < 0 ? -1 : id(other_[id(t)]); }
  int node(int t) const { return node_root(id(t)); }
  // The count a node must hold, 0 for any; -1 when two counts differ.
  int count_of(int node) const {
    int count = 0;
    for (const auto& [t, n] : counts_)
      if (this->node(t) == node) count = count == 0 || count == n ? n : -1;
    return count;
  }

 private:
  int add_terminal() {
    id_parent_.push_back(size());
    node_parent_.push_back(size() - 1);
    other_.push_back(-1);
    return size() - 1;
  }
  int add_item() {
    const int a = add_terminal(), b = add_terminal();
    other_[a] = b;
    other_[b] = a;
    return a;
  }
  int node_root(int t) const { return node_parent_[t] == t ? t : node_root(node_parent_[t]); }
  void count_node(int t, int n) { counts_.push_back({t, n}); }

  void same(int p, int q) {
    p = id(p);
    q = id(q);
    if (p == q) return;
    meet(p, q);
    const int op = other_[p], oq = other_[q];
    id_parent_[p] = q;
    if (op >= 0 && oq >= 0) same(op, oq);
    else if (oq < 0) other_[q] = op;
  }

  int lone(int side, int end) {
    int& t = lone_[side][end];
    if (t < 0) {
      t = add_item();
      meet(t, 3 * side + end);
      count_node(t, 2);
    }
    return t;
  }
  // An end of the item, or the far end of its lone neighbour there.
  int side_terminal(int side, int end, bool far) { return far ? other(lone(side, end)) : 3 * side + end; }

  void meet_far_ends(int number) {
    const int group = number <= 9 ? 0 : number <= 17 ? 1 : 2;
    const int k = number - (group == 0 ? 1 : group == 1 ? 10 : 19);
    meet(side_terminal(0, kOuterEndOrder[k / 3], group != 1), side_terminal(1, kOuterEndOrder[k % 3], group != 2));
  }

  int third(int number) {
    int& t = third_[number];
    if (t < 0) {
      const int a = (number - 1) / 12, k = (number - 1) / 3 % 4, b = (number - 1) % 3;
      const int first = side_terminal(0, kOuterEndOrder[a], k >= 2);
      const int second = side_terminal(1, kOuterEndOrder[b], k == 1 || k == 3);
      t = add_item();
      meet(first, second);
      meet(first, t);
      count_node(t, 3);
    }
    return t;
  }

  int terminal_of(const PatternText& text) {
    if (bad_) return 0;
    const int t = text.kind == PatternText::kEnd    ? 3 * text.side + text.end
                  : text.kind == PatternText::kLone ? lone(text.side, text.end)
                                                    : third(text.number);
    if (!text.far) return t;
    if (other(t) < 0) bad_ = true;
    return bad_ ? 0 : other(t);
  }

  std::vector<int> id_parent_, node_parent_, other_;
  std::vector<std::pair<int, int>> counts_;
  bool bad_ = false;
  int lone_[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
  int third_[37] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

class Maker {
 public:
  Maker(unsigned seed, const RandomCircuitOptions& options) : rng_(seed), o_(options) {
    c_.parts.push_back(random_circuit_supply());
    budget_ = std::max(options.parts, 1);
  }

  // The circuit of a pair block: see make_pair_block_circuit.
  int make_pair_block(int number, RandomCircuit& out) {
    const int plus = new_node(), minus = new_node();
    at(plus, "电源1∧");
    at(minus, "电源1∨");
    if (!block_pair(number, plus, minus) || c_.nodes[0].size() < 2 || c_.nodes[1].size() < 2) return 0;
    out = c_;
    return 1;
  }

  // A pair of three-terminal items wired as the pattern block asks, its open
  // nodes joined to a or b or led to both through small networks (see
  // make_pair_block_circuit); 0, adding nothing, when the choices contradict
  // the block or let an earlier block hold.
  int block_pair(int number, int a, int b) {
    const PatternBlock& block = pattern_table()[static_cast<size_t>(number - 1)];
    BlockShape shape;
    if (!shape.follow(block.condition[static_cast<size_t>(pick(static_cast<int>(block.condition.size())))])) return 0;
    // Every node the condition leaves uncounted joins an end of the supply,
    // leads to both through items of its own, or (holding two or more) stays.
    std::vector<int> roots;
    for (int t = 0; t < shape.size(); ++t)
      if (shape.id(t) == t) roots.push_back(t);
    std::vector<int> nodes, padded;
    for (int t : roots)
      if (t != BlockShape::kPlus && t != BlockShape::kMinus &&
          std::find(nodes.begin(), nodes.end(), shape.node(t)) == nodes.end())
        nodes.push_back(shape.node(t));
    bool supply_used[2] = {false, false};
    for (int n : nodes) {
      int count = 0;
      for (int t : roots) count += shape.node(t) == n;
      const int wanted = shape.count_of(n);
      if (wanted < 0 || (wanted > 0 && count != wanted)) return 0;
      if (wanted > 0) continue;
      const int r = pick(100);
      if (r < 40 && !supply_used[r / 20]) {
        supply_used[r / 20] = true;
        shape.meet(n, r < 20 ? BlockShape::kPlus : BlockShape::kMinus);
      } else if (r >= 55 || count < 2) {
        padded.push_back(n);
      }
    }
    std::vector<int> links;  // the first terminal of each item that is no part of the block
    for (int n : padded) {
      links.push_back(shape.size());
      shape.link(n, BlockShape::kPlus);
      links.push_back(shape.size());
      shape.link(n, BlockShape::kMinus);
    }
    const bool rest = chance(70);
    if (rest) {
      links.push_back(shape.size());
      shape.link(BlockShape::kPlus, BlockShape::kMinus);
    }

    // The node groups as the pair rule sees them.
    std::string pair_ids[2] = {"变阻器901", "变阻器902"};
    std::vector<std::string> names(static_cast<size_t>(shape.size()));
    int items = 0;
    for (int t = 0; t < shape.size(); ++t) {
      if (shape.id(t) != t) continue;
      if (t < 6) names[t] = pair_ids[t / 3] + three_terminal_end_glyph(t % 3);
      else if (t < 8) names[t] = t == BlockShape::kPlus ? "拟电源1∧" : "拟电源1∨";
      else if (shape.other(t) > t) {
        const std::string id = "电阻" + std::to_string(1000 + ++items);
        names[t] = id + "∧";
        names[static_cast<size_t>(shape.other(t))] = id + "∨";
      }
    }
    std::vector<int> group_roots;
    NodeGroupList groups;
    for (int t = 0; t < shape.size(); ++t) {
      if (shape.id(t) != t) continue;
      const size_t place =
          static_cast<size_t>(std::find(group_roots.begin(), group_roots.end(), shape.node(t)) - group_roots.begin());
      if (place == group_roots.size()) {
        group_roots.push_back(shape.node(t));
        groups.emplace_back();
      }
      groups[place].terminals.push_back(names[t]);
    }
    PairSignature signature;
    compute_shared_nodes_and_lone_neighbours(groups, pair_ids[0], pair_ids[1], signature);
    compute_far_end_meetings(groups, pair_ids[0], pair_ids[1], signature);
    compute_three_terminal_nodes(groups, pair_ids[0], pair_ids[1], signature);
    const PatternPair pair{pair_ids[0], pair_ids[1], signature};
    for (const PatternBlock& b : pattern_table())
      if (pattern_condition_holds(b, pair)) {
        if (b.number != number) return 0;
        break;
      }

    // The real circuit: each item the block names one part, or now and then
    // a chain or a bundle of two that the fold makes one item before the pair
    // rule runs; the other items small networks.
    std::vector<int> real(static_cast<size_t>(shape.size()), kNone);
    auto real_node = [&](int t) {
      int& n = real[static_cast<size_t>(shape.node(t))];
      if (n == kNone) n = new_node();
      return n;
    };
    real[static_cast<size_t>(shape.node(BlockShape::kPlus))] = a;
    real[static_cast<size_t>(shape.node(BlockShape::kMinus))] = b;
    for (std::string& id : pair_ids) id = add(three_terminal_kind());
    for (int t = 0; t < 6; ++t) {
      const std::string& id = pair_ids[t / 3];
      const int end = t % 3;
      const bool rheostat = gbk_contains(id, "变阻器");
      const int r = pick(10);
      at(real_node(t), id + (end == 1 ? "左∧" : end == 2 ? "右∨" : rheostat && r < 4 ? "右∧" : "左∨"));
      if (end == 0 && rheostat && r >= 8) at(real_node(t), id + "右∧");
    }
    for (int t = 8; t < shape.size(); ++t) {
      if (shape.id(t) != t || shape.other(t) < t) continue;
      const int from = real_node(t), to = real_node(shape.other(t));
      const bool link = std::any_of(links.begin(), links.end(), [&](int l) { return shape.id(l) == t; });
      if (link) {
        network(from, to, rest && t == shape.id(links.back()) ? 1 + pick(6) : 1 + pick(2));
        continue;
      }
      const int r = pick(10);
      if (r < 6) {
        two_ended(from, to);
      } else if (r < 8) {
        const int m = new_node();
        two_ended(from, m);
        two_ended(m, to);
      } else {
        two_ended(from, to);
        two_ended(from, to);
      }
    }
    return 1;
  }

  RandomCircuit make() {
    const int plus = new_node(), minus = new_node();
    at(plus, "电源1∧");
    at(minus, "电源1∨");
    const int main = std::max(1, budget_ * (o_.hanging || o_.cross_links || o_.pairs ? 2 : 3) / 3);
    network(plus, minus, main);
    while (budget_ > 0) extra();
    return c_;
  }

 private:
  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return pick(100) < percent; }
  int new_node() {
    c_.nodes.emplace_back();
    return static_cast<int>(c_.nodes.size()) - 1;
  }
  int any_node() { return pick(static_cast<int>(c_.nodes.size())); }
  // Wires the terminal to the node; now and then an end stays unwired.
  void at(int node, const std::string& terminal) {
    if (node == kNone || (o_.hanging && chance(2))) return;
    c_.nodes[static_cast<size_t>(node)].push_back(terminal);
  }

  std::string add(Kind k) {
    const KindText& t = kKinds[k];
    const std::string serial = std::to_string(++serial_[k]);
    Component part;
    part.id = t.id_prefix + serial;
    part.kind = t.kind;
    part.label = t.label + serial;
    part.label_is_ascii = 1;
    if (k == kSwitch) part.state = pick(2);
    if (k == kDoubleThrow) part.state = pick(4);
    c_.parts.push_back(part);
    --budget_;
    return part.id;
  }

  Kind two_terminal_kind() { return static_cast<Kind>(pick(3)); }
  Kind three_terminal_kind() { return chance(50) ? kRheostat : kDoubleThrow; }

  // A rheostat's or double-throw switch's ○, ◎ and ● ends at three nodes; the
  // rheostat's slider has two terminals, either of them wired or both.
  void three_ends(Kind k, int circle, int middle, int disc) {
    const std::string id = add(k);
    at(circle, id + "左∧");
    if (k == kRheostat) {
      const int r = pick(10);
      if (r < 8) {
        at(middle, id + (r < 4 ? "左∨" : "右∧"));
      } else {
        at(middle, id + "左∨");
        at(middle, id + "右∧");
      }
      at(disc, id + "右∨");
    } else {
      at(middle, id + "左∨");
      at(disc, id + "右∨");
    }
  }

  void two_ended(int a, int b) {
    const std::string id = add(two_terminal_kind());
    at(a, id + "∧");
    at(b, id + "∨");
  }

  // Two three-terminal items between a and b as the pair patterns see them:
  // taken in random order, each end not placed yet meets an end of the other
  // item alone at a joint of their own, or lies at a or b, or has a part of
  // its own (a lone neighbour) leading to a or b, to an end of the other item
  // or to a node where other lone neighbours' far ends meet. A joint now and
  // then holds a third part leading to a or b or to another joint.
  void joined_pair(int a, int b) {
    int node[6];  // ○ ◎ ● of the first item, then of the second
    std::fill(node, node + 6, kUnplaced);
    int order[6] = {0, 1, 2, 3, 4, 5};
    std::shuffle(order, order + 6, rng_);
    std::vector<std::pair<int, int>> later;  // parts to add once the items are placed
    std::vector<int> joints, meetings;
    auto other_end = [&](int e) { return (e < 3 ? 3 : 0) + pick(3); };
    auto a_or_b = [&] { return chance(50) ? a : b; };
    for (int e : order) {
      if (node[e] != kUnplaced) continue;
      const int r = pick(100), f = other_end(e);
      if (r < 30 && node[f] == kUnplaced) {
        node[e] = node[f] = new_node();
        if (chance(15)) later.push_back({node[e], a_or_b()});
        else if (!joints.empty() && chance(25)) later.push_back({node[e], joints[0]});
        joints.push_back(node[e]);
      } else if (r < 52) {
        node[e] = a_or_b();
      } else if (r < 92) {
        node[e] = new_node();
        int to = kUnplaced;
        switch (pick(4)) {
          case 0: to = a_or_b(); break;
          case 1:
            if (meetings.empty() || chance(40)) {
              meetings.push_back(new_node());
              if (chance(50)) later.push_back({meetings.back(), a_or_b()});
            }
            to = meetings[pick(static_cast<int>(meetings.size()))];
            break;
          default:
            if (node[f] == kUnplaced) node[f] = new_node();
            to = node[f];
        }
        later.push_back({node[e], to});
      } else {
        node[e] = o_.hanging ? kNone : a;
      }
    }
    three_ends(three_terminal_kind(), node[0], node[1], node[2]);
    three_ends(three_terminal_kind(), node[3], node[4], node[5]);
    for (const auto& [from, to] : later) two_ended(from, to);
  }

  // One part between a and b.
  void part(int a, int b) {
    if (chance(50)) std::swap(a, b);
    if (o_.pairs && o_.three_terminal && budget_ >= 2 && chance(o_.pair_share)) {
      // Now and then the wiring of a pattern block, a few blocks tried.
      const int r = pick(10);
      if (r < 5)
        for (int tries = 0; tries < 8; ++tries)
          if (block_pair(1 + pick(static_cast<int>(pattern_table().size())), a, b)) return;
      if (r < 7) return joined_pair(a, b);
      return r < 9 ? scattered_pair(a, b) : parallel_pair(a, b);
    }
    if (!o_.three_terminal || !chance(25)) return two_ended(a, b);
    const Kind k = three_terminal_kind();
    switch (pick(6)) {
      case 4: forked_item(k, a, b); break;
      case 5: {
        // Items across the ends: ○ at a, ● at b, ◎ led to either or both.
        const int m = new_node();
        three_ends(k, a, m, b);
        const bool to_a = chance(70);
        if (to_a) two_ended(m, a);
        if (!to_a || chance(70)) two_ended(m, b);
        if (chance(70)) two_ended(a, b);
        break;
      }
      case 0: three_ends(k, a, kNone, b); break;               // third end unwired
      case 1: three_ends(k, a, chance(50) ? a : b, b); break;  // two ends joined
      case 2: three_ends(k, a, b, kNone); break;               // the other outer end unwired
      default: {
        // All three ends at three nodes: a potential divider, or a switch
        // choosing between two ways to b.
        const int m = new_node();
        if (k == kRheostat) {
          three_ends(k, a, m, b);
          if (budget_ > 0) network(m, chance(50) ? a : b, 1 + pick(2));
        } else {
          const int other = new_node();
          three_ends(k, m, a, other);
          network(m, b, 1);
          if (budget_ > 0) network(other, b, 1 + pick(2));
        }
      }
    }
  }

  // A three-terminal item as the single-item rule sees it: a lone item at
  // some of its ends, and at one end (or at the far end of its lone item) a
  // fork of two items leading to the other ends (or far ends), which lie at
  // a and b.
  void forked_item(Kind k, int a, int b) {
    const int fork = pick(3);  // ○ ◎ ● as three_ends takes them
    int point[3], end[3];
    point[fork] = new_node();
    const bool swap = chance(50);
    for (int e = 0, other = 0; e < 3; ++e)
      if (e != fork) point[e] = (other++ == 0) != swap ? a : b;
    for (int e = 0; e < 3; ++e) {
      end[e] = point[e];
      if (chance(60)) {
        end[e] = new_node();
        two_ended(end[e], point[e]);
      }
    }
    three_ends(k, end[0], end[1], end[2]);
    for (int branch = 0; branch < 2; ++branch) two_ended(point[fork], point[(fork + 1 + pick(2)) % 3]);
  }

  void network(int a, int b, int size) {
    if (size <= 1 || budget_ <= 1) return part(a, b);
    const int r = pick(10);
    if (r < 4) {
      const int m = new_node(), k = 1 + pick(size - 1);
      network(a, m, k);
      network(m, b, size - k);
    } else if (r < 8 || size < 5 || !o_.bridges) {
      const int k = 1 + pick(size - 1);
      network(a, b, k);
      network(b, a, size - k);
    } else {
      // A bridge: a-c, a-d, c-b, d-b and the cross piece c-d.
      const int c = new_node(), d = new_node();
      network(a, c, 1);
      network(a, d, 1);
      network(c, b, 1);
      network(d, b, 1);
      network(c, d, size - 4);
    }
  }

  // Two three-terminal items joined end to end, each end of one at its own
  // end of the other: the three joints at a, b and a node of their own, which
  // now and then leads on to a or b.
  void parallel_pair(int a, int b) {
    int joints[3] = {a, b, new_node()};
    const int own = joints[2];
    std::shuffle(joints, joints + 3, rng_);
    three_ends(three_terminal_kind(), joints[0], joints[1], joints[2]);
    std::shuffle(joints, joints + 3, rng_);
    three_ends(three_terminal_kind(), joints[0], joints[1], joints[2]);
    if (budget_ > 0 && chance(40)) network(own, chance(50) ? a : b, 1);
  }

  // Two three-terminal items whose six ends lie at random among the nodes a
  // and b and up to three new ones; a new node now and then leads on through
  // a part to another of them.
  void scattered_pair(int a, int b) {
    const int pool[5] = {a, b, new_node(), new_node(), new_node()};
    auto end = [&] { return o_.hanging && chance(5) ? kNone : pool[pick(5)]; };
    for (int item = 0; item < 2; ++item) {
      const int circle = end(), middle = end(), disc = end();
      three_ends(three_terminal_kind(), circle, middle, disc);
    }
    for (int k = 2; k < 5; ++k)
      if (budget_ > 0 && !c_.nodes[static_cast<size_t>(pool[k])].empty() && chance(60)) {
        int to = pool[pick(5)];
        if (to == pool[k]) to = pool[pick(2)];
        network(pool[k], to, 1);
      }
  }

  // An item hanging at a node: its far end unwired or leading to more items.
  void hanging(int n, int depth) {
    const int far = chance(50) || depth > 2 ? kNone : new_node();
    if (o_.three_terminal && chance(20)) {
      three_ends(three_terminal_kind(), n, chance(50) ? kNone : far, chance(50) ? far : kNone);
    } else {
      const std::string id = add(two_terminal_kind());
      const bool up = chance(50);
      at(n, id + (up ? "∧" : "∨"));
      at(far, id + (up ? "∨" : "∧"));
    }
    if (far != kNone && budget_ > 0) hanging(far, depth + 1);
  }

  void extra() {
    const int r = pick(10);
    if (o_.pairs && o_.three_terminal && r < 2 && budget_ >= 2) return scattered_pair(any_node(), any_node());
    if (o_.hanging && r < 7) return hanging(any_node(), 0);
    if (o_.cross_links) return part(any_node(), any_node());
    if (o_.hanging) return hanging(any_node(), 0);
    network(0, 1, std::min(budget_, 3));  // one more branch across the supply
  }

  std::mt19937 rng_;
  RandomCircuitOptions o_;
  RandomCircuit c_;
  int serial_[kKindCount] = {};
  int budget_ = 0;
};

Wire wire_between(int id, const std::string& a, const std::string& b) {
  Wire w;
  w.id = id;
  w.end_a = a;
  w.end_b = b;
  return w;
}

}  // namespace

Component random_circuit_supply() {
  Component source;
  source.id = "电源1";
  source.kind = "电源";
  source.label = "E";
  source.label_is_ascii = 1;
  return source;
}

void turn_resistors(RandomCircuit& circuit, unsigned seed, unsigned one_in, size_t choices,
                    const std::function<Component(size_t choice, int turned)>& make) {
  std::mt19937 rng(seed);
  int turned = 0;
  std::unordered_map<std::string, std::string> renamed;
  for (Component& c : circuit.parts) {
    if (c.kind != "电阻" || rng() % one_in != 0) continue;
    const size_t choice = rng() % choices;
    Component made = make(choice, turned++);
    renamed[c.id] = made.id;
    c = std::move(made);
  }
  for (TextArray& node : circuit.nodes)
    for (std::string& t : node) {
      const auto it = renamed.find(component_of_terminal(t));
      if (it != renamed.end()) t = it->second + t.substr(t.size() - 2);
    }
}

RandomCircuit make_random_circuit(unsigned seed, const RandomCircuitOptions& options) {
  return Maker(seed, options).make();
}

RandomCircuitOptions mixed_circuit_options(unsigned seed) {
  RandomCircuitOptions o;
  o.parts = 1 + static_cast<int>(seed % 40);
  o.three_terminal = seed % 7 != 0;
  o.pairs = seed % 3 != 0;
  o.hanging = seed % 5 != 0;
  o.cross_links = seed % 4 == 0;
  if (seed % 4 == 1) {
    o.parts = 2 + static_cast<int>(seed / 4 % 6);
    o.three_terminal = o.pairs = true;
    o.pair_share = 90;
  }
  return o;
}

bool make_pair_block_circuit(int block, unsigned seed, RandomCircuit& circuit) {
  if (block < 1 || block > static_cast<int>(pattern_table().size())) return 0;
  RandomCircuitOptions rest;
  rest.parts = 200;
  rest.three_terminal = rest.pairs = rest.hanging = rest.cross_links = false;
  return Maker(seed, rest).make_pair_block(block, circuit);
}

std::string describe_circuit(const RandomCircuit& circuit) {
  std::string out;
  for (const TextArray& node : circuit.nodes) {
    if (node.size() < 2) continue;
    if (!out.empty()) out += " | ";
    for (size_t i = 0; i < node.size(); ++i) out += (i ? " " : "") + to_utf8(node[i]);
  }
  return out;
}

RandomCircuit circuit_of_description(const std::string& utf8) {
  RandomCircuit c;
  Component source;
  source.id = "电源1";
  source.kind = "电源";
  source.label = "E";
  source.label_is_ascii = 1;
  c.parts.push_back(source);
  std::istringstream in(from_utf8(utf8));
  std::string word;
  c.nodes.emplace_back();
  while (in >> word) {
    if (word == "|") {
      c.nodes.emplace_back();
      continue;
    }
    c.nodes.back().push_back(word);
    std::string id = gbk_without_last_char(word);
    if (gbk_last_char(id) == kLeft || gbk_last_char(id) == kRight) id = gbk_without_last_char(id);
    if (std::any_of(c.parts.begin(), c.parts.end(), [&](const Component& p) { return p.id == id; })) continue;
    size_t digits = id.size();
    while (digits > 0 && id[digits - 1] >= '0' && id[digits - 1] <= '9') --digits;
    for (const KindText& k : kKinds)
      if (id.substr(0, digits) == k.id_prefix) {
        Component part;
        part.id = id;
        part.kind = k.kind;
        part.label = k.label + id.substr(digits);
        part.label_is_ascii = 1;
        c.parts.push_back(part);
      }
  }
  return c;
}

void put_on_experiment_area(const RandomCircuit& circuit, unsigned seed, ExperimentState& experiment) {
  std::mt19937 rng(seed);
  experiment.components = circuit.parts;
  experiment.wires.clear();
  int wire_id = 0, posts = 0;
  for (TextArray node : circuit.nodes) {
    if (node.size() < 2) continue;
    std::shuffle(node.begin(), node.end(), rng);
    if (rng() % 10 == 0) {
      // The node's wires all end at a terminal post, which the diagram leaves out.
      Component post;
      post.id = "接线柱" + std::to_string(++posts);
      post.kind = "接线柱";
      post.label = post.id;
      experiment.components.push_back(post);
      for (const std::string& t : node) experiment.wires.push_back(wire_between(++wire_id, t, post.id + "∧"));
      continue;
    }
    for (size_t i = 1; i < node.size(); ++i) {
      const std::string& from = rng() % 3 == 0 ? node[rng() % i] : node[i - 1];
      if (rng() % 2) experiment.wires.push_back(wire_between(++wire_id, from, node[i]));
      else experiment.wires.push_back(wire_between(++wire_id, node[i], from));
    }
  }
}

void put_on_board(const RandomCircuit& circuit, unsigned seed, BoardState& board) {
  std::mt19937 rng(seed);
  board.board_elements = circuit.parts;
  board.board_wires.clear();
  board.board_nodes.clear();
  int wire_id = 0;
  for (TextArray node : circuit.nodes) {
    if (node.size() < 2) continue;
    std::shuffle(node.begin(), node.end(), rng);
    // The node's terminals spread over a few board nodes, maybe with a bare
    // junction among them, joined by wires into a tree.
    const size_t first = board.board_nodes.size();
    const size_t count = 1 + rng() % std::min<size_t>(3, node.size());
    for (size_t k = 0; k < count; ++k) board.board_nodes.push_back(BoardNode{});
    for (size_t i = 0; i < node.size(); ++i)
      board.board_nodes[first + (i < count ? i : rng() % count)].terminals.push_back(node[i]);
    if (rng() % 5 == 0) board.board_nodes.push_back(BoardNode{});
    for (size_t k = first + 1; k < board.board_nodes.size(); ++k) {
      Wire w;
      w.id = ++wire_id;
      board.board_wires.push_back(w);
      const size_t other = first + rng() % (k - first);
      board.board_nodes[k].start_wire_ids.push_back(w.id);
      board.board_nodes[other].end_wire_ids.push_back(w.id);
    }
  }
}
