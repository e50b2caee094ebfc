// The simplified diagram's build: the fold of the experiment area or the
// board into pseudo components (no drawing), the layout of the window, and
// the drawing of the folded circuit and its free circuits on a canvas.
// DiagramWindow runs the three in turn and shows the refusals.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "solver/solver.h"

inline constexpr const char* kNoSupplyMessage = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline constexpr const char* kNoSupplyTitle = "提示：";
inline constexpr const char* kBeyondCapacityMessage = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
inline constexpr const char* kBeyondCapacityTitle = "提示";

enum class DiagramOutcome { kDrawn, kNoSupply, kBeyondCapacity };

// Everything one build works on; released with it.
struct DiagramBuild {
  DiagramOutcome outcome = DiagramOutcome::kDrawn;
  ComponentList components;        // the copy the drawer looks leaves up in
  NodeGroupList prepared_groups;   // before the pseudo source; the free circuits resolve against them
  NodeGroupList final_groups;      // as the reduction loop left them
  PseudoTable pseudo_table;
  std::vector<FreeItem> free_items;     // in the order of removal
  std::vector<FreeItem> free_circuits;  // numbered 1.. in this order
  NodeGroupList attachment_groups;      // entry i: where free circuit i+1 hung
};

// Source 1 the experiment area, 2 the hand-drawing board; any other source
// folds nothing. Refills board.diagram_lead_marks. The loop runs until a
// whole pass changes nothing.
DiagramBuild fold_simplified_diagram(int source);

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
  int window_width = 0;                 // the window's outer size
  int window_height = 0;
};

DiagramLayout plan_diagram_layout(const DiagramBuild& build, int source_direction, int cell_width,
                                  int cell_height, int frame_extra_height);

// Clears the canvas and draws the layout: the root and the pseudo source
// through the drawer, the lines that close them, and the numbered free
// circuits below. The drawer empties the attachment groups it marks.
void draw_diagram_layout(Canvas& canvas, DiagramBuild& build, const DiagramLayout& layout, int cell_width,
                         int cell_height);

// The drawer the layout calls: draw_diagram_node unless a test watches the calls.
using DiagramNodeDrawer = void (*)(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                                   int constant_one, const ComponentList& component_records,
                                   const PseudoTable& pseudo_table, int x, int y, double width, double height,
                                   int mark_mode, int lead_direction, const std::string& side_text);
extern DiagramNodeDrawer diagram_node_drawer;

// The rules the reduction loop calls through this table: the program's own
// unless a test puts others in their place (to run older versions beside
// them).
using DiagramFoldRule = int (*)(NodeGroupList& node_groups, PseudoTable& pseudo_table, int& pseudo_count);
struct DiagramRuleSet {
  DiagramFoldRule parallel_pair;     // reduce_parallel_three_terminal_pair
  DiagramFoldRule single_item;       // reduce_three_terminal_to_two_terminal
  DiagramFoldRule pair;              // reduce_three_terminal_pair
  DiagramFoldRule self_loop;         // reduce_self_loop_component
  DiagramFoldRule dangling_at_node;  // reduce_dangling_items_at_node
};
extern DiagramRuleSet diagram_rules;
// The program's own.
DiagramRuleSet default_diagram_rules();
