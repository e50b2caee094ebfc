// Where and how the program runs: its folder, its command line and the screen.
#pragma once
#include <string>

#include "base/gbk.h"

// Settings every window relies on (font substitution, the default face);
// call once after the application object exists.
void init_platform();
// The folder of the program's executable, GBK, without a trailing separator.
std::string run_directory();
// The command-line arguments after the program name, GBK.
TextArray command_line_arguments();
// Width of the primary screen in pixels.
int screen_width();
