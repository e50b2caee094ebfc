/*
 * Checks the redraw through canvases that record each drawing call as a line of text, so that
 * order and coordinates can be compared as strings. The hint tests set the solver's message or run
 * a real solve, then compare experiment.circuit_hint with what reached the hint box. The state is
 * global: each test starts with a ViewFixture where it needs a bench, and the tests that install
 * the solver's redraw hook clear it again themselves. The last test feeds extreme values through
 * the same drawing paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "experiment_view/instruments.h"
#include "experiment_view/test_support.h"
#include "experiment_view/view.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/circuit_builder.h"
#include "base/test_names.h"

namespace {

// Index of the first recorded call starting with prefix, or -1.
int first_call(const RecordingCanvas& canvas, const std::string& prefix) {
  // rfind with position 0 can match only at the very start, which makes it a starts-with test.
  for (size_t i = 0; i < canvas.calls.size(); ++i)
    if (canvas.calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  return -1;
}

TEST(Redraw, StepsInTheirFixedOrder) {
  ViewFixture f;
  prefs.meters_need_zeroing = 1;
  f.add("电灯", 10, 10);
  f.add("多用表", 300, 20);
  f.add("电热烧瓶", 450, 30);
  // With aux_state 1 the flask gets its magnifier, seen below as the roundrect.
  experiment.components.back().aux_state = 1;
  experiment.wires.push_back(Wire{1, {{1, 1}, {2, 2}}, 0x00FF00, "", ""});
  Annotation a;
  a.x = 5;
  a.y = 6;
  a.line_height = 12;
  a.text = "注释";
  experiment.annotations.push_back(a);
  // The arrow starts at (0, 16) and extends by (48, 0), so its tip is at (48, 16), where the
  // recorded polygon begins.
  experiment.arrows.push_back(Arrow{0, 0xFF, 15, 3, 0, 16, 48, 0});
  mouse.wire_drawing = 1;
  mouse.wire_points = {{7, 7}, {8, 9}};
  redraw_experiment_area();

  // Each entry is the position of a step's first call, so rising numbers prove the order. The
  // multimeter stands second in the list, yet its picture, component_34, comes after the wire. The
  // flask's picture, component_70, comes before the wire and its magnifier after the multimeter.
  std::vector<int> order = {first_call(f.back, "clear"),
                            first_call(f.back, "textcolour 0"),
                            first_call(f.back, "picture component_05"),
                            first_call(f.back, "text 75 133 L"),
                            first_call(f.back, "picture component_70"),
                            first_call(f.back, "polyline 1,1 2,2"),
                            first_call(f.back, "picture component_34"),
                            first_call(f.back, "roundrect"),
                            first_call(f.back, "text 5 6 注释"),
                            first_call(f.back, "polygon 48,16"),
                            first_call(f.back, "polyline 7,7 8,9"),
                            first_call(f.back, "picture zeroing_marker 2 2 transparent 16777215 5 5")};
  // A missing step gives -1, which could still pass as sorted at the front, so each one is checked
  // for presence too.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_GE(order[i], 0) << "step " << i;
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  // Nothing may be painted over the marker.
  EXPECT_EQ(f.back.calls.back(), "picture zeroing_marker 2 2 transparent 16777215 5 5");
  // The display sees a single copy and none of the separate steps.
  EXPECT_EQ(f.display.calls, (std::vector<std::string>{"picture canvas 0 0 copy"}));
}

TEST(Redraw, TheFontIsACopyOfTheAnnotationFont) {
  ViewFixture f;
  mouse.annotation_font.name = "Arial";
  mouse.annotation_font.italic = 1;
  f.add("电阻", 100, 100);
  redraw_experiment_area();
  // The first three calls are clear, text colour and font, so the font is at index 2.
  EXPECT_EQ(f.back.calls.at(2), "font Arial 9 0 1 0 0 0");
  EXPECT_EQ(f.back.font.name, "Arial");
  EXPECT_EQ(f.back.font.italic, 1);
  // Labels are drawn in sizes of their own on the canvas; the annotation font they started from
  // must keep its 9.
  EXPECT_EQ(mouse.annotation_font.size, 9);
}

TEST(Redraw, ArrowDraftOnlyWhileNoWireIsDrawn) {
  ViewFixture f;
  prefs.arrow_type = 1;
  prefs.arrow_blade_length = 15;
  prefs.arrow_shaft_width = 3;
  experiment.drawing_colour = 0x0000FF;
  mouse.arrow_drawing = 1;
  // Start and end point. The shaft runs from (0, 16) to (48, 16), and the two blades go back from
  // the tip by 13 pixels and out by 8 on either side.
  mouse.arrow_draft = {0, 16, 48, 16};
  redraw_experiment_area();
  EXPECT_EQ(f.back.calls_named("line"),
            (std::vector<std::string>{"line 0 16 48 16", "line 48 16 35 24", "line 48 16 35 8"}));
  // arrow_drawing is still 1, so both drafts are now active and only the wire's may appear.
  mouse.wire_drawing = 1;
  mouse.wire_points = {{1, 2}, {3, 4}};
  // The recorder keeps adding to its list, so the first redraw's lines have to go before the
  // second is checked.
  f.back.calls.clear();
  redraw_experiment_area();
  EXPECT_TRUE(f.back.calls_named("line").empty());
  EXPECT_EQ(f.back.calls_named("polyline"), (std::vector<std::string>{"polyline 1,2 3,4"}));
}

TEST(Redraw, AMultimeterWithoutItsIndexGetsOnlyItsLabel) {
  ViewFixture f;
  f.add("多用表", 300, 100);
  // With the index at 0 the multimeter step is skipped, while the pass over the components still
  // writes the label.
  experiment.multimeter_index = 0;
  redraw_experiment_area();
  EXPECT_TRUE(f.back.calls_named("picture").empty());
  EXPECT_EQ(f.back.calls_named("text").at(0), "text 300 74 多用表");
}

TEST(Redraw, NothingWithoutABackCanvas) {
  ViewFixture f;
  experiment_surfaces.back = nullptr;
  experiment.solver_message = kClosedCircuitMessage;
  // Asks for a redraw after a solve, which would normally set the circuit hint. The early return
  // has to come before that, so the hint stays empty.
  redraw_experiment_area(1);
  EXPECT_TRUE(f.display.calls.empty());
  EXPECT_TRUE(hint_box_texts.empty());
  EXPECT_EQ(experiment.circuit_hint, "");
}

TEST(Redraw, RepaintsTheAnnotationEditorAfterTheCopy) {
  ViewFixture f;
  // Static, so the lambda can count without a capture and still convert to a plain hook.
  static int repaints = 0;
  repaints = 0;
  experiment_view_hooks.annotation_editor_repaint = [] { ++repaints; };
  redraw_experiment_area();
  EXPECT_EQ(repaints, 1);
  experiment_view_hooks.annotation_editor_repaint = nullptr;
}

// One row of the hint table: the solver's message and the bench to set up, then the expected
// circuit hint and the text expected in the box. The two differ when the hint is hidden or no wire
// exists.
struct HintCase {
  const char* what;
  const char* solver_message;
  bool ammeter_first;  // an ammeter before the voltmeter in the list
  // Adds one voltmeter and one ammeter, both in the circuit.
  bool meters;
  int hint_hidden;
  bool wires;
  const char* circuit_hint;
  const char* shown;
};

class HintComposition : public ::testing::TestWithParam<HintCase> {};

// Sets up the bench of a row, redraws once as after a solve and checks both the stored hint and
// the single text written to the box.
TEST_P(HintComposition, CircuitHintAndHintBox) {
  ViewFixture f;
  const HintCase& h = GetParam();
  experiment.solver_message = h.solver_message;
  experiment.hint_hidden = h.hint_hidden;
  experiment.tool_hint = "放置元件";
  if (h.meters) {
    // Both meters get the same voltage and current; each kind reports just its own quantity, 4.5
    // volts or 0.2 amperes.
    auto meter = [&](const char* kind, const char* label) {
      Component& c = f.add(kind, 0, 0);
      c.label = label;
      c.in_circuit = 1;
      c.voltage = 4.5;
      c.current = 0.2;
    };
    // The list order changes but the expected text does not, as readings are joined by kind of
    // meter.
    if (h.ammeter_first) meter("流表双", "A1");
    meter("压表双", "V1");
    if (!h.ammeter_first) meter("流表双", "A1");
  }
  // A wire without points draws nothing, but it makes the list non-empty, which is what switches
  // the box from the tool hint to the circuit hint.
  if (h.wires) experiment.wires.push_back(Wire{1, {}, 0, "", ""});
  redraw_experiment_area(1);
  EXPECT_EQ(experiment.circuit_hint, h.circuit_hint) << h.what;
  // One redraw writes the box exactly once.
  ASSERT_EQ(hint_box_texts.size(), 1u);
  EXPECT_EQ(hint_box_texts[0], h.shown) << h.what;
}

// The hints written out word for word, as a teacher reads them in the box;
// the tests below take the solver's messages from its constants.
INSTANTIATE_TEST_SUITE_P(
    Hints, HintComposition,
    ::testing::Values(HintCase{"voltmeter text after the prefix", "", false, true, 0, true,
                               "提示：   V1两端实际电压为4.5伏特   A1实际电流为0.2安培",
                               "提示：   V1两端实际电压为4.5伏特   A1实际电流为0.2安培"},
                      HintCase{"voltmeters come before ammeters", "提示：电路畅通。", true, true, 0, true,
                               "提示：电路畅通。   V1两端实际电压为4.5伏特   A1实际电流为0.2安培",
                               "提示：电路畅通。   V1两端实际电压为4.5伏特   A1实际电流为0.2安培"},
                      HintCase{"error keeps no prefix", "错误：电源正负极短接！", false, false, 0, true,
                               "错误：电源正负极短接！", "错误：电源正负极短接！"},
                      HintCase{"empty stays empty", "", false, false, 0, true, "", ""},
                      HintCase{"hidden circuit hint", "提示：电路畅通。", false, false, 1, true, "提示：电路畅通。",
                               "已隐藏电路提示，双击提示栏恢复显示。"},
                      HintCase{"hidden but nothing about the circuit", "提示：电路结构超出程序目前的运算能力。", false,
                               false, 1, true, "提示：电路结构超出程序目前的运算能力。",
                               "提示：电路结构超出程序目前的运算能力。"},
                      HintCase{"tool hint with no wire", "提示：电源没有形成回路。", false, false, 0, false,
                               "提示：电源没有形成回路。", "放置元件"}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return test_title_name(info.param.what); });

TEST(HintComposition, APlainRedrawKeepsTheLastCircuitHint) {
  ViewFixture f;
  experiment.wires.push_back(Wire{1, {}, 0, "", ""});
  experiment.solver_message = kClosedCircuitMessage;
  redraw_experiment_area(1);
  experiment.solver_message = kShortCircuitMessage;
  // The message has changed, but neither a plain redraw nor one with the value 2 may take it over;
  // only the value 1 does.
  redraw_experiment_area();
  redraw_experiment_area(2);
  EXPECT_EQ(experiment.circuit_hint, kClosedCircuitMessage);
  // All three redraws wrote to the box, each time with the hint of the first.
  EXPECT_EQ(hint_box_texts, (std::vector<std::string>(3, kClosedCircuitMessage)));
}

TEST(ComposeCircuitHint, MatchesWholeCharactersOnly) {
  EXPECT_EQ(compose_circuit_hint(1, "短接"), kHiddenCircuitHint);
  EXPECT_EQ(compose_circuit_hint(1, "电源回路"), kHiddenCircuitHint);
  EXPECT_EQ(compose_circuit_hint(0, "短接"), "短接");
  // The letter is a one-byte character, so 短接 begins properly at the second byte and is found.
  EXPECT_EQ(compose_circuit_hint(1, "a\xB6\xCC\xBD\xD3"), kHiddenCircuitHint);
  // The bytes of 短接 (B6CC BDD3) starting inside the character B0B6.
  std::string across = "\xB0\xB6\xCC\xBD\xD3\xB0";
  // Read in pairs the string is B0B6 CCBD D3B0. The searched bytes are there from the second byte
  // on, but no character starts at that point, so the text comes back unchanged.
  EXPECT_EQ(compose_circuit_hint(1, across), across);
}

// The hint box hides what the solver says of the supply's circuit, by the
// word each of those messages holds, and keeps showing what it says of a
// circuit beyond it.
TEST(ComposeCircuitHint, HidesTheSolversMessagesOnTheSupplyCircuitOnly) {
  // These three hold one of the words the hint box looks for. The messages are in GBK and are
  // converted just for the failure output.
  for (const char* message : {kShortCircuitMessage, kOpenCircuitMessage, kClosedCircuitMessage})
    EXPECT_EQ(compose_circuit_hint(1, message), kHiddenCircuitHint) << to_utf8(message);
  // The capacity messages hold none of those words, so they stay visible although hiding is
  // switched on.
  for (const char* message : {kCapacityMessage, kProbeCapacityMessage})
    EXPECT_EQ(compose_circuit_hint(1, message), message) << to_utf8(message);
}

// Each of the solver's messages opens the circuit hint as it stands: it
// holds 提示： or 错误：, so nothing is put before it.
TEST(HintComposition, EachSolverMessageOpensTheHintAsItStands) {
  for (const char* message :
       {kShortCircuitMessage, kOpenCircuitMessage, kClosedCircuitMessage, kCapacityMessage, kProbeCapacityMessage}) {
    // A fresh bench for each message, so that no hint is carried over from the one before.
    ViewFixture f;
    experiment.wires.push_back(Wire{1, {}, 0, "", ""});
    experiment.solver_message = message;
    redraw_experiment_area(1);
    EXPECT_EQ(experiment.circuit_hint, message) << to_utf8(message);
  }
}

// A shorted, an open and a closed circuit solved with the hint hidden: the
// solve's message is the circuit hint, and the box shows the notice.
TEST(HintComposition, ASolvedCircuitsHintHiddenByItsMessage) {
  // Each case lists its wires as pairs of terminal names, with the message the solver should give
  // for them.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> wires;
    const char* message;
  };
  // The first case joins the supply's two terminals directly, the second leaves the resistor's far
  // end loose, and the third leads through the resistor back to the supply.
  const Case cases[] = {
      {"shorted", {{"电源1∧", "电源1∨"}}, kShortCircuitMessage},
      {"open", {{"电源1∧", "电阻1∧"}}, kOpenCircuitMessage},
      {"closed", {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}}, kClosedCircuitMessage},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    // Without this the solver would not reach the redraw, and the redraw is what turns its message
    // into the circuit hint.
    install_experiment_view_hooks();
    f.add("电源", 0, 0);
    f.add("电阻", 200, 200);
    for (const auto& [a, b] : c.wires) testing_circuit::join(experiment, a, b);
    experiment.hint_hidden = 1;
    SolveContext context;
    solve_circuit(experiment, context);
    // Hiding affects the box alone; the stored hint keeps the full message.
    EXPECT_EQ(experiment.circuit_hint, c.message) << c.what;
    ASSERT_FALSE(hint_box_texts.empty()) << c.what;
    // The last text is the one left standing in the box, however many redraws a solve causes.
    EXPECT_EQ(hint_box_texts.back(), kHiddenCircuitHint) << c.what;
    solver_hooks.experiment_redraw = nullptr;
  }
}

// The hint holds every meter's label, which a file may make megabytes long:
// each redraw hands the box the circuit hint itself, not a copy of it.
const std::string* hint_written = nullptr;

TEST(ComposeCircuitHint, EachRedrawWritesTheHintItself) {
  ViewFixture f;
  // Keeps the address of the text and not its content, so a copy made on the way would show up.
  experiment_surfaces.write_hint_box = [](const std::string& text) { hint_written = &text; };
  f.add("电源", 10, 10);
  experiment.wires.push_back(Wire{});
  experiment.circuit_hint = "提示：电路畅通。   A1实际电流为1安培";
  // A plain redraw, because one after a solve would replace the hint set by hand above.
  redraw_experiment_area();
  EXPECT_EQ(hint_written, &experiment.circuit_hint);
  // The same holds for the function on its own: when nothing is hidden it returns its argument,
  // not a copy.
  EXPECT_EQ(&compose_circuit_hint(0, experiment.circuit_hint), &experiment.circuit_hint);
  hint_written = nullptr;
}

TEST(ViewHooks, TheSolverReachesTheRedraw) {
  ViewFixture f;
  // Cleared first, so the check below can succeed only through the install function.
  solver_hooks.experiment_redraw = nullptr;
  install_experiment_view_hooks();
  ASSERT_NE(solver_hooks.experiment_redraw, nullptr);
  experiment.tool_hint = "工具";
  // There is no wire on the bench, so the box gets the tool hint even for a redraw after a solve.
  solver_hooks.experiment_redraw(1);
  EXPECT_EQ(f.back.calls.at(0), "clear");
  EXPECT_EQ(hint_box_texts, (std::vector<std::string>{"工具"}));
  solver_hooks.experiment_redraw = nullptr;
}

TEST(Redraw, ASolvedBenchDrawsEveryKind) {
  ViewFixture f;
  install_experiment_view_hooks();
  const char* kinds[] = {"电源",   "开关",   "电灯",   "温变电灯", "电阻", "变阻器", "电动机", "流表双",   "压表双",
                         "流计单", "电阻箱", "多用表", "双掷",     "电铃", "二极管", "接线柱", "电阻测试", "电热烧瓶"};
  int x = 0;
  // The step is added before each call, which puts the 18 components at x = 30, 60 and so on up to
  // 540.
  for (const char* k : kinds) f.add(k, x += 30, 100);
  // Nothing is wired up, yet the solve must still end in a complete redraw.
  solve_circuit();
  EXPECT_EQ(f.back.calls.at(0), "clear");
  EXPECT_EQ(experiment.solving, 0);
  // Picture names carry at least two digits, so 3 is looked up as component_03 and 28 as
  // component_28.
  for (int n : {28, 3, 5, 59, 13, 14, 23, 24, 20, 33, 34, 35, 39, 40, 58, 67, 70})
    EXPECT_FALSE(
        calls_containing(f.back, n < 10 ? "component_0" + std::to_string(n) : "component_" + std::to_string(n)).empty())
        << n;
  solver_hooks.experiment_redraw = nullptr;
  solver_hooks.hint_box_text = nullptr;
}

// A solve whose ideal meters' currents pass the limit of its context: the
// hint box opens with what the solve says, before the meters' texts.
TEST(Redraw, TheHintBoxSaysWhenTheMetersAreBeyondTheSolver) {
  ViewFixture f;
  install_experiment_view_hooks();
  f.add("电源", 0, 0);
  testing_circuit::add_ammeter_mesh(experiment, 3, "电源1∧", "电源1∨");
  SolveContext context;
  // Leaves no steps for the ideal meters, so even this small mesh passes the limit.
  context.limits.meter_steps = 0;
  solve_circuit(experiment, context);
  ASSERT_FALSE(hint_box_texts.empty());
  // Tests for the start of the text only, because the meters' readings may follow the message.
  EXPECT_EQ(hint_box_texts.back().rfind(kCapacityMessage, 0), 0u) << to_utf8(hint_box_texts.back());
  solver_hooks.experiment_redraw = nullptr;
}

// What a damaged file can hold: ints within the reader's bound of 1e9 and
// any finite double. Every kind drawn with such records after a solve-like
// redraw, with the instrument windows open on them.
TEST(Redraw, AbsurdRecordsFromAFileDrawWithoutFault) {
  // The order matters below: components[7], the 流表单, is the one the first close-up shows.
  const char* kinds[] = {"电源",   "开关",   "电灯",   "温变电灯", "电阻",     "变阻器",  "电动机",
                         "流表单", "流表双", "压表单", "压表双",   "流计单",   "电阻箱",  "多用表",
                         "双掷",   "电铃",   "二极管", "接线柱",   "电阻测试", "电热烧瓶"};
  // Both ends of the range, zero, the smallest negative and one ordinary value. With the seven
  // reals below this makes 35 benches, each holding every kind in the list.
  const int ints[] = {-1000000000, -1, 0, 21, 1000000000};
  const double reals[] = {-1e300, -91929394959.0, -1e-9, 0, 1e-300, 91929394959.0, 1e300};
  for (int i : ints) {
    for (double r : reals) {
      ViewFixture f;
      prefs.meters_need_zeroing = 1;
      experiment.source_shorted = 1;
      for (const char* k : kinds) {
        Component& c = f.add(k, i, -i);
        c.state = i;
        // For 21 the value becomes 1, with which the flask draws its magnifier; state and picture
        // keep the 21.
        c.aux_state = i == 21 ? 1 : i;
        c.picture = i;
        c.param1 = c.param2 = c.param3 = c.param4 = c.param5 = r;
        c.current = c.voltage = c.reading = r;
        c.in_circuit = 1;
        c.probe1_x = c.probe2_x = -i;
        c.probe1_y = c.probe2_y = i;
        // Negative rounds test an empty label. The others get a letter and thirty digits, long
        // enough to stress the split into prefix and number part.
        c.label = i < 0 ? "" : "X123456789012345678901234567890";
        c.label_is_ascii = i == 0 ? 0 : 1;
        c.params_hidden = 0;
      }
      // The two points are mirrored through the origin, so at the extremes the line spans two
      // thousand million in each direction.
      experiment.wires.push_back(Wire{1, {{i, i}, {-i, -i}}, i, "", ""});
      // The lowest bit keeps the type at 0 or 1, and both occur: -1 and 21 give 1, the other
      // values give 0.
      experiment.arrows.push_back(Arrow{i & 1, i, i, i, i, -i, i, -i});
      Annotation a;
      a.x = i;
      a.y = i;
      // The line height is extreme as well, zero and negative included, and the text has several
      // lines, so line positions are computed from it.
      a.line_height = i;
      a.text = "a\r\nb\r\n";
      experiment.annotations.push_back(a);
      // These canvases live for one round only, so the global surfaces set to them must be cleared
      // before the round ends.
      TestCanvas close_back(441, 451), close_front(441, 310), face_back(420, 612), face_front(420, 612), dial(500, 330);
      // No caption function is given, so the drawing has to manage without one.
      meter_window_surfaces[1] = InstrumentSurfaces{&close_back, &close_front, nullptr};
      multimeter_window_surfaces = InstrumentSurfaces{&face_back, &face_front, nullptr};
      resistance_box_surfaces = ResistanceBoxSurfaces{&dial, nullptr};
      // No real window is opened here, so its flag and component are set by hand.
      instruments.meter_window1_open = 1;
      instruments.meter_window1_component = experiment.components[7].id;
      handle_multimeter_window_created();
      // Once as after a solve, which also builds the meter texts from the extreme readings, and
      // once as a plain redraw.
      redraw_experiment_area(1);
      redraw_experiment_area();
      // From here the mouse handlers run on the same records: first the hover and the press on the
      // zero screw, then two presses on the multimeter's face.
      update_zero_screw_hover(1, 221, 275);
      adjust_meter_zero(1);
      handle_multimeter_face_left_press(335, 360);
      handle_multimeter_face_left_press(207, 300);
      draw_resistance_box_dial(r);
      // Shows that the instrument faces were really drawn and not skipped because of the odd
      // values.
      EXPECT_FALSE(close_front.calls.empty());
      EXPECT_FALSE(face_front.calls.empty());
      // Runs while the surfaces are still set, the same order the real window's destructor keeps.
      handle_multimeter_window_destroyed();
      meter_window_surfaces[1] = multimeter_window_surfaces = InstrumentSurfaces{};
      resistance_box_surfaces = ResistanceBoxSurfaces{};
      EXPECT_FALSE(f.back.calls.empty()) << i << " " << r;
      for (const Component& c : experiment.components) {
        // The values that went in were finite. A product such as 1e300 times 1e300 overflows to
        // infinity, and no such result may be left in the component.
        EXPECT_TRUE(std::isfinite(c.param4)) << c.kind;
        EXPECT_TRUE(std::isfinite(c.param5)) << c.kind;
      }
    }
  }
}

}  // namespace
