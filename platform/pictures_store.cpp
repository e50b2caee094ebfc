#include "platform/pictures.h"

// The pictures live in the Qt-free layer so drawing code and its tests can
// fill them without the toolkit; platform_draw loads them.
BuiltinPictures pictures;

PictureSize component_picture_size(int n) {
  // A picture number from a file can be anything; no picture, no size.
  if (n < 1 || n > 71) return {0, 0};
  if (n <= 2) return {75, 110};
  if (n <= 4) return {153, 80};
  if (n <= 12) return {153, 113};
  if (n == 13) return {150, 45};
  if (n == 14) return {210, 74};
  if (n == 15) return {28, 33};
  if (n <= 19) return {165, 118};
  if (n <= 24) return {149, 180};
  if (n <= 32) return {72 * ((n - 25) % 4 + 1), 34};
  if (n == 33) return {175, 112};
  if (n == 34) return {140, 251};
  if (n <= 38) return {206, 80};
  if (n == 39) return {154, 121};
  if (n <= 51) return {100, 158};
  if (n <= 57) return {200, 200};
  if (n == 58) return {99, 44};
  if (n <= 66) return {153, 113};
  if (n == 67) return {578, 48};
  if (n == 68) return {36, 48};
  if (n == 69) return {40, 48};
  if (n == 70) return {120, 416};
  return {4, 2};
}
