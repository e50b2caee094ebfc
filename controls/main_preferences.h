// The eleven preferences of the main window: one table of keys, defaults,
// values and menu items, read by one routine at start-up. No toolkit here,
// so the rules are tested without windows.
#pragma once
#include <string>
#include <vector>

#include "model/model.h"

// Stored preference keys of the main window.
inline constexpr const char* kPanelSizeKey = "XSDMB";
inline constexpr const char* kLampLookKey = "SHBBY";
inline constexpr const char* kMeterZeroingKey = "SDTL";
inline constexpr const char* kWireWidthKey = "DXCX";
inline constexpr const char* kBurnoutNoticeKey = "BXSZH";
inline constexpr const char* kLabelFontKey = "SYJDZT";
inline constexpr const char* kTerminalMarkKey = "BZQBS";
inline constexpr const char* kLabelDisplayKey = "XSYJBQ";
inline constexpr const char* kArrowTypeKey = "SWJLX";
inline constexpr const char* kArrowBladeKey = "SWJRC";
inline constexpr const char* kArrowShaftKey = "SWJBC";

// One value of a preference and what it means.
struct PreferenceChoice {
  std::string value;      // the stored text ("*" in a flag row: any non-empty text)
  int number = 0;         // the value of the global
  std::string menu_item;  // caption of the menu item checked for it ("" for none)
};

enum class PreferenceRule {
  Flag,    // empty text or any other text (two choices: "" and "*")
  Choice,  // exactly one of the choices; any other text changes nothing
  Number,  // the text as a number cut toward zero; choices only name menu items
  Label,   // the label display mode: the text itself; any other text is repaired
};

struct PreferenceKeyRow {
  std::string key;
  std::string default_value;
  PreferenceRule rule = PreferenceRule::Flag;
  int Preferences::*target = nullptr;  // nullptr for the label text
  std::vector<PreferenceChoice> choices;
};

// The keys in the order they are read.
const std::vector<PreferenceKeyRow>& main_window_preference_keys();

// A menu item to check (1) or uncheck (0).
struct MenuCheck {
  std::string item;
  int checked = 0;
  bool operator==(const MenuCheck&) const = default;
};

// Reads the eleven preferences in order with read_preference, sets the
// preference values of `prefs`, writes "全部显示" back under XSYJBQ when its
// stored text is none of its values, and returns the menu checks to apply, in
// the order of the start-up steps (panel size, lamp look, zeroing, short
// notice, wire width, rheostat marks, labels, label font). A value that
// matches no menu item of its group leaves the whole group as it is. Arrow
// settings outside the spinners' ranges are brought into them.
std::vector<MenuCheck> read_main_window_preferences();
