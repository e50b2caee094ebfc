#include "tools/picture_fragments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <array>
#include <map>
#include <sstream>
#include <tuple>

#include "model/apparatus.h"
#include "model/board_geometry.h"
#include "model/drawing_colours.h"
#include "model/leaf_pictures.h"
#include "model/meters.h"
#include "model/picture_geometry.h"
#include "model/power_supply.h"
#include "platform/pictures.h"
#include "tools/svg_template.h"

namespace pg = picture_geometry;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string n(double v) { return svg_number(v); }

int to_int(const std::string& s, int& v) {
  char* end = nullptr;
  long x = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || *end) return 0;
  v = static_cast<int>(x);
  return 1;
}

int to_double(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end != s.c_str() && !*end;
}

// A point at `angle` degrees (clockwise on the screen from +x) and radius r
// around the centre of the pixel (cx, cy): the drawing code's integer pivot
// names a pixel, whose centre is half a pixel further in.
struct Polar {
  double cx, cy;
  double x(double angle, double r) const { return cx + 0.5 + r * std::cos(angle * kPi / 180); }
  double y(double angle, double r) const { return cy + 0.5 + r * std::sin(angle * kPi / 180); }
};

std::string tick(const Polar& p, double angle, double r1, double r2, double width) {
  return "<line x1='" + n(p.x(angle, r1)) + "' y1='" + n(p.y(angle, r1)) + "' x2='" + n(p.x(angle, r2)) + "' y2='" +
         n(p.y(angle, r2)) + "' stroke-width='" + n(width) + "'/>";
}

std::string label(double x, double y, double size, const std::string& text, const std::string& extra = "") {
  // Text is placed by its centre: the baseline sits a third of the size below.
  return "<text x='" + n(x) + "' y='" + n(y + size * 0.36) + "' font-size='" + n(size) + "' text-anchor='middle'" +
         extra + ">" + text + "</text>";
}

std::string arc_path(const Polar& p, double a1, double a2, double r) {
  int large = std::fabs(a2 - a1) > 180 ? 1 : 0;
  return "M" + n(p.x(a1, r)) + "," + n(p.y(a1, r)) + " A" + n(r) + "," + n(r) + " 0 " + std::to_string(large) + " 1 " +
         n(p.x(a2, r)) + "," + n(p.y(a2, r));
}

std::string fmt_value(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  std::string s = buf;
  if (s.rfind("0.", 0) == 0 && s.size() > 2) s = s.substr(1);  // ".6" as printed on meter faces
  if (s.rfind("-0.", 0) == 0 && s.size() > 3) s = "-" + s.substr(2);
  return s;
}

// A moving-coil meter's scale: `divisions` equal steps over the swing,
// labels every `label_every` steps. Labels are a list of texts placed along
// the outer row and optionally the inner row.
struct ScaleSpec {
  Polar pivot;
  double rest, swing;
  double arc_r;               // the arc the ticks hang from
  double minor, half, major;  // tick lengths inward from the arc
  double outer_r, inner_r;    // label rows
  double font, inner_font;
  double tick_w, major_w;
  int divisions = 30;
  int half_every = 5, major_every = 10;
};

// One row of numbers along a scale's swing: at radius r around the pivot, in
// `size` type, over a scale of `divisions` tick steps.
struct NumberRow {
  Polar pivot;
  double rest, swing;
  double r, size;
  int divisions;
};

NumberRow outer_row(const ScaleSpec& s) { return {s.pivot, s.rest, s.swing, s.outer_r, s.font, s.divisions}; }
NumberRow inner_row(const ScaleSpec& s) { return {s.pivot, s.rest, s.swing, s.inner_r, s.inner_font, s.divisions}; }

// The k-th of `count` numbers spread evenly over the swing, the first at rest
// and the last at full swing.
double number_angle(const NumberRow& row, size_t k, size_t count) { return row.rest + row.swing * k / (count - 1); }

// An empty text leaves its place unnumbered.
std::string number_row(const NumberRow& row, const std::vector<std::string>& texts, const std::string& extra = "") {
  std::string out;
  for (size_t k = 0; k < texts.size(); ++k) {
    if (texts[k].empty()) continue;
    double a = number_angle(row, k, texts.size());
    out += label(row.pivot.x(a, row.r), row.pivot.y(a, row.r), row.size, texts[k], extra);
  }
  return out;
}

// A number's width as drawn, taken a little wide: Liberation Sans's digits
// are 0.556 of the type's size, its point 0.278.
double number_width(const std::string& text, double size) {
  double em = 0;
  for (char c : text) em += c == '.' ? 0.3 : 0.6;
  return em * size;
}

// The texts numbering a row are readable when each reads back as its value,
// |first + k| steps, in at most four characters and each stands apart from
// the next: a third of the type's size between them across, or their whole
// type heights clear of each other up and down (digits fill less than three
// quarters of that height, so clear heights leave a gap too).
bool readable(const std::vector<std::string>& texts, int first, double step, double full, const NumberRow& row) {
  for (size_t k = 0; k < texts.size(); ++k) {
    const std::string& t = texts[k];
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    const double want = std::abs(first + static_cast<int>(k)) * step;
    if (t.empty() || t.size() > 4 || *end || std::fabs(v - want) > full * 1e-9) return false;
  }
  const double gap = row.size / 3;
  for (size_t k = 0; k + 1 < texts.size(); ++k) {
    const double a = number_angle(row, k, texts.size()), b = number_angle(row, k + 1, texts.size());
    const double dx = std::fabs(row.pivot.x(b, row.r) - row.pivot.x(a, row.r));
    const double dy = std::fabs(row.pivot.y(b, row.r) - row.pivot.y(a, row.r));
    const double across = (number_width(texts[k], row.size) + number_width(texts[k + 1], row.size)) / 2;
    if (dx < across + gap && dy < row.size) return false;
  }
  return true;
}

// Numbers a scale row 0..full (or full..0..full each way from a centre zero)
// as a meter maker would: the numbered step is 1, 2, 2.5 or 5 times a power
// of ten and the full scale a whole number of steps. Three to six steps are
// taken before any other count, numbers on tick marks before numbers between
// them, then the fewest steps; the first that is readable on every row given
// (the same scale as drawn in different places) is taken. A range that no
// step numbers readably is refused, naming the range: the picture build
// stops rather than print a scale nobody can read.
int scale_numbers(double full, bool centre_zero, const std::vector<NumberRow>& rows, std::vector<std::string>& texts,
                  std::string& error) {
  const int sides = centre_zero ? 2 : 1;
  int most = 0;  // no more numbered steps than tick divisions
  for (const NumberRow& row : rows) most = most == 0 ? row.divisions : std::min(most, row.divisions);
  struct Choice {
    int other_count, between_ticks, steps;
    double step;
  };
  std::vector<Choice> choices;
  if (std::isfinite(full) && full > 0 && most >= 2 * sides) {
    const int top = static_cast<int>(std::floor(std::log10(full)));
    const int bottom = static_cast<int>(std::floor(std::log10(full / most))) - 1;
    for (int e = bottom; e <= top; ++e)
      for (double d : {1.0, 2.0, 2.5, 5.0}) {
        const double step = d * std::pow(10.0, e);
        const double m = std::round(full / step);
        if (m < 2 || m * sides > most || std::fabs(m * step - full) > full * 1e-9) continue;
        const int steps = static_cast<int>(m);
        int between = 0;
        for (const NumberRow& row : rows) between |= row.divisions % (steps * sides) != 0;
        choices.push_back({steps < 3 || steps > 6, between, steps, step});
      }
  }
  std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
    return std::tie(a.other_count, a.between_ticks, a.steps) < std::tie(b.other_count, b.between_ticks, b.steps);
  });
  for (const Choice& c : choices) {
    const int first = -c.steps * (sides - 1);
    std::vector<std::string> t;
    for (int i = first; i <= c.steps; ++i) t.push_back(fmt_value(full * std::abs(i) / c.steps));
    bool everywhere = true;
    for (const NumberRow& row : rows) everywhere = everywhere && readable(t, first, c.step, full, row);
    if (everywhere) {
      texts = t;
      return 1;
    }
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", full);
  error = std::string("a scale to ") + buf +
          " cannot be numbered readably: no step of 1, 2, 2.5 or 5 times a power of ten makes it a whole number of "
          "steps numbered in at most four characters that stand apart";
  return 0;
}

