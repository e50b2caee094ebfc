#include "tools/picture_fragments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "model/multimeter_dial.h"
#include "model/picture_geometry.h"

namespace pg = picture_geometry;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string fragment(const std::string& name, const std::vector<std::string>& args) {
  std::string out, error;
  EXPECT_TRUE(generate_picture_fragment(name, args, out, error)) << name << ": " << error;
  return out;
}

struct Line {
  double x1, y1, x2, y2;
};

std::vector<Line> lines_of(const std::string& svg) {
  std::vector<Line> lines;
  std::regex re("<line x1='([-0-9.]+)' y1='([-0-9.]+)' x2='([-0-9.]+)' y2='([-0-9.]+)'");
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it)
    lines.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return lines;
}

double angle_from(double cx, double cy, double x, double y) {
  double a = std::atan2(y - cy, x - cx) * 180 / kPi;
  return a < 0 ? a + 360 : a;
}

// Every tick of a meter scale lies on a ray from the needle's pivot, and the
// rays are the needle's angles for 0/30 .. 30/30 of full scale.
TEST(MeterScale, TicksRadiateFromThePivotAtTheNeedlesAngles) {
  for (const char* where : {"area", "closeup"}) {
    bool area = std::string(where) == "area";
    double cx = (area ? pg::kMeterPivotX : pg::kCloseUpPivotX) + 0.5;
    double cy = (area ? pg::kMeterPivotY : pg::kCloseUpPivotY) + 0.5;
    for (const char* kind : {"galv", "amm1", "volt1", "amm2", "volt2"}) {
      std::vector<Line> ticks = lines_of(fragment("meter_scale", {where, kind}));
      ASSERT_EQ(ticks.size(), 31u) << where << " " << kind;
      for (size_t k = 0; k < ticks.size(); ++k) {
        double want = pg::kMeterRestAngle + pg::kMeterSwing * k / 30;
        EXPECT_NEAR(angle_from(cx, cy, ticks[k].x1, ticks[k].y1), want, 0.05) << where << " " << kind << " " << k;
        EXPECT_NEAR(angle_from(cx, cy, ticks[k].x2, ticks[k].y2), want, 0.05) << where << " " << kind << " " << k;
        // Inside the needle's reach, so the needle's tip passes over them.
        double r = std::hypot(ticks[k].x2 - cx, ticks[k].y2 - cy);
        EXPECT_LT(r, area ? pg::kMeterNeedleLength : pg::kCloseUpNeedleLength);
      }
    }
  }
}

TEST(MeterScale, DoubleScalesNumberBothRanges) {
  std::string amm = fragment("meter_scale", {"area", "amm2"});
  for (const char* label : {">3<", ">.6<", ">1<", ">.2<"}) EXPECT_NE(amm.find(label), std::string::npos) << label;
  std::string volt = fragment("meter_scale", {"area", "volt2"});
  for (const char* label : {">15<", ">3<", ">10<", ">1<"}) EXPECT_NE(volt.find(label), std::string::npos) << label;
  // Single-range meters number only the zero: the range is the pupil's to set.
  std::string single = fragment("meter_scale", {"area", "amm1"});
  EXPECT_NE(single.find(">0<"), std::string::npos);
  EXPECT_EQ(single.find(">1<"), std::string::npos);
}

// The galvanometer's face counts its 3 mA (a new galvanometer's 0.003 A)
// each way from the centre zero.
TEST(MeterScale, GalvanometerNumbersItsMilliamperesEachWay) {
  std::regex number(">([0-9.]+)<");
  std::string galv = fragment("meter_scale", {"area", "galv"});
  std::vector<std::string> numbers;
  for (std::sregex_iterator it(galv.begin(), galv.end(), number), end; it != end; ++it) numbers.push_back((*it)[1]);
  EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1", "0", "1", "2", "3"}));
}

