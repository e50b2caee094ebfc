// The sizes the arrow pages' spinners keep, on the experiment area's panel
// and on the board alike.
#pragma once

inline constexpr int kArrowBladeMin = 10;
inline constexpr int kArrowBladeMax = 30;

// The widest shaft for a blade length: floor(blade / 2) - 3.
int arrow_shaft_limit(int blade);