std::string linear_scale(const ScaleSpec& s, const std::vector<std::string>& outer,
                         const std::vector<std::string>& inner, bool inner_ticks) {
  std::string out = "<g stroke='#151515' stroke-linecap='butt' fill='none'>";
  out += "<path d='" + arc_path(s.pivot, s.rest, s.rest + s.swing, s.arc_r) + "' stroke-width='" + n(s.tick_w) + "'/>";
  if (inner_ticks)
    out += "<path d='" + arc_path(s.pivot, s.rest, s.rest + s.swing, s.arc_r - s.major - 1) + "' stroke-width='" +
           n(s.tick_w) + "'/>";
  for (int i = 0; i <= s.divisions; ++i) {
    double a = s.rest + s.swing * i / s.divisions;
    double len = i % s.major_every == 0 ? s.major : i % s.half_every == 0 ? s.half : s.minor;
    out += tick(s.pivot, a, s.arc_r - len, s.arc_r, i % s.major_every == 0 ? s.major_w : s.tick_w);
  }
  out += "</g><g fill='#151515' stroke='none' font-family='Liberation Sans, Arial, sans-serif'>";
  out += number_row(outer_row(s), outer);
  out += number_row(inner_row(s), inner);
  out += "</g>";
  return out;
}

// The ranges of a double-range meter's scale (amm2, volt2); nullptr for the
// others.
const MeterRanges* double_scale_ranges(const std::string& kind) {
  if (kind == "amm2") return &kDoubleRangeAmmeter;
  if (kind == "volt2") return &kDoubleRangeVoltmeter;
  return nullptr;
}

// The close-up's scale arc and its longest marks; its mirror strip runs
// just inside them.
constexpr double kCloseUpArcRadius = 214, kCloseUpMajorTick = 24;

// The scale's ticks and rows on the meter's face (area) or its close-up.
int face_scale(const std::string& where, ScaleSpec& s, std::string& error) {
  s.rest = pg::kMeterRestAngle;
  s.swing = pg::kMeterSwing;
  if (where == "area") {
    s.pivot = {pg::kMeterPivotX, pg::kMeterPivotY};
    s.arc_r = 70;
    s.minor = 5;
    s.half = 6;
    s.major = 8;
    s.outer_r = 78;
    s.inner_r = 57;
    s.font = 8;
    s.inner_font = 6.5;
    s.tick_w = 1.0;
    s.major_w = 1.3;
  } else if (where == "closeup") {
    s.pivot = {pg::kCloseUpPivotX, pg::kCloseUpPivotY};
    s.arc_r = kCloseUpArcRadius;
    s.minor = 11;
    s.half = 17;
    s.major = kCloseUpMajorTick;
    s.outer_r = 231;
    s.inner_r = 177;
    s.font = 21;
    s.inner_font = 16;
    s.tick_w = 1.6;
    s.major_w = 2.6;
  } else {
    error = "meter_scale: area or closeup";
    return 0;
  }
  return 1;
}

// A meter's outer or inner row as on its face and on its close-up: a range is
// numbered alike on both, so it is numbered only as both can print it.
std::vector<NumberRow> face_and_closeup_rows(bool outer) {
  std::vector<NumberRow> rows;
  for (const char* where : {"area", "closeup"}) {
    ScaleSpec s{};
    std::string unused;
    face_scale(where, s, unused);
    rows.push_back(outer ? outer_row(s) : inner_row(s));
  }
  return rows;
}

// A double-range meter's scale: the large range numbered outside, the small
// one inside, over the same ticks.
int double_range_scale(const ScaleSpec& s, double small, double large, std::string& out, std::string& error) {
  std::vector<std::string> outer, inner;
  if (!scale_numbers(large, false, face_and_closeup_rows(true), outer, error) ||
      !scale_numbers(small, false, face_and_closeup_rows(false), inner, error))
    return 0;
  out = linear_scale(s, outer, inner, true);
  return 1;
}

// The meter kinds' scales, numbered from the meters' own ranges: galv
// (centre zero, in milliamperes of a new galvanometer's full scale), amm1 /
// volt1 (only the zero numbered, the range is set by the pupil), amm2 and
// volt2 (the large range outside, the small one inside).
int meter_scale_for(const std::string& kind, ScaleSpec s, std::string& out, std::string& error) {
  std::vector<std::string> none;
  if (const MeterRanges* ranges = double_scale_ranges(kind)) {
    if (!double_range_scale(s, ranges->small, ranges->large, out, error)) {
      error = "meter_scale " + kind + ": " + error;
      return 0;
    }
  } else if (kind == "galv") {
    std::vector<std::string> numbers;
    if (!scale_numbers(kGalvanometerFullScale * 1000, true, face_and_closeup_rows(true), numbers, error)) {
      error = "meter_scale galv: " + error;
      return 0;
    }
    out = linear_scale(s, numbers, none, false);
    // The galvanometer marks its sides with - and + beyond the ends.
    double r = s.outer_r;
    out += "<g fill='#151515' font-family='Liberation Sans, Arial, sans-serif'>" +
           label(s.pivot.x(s.rest - 9, r), s.pivot.y(s.rest - 9, r), s.font * 1.2, "&#8722;") +
           label(s.pivot.x(s.rest + s.swing + 9, r), s.pivot.y(s.rest + s.swing + 9, r), s.font * 1.2, "+") + "</g>";
  } else if (kind == "amm1" || kind == "volt1") {
    out = linear_scale(s, {"0", "", "", "", "", "", ""}, none, false);
  } else {
    error = "unknown meter scale " + kind;
    return 0;
  }
  return 1;
}

int meter_scale(const std::vector<std::string>& a, std::string& out, std::string& error) {
  if (a.size() != 2) {
    error = "meter_scale takes area|closeup and a kind";
    return 0;
  }
  ScaleSpec s;
  if (!face_scale(a[0], s, error)) return 0;
  return meter_scale_for(a[1], s, out, error);
}

// The label under a meter's plus post (small: the middle post, large: the
// right one): a double-range meter's posts carry their ranges, as the hit
// test reads them; a single-range meter has only the right one, marked +.
int meter_post(const std::vector<std::string>& a, std::string& out, std::string& error) {
  if (a.size() != 2 || (a[1] != "small" && a[1] != "large")) {
    error = "meter_post takes a meter scale and small|large";
    return 0;
  }
  const bool small = a[1] == "small";
  if (const MeterRanges* ranges = double_scale_ranges(a[0])) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", small ? ranges->small : ranges->large);
    out = buf;
  } else if (a[0] == "galv" || a[0] == "amm1" || a[0] == "volt1") {
    out = small ? "" : "+";
  } else {
    error = "unknown meter scale " + a[0];
    return 0;
  }
  return 1;
}

// The multimeter's scales: the ohm scale on top (reversed: infinity at rest,
// 0 at full swing, the centre value halfway), the linear DC scale beneath.
int multimeter_scale(const std::vector<std::string>& a, std::string& out, std::string& error) {
  if (a.size() != 1 || (a[0] != "area" && a[0] != "window")) {
    error = "multimeter_scale area|window";
    return 0;
  }
  bool window = a[0] == "window";
  Polar p = window ? Polar{pg::kWindowPivotX, pg::kWindowPivotY} : Polar{pg::kMultimeterPivotX, pg::kMultimeterPivotY};
  // The window is the body enlarged, as far as its needle is longer.
  double k = window ? static_cast<double>(pg::kWindowNeedleLength) / pg::kMultimeterNeedleLength : 1;
  double rest = pg::kMultimeterRestAngle, swing = pg::kMultimeterSwing;
  double ohm_r = (window ? 178 : 58);
  double dc_r = (window ? 146 : 49);
  double tw = window ? 1.4 : 0.6;
  std::string s = "<g stroke='#111' fill='none' stroke-linecap='butt'>";
  // Ohm arc, green like the ohm scales of real multimeters.
  s += "<path d='" + arc_path(p, rest, rest + swing, ohm_r) + "' stroke='#1c6b2c' stroke-width='" + n(tw) + "'/>";
  const double centre = pg::kMultimeterOhmCentre;
  const double ohm_marks[] = {0,  1,  2,  3,  4,  5,   6,   8,   10,  12,  15,   20,
                              25, 30, 40, 50, 70, 100, 150, 200, 300, 500, 1000, 2000};
  const double ohm_labels[] = {0, 5, 10, 20, 50, 100, 200};
  auto ohm_angle = [&](double r) { return rest + swing * centre / (r + centre); };
  for (double r : ohm_marks) {
    bool big = false;
    for (double l : ohm_labels) big |= l == r;
    s += "<g stroke='#1c6b2c'>" + tick(p, ohm_angle(r), ohm_r, ohm_r + (big ? 6 : 3.5) * k, big ? tw * 1.6 : tw) +
         "</g>";
  }
  s += tick(p, rest, ohm_r, ohm_r + 6 * k, tw * 1.6);
  // DC scale: 50 steps, numbers 0..10, 0..50, 0..250 (window) or 0..10 (body).
  constexpr int kDcDivisions = 50;
  s += "<path d='" + arc_path(p, rest, rest + swing, dc_r) + "' stroke-width='" + n(tw) + "'/>";
  for (int i = 0; i <= kDcDivisions; ++i) {
    double len = (i % 5 == 0 ? 5.5 : 3) * k;
    s += tick(p, rest + swing * i / kDcDivisions, dc_r, dc_r + len, i % 5 == 0 ? tw * 1.5 : tw);
  }
  s += "</g><g stroke='none' font-family='Liberation Sans, Arial, sans-serif'>";
  double f = window ? 15 : 5.5;
  for (double r : ohm_labels) {
    double ang = ohm_angle(r);
    s += label(p.x(ang, ohm_r + 11 * k), p.y(ang, ohm_r + 11 * k), f, fmt_value(r), " fill='#1c6b2c'");
  }
  s += label(p.x(rest, ohm_r + 11 * k), p.y(rest, ohm_r + 11 * k), f * 1.2, "&#8734;", " fill='#1c6b2c'");
  s += label(p.x(rest - 7, ohm_r), p.y(rest - 7, ohm_r), f * 1.1, "&#937;", " fill='#1c6b2c' font-weight='bold'");
  auto dc_row = [&](double full, double r, double size) {
    const NumberRow row{p, rest, swing, r, size, kDcDivisions};
    std::vector<std::string> numbers;
    if (!scale_numbers(full, false, {row}, numbers, error)) {
      error = "multimeter_scale: " + error;
      return 0;
    }
    s += number_row(row, numbers, " fill='#111'");
    return 1;
  };
  if (window) {
    if (!dc_row(250, dc_r - 15, 13) || !dc_row(10, dc_r - 38, 13)) return 0;
    s += label(p.x(200, dc_r - 10), p.y(200, dc_r - 10), 13, "V·mA", " fill='#111' font-weight='bold'");
  } else {
    if (!dc_row(10, dc_r - 6, 4.6)) return 0;
  }
  s += "</g>";
  out = s;
  return 1;
}

