// Connects the settings panel, the palette, the preference menus, the font
// and arrow pages, help and About to the main window's controls: the
// window's events call the controls' free functions, and the controls'
// hooks copy their state back into the window.
#pragma once
#include <string>

class MainWindow;
class QWidget;

// Points the hooks of the controls, the interaction and the file commands
// at the main window's controls and at the dialogs the controls open (the
// parameter dialog, the resistance box and meter windows, message boxes,
// help); the wiring fills them before it connects the controls.
void install_main_window_control_hooks();
// The main window is going: the hooks that install_main_window_control_hooks
// pointed at its controls and its annotation editor are emptied, so that a
// panel change after it (a dialog's OK) reaches no control that is gone.
void empty_main_window_control_hooks();
// The window's events, for the main window once its form is built; the
// settings panel and the arrow settings are then shown through the hooks.
void connect_main_window_controls(MainWindow& window);

// The main window's size and placement events.
void handle_main_window_size();
void handle_main_window_placement();
