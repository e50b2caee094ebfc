// The drawer's working state for one draw_diagram_node call and its
// recursion, and the frame of one node: its box, its record and its scales.
// Used by the core, the case engine and the structural check.
#pragma once
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "diagram/drawer/diagram_primitives.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "platform/canvas.h"
#include "solver/solver.h"

// One member call a case makes: what draw_diagram_node would be called with.
struct MemberCall {
  int member = 0;        // 1-based place in the record's members
  std::string terminal;  // as passed (its own or its opposite terminal)
  int x = 0;
  int y = 0;
  double w = 0;
  double h = 0;
  int lead = 0;
  std::string side;
  // The top before it was cut to the whole pixel y: a member that is a
  // record lays its own members out from here.
  double top = 0;
};

// What a call of the drawer keeps while it draws.
struct DrawingState {
  // The places of the records drawn inside each other at this moment,
  // outermost first: a record on it is not drawn again.
  std::vector<size_t> path;
  // The places of the records drawn below the node drawn from the top: each
  // is drawn once, at the place the layout gave it, so that the drawing
  // walks no record twice whatever names a table holds.
  std::unordered_set<size_t> drawn;
  // The tables of this call when the inputs hand over none.
  DiagramDrawLookups own_lookups;
};

struct DrawContext {
  Canvas& canvas;
  NodeGroupList& attachment_groups;
  const ComponentList& records;
  const PseudoTable& table;
  int mark_mode = 0;
  DiagramPen pen;
  FontSpec font;
  // When set, member calls are handed here instead of being drawn (the
  // structural check looks at one case's own lines this way).
  const std::function<void(const MemberCall&)>* member_observer = nullptr;
  DiagramDrawInputs inputs;
  DrawingState drawing;
};

// The drawing's tables (those of the inputs, else the context's own), made
// for the context's lists if they are not yet.
DiagramDrawLookups& drawer_lookups(DrawContext& ctx);

// The place of the first record named item in the table (the table's size
// when none), the first part of the id, the first lead mark of the name
// (none when there is none), as the drawing's tables answer.
size_t drawer_record_place(DrawContext& ctx, const std::string& item);
const Component* drawer_component(DrawContext& ctx, const std::string& item);
const DiagramLeadMark* drawer_lead_mark(DrawContext& ctx, const std::string& item);

// A pseudo component's box and record, as the cases read them. Its top keeps
// the part of a pixel that its member call's y cut off, so that boxes nested
// in boxes do not drift up by up to a pixel at each level.
struct NodeFrame {
  int x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  double nw = 1;
  double nh = 1;
  double uw = 0;
  double uh = 0;
  std::string glyph;  // the end glyph of the terminal
  int lead = 0;
  std::string side;
  const TextArray* members = nullptr;
  const TextArray* sides = nullptr;
};

// Draws terminal in the box. A record already being drawn on the way to this
// node is not drawn again (a crafted table's cycle); a member may name a later
// record (a record grown in place takes in items folded after it).
// A leaf is drawn at y cut toward zero; a record lays out its members from
// y itself.
void draw_node(DrawContext& ctx, const std::string& terminal, int x, double y, double w, double h, int lead,
               const std::string& side);

// Draws member k (1-based) of the frame's record in the box, or hands it to
// the observer (with y cut toward zero and its top as given).
void draw_member(DrawContext& ctx, const NodeFrame& f, int member, const std::string& terminal, int x, double y,
                 double w, double h, int lead, const std::string& side);

// Member sizes in grid units (1.0 for a real component).
double member_width(const DrawContext& ctx, const NodeFrame& f, int member);
double member_height(const DrawContext& ctx, const NodeFrame& f, int member);

// Lines and dots of a case: coordinates cut toward zero here. A dot sets the
// pen to width 5 first; a line or member after dots sets it back to 0.
struct CaseDrawing {
  DrawContext& ctx;
  bool pen_pending = true;  // pen 0 still to be set before the first line
  void line(double x1, double y1, double x2, double y2);
  void hline(double x1, double x2, double y) { line(x1, y, x2, y); }
  void vline(double x, double y1, double y2) { line(x, y1, x, y2); }
  void dot(double x, double y);
  void pen_width(int width);
  // Ends a group of dots: back to width 0.
  void end_dots();
};

// Draws the members of a record of the symbol in its frame, by the case of
// the symbol: the cases over lists of any length in code, the others from
// their rows.
void draw_pseudo_component(DrawContext& ctx, const std::string& symbol, const NodeFrame& f);

// The row-driven cases: true when the symbol has a row (then it was drawn).
bool draw_case_from_table(DrawContext& ctx, const std::string& symbol, const NodeFrame& f);