// A binding post seen a little from above, its screw hole centred on the
// pixel (x, y) where wires attach: style brass, red, black or nickel.
int post(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int x = 0, y = 0;
  double scale = 1;
  if (a.size() < 3 || a.size() > 4 || !to_int(a[0], x) || !to_int(a[1], y) ||
      (a.size() == 4 && !to_double(a[3], scale))) {
    error = "post x y style [scale]";
    return 0;
  }
  static const std::map<std::string, std::array<const char*, 4>> styles = {
      // cap light, cap mid, cap dark, base
      {"brass", {"#f3dc8e", "#c9a040", "#7a5a18", "#b08a38"}},
      {"red", {"#f07a6a", "#c8261c", "#6e0c08", "#b08a38"}},
      {"black", {"#777", "#2a2a2a", "#050505", "#b08a38"}},
      {"nickel", {"#f2f2f2", "#b8bcc0", "#5c6066", "#9ca0a4"}},
  };
  auto it = styles.find(a[2]);
  if (it == styles.end()) {
    error = "post style " + a[2];
    return 0;
  }
  const auto& c = it->second;
  double cx = x + 0.5, cy = y + 0.5, r = 7 * scale;
  std::string id = "p" + std::to_string(x) + "_" + std::to_string(y) + a[2];
  std::ostringstream s;
  s << "<g><defs><radialGradient id='" << id << "' cx='0.35' cy='0.3' r='0.8'>"
    << "<stop offset='0' stop-color='" << c[0] << "'/><stop offset='0.55' stop-color='" << c[1]
    << "'/><stop offset='1' stop-color='" << c[2]
    << "'/></radialGradient></defs>"
    // shadow and hexagonal base nut
    << "<ellipse cx='" << n(cx + 1.5 * scale) << "' cy='" << n(cy + 5 * scale) << "' rx='" << n(r * 1.25) << "' ry='"
    << n(r * 0.65) << "' fill='#000' fill-opacity='0.25'/>"
    << "<path d='M" << n(cx - r * 1.15) << "," << n(cy + 1 * scale) << " l" << n(r * 0.55) << "," << n(-r * 0.45)
    << " h" << n(r * 1.2) << " l" << n(r * 0.55) << "," << n(r * 0.45) << " v" << n(3 * scale) << " l" << n(-r * 0.55)
    << "," << n(r * 0.45) << " h" << n(-r * 1.2) << " l" << n(-r * 0.55) << "," << n(-r * 0.45) << " z' fill='" << c[3]
    << "' stroke='#4a3a18' stroke-width='0.6'/>"
    // knurled cap
    << "<circle cx='" << n(cx) << "' cy='" << n(cy) << "' r='" << n(r) << "' fill='url(#" << id << ")' stroke='" << c[2]
    << "' stroke-width='0.8'/>"
    << "<circle cx='" << n(cx) << "' cy='" << n(cy) << "' r='" << n(r * 0.62) << "' fill='none' stroke='" << c[2]
    << "' stroke-opacity='0.45' stroke-width='0.6'/>"
    // the screw hole: the one flat colour of every post, centred on (x, y)
    << "<circle cx='" << n(cx) << "' cy='" << n(cy) << "' r='1.9' fill='#201a14'/></g>";
  out = s.str();
  return 1;
}

// The test stand's centimetre ruler: marks every cm from the ruler's zero,
// longer every 5 cm, numbered every 10 cm, between x0 and x1 at rows y..y+h.
int stand_ruler(const std::vector<std::string>& a, std::string& out, std::string& error) {
  double x0 = 0, x1 = 0, y = 0;
  if (a.size() != 3 || !to_double(a[0], x0) || !to_double(a[1], x1) || !to_double(a[2], y)) {
    error = "stand_ruler x0 x1 y";
    return 0;
  }
  std::string s = "<g stroke='#1a1a1a' stroke-width='0.8'>";
  std::string t = "<g fill='#1a1a1a' font-family='Liberation Sans, Arial, sans-serif'>";
  for (int cm = -40; cm <= 100; ++cm) {
    // Mark cm sits where a contact stands cm centimetres from the zero; the
    // half pixel puts it on the pixel column the clip's contact is drawn in.
    double x = pg::kStandRulerZeroX + 0.5 + cm * pg::kStandPixelsPerCm;
    if (x < x0 || x > x1) continue;
    double len = cm % 10 == 0 ? 8 : cm % 5 == 0 ? 6 : 3.5;
    s += "<line x1='" + n(x) + "' y1='" + n(y) + "' x2='" + n(x) + "' y2='" + n(y + len) + "'/>";
    if (cm % 10 == 0 && cm >= 0) t += label(x, y + 12.5, 6.5, std::to_string(cm));
  }
  out = s + "</g>" + t + "</g>";
  return 1;
}

// The flask thermometer's marks: every 2 degrees, long every 10, at the row
// the program's liquid column reaches for that temperature.
int flask_thermometer(const std::vector<std::string>& a, std::string& out, std::string& error) {
  double x = 0;
  if (a.size() != 1 || !to_double(a[0], x)) {
    error = "flask_thermometer x";
    return 0;
  }
  std::string s = "<g stroke='#222'>";
  std::string t = "<g fill='#222' font-family='Liberation Sans, Arial, sans-serif'>";
  for (int deg = 0; deg <= pg::kFlaskScaleTop; deg += 2) {
    double y = pg::kFlaskZeroRow - deg * pg::kFlaskPixelsPerDegree + 0.5;
    bool ten = deg % 10 == 0;
    double len = ten ? 5 : 2.5;
    s += "<line x1='" + n(x) + "' y1='" + n(y) + "' x2='" + n(x + len) + "' y2='" + n(y) + "' stroke-width='" +
         (ten ? "1" : "0.6") + "'/>";
    if (deg % 20 == 0) t += label(x + 11, y, 5.5, std::to_string(deg));
  }
  out = s + "</g>" + t + "</g>";
  return 1;
}

// A magnifier band: base..base+12 degrees at 10 px per degree, the base
// the magnifier gives the band.
int magnifier_scale(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int band = 0;
  if (a.size() != 1 || !to_int(a[0], band) || band < 1 || band > kFlaskMagnifierBands) {
    error = "magnifier_scale band";
    return 0;
  }
  const int base = static_cast<int>(flask_magnifier_base(band));
  std::string s = "<g stroke='#222'>";
  std::string t = "<g fill='#111' font-family='Liberation Sans, Arial, sans-serif' font-weight='bold'>";
  for (int tenth = -20; tenth <= 130; tenth += 2) {
    double y = pg::kMagnifierBaseRow - tenth * pg::kMagnifierPixelsPerDegree / 10 + 0.5;
    if (y < 2 || y > 148) continue;
    bool whole = tenth % 10 == 0, five = tenth % 50 == 0;
    double len = five ? 11 : whole ? 8 : 4;
    s += "<line x1='" + n(pg::kMagnifierLiquidX - 2 - len) + "' y1='" + n(y) + "' x2='" + n(pg::kMagnifierLiquidX - 2) +
         "' y2='" + n(y) + "' stroke-width='" + n(whole ? 1.2 : 0.7) + "'/>";
    if (whole && (tenth / 10) % 2 == 0) t += label(55, y, 10, std::to_string(base + tenth / 10));
  }
  out = s + "</g>" + t + "</g>";
  return 1;
}

