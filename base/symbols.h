// Named GBK characters shared by every folder: end marks of terminal names,
// the halves of three-terminal items and the type symbols of pseudo
// components. Literals are GBK (the sources are compiled with -fexec-charset).
#pragma once

inline constexpr const char* kEndUp = "∧";      // A1 C4
inline constexpr const char* kEndDown = "∨";    // A1 C5
inline constexpr const char* kEndMiddle = "◎";  // pivot / slider end in the diagram
inline constexpr const char* kEndLeft = "○";    // 左∧ in the diagram
inline constexpr const char* kEndRight = "●";   // 右∨ in the diagram
inline constexpr const char* kLeft = "左";
inline constexpr const char* kRight = "右";

inline constexpr const char* kTypeSeries = "-";
inline constexpr const char* kTypeParallel = "|";
inline constexpr const char* kTypeBridge = "#";
inline constexpr const char* kTypeSource = "*";

inline constexpr const char* kTrue = "真";
inline constexpr const char* kFalse = "假";

// Separators of the experiment and hand-drawing file records. The old wire
// separator and the arrow separator are the same characters as kEndMiddle and
// kEndRight; they are named again here for their role in the files.
inline constexpr const char* kRecordEnd = "‖";        // A1 AC
inline constexpr const char* kComponentField = "■";   // A1 F6
inline constexpr const char* kWireField = "⊙";        // A1 D1
inline constexpr const char* kOldWireField = "◎";     // A1 F2
inline constexpr const char* kNodeField = "▲";        // A1 F8
inline constexpr const char* kAnnotationField = "★";  // A1 EF
inline constexpr const char* kArrowField = "●";       // A1 F1
inline constexpr const char* kListItemEnd = "┇";      // A9 AB
inline constexpr const char* kPointCoordinates = "|";
