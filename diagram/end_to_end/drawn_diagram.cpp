#include "diagram/end_to_end/drawn_diagram.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/drawer_context.h"

namespace {

constexpr int kGrey = 0xC0C0C0;  // the pen and text colour of free-circuit marks
// Ends meet within a pixel and a half, as in one case's own drawing: lines
// drawn a pixel apart touch, two pixels apart leave a white pixel between
// them (the drawing sets lines of different nets two pixels apart, nested
// self-loops).
const NetTolerance kNestedTolerance{};
const std::string kFree = "#free ", kMark = "#mark ";

// The diagram being drawn by traced_drawer.
DrawnDiagram* tracing = nullptr;

const DiagramLeadMark* lead_mark_of(const std::vector<DiagramLeadMark>& marks, const std::string& item) {
  for (const DiagramLeadMark& m : marks)
    if (m.name == item) return &m;
  return nullptr;
}

long place_in_table(const PseudoTable& table, const std::string& item) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == item) return static_cast<long>(i);
  return -1;
}

// Where a real component drawn in the box of m has its ends: the leaf draws a
// three-ended item (lead mark variant 0) with its third lead and its ○ end on
// the side given, any other by the end it is called with at the left.
void note_leaf(DrawnDiagram& d, const MemberCall& m) {
  const std::string item = component_of_terminal(m.terminal);
  const MemberEndPlaces p = member_end_places(m);
  auto put = [&](const std::string& terminal, DrawnPoint at) {
    if (!d.ends.emplace(terminal, at).second) d.problems.push_back(to_utf8(terminal) + " is drawn twice");
  };
  const DiagramLeadMark* mark = lead_mark_of(d.build.lead_marks, item);
  if (mark && mark->variant == 0) {
    if (m.side != kLeft && m.side != kRight) {
      d.problems.push_back(to_utf8(item) + " keeps three ends but is drawn with no side");
      return;
    }
    put(item + kEndMiddle, p.lead);
    put(item + kEndLeft, m.side == kLeft ? p.left : p.right);
    put(item + kEndRight, m.side == kLeft ? p.right : p.left);
    return;
  }
  const std::string glyph = gbk_last_char(m.terminal);
  if (glyph != kEndUp && glyph != kEndDown) {
    d.problems.push_back(to_utf8(m.terminal) + " is drawn as a two-ended leaf");
    return;
  }
  put(m.terminal, p.left);
  put(opposite_terminal(m.terminal), p.right);
}

// The layout's drawer: draws exactly as draw_diagram_node does, through the
// drawer's member calls, and notes each leaf's box on the way.
void traced_drawer(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                   const ComponentList& records, const PseudoTable& table, const DiagramDrawInputs& inputs, int x,
                   int y, double w, double h, int mark_mode, int lead, const std::string& side) {
  DrawnDiagram& d = *tracing;
  d.top_calls.push_back({terminal, x, y, w, h, d.canvas.calls.size()});
  std::vector<long> path;  // the records being drawn, as draw_node keeps them
  std::function<void(const MemberCall&)> observer;
  DrawContext ctx{canvas, attachment_groups, records, table, mark_mode, {}, {}, &observer, inputs, {}};
  observer = [&](const MemberCall& m) {
    const long place = place_in_table(table, component_of_terminal(m.terminal));
    if (place < 0) note_leaf(d, m);
    else if (std::find(path.begin(), path.end(), place) != path.end())
      d.problems.push_back(to_utf8(m.terminal) + " names a record that holds it");
    path.push_back(place);
    draw_node(ctx, m.terminal, m.x, m.top, m.w, m.h, m.lead, m.side);
    path.pop_back();
  };
  observer(MemberCall{0, terminal, x, y, w, h, lead, side, static_cast<double>(y)});
}

// One recorded call split into its word, its numbers and (for text) its text.
struct Call {
  std::string word;
  std::vector<long> n;
  std::string text;
};

