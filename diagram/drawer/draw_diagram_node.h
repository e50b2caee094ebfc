// The recursive drawer of the simplified diagram.
#pragma once
#include <cstddef>
#include <string>

#include "platform/canvas.h"
#include "solver/solver.h"

// Pseudo components are drawn nested at most this deep; a member deeper still
// draws nothing. Folded circuits nest a few dozen deep; the bound keeps the
// recursion within a small part of the stack in every build, a sanitizer's
// too, for any table a crafted file can lead to.
inline constexpr size_t kMaxDiagramNesting = 256;

// Draws the item named by terminal (an item name and its end glyph) into the
// pixel box x, y, width, height of the canvas and, for a pseudo component,
// its members by the record's type symbol. attachment_groups[i] holds the
// terminals at which free circuit i+1 hangs; the leaf that draws a number
// empties its entry. mark_mode: 0 grey ticks, 1 black end circles, other
// values no marks; lead_direction: 0 up, 1 down; side_text "左"/"右".
void draw_diagram_node(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                       int constant_one, const ComponentList& component_records,
                       const PseudoTable& pseudo_table, int x, int y, double width, double height,
                       int mark_mode = 0, int lead_direction = 0, const std::string& side_text = {});
