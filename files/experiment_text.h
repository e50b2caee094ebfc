// The record text of experiment files (*.aie) and hand-drawing files (*.aip).
// build_file_text and read_file_text make and read it from the records they
// are handed and touch nothing else; build_experiment_text and
// parse_experiment_text hand them the global lists of the experiment area or
// the board, store what was read and tell the user what the read found.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "files/file_hooks.h"
#include "model/model.h"

inline constexpr int kExperimentFile = 1;   // components, wires, annotations, arrows
inline constexpr int kHandDrawingFile = 2;  // the board's lists, nodes included

// Every message of the file commands (file_hooks.message) is kept here too.
extern std::string last_file_message;
extern std::string last_file_message_title;
void show_file_message(const std::string& text, const std::string& title);

// The records of one file text: an experiment's, or a hand drawing's with the
// board's elements in `components`. Only a hand drawing has nodes.
struct FileRecords {
  std::vector<Component> components;
  std::vector<Wire> wires;
  std::vector<BoardNode> nodes;
  std::vector<Annotation> annotations;
  std::vector<Arrow> arrows;
  bool operator==(const FileRecords&) const = default;
};

// What the ids or numbers read ask of a counter.
struct CounterRead {
  int found = 0;   // 1 when any did
  int number = 0;  // the counter is raised to it; an experiment's multimeter counter is set to it
};

// What a read of a file text gives.
struct FileTextReading {
  FileRecords records;  // the lists handed to the read, the text's records appended
  std::array<CounterRead, kSlotFlask + 1> serial_counters{};  // by slot, [1..18]
  CounterRead wire_counter;                                   // the numbers of the wires read
  // An experiment's: the 1-based place in records.components of the last
  // multimeter read (0 when none was), and 1 when a thermal lamp was read.
  int multimeter_index = 0;
  int thermal_lamp_present = 0;
  // An experiment's: 1 when a meter with a zero error was read, so the meters
  // are to be zeroed by hand.
  int meters_need_zeroing = 0;
  // 1 when a record of a format too old to read stopped the reading; the
  // records before it were read.
  int stopped_at_old_record = 0;
};

// The file text of these lists as a file of that type (nodes are written only
// in a hand drawing); any other type gives the empty text.
std::string build_file_text(const std::vector<Component>& components, const std::vector<Wire>& wires,
                            const std::vector<BoardNode>& nodes, const std::vector<Annotation>& annotations,
                            const std::vector<Arrow>& arrows, int type);
std::string build_file_text(const FileRecords& records, int type);

// Reads a file text of that type, appending its records to `records`; any
// other type reads nothing.
FileTextReading read_file_text(const std::string& text, int type, FileRecords records = {});

// The file text of the lists of that type; any other type gives the empty text.
std::string build_experiment_text(int type);

// Appends the records of a file text to the lists of that type and raises the
// serial counters; tells the user of a record too old to read and switches to
// zeroing by hand for a meter with a zero error. The caller empties the lists
// first and solves or redraws after.
void parse_experiment_text(std::string& text, int type);

// 1 when the text holds a node record, which only hand drawings have; it tells
// the type of a file written before files stored their type.
int holds_board_nodes(const std::string& text);

// 1 when the text holds a record the board never writes: a wire numbered 0
// (board wires are numbered from 1), a component of a kind the board does not
// place, or one whose picture is none of its kind's board shape codes. It
// tells an experiment written before files stored their type.
int holds_experiment_records(const std::string& text);
