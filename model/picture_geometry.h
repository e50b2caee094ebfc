// Where the built-in pictures put the things that the drawing code draws on
// top of them: needle pivots, needle lengths and swings, the rows where the
// needles show, the screws, dials, sockets and knobs, the test stand's
// centimetre scale and the thermometers. The picture renderer draws every
// scale from these numbers, so a needle drawn by the program with the same
// numbers lands on the marks, and it draws and cuts the screws, dials,
// sockets and knobs at these places (tools/picture_parameters.h). The
// instrument windows and the area's hit tests press the controls there too.
// The rest angles and the multimeter's swing are the model's too: new
// meters, meters read from a file and meters zeroed by the menu start from
// them. The pictures' sizes are platform/pictures.h's.
#pragma once

#include "model/multimeter_dial.h"
#include "model/test_stand.h"
#include "platform/pictures.h"

namespace picture_geometry {

// A meter on the experiment area (149 x 180 body): the needle turns
// clockwise on the screen from its rest angle by kMeterSwing degrees at full
// scale; it shows only above kMeterWindowBottom. A zeroed meter's rest angle
// (`param1`) is kMeterRestAngle; a zero error moves it off.
inline constexpr double kMeterRestAngle = 230.8;
inline constexpr double kMeterSwing = 77.7;
inline constexpr int kMeterPivotX = 73;
inline constexpr int kMeterPivotY = 95;
inline constexpr int kMeterNeedleLength = 76;
inline constexpr int kMeterWindowBottom = 68;
inline constexpr int kMeterScrewX = 65;  // the zero screw picture's corner
inline constexpr int kMeterScrewY = 95;

// The same meter's close-up face (441 x 232): the needle shows above the
// face's lower edge. The zero screw's picture stands under the face; a
// pointer within its radius of its middle turns it (the close-up's hover and
// press), and the turn cues are drawn centred on it.
inline constexpr int kCloseUpPivotX = 222;
inline constexpr int kCloseUpPivotY = 273;
inline constexpr int kCloseUpNeedleLength = 223;
inline constexpr int kCloseUpFaceBottom = kCloseUpFacePictureSize.h;
inline constexpr int kCloseUpScrewX = 198;
inline constexpr int kCloseUpScrewY = 252;
inline constexpr int kCloseUpScrewRadius = kCloseUpScrewPictureSize.w / 2;
inline constexpr int kCloseUpScrewCentreX = kCloseUpScrewX + kCloseUpScrewRadius;
inline constexpr int kCloseUpScrewCentreY = kCloseUpScrewY + kCloseUpScrewRadius;
inline constexpr int kCloseUpCueX = kCloseUpScrewCentreX - kCloseUpCuePictureSize.w / 2;
inline constexpr int kCloseUpCueY = kCloseUpScrewCentreY - kCloseUpCuePictureSize.h / 2;

// The multimeter (140 x 251 body) and its window face (420 x 612): the
// needle rests near kMultimeterRestAngle (`param1`, always with a zero error
// when new) and swings kMultimeterSwing degrees over the whole scale (on the
// ohm ranges `param2`, which the ohm knob turns).
inline constexpr double kMultimeterRestAngle = 225;
inline constexpr double kMultimeterSwing = 90;
inline constexpr int kMultimeterPivotX = 69;
inline constexpr int kMultimeterPivotY = 85;
inline constexpr int kMultimeterNeedleLength = 65;
inline constexpr int kMultimeterWindowBottom = 73;
inline constexpr int kMultimeterDialX = 37;  // the selector picture's corner
inline constexpr int kMultimeterDialY = 126;
inline constexpr int kMultimeterScrewX = 61;  // the zero screw picture's corner
inline constexpr int kMultimeterScrewY = 88;
// Each probe's tip is one corner of its picture and its handle reaches the
// opposite one: the drawing stands the picture there, the press takes the
// handle up to it.
inline constexpr int kProbeSpan = kProbePictureSize.w - 1;
inline constexpr int kMultimeterRedSocketX = 98;
inline constexpr int kMultimeterBlackSocketX = 41;
inline constexpr int kMultimeterSocketY = 211;
// The ohm scale is printed for the x1 range, dial position 6: a reading
// equal to that range's internal resistance swings the needle half way, so
// that resistance is the scale's centre value. The selector prints the other
// ohm ranges as factors of it (x10 ... x10k).
inline constexpr int kMultimeterTimesOnePosition = 6;
inline constexpr double kMultimeterOhmCentre = dial_position(kMultimeterTimesOnePosition)->internal_resistance;

// The window's three controls are circles a press turns: the needle zero
// screw round its picture's middle, the selector round its dial picture's
// middle (measured from a row above it, as the window always has), and the
// ohm zero knob, drawn on the face.
inline constexpr int kWindowPivotX = 209;
inline constexpr int kWindowPivotY = 256;
inline constexpr int kWindowNeedleLength = 200;
inline constexpr int kWindowScaleBottom = 218;
inline constexpr int kWindowScrewX = 182;
inline constexpr int kWindowScrewY = 262;
inline constexpr int kWindowScrewCentreX = kWindowScrewX + kMultimeterWindowScrewPictureSize.w / 2;
inline constexpr int kWindowScrewCentreY = kWindowScrewY + kMultimeterWindowScrewPictureSize.h / 2;
inline constexpr int kWindowScrewRadius = 23;
inline constexpr int kWindowDialX = 117;
inline constexpr int kWindowDialY = 384;
inline constexpr int kWindowSelectorRadius = kMultimeterWindowDialPictureSize.w / 2;
inline constexpr int kWindowSelectorCentreX = kWindowDialX + kWindowSelectorRadius;
inline constexpr int kWindowSelectorCentreY = kWindowDialY + kWindowSelectorRadius - 1;
inline constexpr int kWindowOhmKnobX = 335;
inline constexpr int kWindowOhmKnobY = 371;
inline constexpr int kWindowOhmKnobRadius = 35;

// The resistance box's window (its 500 x 330 panel picture): the five decade
// knobs in the order the window tries them, which is also the order of the
// digits it keeps (tenths, units, tens, hundreds, thousands). Each has the
// centre of its digit ring, where presses are measured from and the panel
// has its black seat, and the corner of the 100 x 100 knob picture ORed onto
// that seat. The window's drawing and hit test, the panel picture's seats,
// marks and captions, and the picture test read this table.
struct ResistanceBoxKnobPlace {
  int centre_x, centre_y;
  int picture_x, picture_y;
};
inline constexpr ResistanceBoxKnobPlace kResistanceBoxKnobs[5] = {
    {165, 238, 116, 186}, {331, 238, 282, 186}, {82, 74, 33, 23}, {248, 74, 199, 23}, {416, 74, 367, 23},
};

// The rheostat (210 x 74): its slider picture stands this far right of the
// wiper's place, x + `state`; the wiper is grabbed and wheeled on it.
inline constexpr int kRheostatSliderX = 41;

// The wire test stand (578 x 48): the wire runs at kStandWireY from the left
// clip's contact to the right clip's (model/test_stand.h); 5.8625 px are one
// centimetre, for the ruler and for the stand's conversions between length
// and clips. The ruler's zero sits under the new stand's left contact.
inline constexpr double kStandPixelsPerCm = 5.8625;
inline constexpr double kStandWireY = 17;
inline constexpr double kStandRulerZeroX = kNewStandLeftClip + kLeftClipContact;

// The heating flask (120 x 416): the program draws the thermometer liquid
// 2 px per degree up from row kFlaskLiquidBase (0 degrees at row 207). The
// scale reads 0 to kFlaskScaleTop degrees, as the flask's usage text says;
// the column stops at kFlaskColumnTop degrees, on row 35, where the tube's
// bore ends, so a full column reads "beyond the scale" as on a real
// thermometer. The liquid picture is drawn from kFlaskLiquidX at its own width.
inline constexpr double kFlaskLiquidBase = 209;
inline constexpr double kFlaskZeroRow = 207;
inline constexpr double kFlaskPixelsPerDegree = 2;
inline constexpr double kFlaskLiquidX = 58;
inline constexpr int kFlaskScaleTop = 80;
inline constexpr double kFlaskColumnTop = 86;
// The magnifier's scale pictures (65 x 150): 10 px per degree, the band's
// base temperature at row kMagnifierBaseRow, the liquid at x 25..40; the
// magnifier draws the liquid up from the scale's foot.
inline constexpr double kMagnifierBaseRow = 124;
inline constexpr double kMagnifierPixelsPerDegree = 10;
inline constexpr double kMagnifierLiquidX = 25;

}  // namespace picture_geometry
