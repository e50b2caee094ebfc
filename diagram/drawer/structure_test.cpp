#include <gtest/gtest.h>

#include "base/gbk.h"
#include "diagram/core/type_symbols.h"
#include "diagram/drawer/case_engine.h"
#include "diagram/drawer/test_support/drawer_fixture.h"
#include "diagram/drawer/test_support/structural_check.h"

namespace {

constexpr int kRounds = 12;

void expect_sound(const StructuralCase& c, unsigned seed = 7) {
  for (const std::string& problem : check_case_structure(c, seed, kRounds)) ADD_FAILURE() << problem;
}

std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// "m1<end> m2<end> … mn<end>"
std::string all_members(int n, const std::string& end) {
  std::string out;
  for (int k = 1; k <= n; ++k) out += " m" + std::to_string(k) + end;
  return out;
}

class StructureTest : public DrawerTest {};

TEST_F(StructureTest, EveryRowOfTheTable) {
  for (const std::string& symbol : case_row_symbols()) {
    SCOPED_TRACE(to_utf8(symbol));
    expect_sound(structural_case_of_row(symbol));
  }
}

TEST_F(StructureTest, SeriesParallelAndHangingBundles) {
  for (int n = 1; n <= 4; ++n) {
    StructuralCase series{kTypeSeries, n};
    series.size = [](const auto& w, const auto& h, double& nw, double& nh) {
      nw = 0;
      nh = 0;
      for (size_t k = 0; k < w.size(); ++k) {
        nw += w[k];
        nh = std::max(nh, h[k]);
      }
    };
    series.nets = utf8(u8"∧ m1");
    for (int k = 1; k < n; ++k) series.nets += "; m" + std::to_string(k) + "* m" + std::to_string(k + 1);
    series.nets += "; m" + std::to_string(n) + "* " + utf8(u8"∨");
    expect_sound(series);

    StructuralCase parallel{kTypeParallel, n};
    auto stacked = [](double margin) {
      return [margin](const std::vector<double>& w, const std::vector<double>& h, double& nw, double& nh) {
        nw = 0;
        nh = 0;
        for (size_t k = 0; k < w.size(); ++k) {
          nw = std::max(nw, w[k]);
          nh += h[k];
        }
        nw += margin;
      };
    };
    parallel.size = stacked(0.5);
    parallel.nets = utf8(u8"∧") + all_members(n, "") + "; " + utf8(u8"∨") + all_members(n, "*");
    expect_sound(parallel);

    StructuralCase hanging{kTypeAmpersand, n};
    hanging.hanging = true;
    hanging.glyphs = {kEndUp};
    hanging.size = stacked(0.25);
    hanging.nets = utf8(u8"∧") + all_members(n, "");
    expect_sound(hanging);
  }
}

TEST_F(StructureTest, PseudoSourceBothWays) {
  StructuralCase source{kTypeSource, 3};
  source.unit_members = true;
  source.glyphs = {kEndUp};
  source.size = [](const auto&, const auto&, double& nw, double& nh) {
    nw = 3;
    nh = 1;
  };
  source.nets = utf8(u8"∧ m1; m1* m2; m2* m3; m3* ∨");
  expect_sound(source);
  source.source_direction = 1;
  source.nets = utf8(u8"∧ m3*; m3 m2*; m2 m1*; m1 ∨");
  expect_sound(source);
}

// The staircases: n three-terminal members one unit each, sides from the
// record (左) or the call's side text, as their side rule gives.
TEST_F(StructureTest, Staircases) {
  const std::string slider = utf8(u8"◎"), circle = utf8(u8"○"), disc = utf8(u8"●"), up = utf8(u8"∧"),
                    down = utf8(u8"∨");
  for (int n = 2; n <= 4; ++n) {
    // "/" and "∵" are re-tagged with a quarter unit more width and an eighth
    // more height than the "≡" they were.
    auto staircase = [n](const char* symbol) {
      StructuralCase c{symbol, n};
      for (int k = 1; k <= n; ++k) c.three_terminal.push_back(k);
      c.unit_members = true;
      const double more = std::string(symbol) == kTypeSlash || std::string(symbol) == kTypeBecause ? 1 : 0;
      c.size = [more](const std::vector<double>& w, const auto&, double& nw, double& nh) {
        nw = static_cast<double>(w.size()) + 0.5 + 0.25 * more;
        nh = static_cast<double>(w.size()) + 0.25 + 0.125 * more;
      };
      return c;
    };
    StructuralCase bundle = staircase(kTypeIdenticalTo);
    bundle.three_terminal_record = true;
    bundle.nets =
        slider + all_members(n, slider) + "; " + circle + all_members(n, circle) + "; " + disc + all_members(n, disc);
    expect_sound(bundle);

    StructuralCase backslash = staircase(kTypeBackslash);
    backslash.nets = up + all_members(n, circle) + "; " + down + all_members(n, disc) + ";" + all_members(n, slider);
    expect_sound(backslash);

    StructuralCase slash = staircase(kTypeSlash);
    slash.nets = up + all_members(n, slider) + "; " + down + all_members(n, disc) + ";" + all_members(n, circle);
    expect_sound(slash);

    StructuralCase therefore = staircase(kTypeTherefore);
    therefore.hanging = true;
    therefore.glyphs = {kEndUp};
    therefore.nets = up + all_members(n, circle) + ";" + all_members(n, disc) + ";" + all_members(n, slider);
    expect_sound(therefore);

    StructuralCase because = staircase(kTypeBecause);
    because.hanging = true;
    because.glyphs = {kEndUp};
    because.nets = up + all_members(n, slider) + ";" + all_members(n, disc) + ";" + all_members(n, circle);
    expect_sound(because);
  }
}

// The check itself finds a broken drawing: a series chain checked against a
// parallel group's nets fails, and so does a case drawn outside its box.
TEST_F(StructureTest, TheCheckFindsFaults) {
  StructuralCase wrong{kTypeSeries, 2};
  wrong.size = [](const auto&, const auto&, double& nw, double& nh) {
    nw = 2;
    nh = 1;
  };
  wrong.nets = utf8(u8"∧ m1 m2; ∨ m1* m2*");
  EXPECT_FALSE(check_case_structure(wrong, 1, 1).empty());
  StructuralCase small = structural_case_of_row(kTypeBridge);
  small.size = [](const auto&, const auto&, double& nw, double& nh) {
    nw = 4;
    nh = 1;
  };
  EXPECT_FALSE(check_case_structure(small, 1, 1).empty());
}

}  // namespace
