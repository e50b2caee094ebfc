#include "model/catalogue.h"

#include "model/test_stand.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "platform/random.h"

namespace {
const std::vector<CatalogueEntry> kCatalogue = {
    {"电源", "电源", "", 28, 1, kSlotPowerSupply},
    {"开关", "开关", "S", 3, 5, kSlotSwitch},
    {"电灯", "电灯", "L", 5, 21, kSlotLamp},
    {"温变电灯", "温变电灯", "L", 61, 21, kSlotThermalLamp},
    {"电阻", "电阻", "R", 13, 25, kSlotResistor},
    {"变阻器", "变阻器", "R", 14, 29, kSlotRheostat},
    {"电动机", "电动机", "M", 16, 33, kSlotMotor},
    {"流表双", "理想电流表", "A", 23, 39, kSlotAmmeter},
    {"压表双", "理想电压表", "V", 24, 43, kSlotVoltmeter},
    {"流计单", "理想电流计", "G", 20, 35, kSlotGalvanometer},
    {"电阻箱", "电阻箱", "R", 33, 27, kSlotResistanceBox},
    {"多用表", "多用表", "", 0, 0, kSlotMultimeter},
    {"双掷", "双掷开关", "S", 35, 9, kSlotDoubleThrow},
    {"电铃", "电铃", "HA", 39, 23, kSlotBell},
    {"二极管", "二极管", "D", 40, 47, kSlotDiode},
    {"接线柱", "接线柱", "", 0, 0, kSlotTerminalPost},
    {"电阻测试", "电阻测试", "R", 63, 0, kSlotTestStand},
    {"电热烧瓶", "电热烧瓶", "R", 70, 0, kSlotFlask},
};

const double kMeterZeroErrors[] = {-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
const double kMultimeterZeroErrors[] = {-2.4, -3.0, 2.4, -1.2, 1.8};

double new_meter_rest_angle() {
  if (prefs.meters_need_zeroing != 1) return 230.8;
  return 230.8 + meter_zero_error(random_int(1, 8));
}

// The defaults of each kind, in the order the catalogue lists them.
void apply_defaults(const std::string& kind, int source, Component& r) {
  if (kind == "电源") {
    r.state = 4;
    r.param1 = 6.0;
  } else if (kind == "电灯") {
    r.param2 = 10.0;
    r.param4 = 6.0;
  } else if (kind == "温变电灯") {
    r.param5 = 10.0;
    r.param2 = 10.0;
    r.param4 = 6.0;
    experiment.thermal_lamp_present = 1;
  } else if (kind == "电阻") {
    r.param2 = 5.0;
  } else if (kind == "变阻器") {
    r.state = 50;
    r.param2 = 50.0;
  } else if (kind == "电动机") {
    r.param2 = 18.0;
    r.param4 = 6.0;
    r.param5 = 2.0;
  } else if (kind == "流表双") {
    r.param3 = 3.0;
    r.aux_state = 1;
    r.param1 = new_meter_rest_angle();
  } else if (kind == "压表双") {
    r.param4 = 15.0;
    r.aux_state = 1;
    r.param1 = new_meter_rest_angle();
  } else if (kind == "流计单") {
    r.param3 = 0.003;
    r.aux_state = 1;
    r.param1 = new_meter_rest_angle();
  } else if (kind == "电阻箱") {
    r.param2 = 10.0;
  } else if (kind == "多用表") {
    r.state = 1;
    r.aux_state = 1;
    r.param1 = 225.0 + multimeter_zero_error(random_int(1, 5));
    r.param2 = 90.0;
    r.probe1_x = r.x - 1;
    r.probe1_y = r.y + 348;
    r.probe2_x = r.x + 77;
    r.probe2_y = r.y + 348;
    r.reading = kNoValue;
  } else if (kind == "电铃") {
    r.param2 = 5.0;
    r.param4 = 3.0;
  } else if (kind == "电阻测试") {
    r.param1 = 1.0;
    r.param2 = metal_wire_resistance(1, 50.0, 0.1);
    r.param4 = 50.0;
    r.param3 = 0.1;
    r.state = 106;
    r.aux_state = wire_length_to_clip_x(cut_toward_zero(r.param4), r.state);
    r.params_hidden = 1;
  } else if (kind == "电热烧瓶") {
    r.param2 = 5.0;
    r.param5 = 20.0;
  }
  (void)source;
}

// The next free number after the highest label letter + number in the list.
std::string next_label(const std::string& letter, const std::vector<Component>& list) {
  int highest = 0;
  for (const Component& c : list) {
    if (c.label.compare(0, letter.size(), letter) != 0 || c.label.size() < letter.size()) continue;
    int n = cut_toward_zero(text_to_number(c.label.substr(letter.size())));
    if (n > highest) highest = n;
  }
  return letter + int_to_text(static_cast<long long>(highest) + 1);
}
}  // namespace

const std::vector<CatalogueEntry>& catalogue() { return kCatalogue; }

const CatalogueEntry* catalogue_entry(const std::string& kind) {
  for (const CatalogueEntry& e : kCatalogue)
    if (kind == e.kind) return &e;
  return nullptr;
}

double meter_zero_error(int k) { return (k >= 1 && k <= 8) ? kMeterZeroErrors[k - 1] : 0.0; }
double multimeter_zero_error(int k) { return (k >= 1 && k <= 5) ? kMultimeterZeroErrors[k - 1] : 0.0; }

void init_component_record(const std::string& tool, const std::vector<Component>& list, int source, int serial, int x,
                           int y, Component& record) {
  record.state = record.aux_state = 0;
  record.param1 = record.param2 = record.param3 = record.param4 = record.param5 = 0;
  record.params_hidden = 0;
  record.x = x;
  record.y = y;
  const CatalogueEntry* entry = catalogue_entry(tool);
  if (entry) {
    record.id = std::string(entry->id_prefix) + int_to_text(serial);
    record.kind = entry->kind;
    apply_defaults(record.kind, source, record);
    int picture = source == 1 ? entry->area_picture : entry->board_code;
    if (picture != 0) record.picture = picture;
    if (record.kind == "电源") record.label = "电源";
    else if (record.kind == "多用表" || record.kind == "接线柱") record.label = record.id;
    else record.label = next_label(entry->label_letter, list);
  }
  record.label_is_ascii = is_single_byte_text(record.label);
}

int board_first_shape_code(const std::string& kind) {
  static const struct {
    const char* kind;
    int code;
  } kFirst[] = {{"电源", 1},    {"开关", 5},    {"双掷", 9},    {"电灯", 21},   {"电铃", 23},
                {"电阻", 25},   {"电阻箱", 27}, {"变阻器", 29}, {"电动机", 33}, {"流计单", 35},
                {"流表双", 39}, {"压表双", 43}, {"二极管", 47}};
  for (const auto& entry : kFirst) {
    if (kind == entry.kind) return entry.code;
  }
  return 0;
}
