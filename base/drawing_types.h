// The plain values that drawing and the model share: a point and a font.
#pragma once
#include <string>

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct FontSpec {
  int angle = 0;
  int bold = 0;
  int italic = 0;
  int underline = 0;
  int strikeout = 0;
  int size = 9;
  std::string name = "宋体";
  bool operator==(const FontSpec&) const = default;
};
