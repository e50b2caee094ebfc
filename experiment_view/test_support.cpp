/*
 * Brings the global model, pictures, hooks and surfaces to a known state, so that drawing tests
 * can compare recorded canvas calls. Building the fixture resets these globals and points
 * experiment_surfaces at its own canvases; a test then adds components, draws, and picks out
 * recorded calls by text. Two fixtures alive at once would share one model and the canvases of the
 * later one. Going out of scope resets only the surfaces, and the rest stays until the next
 * fixture.
 */
#include "experiment_view/test_support.h"

#include "model/catalogue.h"
#include "model/display_preferences.h"
#include "base/numbers.h"
#include "experiment_view/canvas_state.h"
#include "experiment_view/view.h"
#include "platform/pictures.h"
#include "platform/random.h"

std::vector<std::string> hint_box_texts;

TestCanvas::TestCanvas(int width, int height) : RecordingCanvas(width, height) {}

Picture dummy_picture(const std::string& name, int width, int height) {
  Picture p;
  p.name = name;
  p.width = width;
  p.height = height;
  // The cast makes the product a size_t instead of an int.
  p.pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFF);
  return p;
}

namespace {
// Pads to two digits: 5 gives "component_05", 12 gives "component_12".
std::string numbered(const char* stem, int n) { return std::string(stem) + (n < 10 ? "_0" : "_") + int_to_text(n); }

std::vector<Picture> series(const char* stem, int count, PictureSize size) {
  std::vector<Picture> list;
  for (int n = 1; n <= count; ++n) list.push_back(dummy_picture(numbered(stem, n), size.w, size.h));
  return list;
}

}  // namespace

void install_dummy_pictures() {
  // The lists below are appended to, so without this a second call would double them.
  pictures = BuiltinPictures{};
  for (int n = 1; n <= kComponentPictureCount; ++n) {
    PictureSize s = component_picture_size(n);
    pictures.component_pictures.push_back(dummy_picture(numbered("component", n), s.w, s.h));
  }
  auto sized = [](const std::string& name, PictureSize s) { return dummy_picture(name, s.w, s.h); };
  pictures.fire_picture = sized("fire", kFirePictureSize);
  for (int n = 1; n <= 6; ++n) pictures.flask_pictures.push_back(sized("flask_" + int_to_text(n), kFlaskScalePictureSize));
  // The seventh flask picture has a size of its own, so it stays out of the loop.
  pictures.flask_pictures.push_back(sized("flask_7", kFlaskLiquidPictureSize));
  pictures.zeroing_marker_picture = sized("zeroing_marker", kZeroingMarkerPictureSize);
  pictures.meter_screw_pictures = series("meter_screw", 10, kMeterScrewPictureSize);
  for (int n = 1; n <= 5; ++n)
    pictures.close_up_face_pictures.push_back(sized("close_up_face_" + int_to_text(n), kCloseUpFacePictureSize));
  pictures.close_up_screw_pictures = series("close_up_screw", 10, kCloseUpScrewPictureSize);
  for (int n = 1; n <= 2; ++n)
    pictures.close_up_turn_cues.push_back(sized("close_up_turn_cue_" + int_to_text(n), kCloseUpCuePictureSize));
  pictures.multimeter_dial_pictures = series("multimeter_dial", 20, kMultimeterDialPictureSize);
  pictures.multimeter_screw_pictures = series("multimeter_screw", 10, kMultimeterScrewPictureSize);
  pictures.red_probe_picture = sized("red_probe", kProbePictureSize);
  pictures.black_probe_picture = sized("black_probe", kProbePictureSize);
}

ViewFixture::ViewFixture() {
  init_global_data();
  // A fixed seed makes random values repeat from test to test.
  seed_random(7);
  install_dummy_pictures();
  hint_box_texts.clear();
  experiment_surfaces = ExperimentSurfaces{};
  experiment_surfaces.back = &back;
  experiment_surfaces.display = &display;
  // The hook is a plain function pointer, so the lambda can capture nothing and has to write to a
  // global list.
  experiment_surfaces.write_hint_box = [](const std::string& text) { hint_box_texts.push_back(text); };
  experiment_view_hooks.lamp_state_text = nullptr;
  experiment_view_hooks.annotation_editor_repaint = nullptr;
  prefs.wire_pen_width = kWirePenMedium;
  prefs.large_font = 1;
  prefs.label_display_mode = kLabelsAllShown;
}

// The canvases are members and die right after this body, so the global pointers to them must go
// first.
ViewFixture::~ViewFixture() { experiment_surfaces = ExperimentSurfaces{}; }

Component& ViewFixture::add(const std::string& kind, int x, int y) {
  Component c;
  // A kind without a catalogue entry gets slot 0, which means serial 1 and no counter touched.
  int slot = catalogue_entry(kind) ? catalogue_entry(kind)->slot : 0;
  int serial = slot ? ++experiment.serial_counters[slot] : 1;
  init_component_record(kind, experiment.components, 1, serial, x, y, c);
  // A record still without a kind is named by hand, so a test can add such a kind too.
  if (c.kind.empty()) {
    c.kind = kind;
    c.id = kind + int_to_text(serial);
    c.label = c.id;
  }
  experiment.components.push_back(c);
  // multimeter_index counts from one, so the size after the append is the index.
  if (kind == "多用表") experiment.multimeter_index = static_cast<int>(experiment.components.size());
  // The reference points into the vector and holds only until the next add, which may move the
  // elements.
  return experiment.components.back();
}

std::vector<std::string> calls_containing(const RecordingCanvas& canvas, const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& c : canvas.calls)
    if (c.find(text) != std::string::npos) out.push_back(c);
  return out;
}