// The digit ring of a resistance-box knob: digit d at the bottom, the
// following digits counter-clockwise in 36-degree steps.
int knob_digits(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int d = 0;
  double cx = 0, cy = 0, r = 0, size = 0;
  if (a.size() != 5 || !to_int(a[0], d) || !to_double(a[1], cx) || !to_double(a[2], cy) || !to_double(a[3], r) ||
      !to_double(a[4], size)) {
    error = "knob_digits digit cx cy r size";
    return 0;
  }
  std::string s;
  for (int k = 0; k < 10; ++k) {
    // Counter-clockwise on the screen from straight below.
    double ang = 90 - 36.0 * k;
    double x = cx + r * std::cos(ang * kPi / 180), y = cy + r * std::sin(ang * kPi / 180);
    s += label(x, y, size, std::to_string((d + k) % 10));
  }
  out = s;
  return 1;
}

// A dial position's caption on the selector ring and its colour, from the
// dial's table: "OFF" where the dial starts, a dot for the other positions
// without a reading, an ohm range by its factor, a voltage range by its full
// scale in volts, a current range by its full scale in milliamperes ("1m")
// or amperes ("1A"). An ohm range's factor times the ohm scale's centre
// value is the range's internal resistance, so the scale reads ohms on
// every range.
std::pair<std::string, const char*> selector_caption(const DialPosition& p) {
  switch (p.range) {
    case DialRange::kNoReading:
      return p.position == 1 ? std::pair<std::string, const char*>{"OFF", "#dddddd"} : std::pair{"·", "#888"};
    case DialRange::kOhms: {
      const double factor = p.internal_resistance / pg::kMultimeterOhmCentre;
      return {"×" + (factor >= 1000 ? fmt_value(factor / 1000) + "k" : fmt_value(factor)), "#1c6b2c"};
    }
    case DialRange::kVolts: return {fmt_value(p.full_scale), "#b01818"};
    case DialRange::kAmperes:
      return {p.full_scale < 1 ? fmt_value(p.full_scale * 1000) + "m" : fmt_value(p.full_scale) + "A", "#1a3a9a"};
  }
  return {"", ""};
}

// The selector ring of the multimeter: the twenty dial positions' captions
// around the knob, position 1 at the top and the others clockwise.
int selector_ring(const std::vector<std::string>& a, std::string& out, std::string& error) {
  double cx = 0, cy = 0, r = 0, size = 0;
  if (a.size() != 4 || !to_double(a[0], cx) || !to_double(a[1], cy) || !to_double(a[2], r) || !to_double(a[3], size)) {
    error = "selector_ring cx cy r size";
    return 0;
  }
  std::string s;
  for (int k = 0; k < kDialPositionCount; ++k) {
    double ang = -90 + 18.0 * k;
    double x = cx + r * std::cos(ang * kPi / 180), y = cy + r * std::sin(ang * kPi / 180);
    const auto [caption, colour] = selector_caption(kDialPositions[k]);
    s += label(x, y, size, caption, std::string(" fill='") + colour + "'");
  }
  out = s;
  return 1;
}

// A run of swatches filling w x h: the colour bar the settings panel picks
// the drawing colour from.
int colour_bar(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int w = 0, h = 0;
  if (a.size() != 2 || !to_int(a[0], w) || !to_int(a[1], h)) {
    error = "colour_bar w h";
    return 0;
  }
  const auto& top = kColourBarTopRow;
  const auto& bottom = kColourBarBottomRow;
  std::string s;
  for (int row = 0; row < kColourBarRows; ++row)
    for (int c = 0; c < kColourBarColumns; ++c) {
      const ColourBarSwatch r = colour_bar_swatch(row, c, w, h);
      s += "<rect x='" + std::to_string(r.left) + "' y='" + std::to_string(r.top) + "' width='" +
           std::to_string(r.right - r.left) + "' height='" + std::to_string(r.bottom - r.top) + "' fill='" +
           (row ? bottom[c] : top[c]) + "'/>";
    }
  out = s;
  return 1;
}

// The ground of a window's palette labels as an SVG colour: "palette" the
// main window's grey-green, "board" the board's blue.
int window_ground(const std::vector<std::string>& a, std::string& out, std::string& error) {
  const GroundColour* ground = nullptr;
  if (a.size() == 1 && a[0] == "palette") ground = &kPaletteGround;
  if (a.size() == 1 && a[0] == "board") ground = &kBoardBoxGround;
  if (!ground) {
    error = "window_ground palette|board";
    return 0;
  }
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", ground->red, ground->green, ground->blue);
  out = text;
  return 1;
}

// Closely wound wire: vertical strokes every `pitch` px over a rectangle
// (QtSvg draws no patterns, so a winding is spelled out).
int winding(const std::vector<std::string>& a, std::string& out, std::string& error) {
  double x = 0, y = 0, w = 0, h = 0, pitch = 0, width = 0;
  if (a.size() != 7 || !to_double(a[0], x) || !to_double(a[1], y) || !to_double(a[2], w) || !to_double(a[3], h) ||
      !to_double(a[4], pitch) || !to_double(a[6], width) || pitch <= 0) {
    error = "winding x y w h pitch colour width";
    return 0;
  }
  std::string d;
  for (double px = x + pitch / 2; px < x + w; px += pitch)
    d += "M" + n(px) + "," + n(y) + "l" + n(pitch * 0.35) + "," + n(h);
  out = "<path d='" + d + "' stroke='" + a[5] + "' stroke-width='" + n(width) + "' fill='none'/>";
  return 1;
}

// A battery holder with n dry cells in series, each in a slot of the
// program's cell width; orientation 0 has the positive end on the left. The
// holder's end posts sit on the picture's edges where the wires attach.
int dry_cells(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int count = 0, orient = 0;
  if (a.size() != 2 || !to_int(a[0], count) || !to_int(a[1], orient) || count < 1 || count > kMostDryCells) {
    error = "dry_cells n orientation";
    return 0;
  }
  const double w = static_cast<double>(kDryCellPictureWidth) * count;
  std::string s = "<rect x='0.5' y='3' width='" + n(w - 1) +
                  "' height='29' rx='3' fill='url(#tray)' stroke='#111' stroke-width='0.8'/>";
  const double len = (w - 14) / count;
  for (int k = 0; k < count; ++k) {
    double x0 = 7 + k * len, x1 = x0 + len - 1;
    bool plus_left = orient == 0;
    double nub_x = plus_left ? x0 : x1 - 4;
    double body0 = plus_left ? x0 + 4 : x0, body1 = plus_left ? x1 : x1 - 4;
    s += "<rect x='" + n(nub_x) +
         "' y='13' width='4' height='8' rx='1' fill='url(#nub)' stroke='#555' stroke-width='0.5'/>";
    s += "<rect x='" + n(body0) + "' y='5' width='" + n(body1 - body0) +
         "' height='24' rx='2.5' fill='url(#cellJacket)' stroke='#3a0a06' stroke-width='0.7'/>";
    double band0 = body0 + (body1 - body0) * 0.28;
    s += "<rect x='" + n(band0) + "' y='5.4' width='" + n((body1 - body0) * 0.44) +
         "' height='23.2' fill='url(#cellBand)'/>";
    double cx = (body0 + body1) / 2;
    s += "<text x='" + n(cx) +
         "' y='20' font-size='7.5' font-family='Liberation Sans, Arial, sans-serif' "
         "font-weight='bold' fill='#a01010' text-anchor='middle'>" +
         n(kDryCellVolts) + "V</text>";
    double plus_x = plus_left ? body0 + 5 : body1 - 5;
    s += "<text x='" + n(plus_x) +
         "' y='20' font-size='9' font-family='Liberation Sans, Arial, sans-serif' "
         "font-weight='bold' fill='#fff' text-anchor='middle'>+</text>";
    s += "<rect x='" + n(body0) + "' y='7' width='" + n(body1 - body0) + "' height='3' fill='#fff' opacity='0.3'/>";
  }
  s += "<rect x='0.5' y='10' width='5' height='14' fill='url(#brassBar)'/>";
  s += "<rect x='" + n(w - 5.5) + "' y='10' width='5' height='14' fill='url(#brassBar)'/>";
  out = s + "${@post 2 17 " + std::string(orient == 0 ? "red" : "black") + " 0.6}${@post " +
        std::to_string(static_cast<int>(w) - 3) + " 17 " + (orient == 0 ? "black" : "red") + " 0.6}";
  return 1;
}