Call parse_call(const std::string& line) {
  Call c;
  std::istringstream in(line);
  in >> c.word;
  const int numbers = c.word == "text" ? 2 : c.word == "pen" ? 2 : c.word == "line" || c.word == "ellipse" ? 4 : 0;
  for (int i = 0; i < numbers; ++i) {
    long v = 0;
    in >> v;
    c.n.push_back(v);
  }
  if (c.word == "text") {
    std::getline(in, c.text);
    if (!c.text.empty() && c.text[0] == ' ') c.text.erase(0, 1);
  }
  return c;
}

bool is_setting(const Call& c) {
  return c.word == "pen" || c.word == "brush" || c.word == "textcolour" || c.word == "font";
}

bool is_number(const std::string& text) {
  return !text.empty() && text.size() < 6 &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// What the recording holds: the wires (lines and dots), the free-circuit
// marks and where they attach, the numbers written in the free-circuit list.
struct ReadDrawing {
  std::vector<DrawnLine> lines;
  std::vector<DrawnPoint> dots;
  std::map<int, std::vector<DrawnPoint>> marks;    // number -> attachment points
  std::vector<std::pair<int, long>> list_numbers;  // number, y of a text at x 30
  std::vector<std::string> outside;
};

ReadDrawing read_drawing(const RecordingCanvas& canvas, int width, int height) {
  ReadDrawing r;
  std::vector<Call> calls;
  for (const std::string& line : canvas.calls) calls.push_back(parse_call(line));
  std::vector<int> pen_width(calls.size()), pen_colour(calls.size());
  int width_now = 1, colour_now = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& c = calls[i];
    if (c.word == "pen") width_now = static_cast<int>(c.n[0]), colour_now = static_cast<int>(c.n[1]);
    pen_width[i] = width_now;
    pen_colour[i] = colour_now;
    if (c.word == "line") {
      const DrawnPoint a{static_cast<double>(c.n[0]), static_cast<double>(c.n[1])},
          b{static_cast<double>(c.n[2]), static_cast<double>(c.n[3])};
      for (const DrawnPoint& p : {a, b})
        if ((p.x < 0 || p.y < 0 || p.x > width + 1 || p.y > height + 1) && r.outside.size() < 3)
          r.outside.push_back(canvas.calls[i]);
      if (colour_now == kGrey) continue;  // a mark's tick
      if (a.x == b.x && a.y == b.y) {
        if (width_now == 5) r.dots.push_back(a);
      } else {
        r.lines.push_back({a, b});
      }
    }
  }
  auto neighbour = [&](size_t i, int step) -> long {
    for (long k = static_cast<long>(i) + step; k >= 0 && k < static_cast<long>(calls.size()); k += step)
      if (!is_setting(calls[static_cast<size_t>(k)])) return k;
    return -1;
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& c = calls[i];
    if (c.word == "text" && c.n[0] == 30 && is_number(c.text)) r.list_numbers.push_back({std::stoi(c.text), c.n[1]});
    if (c.word != "ellipse") continue;
    // A mark: a small circle and then its number; a grey tick before the
    // circle leads to it from the point it marks.
    const long next = neighbour(i, 1);
    if (next < 0) continue;
    const Call& number = calls[static_cast<size_t>(next)];
    if (number.word != "text" || !is_number(number.text)) continue;
    const DrawnPoint centre{(c.n[0] + c.n[2]) / 2.0, (c.n[1] + c.n[3]) / 2.0};
    DrawnPoint at = centre;
    const long before = neighbour(i, -1);
    if (before >= 0 && calls[static_cast<size_t>(before)].word == "line" &&
        pen_colour[static_cast<size_t>(before)] == kGrey) {
      const Call& tick = calls[static_cast<size_t>(before)];
      const DrawnPoint a{static_cast<double>(tick.n[0]), static_cast<double>(tick.n[1])},
          b{static_cast<double>(tick.n[2]), static_cast<double>(tick.n[3])};
      auto far = [&](DrawnPoint p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
      at = far(a) > far(b) ? a : b;
    }
    r.marks[std::stoi(number.text)].push_back(at);
  }
  return r;
}

struct NameJoins {
  std::map<std::string, std::string> parent;
  // The root of n's set, with every name on the way pointed at it. A drawing
  // sets how long a chain of joins is, so it is walked in a loop.
  std::string find(const std::string& n) {
    std::string root = n;
    for (auto it = parent.find(root); it != parent.end() && it->second != root; it = parent.find(root))
      root = it->second;
    for (std::string at = n; at != root;) {
      std::string& up = parent.find(at)->second;
      at = up;
      up = root;
    }
    return root;
  }
  void join(const std::string& a, const std::string& b) {
    const std::string ra = find(a), rb = find(b);
    if (ra != rb) parent[ra] = rb;
  }
};

}  // namespace

