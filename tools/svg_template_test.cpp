#include "tools/svg_template.h"

#include <gtest/gtest.h>

namespace {

// For templates that should not ask for a fragment: a "${@...}" reaching it makes the expansion
// fail.
int no_fragments(const std::string& name, const std::vector<std::string>&, std::string&, std::string& error) {
  error = "no fragment " + name;
  return 0;
}

TEST(Template, SubstitutesParametersDefaultsAndExpressions) {
  std::string out, error;
  // Covers the three plain forms: LEVEL gives 3, MISSING falls back to 7, and the expression
  // becomes 3*2+1 = 7 once its inner placeholder is replaced.
  ASSERT_TRUE(expand_template("a${LEVEL}b${MISSING:-7}c${=${LEVEL}*2+1}d", {{"LEVEL", "3"}}, no_fragments, out, error))
      << error;
  EXPECT_EQ(out, "a3b7c7d");
}

TEST(Template, FragmentsGetExpandedArgumentsAndMayUseParameters) {
  std::vector<std::string> seen;
  auto gen = [&](const std::string& name, const std::vector<std::string>& args, std::string& out, std::string&) {
    seen = args;
    // The returned text holds a placeholder itself, so the expected k='v' appears only if
    // fragments are expanded after they are generated.
    out = "<" + name + " k='${K}'/>";
    return 1;
  };
  std::string out, error;
  ASSERT_TRUE(expand_template("x${@post ${X} 96 brass}y", {{"X", "22"}, {"K", "v"}}, gen, out, error)) << error;
  EXPECT_EQ(out, "x<post k='v'/>y");
  // X was replaced before the words were split, so the generator receives "22" and not the
  // placeholder.
  EXPECT_EQ(seen, (std::vector<std::string>{"22", "96", "brass"}));
}

TEST(Template, FailsLoudlyOnTyposAndBrokenText) {
  std::string out, error;
  EXPECT_FALSE(expand_template("${LEVLE}", {{"LEVEL", "1"}}, no_fragments, out, error));
  EXPECT_NE(error.find("LEVLE"), std::string::npos);
  EXPECT_FALSE(expand_template("a\n${LEVEL", {{"LEVEL", "1"}}, no_fragments, out, error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
  // The missing bracket, the zero divisor and the refused fragment each fail through a different
  // branch.
  EXPECT_FALSE(expand_template("${=2*(3}", {}, no_fragments, out, error));
  EXPECT_FALSE(expand_template("${=1/0}", {}, no_fragments, out, error));
  EXPECT_FALSE(expand_template("${@nothing}", {}, no_fragments, out, error));
}

TEST(Expression, HonoursPrecedenceBracketsAndSigns) {
  double v = 0;
  ASSERT_TRUE(evaluate_expression("2+3*4", v));
  EXPECT_DOUBLE_EQ(v, 14);
  // Traces as 5 * -4 = -20, then -20 / 5 = -4. The outer spaces must be skipped for the whole text
  // to count as used.
  ASSERT_TRUE(evaluate_expression(" (2+3)*-4 / 5 ", v));
  EXPECT_DOUBLE_EQ(v, -4);
  EXPECT_FALSE(evaluate_expression("2+", v));
  // The text starts with a valid number, so this fails only because something is left over.
  EXPECT_FALSE(evaluate_expression("2 3", v));
}

TEST(Manifest, ReadsEntriesWithCropsAndKeys) {
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(
      parse_manifest("# comment\n\ncomponent_05 png 153x113 lamp.svg LEVEL=0\n"
                     "meter_screw_01 png 13x13 meter.svg SCREW=1 canvas=149x180 at=65,95 key=none\n"
                     "close_up_face_1 jpg 441x232 face.svg\n",
                     entries, error))
      << error;
  // The comment and the blank line add no entries.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "white");
  // No canvas was given for this line, so the picture's own width is used.
  EXPECT_EQ(entries[0].canvas_width, 153);
  EXPECT_EQ(entries[0].params.at("LEVEL"), "0");
  EXPECT_EQ(entries[1].crop_x, 65);
  EXPECT_EQ(entries[1].canvas_height, 180);
  EXPECT_EQ(entries[1].key, "none");
  EXPECT_EQ(entries[2].key, "none");
}

// A sub-picture is cut where the program draws it: the crop names the
// program's place, a sum of it or a place that does not exist (a typo).
TEST(Manifest, CropsTakeTheProgramsPlaces) {
  const std::map<std::string, std::string> places = {{"SCREW_X", "65"}, {"SCREW_Y", "95"}};
  std::vector<ManifestEntry> entries;
  std::string error;
  // The unknown place in the comment must not matter. In the last line the nested expression turns
  // into "=65+1", so the crop starts at 66 and the comma still joins both coordinates into one
  // word.
  ASSERT_TRUE(parse_manifest("# ${NOT_A_PLACE} in a comment\n"
                             "meter_screw_01 png 13x13 meter.svg SCREW=1 canvas=149x180 at=${SCREW_X},${SCREW_Y}\n"
                             "meter_screw_02 png 13x13 meter.svg SCREW=2 canvas=149x180 at=${=${SCREW_X}+1},${SCREW_Y}\n",
                             entries, error, places))
      << error;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].crop_x, 65);
  EXPECT_EQ(entries[0].crop_y, 95);
  EXPECT_EQ(entries[1].crop_x, 66);
  EXPECT_EQ(entries[1].params.at("SCREW"), "2");
  // Both lines fail during expansion, before their words are examined: SCREW_Z is not among the
  // places, and a manifest line accepts no fragments.
  for (const char* text : {"a png 10x10 t.svg canvas=200x200 at=${SCREW_Z},0", "a png 10x10 t.svg ${@post 1 1 red}"}) {
    entries.clear();
    EXPECT_FALSE(parse_manifest(text, entries, error, places)) << text;
    EXPECT_NE(error.find("manifest line 1"), std::string::npos) << text << ": " << error;
  }
}

TEST(Manifest, RejectsWhatWouldGiveAWrongPicture) {
  // Each text breaks one rule and is otherwise well formed. In the crop case 15 + 10 = 25 runs
  // past the canvas width of 20.
  const char* bad[] = {
      "a png 10x10",                             // no template
      "a gif 10x10 t.svg",                       // unknown format
      "a png 10x0 t.svg",                        // empty size
      "a png 10x10 t.svg canvas=20x20 at=15,0",  // crop leaves the canvas
      "a jpg 10x10 t.svg key=white",             // a JPEG cannot keep a key colour
      "a png 10x10 t.svg\na png 10x10 t.svg",    // the same name twice
      "A png 10x10 t.svg",                       // resource names are lower case
  };
  for (const char* text : bad) {
    std::vector<ManifestEntry> entries;
    std::string error;
    EXPECT_FALSE(parse_manifest(text, entries, error)) << text;
    // No line number is expected here because the repeated name fails on its second line, the
    // others on their first.
    EXPECT_NE(error.find("manifest line"), std::string::npos) << text;
  }
}

TEST(SvgNumber, KeepsThreeDecimalsWithoutNoise) {
  EXPECT_EQ(svg_number(73.5), "73.5");
  EXPECT_EQ(svg_number(2.0), "2");
  // Guards against a "-0" in the output for tiny negative values.
  EXPECT_EQ(svg_number(-0.0001), "0");
  EXPECT_EQ(svg_number(1.23456), "1.235");
}

}  // namespace
