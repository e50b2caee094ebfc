// Long texts the tests build in memory.
#pragma once
#include <cstddef>
#include <string>

// The piece over and over, in whole pieces, up to at least `bytes` bytes.
inline std::string repeated(const std::string& piece, size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += piece;
  return out;
}
