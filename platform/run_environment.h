// Where and how the program runs: its folder, its command line and the screen.
#pragma once
#include <string>

#include "base/gbk.h"

class QWidget;

// Settings every window relies on (font substitution, the default face);
// call once after the application object exists.
void init_platform();
// The toolkit keeps settings of its own (the file dialogs' last folder and
// history) in the user's configuration folder, which it finds by HOME alone:
// without a home it would write them into the root or into the folder the
// program was started from. They are put where the program's own settings
// go (see user_config_folder), and nowhere when there is no such folder.
// 1 when they have a folder. Call before the first file dialog.
int place_toolkit_settings();
// The folder of the program's executable, GBK, without a trailing separator;
// empty (no folder of its own) when GBK cannot hold its name.
std::string run_directory();
// The command-line arguments after the program name, GBK.
TextArray command_line_arguments();
// Opens a file (GBK path) with the desktop's program for it and returns at
// once. When the desktop cannot open it, `failed` is called with the path:
// at once when there is no way to open it, or later, from the event loop,
// when the desktop's opener (xdg-open on a freedesktop.org system) fails to
// start or ends unsuccessfully. The opener may run as long as the program it
// started, so it is never waited for here; one still running when the event
// loop ends is ended then, and reports nothing.
void open_with_desktop(const std::string& path, void (*failed)(const std::string& path));
// The desktop's openers still running are children of the application
// object by this name.
inline constexpr const char* kDesktopOpenerName = "marvolant desktop opener";
// Width of the primary screen in pixels.
int screen_width();
// Puts the frame of a top-level window with its top-left corner at (left, top)
// of the screen. A window shown a moment ago has no frame from the window
// manager yet, and the toolkit would put its client area where the frame
// belongs, its caption bar above the screen; such a window is given the
// frame that `framed`, a window already on the screen, has.
void move_window_frame(QWidget* window, int left, int top, const QWidget* framed);
// The outer size of a top-level window; a window not framed yet is counted
// with the frame that `framed` has.
void window_frame_size(const QWidget* window, const QWidget* framed, int& width, int& height);
