// Loading the built-in pictures from the program's resources (platform_draw);
// what they are loaded into is platform/pictures.h (Qt-free).
#pragma once

#include "platform/pictures.h"

// Loads a built-in picture by its resource name ("component_05"); an empty
// picture when there is none.
Picture load_builtin_picture(const char* name);
// Loads every picture of the start-up list into `pictures`.
void load_builtin_pictures();
