// The file commands of the experiment and the board: a new experiment, open
// and save. The dialogs, message boxes and window steps go through the hooks
// of files/file_hooks.h and files/experiment_text.h.
#pragma once

#include "files/file_hooks.h"

// Empties the experiment area and every piece of experiment state that
// belongs to one experiment; leaves the tool, the colour, the preferences,
// the annotation font, the hint flag and the board alone.
void clear_experiment();

// 开始新的实验 and the toolbar's 开始: a new experiment with the power-supply tool.
void start_new_experiment();

// Open dialog, then read and decipher the file; only an intact file replaces
// the experiment (type 1) or the board (type 2), which is then solved or
// redrawn. A file that cannot be read or deciphered is reported and the
// current model stays as it was.
void open_experiment_file(int type);

// Save dialog, then builds, enciphers and writes the file through a temporary
// file. 1 when written; 0 when the dialog was cancelled or the write failed
// (reported; an older file of that name stays whole).
int save_experiment_file(int type);
