// The values of the main window's display preferences that the drawing of
// the experiment area follows: the wire pen widths of 导线粗细设置, the label
// display modes of 元件标签显隐 and the rheostat mark modes of 变阻器标识.
// The key table (controls/main_preferences.cpp) reads and stores them and
// its menu items set them; the drawing (experiment_view/labels.cpp, the
// wires) follows them; the test scenes, the benchmarks' scenes and the file
// fuzzer set them by these names.
#pragma once

// 导线粗细设置: 特粗, 粗, 中 (when nothing is stored) and 细, in px.
inline constexpr int kWirePenExtraThick = 6;
inline constexpr int kWirePenThick = 5;
inline constexpr int kWirePenMedium = 4;
inline constexpr int kWirePenThin = 3;

// 元件标签显隐: every label shown (when nothing is stored, and what any other
// stored text is repaired to), the power supply's hidden, every label hidden.
inline constexpr const char* kLabelsAllShown = "全部显示";
inline constexpr const char* kLabelsSupplyHidden = "隐藏电源";
inline constexpr const char* kLabelsAllHidden = "全部隐藏";

// 变阻器标识: no marks (when nothing is stored), only the moving contact's P,
// and P with the ends A, B, C and D.
inline constexpr int kRheostatMarksNone = 0;
inline constexpr int kRheostatMarksSlider = 1;
inline constexpr int kRheostatMarksAll = 2;
