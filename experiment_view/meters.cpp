// Ammeters, voltmeters and the galvanometer on the experiment area: body,
// zero screw, needle and the texts they add to the circuit hint.
#include <cmath>

#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/instruments.h"
#include "experiment_view/meter_hints.h"
#include "experiment_view/view.h"
#include "model/area_pictures.h"
#include "model/picture_geometry.h"
#include "model/wire_queries.h"
#include "platform/pictures.h"

namespace pg = picture_geometry;

// Screen y grows downwards, so angles between 180 and 360 degrees point up. The tip is at the
// given length from the pivot; the tail is where the same line crosses the row that is rise above
// it. With pivot (173, 195), rise 27 and 230.8 degrees, the tail x is 173 - 27 / tan, about
// 150.98, cut to 150. Near 180 degrees the tangent nears zero and the tail runs far off sideways.
Needle needle_points(double theta, int pivot_x, int pivot_y, int rise, int length) {
  Needle n;
  n.tip = {cut_toward_zero(std::cos(theta) * length + pivot_x), cut_toward_zero(std::sin(theta) * length + pivot_y)};
  n.tail = {cut_toward_zero(pivot_x - rise / std::tan(theta)), pivot_y - rise};
  return n;
}

namespace {

// The share of the full scale the needle stands at; a zero range (from a
// damaged file) reads as far beyond the scale, never as NaN.
double scale_fraction(const Component& c) {
  // The galvanometer's zero is at mid-scale: a current of -param3 gives 0, no current gives 0.5
  // and param3 gives 1.
  if (c.kind == "流计单") return safe_divide(c.current, c.param3) / 2 + 0.5;
  if (c.kind == "压表单" || c.kind == "压表双") return safe_divide(c.voltage, c.param4);
  return safe_divide(c.current, c.param3);
}

// Adds to the end, so several meters of one type share a string, with the lead separating their
// texts.
void append_text(std::string& texts, const Component& c, const char* phrase, const std::string& value = {},
                 const char* unit = "") {
  texts += kMeterHintLead + c.label + phrase + value + unit;
}

// The reversed case is tested first, so a negative current never reaches the range test. A current
// equal to kNoValue counts as over range whatever param3 is.
void ammeter_text(const Component& c, std::string& texts) {
  if (c.current < -kTolerance) append_text(texts, c, kReversedCurrentHint);
  else if (c.current - c.param3 > kTolerance || std::fabs(c.current - kNoValue) <= kTolerance)
    append_text(texts, c, "实际电流超出了测量范围！");
  else append_text(texts, c, kCurrentReadingHint, number_to_text(c.current), kCurrentReadingUnit);
}

// Unlike an ammeter, this one reads both directions: with a range of 0.6, -0.6 is shown as a
// reading and -0.61 is out of range. The two ends have slightly different phrases.
void galvanometer_text(const Component& c, std::string& texts) {
  if (std::fabs(c.current + kNoValue) <= kTolerance || c.current + c.param3 < -kTolerance)
    append_text(texts, c, "实际电流超出测量范围！");
  else if (c.current - c.param3 > kTolerance || std::fabs(c.current - kNoValue) <= kTolerance)
    append_text(texts, c, "实际电流超出了测量范围！");
  else append_text(texts, c, kCurrentReadingHint, number_to_text(c.current), kCurrentReadingUnit);
}

void voltmeter_text(const Component& c, std::string& texts) {
  if (c.voltage < -kTolerance) append_text(texts, c, kReversedVoltageHint);
  else if (c.voltage - c.param4 > kTolerance) append_text(texts, c, "两端电压超出了测量范围！");
  else append_text(texts, c, kVoltageReadingHint, number_to_text(c.voltage), kVoltageReadingUnit);
}

}  // namespace

// Returns the needle's angle in radians, or 0 if the index names no component. The index counts
// from 1. The component itself isn't changed; draw_meter_step stores the angle.
double draw_meter_with_needle(Canvas& canvas, int index) {
  const Component* c = at_index(experiment.components, index);
  if (!c) return 0;
  const int body = meter_body_picture(c->kind);
  const PictureSize size = component_picture_size(body);
  draw_transparent(canvas, picture_at(pictures.component_pictures, body), c->x, c->y, size.w, size.h);
  draw_opaque(canvas, picture_at(pictures.meter_screw_pictures, c->aux_state), c->x + pg::kMeterScrewX,
              c->y + pg::kMeterScrewY, kMeterScrewPictureSize.w, kMeterScrewPictureSize.h);
  // The needle stops 7 degrees beyond either end of its scale.
  constexpr double kStop = 7;
  // Half of full scale on an ammeter resting at 230.8 gives 230.8 + 0.5 * 77.7 = 269.65 degrees.
  // Both stops are measured from param1, so they shift with the zero screw.
  double angle = c->param1 + scale_fraction(*c) * pg::kMeterSwing;
  if (angle - (c->param1 - kStop) < -kTolerance) angle = c->param1 - kStop;
  else if (angle - (c->param1 + pg::kMeterSwing + kStop) > kTolerance) angle = c->param1 + (pg::kMeterSwing + kStop);
  double theta = angle * radians_per_degree;
  Needle n = needle_points(theta, c->x + pg::kMeterPivotX, c->y + pg::kMeterPivotY,
                           pg::kMeterPivotY - pg::kMeterWindowBottom, pg::kMeterNeedleLength);
  set_pen(canvas, 2, 255, PenStyle::Solid);
  canvas.line(n.tail.x, n.tail.y, n.tip.x, n.tip.y);
  return theta;
}

// Draws first and resets afterwards: a meter outside the circuit is drawn once more with its old
// value, which is then set to 0 for the next drawing. Texts are added and close-ups refreshed only
// when after_solve is 1.
void draw_meter_step(Canvas& canvas, int index, int after_solve, MeterTexts& texts) {
  double theta = draw_meter_with_needle(canvas, index);
  Component* c = at_index(experiment.components, index);
  if (!c) return;
  c->param5 = theta;
  bool voltmeter = c->kind == "压表单" || c->kind == "压表双";
  std::string& target = voltmeter             ? texts.voltmeter_texts
                        : c->kind == "流计单" ? texts.galvanometer_texts
                                              : texts.ammeter_texts;
  if (c->in_circuit != 1) {
    if (voltmeter) c->voltage = 0;
    else c->current = 0;
    // A meter without a wire gets no text, so one that was just put down isn't reported as loose.
    if (after_solve == 1 && terminal_has_wire(c->id, texts.wire_questions) == 1)
      append_text(target, *c, kLooseMeterHint);
  } else if (after_solve == 1) {
    if (voltmeter) voltmeter_text(*c, target);
    else if (c->kind == "流计单") galvanometer_text(*c, target);
    else ammeter_text(*c, target);
  }
  if (after_solve != 1) return;
  // param5 has to be stored by now, because the enlarged face reads its angle from there. If both
  // windows show this meter, just the first is refreshed.
  if (instruments.meter_window1_open == 1 && instruments.meter_window1_component == c->id) draw_enlarged_meter_face(1);
  else if (instruments.meter_window2_open == 1 && instruments.meter_window2_component == c->id)
    draw_enlarged_meter_face(2);
}
