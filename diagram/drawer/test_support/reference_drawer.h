// The drawer as it stood when every node searched the pseudo table for its
// record, and every leaf the component list for its own record and the lead
// marks for its mark, and every attachment group was read for every leaf:
// the reference the drawer's lookups through tables made once per drawing
// are held against, bit for bit. Only the drawer's tests use it.
#pragma once
#include <string>

#include "diagram/drawer/draw_diagram_node.h"

namespace reference_drawer {

// draw_diagram_node as it stood; a DiagramNodeDrawer, so that a layout can be
// drawn through it.
void draw_diagram_node(Canvas& canvas, const std::string& terminal, NodeGroupList& attachment_groups,
                       const ComponentList& component_records, const PseudoTable& pseudo_table,
                       const DiagramDrawInputs& inputs, int x, int y, double width, double height, int mark_mode = 0,
                       int lead_direction = 0, const std::string& side_text = {});

}  // namespace reference_drawer
