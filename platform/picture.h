// A decoded picture: pixels as 0xBBGGRR ints, row by row. Qt-free, so the
// drawing code and its tests never need the toolkit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
  std::string name;  // the resource name it was loaded from, for tests and errors
  int width = 0;
  int height = 0;
  std::vector<int32_t> pixels;  // width * height, 0xBBGGRR

  bool empty() const { return width <= 0 || height <= 0; }
  int32_t pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * width + x];
  }
};

// The picture at a 1-based index, or nullptr: indices come from records that
// a file can set to anything.
inline const Picture* picture_at(const std::vector<Picture>& list, int index) {
  if (index < 1 || static_cast<size_t>(index) > list.size()) return nullptr;
  const Picture& p = list[index - 1];
  return p.empty() ? nullptr : &p;
}
