/*
 * Fills the global experiment with ready-made benches for pictures and for timing the redraw.
 * Components are appended and then addressed by one-based index; a wire names each end by
 * component id plus terminal name and gets its path from where the terminals stand at that moment.
 * Moving a component therefore does not move its leads, and the crowded bench lays them again
 * after rescaling the every-kind one. The picture filling is separate: it works on the global
 * pictures and replaces only empty ones.
 */
#include "experiment_view/tools/bench_scene.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/display_preferences.h"
#include "model/geometry.h"
#include "model/meters.h"
#include "model/model.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "platform/pictures.h"

namespace {

// Returns a one-based index instead of a reference, because a later append may move the
// components. The kind must have a catalogue entry, as its slot picks the serial counter.
int place(const std::string& kind, int x, int y) {
  Component c;
  const CatalogueEntry* entry = catalogue_entry(kind);
  int serial = ++experiment.serial_counters[entry->slot];
  init_component_record(kind, experiment.components, 1, serial, x, y, c);
  experiment.components.push_back(c);
  int index = static_cast<int>(experiment.components.size());
  if (kind == "多用表") experiment.multimeter_index = index;
  return index;
}

// Takes the one-based index from place; the reference holds until the next place.
Component& at(int index) { return experiment.components[index - 1]; }

// When either terminal is not found the points stay as they were: empty for a new wire, the old
// path for one laid again.
void route(Wire& w, const Component& a, const std::string& end_a, const Component& b, const std::string& end_b) {
  int ax = 0, ay = 0, bx = 0, by = 0;
  if (terminal_point(a, end_a, ax, ay) && terminal_point(b, end_b, bx, by)) {
    int span = std::abs(bx - ax) + std::abs(by - ay);
    // The middle drops by an eighth of the distance across plus down, at most 40: ends 200 across
    // and 40 down apart give 240 / 8 = 30, and from 320 on it stays 40.
    int sag = std::min(40, span / 8);
    w.points = {{ax, ay}, {to_int((ax + bx) / 2.0), to_int((ay + by) / 2.0) + sag}, {bx, by}};
  }
}

// Null when no id matches; the pointer holds until components are added.
const Component* component_with_id(const std::string& id) {
  for (const Component& c : experiment.components)
    if (c.id == id) return &c;
  return nullptr;
}

// A wire between two terminals, sagging a little in the middle like a lead
// laid on the bench.
void join(int a, const std::string& end_a, int b, const std::string& end_b, int colour) {
  Wire w;
  w.id = static_cast<int>(experiment.wires.size()) + 1;
  w.colour = colour;
  w.end_a = at(a).id + end_a;
  w.end_b = at(b).id + end_b;
  route(w, at(a), end_a, at(b), end_b);
  experiment.wires.push_back(w);
}

// Red is in the low byte and blue in the high one, so 0x0000D0 is a red.
const int kRed = 0x0000D0, kBlack = 0x303030, kBlue = 0xB05010, kGreen = 0x208020, kYellow = 0x00A0E0;

}  // namespace

