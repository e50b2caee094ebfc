/*
 * Turns record text into enciphered file bytes and back, and picks the message to show when an
 * open or a save cannot go ahead. An open runs through read_experiment_file into
 * file_text_of_type, which deciphers the bytes and compares the type they hold with the one asked
 * for. Writing does not consult save_refusal itself, so a caller asks it first and, after a failed
 * write, passes the error number to write_failure.
 */
#include "files/file_container.h"

#include <cerrno>

#include "files/experiment_text.h"
#include "platform/cipher.h"
#include "platform/file_io.h"

const char* const kUnreadableFileMessage = "无法打开这个文件：它读不出来，或者不是本程序保存的文件，或者已经损坏。";
const char* const kNoSuchFileMessage = "无法打开这个文件：没有这个名字的文件。请检查文件名和它所在的文件夹。";
const char* const kNewerVersionFileMessage =
    "无法打开这个文件：它是较新版本的本程序保存的，这个版本读不了。请用新版本的程序打开它。";
const char* const kHandDrawingNotExperimentMessage =
    "这是手绘文件，不是实验文件，不能作为实验打开；请在手绘板中打开它。当前的实验没有改动。";
const char* const kExperimentNotHandDrawingMessage =
    "这是实验文件，不是手绘文件，不能在手绘板中打开；请用“打开实验文件”打开它。当前的手绘没有改动。";
const char* const kSaveFailedMessage = "文件没有保存成功，原有的文件没有改动。请检查文件夹能否写入、磁盘是否已满。";
const char* const kNewFileSaveFailedMessage = "文件没有保存成功。请检查文件夹能否写入、磁盘是否已满。";
const char* const kReadOnlyFileMessage = "这个文件是只读的，没有保存，原有的文件没有改动。请换一个文件名保存。";
const char* const kOtherNamesFileMessage =
    "这个文件还有别的文件名（硬链接），保存会使它们分开，所以没有保存，原有的文件没有改动。请换一个文件名保存。";
const char* const kPlantedLinkFileMessage =
    "这个文件名是别的用户在共享文件夹里放的链接，保存会写进它指向的别处的文件，所以没有保存，原有的文件都没有改动。"
    "请换一个文件名保存。";
const char* const kNotAFileMessage =
    "这个文件名指的不是可以保存覆盖的文件，而是文件夹、设备或管道，所以没有保存。请换一个文件名保存。";
const char* const kOtherUsersFileMessage =
    "这个文件属于别的用户，又在共享文件夹里，不能替换，所以没有保存，原有的文件没有改动。请换一个文件名保存。";

const char* const kNameTooLongFileMessage =
    "文件名太长，系统存不下这样长的名字，所以没有保存。请换一个短一些的文件名，或者保存到路径短一些的文件夹里。";
const char* const kNameTooLongOpenMessage =
    "文件名太长，系统存不下这样长的名字，所以没有打开。请检查文件名是否写对了。";

namespace {

// Why the file at path could not be read: a name the system cannot hold and
// a name with nothing behind it are told as such, not as a damaged file.
const char* read_failure(const std::string& path) {
  if (file_name_is_too_long(path)) return kNameTooLongOpenMessage;
  if (file_is_missing(path)) return kNoSuchFileMessage;
  return kUnreadableFileMessage;
}

}  // namespace

const char* save_refusal(const std::string& path) {
  // The first test that matches decides the message, so a planted link that is also read-only is
  // reported as a link.
  if (file_name_is_too_long(path)) return kNameTooLongFileMessage;
  if (file_is_planted_link(path)) return kPlantedLinkFileMessage;
  if (file_is_not_regular(path)) return kNotAFileMessage;
  if (file_is_read_only(path)) return kReadOnlyFileMessage;
  if (file_has_other_names(path)) return kOtherNamesFileMessage;
  if (file_is_another_users_in_shared_folder(path)) return kOtherUsersFileMessage;
  return nullptr;
}

const char* write_failure(int error, const char* failed) {
  return error == ENAMETOOLONG ? kNameTooLongFileMessage : failed;
}

int file_text_of_type(const std::string& bytes, int type, std::string& text, const char*& refusal) {
  text.clear();
  refusal = kUnreadableFileMessage;
  int stored_type = 0;
  if (!decipher_file_bytes(bytes, text, &stored_type)) {
    if (saved_by_newer_version(bytes)) refusal = kNewerVersionFileMessage;
    return 0;
  }
  // Files written before the type was stored are told apart by their records.
  if (stored_type == 0 && holds_board_nodes(text)) stored_type = kHandDrawingFile;
  else if (stored_type == 0 && holds_experiment_records(text)) stored_type = kExperimentFile;
  // A type still 0 here, neither stored nor recognised from the records, passes as the type asked
  // for. With 2 stored and 1 asked for, the text is emptied and the caller gets the hand-drawing
  // message.
  if (stored_type != 0 && stored_type != type) {
    text.clear();
    // A stored type that is neither of the two keeps the unreadable message set at the top.
    if (stored_type == kExperimentFile || stored_type == kHandDrawingFile)
      refusal = type == kExperimentFile ? kHandDrawingNotExperimentMessage : kExperimentNotHandDrawingMessage;
    return 0;
  }
  refusal = nullptr;
  return 1;
}

int read_experiment_file(const std::string& path, int type, std::string& text, const char*& refusal) {
  text.clear();
  refusal = kUnreadableFileMessage;
  std::string bytes;
  if (!read_whole_file(path, bytes, kLargestFileSize)) {
    // A file above kLargestFileSize ends up here too; its name fits and it exists, so it gets the
    // unreadable message.
    refusal = read_failure(path);
    return 0;
  }
  return file_text_of_type(bytes, type, text, refusal);
}

int write_experiment_file(const std::string& path, int type, const std::string& text, int* error) {
  if (error) *error = 0;
  std::string bytes = encipher_file_text(text, type);
  // Without enciphered bytes nothing is written, so an older file is not replaced by an empty one.
  // *error stays 0, which write_failure turns into the caller's own message.
  if (bytes.empty()) return 0;
  return write_whole_file(path, bytes, error);
}
