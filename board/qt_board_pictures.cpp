// The board's symbol pictures come from the program's built-in resources,
// which only the toolkit layer can decode.
#include <cstdio>

#include "board/board_globals.h"
#include "board/board_model.h"
#include "board/board_render.h"
#include "platform/picture_loading.h"

void load_board_pictures() {
  std::vector<Picture>& list = board_ui.board_symbol_pictures;
  // Decoded once per opening of the window; a second call keeps them.
  if (list.size() == static_cast<size_t>(kBoardPictureCount)) return;
  list.clear();
  list.reserve(kBoardPictureCount);
  for (int code = 1; code <= kBoardPictureCount; ++code) {
    char name[32];
    std::snprintf(name, sizeof name, "board_symbol_%02d", code);
    list.push_back(load_builtin_picture(name));
  }
}