// Under a double-range meter's plus posts stand their ranges, the middle
// post's small one and the right post's large one; a single-range meter
// marks its one plus post "+".
TEST(MeterPostFragment, LabelsThePlusPostsByTheirRanges) {
  const struct {
    const char* scale;
    const char* middle;
    const char* right;
  } cases[] = {{"amm2", "0.6", "3"}, {"volt2", "3", "15"}, {"amm1", "", "+"}, {"volt1", "", "+"}, {"galv", "", "+"}};
  for (const auto& k : cases) {
    EXPECT_EQ(fragment("meter_post", {k.scale, "small"}), k.middle) << k.scale;
    EXPECT_EQ(fragment("meter_post", {k.scale, "large"}), k.right) << k.scale;
  }
  std::string out, error;
  EXPECT_FALSE(generate_picture_fragment("meter_post", {"ohm", "large"}, out, error));
  EXPECT_FALSE(generate_picture_fragment("meter_post", {"amm2", "middle"}, out, error));
}

TEST(PostFragment, CentresTheScrewHoleOnTheTerminalPixel) {
  std::string post = fragment("post", {"22", "96", "brass"});
  EXPECT_NE(post.find("<circle cx='22.5' cy='96.5' r='1.9' fill='#201a14'/>"), std::string::npos) << post;
  std::string out, error;
  EXPECT_FALSE(generate_picture_fragment("post", {"22", "96", "gold"}, out, error));
  EXPECT_FALSE(generate_picture_fragment("post", {"22", "x", "brass"}, out, error));
}

std::vector<std::pair<std::string, std::pair<double, double>>> texts_of(const std::string& svg) {
  std::vector<std::pair<std::string, std::pair<double, double>>> texts;
  std::regex re("<text x='([-0-9.]+)' y='([-0-9.]+)'[^>]*>([^<]*)</text>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it)
    texts.push_back({(*it)[3], {std::stod((*it)[1]), std::stod((*it)[2])}});
  return texts;
}

TEST(KnobDigits, PutTheDigitBelowAndTheNextOnesCounterClockwise) {
  // The resistance box reads sector 1 (lower right) as one more than the
  // digit at the mark: the picture must agree.
  auto texts = texts_of(fragment("knob_digits", {"7", "50", "50", "38", "15"}));
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0].first, "7");
  EXPECT_NEAR(texts[0].second.first, 50, 0.01);
  EXPECT_GT(texts[0].second.second, 80);  // straight below
  EXPECT_EQ(texts[1].first, "8");
  EXPECT_GT(texts[1].second.first, 60);  // lower right
  EXPECT_GT(texts[1].second.second, 70);
  EXPECT_EQ(texts[5].first, "2");
  EXPECT_LT(texts[5].second.second, 20);  // straight above
  EXPECT_EQ(texts[9].first, "6");
  EXPECT_LT(texts[9].second.first, 40);  // lower left
}

TEST(SelectorRing, StartsAtTheTopAndGoesClockwiseLikeTheKnob) {
  // The knob of dial position k is turned (k - 1) * 18 degrees clockwise.
  auto texts = texts_of(fragment("selector_ring", {"100", "100", "50", "5"}));
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts[0].first, "OFF");
  EXPECT_NEAR(texts[0].second.first, 100, 0.01);
  EXPECT_LT(texts[0].second.second, 60);
  EXPECT_EQ(texts[5].first, "×1");  // 90 degrees on: the right side
  EXPECT_NEAR(texts[5].second.first, 150, 0.01);
  EXPECT_EQ(texts[11].first, "500");  // dial 12, the 500 V range
  EXPECT_EQ(texts[16].first, "1m");   // dial 17, the 1 mA range
}

struct ScaleNumber {
  std::string text;
  double x, y;  // the centre of the text
};

// The green numbers of the multimeter's ohm scale, placed by their centres.
std::vector<ScaleNumber> ohm_numbers_of(const std::string& svg) {
  std::vector<ScaleNumber> numbers;
  std::regex re(
      "<text x='([-0-9.]+)' y='([-0-9.]+)' font-size='([0-9.]+)' text-anchor='middle' fill='#1c6b2c'>"
      "([^<]*)</text>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it)
    numbers.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]) - std::stod((*it)[3]) * 0.36});
  return numbers;
}

