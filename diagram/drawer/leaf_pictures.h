// The simplified diagram's leaf pictures.
#pragma once

// The leaf pictures, numbered 1 to kDiagramSymbolCount.
inline constexpr int kDiagramSymbolCount = 59;
// The first of two pictures (the second drawn the other way round) of the
// meters and diodes.
inline constexpr int kPictureAmmeter = 48;
inline constexpr int kPictureVoltmeter = 50;
inline constexpr int kPictureEmptyMeter = 52;  // a multimeter on dial 1
inline constexpr int kPictureOhmmeter = 54;
inline constexpr int kPictureLightEmittingDiode = 56;  // a diode in a diagram of the experiment area
inline constexpr int kPictureDiode = 58;               // a diode in a diagram of the board
