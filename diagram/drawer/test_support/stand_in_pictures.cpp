#include "diagram/drawer/test_support/stand_in_pictures.h"

#include <string>

#include "diagram/drawer/leaf.h"

const std::vector<Picture>& stand_in_diagram_symbols() {
  static const std::vector<Picture> pictures = [] {
    std::vector<Picture> list;
    for (int k = 1; k <= kDiagramSymbolCount; ++k) {
      Picture p;
      p.name = std::string("diagram_symbol_") + (k < 10 ? "0" : "") + std::to_string(k);
      p.width = kLeafPictureWidth;
      p.height = kLeafPictureHeight;
      p.pixels.assign(kLeafPictureWidth * kLeafPictureHeight, 0xFFFFFF);
      list.push_back(p);
    }
    return list;
  }();
  return pictures;
}
