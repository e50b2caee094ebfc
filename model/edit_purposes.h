// What the parameter dialog edits, experiment.edit_purpose: the dialog shows
// it as its caption. The settings panel's openers write it
// (controls/parameter_dialog.cpp), and so do the double click on a flask's
// heater (interaction/double_click.cpp) and the board's name box
// (board/qt_board_events.cpp); the dialog lays itself out by it
// (controls/parameter_dialog.cpp), and its OK handler and list choices apply
// the entry by it (controls/dialog_apply.cpp, controls/dialog_choices.cpp).
#pragma once

inline constexpr const char* kEditGalvanometerResistance = "修改电流计内阻";
inline constexpr const char* kEditAmmeterResistance = "修改电流表内阻";
inline constexpr const char* kEditVoltmeterResistance = "修改电压表内阻";
inline constexpr const char* kEditSupplyResistance = "修改电源内阻";
inline constexpr const char* kEditBaseResistance = "修改基础阻值";
inline constexpr const char* kEditLampResistance = "修改电灯阻值";
inline constexpr const char* kEditResistance = "修改电阻值";
inline constexpr const char* kEditSupplyVoltage = "修改电源电压";
inline constexpr const char* kEditDryCells = "修改干电池数";
inline constexpr const char* kEditLeadAcidCells = "修改蓄电池数";
inline constexpr const char* kEditDiodeColour = "修改二极管颜色";
inline constexpr const char* kEditWireMaterial = "修改金属丝类别";
inline constexpr const char* kEditState = "修改元件状态";
inline constexpr const char* kEditRatedCurrent = "修改额定电流";
inline constexpr const char* kEditRatedPower = "修改额定功率";
inline constexpr const char* kEditWireDiameter = "修改金属丝直径";
inline constexpr const char* kEditLampRatedVoltage = "修改电灯额定电压";
inline constexpr const char* kEditRatedVoltage = "修改额定电压";
inline constexpr const char* kEditWireLength = "修改金属丝长度";
inline constexpr const char* kEditKind = "修改元件类别";
inline constexpr const char* kEditName = "修改元件名称";
inline constexpr const char* kEditBoardName = "修改手绘元件名称";