// One to three lead-acid cells in a row going back and to the right, seen
// from above the front-left corner. The cells are joined in series by lead
// straps; the posts stand where the wires attach to this supply.
int lead_cells(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int count = 0, orient = 0;
  if (a.size() != 2 || !to_int(a[0], count) || !to_int(a[1], orient) || count < 1 || count > kMostLeadAcidCells ||
      (orient != 0 && orient != 1)) {
    error = "lead_cells n orientation";
    return 0;
  }
  struct P {
    double x, y;
  };
  static const P left[2][3] = {{{38, 48}, {61, 34}, {84, 21}}, {{39, 51}, {62, 37}, {85, 23}}};
  static const P right[2][3] = {{{115, 60}, {138, 47}, {161, 33}}, {{116, 63}, {137, 49}, {160, 36}}};
  const P depth{23, -13.5}, half{10.6, -6.2};
  const double tall = 122;
  auto pt = [](P p) { return n(p.x) + "," + n(p.y); };
  auto quad = [&](P a1, P a2, P a3, P a4, const std::string& fill) {
    return "<path d='M" + pt(a1) + " L" + pt(a2) + " L" + pt(a3) + " L" + pt(a4) + " Z' fill='" + fill +
           "' stroke='#101010' stroke-width='0.8' stroke-linejoin='round'/>";
  };
  std::string s;
  for (int k = count - 1; k >= 0; --k) {
    P l{left[orient][0].x + k * depth.x, left[orient][0].y + k * depth.y};
    P r{right[orient][0].x + k * depth.x, right[orient][0].y + k * depth.y};
    P u{r.x - l.x, r.y - l.y};
    P A{l.x - 0.22 * u.x, l.y - 0.22 * u.y}, B{r.x + 0.22 * u.x, r.y + 0.22 * u.y};
    P Af{A.x - half.x, A.y - half.y}, Ab{A.x + half.x, A.y + half.y};
    P Bf{B.x - half.x, B.y - half.y}, Bb{B.x + half.x, B.y + half.y};
    auto down = [&](P p, double h) { return P{p.x, p.y + h}; };
    s += quad(Af, Bf, down(Bf, tall), down(Af, tall), "url(#caseFront)");
    // the plates seen through the case, and the electrolyte level
    for (int plate = 1; plate <= 9; ++plate) {
      double t = plate / 10.0;
      P top{Af.x + (Bf.x - Af.x) * t, Af.y + (Bf.y - Af.y) * t + 16};
      s += "<path d='M" + pt(top) + " l0," + n(tall - 26) + "' stroke='#4a5a54' stroke-width='2.2' opacity='0.7'/>";
    }
    s += "<path d='M" + pt(down(Af, 14)) + " L" + pt(down(Bf, 14)) +
         "' stroke='#9ab8a8' stroke-width='1.2' opacity='0.8'/>";
    s += quad(Bf, Bb, down(Bb, tall), down(Bf, tall), "url(#caseSide)");
    s += quad(Af, Bf, Bb, Ab, "url(#lidTop)");
    // vent plug in the middle of the lid
    P m{(A.x + B.x) / 2, (A.y + B.y) / 2};
    s += "<ellipse cx='" + n(m.x) + "' cy='" + n(m.y) +
         "' rx='5' ry='3' fill='#d8c070' stroke='#6a5a20' stroke-width='0.6'/>";
    P label{(Af.x + Bf.x) / 2, (Af.y + Bf.y) / 2 + 70};
    s += "<text x='" + n(label.x) + "' y='" + n(label.y) +
         "' font-size='11' font-family='Liberation Sans, Arial, sans-serif' "
         "font-weight='bold' fill='#e8e8e8' text-anchor='middle' transform='rotate(8.9 " +
         pt(label) + ")'>" + n(kLeadAcidCellVolts) + "V</text>";
  }
  // Series straps: the cells' polarities alternate along the row.
  auto strap = [&](P p, P q) {
    return "<path d='M" + pt({p.x + 0.5, p.y + 0.5}) + " L" + pt({q.x + 0.5, q.y + 0.5}) +
           "' stroke='url(#leadStrap)' stroke-width='6' stroke-linecap='round'/>";
  };
  std::string posts;
  for (int k = 0; k < count; ++k) {
    bool right_positive = (k % 2 == 0) == (orient == 0);
    P l = left[orient][k], r = right[orient][k];
    posts += "${@post " + std::to_string(static_cast<int>(l.x)) + " " + std::to_string(static_cast<int>(l.y)) + " " +
             (right_positive ? "black" : "red") + "}";
    posts += "${@post " + std::to_string(static_cast<int>(r.x)) + " " + std::to_string(static_cast<int>(r.y)) + " " +
             (right_positive ? "red" : "black") + "}";
    if (k >= 1)
      s += k % 2 == 1 ? strap(left[orient][k - 1], left[orient][k]) : strap(right[orient][k - 1], right[orient][k]);
  }
  out = s + posts;
  return 1;
}

// The close-up face's mirror strip: an arc just inside the marks.
int closeup_mirror(const std::vector<std::string>& a, std::string& out, std::string& error) {
  if (!a.empty()) {
    error = "closeup_mirror takes nothing";
    return 0;
  }
  Polar p{pg::kCloseUpPivotX, pg::kCloseUpPivotY};
  out = arc_path(p, pg::kMeterRestAngle - 4, pg::kMeterRestAngle + pg::kMeterSwing + 4,
                 kCloseUpArcRadius - kCloseUpMajorTick - 8);
  return 1;
}

// Schematic symbols in the national-standard style, drawn in a 26 x 18 box
// with their leads along the middle row (y 9): the palette buttons show
// them beside the kind's name.
int schematic_symbol(const std::vector<std::string>& a, std::string& out, std::string& error) {
  static const std::map<std::string, std::string> symbols = {
      {"source",
       "<path d='M1,9 H11 M15,9 H25'/><path d='M11,2 V16' stroke-width='1.6'/><path d='M15,5 V13' stroke-width='2.6'/>"},
      {"switch",
       "<path d='M1,9 H7 M19,9 H25 M7,9 L18,3'/><circle cx='7' cy='9' r='1.3' fill='#000'/><circle cx='19' cy='9' r='1.3' fill='#fff'/>"},
      {"double_throw",
       "<path d='M1,9 H6 M6,9 L18,4 M19,4 H25 M19,14 H25'/><circle cx='6' cy='9' r='1.3' fill='#000'/><circle cx='19' cy='4' r='1.3' fill='#fff'/><circle cx='19' cy='14' r='1.3' fill='#fff'/>"},
      {"lamp",
       "<path d='M1,9 H7 M19,9 H25'/><circle cx='13' cy='9' r='6' fill='#fff'/><path d='M8.8,4.8 L17.2,13.2 M17.2,4.8 L8.8,13.2'/>"},
      {"thermal_lamp",
       "<path d='M1,9 H7 M19,9 H25'/><circle cx='13' cy='9' r='6' fill='#fff'/><path d='M8.8,4.8 L17.2,13.2 M17.2,4.8 L8.8,13.2 M5,16 L21,2 L24,2'/>"},
      {"bell", "<path d='M1,14 H9 V11 M17,11 V14 H25'/><path d='M7,11 A6,6 0 0 1 19,11 Z' fill='#fff'/>"},
      {"resistor", "<path d='M1,9 H6 M20,9 H25'/><rect x='6' y='5.5' width='14' height='7' fill='#fff'/>"},
      {"resistance_box",
       "<path d='M1,9 H6 M20,9 H25'/><rect x='6' y='5.5' width='14' height='7' fill='#fff'/><path d='M5,15 L20,2'/><path d='M20,2 L16.5,3 M20,2 L19.3,5.5'/>"},
      {"rheostat",
       "<path d='M1,9 H6 M20,9 H25'/><rect x='6' y='6' width='14' height='6' fill='#fff'/><path d='M13,1 V5.5 M11,3 L13,5.8 L15,3'/><path d='M13,1 H24 V9'/>"},
      {"motor",
       "<path d='M1,9 H7 M19,9 H25'/><circle cx='13' cy='9' r='6' fill='#fff'/><text x='13' y='12.2' font-size='9' text-anchor='middle' stroke='none' fill='#000'>M</text>"},
      {"galvanometer",
       "<path d='M1,9 H7 M19,9 H25'/><circle cx='13' cy='9' r='6' fill='#fff'/><text x='13' y='12.2' font-size='9' text-anchor='middle' stroke='none' fill='#000'>G</text>"},
      {"ammeter",
       "<path d='M1,9 H7 M19,9 H25'/><circle cx='13' cy='9' r='6' fill='#fff'/><text x='13' y='12.2' font-size='9' text-anchor='middle' stroke='none' fill='#000'>A</text>"},
      {"voltmeter",
       "<path d='M1,9 H7 M19,9 H25'/><circle cx='13' cy='9' r='6' fill='#fff'/><text x='13' y='12.2' font-size='9' text-anchor='middle' stroke='none' fill='#000'>V</text>"},
      {"multimeter",
       "<rect x='5' y='1' width='16' height='16' rx='2' fill='#fff'/><path d='M8,8 A5,5 0 0 1 18,8 M13,12 L16,5'/><circle cx='9' cy='14' r='1' fill='#000'/><circle cx='17' cy='14' r='1' fill='#c00' stroke='#c00'/>"},
      {"diode",
       "<path d='M1,9 H8 M17,9 H25'/><path d='M8,4 L16,9 L8,14 Z' fill='#fff'/><path d='M16.5,4 V14'/><path d='M15,3 L19,0 M18,5 L22,2 M19,0 L17.5,0.4 M19,0 L18.6,1.5 M22,2 L20.5,2.4 M22,2 L21.6,3.5' stroke-width='0.8'/>"},
      {"terminal",
       "<path d='M1,9 H9'/><circle cx='13' cy='9' r='4' fill='#fff'/><circle cx='13' cy='9' r='1.2' fill='#000'/>"},
      {"wire_stand",
       "<path d='M1,9 H4 M22,9 H25'/><rect x='4' y='6.5' width='18' height='5' fill='#fff'/><path d='M7,4 V6 M19,4 V6' stroke-width='1.6'/>"},
      {"flask",
       "<path d='M1,15 H7 M19,15 H25'/><path d='M11,2 V6 C5,8 5,17 13,17 C21,17 21,8 15,6 V2 Z' fill='#fff'/><path d='M9,13 L11,10 L13,13 L15,10 L17,13' stroke-width='0.8'/>"},
      {"note",
       "<text x='13' y='15' font-size='15' font-family='Liberation Serif, serif' font-weight='bold' text-anchor='middle' stroke='none' fill='#000'>A</text><path d='M3,17 H23' stroke-width='0.8'/>"},
      {"arrow", "<path d='M2,9 H18'/><path d='M24,9 L16,4 L16,14 Z' fill='#000'/>"},
  };
  if (a.size() != 1) {
    error = "schematic_symbol name";
    return 0;
  }
  auto it = symbols.find(a[0]);
  if (it == symbols.end()) {
    error = "no schematic symbol " + a[0];
    return 0;
  }
  out =
      "<g fill='none' stroke='#000' stroke-width='1.1' stroke-linecap='round' stroke-linejoin='round' "
      "font-family='Liberation Sans, Arial, sans-serif' font-weight='bold'>" +
      it->second + "</g>";
  return 1;
}

