// The multimeter on the experiment area: body, dial, screw, needle, the two
// coiled probe leads and probes, and its text in the circuit hint.
#include <cmath>

#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/instruments.h"
#include "experiment_view/meter_hints.h"
#include "experiment_view/view.h"
#include "model/multimeter_dial.h"
#include "model/picture_geometry.h"
#include "model/wire_queries.h"
#include "platform/pictures.h"

namespace pg = picture_geometry;

namespace {

// Replaces the text rather than adding to it: the multimeter has a string of its own, which holds
// one message at a time.
void append(std::string& text, const Component& m, const std::string& phrase) {
  text = kMeterHintLead + m.label + phrase;
}

// A lead from its socket to its probe: the coil keeps its shape and each
// point takes a share of the displacement by its place along the coil. The
// segments go to the canvas as one polyline: the same lines, one stroke.
void draw_lead(Canvas& canvas, const std::vector<Point>& shape, int socket_x, int socket_y, int dx, int dy) {
  // With fewer than two points there is no line to draw, and last would be 0 as the divisor below.
  size_t n = shape.size();
  if (n < 2) return;
  double last = static_cast<double>(n - 1);
  std::vector<Point> points(n);
  // The first point stays at the socket and the last takes the full displacement. With five points
  // and dx 100 the shares are 0, 25, 50, 75 and 100, so the coil stretches evenly.
  for (size_t i = 0; i < n; ++i)
    points[i] = {socket_x + shape[i].x + to_int(static_cast<double>(dx) * i / last),
                 socket_y + shape[i].y + to_int(static_cast<double>(dy) * i / last)};
  canvas.polyline(points);
}

}  // namespace

// The result is in degrees from the rest position and isn't limited here: a reversed voltage gives
// a negative value and an overload more than the swing. draw_multimeter_on_area applies the stops.
// An unknown dial state counts as no deflection.
double multimeter_deflection(const Component& m) {
  const DialPosition* dial = dial_position(m.state);
  if (!dial) return 0;
  switch (dial->range) {
    case DialRange::kOhms: {
      // kNoValue stands for an infinite resistance, which leaves the needle at rest. Otherwise 0
      // ohms gives the full param2, and a resistance equal to the internal one gives half of it.
      if (std::fabs(m.reading - kNoValue) <= kTolerance) return 0;
      double ri = dial->internal_resistance;
      return m.param2 * safe_divide(ri, m.reading + ri);
    }
    case DialRange::kVolts: return m.voltage / dial->full_scale * pg::kMultimeterSwing;
    case DialRange::kAmperes: return m.current / dial->full_scale * pg::kMultimeterSwing;
    case DialRange::kNoReading: break;
  }
  return 0;
}

// Returns the needle's angle in radians, or 0 if there is no multimeter. The leads and probes are
// drawn last and so lie over the body. The component isn't changed; draw_multimeter_step stores
// the angle.
double draw_multimeter_on_area(Canvas& canvas) {
  const Component* m = at_index(experiment.components, experiment.multimeter_index);
  if (!m) return 0;
  int x = m->x, y = m->y;
  const PictureSize body = component_picture_size(kMultimeterPicture);
  draw_transparent(canvas, picture_at(pictures.component_pictures, kMultimeterPicture), x, y, body.w, body.h);
  draw_opaque(canvas, picture_at(pictures.multimeter_dial_pictures, m->state), x + pg::kMultimeterDialX,
              y + pg::kMultimeterDialY);
  draw_opaque(canvas, picture_at(pictures.multimeter_screw_pictures, m->aux_state), x + pg::kMultimeterScrewX,
              y + pg::kMultimeterScrewY);

  // The needle stops 6 degrees beyond either end of the scale.
  constexpr double kLowest = pg::kMultimeterRestAngle - 6;
  // Both stops are built from constants, so turning the zero screw moves the needle but not its
  // stops. On the other meters the stops move with param1.
  constexpr double kHighest = pg::kMultimeterRestAngle + pg::kMultimeterSwing + 6;
  double angle = m->param1 + multimeter_deflection(*m);
  if (angle - kLowest < -kTolerance) angle = kLowest;
  else if (angle - kHighest > kTolerance) angle = kHighest;
  double theta = angle * radians_per_degree;
  Needle n = needle_points(theta, x + pg::kMultimeterPivotX, y + pg::kMultimeterPivotY,
                           pg::kMultimeterPivotY - pg::kMultimeterWindowBottom, pg::kMultimeterNeedleLength);
  set_pen(canvas, 1, 255, PenStyle::Solid);
  canvas.line(n.tail.x, n.tail.y, n.tip.x, n.tip.y);

  set_pen(canvas, prefs.wire_pen_width, 0, PenStyle::Solid);
  // The black lead belongs to probe2 and the red one to probe1. With the probe at (x + 77, y +
  // 370) the displacement is zero and the coil keeps its stored shape; the red lead's neutral
  // place is (x - 1, y + 373).
  draw_lead(canvas, black_lead_points(), x + pg::kMultimeterBlackSocketX, y + pg::kMultimeterSocketY,
            cut_toward_zero(m->probe2_x - (x + 77.0)), cut_toward_zero(m->probe2_y - (y + 370.0)));
  const Picture* black = pictures.black_probe_picture.empty() ? nullptr : &pictures.black_probe_picture;
  // The black picture is placed a span left of and above the stored point, the red one only above
  // it. The two probe points therefore sit on opposite sides of their pictures, and the offsets
  // can't be swapped.
  draw_transparent(canvas, black, cut_toward_zero(m->probe2_x - static_cast<double>(pg::kProbeSpan)),
                   cut_toward_zero(m->probe2_y - static_cast<double>(pg::kProbeSpan)));

  set_pen(canvas, prefs.wire_pen_width, 255, PenStyle::Solid);
  draw_lead(canvas, red_lead_points(), x + pg::kMultimeterRedSocketX, y + pg::kMultimeterSocketY,
            cut_toward_zero(m->probe1_x - (x - 1.0)), cut_toward_zero(m->probe1_y - (y + 373.0)));
  const Picture* red = pictures.red_probe_picture.empty() ? nullptr : &pictures.red_probe_picture;
  draw_transparent(canvas, red, m->probe1_x, cut_toward_zero(m->probe1_y - static_cast<double>(pg::kProbeSpan)));
  return theta;
}

