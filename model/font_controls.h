// The annotation font controls that the experiment area's settings panel
// (controls/annotation_font.cpp, its form in app/main_window.cpp) and the
// board's annotation page (board/board_settings.cpp, its form in
// board/qt_board_form.cpp) share: the yes/no captions of the bold, italic
// and underline labels and how a press flips them, and where a face or size
// list opens under its label.
#pragma once
#include <string>

#include "base/drawing_types.h"

// The captions of a flag's value label; a new page shows "否".
inline constexpr const char* kFontFlagOnCaption = "是";
inline constexpr const char* kFontFlagOffCaption = "否";

// A press on a flag's label, given the caption it showed: "否" turns the flag
// on, any other caption turns it off. Returns the flag; caption_after is what
// the label shows then.
inline int pressed_font_flag(const std::string& caption, std::string& caption_after) {
  const int on = caption == kFontFlagOffCaption ? 1 : 0;
  caption_after = on ? kFontFlagOnCaption : kFontFlagOffCaption;
  return on;
}

// Where a face or size list opens under the label it drops from.
inline Point font_list_position(int label_left, int label_top) { return Point{label_left - 10, label_top + 20}; }
