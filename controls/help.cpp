// The help page is our own HTML file built into the program; it is written
// out (again) whenever the copy on disk is missing or differs.
#include "controls/help.h"

#include <filesystem>

#include "base/hooks.h"
#include "model/model.h"
#include "base/gbk.h"
#include "controls/outside.h"
#include "controls/parameter_dialog.h"
#include "files/file_hooks.h"
#include "platform/cipher.h"
#include "platform/file_io.h"
#include "platform/preferences.h"

extern const unsigned char kBuiltinHelpPage[];
extern const unsigned long kBuiltinHelpPageSize;

namespace {

// 1 when the folder's copy is the built-in page, writing it there when it
// is not.
int ensure_copy(const std::string& dir, std::string& path) {
  path = dir + "/" + kHelpFileName;
  const std::string& page = builtin_help_page();
  std::string bytes;
  if (file_exists(path) && read_whole_file(path, bytes) && md5_hex(bytes) == md5_hex(page)) return 1;
  return write_whole_file(path, page);
}

// The user's data folder as user_data_dir gives it, or the message that
// says why there is none.
const char* find_user_data_dir(std::string& dir) {
  dir.clear();
  std::string folder = xdg_folder("XDG_DATA_HOME");
  const char* within = "/marvolant";
  if (folder.empty()) {
    folder = home_folder();
    within = "/.local/share/marvolant";
  }
  if (folder.empty()) return kHelpNoFolderMessage;
  if (!gbk_holds(folder)) return kHelpFolderNameMessage;
  dir = from_utf8(folder) + within;
  return nullptr;
}

// The desktop may say it cannot show the page only after its opener ended.
void report_help_not_opened(const std::string& path) {
  call_hook(controls_hooks.message, help_open_failed_message(path), "提示");
}

}  // namespace

const std::string& builtin_help_page() {
  static const std::string page(reinterpret_cast<const char*>(kBuiltinHelpPage), kBuiltinHelpPageSize);
  return page;
}

const char* const kHelpNotWrittenMessage = "无法写出帮助文件，请检查程序文件夹或用户数据文件夹是否可以写入。";
const char* const kHelpDataFolderNotWrittenMessage = "无法写出帮助文件，请检查用户数据文件夹是否可以写入。";
const char* const kHelpFolderNameMessage =
    "无法写出帮助文件：用户数据文件夹的名字中有本程序不能使用的字符。";
const char* const kHelpNoFolderMessage = "无法写出帮助文件：" MARVOLANT_NO_HOME_FOLDER "，帮助文件没有地方可写。";

std::string user_data_dir() {
  std::string dir;
  find_user_data_dir(dir);
  return dir;
}

int runs_from_build_folder(const std::string& program_dir) {
#ifdef MARVOLANT_BUILD_PROGRAM_DIR
  if (program_dir.empty()) return 0;
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::canonical(std::filesystem::path(to_utf8(program_dir)), ec);
  if (ec) return 0;
  const std::filesystem::path built =
      std::filesystem::canonical(std::filesystem::path(to_utf8(MARVOLANT_BUILD_PROGRAM_DIR)), ec);
  return !ec && here == built ? 1 : 0;
#else
  return 0;
#endif
}

int help_page_beside_program(const std::string& program_dir, int portable) {
  if (program_dir.empty()) return 0;
  return portable == 1 || runs_from_build_folder(program_dir) ? 1 : 0;
}

int prepare_help_file(const std::string& program_dir, std::string& path, const char** refusal) {
  if (refusal) *refusal = nullptr;
  if (!program_dir.empty() && ensure_copy(program_dir, path)) return 1;
  std::string data;
  const char* no_folder = find_user_data_dir(data);
  if (!no_folder) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(to_utf8(data)), ec);
    if (ensure_copy(data, path)) return 1;
  }
  if (!refusal) return 0;
  // The message names only the folders tried: an installed program never tries its own.
  if (no_folder) *refusal = no_folder;
  else *refusal = program_dir.empty() ? kHelpDataFolderNotWrittenMessage : kHelpNotWrittenMessage;
  return 0;
}

void open_help_file() {
  std::string path;
  // An installed program writes nothing into the folders it was installed
  // in, whoever runs it (root could, and the page would outlive the package).
  const std::string beside =
      help_page_beside_program(prefs.program_dir, prefs.portable_settings) ? prefs.program_dir : std::string();
  const char* refusal = nullptr;
  if (!prepare_help_file(beside, path, &refusal)) {
    // Opening a path that holds no help would show the user nothing at all.
    call_hook(controls_hooks.message, refusal, "提示");
    return;
  }
  call_hook(file_hooks.shell_open, path, report_help_not_opened);
}

std::string help_open_failed_message(const std::string& path) {
  return "无法打开帮助文件“" + path + "”：系统没有能打开网页的程序，请用浏览器打开这个文件。";
}

void menu_popup_position(int index, int toolbar_left, int toolbar_top, int& x, int& y) {
  x = toolbar_left + (index == 1 ? 45 : 0);
  y = toolbar_top + 34;
}

void prepare_menu_popup() {
  mouse.annotation_editing = 0;
  commit_annotation_editor();
}
