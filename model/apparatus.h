// The apparatus's values and rules that more than one route reads.
#pragma once

#include "model/model.h"

// A flask that does not heat: switched off, its thermometer column cleared,
// its oil at room temperature.
inline void cool_flask(Component& flask) {
  flask.param4 = 0.0;
  flask.state = 0;
  flask.param5 = 20.0;
}

// The probes at rest, hanging below the body.
inline void rest_multimeter_probes(Component& multimeter) {
  multimeter.probe1_x = multimeter.x - 1;
  multimeter.probe1_y = multimeter.y + 348;
  multimeter.probe2_x = multimeter.x + 77;
  multimeter.probe2_y = multimeter.y + 348;
}
