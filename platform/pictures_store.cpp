#include "platform/pictures.h"

// The pictures live in the Qt-free layer so drawing code and its tests can
// fill them without the toolkit; platform_draw loads them.
BuiltinPictures pictures;

PictureSize component_picture_size(int n) {
  // A picture number from a file can be anything; no picture, no size.
  if (n < 1 || n > kComponentPictureCount) return {0, 0};
  if (n < kSwitchOpenPicture) return {75, 110};
  if (n < kLampDarkPicture) return {153, 80};
  if (n < kResistorPicture) return {153, 113};
  if (n == kResistorPicture) return {150, 45};
  if (n == kRheostatPicture) return {210, 74};
  if (n == kRheostatSliderPicture) return {28, 33};
  if (n <= kMotorLastPicture) return {165, 118};
  if (n < kDryCellsPicture) return {149, 180};
  if (n < kResistanceBoxPicture) {
    const int cells = (n - kDryCellsPicture) % (kDryCellsOrientation1Picture - kDryCellsPicture) + 1;
    return {kDryCellPictureWidth * cells, 34};
  }
  if (n == kResistanceBoxPicture) return {175, 112};
  if (n == kMultimeterPicture) return {140, 251};
  if (n < kBellPicture) return {206, 80};
  if (n == kBellPicture) return {154, 121};
  if (n < kLeadCellsPicture) return {100, 158};
  if (n < kTerminalPostPicture) return {200, 200};
  if (n == kTerminalPostPicture) return {99, 44};
  if (n < kTestStandPicture) return {153, 113};
  if (n == kTestStandPicture) return {578, 48};
  if (n == kStandLeftClipPicture) return {36, 48};
  if (n == kStandRightClipPicture) return {40, 48};
  if (n == kFlaskPicture) return {120, 416};
  return {4, 2};
}
