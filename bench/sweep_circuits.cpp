#include "bench/sweep_circuits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <unordered_map>

#include "base/gbk.h"
#include "base/numbers.h"
#include "diagram/builder/testdata/chain_circuits.h"
#include "diagram/end_to_end/random_circuits.h"
#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/meters.h"
#include "solver/solver.h"

namespace sweep {

const std::vector<ShapeInfo>& shapes() {
  static const std::vector<ShapeInfo> list = {
      {Shape::kSeries, "series"},
      {Shape::kBank, "bank"},
      {Shape::kStar, "star"},
      {Shape::kParallelPairs, "parallel-pairs"},
      {Shape::kTree, "tree"},
      {Shape::kMesh, "mesh"},
      {Shape::kStacked, "stacked"},
      {Shape::kPile, "pile"},
      {Shape::kHanging, "hanging"},
      {Shape::kLadder, "ladder"},
      {Shape::kChain, "chain"},
      {Shape::kWiresOnOnePair, "wires-on-one-pair"},
      {Shape::kWireChain, "wire-chain"},
      {Shape::kRandom, "random"},
      {Shape::kLongLabel, "long-label"},
      {Shape::kLongAnnotation, "long-annotation"},
      {Shape::kLongLabels, "long-labels"},
      {Shape::kOneLineAnnotation, "one-line-annotation"},
  };
  return list;
}

namespace {
// The parts of long-labels, each labelled with a hundredth of the text (16 MB:
// 100 labels of 160 KB).
constexpr int kLabelledParts = 100;

// Each row: name, kind, id prefix, the two ends a shape wires, state, ohms
// (param2), the multimeter's dial; a lamp's rating is set apart below.
const std::vector<PartKind> kPartKinds = {
    {"Resistors", "电阻", nullptr, "∧", "∨"},
    {"Lamps", "电灯", nullptr, "∧", "∨"},
    {"Bells", "电铃", nullptr, "∧", "∨"},
    {"Motors", "电动机", nullptr, "∧", "∨"},
    {"Switches", "开关", nullptr, "∧", "∨", 1},
    {"DoubleThrows", "双掷", nullptr, "左∧", "左∨", 1},
    {"Rheostats", "变阻器", nullptr, "左∧", "左∨", 50},
    {"ResistanceBoxes", "电阻箱", nullptr, "∧", "∨"},
    {"Flasks", "电热烧瓶", nullptr, "∧", "∨"},
    {"TestStands", "电阻测试", nullptr, "∧", "∨", 106},
    {"IdealAmmeters", "流表双", nullptr, "∧", "∨", 2},
    {"Ammeters", "流表双", "电流表", "∧", "∨", 2, 0.5},
    {"IdealSingleAmmeters", "流表单", "理想电流表", "∧", "∨"},
    {"SingleAmmeters", "流表单", "电流表", "∧", "∨", 0, 0.5},
    {"IdealGalvanometers", "流计单", nullptr, "∧", "∨"},
    {"Galvanometers", "流计单", "电流计", "∧", "∨", 0, 100},
    {"IdealVoltmeters", "压表双", nullptr, "∧", "∨", 2},
    {"Voltmeters", "压表双", "电压表", "∧", "∨", 2, 3000},
    {"IdealSingleVoltmeters", "压表单", "理想电压表", "∧", "∨"},
    {"SingleVoltmeters", "压表单", "电压表", "∧", "∨", 0, 3000},
    {"MultimeterOhms", "电阻", nullptr, "∧", "∨", 0, -1, 4},
    {"MultimeterVolts", "电阻", nullptr, "∧", "∨", 0, -1, 14},
    {"MultimeterAmperes", "电阻", nullptr, "∧", "∨", 0, -1, 19},
    {"Mixed", nullptr, nullptr, "∧", "∨"},
};

// The kinds the mix takes in turn: every kind of one row above but the
// multimeter's.
std::vector<const PartKind*> mixed_kinds() {
  std::vector<const PartKind*> out;
  for (const PartKind& k : kPartKinds)
    if (k.kind && k.dial == 0) out.push_back(&k);
  return out;
}

bool single_range(const std::string& kind) { return kind == "流表单" || kind == "压表单"; }

// Makes the parts of one kind, each with an id of its own.
class PartMaker {
 public:
  explicit PartMaker(const PartKind& kind) : kind_(kind), mix_(kind.kind ? std::vector<const PartKind*>{} : mixed_kinds()) {}

