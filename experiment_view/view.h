// Drawing of the experiment area on the abstract Canvas: components in their
// states, labels, wires, annotations, arrows, meters and the multimeter, and
// the circuit hint. No Qt here; the main window hands in its canvases.
#pragma once
#include <string>
#include <vector>

#include "model/meters.h"
#include "model/model.h"
#include "model/wire_queries.h"
#include "platform/canvas.h"
#include "experiment_view/view_hooks.h"

// The canvases and hint box of the main window. Redraw does nothing while
// back is null; a null display or callback is skipped.
struct ExperimentSurfaces {
  Canvas* back = nullptr;                                         // 后台画板
  Canvas* display = nullptr;                                      // 显示画板
  void (*write_hint_box)(const std::string& gbk_text) = nullptr;  // 实物提示超级编辑框
  void (*focus_display)() = nullptr;
  int screen_width = 1280;
};
extern ExperimentSurfaces experiment_surfaces;

// ---- the solve ----------------------------------------------------------------

// Solves the model's experiment (solver/solver.h) with the context this module
// keeps for it; the solve ends with the redraw below.
void solve_circuit();

// ---- the redraw ---------------------------------------------------------------

void redraw_experiment_area(int after_solve = 0);
// What the hint box shows in place of a hidden circuit hint; the redraw, the
// mouse move, the tool reset and the hint box's double click show it through
// compose_circuit_hint.
inline constexpr const char* kHiddenCircuitHint = "已隐藏电路提示，双击提示栏恢复显示。";
// The hint the box shows: circuit_hint itself, not a copy (it holds every
// meter's label, which a file may make megabytes long, and is written at
// every redraw), or kHiddenCircuitHint that stands for a hidden one.
const std::string& compose_circuit_hint(int hint_hidden, const std::string& circuit_hint);
// Writes the hint box 实物提示超级编辑框 through experiment_surfaces.
void write_hint_box_text(const std::string& text);
// Points the solver's redraw hook at this module. The solver's hint hook is
// filled by the program with the function that writes the hint box.
void install_experiment_view_hooks();

// ---- arrows -------------------------------------------------------------------

void draw_arrow(Canvas& canvas, int type, int colour, int blade_length, int shaft_width, int x, int y, int dx, int dy);
double arc_sine(double v);
double arc_cosine(double v);

// ---- component pictures -------------------------------------------------------

// True when the fire of a shorted power supply is shown.
bool fire_effect_shown();
void draw_component_picture(Canvas& canvas, Component& c);
void draw_rheostat(Canvas& canvas, int x, int y, int wiper);
void draw_thermometer_magnifier(Canvas& canvas, int x, int y, int tail, int width, int height, int pen_width,
                                int border_colour, int fill_colour, double temperature);
// The magnifier of a flask as the redraw places it.
void draw_flask_magnifier(Canvas& canvas, const Component& flask);

// ---- labels -------------------------------------------------------------------

// The first byte from `from` up to `to` that is an ASCII digit, or npos.
size_t find_digit_byte(const std::string& text, size_t from, size_t to);
int split_at_first_digit(const std::string& text, std::string& prefix, std::string& rest, int& position);
// A label is read only as far as it can reach the canvas: a file may make it
// megabytes long. Returns how far it looked for the digit: the label's size,
// or less when no digit before there and none after it could show. The
// font is then left as after a label without a digit, whatever follows.
size_t draw_label_with_subscript(Canvas& canvas, const std::string& label, int is_ascii, int x, int y,
                                 int large_font = 0);
// The label offset of a component from its x, y; false when it has none.
bool label_position(const Component& c, int large_font, int& dx, int& dy);
void draw_component_label(Canvas& canvas, const Component& c);
void draw_rheostat_label_and_marks(Canvas& canvas, const Component& c);
void write_lamp_state_text(const Component& c, int index);

// ---- wires and annotations ------------------------------------------------------

void draw_wire_polyline(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour);
// On 后台画板 (the rubber-band previews of the mouse handlers use this one).
void draw_wire_polyline(const std::vector<Point>& points, int pen_width, int colour);
void draw_annotation(Canvas& canvas, const Annotation& annotation);

// ---- meters and the multimeter ----------------------------------------------------

// The meter hint texts of one redraw.
struct MeterTexts {
  std::string galvanometer_texts;
  std::string ammeter_texts;
  std::string voltmeter_texts;
  std::string multimeter_text;
  // The redraw's questions about the meters' wires.
  WireQuestions wire_questions;
};

double draw_meter_with_needle(Canvas& canvas, int index);
void draw_meter_step(Canvas& canvas, int index, int after_solve, MeterTexts& texts);
double draw_multimeter_on_area(Canvas& canvas);
void multimeter_text_after_solve(const Component& m, std::string& multimeter_text);
void draw_multimeter_step(Canvas& canvas, int after_solve, MeterTexts& texts);
// The needle deflection of the multimeter's dial, in degrees.
double multimeter_deflection(const Component& m);

// The coiled probe leads: offsets from the socket, first (0, 0).
const std::vector<Point>& red_lead_points();
const std::vector<Point>& black_lead_points();

// A needle from the row `rise` pixels above the pivot to the tip.
struct Needle {
  Point tail;
  Point tip;
};
Needle needle_points(double theta, int pivot_x, int pivot_y, int rise, int length);
