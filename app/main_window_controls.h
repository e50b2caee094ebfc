// Connects the settings panel, the palette, the preference menus, the font
// and arrow pages, help and About to the main window's controls: the
// window's events call the controls' free functions, and the controls'
// hooks copy their state back into the window.
#pragma once
#include <string>

class MainWindow;
class QWidget;

// The hooks that need no main window: the parameter dialog, message boxes
// and the shell.
void install_controls_forms();
// Everything, for the main window once its form is built.
void connect_main_window_controls(MainWindow& window);

// The main window's control of that name. The code names only controls the
// form has: a name it lacks is a fault, and the program stops and names it.
QWidget* required_main_window_control(const std::string& name);

// The main window's size and placement events.
void handle_main_window_size();
void handle_main_window_placement();
