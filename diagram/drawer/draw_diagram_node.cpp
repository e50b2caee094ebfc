#include "diagram/drawer/draw_diagram_node.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "base/numbers.h"
#include "base/symbols.h"
#include "diagram/core/record_places.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/drawer_context.h"
#include "diagram/drawer/leaf.h"

namespace {

// A box or a record size that no drawing can use: not a number, infinite, not
// positive (the size only), or beyond any canvas.
bool usable_length(double v, bool must_be_positive) {
  if (!std::isfinite(v) || std::fabs(v) > 1e7) return false;
  return !must_be_positive || v > kTolerance;
}

std::string member_terminal(const NodeFrame& f, int k, bool opposite) {
  const std::string& m = (*f.members)[k - 1];
  return opposite ? opposite_terminal(m) : m;
}

// Case 1, the pseudo source: its places in list order, or reversed and each
// by its opposite terminal when the source is drawn on the right.
void draw_pseudo_source(DrawContext& ctx, const NodeFrame& f) {
  if (f.members->size() < 3) return;
  const int direction = ctx.inputs.source_direction;
  if (direction != 0 && direction != 1) return;
  double offset = 0.0;
  for (int i = 0; i < 3; ++i) {
    const int k = direction == 0 ? 1 + i : 3 - i;
    if ((*f.members)[k - 1].empty()) continue;
    draw_member(ctx, f, k, member_terminal(f, k, direction == 1), cut_toward_zero(f.x + offset), f.y, f.uw, f.h, 0, {});
    offset += f.uw;
  }
}

// Case 177, a series chain: the members abut from left to right. Each starts
// at a whole pixel and takes the part of a pixel cut there in width, so that
// it ends where the next begins and the last at the chain's end (members
// drawn short of it leave gaps that nesting widens).
void draw_series(DrawContext& ctx, const NodeFrame& f) {
  const int n = static_cast<int>(f.members->size());
  const bool up = f.glyph == kEndUp;
  if (!up && f.glyph != kEndDown) return;
  double offset = 0.0;
  for (int i = 0; i < n; ++i) {
    const int k = up ? 1 + i : n - i;
    const double wk = f.uw * member_width(ctx, f, k);
    const int x = cut_toward_zero(f.x + offset);
    draw_member(ctx, f, k, member_terminal(f, k, !up), x, f.y, wk + (f.x + offset - x), f.h, 0, {});
    offset += wk;
  }
}

// Cases 178 "|" and 181 "&": members stacked top to bottom between a left
// bus and (for "|") a right bus.
void draw_stack(DrawContext& ctx, const NodeFrame& f, bool parallel) {
  const int n = static_cast<int>(f.members->size());
  const double quarter = f.uw / 4;
  double offset = 0.0, top = 0.0, bottom = 0.0;
  // The members start at the left bus cut to a whole pixel; those of "|"
  // take the part of a pixel cut there in width, so that they end at the
  // right bus (a member drawn short of it leaves a gap that nesting widens).
  const int left = cut_toward_zero(f.x + quarter);
  const double width = parallel ? f.w - f.uw / 2 + (f.x + quarter - left) : f.w - quarter;
  for (int k = 1; k <= n; ++k) {
    const double hk = f.uh * member_height(ctx, f, k);
    if (k == 1) top = hk;
    if (k == n && n >= 2) bottom = hk;
    const double y = f.y + offset;
    offset += hk;
    if (f.glyph == kEndUp || (parallel && f.glyph == kEndDown))
      draw_member(ctx, f, k, member_terminal(f, k, f.glyph == kEndDown), left, y, width, hk, 0, {});
  }
  CaseDrawing d{ctx};
  const double mid = f.y + f.h / 2;
  d.hline(f.x, f.x + quarter, mid);
  if (parallel) d.hline(f.x + f.w - quarter, f.x + f.w + 1, mid);
  d.vline(f.x + quarter, f.y + top / 2, f.y + f.h - bottom / 2);
  if (parallel) d.vline(f.x + f.w - quarter, f.y + top / 2, f.y + f.h - bottom / 2);
  d.dot(f.x + quarter, mid);
  if (parallel) d.dot(f.x + f.w - quarter, mid);
  d.end_dots();
}

// The side a staircase member gets: s keeps its value from member to member
// and changes only when both the source text and the member's end say so.
void apply_side_rule(const std::string& symbol, const NodeFrame& f, const std::string& member, std::string& s) {
  const std::string end = gbk_last_char(member);
  const bool circle = end == kEndLeft, disc = end == kEndRight;
  if (!circle && !disc) return;
  const std::string s1 = f.sides->empty() ? std::string() : (*f.sides)[0];
  std::string source, for_circle, for_disc;
  if (symbol == kTypeIdenticalTo) {
    source = f.side;
    for_circle = source;
    for_disc = flip_side_text(source);
  } else if (symbol == kTypeBackslash) {
    if (s1 != kLeft || (f.glyph != kEndUp && f.glyph != kEndDown)) return;
    source = s1;
    for_circle = f.glyph == kEndUp ? kLeft : kRight;
    for_disc = f.glyph == kEndUp ? kRight : kLeft;
  } else {
    source = s1;
    const bool down = symbol == kTypeSlash && f.glyph == kEndDown;
    for_circle = down ? flip_side_text(s1) : s1;
    for_disc = down ? s1 : flip_side_text(s1);
  }
  if (source != kLeft && source != kRight) return;
  s = circle ? for_circle : for_disc;
}

// The staircase of cases 168-172: member k one grid unit at (ax, ay) + (k-1)
// units down and right, its slider lead carried to the bus at bus_y, its
// outer ends to the buses at xl and xr.
void draw_staircase(DrawContext& ctx, const NodeFrame& f, const std::string& symbol, CaseDrawing& d, double ax,
                    double ay, double bus_y, bool bus_below, double xl, double xr, int lead) {
  const int n = static_cast<int>(f.members->size());
  std::string s;
  double ox = 0.0, oy = 0.0;
  for (int k = 1; k <= n; ++k) {
    const int xk = cut_toward_zero(ax + ox), yk = cut_toward_zero(ay + oy);
    ox += f.uw;
    oy += f.uh;
    apply_side_rule(symbol, f, (*f.members)[k - 1], s);
    d.end_dots();
    d.pen_width(0);
    draw_member(ctx, f, k, (*f.members)[k - 1], xk, yk, f.uw, f.uh, lead, s);
    d.vline(xk + f.uw / 2, bus_below ? yk + f.uh : yk, bus_y);
    d.hline(xk, xl, yk + f.uh / 2);
    d.hline(xk + f.uw, xr, yk + f.uh / 2);
    if (k > 1 && k < n) {
      d.dot(xk + f.uw / 2, bus_y);
      d.dot(xl, yk + f.uh / 2);
      d.dot(xr, yk + f.uh / 2);
    }
  }
  d.end_dots();
}

// Cases 168 "≡", 169 "\", 171 "∴": the bus above the members.
void draw_top_bus_bundle(DrawContext& ctx, const NodeFrame& f, const std::string& symbol) {
  const double X = f.x, Y = f.y, W = f.w, H = f.h, uW = f.uw, uH = f.uh;
  const double n = static_cast<double>(f.members->size());
  const bool hanging = symbol == kTypeTherefore;
  CaseDrawing d{ctx};
  d.hline(X, X + uW / 4, Y + H / 2);
  if (symbol == kTypeIdenticalTo && f.lead == 1) {
    d.hline(X + W, X + W - uW / 4, Y + H / 2);
    d.vline(X + W / 2, Y + H, Y + H - uH / 4);
    d.hline(X + 3 * uW / 4, X + W - 3 * uW / 4, Y + H - uH / 4);
    d.vline(X + uW / 4, Y + uH / 2, Y + H - 3 * uH / 4);
    d.vline(X + W - uW / 4, Y + uH / 2, Y + H - 3 * uH / 4);
    draw_staircase(ctx, f, symbol, d, X + uW / 4, Y, Y + H - uH / 4, true, X + uW / 4, X + W - uW / 4, 1);
    d.dot(X + W / 2, Y + H - uH / 4);
    d.dot(X + uW / 4, Y + H / 2);
    d.dot(X + W - uW / 4, Y + H / 2);
    d.end_dots();
    return;
  }
  if (!hanging) d.hline(X + W, X + W - uW / 4, Y + H / 2);
  if (symbol == kTypeIdenticalTo && f.lead != 0) return;
  // Only "≡" has a slider end on its top edge; the slider bus of "\" and "∴"
  // joins ends that stand nowhere else, so its stub stops short of the edge,
  // where the enclosing case may run a line of another net.
  d.vline(X + W / 2, symbol == kTypeIdenticalTo ? Y : Y + uH / 8, Y + uH / 4);
  d.hline(X + 3 * uW / 4, X + W - 3 * uW / 4, Y + uH / 4);
  d.vline(X + uW / 4, Y + 3 * uH / 4, Y + n * uH - uH / 4);
  d.vline(X + W - uW / 4, Y + 3 * uH / 4, Y + n * uH - uH / 4);
  draw_staircase(ctx, f, symbol, d, X + uW / 4, Y + uH / 4, Y + uH / 4, false, X + uW / 4, X + W - uW / 4, 0);
  d.dot(X + W / 2, Y + uH / 4);
  d.dot(X + uW / 4, Y + H / 2);
  if (!hanging) d.dot(X + W - uW / 4, Y + H / 2);
  d.end_dots();
}

// Cases 170 "/" and 172 "∵": the slider bus joined to the entry end, the
// outer ends of one side to the exit end.
void draw_side_bus_bundle(DrawContext& ctx, const NodeFrame& f, const std::string& symbol) {
  const double X = f.x, Y = f.y, W = f.w, H = f.h, uW = f.uw, uH = f.uh;
  const double n = static_cast<double>(f.members->size());
  const bool hanging = symbol == kTypeBecause;
  CaseDrawing d{ctx};
  d.hline(X, X + uW / 4, Y + H / 2);
  if (!hanging) d.hline(X + W, X + W - uW / 4, Y + H / 2);
  if (f.glyph == kEndUp) {
    d.vline(X + uW / 4, Y + H / 2, Y + uH / 8);
    d.hline(X + uW / 4, X + uW * (n + 1) / 2, Y + uH / 8);
    d.vline(X + uW * (n + 1) / 2, Y + uH / 8, Y + 3 * uH / 8);
    d.hline(X + uW, X + W - 3 * uW / 4, Y + 3 * uH / 8);
    d.vline(X + uW / 2, Y + 7 * uH / 8, Y + n * uH - uH / 8);
    d.vline(X + W - uW / 4, Y + 7 * uH / 8, Y + n * uH - uH / 8);
    draw_staircase(ctx, f, symbol, d, X + uW / 2, Y + 3 * uH / 8, Y + 3 * uH / 8, false, X + uW / 2, X + W - uW / 4, 0);
    d.dot(X + uW * (n + 1) / 2, Y + 3 * uH / 8);
    if (!hanging) d.dot(X + W - uW / 4, Y + H / 2);
  } else if (f.glyph == kEndDown && !hanging) {
    d.vline(X + W - uW / 4, Y + H / 2, Y + uH / 8);
    d.hline(X + W - uW / 4, X + uW / 4 + uW * n / 2, Y + uH / 8);
    d.vline(X + uW / 4 + uW * n / 2, Y + uH / 8, Y + 3 * uH / 8);
    d.hline(X + 3 * uW / 4, X + W - uW, Y + 3 * uH / 8);
    d.vline(X + uW / 4, Y + 7 * uH / 8, Y + n * uH - uH / 8);
    d.vline(X + W - uW / 2, Y + 7 * uH / 8, Y + n * uH - uH / 8);
    draw_staircase(ctx, f, symbol, d, X + uW / 4, Y + 3 * uH / 8, Y + 3 * uH / 8, false, X + uW / 4, X + W - uW / 2, 0);
    d.dot(X + uW / 4 + uW * n / 2, Y + 3 * uH / 8);
    d.dot(X + uW / 4, Y + H / 2);
  }
  d.end_dots();
}

}  // namespace

