// Saving the experiment area, the board or the simplified diagram as a picture.
// The dialog, the canvases, the question and the shell come in by the hooks of
// files/file_hooks.h.
#pragma once
#include <string>

#include "files/file_hooks.h"
#include "platform/picture.h"

// The picture as a Windows BMP file: 24 bits per pixel, uncompressed, bottom
// row first, every row padded to a multiple of 4 bytes.
std::string bmp_bytes(const Picture& picture);

// Shown (title "提示") when the picture could not be written.
extern const char* const kPictureSaveFailedMessage;
// Shown (title "提示") when the saved picture at `path` could not be opened.
std::string picture_open_failed_message(const std::string& path);

// type 1 experiment area, 2 hand-drawing board, 3 simplified diagram. Save
// dialog; on OK the whole canvas is written as BMP data (whatever the name's
// extension) and the user is asked whether to open it. A failed write is
// reported instead of the question, and so is a picture the desktop could
// not open.
void save_canvas_picture(int type);
