#include "model/test_stand.h"

#include <limits>
#include <string>

#include "base/numbers.h"
#include "model/picture_geometry.h"

namespace {
struct Material {
  const char* name;
  double resistivity;  // ohm metre
};
const Material kMaterials[kWireMaterialCount] = {
    {"镍铬合金丝", 1e-6}, {"铜镍合金丝", 5e-7}, {"铁丝", 9.78e-8}, {"铝丝", 2.83e-8}, {"铜丝", 1.75e-8},
};
constexpr double kPixelsPerCm = picture_geometry::kStandPixelsPerCm;

// Clip offsets come from typed lengths and from files; an absurd one must
// pin the clip at the end of the int range rather than wrap to the other side.
int clamp_to_int(long long v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

const char* wire_material_name(int material) {
  if (material < 1 || material > kWireMaterialCount) return "";
  return kMaterials[material - 1].name;
}

double metal_wire_resistance(int material, double length_cm, double diameter_mm) {
  if (material < 1 || material > kWireMaterialCount) return 0.0;
  double area = (diameter_mm / 1000) * (diameter_mm / 1000) * 3.1415926535 / 4;
  double rho = kMaterials[material - 1].resistivity;
  // A diameter of 0 would divide by zero; the no-value sentinel stands for it.
  return safe_divide(length_cm * rho / 100, area);
}

int wire_length_to_pixels(int length_cm) { return cut_toward_zero(round_to_places(length_cm * kPixelsPerCm, 0)); }

int wire_length_to_clip_x(int length_cm, int left_clip) {
  return clamp_to_int(static_cast<long long>(left_clip) + wire_length_to_pixels(length_cm) + kLeftClipContact -
                      kRightClipContact);
}

int test_stand_base_x(int length_cm, int right_clip) {
  return clamp_to_int(static_cast<long long>(right_clip) - kLeftClipContact - wire_length_to_pixels(length_cm) +
                      kRightClipContact);
}

double clip_x_to_wire_length(int left_clip, int right_clip) {
  int d = clamp_to_int((static_cast<long long>(right_clip) + kRightClipContact) -
                       (static_cast<long long>(left_clip) + kLeftClipContact));
  double length = round_to_places(d / kPixelsPerCm, 1);
  std::string text = number_to_text(length);
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".9") == 0) length += 0.1;
  return length;
}
