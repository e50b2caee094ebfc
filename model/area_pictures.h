// Which built-in picture a part of the experiment area shows for its kind
// and state: the numbers of platform/pictures.h picked by cell code,
// orientation, colour and meter kind. The drawing code draws what these
// give, the catalogue starts new parts on them, and the picture test looks
// for the terminal posts on the very pictures they name.
#pragma once
#include <string>

#include "model/power_supply.h"
#include "platform/pictures.h"

// The power supply by its cell code `state` (model/power_supply.h: the
// high-energy battery, or one to the most dry or lead-acid cells) and
// orientation (`aux_state` 0, any other value orientation 1); 0 for a code
// without a picture.
inline constexpr int supply_picture(int state, int aux_state) {
  const bool orientation0 = aux_state == 0;
  if (state == kHighEnergyBatteryState) return kHighEnergyBatteryPicture + (orientation0 ? 0 : 1);
  if (holds_dry_cells(state))
    return (orientation0 ? kDryCellsPicture : kDryCellsOrientation1Picture) + cells_held(state) - 1;
  if (holds_lead_acid_cells(state))
    return (orientation0 ? kLeadCellsPicture : kLeadCellsOrientation1Picture) + cells_held(state) - 1;
  return 0;
}

// The light-emitting diode by its colour code (0 red, 1 yellow, 2 blue), its
// orientation (`aux_state` 0 or 1) and whether it is lit.
inline constexpr int diode_picture(int colour, int orientation, bool lit) {
  return kDiodePicture + colour * 4 + orientation * 2 + (lit ? 1 : 0);
}

// The double-throw switch in its position 0..3.
inline constexpr int double_throw_picture(int position) { return kDoubleThrowPicture + position; }

// A meter's body on the experiment area by its kind; 0 for another kind.
inline int meter_body_picture(const std::string& kind) {
  if (kind == "流计单") return kGalvanometerPicture;
  if (kind == "流表单") return kSingleRangeAmmeterPicture;
  if (kind == "压表单") return kSingleRangeVoltmeterPicture;
  if (kind == "流表双") return kDoubleRangeAmmeterPicture;
  if (kind == "压表双") return kDoubleRangeVoltmeterPicture;
  return 0;
}

// A meter's face in its close-up window (close_up_face_1 .. _5, the entries
// of `close_up_face_pictures`) by its kind; 0 for another kind.
inline int close_up_face_picture(const std::string& kind) {
  if (kind == "流计单") return 1;
  if (kind == "流表双") return 2;
  if (kind == "压表双") return 3;
  if (kind == "流表单") return 4;
  if (kind == "压表单") return 5;
  return 0;
}
