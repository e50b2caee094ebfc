// The sweep: every step the program takes on a circuit, on every shape a file
// can hold, made of each part kind alone and of all of them mixed, at 1,000
// to 64,000 parts, in the running program (its main window, offscreen). Each
// step is timed in processor time of the program's thread; the table at the
// end gives each row's growth for four times the parts.
//
// The steps: reading the saved experiment, the solve as the file opens (a new
// context), the solve again of the same circuit in a kept context, the
// area's redraw, one timer tick, the diagram's fold, layout and drawing (on
// a recording canvas, whatever its size), the click on 电路图 ("diagram click": the window's
// first build until it draws or refuses), the edits (a wire deleted, a wire's
// end moved to another terminal, a part deleted, a switch toggled, a slider
// moved, a press on a meter's range terminal, a probe lifted), each solved
// again in the program's kept context and redrawn; and on the hand-drawing
// board the reading of the saved drawing, its redraw and its diagram.
//
// Then every action of the windows (bench/sweep_actions.h): the experiment
// area's gestures at its places with every tool, the timer, the annotation
// editor, every toolbar and menu command and control of the main window with
// a part of the row's kind selected, the instrument windows, the diagram
// window and the board window; each run on the circuit as the file gave it.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/sweep_bench [--benchmark_filter=^bank/Rheostats/]
//       [--sweep_sizes=1000,4000,16000,64000] [--sweep_budget=30] [--sweep_markdown=table.md]
//       [--sweep_log=times.tsv] [--sweep_runs=3] [--sweep_save=folder] [--sweep_only="diagram fold"]
//       [--sweep_rows=REGEX] [--sweep_handlers] [--sweep_controls]
//
// --sweep_rows runs only the rows whose step matches the regular expression
// (the reads, which load the circuit, always run). --sweep_handlers prints the
// handlers the families of rows name, one a line, and ends;
// --sweep_controls lists every control of the windows and ends.
//
// --sweep_save writes each circuit's experiment (and hand drawing) into the
// folder as the program saves them, named after the benchmark, to be opened
// in the program.
//
// A step whose time at the next size, by its growth so far, would pass the
// budget (seconds) is not run there; the table shows the estimate.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup.h"
#include "base/gbk.h"
#include "base/hooks.h"
#include "bench/sweep_actions.h"
#include "bench/bench_program.h"
#include "bench/sweep_circuits.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "board/board_tools.h"
#include "board/qt_board_window.h"
#include "controls/annotation_font.h"
#include "diagram/builder/build_driver.h"
#include "model/leaf_pictures.h"
#include "diagram/qt_diagram_window.h"
#include "experiment_view/view.h"
#include "files/experiment_commands.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/main_toolbar.h"
#include "interaction/interaction.h"
#include "model/model.h"
#include "platform/cipher.h"
#include "platform/messages.h"
#include "platform/picture_loading.h"
#include "platform/platform_hooks.h"
#include "platform/recording_canvas.h"
#include "platform/run_environment.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"