// The hand-drawing board's element symbols (kBoardSymbolSize square, shape
// codes 1..kBoardPictureCount): leads 2 px wide along the middle line
// kBoardSymbolLead, across and down, out to the picture's edges, where the
// board's terminal stubs meet them. Vertical forms are the horizontal
// drawings turned a quarter clockwise about that middle; letters stay
// upright. The bodies between the leads are drawn here.
const std::string kBoardLead = n(kBoardSymbolLead);
const std::string kBoardEdge = n(kBoardSymbolSize);

// A lead along the middle line from x = from to x = to.
std::string board_lead(double from, double to) { return "M" + n(from) + "," + kBoardLead + " H" + n(to); }
// The third lead down the middle from the top (or up from the bottom) edge to y = to.
std::string board_third_lead(bool from_top, double to) {
  return "<path d='M" + kBoardLead + "," + (from_top ? "0" : kBoardEdge) + " V" + n(to) + "'/>";
}
// Leads from both edges to x = l and x = r.
std::string board_leads(double l, double r) {
  return "<path d='" + board_lead(0, l) + " " + board_lead(r, kBoardSymbolSize) + "'/>";
}
// The motor's and the meters' circle on its leads, the letter (if any) in it.
std::string board_circle(const std::string& letter, std::string& letters) {
  if (!letter.empty())
    letters = "<text x='" + kBoardLead +
              "' y='34.5' font-size='15' text-anchor='middle' fill='#000' stroke='none' "
              "font-family='Liberation Sans, Arial, sans-serif' font-weight='bold'>" +
              letter + "</text>";
  return board_leads(18, 40) + "<circle cx='" + kBoardLead + "' cy='" + kBoardLead + "' r='11' fill='#fff'/>";
}

std::string board_base(int code, std::string& letters) {
  switch (code) {
    case 1: return board_leads(25, 33) + "<path d='M25,16 V42'/><path d='M33,22 V36' stroke-width='5'/>";
    case 2: return board_leads(25, 33) + "<path d='M25,22 V36' stroke-width='5'/><path d='M33,16 V42'/>";
    case 5:
      return board_leads(18, 40) +
             "<circle cx='18' cy='29' r='2' fill='#000'/><path d='M18,29 L39,17'/><circle cx='41' cy='29' r='2' fill='#fff' stroke-width='1.4'/>";
    case 6:
      return board_leads(18, 40) +
             "<circle cx='18' cy='29' r='2' fill='#000'/><path d='M18,29 H40'/><circle cx='41' cy='29' r='2' fill='#fff' stroke-width='1.4'/>";
    case 9:
    case 10:
    case 11: {
      std::string tip = code == 9 ? "29,27" : code == 10 ? "17,29" : "41,29";
      return board_leads(16, 42) + board_third_lead(true, 13) + "<circle cx='29' cy='14' r='2' fill='#000'/><path d='M29,14 L" + tip +
             "' stroke-width='2.4'/><circle cx='15' cy='29' r='2' fill='#fff' stroke-width='1.4'/><circle cx='43' cy='29' r='2' fill='#fff' stroke-width='1.4'/>";
    }
    case 12:
    case 13:
    case 14: {
      std::string tip = code == 12 ? "29,31" : code == 13 ? "17,29" : "41,29";
      return board_leads(16, 42) + board_third_lead(false, 45) + "<circle cx='29' cy='44' r='2' fill='#000'/><path d='M29,44 L" +
             tip +
             "' stroke-width='2.4'/><circle cx='15' cy='29' r='2' fill='#fff' stroke-width='1.4'/><circle cx='43' cy='29' r='2' fill='#fff' stroke-width='1.4'/>";
    }
    case 21:
      return board_leads(18, 40) +
             "<circle cx='29' cy='29' r='11' fill='#fff'/><path d='M21.2,21.2 L36.8,36.8 M36.8,21.2 L21.2,36.8'/>";
    case 23:
      return "<path d='" + board_lead(0, 21) + " V25 M37,25 V" + kBoardLead + " H" + kBoardEdge +
             "'/><path d='M17,25 A12,12 0 0 1 41,25 Z' fill='#fff'/>";
    case 25: return board_leads(17, 41) + "<rect x='17' y='24' width='24' height='10' fill='#fff'/>";
    case 27:
      return board_leads(17, 41) +
             "<rect x='17' y='24' width='24' height='10' fill='#fff'/><path d='M15,41 L42,16'/><path d='M42,16 L35,18 M42,16 L40,23'/>";
    case 29:
    case 51:
    case 52: {
      std::string l = code == 52 ? "" : board_lead(0, 17) + " ", r = code == 51 ? "" : board_lead(41, kBoardSymbolSize);
      return "<path d='" + l + r + "'/><rect x='17' y='24' width='24' height='10' fill='#fff'/>" +
             board_third_lead(true, 22) + "<path d='M25,17 L29,23 L33,17 Z' fill='#000'/>";
    }
    case 30:
    case 53:
    case 54: {
      std::string l = code == 54 ? "" : board_lead(0, 17) + " ", r = code == 53 ? "" : board_lead(41, kBoardSymbolSize);
      return "<path d='" + l + r + "'/><rect x='17' y='24' width='24' height='10' fill='#fff'/>" +
             board_third_lead(false, 36) + "<path d='M25,41 L29,35 L33,41 Z' fill='#000'/>";
    }
    case 33:
    case kBoardMotorCircle: return board_circle(board_symbol_letter(code), letters);
    case 47: return board_leads(21, 37) + "<path d='M21,21 L36,29 L21,37 Z' fill='#fff'/><path d='M37,20 V38'/>";
    case 48: return board_leads(21, 37) + "<path d='M37,21 L22,29 L37,37 Z' fill='#fff'/><path d='M21,20 V38'/>";
    default: return "";
  }
}

// Plus and minus beside the circle of a meter in the orientation, on the
// very pixels the board paints out when poles are hidden: crisp one-pixel
// strokes on pixel centres, each cover line less its last point, one pixel
// back for the picture's inset.
std::string meter_marks(int orientation) {
  std::string d;
  for (const BoardPoleCover& c : kBoardPoleCovers[orientation]) {
    const int x1 = c.x1 - kBoardSymbolInset, y1 = c.y1 - kBoardSymbolInset;
    const int x2 = c.x2 - kBoardSymbolInset, y2 = c.y2 - kBoardSymbolInset;
    if (!d.empty()) d += " ";
    if (y1 == y2) d += "M" + n(x1) + "," + n(y1 + 0.5) + " H" + n(x2);
    else d += "M" + n(x1 + 0.5) + "," + n(y1) + " V" + n(y2);
  }
  return "<path d='" + d + "' stroke-width='1'/>";
}

