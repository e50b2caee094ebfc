// Joins the subsystems into one program: every call a subsystem makes through
// a hook is pointed at the main window, the platform or the subsystem that
// serves it.
#pragma once
#include <string>

// Once, from the start-up, after the main window's controls and palette are
// built and before the command-line file is opened.
void connect_program();
// As the main window goes: the hooks that reach its controls, its editor and
// its canvases are emptied, as the board and the diagram empty theirs with
// their windows, so that nothing called after it (a window it owned closing,
// a panel change) reaches a window that is gone.
void disconnect_main_window();

// The hint box 实物提示超级编辑框: a text written into it, of which the box
// shows the start when it is long, and the whole text last written (empty
// when none has been written into the main window's box).
void write_hint_box(const std::string& text);
std::string hint_box_text();

// The text of a file-dialog filter as the dialogs show it: the program's
// "description|pattern|description|pattern" pairs become one filter per
// pair, its patterns separated by spaces. GBK in, UTF-8 out.
std::string qt_file_filter(const std::string& filter);

// Shown when the name chosen in a file dialog has characters that the
// program's GBK paths cannot hold.
extern const char* const kUnusableFileNameMessage;
