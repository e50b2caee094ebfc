// The record text of experiment files (*.aie) and hand-drawing files (*.aip):
// built from the global lists of the experiment area or the board, and read
// back into them.
#pragma once
#include <string>

#include "files/file_hooks.h"

inline constexpr int kExperimentFile = 1;   // components, wires, annotations, arrows
inline constexpr int kHandDrawingFile = 2;  // the board's lists, nodes included

// Every message of the file commands (file_hooks.message) is kept here too.
extern std::string last_file_message;
extern std::string last_file_message_title;
void show_file_message(const std::string& text, const std::string& title);

// The file text of the lists of that type; any other type gives the empty text.
std::string build_experiment_text(int type);

// Appends the records of a file text to the lists of that type and raises the
// serial counters. The caller empties the lists first and solves or redraws after.
void parse_experiment_text(std::string& text, int type);

// 1 when the text holds a node record, which only hand drawings have; it tells
// the type of a file written before files stored their type.
int holds_board_nodes(const std::string& text);

// 1 when the text holds a record the board never writes: a wire numbered 0
// (board wires are numbered from 1), a component of a kind the board does not
// place, or one whose picture is none of its kind's board shape codes. It
// tells an experiment written before files stored their type.
int holds_experiment_records(const std::string& text);