// The ohm scale is read on the x1 range, whose internal resistance is 20
// ohms: a resistance R there swings the needle 90 * 20 / (R + 20) degrees on
// from its rest at 225, so 20 stands half way, straight above the pivot, 0
// at full swing and infinity at rest.
TEST(MultimeterScale, OhmNumbersStandWhereTheTimesOneRangeTurnsTheNeedle) {
  for (const char* where : {"area", "window"}) {
    const bool area = std::string(where) == "area";
    const double cx = (area ? pg::kMultimeterPivotX : pg::kWindowPivotX) + 0.5;
    const double cy = (area ? pg::kMultimeterPivotY : pg::kWindowPivotY) + 0.5;
    std::set<std::string> printed;
    for (const ScaleNumber& n : ohm_numbers_of(fragment("multimeter_scale", {where}))) {
      printed.insert(n.text);
      const double want = n.text == "&#8734;" ? 225 : 225 + 90 * 20 / (std::stod(n.text) + 20);
      EXPECT_NEAR(angle_from(cx, cy, n.x, n.y), want, 0.05) << where << " " << n.text;
    }
    EXPECT_EQ(printed, (std::set<std::string>{"&#8734;", "200", "100", "50", "20", "10", "5", "0"})) << where;
  }
}

// The selector names each ohm range by the factor that turns the scale's
// numbers into ohms: times the 20 printed at the scale's centre it is the
// range's internal resistance, the one the needle follows.
TEST(MultimeterScale, SelectorFactorsTimesTheCentreAreTheDialsInternalResistances) {
  auto texts = texts_of(fragment("selector_ring", {"100", "100", "50", "5"}));
  ASSERT_EQ(texts.size(), 20u);
  const std::pair<int, double> ranges[] = {{2, 200000}, {3, 20000}, {4, 2000}, {5, 200}, {6, 20}};
  for (const auto& [position, ohms] : ranges) {
    const std::string caption = texts[position - 1].first;
    ASSERT_EQ(caption.rfind("×", 0), 0u) << position << " " << caption;
    std::string digits = caption.substr(std::string("×").size());
    double factor = 1;
    if (digits.back() == 'k') {
      factor = 1000;
      digits.pop_back();
    }
    factor *= std::stod(digits);
    EXPECT_EQ(factor * 20, ohms) << position << " " << caption;
    ASSERT_TRUE(is_ohm_range(position)) << position;
    EXPECT_EQ(dial_position(position)->internal_resistance, ohms) << position;
  }
}

// Every cell prints its volts, 1.5 V on a dry cell and 2 V on a lead-acid
// cell; the holder takes one to four dry cells, the row one to three
// lead-acid cells, and no more.
TEST(CellFragments, EveryCellPrintsItsVoltsUpToTheMostCells) {
  const struct {
    const char* name;
    const char* printed;
    int most;
    const char* fact;
  } sorts[] = {{"dry_cells", ">1.5V</text>", 4, "a dry cell of 1.5 V prints 1.5V, up to four cells"},
               {"lead_cells", ">2V</text>", 3, "a lead-acid cell of 2 V prints 2V, up to three cells"}};
  for (const auto& sort : sorts) {
    for (int cells = 1; cells <= sort.most; ++cells)
      for (const char* orient : {"0", "1"}) {
        const std::string svg = fragment(sort.name, {std::to_string(cells), orient});
        int printed = 0;
        for (size_t at = svg.find(sort.printed); at != std::string::npos; at = svg.find(sort.printed, at + 1))
          ++printed;
        EXPECT_EQ(printed, cells) << sort.fact << ": " << sort.name << " " << cells << " " << orient;
      }
    std::string out, error;
    for (int cells : {0, sort.most + 1})
      EXPECT_FALSE(generate_picture_fragment(sort.name, {std::to_string(cells), "0"}, out, error))
          << sort.fact << ": " << sort.name << " " << cells;
  }
}

