#include "diagram/drawer/draw_diagram_node.h"

// Filled in with the drawer's cases; until then it draws nothing.
void draw_diagram_node(Canvas&, const std::string&, NodeGroupList&, int, const ComponentList&,
                       const PseudoTable&, int, int, double, double, int, int, const std::string&) {}
