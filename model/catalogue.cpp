/*
 * Keeps one constant row per placeable kind and turns a row into a filled record.
 * init_component_record finds the row by its kind text, copies the row's defaults, runs the row's
 * finish step, then picks the picture by source and makes the label. The finish step is the part
 * with outside effects: it may draw random numbers or set a flag in the global experiment. The
 * caller raises the serial counter beforehand and appends the record afterwards; the list is only
 * read here, to number the label.
 */
#include "model/catalogue.h"

#include "model/apparatus.h"
#include "model/area_pictures.h"
#include "model/lamp.h"
#include "model/meters.h"
#include "model/picture_geometry.h"
#include "model/power_supply.h"
#include "model/test_stand.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "platform/random.h"

namespace {
using L = LabelRule;
using F = CatalogueFinish;
namespace pg = picture_geometry;
// A new supply holds all the dry cells it may have.
constexpr SupplyStart kNewSupply = supply_sort_start(SupplySort::kDryCells);
// In the order in which a kind text is looked up. Each row: kind, id prefix,
// label, label rule, area picture, board code, on the board, slot, finish;
// then the defaults. A new part starts on the picture its defaults show; a
// thermal lamp (61) and a test stand (63) carry numbers of their own, which
// files keep and the drawing, going by kind and state, never reads.
// clang-format off
const std::vector<CatalogueEntry> kCatalogue = {
    {"电源",     "电源",       "电源", L::kFixed,    supply_picture(kNewSupply.state, 0), 1,  true,  kSlotPowerSupply,   F::kNone,
     {.state = kNewSupply.state, .param1 = kNewSupply.emf}},
    {"开关",     "开关",       "S",    L::kNumbered, kSwitchOpenPicture, 5,  true,  kSlotSwitch,        F::kNone,
     {}},
    {"电灯",     "电灯",       "L",    L::kNumbered, kLampDarkPicture, 21, true,  kSlotLamp,          F::kNone,
     {.param2 = kLampResistance, .param4 = kLampRatedVoltage}},
    {"温变电灯", "温变电灯",   "L",    L::kNumbered, 61, 21, false, kSlotThermalLamp,   F::kThermalLamp,
     {.param2 = kLampResistance, .param4 = kLampRatedVoltage, .param5 = kLampResistance}},
    {"电阻",     "电阻",       "R",    L::kNumbered, kResistorPicture, 25, true,  kSlotResistor,      F::kNone,
     {.param2 = 5.0}},
    {"变阻器",   "变阻器",     "R",    L::kNumbered, kRheostatPicture, 29, true,  kSlotRheostat,      F::kNone,
     {.state = 50, .param2 = 50.0}},
    {"电动机",   "电动机",     "M",    L::kNumbered, kMotorFirstPicture, 33, true,  kSlotMotor, F::kNone,
     {.param2 = motor_resistance(kNewMotorRatedVoltage, kNewMotorRatedPower), .param4 = kNewMotorRatedVoltage,
      .param5 = kNewMotorRatedPower}},
    {"流表双",   "理想电流表", "A",    L::kNumbered, kDoubleRangeAmmeterPicture, 39, true,  kSlotAmmeter,       F::kMeter,
     {.aux_state = kMeterFirstScrewPhase, .param1 = pg::kMeterRestAngle, .param3 = kDoubleRangeAmmeter.large}},
    {"压表双",   "理想电压表", "V",    L::kNumbered, kDoubleRangeVoltmeterPicture, 43, true,  kSlotVoltmeter,     F::kMeter,
     {.aux_state = kMeterFirstScrewPhase, .param1 = pg::kMeterRestAngle, .param4 = kDoubleRangeVoltmeter.large}},
    {"流计单",   "理想电流计", "G",    L::kNumbered, kGalvanometerPicture, 35, true,  kSlotGalvanometer,  F::kMeter,
     {.aux_state = kMeterFirstScrewPhase, .param1 = pg::kMeterRestAngle, .param3 = kGalvanometerFullScale}},
    {"电阻箱",   "电阻箱",     "R",    L::kNumbered, kResistanceBoxPicture, 27, true,  kSlotResistanceBox, F::kNone,
     {.param2 = 10.0}},
    {"多用表",   "多用表",     "",     L::kId,       0,  0,  false, kSlotMultimeter,    F::kMultimeter,
     {.state = 1, .aux_state = 1, .param1 = pg::kMultimeterRestAngle, .param2 = pg::kMultimeterSwing}},
    {"双掷",     "双掷开关",   "S",    L::kNumbered, double_throw_picture(0), 9,  true,  kSlotDoubleThrow,   F::kNone,
     {}},
    {"电铃",     "电铃",       "HA",   L::kNumbered, kBellPicture, 23, true,  kSlotBell,          F::kNone,
     {.param2 = 5.0, .param4 = 3.0}},
    {"二极管",   "二极管",     "D",    L::kNumbered, diode_picture(0, 0, false), 47, true,  kSlotDiode,         F::kNone,
     {}},
    {"接线柱",   "接线柱",     "",     L::kId,       0,  0,  false, kSlotTerminalPost,  F::kNone,
     {}},
    {"电阻测试", "电阻测试",   "R",    L::kNumbered, 63, 0,  false, kSlotTestStand,     F::kTestStand,
     {.state = kNewStandLeftClip, .param1 = 1.0, .param3 = 0.1, .param4 = 50.0, .params_hidden = 1}},
    {"电热烧瓶", "电热烧瓶",   "R",    L::kNumbered, kFlaskPicture, 0,  false, kSlotFlask,         F::kNone,
     {.param2 = 5.0, .param5 = kFlaskRoomTemperature}},
};
// clang-format on

const double kMeterZeroErrors[] = {-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
// Neither table holds a 0, so a drawn error always moves the needle off its rest angle. The table
// lengths, 8 and 5, are repeated in the random_int calls of finish_record and in the range checks
// of the two accessors; change them together.
const double kMultimeterZeroErrors[] = {-2.4, -3.0, 2.4, -1.2, 1.8};

// Writes all eight fields, zeros included, so nothing from an earlier use of the record survives
// in them. It has to run before finish_record, which adds to these values or computes from them.
void apply_defaults(const CatalogueDefaults& d, Component& r) {
  r.state = d.state;
  r.aux_state = d.aux_state;
  r.param1 = d.param1;
  r.param2 = d.param2;
  r.param3 = d.param3;
  r.param4 = d.param4;
  r.param5 = d.param5;
  r.params_hidden = d.params_hidden;
}

// Expects the defaults and the position to be in the record already. It is meant for one run per
// record: a second run on a meter would add a second zero error to param1.
void finish_record(CatalogueFinish finish, Component& r) {
  switch (finish) {
    case CatalogueFinish::kNone: break;
    // This marks the experiment, not the record, and nothing in this function sets it back to 0.
    case CatalogueFinish::kThermalLamp: experiment.thermal_lamp_present = 1; break;
    case CatalogueFinish::kMeter:
      // The error is added to the rest angle from the defaults: a draw of 1 turns 230.8 into 230.8
      // - 4.2, about 226.6. Without zeroing no random number is drawn, so the preference also
      // shifts what later draws return for a given seed.
      if (prefs.meters_need_zeroing == 1) r.param1 += meter_zero_error(random_int(1, 8));
      break;
    case CatalogueFinish::kMultimeter:
      r.param1 += multimeter_zero_error(random_int(1, 5));
      rest_multimeter_probes(r);
      r.reading = kNoValue;
      break;
    case CatalogueFinish::kTestStand:
      // param1 holds the material number as a double, hence the cut to int; param4 is the length
      // in cm and param3 the diameter in mm. The default wire (material 1, 50 cm, 0.1 mm) comes to
      // about 63.662 ohms.
      r.param2 = metal_wire_resistance(cut_toward_zero(r.param1), r.param4, r.param3);
      // The right clip is measured from the left one in state: with the left clip at 106, 50 cm
      // puts the right one at 428.
      r.aux_state = wire_length_to_clip_x(cut_toward_zero(r.param4), r.state);
      break;
  }
}

// The next free number after the highest label letter + number in the list.
std::string next_label(const std::string& letter, const std::vector<Component>& list) {
  // Starting from 0 makes the first label of a letter number 1, also for an empty list.
  int highest = 0;
  for (const Component& c : list) {
    // Only the start of the label is compared, not the kind, so resistors, rheostats, resistance
    // boxes, test stands and flasks share one run of R numbers.
    if (c.label.compare(0, letter.size(), letter) != 0 || c.label.size() < letter.size()) continue;
    int n = cut_toward_zero(text_to_number(c.label.substr(letter.size())));
    // Gaps are not refilled: with R1 and R9 in the list the next label is R10.
    if (n > highest) highest = n;
  }
  // The sum is made in long long because highest may be the largest int, where adding 1 would
  // overflow.
  return letter + int_to_text(static_cast<long long>(highest) + 1);
}
}  // namespace

const std::vector<CatalogueEntry>& catalogue() { return kCatalogue; }

// Compares the whole text and returns a pointer into the constant table, so callers must not free
// it. The single-range meters 流表单 and 压表单 have no row and give nullptr.
const CatalogueEntry* catalogue_entry(const std::string& kind) {
  for (const CatalogueEntry& e : kCatalogue)
    if (kind == e.kind) return &e;
  return nullptr;
}

// k counts from 1: 1 gives -4.2, 8 gives 3.6, and a k outside 1 to 8 gives 0, which leaves an
// angle unchanged.
double meter_zero_error(int k) { return (k >= 1 && k <= 8) ? kMeterZeroErrors[k - 1] : 0.0; }
double multimeter_zero_error(int k) { return (k >= 1 && k <= 5) ? kMultimeterZeroErrors[k - 1] : 0.0; }

// For a kind without a row only the zeroed fields, the position and label_is_ascii are written;
// id, kind, label and picture stay as the caller passed them.
void init_component_record(const std::string& tool, const std::vector<Component>& list, int source, int serial, int x,
                           int y, Component& record) {
  record.state = record.aux_state = 0;
  record.param1 = record.param2 = record.param3 = record.param4 = record.param5 = 0;
  record.params_hidden = 0;
  // The position is set ahead of finish_record, which puts a multimeter's probe tips at rest.
  record.x = x;
  record.y = y;
  const CatalogueEntry* entry = catalogue_entry(tool);
  if (entry) {
    // The prefix can differ from the kind: 流表双 with serial 1 becomes 理想电流表1. The wording counts,
    // since a meter's internal resistance is left out while its id calls it ideal.
    record.id = std::string(entry->id_prefix) + int_to_text(serial);
    record.kind = entry->kind;
    apply_defaults(entry->defaults, record);
    finish_record(entry->finish, record);
    int picture = source == 1 ? entry->area_picture : entry->board_code;
    // A 0 in the table means no picture of its own, so the caller's stays: a flask on the board
    // keeps what it came with.
    if (picture != 0) record.picture = picture;
    // Follows the id, because kId copies it. The record is not in the list yet, so next_label does
    // not count it.
    switch (entry->label_rule) {
      case LabelRule::kFixed: record.label = entry->label; break;
      case LabelRule::kId: record.label = record.id; break;
      case LabelRule::kNumbered: record.label = next_label(entry->label, list); break;
    }
  }
  record.label_is_ascii = is_single_byte_text(record.label);
}

// Having a board_code is not enough: the thermal lamp's row carries 21 but is not on the board, so
// the answer is 0.
int board_first_shape_code(const std::string& kind) {
  const CatalogueEntry* entry = catalogue_entry(kind);
  return entry && entry->on_board ? entry->board_code : 0;
}
