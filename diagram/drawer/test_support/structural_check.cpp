#include "diagram/drawer/test_support/structural_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "base/gbk.h"
#include "base/symbols.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/drawer/drawer_context.h"
#include "diagram/pattern_rule/pattern_block.h"
#include "platform/recording_canvas.h"

namespace {

std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

const std::string kUpU = utf8(u8"∧"), kDownU = utf8(u8"∨"), kCircleU = utf8(u8"○"), kDiscU = utf8(u8"●"),
                  kMiddleU = utf8(u8"◎");

constexpr double kTouch = NetTolerance{}.x;  // pixels: cut coordinates meet real ends within this

using Pt = DrawnPoint;
using Seg = DrawnLine;

// p lies on s, or off it by up to touch_x across and touch_y down.
bool on(Pt p, const Seg& s, double touch_x, double touch_y) {
  const double x0 = std::min(s.a.x, s.b.x) - touch_x, x1 = std::max(s.a.x, s.b.x) + touch_x;
  const double y0 = std::min(s.a.y, s.b.y) - touch_y, y1 = std::max(s.a.y, s.b.y) + touch_y;
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

struct Joins {
  std::vector<int> parent;
  int add() {
    parent.push_back(static_cast<int>(parent.size()));
    return parent.back();
  }
  int find(int i) { return parent[i] == i ? i : parent[i] = find(parent[i]); }
  void join(int a, int b) { parent[find(a)] = find(b); }
};

// What one drawing of the case gave.
struct Drawing {
  std::vector<Seg> segments;
  std::vector<Pt> dots;
  std::map<std::string, Pt> ends;  // terms of the nets notation -> place
  std::vector<std::string> problems;
};

std::vector<std::vector<std::string>> read_nets(const std::string& text) {
  std::vector<std::vector<std::string>> nets;
  std::stringstream all(text);
  std::string one;
  while (std::getline(all, one, ';')) {
    std::stringstream terms(one);
    std::vector<std::string> net;
    std::string term;
    while (terms >> term) net.push_back(term);
    if (!net.empty()) nets.push_back(net);
  }
  return nets;
}

void read_canvas(const RecordingCanvas& canvas, Drawing& d, double x0, double y0, double x1, double y1) {
  int pen = 1;
  auto inside = [&](Pt p) {
    return p.x >= x0 - kTouch && p.x <= x1 + 1 + kTouch && p.y >= y0 - kTouch && p.y <= y1 + 1 + kTouch;
  };
  for (const std::string& call : canvas.calls) {
    std::stringstream in(call);
    std::string word;
    in >> word;
    if (word == "pen") {
      in >> pen;
    } else if (word == "line") {
      Seg s;
      in >> s.a.x >> s.a.y >> s.b.x >> s.b.y;
      if (!inside(s.a) || !inside(s.b)) d.problems.push_back("outside the box: " + call);
      const bool point = s.a.x == s.b.x && s.a.y == s.b.y;
      if (point && pen == 5) {
        d.dots.push_back(s.a);
      } else if (pen == 5) {
        d.problems.push_back("a line with the dot pen: " + call);
      } else if (s.a.x != s.b.x && s.a.y != s.b.y) {
        d.problems.push_back("a slanting line: " + call);
      } else if (!point) {
        d.segments.push_back(s);
      }
    } else {
      d.problems.push_back("unexpected call: " + call);
    }
  }
  if (pen == 5) d.problems.push_back("the pen is left at width 5");
}

std::string nets_text(const std::vector<std::vector<std::string>>& nets) {
  std::string out;
  for (const auto& net : nets) {
    if (!out.empty()) out += "; ";
    for (size_t i = 0; i < net.size(); ++i) out += (i ? " " : "") + net[i];
  }
  return out;
}

struct Orientation {
  std::string glyph;  // GBK end glyph of the terminal the record is drawn by
  int lead = 0;
  std::string side;  // GBK
  std::string name;  // for the problem lines
};

std::vector<Orientation> orientations(const StructuralCase& c) {
  std::vector<Orientation> out;
  if (c.three_terminal_record) {
    for (int lead : {0, 1})
      for (const char* side : {kLeft, kRight})
        out.push_back({kEndMiddle, lead, side, "(" + std::to_string(lead) + ", " + to_utf8(side) + ")"});
    return out;
  }
  const std::vector<std::string> glyphs = c.glyphs.empty() ? std::vector<std::string>{kEndUp, kEndDown} : c.glyphs;
  for (const std::string& g : glyphs) out.push_back({g, 0, "", to_utf8(g)});
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> join_drawn_nets(const std::vector<DrawnLine>& lines,
                                                      const std::vector<DrawnPoint>& dots,
                                                      const std::map<std::string, DrawnPoint>& ends,
                                                      const NetTolerance& t) {
  Joins j;
  std::vector<int> seg_ids, dot_ids;
  std::vector<std::pair<std::string, int>> end_ids;
  for (size_t i = 0; i < lines.size(); ++i) seg_ids.push_back(j.add());
  for (size_t i = 0; i < dots.size(); ++i) dot_ids.push_back(j.add());
  for (const auto& e : ends) end_ids.emplace_back(e.first, j.add());
  for (size_t a = 0; a < lines.size(); ++a)
    for (size_t b = 0; b < lines.size(); ++b)
      if (a != b && (on(lines[a].a, lines[b], t.x, t.y) || on(lines[a].b, lines[b], t.x, t.y)))
        j.join(seg_ids[a], seg_ids[b]);
  auto close = [&](Pt p, Pt q) { return std::fabs(p.x - q.x) <= t.x && std::fabs(p.y - q.y) <= t.y; };
  for (size_t k = 0; k < dots.size(); ++k) {
    for (size_t s = 0; s < lines.size(); ++s)
      if (on(dots[k], lines[s], t.x, t.y)) j.join(dot_ids[k], seg_ids[s]);
    for (size_t e = 0; e < end_ids.size(); ++e)
      if (close(dots[k], ends.at(end_ids[e].first))) j.join(dot_ids[k], end_ids[e].second);
  }
  for (size_t e = 0; e < end_ids.size(); ++e) {
    const Pt p = ends.at(end_ids[e].first);
    for (size_t s = 0; s < lines.size(); ++s)
      if (on(p, lines[s], t.x, t.y)) j.join(end_ids[e].second, seg_ids[s]);
    for (size_t f = e + 1; f < end_ids.size(); ++f)
      if (close(p, ends.at(end_ids[f].first))) j.join(end_ids[e].second, end_ids[f].second);
  }
  std::map<int, std::vector<std::string>> groups;
  for (const auto& [term, id] : end_ids) groups[j.find(id)].push_back(term);
  std::vector<std::vector<std::string>> out;
  for (auto& [root, terms] : groups)
    if (terms.size() > 1) {
      std::sort(terms.begin(), terms.end());
      out.push_back(terms);
    }
  std::sort(out.begin(), out.end());
  return out;
}

MemberEndPlaces member_end_places(const MemberCall& m) {
  MemberEndPlaces p;
  p.left = {static_cast<double>(m.x), m.y + m.h / 2};
  p.right = {m.x + m.w, m.y + m.h / 2};
  p.lead = {m.x + m.w / 2, m.lead == 1 ? m.y + m.h : static_cast<double>(m.y)};
  return p;
}

bool case_record_size(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h, double& nw,
                      double& nh) {
  return case_row_size(symbol, w, h, nw, nh) || pattern_symbol_size(symbol, w, h, nw, nh);
}

StructuralCase structural_case_of_row(const std::string& symbol) {
  StructuralCase c;
  c.symbol = symbol;
  const CaseRowFacts* facts = case_row_facts(symbol);
  const TypeSymbolEntry* entry = find_type_symbol(symbol);
  if (!facts || !entry) return c;
  c.members = facts->members;
  c.three_terminal = facts->three_terminal;
  c.hanging = entry->ends == SymbolEnds::kUpOnly;
  if (c.hanging) c.glyphs = {kEndUp};  // its rule attaches it by that end only
  c.three_terminal_record = facts->layouts;
  c.nets = facts->nets;
  c.size = [symbol](const std::vector<double>& w, const std::vector<double>& h, double& nw, double& nh) {
    case_record_size(symbol, w, h, nw, nh);
  };
  return c;
}

std::vector<std::string> check_case_structure(const StructuralCase& c, unsigned seed, int rounds) {
  std::vector<std::string> problems;
  if (c.members < 1 || !c.size) return {"the case has no members or no size"};
  std::mt19937 random(seed);
  const double steps[] = {1, 1.25, 1.5, 2, 2.5, 3};
  auto pick = [&] { return c.unit_members ? 1.0 : steps[random() % 6]; };
  auto is_three = [&](int k) {
    return std::find(c.three_terminal.begin(), c.three_terminal.end(), k) != c.three_terminal.end();
  };
  std::vector<std::vector<std::string>> expected;
  for (auto net : read_nets(c.nets)) {
    std::sort(net.begin(), net.end());
    if (net.size() > 1) expected.push_back(net);
  }
  std::sort(expected.begin(), expected.end());
  std::vector<std::vector<std::string>> reference;  // without a nets line
  for (int round = 0; round < rounds; ++round) {
    PseudoTable table;
    std::vector<double> w, h;
    TextArray members;
    for (int k = 1; k <= c.members; ++k) {
      PseudoComponent m;
      m.name = "拟组件" + std::to_string(k);
      m.type_symbol = "?";
      m.width = pick();
      m.height = pick();
      w.push_back(m.width);
      h.push_back(m.height);
      table.push_back(m);
      const char* end = is_three(k) ? (c.unit_members ? kEndLeft : (random() % 2 ? kEndLeft : kEndRight))
                                    : (random() % 2 ? kEndUp : kEndDown);
      members.push_back(m.name + end);
    }
    PseudoComponent record;
    record.name = "拟组件" + std::to_string(c.members + 1);
    record.type_symbol = c.symbol;
    record.members = members;
    record.sides = {kLeft, kLeft};
    c.size(w, h, record.width, record.height);
    table.push_back(record);
    const double uw = 160, uh = 112;
    const int X = 50, Y = 40;
    const double W = record.width * uw, H = record.height * uh;
    std::ostringstream sizes;
    for (int k = 0; k < c.members; ++k) sizes << " m" << k + 1 << "=" << w[k] << "x" << h[k];
    for (const Orientation& o : orientations(c)) {
      const std::string where = to_utf8(c.symbol) + " " + o.name + sizes.str() + ": ";
      RecordingCanvas canvas(4000, 4000);
      NodeGroupList groups;
      ComponentList records;
      Drawing d;
      std::function<void(const MemberCall&)> observer = [&](const MemberCall& m) {
        if (m.x < X - kTouch || m.y < Y - kTouch || m.x + m.w > X + W + kTouch || m.y + m.h > Y + H + kTouch)
          d.problems.push_back("member " + std::to_string(m.member) + " outside the box");
        const std::string k = "m" + std::to_string(m.member);
        const MemberEndPlaces places = member_end_places(m);
        const Pt left = places.left, right = places.right;
        if (is_three(m.member)) {
          d.ends[k + kMiddleU] = places.lead;
          if (m.side == kLeft || m.side == kRight) {
            d.ends[k + kCircleU] = m.side == kLeft ? left : right;
            d.ends[k + kDiscU] = m.side == kLeft ? right : left;
          }
        } else {
          const bool own = m.terminal == members[m.member - 1];
          d.ends[own ? k : k + "*"] = left;
          d.ends[own ? k + "*" : k] = right;
        }
      };
      DrawContext ctx{canvas, groups, records, table, 0, {}, {}, &observer, {}, {}};
      ctx.inputs.source_direction = c.source_direction;
      draw_node(ctx, record.name + o.glyph, X, Y, W, H, o.lead, o.side);
      read_canvas(canvas, d, X, Y, X + W, Y + H);
      const Pt box_left{static_cast<double>(X), Y + H / 2}, box_right{X + W, Y + H / 2};
      if (c.three_terminal_record) {
        d.ends[o.side == kLeft ? kCircleU : kDiscU] = box_left;
        d.ends[o.side == kLeft ? kDiscU : kCircleU] = box_right;
        d.ends[kMiddleU] = Pt{X + W / 2, o.lead == 1 ? Y + H : static_cast<double>(Y)};
      } else {
        const bool up = o.glyph == kEndUp;
        d.ends[up ? kUpU : kDownU] = box_left;
        if (!c.hanging) d.ends[up ? kDownU : kUpU] = box_right;
      }
      for (const std::string& p : d.problems) problems.push_back(where + p);
      for (const auto& net : expected)
        for (const std::string& term : net)
          if (!d.ends.count(term)) problems.push_back(where + "no place for " + term);
      const auto found = join_drawn_nets(d.segments, d.dots, d.ends, NetTolerance{});
      if (!expected.empty()) {
        if (found != expected)
          problems.push_back(where + "nets {" + nets_text(found) + "}, expected {" + nets_text(expected) + "}");
      } else if (reference.empty()) {
        // No nets line: say what the drawing connects, to be held against
        // the case's description, and hold the other orientations to it.
        reference = found;
        problems.push_back(where + "no nets line; the drawing connects {" + nets_text(found) + "}");
      } else if (found != reference) {
        problems.push_back(where + "nets {" + nets_text(found) + "} differ from the first orientation's {" +
                           nets_text(reference) + "}");
      }
    }
  }
  return problems;
}