// The order of placing matters: build_crowded_bench takes the supply as component 1, and the
// screenshot tool opens its close-up on the fourth, the voltmeter.
void build_every_kind_bench() {
  init_global_data();
  prefs.wire_pen_width = kWirePenMedium;
  prefs.large_font = 1;
  prefs.label_display_mode = kLabelsAllShown;
  prefs.terminal_mark_mode = kRheostatMarksSlider;

  int supply = place("电源", 40, 120);
  at(supply).param2 = 0.2;
  int sw = place("开关", 390, 90);
  at(sw).state = 1;
  int ammeter = place("流表双", 620, 40);
  set_meter_range(at(ammeter), kSmallRangePost);
  int voltmeter = place("压表双", 810, 40);
  int galvanometer = place("流计单", 1000, 40);
  int thermal = place("温变电灯", 40, 360);
  int bell = place("电铃", 230, 350);
  int motor = place("电动机", 430, 355);
  int lamp = place("电灯", 640, 360);
  int box = place("电阻箱", 860, 370);
  at(box).param2 = 2200;
  int rheostat = place("变阻器", 40, 620);
  int two_way = place("双掷", 1000, 500);
  at(two_way).state = 1;
  int post = place("接线柱", 560, 620);
  int resistor = place("电阻", 700, 640);
  int diode = place("二极管", 920, 600);
  int multimeter = place("多用表", 1200, 620);
  at(multimeter).state = 15;
  int flask = place("电热烧瓶", 1180, 20);
  at(flask).param2 = 10;
  at(flask).param5 = 46;
  at(flask).aux_state = 1;
  int stand = place("电阻测试", 40, 860);

  join(supply, "∧", sw, "∧", kRed);
  join(sw, "∨", post, "∧", kRed);
  join(post, "∧", ammeter, "∧", kRed);
  join(ammeter, "∨", lamp, "∧", kRed);
  join(voltmeter, "∧", lamp, "∧", kYellow);
  join(voltmeter, "∨", lamp, "∨", kYellow);
  join(post, "∧", bell, "∧", kRed);
  join(post, "∧", motor, "∧", kRed);
  join(post, "∧", rheostat, "左∧", kBlue);
  join(rheostat, "右∧", thermal, "∧", kBlue);
  join(post, "∧", resistor, "∧", kGreen);
  join(resistor, "∨", diode, "∧", kGreen);
  join(post, "∧", box, "∧", kBlue);
  join(box, "∨", galvanometer, "∧", kBlue);
  join(post, "∧", two_way, "左∨", kGreen);
  join(two_way, "左∧", flask, "∧", kGreen);
  join(post, "∧", stand, "∧", kYellow);

  // The return leads run from part to part back to the supply.
  join(thermal, "∨", supply, "∨", kBlack);
  join(bell, "∨", thermal, "∨", kBlack);
  join(motor, "∨", bell, "∨", kBlack);
  join(lamp, "∨", motor, "∨", kBlack);
  join(galvanometer, "∨", voltmeter, "∨", kBlack);
  join(flask, "∨", galvanometer, "∨", kBlack);
  join(diode, "∨", lamp, "∨", kBlack);
  join(stand, "∨", diode, "∨", kBlack);

  // The probes rest on the resistor's two ends.
  Component& m = at(multimeter);
  // Writes the terminal's position straight into the probe fields. The reference m stays good
  // because only wires are appended from here on.
  terminal_point(at(resistor), "∧", m.probe1_x, m.probe1_y);
  terminal_point(at(resistor), "∨", m.probe2_x, m.probe2_y);
  join(multimeter, "∧", resistor, "∧", kRed);
  join(multimeter, "∨", resistor, "∨", kBlack);
  // The two probe leads are the last wires joined. They keep their ends but lose their path, so
  // there is no polyline to stroke and build_crowded_bench passes over them.
  experiment.wires[experiment.wires.size() - 1].points.clear();
  experiment.wires[experiment.wires.size() - 2].points.clear();
}

void build_looks_bench() {
  init_global_data();
  prefs.wire_pen_width = kWirePenMedium;
  prefs.large_font = 1;
  prefs.label_display_mode = kLabelsAllShown;
  prefs.terminal_mark_mode = kRheostatMarksAll;
  prefs.meters_need_zeroing = 1;
  // Set by hand, like the states below, since this bench is drawn without a solve.
  experiment.source_shorted = 1;
  // Battery widths differ; each row holds one orientation.
  const int columns[8] = {40, 160, 300, 520, 780, 40, 300, 560};
  for (int orientation = 0; orientation <= 1; ++orientation) {
    for (int code = 0; code <= 7; ++code) {
      // Codes 0 to 4 share the upper row and 5 to 7 the lower; the second orientation repeats both
      // 400 further down. Code 6 in orientation 1 stands at x 300, y 260 + 400 = 660.
      int top = code <= 4 ? 80 : 260;
      int n = place("电源", columns[code] + (code >= 5 ? 0 : 0), top + orientation * 400);
      at(n).state = code;
      at(n).aux_state = orientation;
      // place counts up before use, so this gives the next supply serial 1 again.
      experiment.serial_counters[kSlotPowerSupply] = 0;
    }
  }
  // Lamps: dark, level 3, level 6, burnt, short in the circuit; a thermal
  // lamp burnt; a burnt lamp outside the circuit.
  const int lamp_states[5] = {0, 3, 6, 7, -1};
  for (int i = 0; i < 5; ++i) {
    // Two lamps to a row: i = 3 lands at 1110 + 180 = 1290 across and 40 + 170 = 210 down.
    int lamp = place("电灯", 1110 + (i % 2) * 180, 40 + (i / 2) * 170);
    at(lamp).state = lamp_states[i];
    at(lamp).in_circuit = 1;
  }
  int thermal = place("温变电灯", 1290, 380);
  at(thermal).state = 7;
  at(thermal).in_circuit = 1;
  int outside = place("电灯", 1110, 550);
  at(outside).state = 7;
  at(outside).in_circuit = 0;
  int rheostat = place("变阻器", 1200, 860);
  at(rheostat).state = 20;
  // A multimeter with its probes where new ones lie: the coils unstretched.
  place("多用表", 900, 560);
}

