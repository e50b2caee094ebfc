#include "platform/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {
// No built-in picture comes near this; a damaged header that claims more is
// refused before anything is allocated.
constexpr long long kMaxPixels = 1LL << 26;

// libjpeg's default error handler exits the program; this one jumps back to
// the decoder instead. Warnings (a premature end of data, corrupt entropy
// data) are treated as errors too, so a truncated picture comes out empty
// rather than half grey.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void on_error(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

void on_message(j_common_ptr info, int level) {
  if (level < 0) on_error(info);
}

void on_output(j_common_ptr) {}

// Kept out of decode_jpeg so that no object with a destructor lives in the
// frame that setjmp returns to twice.
bool decode_into(jpeg_decompress_struct& info, ErrorManager& errors, const unsigned char* data, size_t size,
                 Picture& out, std::vector<unsigned char>& row) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  info.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&info);
  const long long pixels = static_cast<long long>(info.output_width) * info.output_height;
  if (pixels <= 0 || pixels > kMaxPixels) return false;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.pixels.resize(static_cast<size_t>(pixels));
  row.resize(static_cast<size_t>(out.width) * 3);
  while (info.output_scanline < info.output_height) {
    int32_t* dst = out.pixels.data() + static_cast<size_t>(info.output_scanline) * out.width;
    JSAMPROW rows[1] = {row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
    for (int x = 0; x < out.width; ++x) dst[x] = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16);
  }
  jpeg_finish_decompress(&info);
  return true;
}
}  // namespace

Picture decode_jpeg(const unsigned char* data, size_t size, const std::string& name) {
  Picture picture;
  picture.name = name;
  if (!data || size == 0) return picture;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = on_error;
  errors.base.emit_message = on_message;
  errors.base.output_message = on_output;
  std::vector<unsigned char> row;
  Picture decoded;
  bool ok = decode_into(info, errors, data, size, decoded, row);
  jpeg_destroy_decompress(&info);
  if (!ok) return picture;
  decoded.name = name;
  return decoded;
}