void draw_pseudo_component(DrawContext& ctx, const std::string& symbol, const NodeFrame& f) {
  if (symbol == kTypeSource) return draw_pseudo_source(ctx, f);
  if (symbol == kTypeSeries) return draw_series(ctx, f);
  if (symbol == kTypeParallel) return draw_stack(ctx, f, true);
  if (symbol == kTypeAmpersand) return draw_stack(ctx, f, false);
  if (symbol == kTypeIdenticalTo || symbol == kTypeBackslash) return draw_top_bus_bundle(ctx, f, symbol);
  if (symbol == kTypeTherefore) {
    if (f.glyph == kEndUp) draw_top_bus_bundle(ctx, f, symbol);
    return;
  }
  if (symbol == kTypeSlash) return draw_side_bus_bundle(ctx, f, symbol);
  if (symbol == kTypeBecause) {
    if (f.glyph == kEndUp) draw_side_bus_bundle(ctx, f, symbol);
    return;
  }
  draw_case_from_table(ctx, symbol, f);
}

void CaseDrawing::line(double x1, double y1, double x2, double y2) {
  if (ctx.pen.width == 5) end_dots();
  if (pen_pending) pen_width(0);
  ctx.canvas.line(cut_toward_zero(x1), cut_toward_zero(y1), cut_toward_zero(x2), cut_toward_zero(y2));
}

