// Program entry, the main window's start-up sequence and shutdown.
#pragma once
#include <string>

// The program entry: platform, model, main window, event loop; returns 0.
int start_program(int argc, char** argv);

// MainWindow's created event: the whole start-up, in its fixed order.
void handle_main_window_created();
// Fills both annotation font-name lists with the screen's font families.
void fill_font_name_lists();
// Appends one family to both lists; 1 so that the listing goes on.
int add_font_family_to_lists(const std::string& face_name);
// The default annotation font, taken from the hint box's character format.
void init_annotation_font();
// The palette tables and the built-in pictures.
void load_palette_and_pictures();

// Names the program to the desktop, so that a taskbar shows its windows under
// its menu entry: by the entry's name (org.marvolant.Marvolant, also the
// application's id on Wayland) and by the class of its windows on X11 (the
// entry's StartupWMClass), the same whatever name the program was started by.
void name_program_for_the_desktop();

// Loads the toolkit's own Chinese texts (file dialogs, their overwrite
// question) into the running application; 1 when they were found.
int install_toolkit_translation();

// Gives every window of the program its icon, in each size rendered with the
// built-in pictures, the window system taking the one it shows; 1 when they
// were found.
int install_program_icon();

// The placing hint shown while a component tool is chosen.
extern const char* const kPlacingHint;
