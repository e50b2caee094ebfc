// The component catalogue: each kind's id prefix, label letter, defaults,
// starting picture and board symbol code, and its serial-counter slot.
#pragma once
#include <string>
#include <vector>

#include "model/model.h"

struct CatalogueEntry {
  const char* kind;
  const char* id_prefix;
  const char* label_letter;  // empty: the label is not numbered (电源, 多用表, 接线柱)
  int area_picture;          // 0: picture left as the caller passed it
  int board_code;            // 0: likewise
  int slot;
};

// Highest shape code an element can carry; codes above it up to
// kBoardPictureCount are pictures only.
constexpr int kBoardMaxShapeCode = 58;
constexpr int kBoardPictureCount = 64;

// The code a newly placed element of this kind starts with; 0 for a kind the
// board does not place.
int board_first_shape_code(const std::string& kind);

// The catalogue row of a kind text, or nullptr.
const CatalogueEntry* catalogue_entry(const std::string& kind);
const std::vector<CatalogueEntry>& catalogue();

// Fills a fresh record for the kind named by tool. source 1: experiment area,
// else the board. list is the list the record will join (for label numbers).
void init_component_record(const std::string& tool, const std::vector<Component>& list, int source, int serial, int x,
                           int y, Component& record);

// The zero-error offsets of new meters (k = 1..8) and of the multimeter (k = 1..5).
double meter_zero_error(int k);
double multimeter_zero_error(int k);
