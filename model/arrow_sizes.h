// The arrows of both windows: their two types, what the next arrow is drawn
// with when nothing is stored, the sizes the arrow pages' spinners keep and
// how a step moves them, the hint the pages show, and the previews. The
// experiment area's panel (controls/arrow_settings.cpp, its start-up in
// controls/main_preferences.cpp) and the board (board/board_settings.cpp,
// its start values in board/board_globals.h) read these, as do the type
// spinners of both windows and the arrow drawing (experiment_view/arrow.cpp).
// Where the two windows differ (the board never gives a shaft below 1 from
// its shaft spinner), each page says so itself.
#pragma once
#include <string>

// The two arrow types: a filled head on a shaft, and a head of two lines.
inline constexpr int kArrowTypeSolid = 0;
inline constexpr int kArrowTypeLines = 1;

// What the next arrow is drawn with when nothing is stored: the defaults of
// SWJLX, SWJRC and SWJBC (experiment area) and SHJLX, SHJRC and SHJBC (board).
inline constexpr int kArrowDefaultType = kArrowTypeSolid;
inline constexpr int kArrowDefaultBlade = 15;
inline constexpr int kArrowDefaultShaft = 3;

inline constexpr int kArrowBladeMin = 10;
inline constexpr int kArrowBladeMax = 30;

// The previews of the arrow pages: canvases 32 px high, 57 px wide on the
// small panel, 101 px on the large one and 60 px on the board (their forms,
// app/main_window.cpp and board/qt_board_form.cpp, and the surfaces drawn
// on, app/main_window_controls.cpp and board/qt_board_window.h); the arrow
// starts at (0, 16) and reaches 48 px on the small panel and on the board,
// 90 px on the large panel.
inline constexpr int kArrowPreviewHeight = 32;
inline constexpr int kArrowPreviewWidth = 57;
inline constexpr int kArrowPreviewWidthLarge = 101;
inline constexpr int kBoardArrowPreviewWidth = 60;
inline constexpr int kArrowPreviewX = 0;
inline constexpr int kArrowPreviewY = 16;
inline constexpr int kArrowPreviewReach = 48;
inline constexpr int kArrowPreviewReachLarge = 90;

// The type a type spinner shows for a type: the lines type as itself, any
// other (a board store may hold any number) as the solid type.
int arrow_type_shown(int type);
// A type spinner's step (+1 or -1) from a type: past the last type it comes
// round to the first, before the first to the last, so each press switches
// between the two. Any int, the largest and the smallest too, gives a type.
int stepped_arrow_type(int type, int step);
// The widest shaft for a blade length: floor(blade / 2) - 3, for any int.
int arrow_shaft_limit(int blade);

// What the next arrow is drawn with: its type, blade length and shaft width.
struct ArrowSettings {
  int type = kArrowDefaultType;
  int blade_length = kArrowDefaultBlade;
  int shaft_width = kArrowDefaultShaft;
  bool operator==(const ArrowSettings&) const = default;
};
// The arrow settings a store held, brought into what the spinners give: the
// type the type spinner shows (arrow_type_shown), the blade within
// kArrowBladeMin..kArrowBladeMax and the shaft from 1 up to that blade's
// limit. The spinners only ever store such values, but a settings file
// edited by hand may hold any number, and the arrow drawing takes the shaft
// for a pen width. Both windows call it on the keys they read
// (controls/main_preferences.cpp, board/board_settings.cpp); the store itself
// keeps what it holds until a spinner stores anew.
ArrowSettings arrow_settings_in_range(int type, int blade_length, int shaft_width);
// A spinner's step (+1 or -1) on the number in a blade box: the number cut
// to an integer, plus the step, within kArrowBladeMin..kArrowBladeMax.
int stepped_arrow_blade(double number, int step);

// A blade spinner's step: the new blade, the widest shaft it allows, and
// whether the number in the shaft box is wider than that (by more than the
// tolerance), so that the shaft comes down to the limit.
struct ArrowBladeStep {
  int blade = 0;
  int shaft_limit = 0;
  int lowers_shaft = 0;
};
ArrowBladeStep arrow_blade_step(double blade_number, double shaft_number, int step);

// The same on the number in a shaft box: above 0 the result is at most the
// limit, else it is 1 (so a limit below 1, from a blade stored shorter than
// the spinners allow, is given as it is).
int stepped_arrow_shaft(double number, int step, int limit);

// The hint both arrow pages show after a blade or shaft step.
std::string arrow_shaft_limit_hint(int limit);
