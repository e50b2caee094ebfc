// The hint-box texts of a reading that the meters on the area
// (experiment_view/meters.cpp) and the multimeter on a volt or ampere range
// (experiment_view/multimeter_area.cpp) word alike. Each text is the lead,
// the meter's label and a phrase; a reading's phrase is its words, the value
// and its unit.
#pragma once

inline constexpr const char* kMeterHintLead = "   ";
inline constexpr const char* kLooseMeterHint = "某端空接或者与无效电路连接。";
inline constexpr const char* kReversedCurrentHint = "的电流方向与默认方向相反，无法测出电流值！";
inline constexpr const char* kReversedVoltageHint = "负极电势大于正极电势，无法测出电压值！";
inline constexpr const char* kCurrentReadingHint = "实际电流为";
inline constexpr const char* kCurrentReadingUnit = "安培";
inline constexpr const char* kVoltageReadingHint = "两端实际电压为";
inline constexpr const char* kVoltageReadingUnit = "伏特";
