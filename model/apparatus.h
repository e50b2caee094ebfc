// The apparatus's values and rules that more than one route reads: the
// animation timer's tick, the motor, the bells' and motors' shares of a rated
// voltage, the rheostat's wiper, the diode's colours, the state texts of
// lamps and resistors, the heating flask and the multimeter's probes at
// rest. Each entry names its readers; a change made here reaches all of
// them. The lamps, the test stand and the multimeter's dial have headers of
// their own (lamp.h, test_stand.h, multimeter_dial.h).
#pragma once

#include "model/model.h"
#include "platform/pictures.h"

// ---- the animation timer ----------------------------------------------------

// 电机时钟 ticks every kAnimationTickMs milliseconds: the main window and
// attach_motor_clock give the timer this interval, and the flask's warming
// per tick (below) lasts one tick. A motor's state counts these ticks per
// picture step.
inline constexpr int kAnimationTickMs = 100;
inline constexpr double kAnimationTickSeconds = kAnimationTickMs / 1000.0;

// ---- the motor --------------------------------------------------------------

// The motor's four pictures, kMotorFirstPicture to kMotorLastPicture
// (platform/pictures.h). A new motor shows the first (the catalogue), and so
// does a motor read from a file without a picture (the file reader); the
// tick steps a running one.

// The picture after this one as a motor turning forward (aux_state 1) or
// backward (2) steps: past the last comes the first, before the first the
// last; any other direction keeps the picture. Read by the tick.
inline constexpr int next_motor_picture(int picture, int direction) {
  if (direction == 1) return picture + 1 > kMotorLastPicture ? kMotorFirstPicture : picture + 1;
  if (direction == 2) return picture - 1 < kMotorFirstPicture ? kMotorLastPicture : picture - 1;
  return picture;
}

// A motor's resistance from its rated voltage and power, R = U² / P: the
// parameter dialog's rated power sets it so, and a new motor (the catalogue)
// is rated kNewMotorRatedVoltage at kNewMotorRatedPower.
inline constexpr double motor_resistance(double rated_voltage, double rated_power) {
  return rated_voltage * rated_voltage / rated_power;
}
inline constexpr double kNewMotorRatedVoltage = 6.0;
inline constexpr double kNewMotorRatedPower = 2.0;

// ---- shares of a rated voltage ----------------------------------------------

// A share of a part's rated voltage U, taken as numerator × U / denominator.
struct VoltageShare {
  int numerator;
  int denominator;
};
inline constexpr double share_of(VoltageShare share, double rated_voltage) {
  return share.numerator * rated_voltage / share.denominator;
}

// A bell rings from this share of its rated voltage up (the solver's bell
// state); the bell's usage text says the same.
inline constexpr VoltageShare kBellRingingShare{2, 3};

// A motor turns slowly up to the first share of its rated voltage, at medium
// speed up to the second and fast beyond it (the solver's motor state); the
// motor's usage text says the same.
inline constexpr VoltageShare kMotorSlowShare{1, 3};
inline constexpr VoltageShare kMotorMediumShare{2, 3};

// ---- the rheostat -----------------------------------------------------------

// The wiper stands at 0 to 100 percent: the wheel and the drag keep it there.
inline constexpr int kRheostatWiperLeast = 0;
inline constexpr int kRheostatWiperMost = 100;
inline constexpr int rheostat_wiper(int percent) {
  return percent < kRheostatWiperLeast  ? kRheostatWiperLeast
         : percent > kRheostatWiperMost ? kRheostatWiperMost
                                        : percent;
}

// ---- the diode --------------------------------------------------------------

// The light-emitting diode's colours by their code (param1): the panel shows
// the name, the parameter dialog lists them in this order, the drawing picks
// the picture by the code, and the diode's usage text names them so.
inline constexpr int kDiodeColourCount = 3;
inline constexpr const char* kDiodeColourNames[kDiodeColourCount] = {"红色", "黄色", "蓝色"};

// ---- lamps and resistors ----------------------------------------------------

// The states a lamp or a resistor may be given, as the panel shows them and
// the parameter dialog lists them, in the list's order: normal, open (a
// resistor's state kResistorOpen, a lamp burnt), shorted (kPartShorted).
inline constexpr const char* kPartStateTexts[3] = {"正常", "断路", "短路"};
inline constexpr int kResistorOpen = 1;
inline constexpr int kPartShorted = -1;

// What the settings panel's state box says of a resistor in a state.
inline const char* resistor_state_text(int state) {
  return kPartStateTexts[state == kResistorOpen ? 1 : state == kPartShorted ? 2 : 0];
}

// ---- the heating flask ------------------------------------------------------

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

// The thermometer magnifier's scale pictures, flask_1 to flask_6: band b
// shows the degrees from flask_magnifier_base(b), ten degrees a band from
// 20. The magnifier picks the band by the temperature, and the picture
// generator prints each band's degrees from the same bases.
inline constexpr int kFlaskMagnifierBands = 6;
inline constexpr double flask_magnifier_base(int band) { return 10.0 * (band + 1); }

// Joules that warm the flask's oil by one degree: the 50 g of kerosene its
// usage text names, at 2.1 J per gram and degree.
inline constexpr double kFlaskOilHeatCapacity = 105;

// The temperature of a heating flask after one tick of the animation timer:
// its heater's power R·I² for one tick warms the oil. Read by the tick.
inline double flask_temperature_after_tick(const Component& flask) {
  return flask.param2 * flask.current * flask.current * kAnimationTickSeconds / kFlaskOilHeatCapacity + flask.param5;
}

// ---- the multimeter ---------------------------------------------------------

// The probes at rest, hanging below the body: a new multimeter's (the
// catalogue) and a dragged one's (the drag).
inline void rest_multimeter_probes(Component& multimeter) {
  multimeter.probe1_x = multimeter.x - 1;
  multimeter.probe1_y = multimeter.y + 348;
  multimeter.probe2_x = multimeter.x + 77;
  multimeter.probe2_y = multimeter.y + 348;
}
