// The arrow page of the settings panel: type, blade length and shaft width of
// the arrows drawn next, kept within their limits, stored at once, previewed.
#pragma once
#include <string>
#include "controls/controls_hooks.h"

class Canvas;

// The preview canvases 实物箭头画板小 (57 x 32) and 实物箭头画板大 (101 x 32).
struct ArrowPreviewCanvases {
  Canvas* small = nullptr;
  Canvas* large = nullptr;
};
extern ArrowPreviewCanvases arrow_preview_canvases;
// The blade and shaft edit boxes (both twins show these texts).
extern std::string arrow_blade_text;
extern std::string arrow_shaft_text;

void draw_arrow_previews();
// step is 1 (up arrow) or -1 (down arrow); the texts are the edit boxes' of
// the spinner's twin.
void step_arrow_type(int step);
void step_arrow_blade(int step, const std::string& blade_text, const std::string& shaft_text);
void step_arrow_shaft(int step, const std::string& shaft_text);
// Writes the current blade and shaft values into the edit boxes (start-up).
void show_arrow_settings();
