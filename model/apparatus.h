// The apparatus's values and rules that more than one route reads. Each entry
// names its readers; a change made here reaches all of them.
#pragma once

#include "model/model.h"

// ---- the animation timer -------------------------------------------------

// 电机时钟 ticks every kAnimationTickMs milliseconds: the main window and
// attach_motor_clock give the timer this interval, and the flask's warming
// per tick (below) lasts one tick. A motor's state counts these ticks per
// picture step.
inline constexpr int kAnimationTickMs = 100;
inline constexpr double kAnimationTickSeconds = kAnimationTickMs / 1000.0;

// ---- the heating flask -----------------------------------------------------

// The oil of a heating flask starts at room temperature (the catalogue), is
// saved at it (the file writer) and drops back to it at once whenever the
// flask carries no current or is outside the circuit (the solver's states
// after a solve, and a run that solves nothing). The flask's usage text
// says 20摄氏度 twice.
inline constexpr double kFlaskRoomTemperature = 20.0;

// A flask that does not heat: switched off, its thermometer column cleared,
// its oil at room temperature.
inline void cool_flask(Component& flask) {
  flask.param4 = 0.0;
  flask.state = 0;
  flask.param5 = kFlaskRoomTemperature;
}

// Joules that warm the flask's oil by one degree.
inline constexpr double kFlaskOilHeatCapacity = 105;

// The temperature of a heating flask after one tick of the animation timer:
// its heater's power R·I² for one tick warms the oil. Read by the tick.
inline double flask_temperature_after_tick(const Component& flask) {
  return flask.param2 * flask.current * flask.current * kAnimationTickSeconds / kFlaskOilHeatCapacity + flask.param5;
}

// ---- the multimeter ------------------------------------------------------------

// The probes at rest, hanging below the body: a new multimeter's (the
// catalogue) and a dragged one's (the drag).
inline void rest_multimeter_probes(Component& multimeter) {
  multimeter.probe1_x = multimeter.x - 1;
  multimeter.probe1_y = multimeter.y + 348;
  multimeter.probe2_x = multimeter.x + 77;
  multimeter.probe2_y = multimeter.y + 348;
}
