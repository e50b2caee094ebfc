// Connects the settings panel, the palette, the preference menus, the font
// and arrow pages, help and About to the main window's controls: the
// window's events call the controls' free functions, and the controls'
// hooks copy their state back into the window.
#pragma once

class MainWindow;

// The hooks that need no main window: the parameter dialog, message boxes
// and the shell.
void install_controls_forms();
// Everything, for the main window once its form is built.
void connect_main_window_controls(MainWindow& window);

// The main window's size and placement events.
void handle_main_window_size();
void handle_main_window_placement();