namespace {

namespace fs = std::filesystem;
using sweep::PartKind;
using sweep::Shape;
using sweep::ShapeInfo;

// ---- options ---------------------------------------------------------------

std::vector<int> sizes = {1000, 4000, 16000, 64000};
double budget_seconds = 30;
std::string markdown_path;
std::string log_path;  // each time as it is measured, a line of its own
std::ofstream log_file;
std::string save_folder;  // each circuit's files, as the program saves them
int least_runs = 1;       // runs of each step at the least
std::string only_step;    // when given, the one step measured (the read still loads the circuit)
std::string rows_pattern;  // when given, the steps measured (the reads still load the circuit)
std::regex rows_regex;
bool print_handlers = false, print_controls = false;
bool windows_every_kind = false;  // the windows' controls, menus and toolbars on every kind of every shape

std::vector<int> parse_sizes(const std::string& text) {
  std::vector<int> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(std::atoi(item.c_str()));
  return out;
}

// Takes the sweep's own flags out of argv.
void read_options(int& argc, char** argv) {
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    auto value = [&](const char* flag) { return a.rfind(flag, 0) == 0 ? a.substr(std::string(flag).size()) : ""; };
    if (a.rfind("--sweep_sizes=", 0) == 0) sizes = parse_sizes(value("--sweep_sizes="));
    else if (a.rfind("--sweep_budget=", 0) == 0) budget_seconds = std::atof(value("--sweep_budget=").c_str());
    else if (a.rfind("--sweep_markdown=", 0) == 0) markdown_path = value("--sweep_markdown=");
    else if (a.rfind("--sweep_log=", 0) == 0) log_path = value("--sweep_log=");
    else if (a.rfind("--sweep_save=", 0) == 0) save_folder = value("--sweep_save=");
    else if (a.rfind("--sweep_runs=", 0) == 0) least_runs = std::max(1, std::atoi(value("--sweep_runs=").c_str()));
    else if (a.rfind("--sweep_only=", 0) == 0) only_step = value("--sweep_only=");
    else if (a.rfind("--sweep_rows=", 0) == 0) rows_pattern = value("--sweep_rows=");
    else if (a == "--sweep_handlers") print_handlers = true;
    else if (a == "--sweep_controls") print_controls = true;
    else if (a == "--sweep_windows_every_kind") windows_every_kind = true;
    else argv[kept++] = argv[k];
  }
  argc = kept;
  // The names of the steps are the program's GBK texts; the shell's are UTF-8.
  only_step = from_utf8(only_step);
  rows_pattern = from_utf8(rows_pattern);
  if (!rows_pattern.empty()) rows_regex = std::regex(rows_pattern);
}

// Whether the step is measured: --sweep_only and --sweep_rows leave others out.
bool step_wanted(const std::string& name) {
  if (!only_step.empty()) return name == only_step;
  return rows_pattern.empty() || std::regex_search(name, rows_regex);
}

// ---- clocks ----------------------------------------------------------------

using bench::thread_seconds;
double wall_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---- the table -------------------------------------------------------------

struct Row {
  std::string shape, kind, step;
  std::map<int, double> seconds;    // by size: the fastest run
  std::map<int, double> estimated;  // by size: not run, the estimate
  std::map<int, std::string> says;  // by size: what the program said, where it matters
};
std::vector<Row> rows;
std::map<std::string, size_t> row_at;

Row& row(const std::string& shape, const std::string& kind, const std::string& step) {
  const std::string key = shape + "/" + kind + "/" + step;
  const auto it = row_at.find(key);
  if (it != row_at.end()) return rows[it->second];
  row_at.emplace(key, rows.size());
  rows.push_back(Row{shape, kind, step, {}, {}, {}});
  return rows.back();
}

// The estimate of a step at `size` from its runs at the sizes before: its
// last time times its last growth (at least that of the parts); 0 when it
// has no runs.
double estimate(const Row& r, int size) {
  const auto last = r.seconds.lower_bound(size);
  if (last == r.seconds.begin()) return 0;
  const auto prev = std::prev(last);
  double growth = static_cast<double>(size) / prev->first;
  if (prev != r.seconds.begin()) {
    const auto before = std::prev(prev);
    if (before->second > 1e-4) growth = std::max(growth, prev->second / before->second);
  }
  return prev->second * growth;
}

struct Current {
  std::string shape, kind;
  int size = 0;
  double measured = 0;  // the sum of the steps, for the benchmark's own line
} current;

// The steps alone, apart from what the sweep does around them, so that a
// profiler counts them alone:
//   valgrind --tool=callgrind --toggle-collect='*timed_step*' ./bench/sweep_bench --sweep_only=... ...
[[gnu::noinline]] void timed_step(const std::function<void()>& step) { step(); }

