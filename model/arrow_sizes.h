// The sizes the arrow pages' spinners keep, on the experiment area's panel
// and on the board alike.
#pragma once

inline constexpr int kArrowBladeMin = 10;
inline constexpr int kArrowBladeMax = 30;

// What new arrows get while no preference is stored: type 0 (the solid
// arrow), a 15-px blade and a 3-px shaft. The main window's keys
// (controls/main_preferences.cpp) and the board's (board/board_settings.cpp)
// default to them; the board starts with them (board/board_globals.h).
inline constexpr int kArrowDefaultType = 0;
inline constexpr int kArrowDefaultBlade = 15;
inline constexpr int kArrowDefaultShaft = 3;

// The widest shaft for a blade length: floor(blade / 2) - 3.
int arrow_shaft_limit(int blade);
// A spinner's step (+1 or -1) on the number in a blade box: the number cut
// to an integer, plus the step, within kArrowBladeMin..kArrowBladeMax.
int stepped_arrow_blade(double number, int step);
// The same on the number in a shaft box: above 0 the result is at most the
// limit, else it is 1 (so a limit below 1, from a blade stored shorter than
// the spinners allow, is given as it is).
int stepped_arrow_shaft(double number, int step, int limit);
