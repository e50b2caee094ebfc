// The one routine that paints the experiment area: the whole picture on the
// back canvas, one copy to the screen, then the hint box.
#include "base/gbk.h"
#include "base/hooks.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "model/lamp.h"
#include "platform/pictures.h"
#include "solver/solver.h"

ExperimentViewHooks experiment_view_hooks;
REGISTER_HOOK(experiment_view_hooks.instrument_picture_loader);
REGISTER_HOOK(experiment_view_hooks.lamp_state_text);
REGISTER_HOOK(experiment_view_hooks.meter_window_move);
REGISTER_HOOK(experiment_view_hooks.meter_window_resize);
REGISTER_HOOK(experiment_view_hooks.annotation_editor_repaint);
REGISTER_HOOK(experiment_view_hooks.resistance_edit_text);
REGISTER_HOOK(experiment_view_hooks.resistance_edit_write);

ExperimentSurfaces experiment_surfaces;
REGISTER_HOOK(experiment_surfaces.back);
REGISTER_HOOK(experiment_surfaces.display);
REGISTER_HOOK(experiment_surfaces.write_hint_box);
REGISTER_HOOK(experiment_surfaces.focus_display);

namespace {

// Draws the components in list order, each followed by its label, and collects the meters'
// readings in texts. A multimeter gets just its label here; its picture follows after the wires.
void draw_components(Canvas& canvas, int after_solve, MeterTexts& texts) {
  int count = static_cast<int>(experiment.components.size());
  // Counts from 1, because the meter and lamp routines take the component's number and not its
  // index.
  for (int i = 1; i <= count; ++i) {
    Component& c = experiment.components[i - 1];
    if (is_meter_kind(c.kind)) {
      draw_meter_step(canvas, i, after_solve, texts);
    } else if (c.kind == "变阻器") {
      draw_component_picture(canvas, c);
      draw_rheostat_label_and_marks(canvas, c);
    } else if (c.kind != "多用表") {
      if (is_lamp_kind(c.kind)) write_lamp_state_text(c, i);
      draw_component_picture(canvas, c);
    }
    draw_component_label(canvas, experiment.components[i - 1]);
  }
}

// Draws the wire or arrow still being dragged. If both flags are set, the wire wins.
void draw_drafts(Canvas& canvas) {
  if (mouse.wire_drawing == 1) {
    draw_wire_polyline(canvas, mouse.wire_points, prefs.wire_pen_width, experiment.drawing_colour);
  } else if (mouse.arrow_drawing == 1) {
    // The draft holds two end points while draw_arrow takes a start and an extent: {0, 16, 48, 16}
    // becomes start (0, 16) with extent (48, 0).
    const std::array<int, 4>& a = mouse.arrow_draft;
    draw_arrow(canvas, prefs.arrow_type, experiment.drawing_colour, prefs.arrow_blade_length, prefs.arrow_shaft_width,
               a[0], a[1], a[2] - a[0], a[3] - a[1]);
  }
}

// The words by which the hint box knows a hint about the supply's circuit,
// which it hides on request: the solver's open, closed and short circuit
// messages hold one each (solver/solver_messages.h).
const char* const kCircuitHintWords[] = {"回路", "畅通", "短接"};

// Puts the solver's message first, then the readings by kind of meter, whatever their order in the
// component list. The 提示： prefix is added only to a text that has neither it nor 错误： anywhere, and
// an empty hint stays empty.
std::string join_circuit_hint(const MeterTexts& texts) {
  std::string hint = experiment.solver_message + texts.voltmeter_texts + texts.galvanometer_texts +
                     texts.ammeter_texts + texts.multimeter_text;
  if (!hint.empty() && !gbk_contains(hint, "提示：") && !gbk_contains(hint, "错误：")) hint = "提示：" + hint;
  return hint;
}

}  // namespace

void write_hint_box_text(const std::string& text) { call_hook(experiment_surfaces.write_hint_box, text); }

// Returns a reference, either to the fixed notice or to circuit_hint itself, so that long hints
// are not copied. The argument must outlive the use of the result.
const std::string& compose_circuit_hint(int hint_hidden, const std::string& circuit_hint) {
  // Static because a reference to it is returned.
  static const std::string hidden = kHiddenCircuitHint;
  if (hint_hidden == 1)
    for (const char* word : kCircuitHintWords)
      if (gbk_contains(circuit_hint, word)) return hidden;
  return circuit_hint;
}

// Without a back canvas nothing happens at all, not even an update of the hint. With after_solve 1
// the circuit hint is composed anew; any other value keeps the last one.
void redraw_experiment_area(int after_solve) {
  if (!experiment_surfaces.back) return;
  Canvas& canvas = *experiment_surfaces.back;
  canvas.clear();
  set_text_colour(canvas, 0);
  set_font(canvas, mouse.annotation_font);

  // Filled by the meter steps and the multimeter step below, so the hint can be joined only after
  // both.
  MeterTexts texts;
  draw_components(canvas, after_solve, texts);
  for (const Wire& w : experiment.wires)
    if (!w.points.empty()) draw_wire_polyline(canvas, w.points, prefs.wire_pen_width, w.colour);
  // Comes after the wires so that the multimeter lies over them. An index of 0 means there is none
  // to draw.
  if (experiment.multimeter_index > 0) draw_multimeter_step(canvas, after_solve, texts);
  // A second pass over the components, so that the magnifier covers wires and neighbouring
  // pictures.
  for (const Component& c : experiment.components)
    if (c.kind == "电热烧瓶" && c.aux_state == 1) draw_flask_magnifier(canvas, c);
  for (const Annotation& a : experiment.annotations) draw_annotation(canvas, a);
  for (const Arrow& a : experiment.arrows)
    draw_arrow(canvas, a.type, a.colour, a.blade_length, a.shaft_width, a.x, a.y, a.dx, a.dy);
  draw_drafts(canvas);
  if (prefs.meters_need_zeroing == 1 && !pictures.zeroing_marker_picture.empty())
    draw_transparent(canvas, &pictures.zeroing_marker_picture, 2, 2, kZeroingMarkerPictureSize.w,
                     kZeroingMarkerPictureSize.h);

  // The display receives the finished picture in one copy, and the annotation editor is repainted
  // after that.
  if (experiment_surfaces.display) canvas.copy_to(*experiment_surfaces.display, 0, 0);
  call_hook(experiment_view_hooks.annotation_editor_repaint);

  if (after_solve == 1) experiment.circuit_hint = join_circuit_hint(texts);
  // The box shows the circuit hint only while there are wires; on a bench without any it shows the
  // tool hint, even right after a solve.
  if (!experiment.wires.empty())
    write_hint_box_text(compose_circuit_hint(experiment.hint_hidden, experiment.circuit_hint));
  else write_hint_box_text(experiment.tool_hint);
}

void install_experiment_view_hooks() { solver_hooks.experiment_redraw = redraw_experiment_area; }