  // The next part of the shape and the two ends the shape wires.
  struct Made {
    std::string a, b;
  };
  Made add(std::vector<Component>& parts) {
    const PartKind& k = mix_.empty() ? kind_ : *mix_[made_++ % mix_.size()];
    Component c;
    // Single-range meters are not in the palette: made as the double click
    // makes them from a double-range one.
    const std::string kind = single_range(k.kind) ? std::string(k.kind) == "流表单" ? "流表双" : "压表双" : k.kind;
    init_component_record(kind, {}, 1, 1, 0, 0, c);
    const CatalogueEntry* entry = catalogue_entry(kind);
    const std::string prefix = k.id_prefix ? k.id_prefix : entry->id_prefix;
    const int serial = ++serials_[prefix];
    c.id = prefix + std::to_string(serial);
    if (std::string(entry->label).size()) c.label = std::string(entry->label) + std::to_string(serial);
    c.label_is_ascii = is_single_byte_text(c.label);
    if (single_range(k.kind)) set_changed_meter_kind(c, k.kind);
    if (k.state) c.state = k.state;
    if (k.ohms >= 0) c.param2 = k.ohms;
    // Lamps rated to burn across the supply, not in a long series.
    if (c.kind == "电灯") c.param4 = 1.0;
    parts.push_back(c);
    return {c.id + k.end_a, c.id + k.end_b};
  }

