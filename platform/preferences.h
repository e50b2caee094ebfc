// The preferences store: one small INI engine that keeps GBK bytes as they
// are (a stick's settings file must stay readable on other systems), and the
// choice between the portable file beside the program and the per-user file.
// No toolkit inside.
#pragma once
#include <cstddef>
#include <string>

#include "platform/platform_hooks.h"

// Section that holds every preference of the program.
inline constexpr const char* kPreferencesSection = "mrvlntlab";
// What a switch that is on stores, in the main window's preferences
// (controls/preference_menus.cpp; the settings panel's size stores "1") and
// the board's (board/board_settings.cpp); off stores the empty text.
inline constexpr const char* kPreferenceOnText = "Z";
// Name of the portable settings file beside the program.
inline constexpr const char* kPortableSettingsFile = "设置信息.ifo";
// The most bytes a settings file may have. The program's own file holds a few
// dozen short lines, well under a kilobyte; a larger one is no settings file
// and is neither read nor written over.
inline constexpr size_t kLargestSettingsFile = 1u << 20;

// INI files; paths are file-system (UTF-8) paths, section, key and value GBK.
// Sections and keys compare without regard to ASCII letter case; blanks
// around keys and values do not count; a value in matching quotes loses them.
// Reads give the default when the file, the section or the key is missing, and
// when the file cannot be read: only a regular file within kLargestSettingsFile
// is read, and a pipe or a device never blocks the reader.
std::string ini_read(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& default_value);
// Replaces or adds one key and keeps every other line byte for byte. The file
// is written the way experiment files are saved (see write_native_file): a
// fresh temporary beside it renamed over it, so a failed write leaves the old
// file whole; a link at the path stays and the file it names is updated; the
// mode is kept. The read, the change and the write hold a lock (see
// settings_lock_path) against another program storing in the same file at
// the same time, so neither loses the other's key. 0, with nothing changed,
// when the key or value cannot be stored, when a file at the path cannot
// first be read (unreadable, too large, not a regular file), when it cannot
// be written, or when other stores hold the lock for seconds on end.
int ini_write(const std::string& path, const std::string& section, const std::string& key, const std::string& value);
// The lock file that a store of the settings file at path holds while it
// stores, beside it: ".<name>.marvolant-lock", removed when the store is done.
// Anyone may read it, which is all a lock needs, so a store waits on another
// user's lock as on its own; one the user cannot read, which no store makes,
// is taken for left behind and removed.
std::string settings_lock_path(const std::string& path);

// 1 when the file-system path lies on a mount whose block device the kernel
// marks removable. The mount table and the sysfs block folder are parameters
// so a test can hand in a made-up system.
int is_on_removable_drive(const std::string& path, const std::string& mounts_file = "/proc/mounts",
                          const std::string& sys_block_root = "/sys/block");

// ---- The user's folders, by the XDG base-directory rules --------------------

// The folder an XDG base-directory variable (XDG_CONFIG_HOME, XDG_DATA_HOME)
// names: its value when that is an absolute path; empty when it is unset,
// empty or relative, which the rules say to ignore as if unset.
std::string xdg_folder(const char* variable);
// The user's home folder, HOME, when it is an absolute path naming a folder
// that exists; empty otherwise (unset, empty, relative, missing or no
// folder). Without it nothing of the user's has a place: nothing goes into
// the folder the program was started from or into the root, and a missing
// home is not made.
std::string home_folder();
// Why a user's file has no place when home_folder is empty, in the words of
// every message that tells it (the settings, the help page).
#define MARVOLANT_NO_HOME_FOLDER "找不到用户的主文件夹（HOME 没有设置，或者不是一个已有的文件夹）"

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config; empty
// when neither is there to use (see xdg_folder and home_folder).
std::string user_config_folder();

// The per-user settings file: marvolant/mrvlntlab.ini in the user's
// configuration folder; empty when there is none: the settings then cannot
// be kept, and a store fails and says that the home folder is missing.
std::string user_preferences_path();

// Chooses where the preferences live for this run from the program's folder
// (GBK): the portable file beside the program when it runs from a removable
// drive, else the per-user file. Returns 1 for the portable file, else 0.
int choose_preferences_store(const std::string& program_dir, const std::string& mounts_file = "/proc/mounts",
                             const std::string& sys_block_root = "/sys/block");
// The file-system path of the chosen store (the per-user file until a choice is made).
std::string preferences_store_path();

// The stored text of a preference, or the default when there is none or the
// store cannot be read. The store is read once and its text kept; it is read
// again only when the file itself changed.
std::string read_preference(const std::string& key, const std::string& default_value);
// Shown (title "提示") the first time in a run that a preference cannot be stored.
extern const char* const kPreferencesNotSavedMessage;
// Shown in its place when the per-user store has no place: no home folder
// and no $XDG_CONFIG_HOME (see user_preferences_path).
extern const char* const kPreferencesNoHomeMessage;
// Shown in its place when a link on the store's path, its name or a folder,
// is one that another user planted in a shared folder (see
// native_file_is_planted_link).
extern const char* const kPreferencesPlantedLinkMessage;
// Shown in its place when other copies of the program kept the store's lock
// (see ini_write) for the whole wait.
extern const char* const kPreferencesBusyMessage;
// Stores one preference at once; 1 on success. On 0 the store is as it was,
// and the hook is told once per run (and once more after a new choice of store).
int write_preference(const std::string& key, const std::string& value);
inline int store_preference(const std::string& key, const std::string& value) { return write_preference(key, value); }
