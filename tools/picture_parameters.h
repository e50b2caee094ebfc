// The program's own places that the picture manifest and templates use as
// parameters ("${METER_SCREW_X}"): where the drawing code puts the needles'
// windows, the screws, dials and sockets, and the resistance box's knobs. The
// render tool expands the manifest's sub-picture crops with them and hands
// them to every template beside the manifest line's own parameters, so a
// picture is drawn and cut where the program draws on it.
#pragma once
#include <map>
#include <string>

#include "model/picture_geometry.h"

inline std::map<std::string, std::string> picture_geometry_parameters() {
  namespace pg = picture_geometry;
  std::map<std::string, std::string> p = {
      {"METER_WINDOW_BOTTOM", std::to_string(pg::kMeterWindowBottom)},
      {"METER_SCREW_X", std::to_string(pg::kMeterScrewX)},
      {"METER_SCREW_Y", std::to_string(pg::kMeterScrewY)},
      {"MULTIMETER_WINDOW_BOTTOM", std::to_string(pg::kMultimeterWindowBottom)},
      {"MULTIMETER_DIAL_X", std::to_string(pg::kMultimeterDialX)},
      {"MULTIMETER_DIAL_Y", std::to_string(pg::kMultimeterDialY)},
      {"MULTIMETER_SCREW_X", std::to_string(pg::kMultimeterScrewX)},
      {"MULTIMETER_SCREW_Y", std::to_string(pg::kMultimeterScrewY)},
      {"MULTIMETER_RED_SOCKET_X", std::to_string(pg::kMultimeterRedSocketX)},
      {"MULTIMETER_BLACK_SOCKET_X", std::to_string(pg::kMultimeterBlackSocketX)},
      {"MULTIMETER_SOCKET_Y", std::to_string(pg::kMultimeterSocketY)},
      {"WINDOW_SCALE_BOTTOM", std::to_string(pg::kWindowScaleBottom)},
      {"WINDOW_SCREW_X", std::to_string(pg::kWindowScrewX)},
      {"WINDOW_SCREW_Y", std::to_string(pg::kWindowScrewY)},
      {"WINDOW_DIAL_X", std::to_string(pg::kWindowDialX)},
      {"WINDOW_DIAL_Y", std::to_string(pg::kWindowDialY)},
      {"WINDOW_OHM_KNOB_X", std::to_string(pg::kWindowOhmKnobX)},
      {"WINDOW_OHM_KNOB_Y", std::to_string(pg::kWindowOhmKnobY)},
  };
  // The resistance box's knobs by place: KNOB_TENTHS_X, KNOB_TENTHS_Y ...
  const char* const places[5] = {"TENTHS", "UNITS", "TENS", "HUNDREDS", "THOUSANDS"};
  for (int i = 0; i < 5; ++i) {
    p[std::string("KNOB_") + places[i] + "_X"] = std::to_string(pg::kResistanceBoxKnobs[i].centre_x);
    p[std::string("KNOB_") + places[i] + "_Y"] = std::to_string(pg::kResistanceBoxKnobs[i].centre_y);
  }
  return p;
}
