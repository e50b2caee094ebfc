// The circuits of the sweep benchmark: every shape a file can hold, made of
// one part kind (or of all of them in turn), at any size; laid out on the
// experiment area (parts on a grid, each wire a short curve from terminal to
// terminal) and on the hand-drawing board (one node of each joint, the
// terminal posts bare junction nodes).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"

namespace sweep {

enum class Shape {
  kSeries,          // the parts one after another across the supply
  kBank,            // every part straight across the supply
  kStar,            // every part from one terminal post, half of them to each end of the supply
  kParallelPairs,   // pairs in parallel, the pairs in series
  kTree,            // series and parallel halves nested in turn
  kMesh,            // a square grid of parts, the supply across two corners
  kStacked,         // the series, every part at one place on the area
  kPile,            // the bank, every part at one place on the area
  kHanging,         // the series with a part hanging from every joint
  kLadder,          // a part in series and one back to the rail, stage after stage
  kChain,           // three-terminal items each folded into the next (rheostats and double-throw switches)
  kWiresOnOnePair,  // two parts in series, thousands of wires between the supply and the first
  kWireChain,       // two parts in series behind a chain of wires through thousands of terminal posts
  kRandom,          // the end-to-end tests' random circuits, every kind of part in them
  // One part in series with the supply, its size in text: the part's label,
  // or an annotation beside it (on the area and on the board), of
  // text_bytes(size) bytes.
  kLongLabel,
  kLongAnnotation,
  // The same text spread or held otherwise: a hundred parts in series, each
  // with a label of a hundredth of it; the annotation in one line.
  kLongLabels,
  kOneLineAnnotation,
};

// The bytes of text a text shape of `size` holds: 250 a part, so that
// 64,000 gives 16 MB, about what the largest file the program opens holds.
size_t text_bytes(int size);
bool is_text_shape(Shape shape);

struct ShapeInfo {
  Shape shape;
  const char* name;
};
const std::vector<ShapeInfo>& shapes();

// A kind of part the shapes are made of.
struct PartKind {
  const char* name;       // the row's name
  const char* kind;       // the catalogue's kind; nullptr: every kind below in turn
  const char* id_prefix;  // nullptr: the catalogue's (理想… for the ideal meters)
  const char* end_a;      // the two ends a shape wires
  const char* end_b;
  int state = 0;
  double ohms = -1;  // param2 when not negative
  int dial = 0;      // the multimeter: a shape of resistors with the multimeter on this dial
};
const std::vector<PartKind>& part_kinds();

// Whether the sweep makes the shape of that kind: chains are of
// three-terminal items, random circuits of every kind.
bool shape_takes(Shape shape, const PartKind& kind);
// Whether the board places every part of the kind.
bool on_board(const PartKind& kind);

// Parts (the supply first, but on an ohm range) and the terminals each wire
// joins; a wire on the multimeter's probe terminals is a lead without points.
struct Circuit {
  std::vector<Component> parts;
  std::vector<std::pair<std::string, std::string>> wires;
  std::vector<Annotation> notes;  // on the area, and the same on the board
};
Circuit make_circuit(Shape shape, const PartKind& kind, int size);

// The circuit on the experiment area, ready to be saved: parts on a grid
// (stacked: all at one place), wires from terminal to terminal.
void lay_out_on_experiment_area(const Circuit& circuit, Shape shape, ExperimentState& area);
// The circuit on the board, ready to be saved (on_board kinds only).
void lay_out_on_board(const Circuit& circuit, BoardState& drawing);

// Where the edits of the sweep press on a laid-out circuit; a point of 0, 0
// with an index of 0 when the circuit has no such place.
struct Targets {
  int wire = 0;  // a wire in the middle of the list, pressed at its middle point
  Point wire_middle;
  Point wire_end;                   // its first point, where its end is grabbed
  Point wire_new_end;               // a free terminal of another part it is dropped on
  int part = 0;                     // a part in the middle, pressed inside its body
  Point part_point;
  int switch_part = 0;  // a switch or double-throw switch, double clicked
  Point switch_point;
  int slider_part = 0;  // a rheostat's wiper or a test stand's clip, dragged
  Point slider_point;
  int range_meter = 0;  // a double-range meter's range terminal, pressed with the wire tool
  Point range_point;
  int multimeter = 0;  // the multimeter, its first probe lifted and put down
  Point probe_point;
  Point probe_down_point;
};
// The targets on the model's experiment area, as read from the file.
Targets find_targets();

}  // namespace sweep
