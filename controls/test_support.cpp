// The built-in pictures live in the toolkit part of the platform; the tests
// of the Qt-free controls hold their own (empty unless a test fills them).
#include "platform/pictures.h"

BuiltinPictures pictures;
