// The help page, the menu toolbar's pop-ups and the About window's texts.
#pragma once
#include <string>

inline constexpr const char* kHelpFileName = "Marvolant使用帮助.html";
inline constexpr const char* kAboutTitle = "Marvolant ";
inline constexpr const char* kAboutVersion = "当前版本：V5.71";

// The built-in help page (UTF-8 HTML bytes).
const std::string& builtin_help_page();

// Shown (title "提示") when no copy of the help page could be written: the
// program's folder and the user's data folder could not be written; the
// user's data folder, the only one tried, could not be written; the user's
// data folder's name has characters that GBK cannot hold; there is no
// user's data folder at all (neither an absolute $XDG_DATA_HOME nor a home
// folder, see home_folder).
extern const char* const kHelpNotWrittenMessage;
extern const char* const kHelpDataFolderNotWrittenMessage;
extern const char* const kHelpFolderNameMessage;
extern const char* const kHelpNoFolderMessage;

// Makes sure an intact copy of the help page exists and returns its path
// (GBK): in program_dir when it is given and can be written, else in the
// user's data folder. A copy whose MD5 differs from the built-in page's is
// written over. 0 when no copy could be written anywhere, with *refusal
// (when given) the message that says why.
int prepare_help_file(const std::string& program_dir, std::string& path, const char** refusal = nullptr);
// 1 when the help page goes beside the program (GBK folder): when it runs
// from a removable drive (portable, the preferences' portable store) or from
// the folder it was built in. An installed program's page goes to the
// user's data folder.
int help_page_beside_program(const std::string& program_dir, int portable);
// 1 when the folder (GBK) is, by its canonical path, the one this build puts
// the program in.
int runs_from_build_folder(const std::string& program_dir);
// The user's data folder for the program (GBK): $XDG_DATA_HOME/marvolant
// when that is absolute, else ~/.local/share/marvolant when there is a home
// folder (see xdg_folder and home_folder); empty when there is neither, or
// when GBK cannot hold the folder's name, which would name another folder.
std::string user_data_dir();

// 使用帮助: writes the page out when needed, then opens it with the shell
// (file_hooks.shell_open of the file commands); says so in a message box when it
// could not be written or the desktop could not open it (which the desktop
// may tell only after this returned).
void open_help_file();
// The message (title "提示") for a help page at `path` the desktop could not open.
std::string help_open_failed_message(const std::string& path);

// Where a menu of the menu toolbar pops up: 文件&F (0) 34 px below the
// toolbar's top, 帮助&H (1) 45 px further right.
void menu_popup_position(int index, int toolbar_left, int toolbar_top, int& x, int& y);
// The toolbar button's click: stores an annotation being typed, then the
// window pops the menu up at menu_popup_position.
void prepare_menu_popup();