void CaseDrawing::dot(double x, double y) {
  if (ctx.pen.width != 5) set_diagram_pen_width(ctx.canvas, ctx.pen, 5);
  draw_junction_dot(ctx.canvas, cut_toward_zero(x), cut_toward_zero(y));
}

void CaseDrawing::pen_width(int width) {
  pen_pending = false;
  set_diagram_pen_width(ctx.canvas, ctx.pen, width);
}

void CaseDrawing::end_dots() {
  if (ctx.pen.width == 5) set_diagram_pen_width(ctx.canvas, ctx.pen, 0);
}

double member_width(const DrawContext& ctx, const NodeFrame& f, int member) {
  return component_layout_width(component_of_terminal((*f.members)[member - 1]), ctx.table);
}

double member_height(const DrawContext& ctx, const NodeFrame& f, int member) {
  return component_layout_height(component_of_terminal((*f.members)[member - 1]), ctx.table);
}

void draw_member(DrawContext& ctx, const NodeFrame& f, int member, const std::string& terminal, int x, double y,
                 double w, double h, int lead, const std::string& side) {
  if (ctx.member_observer) {
    (*ctx.member_observer)(MemberCall{member, terminal, x, cut_toward_zero(y), w, h, lead, side, y});
    return;
  }
  draw_node(ctx, terminal, x, y, w, h, lead, side);
}