 private:
  const PartKind& kind_;
  std::vector<const PartKind*> mix_;
  size_t made_ = 0;
  std::map<std::string, int> serials_;
};

Component supply() {
  Component c;
  init_component_record("电源", {}, 1, 1, 0, 0, c);
  return c;
}

Component post(int serial) {
  Component c;
  init_component_record("接线柱", {}, 1, serial, 0, 0, c);
  return c;
}

struct Builder {
  Circuit& circuit;
  PartMaker& maker;
  void wire(const std::string& a, const std::string& b) { circuit.wires.emplace_back(a, b); }
  PartMaker::Made part() { return maker.add(circuit.parts); }
  // A part from a to b.
  void part_between(const std::string& a, const std::string& b) {
    const PartMaker::Made p = part();
    wire(a, p.a);
    wire(p.b, b);
  }
};

// Series and parallel halves nested in turn, `leaves` parts between a and b;
// a node of the tree is a terminal post's one terminal, as wires join at
// nothing else.
void tree(Builder& b, int leaves, bool series, const std::string& from, const std::string& to, int& posts) {
  if (leaves <= 1) {
    b.part_between(from, to);
    return;
  }
  const int left = leaves / 2;
  if (series) {
    Component p = post(++posts);
    const std::string middle = p.id + "∧";
    b.circuit.parts.push_back(p);
    tree(b, left, false, from, middle, posts);
    tree(b, leaves - left, false, middle, to, posts);
  } else {
    tree(b, left, true, from, to, posts);
    tree(b, leaves - left, true, from, to, posts);
  }
}

// The random circuit of about `size` parts, a quarter of its resistors made
// meters, bells and motors of every kind, one the diode.
void random_circuit(int size, Circuit& circuit) {
  RandomCircuitOptions options;
  options.parts = size;
  RandomCircuit random = make_random_circuit(7, options);
  const char* swaps[][2] = {{"流表双", "理想电流表"}, {"压表双", "理想电压表"}, {"流计单", "理想电流计"},
                            {"流表双", "电流表"},     {"压表双", "电压表"},     {"电铃", "电铃"},
                            {"电动机", "电动机"},     {"电阻箱", "电阻箱"}};
  turn_resistors(random, 7, 4, std::size(swaps), [&](size_t choice, int turned) {
    const auto& s = swaps[choice];
    Component made;
    init_component_record(turned > 0 ? s[0] : "二极管", {}, 1, 1, 0, 0, made);
    made.id = turned > 0 ? s[1] + std::to_string(turned) : "二极管1";
    if (turned > 0 && std::string(s[1]) == "电流表") made.param2 = 0.1;
    if (turned > 0 && std::string(s[1]) == "电压表") made.param2 = 10000;
    return made;
  });
  ExperimentState area;
  put_on_experiment_area(random, 7, area);
  circuit.parts = area.components;
  for (const Wire& w : area.wires) circuit.wires.emplace_back(w.end_a, w.end_b);
}
}  // namespace

const std::vector<PartKind>& part_kinds() { return kPartKinds; }

size_t text_bytes(int size) { return static_cast<size_t>(size) * 250; }

bool is_text_shape(Shape shape) {
  return shape == Shape::kLongLabel || shape == Shape::kLongAnnotation || shape == Shape::kLongLabels ||
         shape == Shape::kOneLineAnnotation;
}

bool shape_takes(Shape shape, const PartKind& kind) {
  if (shape == Shape::kRandom) return kind.kind == nullptr;
  if (is_text_shape(shape)) return std::string(kind.name) == "Resistors";
  if (shape == Shape::kChain)
    return kind.kind && (std::string(kind.kind) == "变阻器" || std::string(kind.kind) == "双掷");
  return true;
}

bool on_board(const PartKind& kind) {
  if (kind.dial) return false;
  if (!kind.kind) return false;  // the mix holds the flask and the test stand
  const std::string k = kind.kind;
  return k != "电热烧瓶" && k != "电阻测试" && !single_range(k);
}

Circuit make_circuit(Shape shape, const PartKind& kind, int size) {
  Circuit circuit;
  if (shape == Shape::kRandom) {
    random_circuit(size, circuit);
    return circuit;
  }
  PartMaker maker(kind);
  Builder b{circuit, maker};
  std::string plus = "电源1∧", minus = "电源1∨";
  if (kind.dial) {
    // A shape of resistors with the multimeter: in series on a current
    // range, across the supply on a voltage range, alone across the shape
    // on an ohm range.
    Component meter;
    init_component_record("多用表", {}, 1, 1, 0, 0, meter);
    meter.state = kind.dial;
    if (kind.dial < 12) {
      circuit.parts.push_back(meter);
      plus = "多用表1∧";
      minus = "多用表1∨";
    } else {
      circuit.parts.push_back(supply());
      circuit.parts.push_back(meter);
      b.wire("电源1∧", "多用表1∧");
      if (kind.dial >= 17) plus = "多用表1∨";
      else b.wire("电源1∨", "多用表1∨");
    }
  } else {
    circuit.parts.push_back(supply());
  }
  int posts = 0;
  switch (shape) {
    case Shape::kSeries:
    case Shape::kStacked:
    case Shape::kLongLabel:
    case Shape::kLongAnnotation:
    case Shape::kLongLabels:
    case Shape::kOneLineAnnotation: {
      std::string node = plus;
      const int parts = shape == Shape::kLongLabels ? kLabelledParts : is_text_shape(shape) ? 1 : size;
      for (int k = 0; k < parts; ++k) {
        const PartMaker::Made p = b.part();
        b.wire(node, p.a);
        node = p.b;
      }
      b.wire(node, minus);
      break;
    }
    case Shape::kBank:
    case Shape::kPile:
      for (int k = 0; k < size; ++k) b.part_between(plus, minus);
      break;
    case Shape::kStar: {
      Component hub = post(++posts);
      circuit.parts.push_back(hub);
      for (int k = 0; k < size; ++k) {
        const PartMaker::Made p = b.part();
        b.wire(hub.id + "∧", p.a);
        b.wire(p.b, k % 2 ? minus : plus);
      }
      break;
    }
    case Shape::kParallelPairs: {
      std::string node = plus;
      for (int k = 0; k < size / 2; ++k) {
        const PartMaker::Made p = b.part(), q = b.part();
        b.wire(node, p.a);
        b.wire(node, q.a);
        b.wire(q.b, p.b);
        node = p.b;
      }
      b.wire(node, minus);
      break;
    }
    case Shape::kTree:
      // A third of the leaves again in posts, one at each series joint.
      tree(b, size * 3 / 4, true, plus, minus, posts);
      break;
    case Shape::kMesh: {
      // Nodes on a square grid, a part along every edge between neighbours;
      // the terminals met at a node are joined by a chain of wires.
      const int side = std::max(2, static_cast<int>(std::lround(std::sqrt(size / 2.0))) + 1);
      std::vector<std::vector<std::string>> nodes(static_cast<size_t>(side * side));
      auto at = [&](int r, int c) -> std::vector<std::string>& { return nodes[static_cast<size_t>(r * side + c)]; };
      for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
          if (c + 1 < side) {
            const PartMaker::Made p = b.part();
            at(r, c).push_back(p.a);
            at(r, c + 1).push_back(p.b);
          }
          if (r + 1 < side) {
            const PartMaker::Made p = b.part();
            at(r, c).push_back(p.a);
            at(r + 1, c).push_back(p.b);
          }
        }
      at(0, 0).insert(at(0, 0).begin(), plus);
      at(side - 1, side - 1).push_back(minus);
      for (const auto& node : nodes)
        for (size_t k = 1; k < node.size(); ++k) b.wire(node[k - 1], node[k]);
      break;
    }
    case Shape::kHanging: {
      std::string node = plus;
      for (int k = 0; k < size / 2; ++k) {
        const PartMaker::Made p = b.part(), hanging = b.part();
        b.wire(node, p.a);
        b.wire(p.b, hanging.a);
        node = p.b;
      }
      b.wire(node, minus);
      break;
    }
    case Shape::kLadder: {
      std::string node = plus, rail = minus;
      for (int k = 0; k < size / 2; ++k) {
        const PartMaker::Made series = b.part(), shunt = b.part();
        b.wire(node, series.a);
        b.wire(series.b, shunt.a);
        b.wire(shunt.b, rail);
        node = series.b;
        rail = shunt.b;
      }
      break;
    }
    case Shape::kChain: {
      diagram_fixture::ChainShape chain;
      chain.item = std::string(kind.kind) == "变阻器" ? diagram_fixture::ChainItem::kRheostat
                                                     : diagram_fixture::ChainItem::kDoubleThrow;
      const auto [ids, wires] = diagram_fixture::three_terminal_chain(chain, size / 2);
      circuit.parts.clear();
      for (const std::string& id : ids) {
        const std::string k = id.rfind("电源", 0) == 0     ? "电源"
                              : id.rfind("电阻", 0) == 0   ? "电阻"
                              : id.rfind("电灯", 0) == 0   ? "电灯"
                              : id.rfind("变阻器", 0) == 0 ? "变阻器"
                                                           : "双掷";
        Component c;
        init_component_record(k, {}, 1, 1, 0, 0, c);
        c.id = id;
        circuit.parts.push_back(c);
      }
      circuit.wires = wires;
      break;
    }
    case Shape::kWiresOnOnePair: {
      const PartMaker::Made p = b.part(), q = b.part();
      for (int k = 0; k < size; ++k) b.wire(plus, p.a);
      b.wire(p.b, q.a);
      b.wire(q.b, minus);
      break;
    }
    case Shape::kWireChain: {
      std::string node = plus;
      for (int k = 0; k < size; ++k) {
        Component p = post(++posts);
        circuit.parts.push_back(p);
        b.wire(node, p.id + "∧");
        node = p.id + "∧";
      }
      const PartMaker::Made p = b.part(), q = b.part();
      b.wire(node, p.a);
      b.wire(p.b, q.a);
      b.wire(q.b, minus);
      break;
    }
    case Shape::kRandom: break;
  }
  if (shape == Shape::kLongLabel) {
    // One line, as a label is typed.
    std::string& label = circuit.parts.back().label;
    label.clear();
    while (label.size() < text_bytes(size)) label += "长标签";
    circuit.parts.back().label_is_ascii = 0;
  }
  if (shape == Shape::kLongLabels) {
    for (size_t k = 1; k < circuit.parts.size(); ++k) {
      std::string& label = circuit.parts[k].label;
      label.clear();
      while (label.size() < text_bytes(size) / kLabelledParts) label += "长标签";
      circuit.parts[k].label_is_ascii = 0;
    }
  }
  if (shape == Shape::kLongAnnotation || shape == Shape::kOneLineAnnotation) {
    // Lines of 36 characters, as an annotation is typed, or all in one;
    // measured by the sweep.
    const std::string line = "注释的文字注释的文字注释的文字注释的文字注释的文字注释的文字注释的文字注释的";
    const std::string piece = shape == Shape::kLongAnnotation ? line + "\r\n" : line;
    Annotation note;
    note.x = 40;
    note.y = 300;
    while (note.text.size() < text_bytes(size)) note.text += piece;
    circuit.notes.push_back(note);
  }
  return circuit;
}