// The voltage and current ranges are named by their full scales, 500 V to
// 2.5 V and 1 mA to 1 A, the full scales the needle reads against.
TEST(MultimeterScale, SelectorNamesTheMetersRangesByTheDialsFullScales) {
  auto texts = texts_of(fragment("selector_ring", {"100", "100", "50", "5"}));
  ASSERT_EQ(texts.size(), 20u);
  const struct {
    int position;
    double full_scale;
    const char* caption;
  } ranges[] = {{12, 500, "500"},  {13, 250, "250"},  {14, 50, "50"},    {15, 10, "10"}, {16, 2.5, "2.5"},
                {17, 0.001, "1m"}, {18, 0.01, "10m"}, {19, 0.1, "100m"}, {20, 1, "1A"}};
  for (const auto& r : ranges) {
    EXPECT_EQ(texts[r.position - 1].first, r.caption) << r.position;
    ASSERT_NE(dial_position(r.position), nullptr);
    EXPECT_EQ(dial_position(r.position)->full_scale, r.full_scale) << r.position;
  }
  EXPECT_EQ(texts[0].first, "OFF");
  for (int position = 7; position <= 11; ++position) EXPECT_EQ(texts[position - 1].first, "·") << position;
}

// The magnifier's six bands start at 20, 30 ... 70 degrees: each picture
// prints its band's base as the number nearest the row where the magnifier
// puts the base.
TEST(MagnifierScale, EachBandPrintsItsBaseOnTheBaseRow) {
  const int bases[] = {20, 30, 40, 50, 60, 70};
  for (int band = 1; band <= 6; ++band) {
    std::string nearest;
    double distance = 1e9;
    for (const auto& [text, at] : texts_of(fragment("magnifier_scale", {std::to_string(band)})))
      if (std::abs(at.second - pg::kMagnifierBaseRow) < distance) {
        distance = std::abs(at.second - pg::kMagnifierBaseRow);
        nearest = text;
      }
    EXPECT_EQ(nearest, std::to_string(bases[band - 1])) << band;
  }
  std::string out, error;
  EXPECT_EQ(generate_picture_fragment("magnifier_scale", {"7"}, out, error), 0);
}

TEST(Fragments, RefuseWhatTheyCannotDraw) {
  std::string out, error;
  const std::pair<const char*, std::vector<std::string>> bad[] = {
      {"dry_cells", {"5", "0"}},        {"lead_cells", {"2", "2"}}, {"board_symbol", {"65"}}, {"leaf_symbol", {"0"}},
      {"meter_scale", {"area", "ohm"}}, {"magnifier_scale", {"x"}}, {"no_such_fragment", {}},
  };
  for (const auto& [name, args] : bad) {
    error.clear();
    EXPECT_FALSE(generate_picture_fragment(name, args, out, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(Fragments, DrawEveryBoardAndDiagramSymbol) {
  for (int code = 1; code <= 64; ++code) EXPECT_FALSE(fragment("board_symbol", {std::to_string(code)}).empty()) << code;
  std::set<std::string> distinct;
  for (int k = 1; k <= 59; ++k) distinct.insert(fragment("leaf_symbol", {std::to_string(k)}));
  EXPECT_EQ(distinct.size(), 59u);
}

// A number printed on a meter's scale: its text, the centre of its box (the
// fragments set the baseline 0.36 of the type size below the centre) and its
// type size.
struct PrintedNumber {
  std::string text;
  double x, y, size;
};

std::vector<PrintedNumber> printed_numbers_of(const std::string& svg) {
  std::vector<PrintedNumber> numbers;
  std::regex re("<text x='([-0-9.]+)' y='([-0-9.]+)' font-size='([0-9.]+)'[^>]*>([^<]*)</text>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it) {
    const double size = std::stod((*it)[3]);
    numbers.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]) - 0.36 * size, size});
  }
  return numbers;
}

