// The simplified diagram's build: the fold of the experiment area or the
// board into pseudo components (no drawing), the layout of the window, and
// the drawing of the folded circuit and its free circuits on a canvas.
// DiagramWindow runs the three in turn, handing over what they read from the
// model, and shows the refusals; nothing here reads the model itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "diagram/builder/fold_tracker.h"
#include "diagram/builder/rules.h"
#include "diagram/core/terminal_index.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "diagram/pattern_rule/pair_rule.h"
#include "platform/canvas.h"
#include "solver/solver.h"

inline constexpr const char* kNoSupplyMessage = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline constexpr const char* kNoSupplyTitle = "提示：";
inline constexpr const char* kBeyondCapacityMessage = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
inline constexpr const char* kBeyondCapacityTitle = "提示";
// A diagram whose picture would pass kLargestDiagramPixels is not drawn; the
// second text is for a window that keeps the diagram of an earlier build.
inline constexpr const char* kDiagramTooLargeMessage =
    "这个电路的简化电路图太大，超出了程序能画出的大小，没有画出。请减少元件后再试。";
inline constexpr const char* kDiagramTooLargeKeptMessage =
    "这个电路的简化电路图太大，超出了程序能画出的大小，没有画出；窗口里仍是上一次画出的电路图。请减少元件后再试。";
inline constexpr const char* kDiagramTooLargeTitle = "提示";

enum class DiagramOutcome { kDrawn, kNoSupply, kBeyondCapacity };

// Pixels per grid unit of the diagram window.
inline constexpr int kDiagramCellWidth = 96;
inline constexpr int kDiagramCellHeight = 56;

// The window's outer size beyond its diagram area: the frame around the
// canvas and the row of controls below it.
inline constexpr int kDiagramFrameWidth = 15;
inline constexpr int kDiagramFrameHeight = 77;

// The circuit one fold reads: its items and, in list order, the terminals each
// wire (experiment area) or each board node joins, before any merging.
struct DiagramCircuit {
  ComponentList components;
  NodeGroupList joined_terminals;
  bool drop_terminal_posts = false;  // the experiment area's posts only join wires
  uint64_t steps = 0;                // what gathering the joined terminals read (DiagramWork)
};

// The circuit of the experiment area, from its components and wires.
DiagramCircuit experiment_area_circuit(const ComponentList& components, const std::vector<Wire>& wires);
// The circuit of the hand-drawing board, from its elements, wires and nodes.
DiagramCircuit board_circuit(const ComponentList& elements, const std::vector<BoardWire>& wires,
                             const std::vector<BoardNode>& nodes);

// Everything one build works on; released with it.
struct DiagramBuild {
  DiagramOutcome outcome = DiagramOutcome::kDrawn;
  ComponentList components;                 // the copy the drawer looks leaves up in
  std::vector<DiagramLeadMark> lead_marks;  // how each three-terminal item is wired
  NodeGroupList prepared_groups;            // before the pseudo source; the free circuits resolve against them
  NodeGroupList final_groups;               // as the reduction loop left them
  PseudoTable pseudo_table;
  std::vector<FreeItem> free_items;     // in the order of removal
  std::vector<FreeItem> free_circuits;  // numbered 1.. in this order
  NodeGroupList attachment_groups;      // entry i: where free circuit i+1 hung
};

struct DiagramFoldContext;

// The rules the reduction loop calls through a table. Each is handed the
// fold's context for what it keeps.
using DiagramFoldRule = bool (*)(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count,
                                 DiagramFoldContext& context);
struct DiagramRuleSet {
  DiagramFoldRule parallel_pair;     // reduce_parallel_three_terminal_pair
  DiagramFoldRule single_item;       // reduce_three_terminal_to_two_terminal
  DiagramFoldRule pair;              // reduce_three_terminal_pair
  DiagramFoldRule self_loop;         // reduce_self_loop_component
  DiagramFoldRule dangling_at_node;  // reduce_dangling_items_at_node
  DiagramFoldRule shunt;             // reduce_three_terminal_with_attached_items
};
// The program's own.
extern const DiagramRuleSet kDiagramRules;