namespace {
// Room for the largest part (the test stand is 578 wide, the flask 416 high).
constexpr int kCellWidth = 620, kCellHeight = 440, kColumns = 64;

bool is_lead(const Component* a, const Component* b) {
  return (a && a->kind == "多用表") || (b && b->kind == "多用表");
}

// The part a terminal names: the longest id it starts with.
const Component* owner(const std::unordered_map<std::string, const Component*>& by_id, const std::string& end,
                       std::string& rest) {
  for (std::string id = gbk_without_last_char(end); !id.empty(); id = gbk_without_last_char(id)) {
    const auto it = by_id.find(id);
    if (it == by_id.end()) continue;
    rest = end.substr(id.size());
    return it->second;
  }
  return nullptr;
}
}  // namespace

void lay_out_on_experiment_area(const Circuit& circuit, Shape shape, ExperimentState& area) {
  area = ExperimentState{};
  area.components = circuit.parts;
  area.annotations = circuit.notes;
  for (size_t k = 0; k < area.components.size(); ++k) {
    Component& c = area.components[k];
    const bool stacked = (shape == Shape::kStacked || shape == Shape::kPile) && k > 0;
    const size_t cell = stacked ? 1 : k;
    c.x = 40 + static_cast<int>(cell % kColumns) * kCellWidth;
    c.y = 40 + static_cast<int>(cell / kColumns) * kCellHeight;
    if (c.kind == "多用表") area.multimeter_index = static_cast<int>(k) + 1;
  }
  std::unordered_map<std::string, const Component*> by_id;
  for (const Component& c : area.components) by_id.emplace(c.id, &c);
  int id = 0;
  for (const auto& [a, b] : circuit.wires) {
    Wire w;
    w.id = ++id;
    w.end_a = a;
    w.end_b = b;
    std::string end_a, end_b;
    const Component* pa = owner(by_id, a, end_a);
    const Component* pb = owner(by_id, b, end_b);
    Point p, q;
    if (!is_lead(pa, pb) && pa && pb && terminal_point(*pa, end_a, p.x, p.y) && terminal_point(*pb, end_b, q.x, q.y))
      w.points = {p, Point{(p.x + q.x) / 2, (p.y + q.y) / 2 + 12 + id % 7}, q};
    area.wires.push_back(std::move(w));
  }
  // The probes rest on the terminals their leads reach.
  if (Component* m = at_index(area.components, area.multimeter_index)) {
    for (const Wire& w : area.wires) {
      const bool up = w.end_a == m->id + "∧" || w.end_b == m->id + "∧";
      const bool down = w.end_a == m->id + "∨" || w.end_b == m->id + "∨";
      if (!up && !down) continue;
      const std::string& other = w.end_a.rfind(m->id, 0) == 0 ? w.end_b : w.end_a;
      std::string end;
      const Component* o = owner(by_id, other, end);
      Point p;
      if (!o || !terminal_point(*o, end, p.x, p.y)) continue;
      (up ? m->probe1_x : m->probe2_x) = p.x;
      (up ? m->probe1_y : m->probe2_y) = p.y;
    }
  }
  for (const Component& c : area.components) {
    const CatalogueEntry* e = catalogue_entry(c.kind);
    if (e && e->slot > 0 && static_cast<size_t>(e->slot) < area.serial_counters.size())
      area.serial_counters[static_cast<size_t>(e->slot)] = static_cast<int>(area.components.size());
  }
}