// A box wider and taller than the number's ink: Liberation Sans's digits are
// 0.556 of the type size wide, its point 0.278, its digits 0.72 high.
bool boxes_overlap(const PrintedNumber& a, const PrintedNumber& b) {
  auto width = [](const PrintedNumber& n) {
    double em = 0;
    for (char c : n.text) em += c == '.' ? 0.3 : 0.6;
    return em * n.size;
  };
  return std::abs(a.x - b.x) < (width(a) + width(b)) / 2 && std::abs(a.y - b.y) < (a.size + b.size) / 2;
}

struct MeterFace {
  const char* where;
  double cx, cy;  // the needle's pivot, the centre of its pixel
};

const MeterFace kMeterFaces[] = {{"area", pg::kMeterPivotX + 0.5, pg::kMeterPivotY + 0.5},
                                 {"closeup", pg::kCloseUpPivotX + 0.5, pg::kCloseUpPivotY + 0.5}};

// A double-range meter's scale split into its rows, the outer (larger type)
// first, each in the order the needle passes it.
std::vector<std::vector<PrintedNumber>> scale_rows_of(const std::string& svg, const MeterFace& face) {
  std::map<double, std::vector<PrintedNumber>, std::greater<double>> by_size;
  for (const PrintedNumber& n : printed_numbers_of(svg)) by_size[n.size].push_back(n);
  std::vector<std::vector<PrintedNumber>> rows;
  for (auto& [size, row] : by_size) {
    std::sort(row.begin(), row.end(), [&](const PrintedNumber& a, const PrintedNumber& b) {
      return angle_from(face.cx, face.cy, a.x, a.y) < angle_from(face.cx, face.cy, b.x, b.y);
    });
    rows.push_back(row);
  }
  return rows;
}

// A full scale and the round step a meter maker numbers it by: 1, 2, 2.5 or 5
// times a power of ten, three to six steps to the full scale where there are
// such steps, on the ticks (tenths, sixths and fifths of the 30-division arc)
// before between them, then the fewest; seven single steps where nothing
// else divides it.
struct RoundRange {
  const char* name;
  double full, step;
};

void PrintTo(const RoundRange& range, std::ostream* os) { *os << range.name; }

class ScaleNumbering : public ::testing::TestWithParam<RoundRange> {};