// Times `step` (each run after `before` and followed by `after`, neither
// timed): the fastest of a few runs (`most_runs` at the most), as many as fit
// in 50 ms of the step and two seconds in all, and at least --sweep_runs. With --sweep_only another
// step is not run, but the reads, which load the circuit and the board's
// drawing, once, and the step runs --sweep_runs times exactly, for a
// profiler to count.
void measure(const std::string& name, const std::function<void()>& step, const std::function<void()>& before = {},
             const std::function<void()>& after = {}, int most_runs = 7) {
  if (!step_wanted(name)) {
    if (name == "read" || name == "board read") {
      if (before) before();
      step();
    }
    return;
  }
  Row& r = row(current.shape, current.kind, name);
  const double guess = estimate(r, current.size);
  if (guess > budget_seconds) {
    r.estimated[current.size] = guess;
    if (log_file.is_open()) log_file << r.shape << '\t' << r.kind << '\t' << to_utf8(name) << '\t' << current.size << "\t~" << guess << std::endl;
    return;
  }
  double best = 1e300, timed = 0;
  const double start = wall_seconds();
  int runs = 0;
  do {
    if (before) before();
    const double t0 = thread_seconds();
    timed_step(step);
    const double t = thread_seconds() - t0;
    if (after) after();
    best = std::min(best, t);
    timed += t;
    ++runs;
  } while (runs < least_runs ||
           (only_step.empty() && runs < most_runs && timed < 0.05 && wall_seconds() - start < 2.0));
  r.seconds[current.size] = best;
  current.measured += best;
  if (log_file.is_open()) log_file << r.shape << '\t' << r.kind << '\t' << to_utf8(name) << '\t' << current.size << '\t' << best << std::endl;
}

void note(const std::string& step, const std::string& says) {
  if (!step_wanted(step)) return;
  row(current.shape, current.kind, step).says[current.size] = says;
  if (log_file.is_open() && !says.empty())
    log_file << current.shape << '\t' << current.kind << '\t' << to_utf8(step) << '\t' << current.size << "\tsays " << says << std::endl;
}

std::string format_seconds(double s) {
  char text[32];
  if (s < 1e-3) std::snprintf(text, sizeof text, "%.0f us", s * 1e6);
  else if (s < 1) std::snprintf(text, sizeof text, "%.3g ms", s * 1e3);
  else std::snprintf(text, sizeof text, "%.3g s", s);
  return text;
}

// A growth counts where the larger time is above what the clock and the
// caches blur (a millisecond).
constexpr double kGrowthLimit = 5.0, kCountedFrom = 1e-3;

struct Growth {
  std::string text;
  double worst = 0;
  bool one_size = false;  // measured at one size only, the next past the budget: its growth is a guess
};
Growth growth_of(const Row& r) {
  Growth g;
  std::map<int, double> all = r.seconds;
  for (const auto& [size, est] : r.estimated) all.emplace(size, est);
  for (auto it = all.begin(); it != all.end(); ++it) {
    const auto next = std::next(it);
    if (next == all.end()) break;
    const double ratio = (next->second / std::max(it->second, 1e-9)) * (4.0 * it->first / next->first);
    char text[24];
    std::snprintf(text, sizeof text, "%sx%.1f", g.text.empty() ? "" : " ", ratio);
    g.text += text;
    if (next->second >= kCountedFrom) g.worst = std::max(g.worst, ratio);
  }
  g.one_size = r.seconds.size() == 1 && !r.estimated.empty();
  return g;
}

void print_table(std::ostream& out, bool markdown) {
  const char* sep = markdown ? " | " : "  ";
  if (markdown) {
    out << "| shape | kind | step";
    for (int s : sizes) out << " | " << s;
    out << " | growth per x4 |\n|---|---|---";
    for (size_t k = 0; k < sizes.size(); ++k) out << "|---:";
    out << "|---|\n";
  }
  int flagged = 0;
  for (const Row& r : rows) {
    const Growth g = growth_of(r);
    const bool over = g.worst > kGrowthLimit;
    flagged += over;
    std::string line = (markdown ? "| " : "") + r.shape + sep + r.kind + sep + to_utf8(r.step);
    for (int s : sizes) {
      line += sep;
      const auto t = r.seconds.find(s);
      const auto e = r.estimated.find(s);
      if (t != r.seconds.end()) line += format_seconds(t->second);
      else if (e != r.estimated.end()) line += "(~" + format_seconds(e->second) + ")";
      else line += "-";
      const auto says = r.says.find(s);
      if (says != r.says.end()) line += " " + says->second;
    }
    line += sep + g.text + (over ? "  <-- over x5" : g.one_size ? "  <-- one size only" : "");
    if (markdown) line += " |";
    out << line << "\n";
  }
  out << (markdown ? "\n" : "") << flagged << " of " << rows.size() << " rows grow more than x" << kGrowthLimit
      << " per x4 (from " << format_seconds(kCountedFrom) << " on); (~t): not run, estimated; one size only: the "
      << "next size was past the budget, so the growth is the estimate's (count it in instructions)\n";
}