int board_symbol(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int code = 0;
  if (a.size() != 1 || !to_int(a[0], code) || code < 1 || code > kBoardPictureCount) {
    error = "board_symbol 1.." + std::to_string(kBoardPictureCount);
    return 0;
  }
  // code -> (drawing of a horizontal code, turned a quarter or not)
  static const std::map<int, std::pair<int, bool>> forms = {
      {1, {1, false}},   {2, {2, false}},   {3, {1, true}},    {4, {2, true}},    {5, {5, false}},   {6, {6, false}},
      {7, {5, true}},    {8, {6, true}},    {9, {9, false}},   {10, {10, false}}, {11, {11, false}}, {12, {12, false}},
      {13, {13, false}}, {14, {14, false}}, {15, {12, true}},  {16, {13, true}},  {17, {14, true}},  {18, {9, true}},
      {19, {10, true}},  {20, {11, true}},  {21, {21, false}}, {22, {21, true}},  {23, {23, false}}, {24, {23, true}},
      {25, {25, false}}, {26, {25, true}},  {27, {27, false}}, {28, {27, true}},  {29, {29, false}}, {30, {30, false}},
      {31, {30, true}},  {32, {29, true}},  {33, {33, false}}, {34, {33, true}},  {47, {47, false}}, {48, {48, false}},
      {49, {47, true}},  {50, {48, true}},  {51, {51, false}}, {52, {52, false}}, {53, {53, false}}, {54, {54, false}},
      {55, {53, true}},  {56, {54, true}},  {57, {51, true}},  {58, {52, true}},  {kBoardMotorCircle, {kBoardMotorCircle, false}}, {kBoardMotorCircle + 1, {kBoardMotorCircle, true}},
  };
  std::string letters, body, marks;
  auto it = forms.find(code);
  bool turned = false;
  if (it != forms.end()) {
    body = board_base(it->second.first, letters);
    turned = it->second.second;
  } else {
    // Meters 35..46 and the empty meter circles 61..64: four orientations.
    const int which = code >= kBoardMeterCircle ? code - kBoardMeterCircle : board_meter_orientation(code);
    body = board_circle(board_symbol_letter(code), letters);
    turned = which >= 2;
    marks = meter_marks(which);
  }
  out = "<g fill='none' stroke='#000' stroke-width='2'><g" +
        std::string(turned ? " transform='rotate(90 " + kBoardLead + " " + kBoardLead + ")'" : "") + ">" + body + "</g>" +
        marks + "</g>" + letters;
  return 1;
}

// The simplified diagram's leaf symbols (kLeafPictureWidth x
// kLeafPictureHeight, pictures 1..kDiagramSymbolCount): one-pixel lines on
// pixel centres, the two leads along the middle row kLeafPictureCentreY out
// to the edges, a third lead (where the symbol has one) along the middle
// column kLeafPictureCentreX to the top or bottom edge, where the drawer's
// leads meet them. The bodies between are drawn here. Mirrored pictures are
// drawn flipped; letters stay readable.
const std::string kLeafRow = n(kLeafPictureCentreY + 0.5);

// Leads from both edges along the middle row to x = l and x = r.
std::string leaf_leads(double l, double r) {
  return "<path d='M0," + kLeafRow + " H" + n(l) + " M" + n(r) + "," + kLeafRow + " H" + n(kLeafPictureWidth) + "'/>";
}
// The third lead along the middle column from the top (or the bottom) edge to y = to.
std::string leaf_third_lead(bool from_top, double to) {
  return "<path d='M" + n(kLeafPictureCentreX + 0.5) + "," + (from_top ? "0" : n(kLeafPictureHeight)) + " V" +
         n(to) + "'/>";
}

