// Fonts: the face names of the program's files ("宋体", "华文中宋", "Arial")
// keep their names and are drawn with installed faces through substitution.
#pragma once
#include <QFont>
#include <string>

#include "base/gbk.h"

// Maps the program's face names to installed faces; run once at start.
void install_font_substitutions();
// The font families of the screen as GBK names: first the program's own face
// names that have an installed substitute, then the installed families in
// the order the font database gives them. Names that GBK cannot hold are left out.
TextArray font_family_names();
// A toolkit font for a GBK face name and a size in points.
QFont font_for(const std::string& gbk_name, int point_size);
