// The actions of the sweep: every handler the program's windows call on a
// mouse event, a key, the wheel and the timer, and every toolbar and menu
// command, each driven through the window as a user drives it (a Qt event
// sent to the control, an action triggered, a button clicked) with the
// arguments a user gives it: a point on a part, on a wiper, on a wire end, on
// empty area, on a pile of parts, a typed key.
//
// The rows are taken from what the windows hold when the sweep runs: every
// action of their toolbars and menus, every control a program filter
// listens to, every button, spinner, list and combo box, so a new command
// or control has its row without the sweep being told. The handlers the
// windows reach by other ways (the experiment area's and the board's canvas,
// the annotation editors, the instrument windows' faces, the timer, the
// windows' sizes) have families of rows of their own, each naming its
// handlers; the test sweep_names_every_handler holds those names to the
// handlers the program's libraries define.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

class QWidget;

namespace sweep {

// One row: `setup` (not timed) brings the windows to where the action
// starts, `step` is the action. Each run starts from the circuit as the
// file gave it, and the program is put back after it (take_program_state).
struct Action {
  std::string name;
  std::function<void()> setup;
  std::function<void()> step;
};

// A family of rows, what its rows are taken from, and the program's
// handlers they reach (the names as the program declares them).
struct Family {
  const char* name;
  const char* taken_from;
  std::vector<const char*> handlers;
};
const std::vector<Family>& families();
// The handlers the program defines that no user action reaches: the main
// window's creation and destruction start and end the program.
const std::vector<const char*>& handlers_not_actions();

// The answers to everything that would wait for the user: the file dialogs
// (a save goes into `folder`, an open reads the file set_files_to_open
// names), the yes/no questions (no), the parameter dialog (a new value
// entered and OK pressed), the desktop's opener and the exit (nothing), and
// any other modal window or popup (closed at once). Start-up calls it once
// the program is up.
void install_answers(const std::string& folder);
void set_files_to_open(const std::string& experiment, const std::string& drawing);
// The modal windows and popups the answers closed since the last call.
int closed_modal_windows();

// The program's state: the experiment, the board, the mouse, the panel, the
// palette, the preferences and which windows are open. Putting it back closes
// what the action opened, opens what it closed, and solves again only when
// the circuit changed, so the kept context has last solved this circuit.
struct ProgramState;
std::shared_ptr<ProgramState> take_program_state();
void put_back(const ProgramState& state);

// The rows of each window, on the circuit now in the program; `kind` is the
// catalogue kind of the row's parts (empty: any part).
std::vector<Action> experiment_area_actions(const std::string& kind, const std::string& pasted_text);
// The main window's toolbars, menus and controls, with a part of the kind
// selected; its size and state.
std::vector<Action> main_window_actions();
// The instrument windows the circuit's parts open (a right click on a meter,
// the multimeter or a resistance box) and their faces.
std::vector<Action> instrument_window_actions(const std::string& kind);
// The open diagram window's controls, size and state; the last closes it.
std::vector<Action> diagram_window_actions();
// The open board window: its canvas at its places with every tool, its
// editor; with `window_controls`, its toolbars, menus, controls, size and place.
std::vector<Action> board_window_actions(const std::string& kind, const std::string& pasted_text,
                                         bool window_controls);

// Clicks a part of the kind shown on the area, so that the panel shows it.
void select_a_part(const std::string& kind);

// The families of rows with the handlers they reach, then every window's
// controls, one line each (those a program filter listens to marked), for a
// reader to see what the rows are taken from.
void list_controls(std::ostream& out);

}  // namespace sweep