DrawnDiagram draw_whole_diagram(DiagramCircuit circuit, const DiagramDrawInputs& inputs, DiagramFoldContext& context) {
  DrawnDiagram d;
  d.build = fold_simplified_diagram(std::move(circuit), context);
  if (d.build.outcome != DiagramOutcome::kDrawn) return d;
  d.layout = plan_diagram_layout(d.build, inputs.source_direction, kDiagramCellWidth, kDiagramCellHeight, 0);
  int width = 0, height = 0;
  diagram_picture_size(d.layout, width, height);
  d.canvas = RecordingCanvas(width, height);
  DiagramBuild traced = d.build;
  DiagramDrawInputs traced_inputs = inputs;
  traced_inputs.node_drawer = traced_drawer;
  tracing = &d;
  draw_diagram_layout(d.canvas, traced, d.layout, kDiagramCellWidth, kDiagramCellHeight, traced_inputs);
  tracing = nullptr;
  // The trace must not change what is drawn.
  RecordingCanvas plain(width, height);
  DiagramBuild untraced = d.build;
  draw_diagram_layout(plain, untraced, d.layout, kDiagramCellWidth, kDiagramCellHeight, inputs);
  if (plain.calls != d.canvas.calls) d.problems.push_back("the traced drawing differs from the window's");
  return d;
}

