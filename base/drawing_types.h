// The plain values that drawing and the model share: a point and a font.
#pragma once
#include <string>

// The program's usual font, 宋体 of 9 points: what a font holds until it is
// set otherwise, and so what annotations are typed in when the program starts.
// Read by FontSpec below, the toolkit's font for every window
// (platform/run_environment.cpp: the main window's hint box and annotation
// editor take it), the font captions of both windows' annotation pages
// (app/main_window.cpp, board/qt_board_form.cpp, board/board_settings.h),
// the board's hint box (board/qt_board_form.cpp) and the board's fallbacks
// (board/qt_board_tools.cpp).
inline constexpr const char* kDefaultFontFace = "宋体";
inline constexpr int kDefaultFontSize = 9;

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
  int size = kDefaultFontSize;
  std::string name = kDefaultFontFace;
  bool operator==(const FontSpec&) const = default;
};