DiagramDrawLookups& drawer_lookups(DrawContext& ctx) {
  DiagramDrawLookups& l = ctx.inputs.lookups ? *ctx.inputs.lookups : ctx.drawing.own_lookups;
  const std::vector<DiagramLeadMark>* marks = ctx.inputs.lead_marks;
  const size_t sizes[4] = {ctx.table.size(), ctx.records.size(), marks ? marks->size() : 0,
                           ctx.attachment_groups.size()};
  if (l.made && l.table == &ctx.table && l.components == &ctx.records && l.lead_marks == marks &&
      l.attachment_groups == &ctx.attachment_groups && std::equal(sizes, sizes + 4, l.sizes))
    return l;
  const bool at_once = l.tables_at_once;
  l = DiagramDrawLookups{};
  l.tables_at_once = at_once;
  l.table = &ctx.table;
  l.components = &ctx.records;
  l.lead_marks = marks;
  l.attachment_groups = &ctx.attachment_groups;
  std::copy(sizes, sizes + 4, l.sizes);
  l.made = true;
  for (size_t g = 0; g < ctx.attachment_groups.size(); ++g) {
    const TextArray& terminals = ctx.attachment_groups[g].terminals;
    for (size_t p = 0; p < terminals.size(); ++p) {
      auto& places = l.attachment_places[terminals[p]];
      if (places.empty() || places.back().first != g)
        places.emplace_back(static_cast<uint32_t>(g), static_cast<uint32_t>(p));
    }
  }
  return l;
}

