// One input of the file fuzzer: the first byte chooses the file type and
// whether the rest is a file text or the bytes of an enciphered file. Shared
// by the libFuzzer target and the corpus replay test, so the replay runs
// exactly what the fuzzer ran.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "diagram/drawer/draw_diagram_node.h"

// Bit 0 of the first byte: 0 experiment, 1 hand drawing. Bit 1: 0 the rest is
// a file text, 1 the rest is a file's bytes, deciphered first. The other bits
// choose display preferences for the drawing, 0 being the program's defaults:
// bit 2 the small label font, bit 3 burn-outs as text only, bits 4-5 the
// terminal marks (0..2, 3 as 2), bits 6-7 which labels show (all, all but the
// power supplies', none; 3 as all). Every byte value selects something.
inline constexpr uint8_t kFuzzHandDrawing = 1;
inline constexpr uint8_t kFuzzEnciphered = 2;

// The first byte for a type and path, and the input made of it and the payload.
uint8_t fuzz_selector(int type, bool enciphered);
std::string fuzz_input(int type, bool enciphered, const std::string& payload);

// Resets the globals, reads the input as selected and checks that what was
// read survives a save and a second read unchanged. Empty when the input was
// handled soundly; else a description of what went wrong. The reader alone,
// for the fast fuzzer.
std::string run_file_read_fuzz_input(const uint8_t* data, size_t size);

// The read above; then solves and draws what was read and builds and draws
// its simplified diagram as opening it would (its nodes drawn by node_drawer),
// checking the diagram. Empty when the input was handled soundly; else a
// description of what went wrong.
std::string run_file_fuzz_input(const uint8_t* data, size_t size, DiagramNodeDrawer node_drawer = draw_diagram_node);
