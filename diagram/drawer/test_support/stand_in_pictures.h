// The 59 leaf pictures as small named stand-ins ("diagram_symbol_07") for
// tests and the file fuzzer, so that a recording names the symbol each leaf
// shows without the built-in pictures being decoded.
#pragma once

void use_stand_in_diagram_symbols();