// Every number reads back as the value the needle shows where it stands, in
// at most four characters; the numbers count up in the round step from 0 at
// rest to the full scale at full swing; no two overlap; the face and the
// close-up number alike. Both rows carry the range (the outer the large
// range, the inner the small one, in smaller type).
TEST_P(ScaleNumbering, NumbersReadBackWhereTheyStandAndStandApart) {
  const RoundRange& range = GetParam();
  std::vector<std::vector<std::string>> texts_on_face;
  for (const MeterFace& face : kMeterFaces) {
    std::string svg, error;
    ASSERT_TRUE(double_range_meter_scale(face.where, range.full, range.full, svg, error))
        << face.where << ": " << error;
    const std::vector<std::vector<PrintedNumber>> rows = scale_rows_of(svg, face);
    ASSERT_EQ(rows.size(), 2u) << face.where;
    std::vector<std::string> texts;
    for (const std::vector<PrintedNumber>& row : rows) {
      const int steps = static_cast<int>(std::lround(range.full / range.step));
      ASSERT_EQ(row.size(), static_cast<size_t>(steps + 1)) << face.where;
      for (int k = 0; k <= steps; ++k) {
        const PrintedNumber& n = row[k];
        texts.push_back(n.text);
        EXPECT_LE(n.text.size(), 4u) << face.where << " " << n.text;
        char* end = nullptr;
        const double value = std::strtod(n.text.c_str(), &end);
        EXPECT_TRUE(!n.text.empty() && *end == '\0') << face.where << " " << n.text;
        EXPECT_NEAR(value, k * range.step, range.full * 1e-9) << face.where << " " << n.text;
        const double shown = (angle_from(face.cx, face.cy, n.x, n.y) - pg::kMeterRestAngle) / pg::kMeterSwing;
        EXPECT_NEAR(shown * range.full, value, range.full * 0.001) << face.where << " " << n.text;
      }
      EXPECT_EQ(std::strtod(row.front().text.c_str(), nullptr), 0) << face.where;
      EXPECT_EQ(std::strtod(row.back().text.c_str(), nullptr), range.full) << face.where;
    }
    for (size_t i = 0; i < rows[0].size() + rows[1].size(); ++i)
      for (size_t j = i + 1; j < rows[0].size() + rows[1].size(); ++j) {
        auto at = [&](size_t k) { return k < rows[0].size() ? rows[0][k] : rows[1][k - rows[0].size()]; };
        EXPECT_FALSE(boxes_overlap(at(i), at(j))) << face.where << " " << at(i).text << " " << at(j).text;
      }
    texts_on_face.push_back(texts);
  }
  EXPECT_EQ(texts_on_face[0], texts_on_face[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ScaleNumbering,
    ::testing::Values(RoundRange{"Full0_1", 0.1, 0.02}, RoundRange{"Full0_2", 0.2, 0.05},
                      RoundRange{"Full0_3", 0.3, 0.1}, RoundRange{"Full0_5", 0.5, 0.1}, RoundRange{"Full0_6", 0.6, 0.2},
                      RoundRange{"Full0_75", 0.75, 0.25}, RoundRange{"Full1", 1, 0.2}, RoundRange{"Full1_5", 1.5, 0.5},
                      RoundRange{"Full2", 2, 0.5}, RoundRange{"Full2_5", 2.5, 0.5}, RoundRange{"Full3", 3, 1},
                      RoundRange{"Full5", 5, 1}, RoundRange{"Full6", 6, 2}, RoundRange{"Full7", 7, 1},
                      RoundRange{"Full10", 10, 2}, RoundRange{"Full12", 12, 2}, RoundRange{"Full15", 15, 5},
                      RoundRange{"Full20", 20, 5}, RoundRange{"Full25", 25, 5}, RoundRange{"Full30", 30, 10},
                      RoundRange{"Full50", 50, 10}, RoundRange{"Full100", 100, 20}, RoundRange{"Full150", 150, 50},
                      RoundRange{"Full250", 250, 50}, RoundRange{"Full300", 300, 100},
                      RoundRange{"Full1000", 1000, 200}),
    [](const ::testing::TestParamInfo<RoundRange>& info) { return std::string(info.param.name); });

TEST(MeterScale, DoubleScaleNumbersTheLargeRangeOutsideAndTheSmallInside) {
  for (const MeterFace& face : kMeterFaces) {
    std::string svg, error;
    ASSERT_TRUE(double_range_meter_scale(face.where, 0.5, 2.5, svg, error)) << error;
    const auto rows = scale_rows_of(svg, face);
    ASSERT_EQ(rows.size(), 2u);
    auto radius = [&](const PrintedNumber& n) { return std::hypot(n.x - face.cx, n.y - face.cy); };
    EXPECT_GT(radius(rows[0].back()), radius(rows[1].back())) << face.where;
    EXPECT_EQ(rows[0].back().text, "2.5") << face.where;
    EXPECT_EQ(rows[1].back().text, ".5") << face.where;
  }
}

// A range no round step numbers readably stops the picture build with a
// message naming it, on either row and either face: eleven tenths crowd each
// other, 10000 and 0.001's steps need five characters, and nothing numbers
// an empty, negative or endless range.
TEST(MeterScale, RefusesARangeItCannotNumberReadablyNamingIt) {
  const struct {
    double full;
    const char* named;
  } unreadable[] = {{1.1, "1.1"}, {10000, "10000"}, {0.001, "0.001"}, {0, "0"},
                    {-3, "-3"},   {NAN, "nan"},     {INFINITY, "inf"}};
  for (const auto& u : unreadable)
    for (const MeterFace& face : kMeterFaces)
      for (bool large : {false, true}) {
        std::string svg, error;
        EXPECT_FALSE(double_range_meter_scale(face.where, large ? 0.6 : u.full, large ? u.full : 3, svg, error))
            << u.named << " " << face.where;
        EXPECT_NE(error.find(std::string(" ") + u.named + " "), std::string::npos) << error;
      }
}

}  // namespace
