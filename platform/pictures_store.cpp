#include "platform/pictures.h"

// The pictures live in the Qt-free layer so drawing code and its tests can
// fill them without the toolkit; platform_draw loads them.
BuiltinPictures pictures;
