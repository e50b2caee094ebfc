// The value rows of the settings panel's component page, top to bottom: a
// caption label and a value box each, then the description label. Every name
// stands twice on the main window, name + "小" and name + "大"; the form,
// the panel state and everything that empties the panel list them from here.
#pragma once

// Captions of the rated-value rows that the parameter dialog's openers read
// back from the panel to choose what the dialog edits
// (controls/parameter_dialog.cpp): the rows' own, and those the motor and the
// test stand give them (controls/panel.cpp).
inline constexpr const char* kRatedVoltageCaption = "额定电压(V)：";
inline constexpr const char* kRatedCurrentCaption = "额定电流(A)：";
inline constexpr const char* kRatedPowerCaption = "额定功率(W)：";
inline constexpr const char* kWireLengthCaption = "长度（cm)：";
inline constexpr const char* kWireDiameterCaption = "直径（mm)：";

struct PanelValueRow {
  const char* label;    // the caption label
  const char* box;      // the value box
  const char* caption;  // the label's caption when no kind has changed it
  int hovered;          // 1: a move over the label cancels a pending press on the area
};

inline constexpr PanelValueRow kPanelValueRows[] = {
    {"名称标签", "名称编辑框", "名称：", 1},
    {"类别标签", "类别编辑框", "类别：", 1},
    {"电压标签", "电压编辑框", "电压(Ⅴ)：", 1},
    {"电阻标签", "电阻值编辑框", "电阻(Ω)：", 0},
    {"触点位标签", "触点位编辑框", "触点位置(%)：", 1},
    {"额压标签", "额压编辑框", kRatedVoltageCaption, 1},
    {"额流标签", "额流编辑框", kRatedCurrentCaption, 1},
};

// The rows from this one on are those whose caption a kind may change; the
// name's and the kind's captions never change.
inline constexpr int kFirstChangingCaptionRow = 2;

inline constexpr const char* kPanelDescriptionLabel = "说明标签";
