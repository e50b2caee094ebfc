// The built-in pictures, decoded once at start-up (load_builtin_pictures in
// platform/picture_loading.h) and held here; lists are 1-based through
// picture_at(). Qt-free: drawing code and its tests fill them without the toolkit.
#pragma once
#include <vector>

#include "platform/picture.h"

struct BuiltinPictures {
  std::vector<Picture> component_pictures;         // 71
  Picture fire_picture;                            // 35 x 57
  std::vector<Picture> flask_pictures;             // 7
  Picture zeroing_marker_picture;                  // 5 x 5
  std::vector<Picture> meter_screw_pictures;       // 10, 13 x 13
  std::vector<Picture> close_up_face_pictures;     // 5, 441 x 232
  std::vector<Picture> close_up_screw_pictures;    // 10, 47 x 47
  std::vector<Picture> close_up_turn_cues;         // 2, 87 x 77
  std::vector<Picture> multimeter_dial_pictures;   // 20, 65 x 64
  std::vector<Picture> multimeter_screw_pictures;  // 10, 17 x 16
  Picture red_probe_picture;                       // 81 x 81
  Picture black_probe_picture;                     // 81 x 81
  Picture colour_bar_bitmap;                       // 130 x 24
  Picture colour_bar_bitmap_small;                 // 195 x 36
  std::vector<Picture> toolbox_captions;           // 20 palette button faces
};

extern BuiltinPictures pictures;

struct PictureSize {
  int w, h;
};
// The native size of component picture n (1..71), 0 x 0 for any other n;
// hit boxes and terminal positions are laid out on these sizes.
PictureSize component_picture_size(int n);
