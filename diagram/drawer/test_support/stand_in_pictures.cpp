#include "diagram/drawer/test_support/stand_in_pictures.h"

#include <string>

#include "diagram/builder/common/diagram_globals.h"

void use_stand_in_diagram_symbols() {
  diagram_pictures.clear();
  for (int k = 1; k <= kDiagramSymbolCount; ++k) {
    Picture p;
    p.name = std::string("diagram_symbol_") + (k < 10 ? "0" : "") + std::to_string(k);
    p.width = 34;
    p.height = 24;
    p.pixels.assign(34 * 24, 0xFFFFFF);
    diagram_pictures.push_back(p);
  }
}
