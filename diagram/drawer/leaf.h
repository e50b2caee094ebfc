// A real component of the diagram: its wires, its slider lead, its symbol
// picture with its label, and the numbers of the free circuits hanging at it.
#pragma once
#include <string>
#include <vector>

#include "diagram/drawer/drawer_context.h"
#include "model/leaf_pictures.h"

// The number (1-59) of the picture a leaf shows and the x of its label;
// picture 0 is none, label_x is meaningless without a label.
struct LeafSymbolChoice {
  int picture = 0;
  bool has_label = false;
  int label_x = 0;
};
// own is the leaf's record (the first of its id), mark its lead mark (the
// first of its name); either may be none.
LeafSymbolChoice choose_leaf_symbol(const std::string& terminal, int cx, int label_width, int direction,
                                    const std::string& side, const Component* own, const DiagramLeadMark* mark,
                                    const DiagramDrawInputs& inputs);

// Draws the symbol picture and the label of the leaf centred at (cx, cy);
// leaves pen and text colour black and the label font in ctx.
void draw_leaf_symbol(DrawContext& ctx, const std::string& terminal, int cx, int cy, int direction,
                      const std::string& side);

// The whole leaf in the box, free-circuit marks included.
void draw_leaf(DrawContext& ctx, const std::string& terminal, int x, int y, double w, double h, int lead,
               const std::string& side);
