// The 59 leaf pictures as small named stand-ins ("diagram_symbol_07") for
// tests and the file fuzzer, so that a recording names the symbol each leaf
// shows without the built-in pictures being decoded.
#pragma once
#include <vector>

#include "platform/picture.h"

const std::vector<Picture>& stand_in_diagram_symbols();