void lay_out_on_board(const Circuit& circuit, BoardState& drawing) {
  drawing = BoardState{};
  drawing.board_annotations = circuit.notes;
  // Joints: the terminals the wires join, a terminal post a bare node of its own.
  std::unordered_map<std::string, size_t> index;
  std::vector<size_t> parent;
  auto id_of = [&](const std::string& t) {
    const auto [it, added] = index.emplace(t, parent.size());
    if (added) parent.push_back(parent.size());
    return it->second;
  };
  auto root = [&](size_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  auto is_post = [](const std::string& t) { return t.rfind("接线柱", 0) == 0; };
  for (const auto& [a, b] : circuit.wires) {
    const size_t x = id_of(a), y = id_of(b);
    if (!is_post(a) && !is_post(b)) parent[root(x)] = root(y);
  }
  std::unordered_map<std::string, Point> place;  // an element's grid place by id
  int cell = 0;
  for (const Component& c : circuit.parts) {
    if (c.kind == "接线柱") continue;
    BoardElement e = c;
    e.picture = board_first_shape_code(c.kind);
    e.x = 2 + (cell % 256) * 6;
    e.y = 2 + (cell / 256) * 6;
    ++cell;
    place[c.id] = Point{e.x, e.y};
    drawing.board_elements.push_back(e);
  }
  std::unordered_map<size_t, size_t> node_of_root;
  auto node_for = [&](const std::string& t) {
    const size_t r = root(id_of(t));
    const auto [it, added] = node_of_root.emplace(r, drawing.board_nodes.size());
    if (added) {
      BoardNode n;
      const auto p = place.find(component_of_terminal(t));
      n.position = p != place.end() ? p->second : Point{1, 2 + static_cast<int>(drawing.board_nodes.size() % 60000)};
      drawing.board_nodes.push_back(n);
    }
    if (!is_post(t)) {
      BoardNode& n = drawing.board_nodes[it->second];
      if (std::find(n.terminals.end() - std::min<std::ptrdiff_t>(n.terminals.size(), 1), n.terminals.end(), t) ==
          n.terminals.end())
        n.terminals.push_back(t);
    }
    return it->second;
  };
  for (const auto& [a, b] : circuit.wires) {
    const size_t x = node_for(a), y = node_for(b);
    if (!is_post(a) && !is_post(b)) continue;
    BoardWire w;
    w.id = static_cast<int>(drawing.board_wires.size()) + 1;
    const Point p = drawing.board_nodes[x].position, q = drawing.board_nodes[y].position;
    // On the grid, as the wire tool draws: across, then down.
    w.points = {p};
    if (q.x != p.x && q.y != p.y) w.points.push_back(Point{q.x, p.y});
    if (q != p) w.points.push_back(q);
    drawing.board_wires.push_back(w);
    drawing.board_nodes[x].start_wire_ids.push_back(w.id);
    drawing.board_nodes[y].end_wire_ids.push_back(w.id);
  }
  for (BoardNode& n : drawing.board_nodes) {
    // A terminal met twice in a row was kept once above; the rest stay as the wires gave them.
    const size_t entries = n.terminals.size() + n.start_wire_ids.size() + n.end_wire_ids.size();
    n.junction = entries >= 3 ? 1 : 0;
  }
  drawing.board_serial_counters.fill(static_cast<int>(drawing.board_elements.size()));
  drawing.board_wire_counter = static_cast<int>(drawing.board_wires.size());
}

namespace {
// Whether no wire has a point within r of p, but the wire `except`.
bool clear_of_wires(const ExperimentState& area, Point p, int r, int except) {
  for (size_t k = 0; k < area.wires.size(); ++k) {
    if (static_cast<int>(k) + 1 == except) continue;
    for (const Point& q : area.wires[k].points)
      if (std::abs(q.x - p.x) <= r && std::abs(q.y - p.y) <= r) return false;
  }
  return true;
}

// A part from the middle of the list on with a place that pick() likes, of
// the first few hundred it tries; 0 when none has one.
template <class Pick>
int middle_part(const ExperimentState& area, Pick pick, Point& at) {
  const int n = static_cast<int>(area.components.size());
  int tried = 0;
  for (int step = 0; step < n; ++step) {
    const int i = 1 + (n / 2 + step) % n;
    const Component& c = area.components[static_cast<size_t>(i) - 1];
    Point p;
    const int verdict = pick(i, c, p);
    if (verdict > 0) {
      at = p;
      return i;
    }
    if (verdict < 0 && ++tried > 300) break;
  }
  return 0;
}
}  // namespace

Targets find_targets() {
  const ExperimentState& area = experiment;
  Targets t;
  // The wire a press at the middle point of a wire from the middle of the
  // list takes: the first with a point near it.
  const int wires = static_cast<int>(area.wires.size());
  for (int step = 0; step < wires && step < 300 && t.wire == 0; ++step) {
    const Wire& w = area.wires[static_cast<size_t>((wires / 2 + step) % wires)];
    if (w.points.size() != 3) continue;
    const Point at = w.points[1];
    for (int k = 1; k <= wires && t.wire == 0; ++k)
      for (const Point& q : area.wires[static_cast<size_t>(k) - 1].points)
        if (std::abs(q.x - at.x) <= 10 && std::abs(q.y - at.y) <= 10) {
          t.wire = k;
          break;
        }
    t.wire_middle = at;
    if (t.wire) t.wire_end = area.wires[static_cast<size_t>(t.wire) - 1].points.front();
  }
  // The wire's end goes to the first terminal of a part that has it free.
  if (t.wire) {
    std::vector<std::string> taken;
    for (const Wire& w : area.wires) {
      taken.push_back(w.end_a);
      taken.push_back(w.end_b);
    }
    std::sort(taken.begin(), taken.end());
    for (const Component& c : area.components) {
      if (c.kind != "电阻" && c.kind != "电灯" && c.kind != "接线柱") continue;
      for (const char* end : {"∧", "∨"}) {
        Point p;
        if (std::binary_search(taken.begin(), taken.end(), c.id + end) || !terminal_point(c, end, p.x, p.y)) continue;
        t.wire_new_end = p;
        break;
      }
      if (t.wire_new_end.x) break;
    }
    if (!t.wire_new_end.x) {
      // Else the terminal it leaves: the drop joins it again.
      t.wire_new_end = t.wire_end;
    }
  }
  t.part = middle_part(
      area,
      [&](int i, const Component& c, Point& at) {
        if (c.kind == "多用表") return 0;
        // A few places inside the part, away from its terminals.
        for (const Point d : {Point{75, 30}, Point{75, 5}, Point{40, 40}, Point{100, 60}, Point{300, 40}}) {
          at = Point{c.x + d.x, c.y + d.y};
          if (hit_test_component(i, at.x, at.y) == 1 && clear_of_wires(area, at, 10, 0)) return 1;
        }
        return -1;
      },
      t.part_point);
  t.switch_part = middle_part(
      area,
      [&](int, const Component& c, Point& at) {
        if (c.kind != "开关" && c.kind != "双掷") return 0;
        at = Point{c.x + 60, c.y + 30};
        return 1;
      },
      t.switch_point);
  t.slider_part = middle_part(
      area,
      [&](int, const Component& c, Point& at) {
        if (c.kind == "变阻器") at = Point{c.x + c.state + 55, c.y + 16};
        else if (c.kind == "电阻测试") at = Point{c.x + c.state + 34, c.y + 45};
        else return 0;
        return clear_of_wires(area, at, 15, 0) ? 1 : -1;
      },
      t.slider_point);
  t.range_meter = middle_part(
      area,
      [&](int, const Component& c, Point& at) {
        if (!is_double_range_meter(c)) return 0;
        at = Point{c.x + 74, c.y + 139};
        return c.state == 2 ? 1 : -1;
      },
      t.range_point);
  if (const Component* m = at_index(area.components, area.multimeter_index)) {
    t.multimeter = area.multimeter_index;
    t.probe_point = Point{m->probe1_x + 46, m->probe1_y - 46};
    // Put down where nothing is: the probe's leads go.
    t.probe_down_point = Point{-2000, -2000};
  }
  return t;
}

}  // namespace sweep