// The 18 components of the every-kind bench count towards count, so 18 or less adds nothing. The
// width must exceed 150 and the height 160, because the added parts are spread by remainders of
// what is left.
void build_crowded_bench(int count, int width, int height) {
  build_every_kind_bench();
  // Squeeze the bench into the area, then lay the leads again.
  auto squeeze_x = [&](int x) { return to_int(x * (width - 160) / 1480.0); };
  // Both directions keep a margin, 160 across and 120 down. An area of 900 by 600 halves
  // everything: 740 / 1480 and 480 / 960, so x 1000 becomes 500 and y 620 becomes 310.
  auto squeeze_y = [&](int y) { return to_int(y * (height - 120) / 960.0); };
  for (Component& c : experiment.components) {
    c.x = squeeze_x(c.x);
    c.y = squeeze_y(c.y);
    // Probes hold positions on the area, not offsets from the multimeter, so they must be scaled
    // as well.
    c.probe1_x = squeeze_x(c.probe1_x);
    c.probe1_y = squeeze_y(c.probe1_y);
    c.probe2_x = squeeze_x(c.probe2_x);
    c.probe2_y = squeeze_y(c.probe2_y);
  }
  for (Wire& w : experiment.wires) {
    if (w.points.empty()) continue;
    // Dropping the terminal mark leaves the plain id for most parts. An end in "左∧" still keeps
    // its 左 and matches no id, which the search below makes up for.
    const Component* a = component_with_id(gbk_without_last_char(w.end_a));
    const Component* b = component_with_id(gbk_without_last_char(w.end_b));
    if (!a || !b) {
      // rheostat and double-throw ends carry their half in the name
      for (const Component& c : experiment.components) {
        // Takes the first part of these two kinds whose id begins the end name, and leaves an end
        // already found alone.
        if (!a && w.end_a.compare(0, c.id.size(), c.id) == 0 && (c.kind == "变阻器" || c.kind == "双掷")) a = &c;
        if (!b && w.end_b.compare(0, c.id.size(), c.id) == 0 && (c.kind == "变阻器" || c.kind == "双掷")) b = &c;
      }
    }
    // What follows the id is the terminal name as join appended it. The components must have been
    // squeezed by now, since route reads their present positions.
    if (a && b) route(w, *a, w.end_a.substr(a->id.size()), *b, w.end_b.substr(b->id.size()));
  }
  int supply = 1;
  int post = 14;
  int i = 0;
  while (static_cast<int>(experiment.components.size()) < count) {
    const char* kinds[] = {"电灯", "电阻", "开关"};
    // The strides 97 and 61 scatter the parts without random numbers, so each run gives the same
    // bench. In 900 by 600, i = 8 is a switch at 776 % 750 = 26 across and 40 + 488 % 440 = 88
    // down.
    int n = place(kinds[i % 3], (i * 97) % (width - 150), 40 + (i * 61) % (height - 160));
    if (at(n).kind == "开关") at(n).state = 1;
    join(post, "∧", n, "∧", kRed);
    join(n, "∨", supply, "∨", kBlack);
    ++i;
  }
}

namespace {

// A grey block with a white border, so the transparent colour is exercised.
Picture stand_in(int w, int h) {
  Picture p;
  p.name = "stand_in";
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0x808080);
  // Whitens row 0 and the last row, which starts at (h - 1) * w; h must be at least 1.
  for (int x = 0; x < w; ++x) p.pixels[x] = p.pixels[static_cast<size_t>(h - 1) * w + x] = 0xFFFFFF;
  return p;
}

void fill(std::vector<Picture>& list, int count, PictureSize size) {
  // Sets the exact length first: surplus pictures are dropped and new empty ones are filled below,
  // while loaded ones stay.
  list.resize(count);
  for (Picture& p : list)
    if (p.empty()) p = stand_in(size.w, size.h);
}

void fill(Picture& p, PictureSize size) {
  if (p.empty()) p = stand_in(size.w, size.h);
}

}  // namespace

void fill_missing_pictures() {
  // The loop indexes by n - 1, so the list needs its full length even when nothing was loaded.
  pictures.component_pictures.resize(kComponentPictureCount);
  for (int n = 1; n <= kComponentPictureCount; ++n) {
    Picture& p = pictures.component_pictures[n - 1];
    if (p.empty()) p = stand_in(component_picture_size(n).w, component_picture_size(n).h);
  }
  fill(pictures.fire_picture, kFirePictureSize);
  fill(pictures.flask_pictures, 7, kFlaskScalePictureSize);
  fill(pictures.zeroing_marker_picture, kZeroingMarkerPictureSize);
  fill(pictures.meter_screw_pictures, 10, kMeterScrewPictureSize);
  fill(pictures.multimeter_dial_pictures, 20, kMultimeterDialPictureSize);
  fill(pictures.multimeter_screw_pictures, 10, kMultimeterScrewPictureSize);
  fill(pictures.red_probe_picture, kProbePictureSize);
  fill(pictures.black_probe_picture, kProbePictureSize);
}