// ---- the program -----------------------------------------------------------

using bench::program_window;
std::string last_message;
std::vector<Picture> leaf_pictures;

int answer_message(const MessageRequest& request) {
  last_message = request.text;
  return 0;
}

void close_diagram_window() {
  delete diagram_window;
  instruments.diagram_drawn = 0;
}

// The program's settings while the sweep runs, apart from the user's; gone
// when it ends.
using bench::settings_home;

void start_program(const char* name) {
  bench::start_program(name, "marvolant_sweep_");
  // As a user has it: shown, about the size of a common screen.
  program_window->setWindowState(Qt::WindowNoState);
  program_window->show();
  program_window->resize(1264, 960);
  QApplication::processEvents();
  platform_hooks.message_box = answer_message;
  sweep::install_answers(settings_home.string());
  for (int n = 1; n <= kDiagramSymbolCount; ++n) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "diagram_symbol_%02d", n);
    leaf_pictures.push_back(load_builtin_picture(picture));
  }
  // What the program does once (the diagram's tables read, the windows'
  // pictures loaded) is done before the first row.
  const sweep::Circuit small = sweep::make_circuit(Shape::kRandom, sweep::part_kinds().back(), 40);
  // Laid out apart: the experiment keeps what start-up gave it (the palette's tools).
  ExperimentState laid;
  sweep::lay_out_on_experiment_area(small, Shape::kRandom, laid);
  experiment.components = laid.components;
  experiment.wires = laid.wires;
  solve_circuit();
  open_simplified_diagram(1);
  close_diagram_window();
  clear_experiment();
  sweep::lay_out_on_board(small, board);
  open_board_window();
  open_simplified_diagram(2);
  close_diagram_window();
  delete board_window;
  empty_board_model();
  last_message.clear();
}

// What the window said, in a word: the diagram window's refusals by name,
// anything else as it stands.
std::string short_message() {
  const std::string m = last_message;
  last_message.clear();
  if (m.empty()) return {};
  if (m == kDiagramTooLargeMessage || m == kDiagramTooLargeKeptMessage) return "[too large]";
  if (m == kBeyondCapacityMessage) return "[beyond drawing]";
  if (m == kNoSupplyMessage) return "[no supply]";
  return "[" + to_utf8(m) + "]";
}

// The solver's message, in a word: only those that say it did not solve.
std::string solver_said() {
  const std::string& m = experiment.solver_message;
  if (m == kCapacityMessage || m == kProbeCapacityMessage) return "[beyond solver]";
  if (m == kShortCircuitMessage) return "[short]";
  if (m == kOpenCircuitMessage) return "[open]";
  return "";
}

// What a file holds, saved by the program's own writer and cipher.
std::string saved(const std::vector<Component>& parts, const std::vector<Wire>& wires,
                  const std::vector<BoardNode>& nodes, const std::vector<Annotation>& notes, int type) {
  return encipher_file_text(build_file_text(parts, wires, nodes, notes, {}, type), type);
}