// Every problem of the diagram's tables (case rows, pattern rows, single-item
// blocks, resolution rules), each read once, one line each (UTF-8); empty when
// all of them read. The tables' tests fail on any; a build that meets one is
// refused as beyond the drawing capacity rather than drawn wrong.
const std::vector<std::string>& diagram_table_problems();
using DiagramTableCheck = const std::vector<std::string>& (*)();

// The most steps one build of the diagram takes (DiagramWork) besides those
// its circuit allows (kDiagramStepsPerCircuitStep), a fraction of a second of
// work: past it the build is refused as beyond the drawing capacity rather
// than keep the user waiting. Of them the fold counts its steps past its
// linear part (FoldTracker::steps). The steps count what
// the rules read past a few terminals at a time, so that no circuit works
// long inside the limit: a rule that reads past it stops where it stands. A
// chain of 1,864 rheostats, the sliders on one node, is folded (and its
// picture is far too large to draw); without the limit a chain of 32,000
// took a minute. A bank of rheostats across the supply, each with a
// resistor, takes 29 steps a rheostat: the largest whose picture the window
// holds, 2,752, 79,820. A bank of any items wired at random takes a few dozen
// steps an item at most, and so does a bank whose items' ends all stand at
// crowded nodes.
inline constexpr uint64_t kDiagramFoldSteps = 5'000'000;
// What every step of gathering the circuit (DiagramCircuit::steps: a wire end,
// an entry of a board node) allows besides: every stage reads each text of the
// circuit a few times, so that however large a file the linear work of the
// build stays within its limit, and only work that grows faster than the
// circuit reaches kDiagramFoldSteps.
inline constexpr uint64_t kDiagramStepsPerCircuitStep = 32;

// The work of one build of the diagram, stage by stage, in steps counted by
// the build itself, never in time, so that whether a circuit is beyond the
// drawing capacity does not depend on the machine. Every stage counts what
// it reads: the texts of the circuit it gathers (each wire end; each entry
// of a board node and each node a wire joins), the passes of the
// preparation over them, the free circuits it traces and the groups it
// reads for them, the records the nesting check and the drawing walk with
// their members; the fold counts what its rules read past the few texts of
// a small group, and every text the bridge and shunt rules read
// (FoldTracker::steps). One limit holds all of them together.
struct DiagramWork {
  uint64_t node_groups = 0;    // the circuit's joined terminals gathered (DiagramCircuit::steps)
  uint64_t preparation = 0;    // the groups merged, cleaned, classified; the pseudo source made
  uint64_t fold = 0;           // the reduction loop
  uint64_t free_circuits = 0;  // the free circuits listed and traced to where they hung
  uint64_t nesting = 0;        // the window's check of the nesting before it draws
  uint64_t drawing = 0;        // the records the drawing walked, with their members
  uint64_t total() const { return node_groups + preparation + fold + free_circuits + nesting + drawing; }
  // What the fold's parallel rule read looking for partners (the working
  // set's pair_reads), which the fold's steps leave out: counted for the
  // tests and the benchmarks, as a solve counts its own, never limited.
  uint64_t fold_pair_reads = 0;
  // The build's limit: the context's step limit and what its circuit allows.
  uint64_t allowed = 0;
  bool past_limit() const { return total() > allowed; }
};

// What a fold keeps from one rule call to the next and from one fold to the
// next: the terminal index handed from rule to rule, the pair rules' memories,
// the solver's working sets of the modes the fold runs in and what follows
// the working set's changes for the rules of the list (fold_tracker.h). Whoever folds
// again and again (the diagram window) holds one and hands it to every fold;
// one context serves one fold at a time.
struct DiagramFoldContext {
  KeptTerminalIndex terminal_index;
  ParallelPairMemory parallel_pair_memory;
  PairRuleMemory pair_memory;
  KeptWorkingSets working_sets;
  FoldTracker tracker;
  // What the fold calls: the program's rules and table check, unless a test
  // puts others in their place (older rules run beside them, a table that
  // did not read).
  DiagramRuleSet rules = kDiagramRules;
  DiagramTableCheck table_check = diagram_table_problems;
  uint64_t step_limit = kDiagramFoldSteps;  // the one limit of every stage; a test may lower it
  uint64_t steps_spent = 0;                 // what the last fold's reduction loop spent
  DiagramWork work;                         // what the last build spent, stage by stage
  // A test may fold parts named like the fold's records as the rules read
  // them, to reach the rules' ways with such names; the program gives them
  // names of their own (see fold_simplified_diagram), as it does always to
  // parts whose ids hold the fold's other marks (OwnMarks).
  bool keep_record_names = false;
  // While the fold's loop calls the rule of items shorted by their own ends:
  // the items the changes since its last run may have shorted (null: every
  // item may be).
  const TextArray* self_loop_items = nullptr;
};

