// The hand-drawing board's shape codes.
#pragma once

// Highest shape code an element can carry; codes above it up to
// kBoardPictureCount are pictures only.
constexpr int kBoardMaxShapeCode = 58;
constexpr int kBoardPictureCount = 64;