namespace {

// The lists are searched until the searches have compared some 64 texts for
// each entry the tables would hold, then the tables are made: a lesson's
// diagram keeps searching its short lists, as a search costs it less than
// hashing every name would, and a large one makes the tables once the
// searches have cost a few times as much as they do, so that its drawing
// grows with it.
constexpr size_t kComparedPerTableEntry = 64;

// Whether the next look-up goes through the tables, made now if the
// searches so far have cost what they would; else the caller searches and
// adds what it compared.
bool through_tables(DrawContext& ctx, DiagramDrawLookups& l) {
  if (l.tables_made) return true;
  const std::vector<DiagramLeadMark>* marks = ctx.inputs.lead_marks;
  const size_t entries = ctx.table.size() + ctx.records.size() + (marks ? marks->size() : 0);
  if (!l.tables_at_once && l.compared < kComparedPerTableEntry * entries) return false;
  l.tables_made = true;
  l.record_place = first_record_places(ctx.table);
  // emplace keeps the first place of an id or name met again.
  l.component_place.reserve(ctx.records.size());
  for (size_t i = 0; i < ctx.records.size(); ++i) l.component_place.emplace(ctx.records[i].id, i);
  if (const std::vector<DiagramLeadMark>* marks = ctx.inputs.lead_marks)
    for (size_t i = 0; i < marks->size(); ++i) l.lead_mark_place.emplace((*marks)[i].name, i);
  return true;
}

}  // namespace

size_t drawer_record_place(DrawContext& ctx, const std::string& item) {
  DiagramDrawLookups& l = drawer_lookups(ctx);
  if (through_tables(ctx, l)) {
    const auto found = l.record_place.find(item);
    return found == l.record_place.end() ? ctx.table.size() : found->second;
  }
  size_t place = 0;
  while (place < ctx.table.size() && ctx.table[place].name != item) ++place;
  l.compared += place + 1;
  return place;
}

const Component* drawer_component(DrawContext& ctx, const std::string& item) {
  DiagramDrawLookups& l = drawer_lookups(ctx);
  if (through_tables(ctx, l)) {
    const auto found = l.component_place.find(item);
    return found == l.component_place.end() ? nullptr : &ctx.records[found->second];
  }
  for (const Component& c : ctx.records) {
    ++l.compared;
    if (c.id == item) return &c;
  }
  return nullptr;
}

const DiagramLeadMark* drawer_lead_mark(DrawContext& ctx, const std::string& item) {
  const std::vector<DiagramLeadMark>* marks = ctx.inputs.lead_marks;
  if (!marks) return nullptr;
  DiagramDrawLookups& l = drawer_lookups(ctx);
  if (through_tables(ctx, l)) {
    const auto found = l.lead_mark_place.find(item);
    return found == l.lead_mark_place.end() ? nullptr : &(*marks)[found->second];
  }
  for (const DiagramLeadMark& m : *marks) {
    ++l.compared;
    if (m.name == item) return &m;
  }
  return nullptr;
}