// The file the answered open dialogs read: the circuit's, as saved.
std::string file_to_open(const std::string& bytes, int type) {
  const fs::path path = settings_home / (type == kExperimentFile ? "circuit.aie" : "circuit.aip");
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

void read_file(const std::string& bytes, int type) {
  std::string text;
  const char* refusal = nullptr;
  if (!file_text_of_type(bytes, type, text, refusal)) std::abort();
  parse_experiment_text(text, type);
}

// ---- the experiment area's steps --------------------------------------------

// Puts the experiment and the mouse back as they were before an edit and
// solves again, so that the kept context has last solved this circuit.
struct Saved {
  ExperimentState area;
  MouseState mouse_state;
};
Saved take() { return Saved{experiment, mouse}; }
void put_back(const Saved& s) {
  experiment = s.area;
  mouse = s.mouse_state;
  reset_tool_to_select();
  // The picture is drawn again by the next step that draws.
  auto redraw = solver_hooks.experiment_redraw;
  solver_hooks.experiment_redraw = nullptr;
  solve_circuit();
  solver_hooks.experiment_redraw = redraw;
}

void press(Point p) {
  handle_experiment_area_left_press(p.x, p.y);
  handle_experiment_area_left_release(p.x, p.y);
}

// The file written into the save folder by the program's save, when a folder is given.
void keep_file(const std::vector<Component>& parts, const std::vector<Wire>& wires,
               const std::vector<BoardNode>& nodes, const std::vector<Annotation>& notes, int type) {
  if (save_folder.empty()) return;
  const std::string name = current.shape + "-" + current.kind + "-" + std::to_string(current.size) +
                           (type == kExperimentFile ? ".aie" : ".aip");
  if (!write_experiment_file((fs::path(save_folder) / name).string(), type,
                             build_file_text(parts, wires, nodes, notes, {}, type)))
    std::fprintf(stderr, "%s not saved\n", name.c_str());
}

// Every action of a window's rows, each on the program as it is now.
void run_actions(const std::vector<sweep::Action>& actions) {
  const std::shared_ptr<sweep::ProgramState> state = sweep::take_program_state();
  for (const sweep::Action& a : actions) {
    if (!step_wanted(a.name)) continue;
    last_message.clear();
    // Hundreds of rows a circuit: three runs at the most.
    measure(a.name, a.step, a.setup, [&] { sweep::put_back(*state); }, 3);
    const int closed = sweep::closed_modal_windows();
    std::string says = short_message();
    if (closed) says += "[a modal window closed]";
    if (!says.empty()) note(a.name, says);
  }
}

// Whether the windows' controls, menus and toolbars have rows on this
// circuit. They act on the selected part and on the whole circuit, so their
// cost goes with the shape more than with the kind: they run on the mix of
// every shape, on every kind of the bank and the pile (where one place or one
// node holds every part), and on the long texts; on every kind of every
// shape with --sweep_windows_every_kind.
bool windows_rows(Shape shape, const PartKind& kind) {
  return windows_every_kind || kind.kind == nullptr || shape == Shape::kBank || shape == Shape::kPile ||
         sweep::is_text_shape(shape);
}

// The catalogue kind of a row's parts; empty for a mix.
std::string catalogue_kind(const PartKind& kind) { return kind.kind ? kind.kind : ""; }

// What the long text shapes paste into the annotation editors: their text.
std::string pasted_text(const sweep::Circuit& circuit) {
  if (!circuit.notes.empty()) return circuit.notes.front().text;
  if (circuit.parts.size() == 2 && circuit.parts.back().label.size() > 1000) return circuit.parts.back().label;
  return {};
}

void experiment_steps(const sweep::Circuit& circuit, Shape shape, const PartKind& kind) {
  ExperimentState area;
  sweep::lay_out_on_experiment_area(circuit, shape, area);
  const std::string bytes = saved(area.components, area.wires, {}, area.annotations, kExperimentFile);
  if (bytes.empty()) {
    // Past the largest file the program opens: it cannot be saved.
    note("read", "[file over 16 MiB]");
    return;
  }
  keep_file(area.components, area.wires, {}, area.annotations, kExperimentFile);
  sweep::set_files_to_open(file_to_open(bytes, kExperimentFile), "");
  area = ExperimentState{};

  measure(
      "read", [&] { read_file(bytes, kExperimentFile); }, [] { clear_experiment(); });
  // As the file opens: the solve, the select tool.
  solve_circuit();
  reset_tool_to_select();
  note("read", solver_said());

  {
    auto redraw = solver_hooks.experiment_redraw;
    solver_hooks.experiment_redraw = nullptr;
    std::unique_ptr<SolveContext> fresh;
    measure(
        "solve", [&] { solve_circuit(experiment, *fresh); }, [&] { fresh = std::make_unique<SolveContext>(); },
        [&] { fresh.reset(); });
    SolveContext kept;
    solve_circuit(experiment, kept);
    measure("solve again", [&] { solve_circuit(experiment, kept); });
    solver_hooks.experiment_redraw = redraw;
    solve_circuit();
  }
  measure("redraw", [] { redraw_experiment_area(1); });
  measure("timer tick", [] { handle_motor_clock_tick(); });

  // The diagram, step by step and as the window builds it.
  {
    std::unique_ptr<DiagramFoldContext> context;
    DiagramBuild build;
    measure(
        "diagram fold",
        [&] { build = fold_simplified_diagram(experiment_area_circuit(experiment.components, experiment.wires), *context); },
        [&] {
          context = std::make_unique<DiagramFoldContext>();
          build = DiagramBuild{};
        },
        [&] { context.reset(); });
    if (build.outcome == DiagramOutcome::kDrawn) {
      DiagramLayout layout;
      measure("diagram layout",
              [&] { layout = plan_diagram_layout(build, 0, kDiagramCellWidth, kDiagramCellHeight, 0); });
      DiagramDrawInputs inputs;
      inputs.multimeter_components = &experiment.components;
      inputs.multimeter_index = experiment.multimeter_index;
      inputs.pictures = &leaf_pictures;
      inputs.diagram_source = diagram_source_of(1);
      std::unique_ptr<DiagramBuild> copy;
      std::unique_ptr<RecordingCanvas> canvas;
      measure(
          "diagram drawing",
          [&] { draw_diagram_layout(*canvas, *copy, layout, kDiagramCellWidth, kDiagramCellHeight, inputs); },
          [&] {
            copy = std::make_unique<DiagramBuild>(build);
            canvas = std::make_unique<RecordingCanvas>(layout.width, layout.height);
          },
          [&] {
            copy.reset();
            canvas.reset();
          });
    } else {
      note("diagram fold", build.outcome == DiagramOutcome::kNoSupply ? "[no supply]" : "[beyond drawing]");
    }
  }
  last_message.clear();
  measure(
      "diagram click", [] { open_simplified_diagram(1); }, [] { close_diagram_window(); },
      [] { close_diagram_window(); });
  note("diagram click", short_message());

  // The edits, each on the circuit as the file gave it.
  const sweep::Targets t = sweep::find_targets();
  const Saved before = take();
  auto edit = [&](const std::string& name, const std::function<void()>& action) {
    measure(name, action, {}, [&] { put_back(before); });
  };
  if (t.wire) {
    edit("wire deleted", [&] {
      experiment.current_tool = "删除元件及导线";
      press(t.wire_middle);
    });
    edit("wire moved", [&] {
      press(t.wire_middle);  // selects it
      handle_experiment_area_left_press(t.wire_end.x, t.wire_end.y);
      handle_experiment_area_mouse_move(t.wire_new_end.x, t.wire_new_end.y);
      handle_experiment_area_left_release(t.wire_new_end.x, t.wire_new_end.y);
    });
  }
  if (t.part) {
    edit("part deleted", [&] {
      experiment.current_tool = "删除元件及导线";
      press(t.part_point);
    });
  }
  if (t.switch_part)
    edit("switch toggled", [&] { handle_experiment_area_double_click(t.switch_point.x, t.switch_point.y); });
  if (t.slider_part) {
    edit("slider moved", [&] {
      handle_experiment_area_left_press(t.slider_point.x, t.slider_point.y);
      handle_experiment_area_mouse_move(t.slider_point.x + 10, t.slider_point.y);
      handle_experiment_area_left_release(t.slider_point.x + 10, t.slider_point.y);
    });
  }
  if (t.range_meter) {
    edit("range pressed", [&] {
      experiment.current_tool = "导线";
      handle_experiment_area_left_press(t.range_point.x, t.range_point.y);
    });
  }
  if (t.multimeter) {
    edit("probe lifted", [&] {
      handle_experiment_area_left_press(t.probe_point.x, t.probe_point.y);
      press(t.probe_down_point);
    });
  }

  // Every action of the windows, each on the circuit as the file gave it.
  const std::string part_kind = catalogue_kind(kind), paste = pasted_text(circuit);
  run_actions(sweep::experiment_area_actions(part_kind, paste));
  run_actions(sweep::instrument_window_actions(part_kind));
  if (!windows_rows(shape, kind)) {
    clear_experiment();
    return;
  }
  sweep::select_a_part(part_kind);
  run_actions(sweep::main_window_actions());
  // The diagram window's rows need it open (opened once, not timed).
  if (only_step.empty() ? rows_pattern.empty() || rows_pattern.find("diagram") != std::string::npos
                        : only_step.rfind("diagram ", 0) == 0) {
    last_message.clear();
    open_simplified_diagram(1);
    if (diagram_window) run_actions(sweep::diagram_window_actions());
    close_diagram_window();
  }
  last_message.clear();
  clear_experiment();
}

// ---- the board's steps -------------------------------------------------------

void board_steps(const sweep::Circuit& circuit, Shape shape, const PartKind& kind) {
  BoardState drawing;
  sweep::lay_out_on_board(circuit, drawing);
  const std::string bytes = saved(drawing.board_elements, drawing.board_wires, drawing.board_nodes,
                                  drawing.board_annotations, kHandDrawingFile);
  if (bytes.empty()) {
    note("board read", "[file over 16 MiB]");
    return;
  }
  keep_file(drawing.board_elements, drawing.board_wires, drawing.board_nodes, drawing.board_annotations,
            kHandDrawingFile);
  sweep::set_files_to_open("", file_to_open(bytes, kHandDrawingFile));
  drawing = BoardState{};
  measure(
      "board read", [&] { read_file(bytes, kHandDrawingFile); }, [] { empty_board_model(); });
  open_board_window();
  // As the file opens: the select tool.
  reset_board_tool_to_select();
  measure("board redraw", [] { redraw_hand_drawing_board(); });
  last_message.clear();
  measure(
      "board diagram", [] { open_simplified_diagram(2); }, [] { close_diagram_window(); },
      [] { close_diagram_window(); });
  note("board diagram", short_message());
  run_actions(sweep::board_window_actions(catalogue_kind(kind), pasted_text(circuit), windows_rows(shape, kind)));
  delete board_window;
  empty_board_model();
}

void run_circuit(benchmark::State& state, const ShapeInfo& shape, const PartKind& kind, int size) {
  for (auto _ : state) {
    current = Current{shape.name, kind.name, size, 0};
    sweep::Circuit circuit = sweep::make_circuit(shape.shape, kind, size);
    // A long annotation measured as the program measures what is typed.
    for (Annotation& a : circuit.notes)
      measure_annotation_box(a.text, *annotation_measure_canvas, a.font, a.width, a.height, a.pad_width,
                             a.line_height);
    experiment_steps(circuit, shape.shape, kind);
    if (shape.shape == Shape::kRandom || sweep::on_board(kind)) board_steps(circuit, shape.shape, kind);
    state.SetIterationTime(current.measured);
    state.counters["parts"] = static_cast<double>(circuit.parts.size());
    state.counters["wires"] = static_cast<double>(circuit.wires.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  read_options(argc, argv);
  if (print_handlers) {
    for (const sweep::Family& f : sweep::families())
      for (const char* h : f.handlers) std::cout << h << '\n';
    for (const char* h : sweep::handlers_not_actions()) std::cout << h << '\n';
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!log_path.empty()) log_file.open(log_path);
  start_program(argv[0]);
  if (print_controls) {
    open_board_window();
    sweep::list_controls(std::cout);
    return 0;
  }
  for (const ShapeInfo& shape : sweep::shapes())
    for (const PartKind& kind : sweep::part_kinds()) {
      if (!sweep::shape_takes(shape.shape, kind)) continue;
      for (int size : sizes) {
        const std::string name = std::string(shape.name) + "/" + kind.name + "/" + std::to_string(size);
        benchmark::RegisterBenchmark(name.c_str(), run_circuit, shape, kind, size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
    }
  benchmark::RunSpecifiedBenchmarks();
  print_table(std::cout, false);
  if (!markdown_path.empty()) {
    std::ofstream md(markdown_path);
    print_table(md, true);
  }
  close_diagram_window();
  bench::stop_program();
  benchmark::Shutdown();
  return 0;
}
