#include "files/file_container.h"

#include "platform/cipher.h"
#include "platform/file_io.h"

const char* const kUnreadableFileMessage = "无法打开这个文件：它读不出来，或者不是本程序保存的文件，或者已经损坏。";
const char* const kSaveFailedMessage = "文件没有保存成功，原有的文件没有改动。请检查文件夹能否写入、磁盘是否已满。";

int read_experiment_file(const std::string& path, std::string& text) {
  text.clear();
  std::string bytes;
  if (!read_whole_file(path, bytes)) return 0;
  return decipher_file_bytes(bytes, text);
}

int write_experiment_file(const std::string& path, const std::string& text) {
  std::string bytes = encipher_file_text(text);
  if (bytes.empty()) return 0;
  return write_whole_file(path, bytes);
}