void draw_node(DrawContext& ctx, const std::string& terminal, int x, double y, double w, double h, int lead,
               const std::string& side) {
  const std::string item = component_of_terminal(terminal);
  const std::string glyph = gbk_last_char(terminal);
  const size_t place = drawer_record_place(ctx, item);
  if (place == ctx.table.size()) {
    draw_leaf(ctx, terminal, x, cut_toward_zero(y), w, h, lead, side);
    return;
  }
  // A record of a crafted file may name itself, or a record that names it
  // back, or carry sizes no box can take: such a node draws nothing; nor does
  // one nested deeper than any circuit folds, so the stack holds. A member
  // naming a later record is drawn: the growing rule puts items folded after
  // a record into it.
  std::vector<size_t>& path = ctx.drawing.path;
  // A node drawn from the top starts a walk of its own.
  if (path.empty() && !ctx.drawing.drawn.empty()) ctx.drawing.drawn.clear();
  if (path.size() >= kMaxDiagramNesting || std::find(path.begin(), path.end(), place) != path.end()) return;
  // A record is drawn once: a part of a fold that kept parts named like
  // records would name it a second time.
  if (!ctx.drawing.drawn.insert(place).second) return;
  const PseudoComponent& record = ctx.table[place];
  if (ctx.inputs.steps) *ctx.inputs.steps += 1 + record.members.size();
  if (!usable_length(w, false) || !usable_length(h, false) || !usable_length(record.width, true) ||
      !usable_length(record.height, true))
    return;
  const TextArray members = record.members;
  const TextArray sides = record.sides;
  NodeFrame f;
  f.x = x;
  f.y = y;
  f.w = w;
  f.h = h;
  f.nw = record.width;
  f.nh = record.height;
  f.uw = w / f.nw;
  f.uh = h / f.nh;
  f.glyph = glyph;
  f.lead = lead;
  f.side = side;
  f.members = &members;
  f.sides = &sides;
  path.push_back(place);
  draw_pseudo_component(ctx, record.type_symbol, f);
  path.pop_back();
}

void draw_diagram_node(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                       const ComponentList& component_records, const PseudoTable& pseudo_table,
                       const DiagramDrawInputs& inputs, int x, int y, double width, double height, int mark_mode,
                       int lead_direction, const std::string& side_text) {
  DrawContext ctx{canvas, attachment_groups, component_records, pseudo_table, mark_mode, {}, {}, nullptr, inputs, {}};
  draw_node(ctx, terminal, x, y, width, height, lead_direction, side_text);
}

bool nests_within_drawing_bound(const TextArray& terminals, const PseudoTable& pseudo_table) {
  uint64_t steps = 0;
  return nests_within_drawing_bound(terminals, pseudo_table, steps, UINT64_MAX);
}

bool nests_within_drawing_bound(const TextArray& terminals, const PseudoTable& pseudo_table, uint64_t& steps,
                                uint64_t most_steps) {
  const RecordPlaces first_place = first_record_places(pseudo_table);
  // The records on the way down, outermost first, each with its next member.
  struct Visit {
    size_t place;
    size_t next;
  };
  std::vector<Visit> path;
  std::vector<char> on_path(pseudo_table.size(), 0);
  // By record: the terminal below which it was last walked, counted from 1.
  std::vector<uint32_t> walked(pseudo_table.size(), 0);
  uint32_t below = 0;
  // Steps onto the node of a terminal; false when it is a record too deep.
  // A record walked below the same terminal is drawn once: it is not walked
  // again.
  auto enter = [&](const std::string& terminal) {
    const auto found = first_place.find(component_of_terminal(terminal));
    if (found == first_place.end() || on_path[found->second] || walked[found->second] == below) return true;
    if (path.size() >= kMaxDiagramNesting) return false;
    on_path[found->second] = 1;
    walked[found->second] = below;
    steps += 1 + pseudo_table[found->second].members.size();
    path.push_back(Visit{found->second, 0});
    return steps <= most_steps;
  };
  for (const std::string& terminal : terminals) {
    ++below;
    if (!enter(terminal)) return false;
    while (!path.empty()) {
      Visit& visit = path.back();
      const TextArray& members = pseudo_table[visit.place].members;
      if (visit.next == members.size()) {
        on_path[visit.place] = 0;
        path.pop_back();
      } else if (!enter(members[visit.next++])) {
        return false;
      }
    }
  }
  return true;
}