std::vector<std::string> check_whole_diagram(const DrawnDiagram& d) {
  std::vector<std::string> problems = d.problems;
  for (const PseudoComponent& r : d.build.pseudo_table)
    if (!find_type_symbol(r.type_symbol))
      problems.push_back(to_utf8(r.name) + " carries the unregistered symbol " + to_utf8(r.type_symbol));
  if (d.build.outcome != DiagramOutcome::kDrawn) return problems;
  int width = 0, height = 0;
  diagram_picture_size(d.layout, width, height);
  if (!diagram_picture_fits(width, height))
    problems.push_back("the window would refuse the picture of " + std::to_string(width) + " x " +
                       std::to_string(height) + " pixels as too large to draw");

  const ReadDrawing r = read_drawing(d.canvas, width, height);
  for (const std::string& call : r.outside) problems.push_back("outside the diagram area: " + to_utf8(call));

  // The free circuits: the calls after the pseudo source's, numbered from 1.
  std::map<std::string, DrawnPoint> ends = d.ends;
  size_t first_free = d.top_calls.size();
  for (size_t i = 0; i < d.top_calls.size(); ++i)
    if (d.top_calls[i].terminal == d.layout.source_end) {
      first_free = i + 1;
      break;
    }
  const size_t free_count = d.top_calls.size() - std::min(first_free, d.top_calls.size());
  if (free_count != d.build.free_circuits.size())
    problems.push_back(std::to_string(free_count) + " free circuits drawn, " +
                       std::to_string(d.build.free_circuits.size()) + " folded away");
  NameJoins joins;
  for (size_t k = 0; k < free_count; ++k) {
    const DrawnDiagram::TopCall& call = d.top_calls[first_free + k];
    const int number = static_cast<int>(k + 1);
    const double mid = call.y + call.h / 2;
    const bool numbered = std::any_of(r.list_numbers.begin(), r.list_numbers.end(), [&](const auto& n) {
      return n.first == number && std::fabs(n.second - (mid - 6)) <= 1;
    });
    if (!numbered) problems.push_back("free circuit " + std::to_string(number) + " has no number beside it");
    const std::string free_end = kFree + std::to_string(number), mark = kMark + std::to_string(number);
    ends[free_end] = DrawnPoint{static_cast<double>(call.x), mid};
    const auto marked = r.marks.find(number);
    if (marked == r.marks.end()) {
      problems.push_back("free circuit " + std::to_string(number) + " is marked nowhere in the diagram");
    } else if (marked->second.size() != 1) {
      problems.push_back("free circuit " + std::to_string(number) + " is marked " +
                         std::to_string(marked->second.size()) + " times");
    } else {
      ends[mark] = marked->second.front();
      joins.join(free_end, mark);
    }
  }
  for (const auto& [number, at] : r.marks)
    if (number < 1 || static_cast<size_t>(number) > free_count)
      problems.push_back("a mark numbered " + std::to_string(number) + " belongs to no free circuit");

  // Nets of the drawing, a free circuit joined to the place of its number.
  for (const auto& net : join_drawn_nets(r.lines, r.dots, ends, kNestedTolerance))
    for (size_t i = 1; i < net.size(); ++i) joins.join(net[0], net[i]);

  // The node groups of the circuit against them.
  std::map<std::string, size_t> group_of;
  for (size_t g = 0; g < d.build.prepared_groups.size(); ++g)
    for (const std::string& t : d.build.prepared_groups[g].terminals) group_of[t] = g;
  std::set<std::string> drawn_items;
  for (const auto& [t, at] : d.ends) drawn_items.insert(component_of_terminal(t));
  for (const std::string& item : drawn_items)
    if (std::none_of(d.build.components.begin(), d.build.components.end(),
                     [&](const Component& c) { return c.id == item; }))
      problems.push_back(to_utf8(item) + " is drawn but is no component");
  for (const auto& [t, g] : group_of)
    if (!d.ends.count(t)) problems.push_back(to_utf8(t) + " is not drawn");
  std::map<std::string, std::string> net_holder;  // net -> the first terminal met in it
  std::map<size_t, std::string> group_net;        // group -> the net of its first drawn terminal
  for (const auto& [t, at] : d.ends) {
    const std::string net = joins.find(t);
    const auto g = group_of.find(t);
    auto [holder, fresh] = net_holder.emplace(net, t);
    if (!fresh) {
      const auto hg = group_of.find(holder->second);
      if (g == group_of.end() || hg == group_of.end() || hg->second != g->second)
        problems.push_back("the drawing joins " + to_utf8(holder->second) + " and " + to_utf8(t) +
                           ", which the circuit keeps apart");
    }
    if (g == group_of.end()) continue;
    auto [seen, first] = group_net.emplace(g->second, net);
    if (!first && seen->second != net)
      problems.push_back("the drawing leaves " + to_utf8(t) + " apart from " + to_utf8(net_holder[seen->second]) +
                         ", which the circuit joins");
  }
  return problems;
}

std::string recording_text(const RecordingCanvas& canvas) {
  std::string out;
  for (const std::string& call : canvas.calls) out += to_utf8(call) + "\n";
  return out;
}

void WholeDiagramTest::SetUp() { init_global_data(); }

void WholeDiagramTest::TearDown() { init_global_data(); }

std::vector<CircuitRun> split_run(int source, unsigned first, unsigned count, unsigned size, bool open_end) {
  std::vector<CircuitRun> parts;
  for (unsigned from = first; from < first + count; from += size)
    parts.push_back({source, from, std::min(size, first + count - from)});
  if (open_end && !parts.empty()) parts.back().count = 0;
  return parts;
}

std::vector<CircuitRun> operator+(std::vector<CircuitRun> a, const std::vector<CircuitRun>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string circuit_run_name(const ::testing::TestParamInfo<CircuitRun>& info) {
  const CircuitRun& r = info.param;
  const std::string name = (r.source == 1 ? "Area" : r.source == 2 ? "Board" : "Seeds") + std::to_string(r.first);
  return r.count == 0 ? name + "On" : name + "To" + std::to_string(r.first + r.count - 1);
}
