// JPEG pictures decoded with libjpeg. A damaged or truncated stream gives an
// empty picture, never a half-grey one and never an exit of the program.
#pragma once
#include <cstddef>
#include <string>

#include "platform/picture.h"

// The picture named name (kept also when it comes out empty).
Picture decode_jpeg(const unsigned char* data, size_t size, const std::string& name = std::string());
