#include "files/picture_saving.h"

#include "base/hooks.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "platform/canvas.h"
#include "platform/file_io.h"

const char* const kPictureSaveFailedMessage = "图片没有保存成功。请检查文件夹能否写入、磁盘是否已满。";

std::string picture_open_failed_message(const std::string& path) {
  return "图片已经保存为“" + path + "”，但系统没有能打开它的程序，请另用看图程序打开。";
}

namespace {

void put_le(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct PictureKind {
  const char* title;
  const char* question;
};

const PictureKind kPictureKinds[] = {
    {"保存当前实物图：", "成功保存实物图，是否查看？"},
    {"保存当前手绘图：", "成功保存手绘图，是否查看？"},
    {"保存电路图图片：", "成功保存电路图片，是否查看？"},
};

// The desktop's answer may come long after the question was answered.
void report_picture_not_opened(const std::string& path) {
  show_file_message(picture_open_failed_message(path), "提示");
}

}  // namespace

std::string bmp_bytes(const Picture& picture) {
  const uint32_t width = picture.width > 0 ? static_cast<uint32_t>(picture.width) : 0;
  const uint32_t height = picture.height > 0 && width > 0 ? static_cast<uint32_t>(picture.height) : 0;
  const uint32_t row_size = (width * 3 + 3) / 4 * 4;
  const uint32_t data_size = row_size * height;
  const uint32_t header_size = 14 + 40;
  std::string out;
  out.reserve(header_size + data_size);
  out += "BM";
  put_le(out, header_size + data_size, 4);
  put_le(out, 0, 2);
  put_le(out, 0, 2);
  put_le(out, header_size, 4);
  put_le(out, 40, 4);
  put_le(out, width, 4);
  put_le(out, height, 4);
  put_le(out, 1, 2);   // planes
  put_le(out, 24, 2);  // bits per pixel
  put_le(out, 0, 4);   // no compression
  put_le(out, data_size, 4);
  put_le(out, 0, 4);  // resolution: not given
  put_le(out, 0, 4);
  put_le(out, 0, 4);  // colours used and important: all
  put_le(out, 0, 4);
  // A picture whose pixel list falls short of its size gives black for the
  // missing pixels rather than a read past the list.
  const size_t stored = picture.pixels.size();
  for (uint32_t row = height; row-- > 0;) {
    for (uint32_t x = 0; x < width; ++x) {
      const size_t at = static_cast<size_t>(row) * width + x;
      uint32_t colour = at < stored ? static_cast<uint32_t>(picture.pixels[at]) : 0;
      out += static_cast<char>((colour >> 16) & 0xFF);  // blue
      out += static_cast<char>((colour >> 8) & 0xFF);   // green
      out += static_cast<char>(colour & 0xFF);          // red
    }
    out.append(row_size - width * 3, '\0');
  }
  return out;
}

void save_canvas_picture(int type) {
  if (type < 1 || type > 3) return;
  const PictureKind& kind = kPictureKinds[type - 1];
  FileDialogRequest request;
  request.kind = 2;
  request.title = kind.title;
  request.default_extension = "BMP";
  request.filter = "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
  std::string path;
  if (call_hook(file_hooks.file_dialog, request, path) != 1 || path.empty()) return;
  const Canvas* canvas = call_hook(file_hooks.picture_canvas, type);
  if (!canvas) return;
  if (const char* refusal = save_refusal(path)) {
    show_file_message(refusal, "提示");
    return;
  }
  // Asking "open it?" after a write that failed would report a failure as success.
  int error = 0;
  if (!write_whole_file(path, bmp_bytes(canvas->snapshot()), &error)) {
    show_file_message(write_failure(error, kPictureSaveFailedMessage), "提示");
    return;
  }
  if (call_hook(file_hooks.yes_no_question, kind.question, "信息：") != 1) return;
  call_hook(file_hooks.shell_open, path, report_picture_not_opened);
}
