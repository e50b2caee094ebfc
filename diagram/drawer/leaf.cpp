#include "diagram/drawer/leaf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "model/multimeter_dial.h"
#include "solver/solver.h"

namespace {

constexpr int kBlack = 0;
constexpr int kGrey = 0xC0C0C0;
// The ends a free circuit's mark may stand at, in the order a leaf tries them.
constexpr const char* kTwoEnds[] = {kEndUp, kEndDown};
constexpr const char* kThreeEnds[] = {kEndMiddle, kEndLeft, kEndRight};

bool begins(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

const Component* record_of(DrawContext& ctx, const std::string& item) { return drawer_component(ctx, item); }

const DiagramLeadMark* lead_mark_of(DrawContext& ctx, const std::string& item) { return drawer_lead_mark(ctx, item); }

// The picture of a two-terminal kind whose picture follows the suffix.
int by_suffix(const std::string& suffix, int up, int down) {
  if (suffix == kEndUp) return up;
  if (suffix == kEndDown) return down;
  return 0;
}

// State 0/2, 1 and 3 of a double-throw switch, from a group of three
// pictures: the blade in the middle, then against either contact; flag
// picks between those two (1 selects the first in state 1 and the second in
// state 3).
int by_blade(int state, int group, int flag_valid, int flag) {
  if (state == 0 || state == 2) return group;
  if ((state != 1 && state != 3) || !flag_valid) return 0;
  return (state == 1) == (flag == 1) ? group + 1 : group + 2;
}

bool blade_in_middle(int state) { return state == 0 || state == 2; }

// The multimeter's dial: the record at multimeter_index when that is this
// leaf's multimeter (the build names each part by its id's own name, which
// is the id itself unless it holds a mark); on a diagram of the board, or
// with an index that a crafted file left pointing elsewhere, the leaf's own
// record.
int multimeter_dial(const DiagramDrawInputs& inputs, const std::string& item, const Component* own) {
  const Component* at =
      inputs.multimeter_components ? at_index(*inputs.multimeter_components, inputs.multimeter_index) : nullptr;
  if (at && own_name(at->id) == item) return at->state;
  return own ? own->state : 0;
}

LeafSymbolChoice double_throw_symbol(const std::string& suffix, int state, int cx, int w, int direction,
                                     const std::string& side, const DiagramLeadMark* mark) {
  const int connection = mark ? mark->variant : 0;
  const int pair_end = mark ? mark->circle_end_up : 0;
  const int live_end = mark ? mark->circle_end_down : 0;
  const bool left = side == kLeft, right = side == kRight;
  const bool pair_valid = pair_end == 0 || pair_end == 1, live_valid = live_end == 0 || live_end == 1;
  const bool up = suffix == kEndUp, down = suffix == kEndDown;
  LeafSymbolChoice c{0, 1, cx - w};
  switch (connection) {
    case 0:
      if (direction == 0) {
        c.label_x = cx + 4;
        c.picture = by_blade(state, kPictureThrowPivotAbove, left || right, left ? 1 : 0);
      } else if (direction == 1) {
        c.label_x = cx - 10 - w;
        c.picture = by_blade(state, kPictureThrowPivotBelow, left || right, left ? 1 : 0);
      } else {
        c.has_label = false;
      }
      break;
    case 1: c.picture = by_blade(state, kPictureThrowEndsOnOneWire, 1, 1); break;
    case 2:
      if (up) c.picture = by_blade(state, kPictureThrowPivotToLeftContact, pair_valid, pair_end);
      if (down) c.picture = by_blade(state, kPictureThrowPivotToRightContact, pair_valid, pair_end);
      break;
    case 3: {
      const int against = blade_in_middle(state) ? 0 : 1;
      c.picture =
          by_suffix(suffix, kPictureThrowContactsToLeftLead + against, kPictureThrowContactsToRightLead + against);
      break;
    }
    case 4:
      c.label_x = cx - 10 - w;
      c.picture = by_blade(state, kPictureThrowPivotAbove, pair_valid, pair_end);
      break;
    case 5:
      if (up) c.picture = by_blade(state, kPictureThrowPivotOnLeftLead, live_valid, live_end == 0 ? 1 : 0);
      if (down) c.picture = by_blade(state, kPictureThrowPivotOnRightLead, live_valid, live_end == 0 ? 1 : 0);
      break;
    case 6: c.picture = kPictureThrowPivotToLeftLead + (blade_in_middle(state) ? 0 : 1); break;
    default: c.has_label = false; break;
  }
  return c;
}

LeafSymbolChoice rheostat_symbol(const std::string& suffix, int cx, int w, int direction, const DiagramLeadMark* mark) {
  const int connection = mark ? mark->variant : 0;
  LeafSymbolChoice c{0, 1, cx - w};
  switch (connection) {
    case 0:
      if (direction == 0) c = {kPictureRheostatWiperAbove, 1, cx - 14 - w};
      else if (direction == 1) c = {kPictureRheostatWiperBelow, 1, cx - 2 - w};
      else c.has_label = false;
      break;
    case 1: c.picture = kPictureRheostatWiperToBothEnds; break;
    case 2: c.picture = by_suffix(suffix, kPictureRheostatWiperToLeftEnd, kPictureRheostatWiperToRightEnd); break;
    case 3: c.picture = by_suffix(suffix, kPictureRheostatUpright, kPictureRheostatUpright + 1); break;
    case 4: c.picture = kPictureRheostatWiperAbove; break;
    case 5:
    case 6: c.picture = by_suffix(suffix, kPictureRheostatWiperToLead, kPictureRheostatWiperToLead + 1); break;
    default: break;
  }
  return c;
}

// A free circuit's number, its top-left corner at (x, y).
void write_mark_number(DrawContext& ctx, int number, int x, int y) { ctx.canvas.text(x, y, std::to_string(number)); }

void begin_grey_mark(DrawContext& ctx) {
  set_diagram_pen(ctx.canvas, ctx.pen, 0, kGrey);
  ctx.canvas.set_text_colour(kGrey);
}

void end_grey_mark(DrawContext& ctx) {
  set_diagram_pen(ctx.canvas, ctx.pen, ctx.pen.width, kBlack);
  ctx.canvas.set_text_colour(kBlack);
}

// One mark of a leaf without a third lead; 0 when mark_mode draws none.
int draw_two_end_mark(DrawContext& ctx, int number, bool at_left, int cx, int cy, double w) {
  Canvas& c = ctx.canvas;
  if (ctx.mark_mode == 0) {
    const double base = at_left ? cx - 3 * (w / 8) : cx + 3 * (w / 8);
    const int x0 = to_int(base), xa = to_int(base - 2), xb = to_int(base + 3);
    begin_grey_mark(ctx);
    c.line(x0, cy, x0, cy - 10);
    c.ellipse(xa, cy - 13, xb, cy - 8);
    write_mark_number(ctx, number, xa, cy - 25);
    end_grey_mark(ctx);
    return 1;
  }
  if (ctx.mark_mode == 1) {
    const double base = at_left ? cx - w / 2 : cx + w / 2;
    set_diagram_pen(c, ctx.pen, ctx.pen.width, kBlack);
    c.set_text_colour(kBlack);
    set_diagram_pen_width(c, ctx.pen, 0);
    c.ellipse(to_int(base - 2), cy - 2, to_int(base + 3), cy + 3);
    write_mark_number(ctx, number, to_int(base - 2), cy - 14);
    return 1;
  }
  return 0;
}

// One mark of a leaf with a third lead at end (◎, ○ or ●); 0 when none.
int draw_three_end_mark(DrawContext& ctx, int number, const std::string& end, int cx, int cy, double w, double h,
                        int lead, const std::string& side) {
  Canvas& c = ctx.canvas;
  if (end == kEndMiddle) {
    if (lead != 0 && lead != 1) return 0;
    const double centre = lead == 0 ? cy - h / 3 : cy + h / 3;
    const int ym = to_int(centre);
    begin_grey_mark(ctx);
    c.line(cx, ym, cx + 10, ym);
    c.ellipse(cx + 8, to_int(centre - 2), cx + 13, to_int(centre + 3));
    write_mark_number(ctx, number, cx + 15, ym);
    end_grey_mark(ctx);
    return 1;
  }
  const bool circle = end == kEndLeft;
  const bool below_left = (circle && side == kLeft) || (!circle && side == kRight);
  const bool above_right = (circle && side == kRight) || (!circle && side == kLeft);
  if (!below_left && !above_right) return 0;
  const double base = below_left ? cx - 3 * (w / 8) : cx + 3 * (w / 8);
  const int x0 = to_int(base);
  begin_grey_mark(ctx);
  if (below_left) {
    c.line(x0, cy, x0, cy + 10);
    c.ellipse(to_int(base - 2), cy + 8, to_int(base + 3), cy + 13);
    write_mark_number(ctx, number, to_int(base + 4), cy + 2);
  } else {
    c.line(x0, cy, x0, cy - 10);
    c.ellipse(to_int(base - 2), cy - 13, to_int(base + 3), cy - 8);
    write_mark_number(ctx, number, to_int(base + 4), cy - 16);
  }
  end_grey_mark(ctx);
  return 1;
}

// The numbers of the free circuits that hang at this leaf, each at the first
// leaf that touches its group: the entry is emptied once its mark is drawn.
// The groups are visited in order, and in each the leaf's ends in the order
// they stand there until one draws a mark; only the groups that hold an end
// of the leaf are visited, as the drawing's table lists them. A mark that
// does not draw (a mode without marks, a lead or side that has none) leaves
// nothing drawn, so an end met again later in a group is not tried again.
void draw_free_circuit_marks(DrawContext& ctx, const std::string& terminal, const std::string& item, int cx, int cy,
                             double w, double h, int lead, const std::string& side, bool third_lead) {
  const DiagramDrawLookups& l = drawer_lookups(ctx);
  if (l.attachment_places.empty()) return;
  const std::string glyph = gbk_last_char(terminal);
  struct Place {
    uint32_t group;
    uint32_t place;
    const char* end;
  };
  std::vector<Place> places;
  const char* const* ends = third_lead ? kThreeEnds : kTwoEnds;
  const size_t end_count = third_lead ? 3 : 2;
  for (size_t e = 0; e < end_count; ++e) {
    const auto found = l.attachment_places.find(item + ends[e]);
    if (found == l.attachment_places.end()) continue;
    for (const auto& [group, place] : found->second) places.push_back(Place{group, place, ends[e]});
  }
  std::sort(places.begin(), places.end(),
            [](const Place& a, const Place& b) { return a.group != b.group ? a.group < b.group : a.place < b.place; });
  for (size_t k = 0; k < places.size(); ++k) {
    const uint32_t group = places[k].group;
    if (k > 0 && places[k - 1].group == group) continue;
    for (size_t j = k; j < places.size() && places[j].group == group; ++j) {
      if (ctx.attachment_groups[group].terminals.empty()) break;
      const int number = static_cast<int>(group + 1);
      const int drawn = third_lead ? draw_three_end_mark(ctx, number, places[j].end, cx, cy, w, h, lead, side)
                                   : draw_two_end_mark(ctx, number, glyph == places[j].end, cx, cy, w);
      if (drawn) {
        ctx.attachment_groups[group].terminals.clear();
        break;
      }
    }
  }
}

}  // namespace

LeafSymbolChoice choose_leaf_symbol(const std::string& terminal, int cx, int label_width, int direction,
                                    const std::string& side, const Component* own, const DiagramLeadMark* mark,
                                    const DiagramDrawInputs& inputs) {
  const std::string item = component_of_terminal(terminal);
  const std::string suffix = gbk_last_char(terminal);
  const int state = own ? own->state : 0;
  const int w = label_width;
  const LeafSymbolChoice labelled{0, 1, cx - w};
  auto with = [&](int picture) {
    LeafSymbolChoice c = labelled;
    c.picture = picture;
    return c;
  };
  auto pair = [&](int first) { return with(by_suffix(suffix, first, first + 1)); };
  if (begins(item, "电源")) return {by_suffix(suffix, kPictureSupply, kPictureSupply + 1), 0, 0};
  if (begins(item, "开关")) return with(state == 0 ? kPictureSwitchOpen : state == 1 ? kPictureSwitchClosed : 0);
  if (begins(item, "双掷"))
    return double_throw_symbol(suffix, state, cx, w, direction, side, mark);
  if (begins(item, "电灯") || begins(item, "温变")) return with(kPictureLamp);
  if (begins(item, "电铃")) return with(kPictureBell);
  if ((begins(item, "电阻") && !begins(item, "电阻箱")) || begins(item, "电热烧瓶")) return with(kPictureResistor);
  if (begins(item, "电阻箱")) return with(kPictureResistanceBox);
  if (begins(item, "变阻器")) return rheostat_symbol(suffix, cx, w, direction, mark);
  if (begins(item, "电动机")) return with(kPictureMotor);
  if (begins(item, "电流计") || begins(item, "理想电流计")) return pair(kPictureGalvanometer);
  if (begins(item, "电流表") || begins(item, "理想电流表")) return pair(kPictureAmmeter);
  if (begins(item, "电压表") || begins(item, "理想电压表")) return pair(kPictureVoltmeter);
  if (begins(item, "多用表")) {
    const DialPosition* dial = dial_position(multimeter_dial(inputs, item, own));
    if (!dial) return with(0);
    switch (dial->symbol) {
      case DialSymbol::kEmptyMeter: return pair(kPictureEmptyMeter);
      case DialSymbol::kOhmmeter: return pair(kPictureOhmmeter);
      case DialSymbol::kVoltmeter: return pair(kPictureVoltmeter);
      case DialSymbol::kAmmeter: return pair(kPictureAmmeter);
    }
    return with(0);
  }
  if (begins(item, "二极管")) {
    if (inputs.diagram_source == DiagramSource::kExperimentArea) return pair(kPictureLightEmittingDiode);
    if (inputs.diagram_source == DiagramSource::kBoard) return pair(kPictureDiode);
    return with(0);
  }
  return {};
}

void draw_leaf_symbol(DrawContext& ctx, const std::string& terminal, int cx, int cy, int direction,
                      const std::string& side) {
  const std::string item = component_of_terminal(terminal);
  const Component* own = record_of(ctx, item);
  static const std::string no_label;
  const std::string& label = own ? own->label : no_label;  // not copied: a file's label may be megabytes long
  const int single_byte = own ? own->label_is_ascii : 0;
  set_diagram_pen(ctx.canvas, ctx.pen, ctx.pen.width, kBlack);
  ctx.canvas.set_text_colour(kBlack);
  ctx.font.name = "Arial";
  ctx.font.size = single_byte != 0 ? 11 : 9;
  ctx.canvas.set_font(ctx.font);
  const int label_width = static_cast<int>(std::floor(3.5 * static_cast<double>(label.size())));
  const LeafSymbolChoice choice =
      choose_leaf_symbol(terminal, cx, label_width, direction, side, own, lead_mark_of(ctx, item), ctx.inputs);
  if (choice.has_label) draw_diagram_label(ctx.canvas, ctx.font, label, single_byte, choice.label_x, cy - 26);
  const Picture* picture = ctx.inputs.pictures ? picture_at(*ctx.inputs.pictures, choice.picture) : nullptr;
  if (picture)
    ctx.canvas.draw_picture(*picture, cx - kLeafPictureCentreX, cy - kLeafPictureCentreY, PictureMode::Transparent,
                            0xFFFFFF, kLeafPictureWidth, kLeafPictureHeight);
}

void draw_leaf(DrawContext& ctx, const std::string& terminal, int x, int y, double w, double h, int lead,
               const std::string& side) {
  const std::string item = component_of_terminal(terminal);
  const DiagramLeadMark* mark = lead_mark_of(ctx, item);
  const bool third_lead = mark && mark->variant == 0;
  const int cx = to_int(x + w / 2), cy = to_int(y + h / 2);
  Canvas& c = ctx.canvas;
  set_diagram_pen(c, ctx.pen, 0, kBlack);
  c.line(x, cy, cx - 15, cy);
  c.line(cx + 15, cy, cut_toward_zero(x + w + 1), cy);
  if (third_lead) {
    if (lead == 0) c.line(cx, y, cx, cy - 10);
    else c.line(cx, cut_toward_zero(y + h), cx, cy + 10);
  }
  draw_leaf_symbol(ctx, terminal, cx, cy, lead, side);
  draw_free_circuit_marks(ctx, terminal, item, cx, cy, w, h, lead, side, third_lead);
}
