// The component catalogue: each kind's id prefix, label letter, defaults,
// starting picture and board symbol code, and its serial-counter slot.
#pragma once
#include <string>
#include <vector>

#include "model/board_geometry.h"
#include "model/model.h"

// How a new record's label is made.
enum class LabelRule {
  kNumbered,  // the letter followed by one more than the highest number behind it in the list
  kFixed,     // the text itself
  kId,        // a copy of the id
};

// The values of a new record that are not 0.
struct CatalogueDefaults {
  int state = 0;
  int aux_state = 0;
  double param1 = 0, param2 = 0, param3 = 0, param4 = 0, param5 = 0;
  int params_hidden = 0;
};

// What a new record of a kind gets beyond its stated defaults.
enum class CatalogueFinish {
  kNone,
  kThermalLamp,  // thermal_lamp_present := 1
  kMeter,        // a random zero error on param1 when meters need zeroing
  kMultimeter,   // always a random zero error on param1; probe tips at rest; no reading
  kTestStand,    // the wire's resistance and the right clip from its length, material and diameter
};

struct CatalogueEntry {
  const char* kind;
  const char* id_prefix;
  const char* label;  // the letter (kNumbered) or the text (kFixed); "" for kId
  LabelRule label_rule;
  int area_picture;  // 0: picture left as the caller passed it
  int board_code;    // 0: likewise
  bool on_board;     // the board places the kind (with board_code first)
  int slot;
  CatalogueFinish finish;
  CatalogueDefaults defaults;
};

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

// The zero-error offsets of new meters (k = 1..8; a meter changed to the
// other range draws from them too) and of the multimeter (k = 1..5).
double meter_zero_error(int k);
double multimeter_zero_error(int k);