// Leaves the text untouched where no case applies, such as a dial position without a reading or a
// multimeter without wires outside the circuit.
void multimeter_text_after_solve(const Component& m, std::string& text) {
  const DialPosition* dial = dial_position(m.state);
  const DialRange range = dial ? dial->range : DialRange::kNoReading;
  if (m.in_circuit == 1) {
    // A range other than kNoReading implies that dial was found, so reading its full_scale needs
    // no further check.
    if (range == DialRange::kVolts) {
      double s = dial->full_scale;
      if (m.voltage < -kTolerance) append(text, m, kReversedVoltageHint);
      else if (m.voltage - s > kTolerance) append(text, m, "两端电压超出了当前档位测量范围！");
      else append(text, m, kVoltageReadingHint + number_to_text(m.voltage) + kVoltageReadingUnit);
    } else if (range == DialRange::kAmperes) {
      double s = dial->full_scale;
      if (m.current < -kTolerance) append(text, m, kReversedCurrentHint);
      else if (m.current - s > kTolerance || std::fabs(m.current - kNoValue) <= kTolerance)
        append(text, m, "实际电流超出了当前档位测量范围！");
      else append(text, m, kCurrentReadingHint + number_to_text(m.current) + kCurrentReadingUnit);
    } else if (range == DialRange::kOhms) {
      // A resistance equal to kNoValue is worded as infinite instead of being printed as a number.
      if (std::fabs(m.reading - kNoValue) > kTolerance)
        append(text, m, "两表笔之间元件的实际电阻为" + number_to_text(m.reading) + "欧姆");
      else append(text, m, "两表笔之间元件的实际电阻为无穷大");
    }
  } else if (m.in_circuit == 0 && terminal_has_wire("多用表1") == 1) {
    // The id in the wire question is fixed, which fits the single multimeter_index. On an ohm
    // range the loose text is shorter and mentions no circuit.
    if (range == DialRange::kVolts || range == DialRange::kAmperes) append(text, m, kLooseMeterHint);
    else if (range == DialRange::kOhms) append(text, m, "某端空接。");
  }
}

// The text is written before the drawing and depends on the readings, not on the angle. Unlike
// draw_meter_step, this function doesn't reset voltage or current outside the circuit. The open
// window's face is refreshed last, once param5 holds the new angle.
void draw_multimeter_step(Canvas& canvas, int after_solve, MeterTexts& texts) {
  Component* m = at_index(experiment.components, experiment.multimeter_index);
  if (!m) return;
  if (after_solve == 1) multimeter_text_after_solve(*m, texts.multimeter_text);
  double theta = draw_multimeter_on_area(canvas);
  m->param5 = theta;
  if (after_solve == 1 && instruments.multimeter_window_open == 1) draw_multimeter_window_face();
}