int leaf_symbol(const std::vector<std::string>& a, std::string& out, std::string& error) {
  int k = 0;
  if (a.size() != 1 || !to_int(a[0], k) || k < 1 || k > kDiagramSymbolCount) {
    error = "leaf_symbol 1..59";
    return 0;
  }
  const std::string pivot_top = "<circle cx='17.5' cy='4' r='1.6' fill='#000'/>";
  const std::string pivot_bottom = "<circle cx='17.5' cy='21' r='1.6' fill='#000'/>";
  auto contacts = [](double y) {
    return "<circle cx='8.5' cy='" + n(y) + "' r='1.5' fill='#fff'/><circle cx='26.5' cy='" + n(y) +
           "' r='1.5' fill='#fff'/>";
  };
  auto blade = [](double x1, double y1, double x2, double y2) {
    return "<path d='M" + n(x1) + "," + n(y1) + " L" + n(x2) + "," + n(y2) + "' stroke-width='2'/>";
  };
  // Blade ends: middle, left contact, right contact, for a pivot above or below.
  auto top_blade = [&](int pos) {
    return pos == 0 ? blade(17.5, 4, 17.5, 10) : pos == 1 ? blade(17.5, 4, 9.5, 11) : blade(17.5, 4, 25.5, 11);
  };
  auto bottom_blade = [&](int pos) {
    return pos == 0 ? blade(17.5, 21, 17.5, 15) : pos == 1 ? blade(17.5, 21, 9.5, 14) : blade(17.5, 21, 25.5, 14);
  };
  const std::string leads_dt = leaf_leads(7, 28);
  const std::string rect = "<rect x='10.5' y='9.5' width='13' height='6' fill='#fff'/>";
  const std::string two_leads = leaf_leads(10.5, 23.5);
  auto meter = [](const std::string& letter) {
    return leaf_leads(10, 25) + "<circle cx='17.5' cy='12.5' r='7' fill='#fff'/>" +
           (letter.empty() ? std::string()
                           : "<text x='17.5' y='16' font-size='9.5' text-anchor='middle' fill='#000' stroke='none' "
                             "font-family='Liberation Sans, Arial, sans-serif' font-weight='bold'>" +
                                 letter + "</text>");
  };
  auto marks = [](bool plus_left) {
    std::string plus = plus_left ? "M2,7.5 H7 M4.5,5 V10" : "M27,7.5 H32 M29.5,5 V10";
    std::string minus = plus_left ? "M27,7.5 H32" : "M2,7.5 H7";
    return "<path d='" + plus + " " + minus + "'/>";
  };
  // The light-emitting diode's two rays, set pixel by pixel: at this size a
  // drawn arrowhead melts into a blob, a one-pixel corner stays an arrow.
  auto led_rays = [] {
    std::string rays = "<path stroke='none' fill='#000' d='";
    for (int dx : {0, 6}) {
      const int pixels[][2] = {{17, 7}, {18, 6}, {19, 5}, {20, 4}, {19, 3}, {20, 3}, {21, 3}, {21, 4}, {21, 5}};
      for (const auto& p : pixels)
        rays += "M" + std::to_string(p[0] + dx) + "," + std::to_string(p[1]) + " h1 v1 h-1 Z ";
    }
    return rays + "'/>";
  };
  // The double-throw groups drawn alike: the wiring beside the contacts, the
  // pivot above or below, and where the blade of each picture ends (0 in the
  // middle, 1 the left contact, 2 the right one).
  struct ThrowGroup {
    int first;
    std::string wiring;
    bool pivot_above;
    int blade_ends[3];
  };
  static const ThrowGroup throw_groups[] = {
      {kPictureThrowPivotAbove, leaf_third_lead(true, 3), true, {0, 1, 2}},
      {kPictureThrowPivotBelow, leaf_third_lead(false, 22), false, {0, 1, 2}},
      {kPictureThrowEndsOnOneWire, "<path d='M8.5,11 V1.5 H26.5 V11'/>", true, {0, 1, 2}},
      {kPictureThrowPivotToLeftContact, "<path d='M17.5,4 H8.5 V11'/>", true, {0, 1, 2}},
      {kPictureThrowPivotToRightContact, "<path d='M17.5,4 H26.5 V11'/>", true, {0, 2, 1}},
  };
  std::string body;
  bool mirror = false;
  int base = k;
  // Pictures drawn as the mirror image of another.
  static const std::map<int, int> mirrors = {
      {kPictureSupply + 1, kPictureSupply},
      {kPictureThrowContactsToRightLead, kPictureThrowContactsToLeftLead},
      {kPictureThrowContactsToRightLead + 1, kPictureThrowContactsToLeftLead + 1},
      {kPictureThrowPivotOnRightLead, kPictureThrowPivotOnLeftLead},
      {kPictureThrowPivotOnRightLead + 1, kPictureThrowPivotOnLeftLead + 1},
      {kPictureThrowPivotOnRightLead + 2, kPictureThrowPivotOnLeftLead + 2},
      {kPictureRheostatUpright + 1, kPictureRheostatUpright},
      {kPictureRheostatWiperToLead + 1, kPictureRheostatWiperToLead},
      {kPictureLightEmittingDiode + 1, kPictureLightEmittingDiode},
      {kPictureDiode + 1, kPictureDiode}};
  if (auto m = mirrors.find(k); m != mirrors.end()) {
    base = m->second;
    mirror = true;
  }
  switch (base) {
    case kPictureSupply:
      body = leaf_leads(15, 21) + "<path d='M15.5,3 V22'/><path d='M20,7.5 V17.5' stroke-width='3'/>";
      break;
    case kPictureSwitchOpen:
      body = leaf_leads(9, 27) + "<circle cx='9.5' cy='12.5' r='1.5' fill='#000'/>" + blade(9.5, 12.5, 24, 5) +
             "<circle cx='25.5' cy='12.5' r='1.5' fill='#fff'/>";
      break;
    case kPictureSwitchClosed:
      body = leaf_leads(9, 27) + "<circle cx='9.5' cy='12.5' r='1.5' fill='#000'/>" + blade(9.5, 12.5, 24, 12.5) +
             "<circle cx='25.5' cy='12.5' r='1.5' fill='#fff'/>";
      break;
    case kPictureThrowContactsToLeftLead:
    case kPictureThrowContactsToLeftLead + 1:
      body =
          "<path d='M0,12.5 H4.5 M11,4.5 H4.5 V20.5 H11 M25,12.5 H34'/><circle cx='12.5' cy='4.5' r='1.5' fill='#fff'/>"
          "<circle cx='12.5' cy='20.5' r='1.5' fill='#fff'/>" +
          (base == kPictureThrowContactsToLeftLead ? blade(24.5, 12.5, 16, 12.5) : blade(24.5, 12.5, 14, 19.5)) +
          "<circle cx='24.5' cy='12.5' r='1.6' fill='#000'/>";
      break;
    case kPictureThrowPivotOnLeftLead:
    case kPictureThrowPivotOnLeftLead + 1:
    case kPictureThrowPivotOnLeftLead + 2:
      body =
          "<path d='M0,12.5 H9 M26,19.5 H30.5 V12.5 H34 M26,5.5 H31'/><circle cx='24.5' cy='5.5' r='1.5' fill='#fff'/>"
          "<circle cx='24.5' cy='19.5' r='1.5' fill='#fff'/>" +
          (base == kPictureThrowPivotOnLeftLead       ? blade(9.5, 12.5, 21, 12.5)
           : base == kPictureThrowPivotOnLeftLead + 1 ? blade(9.5, 12.5, 23, 6.5)
                                                      : blade(9.5, 12.5, 23, 18.5)) +
          "<circle cx='9.5' cy='12.5' r='1.6' fill='#000'/>";
      break;
    case kPictureThrowPivotToLeftLead:
    case kPictureThrowPivotToLeftLead + 1:
      body =
          "<path d='M0,12.5 H3.5 V4 H17.5 M28,12.5 H34'/><circle cx='8.5' cy='12.5' r='1.5' fill='#fff'/>"
          "<circle cx='26.5' cy='12.5' r='1.5' fill='#fff'/>" +
          top_blade(k == kPictureThrowPivotToLeftLead ? 0 : 2) + pivot_top;
      break;
    case kPictureLamp:
      body =
          leaf_leads(10, 25) +
          "<circle cx='17.5' cy='12.5' r='7' fill='#fff'/><path d='M12.5,7.5 L22.5,17.5 M22.5,7.5 L12.5,17.5'/>";
      break;
    case kPictureBell:
      body = "<path d='M0,12.5 H10.5 V9.5 M24.5,9.5 V12.5 H34'/><path d='M9.5,9.5 A8,7 0 0 1 25.5,9.5 Z' fill='#fff'/>";
      break;
    case kPictureResistor: body = two_leads + rect; break;
    case kPictureResistanceBox: body = two_leads + rect + "<path d='M9,20 L25,4 M25,4 L20.5,5 M25,4 L24,8.5'/>"; break;
    case kPictureRheostatWiperAbove:
      body = two_leads + rect + leaf_third_lead(true, 7) + "<path d='M15,5.5 L17.5,9.5 L20,5.5 Z' fill='#000'/>";
      break;
    case kPictureRheostatWiperBelow:
      body = two_leads + rect + leaf_third_lead(false, 18) + "<path d='M15,19.5 L17.5,15.5 L20,19.5 Z' fill='#000'/>";
      break;
    case kPictureRheostatWiperToBothEnds:
      body = "<path d='M0,12.5 H10.5 M23.5,12.5 H34 M6.5,12.5 V2.5 H28.5 V12.5 M17.5,2.5 V7'/>" + rect +
             "<path d='M15,5.5 L17.5,9.5 L20,5.5 Z' fill='#000'/>";
      break;
    case kPictureRheostatWiperToLeftEnd:
      body = "<path d='M0,12.5 H10.5 M23.5,12.5 H34 M6.5,12.5 V2.5 H17.5 V7'/>" + rect +
             "<path d='M15,5.5 L17.5,9.5 L20,5.5 Z' fill='#000'/>";
      break;
    case kPictureRheostatWiperToRightEnd:
      body = "<path d='M0,12.5 H10.5 M23.5,12.5 H34 M28.5,12.5 V2.5 H17.5 V7'/>" + rect +
             "<path d='M15,5.5 L17.5,9.5 L20,5.5 Z' fill='#000'/>";
      break;
    case kPictureRheostatUpright:
      body =
          "<rect x='20.5' y='5.5' width='6' height='13' fill='#fff'/><path d='M0,12.5 H5.5 M23.5,5.5 V2.5 H5.5 V21.5 H23.5 V18.5 M34,12.5 H29'/>"
          "<path d='M30.5,10 L26.5,12.5 L30.5,15 Z' fill='#000'/>";
      break;
    case kPictureRheostatWiperToLead:
      body = "<path d='M23.5,12.5 H34 M0,12.5 H5.5 V2.5 H17.5 V7'/>" + rect +
             "<path d='M15,5.5 L17.5,9.5 L20,5.5 Z' fill='#000'/>";
      break;
    case kPictureMotor: body = meter("M"); break;
    case kPictureGalvanometer:
    case kPictureGalvanometer + 1: body = meter("G") + marks(k == kPictureGalvanometer); break;
    case kPictureAmmeter:
    case kPictureAmmeter + 1: body = meter("A") + marks(k == kPictureAmmeter); break;
    case kPictureVoltmeter:
    case kPictureVoltmeter + 1: body = meter("V") + marks(k == kPictureVoltmeter); break;
    case kPictureEmptyMeter:
    case kPictureEmptyMeter + 1: body = meter("") + marks(k == kPictureEmptyMeter); break;
    case kPictureOhmmeter:
    case kPictureOhmmeter + 1: body = meter("&#937;") + marks(k == kPictureOhmmeter); break;
    case kPictureLightEmittingDiode:
      body =
          leaf_leads(12, 22) +
          "<path d='M12.5,7.5 L21.5,12.5 L12.5,17.5 Z' fill='#fff'/><path d='M22.5,7 V18'/>" + led_rays();
      break;
    case kPictureDiode:
      body = leaf_leads(12, 22) +
             "<path d='M12.5,7.5 L21.5,12.5 L12.5,17.5 Z' fill='#fff'/><path d='M22.5,7 V18'/>";
      break;
    default: {
      const ThrowGroup* group = nullptr;
      for (const ThrowGroup& g : throw_groups)
        if (base >= g.first && base < g.first + 3) group = &g;
      if (!group) {
        error = "no leaf symbol drawing for " + std::to_string(k);
        return 0;
      }
      const int blade_end = group->blade_ends[base - group->first];
      body = leads_dt + group->wiring + contacts(12.5) +
             (group->pivot_above ? top_blade(blade_end) + pivot_top : bottom_blade(blade_end) + pivot_bottom);
      break;
    }
  }
  // A mirrored meter keeps its letters: only the diodes and the switches and
  // rheostats are flipped whole.
  out = "<g fill='none' stroke='#000' stroke-width='1'" +
        std::string(mirror ? " transform='translate(" + n(kLeafPictureWidth) + " 0) scale(-1 1)'" : "") + ">" + body +
        "</g>";
  return 1;
}

}  // namespace

int double_range_meter_scale(const std::string& where, double small, double large, std::string& out,
                             std::string& error) {
  ScaleSpec s;
  return face_scale(where, s, error) && double_range_scale(s, small, large, out, error);
}

int generate_picture_fragment(const std::string& name, const std::vector<std::string>& args, std::string& out,
                              std::string& error) {
  static const std::map<std::string, std::function<int(const std::vector<std::string>&, std::string&, std::string&)>>
      generators = {
          {"meter_scale", meter_scale},
          {"meter_post", meter_post},
          {"multimeter_scale", multimeter_scale},
          {"post", post},
          {"stand_ruler", stand_ruler},
          {"flask_thermometer", flask_thermometer},
          {"magnifier_scale", magnifier_scale},
          {"knob_digits", knob_digits},
          {"selector_ring", selector_ring},
          {"colour_bar", colour_bar},
          {"window_ground", window_ground},
          {"winding", winding},
          {"dry_cells", dry_cells},
          {"leaf_symbol", leaf_symbol},
          {"board_symbol", board_symbol},
          {"schematic_symbol", schematic_symbol},
          {"closeup_mirror", closeup_mirror},
          {"lead_cells", lead_cells},
      };
  auto it = generators.find(name);
  if (it == generators.end()) {
    error = "unknown fragment " + name;
    return 0;
  }
  return it->second(args, out, error);
}
