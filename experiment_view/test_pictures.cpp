// The program gets the built-in pictures from the Qt platform layer; the
// Qt-free tests hold their own stand-ins.
#include "platform/pictures.h"

BuiltinPictures pictures;
