// Which built-in picture a part of the experiment area shows for its kind:
// the meters' bodies on the area and their faces in the close-up windows.
#pragma once
#include <string>

// A meter's body on the experiment area by its kind; 0 for another kind.
inline int meter_body_picture(const std::string& kind) {
  if (kind == "流计单") return 20;
  if (kind == "流表单") return 21;
  if (kind == "压表单") return 22;
  if (kind == "流表双") return 23;
  if (kind == "压表双") return 24;
  return 0;
}

// A meter's face in its close-up window (close_up_face_1 .. _5, the entries
// of `close_up_face_pictures`) by its kind; 0 for another kind.
inline int close_up_face_picture(const std::string& kind) {
  if (kind == "流计单") return 1;
  if (kind == "流表双") return 2;
  if (kind == "压表双") return 3;
  if (kind == "流表单") return 4;
  if (kind == "压表单") return 5;
  return 0;
}