// Whether a terminal of the groups bears the name of a record (a file may
// name a part so): the fold's records are then not the only items so named,
// and a record folded into another keeps its members (see
// KeptTerminalIndex::record_names_owned).
bool bears_record_names(const NodeGroupList& groups);

// Folds the circuit; the loop runs until a whole pass changes nothing. A
// circuit without a power supply folds nothing; with a table that did not
// read, nothing is folded either and the build is beyond the capacity, as
// it is when the work passes the context's step limit (it stops there). A
// part whose id holds a record's name (拟组件, 拟电源: a crafted file) is a
// part: it is folded under a name of its own, so that no rule, layout or
// drawing takes it for the record of that name. The context's work says
// what the stages so far spent. Without a context the fold starts from an
// empty one.
DiagramBuild fold_simplified_diagram(DiagramCircuit circuit, DiagramFoldContext& context);
DiagramBuild fold_simplified_diagram(DiagramCircuit circuit);

// What the groups left after the loop allow: more than two groups, or two
// that are not one item across the closed source (each group one end of the
// source and one end of the same item), are beyond the drawing capacity.
DiagramOutcome outcome_of_final_groups(const NodeGroupList& final_groups);

// The sizes and the way of drawing one folded circuit.
struct DiagramLayout {
  bool one_item_across_source = false;  // Layout A; else Layout B
  std::string root_terminal;            // Layout A: the item drawn above the source
  std::string source_end;               // 拟电源1∧ for direction 0, 拟电源1∨ for 1
  bool source_closed = false;           // Layout B: the source closed on itself
  int width = 0;                        // the diagram area D_w x D_h
  int height = 0;
  int window_width = 0;  // the window's outer size
  int window_height = 0;
};

DiagramLayout plan_diagram_layout(const DiagramBuild& build, int source_direction, int cell_width, int cell_height,
                                  int frame_extra_height);

// The most pixels a diagram's picture may have: 64 Mi (256 MiB at four bytes
// a pixel). Saving it as a picture takes a copy of the same size and the
// file's bytes (three quarters of it) besides, so the program stays under
// about 1 GB. The largest diagrams of random circuits of up to 200 parts take
// some 25 M pixels, a ladder of 160 resistors 54 M; a ladder of 640 would
// take 834 M (3.3 GB).
inline constexpr long long kLargestDiagramPixels = 64LL << 20;
// Whether a picture of width x height pixels is one the window may draw.
bool diagram_picture_fits(long long width, long long height);
// The size of the picture a layout is drawn on: the window's canvas area, the
// diagram area with the frame's extra height below it.
void diagram_picture_size(const DiagramLayout& layout, int& width, int& height);

// The terminals the layout draws, in order: the item across the source
// (Layout A), the source's end and each free circuit.
TextArray drawn_terminals(const DiagramBuild& build, const DiagramLayout& layout);

// Whether the window draws the layout's picture: the drawer reaches every
// record below the drawn terminals within its nesting bound
// (nests_within_drawing_bound), and the check and the drawing after it,
// which walks the same records, keep the build within the context's limit.
// The check's walk goes into the context's work.
bool drawing_within_bounds(const DiagramBuild& build, const DiagramLayout& layout, DiagramFoldContext& context);

// Clears the canvas and draws the layout: the root and the pseudo source
// through the inputs' node drawer, the lines that close them, and the
// numbered free circuits below. The drawer empties the attachment groups it
// marks; it reads the build's lead marks and the rest of what it needs from
// inputs.
void draw_diagram_layout(Canvas& canvas, DiagramBuild& build, const DiagramLayout& layout, int cell_width,
                         int cell_height, const DiagramDrawInputs& inputs);
