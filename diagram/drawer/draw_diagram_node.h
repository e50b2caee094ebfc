// The recursive drawer of the simplified diagram.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "solver/solver.h"

// Where the circuit of a diagram comes from.
enum class DiagramSource { kNone, kExperimentArea, kBoard };

// The source the model keeps as 1 (experiment area) or 2 (board).
inline DiagramSource diagram_source_of(int stored) {
  return stored == 1 ? DiagramSource::kExperimentArea : stored == 2 ? DiagramSource::kBoard : DiagramSource::kNone;
}

struct DiagramDrawInputs;

// What the drawer looks up by name, as tables made once per drawing instead
// of a search of the lists for every node and every leaf: the first pseudo
// record of each name, the first component of each id, the first lead mark
// of each name, and where each terminal first stands in each attachment group
// that holds it (the groups in order). Each answers as the search from the
// start of its list did: the first match wins, a name not in the list is
// none. The tables are made for the lists of the first node drawn and made
// again for a node drawn from other lists; the lists must not change
// otherwise while they are in use, except that the drawer empties the
// attachment groups it marks. The first few look-ups of records, parts and
// lead marks search the lists, which costs a small drawing less than making
// the tables; the tables are made at the next.
struct DiagramDrawLookups {
  const PseudoTable* table = nullptr;
  const ComponentList* components = nullptr;
  const std::vector<DiagramLeadMark>* lead_marks = nullptr;
  const NodeGroupList* attachment_groups = nullptr;
  size_t sizes[4] = {};
  bool made = false;
  size_t compared = 0;  // texts compared by the look-ups that searched the lists
  bool tables_at_once = false;  // the tables made at the first look-up rather than after searches
  bool tables_made = false;
  std::unordered_map<std::string, size_t> record_place;  // first_record_places
  std::unordered_map<std::string, size_t> component_place;
  std::unordered_map<std::string, size_t> lead_mark_place;
  // Terminal -> (group, first place in it), the groups ascending.
  std::unordered_map<std::string, std::vector<std::pair<uint32_t, uint32_t>>> attachment_places;
};

// Draws the item named by terminal (an item name and its end glyph) into the
// pixel box x, y, width, height of the canvas and, for a pseudo component,
// its members by the record's type symbol. attachment_groups[i] holds the
// terminals at which free circuit i+1 hangs; the leaf that draws a number
// empties its entry. mark_mode: 0 grey ticks, 1 black end circles, other
// values no marks; lead_direction: 0 up, 1 down; side_text "左"/"右".
void draw_diagram_node(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                       const ComponentList& component_records, const PseudoTable& pseudo_table,
                       const DiagramDrawInputs& inputs, int x, int y, double width, double height, int mark_mode = 0,
                       int lead_direction = 0, const std::string& side_text = {});

// The type of the drawer above, for those who hand over another in its place.
using DiagramNodeDrawer = void (*)(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                                   const ComponentList& component_records, const PseudoTable& pseudo_table,
                                   const DiagramDrawInputs& inputs, int x, int y, double width, double height,
                                   int mark_mode, int lead_direction, const std::string& side_text);

// What the drawer reads besides the folded circuit; the diagram window hands
// it over from the model. Pointers left null read as empty lists.
struct DiagramDrawInputs {
  int source_direction = 0;  // the pseudo source: 0 drawn from its left end, 1 from its right
  DiagramSource diagram_source = DiagramSource::kNone;  // which pictures a diode gets
  // A multimeter's dial is the state of the record at multimeter_index
  // (1-based) in these components when that record is the same multimeter.
  const ComponentList* multimeter_components = nullptr;
  int multimeter_index = 0;
  const std::vector<Picture>* pictures = nullptr;            // the leaf symbols, 1-based
  const std::vector<DiagramLeadMark>* lead_marks = nullptr;  // from the fold
  // What the layout draws each of its nodes with: this drawer unless a test
  // watches the calls.
  DiagramNodeDrawer node_drawer = draw_diagram_node;
  // The tables of the drawing that the nodes drawn one after the other
  // share (the layout draws the root, the source and each free circuit
  // apart); without them each call makes its own. Whoever hands them over
  // keeps them for one drawing only.
  DiagramDrawLookups* lookups = nullptr;
  // When set, the drawing adds here what it walks: each record it draws and
  // each of its members (as nests_within_drawing_bound counts them).
  uint64_t* steps = nullptr;
};

// Pseudo components are drawn nested at most this deep; a member deeper still
// draws nothing, and the diagram window refuses a diagram nested deeper (see
// nests_within_drawing_bound) rather than show it with parts missing. The
// bound keeps the recursion within a small part of the stack in every build,
// a sanitizer's too (a level takes up to some 6.5 KB there, 1.6 KB in the
// others), for any table a crafted file can lead to. Diagrams within the
// largest picture do nest past it: a ladder of 89 stages nests 177 deep, but a
// chain of 142 rheostats, each folded around the one before with a resistor
// between them, 283.
inline constexpr size_t kMaxDiagramNesting = 256;

// Whether the drawer reaches every record below each of the terminals: none
// lies deeper than kMaxDiagramNesting records as draw_diagram_node finds them
// (the first record of a name; a record already on the way, or already drawn
// below the same terminal, is not drawn again), every member counted
// whichever case draws it. Walks the records on a stack of its own, so a
// table of any depth is judged.
bool nests_within_drawing_bound(const TextArray& terminals, const PseudoTable& pseudo_table);
// The same, adding to `steps` each record walked and each of its members
// (what the drawing of the terminals walks too); false as well once the
// steps pass `most_steps`, where the walk stops.
bool nests_within_drawing_bound(const TextArray& terminals, const PseudoTable& pseudo_table, uint64_t& steps,
                                uint64_t most_steps);
