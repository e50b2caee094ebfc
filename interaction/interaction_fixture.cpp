#include "interaction/interaction_fixture.h"

#include "model/geometry.h"
#include "experiment_view/view.h"
#include "platform/pictures.h"
#include "solver/solver.h"

HookLog hook_log;

namespace {
void log_call(const std::string& s) { hook_log.calls.push_back(s); }
}  // namespace

// The resets come first, as they would wipe out any hook or surface set before them.
void InteractionTest::SetUp() {
  init_global_data();
  hook_log = HookLog{};
  interaction_hooks = InteractionHooks{};
  experiment_surfaces = ExperimentSurfaces{};
  experiment_surfaces.back = &back;
  experiment_surfaces.display = &display;
  experiment_surfaces.write_hint_box = [](const std::string& t) { hook_log.hints.push_back(t); };
  solver_hooks.hint_box_text = experiment_surfaces.write_hint_box;  // as the program wires both
  install_experiment_view_hooks();
  // Assigned after install_experiment_view_hooks, so this counting version is the one that stays.
  // hook_log.solves is thus the number of redraw requests from the solver.
  solver_hooks.experiment_redraw = [](int after_solve) {
    ++hook_log.solves;
    redraw_experiment_area(after_solve);
  };
  prefs.wire_pen_width = 2;
  InteractionHooks& h = interaction_hooks;
  h.message = [](const std::string& text, const std::string& title) {
    hook_log.messages.push_back(title + "|" + text);
  };
  h.show_in_settings_panel = [](int type, int index) { hook_log.panel_shown.push_back(index); };
  h.set_control_enabled = [](const std::string& c, int e) { log_call("enable " + c + " " + std::to_string(e)); };
  h.set_control_text = [](const std::string& c, const std::string& t) { log_call("text " + c + " " + t); };
  h.open_window = [](const std::string& f) { log_call("open " + f); };
  h.close_window = [](const std::string& f) { log_call("close " + f); };
  h.raise_window = [](const std::string& f) { log_call("raise " + f); };
  h.move_window = [](const std::string& f, int l, int t) {
    log_call("move " + f + " " + std::to_string(l) + " " + std::to_string(t));
  };
  h.set_window_caption = [](const std::string& f, const std::string& c) { log_call("caption " + f + " " + c); };
  // Clears the wires only, which is enough for a test to see that the hook was reached.
  h.clear_experiment = [] {
    log_call("clear_experiment");
    experiment.wires.clear();
  };
  h.select_power_supply_tool = [] {
    log_call("power tool");
    experiment.current_tool = "电源";
  };
  h.play_bell_loop = [] { log_call("play bell"); };
  h.stop_bell = [] { log_call("stop bell"); };
  h.open_parameter_dialog = [] { log_call("dialog " + experiment.edit_purpose); };
}

// Drops the hooks and surfaces so that nothing from one test, such as a lambda using its locals,
// is called in the next.
void InteractionTest::TearDown() {
  interaction_hooks = InteractionHooks{};
  experiment_surfaces = ExperimentSurfaces{};
  solver_hooks = SolverHooks{};
  init_global_data();
}

// Returns the index of the last part, counted from 1. If the press places nothing, that is the
// index of an older part, or 0 when there is none.
int InteractionTest::place(const std::string& kind, int x, int y) {
  experiment.current_tool = kind;
  handle_experiment_area_left_press(x, y);
  handle_experiment_area_left_release(x, y);
  return static_cast<int>(experiment.components.size());
}

// Adds the kind's placement offset to the click, so that a test can name the part's position
// instead of the pointer's.
int InteractionTest::place_at(const std::string& kind, int x, int y) {
  int dx = 0, dy = 0;
  EXPECT_EQ(placement_offset(kind, dx, dy), 1) << kind;
  return place(kind, x + dx, y + dy);
}

// Indices count from 1, hence index - 1; at throws if there is no such part.
Point InteractionTest::terminal(int index, const std::string& end) {
  Point p;
  EXPECT_EQ(terminal_point(experiment.components.at(index - 1), end, p.x, p.y), 1) << end;
  return p;
}

// One press starts the wire and a second ends it, with no release between. The move passes 30
// pixels below the midpoint, so the path is not a straight line.
void InteractionTest::draw_wire(int from, const std::string& from_end, int to, const std::string& to_end) {
  experiment.current_tool = "导线";
  Point a = terminal(from, from_end), b = terminal(to, to_end);
  handle_experiment_area_left_press(a.x, a.y);
  handle_experiment_area_mouse_move((a.x + b.x) / 2, (a.y + b.y) / 2 + 30);
  handle_experiment_area_left_press(b.x, b.y);
}

// An empty tool makes the press take hold of what is under it rather than place or draw.
void InteractionTest::select_drag(int x, int y, int to_x, int to_y) {
  experiment.current_tool.clear();
  handle_experiment_area_left_press(x, y);
  handle_experiment_area_mouse_move(to_x, to_y);
  handle_experiment_area_left_release(to_x, to_y);
}

// The last point is at x + (n - 1) * step; n of 0 gives an empty list.
std::vector<Point> straight_points(int x, int y, int n, int step) {
  std::vector<Point> points;
  for (int i = 0; i < n; ++i) points.push_back({x + i * step, y});
  return points;
}

bool contains_point(const std::vector<Point>& points, Point p) {
  for (const Point& q : points)
    if (q == p) return true;
  return false;
}
