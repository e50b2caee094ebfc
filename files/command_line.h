// The file named on the command line, opened as the last step of start-up.
// The window steps go through the hooks of files/file_hooks.h.
#pragma once
#include <string>

#include "files/file_hooks.h"

// The file type a path stands for by its last three characters, compared
// exactly: 1 for "aie", 2 for "aip", 0 for anything else (upper case too).
int command_line_file_type(const std::string& path);

// Opens the file of the first command-line argument (its GBK path), so it
// fits the start-up's main_window_hooks.command_line_file: an experiment is read, solved
// and leaves the select tool; a hand drawing is read into the board, whose
// window opens and is brought to the front later. A path of another ending
// opens nothing. A file that cannot be read or deciphered gives a message and
// is read as the empty text.
void open_command_line_file(const std::string& path);
