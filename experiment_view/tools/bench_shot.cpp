// Draws the every-kind bench, solved, onto an image and saves it as PNG,
// with the faces of the instrument windows beside it:
//   experiment_shot [output.png]   (also output_multimeter.png, _close_up.png,
//                                    _resistance_box.png, _looks.png,
//                                    _looks_small.png)
#include <QGuiApplication>
#include <cstdio>

#include "model/model.h"
#include "base/numbers.h"
#include "experiment_view/instruments.h"
#include "experiment_view/tools/bench_scene.h"
#include "experiment_view/view.h"
#include "platform/picture_loading.h"
#include "platform/qt_canvas.h"
#include "solver/solver.h"

// Surfaces and hooks are set before any bench is built, because the drawing reaches the images
// only through these globals. Exits with 1 when any image could not be saved.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const char* out = argc > 1 ? argv[1] : "experiment_shot.png";
  load_builtin_pictures();
  // Must follow the loading, since it fills only what is still empty.
  fill_missing_pictures();
  QtCanvas back(1480, 960), display(1480, 960);
  experiment_surfaces.back = &back;
  experiment_surfaces.display = &display;
  // The solve redraws through the hook set here; without it the first image would miss the bench.
  install_experiment_view_hooks();
  build_every_kind_bench();
  solve_circuit();
  for (const Component& c : experiment.components)
    std::printf("%s in=%s I=%s U=%s state=%s\n", c.id.c_str(), int_to_text(c.in_circuit).c_str(),
                number_to_text(c.current).c_str(), number_to_text(c.voltage).c_str(), int_to_text(c.state).c_str());
  std::printf("hint: %s\n", experiment.circuit_hint.c_str());
  QString stem = QString::fromLocal8Bit(out);
  // Cuts the ending only when it is there, so "a.png" and "a" both give "a.png" and "a_looks.png".
  stem.chop(stem.endsWith(QStringLiteral(".png")) ? 4 : 0);
  bool saved = display.image().save(stem + QStringLiteral(".png"), "PNG");

  // Set before the window is created, because without a loader the instrument pictures are empty.
  experiment_view_hooks.instrument_picture_loader = [](const char* name) { return load_builtin_picture(name); };
  QtCanvas face_back(420, 612), face_front(420, 612);
  multimeter_window_surfaces.back = &face_back;
  multimeter_window_surfaces.front = &face_front;
  handle_multimeter_window_created();
  handle_multimeter_face_mouse_move(210, 420);
  // A failed save is remembered but does not stop the later images.
  saved &= face_front.image().save(stem + QStringLiteral("_multimeter.png"), "PNG");

  prefs.meters_need_zeroing = 1;
  QtCanvas close_back(441, 451), close_front(441, 310);
  meter_window_surfaces[1].back = &close_back;
  meter_window_surfaces[1].front = &close_front;
  // Zero-based 3 is the fourth part placed, the voltmeter.
  instruments.meter_window1_component = experiment.components[3].id;
  instruments.meter_window1_open = 1;
  update_zero_screw_hover(1, 230, 275);
  saved &= close_front.image().save(stem + QStringLiteral("_close_up.png"), "PNG");

  QtCanvas dial(500, 330);
  resistance_box_surfaces.front = &dial;
  // There is no settings panel here, so the hook supplies the text of its edit box.
  experiment_view_hooks.resistance_edit_text = [] { return std::string("2345.6"); };
  handle_resistance_box_window_created();
  saved &= dial.image().save(stem + QStringLiteral("_resistance_box.png"), "PNG");
  // Every supply with the fire of a short, burnt lamps and the zeroing marker.
  build_looks_bench();
  // Redraws without solving, so the states set by hand are shown as they are.
  redraw_experiment_area();
  saved &= display.image().save(stem + QStringLiteral("_looks.png"), "PNG");
  // The same with the small label font.
  prefs.large_font = 0;
  redraw_experiment_area();
  saved &= display.image().save(stem + QStringLiteral("_looks_small.png"), "PNG");
  if (!saved) {
    std::fprintf(stderr, "could not write %s\n", out);
    return 1;
  }
  return 0;
}
