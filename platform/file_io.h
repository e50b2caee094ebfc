// Whole-file reads and writes of the program's own files. Paths are GBK texts
// like every other text of the program; they are converted for the system here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Reads the whole file as bytes. 1 on success; 0 (bytes emptied) when the file
// cannot be opened or read, is not a regular file (a folder, a pipe, a
// device) or holds more than `largest` bytes; such files are refused before
// anything is read, and none of them blocks.
int read_whole_file(const std::string& path, std::string& bytes, size_t largest = SIZE_MAX);
// The same for a file-system path, as the system spells it.
int read_native_file(const std::string& native, std::string& bytes, size_t largest = SIZE_MAX);

// Writes bytes as the whole content of the file. The bytes go to a temporary
// file in the same folder, are flushed to the disk and then renamed over the
// target, so a failed write leaves an existing file as it was. A symbolic link
// at the path stays, and the file it names is replaced; a replaced file keeps
// its permission bits, and its owner and group as far as the process may set
// them. Refused, and left as they were: a read-only file (see
// file_is_read_only), anything but a regular file (a folder, a pipe, a
// device) and a name that ends in a slash (see file_is_not_regular), a file
// with other names (see file_has_other_names), a path through a link that
// another user planted (see file_is_planted_link) and another user's file in
// a shared folder (see file_is_another_users_in_shared_folder). The path is
// looked up once, and every step of the save is then made in the folder
// that lookup found and checked (see SavePlace), so a folder of the path
// swapped for a link while the save runs leads nothing elsewhere. The temporary
// is named ".<name>.marvolant-save-" and six letters or digits; such
// temporaries that earlier saves of the same name left behind when they were
// killed are removed once they are ten minutes old, and no other file ever
// is. 1 on success. On 0, *error (when given) is the system's error number of
// the step that failed (ENAMETOOLONG: a name of the path is longer than the
// system holds), or 0 when the save was refused without one.
int write_whole_file(const std::string& path, const std::string& bytes, int* error = nullptr);
// The same for a file-system path, as the system spells it.
int write_native_file(const std::string& native, const std::string& bytes, int* error = nullptr);

// 1 when the system cannot hold the path (GBK) as a file's name: one of its
// names has more bytes, in the file system's encoding (UTF-8), than the
// folder holding it allows (pathconf's _PC_NAME_MAX, 255 on the usual file
// systems; NAME_MAX where the folder cannot be asked), or the whole path
// has PATH_MAX bytes or more. Such a save is refused before anything is
// written; the dialogs count the name in characters, the system in bytes.
int file_name_is_too_long(const std::string& path);
// The same for a file-system path, as the system spells it.
int native_file_name_is_too_long(const std::string& native);

// 1 when a file exists at the path (through links) and either its owner may
// not write it or whoever runs the program may not (the effective permission).
// The administrator may write any file, yet a file whose owner may not write
// it stays read-only.
int file_is_read_only(const std::string& path);

// 1 when the path (through links) names something a save cannot replace
// with a file: a folder, a device, a pipe or a socket that stands there, or
// a folder by its spelling, whether or not one stands there: a path whose
// last name is empty (it ends in a slash), "." or "..". Nothing is opened,
// so a pipe never blocks.
int file_is_not_regular(const std::string& path);

// 1 when the regular file at the path (through links) has further hard links.
// A save does not replace such a file: the new file would take only this name
// and the other names would keep the old content.
int file_has_other_names(const std::string& path);

// 1 when the file at the path (through links) lies in a sticky folder (/tmp
// and the like) and neither it nor the folder belongs to whoever saves: the
// system lets only the file's owner, the folder's owner or the administrator
// replace or remove it there, even where the file itself may be written, so
// a save of it is refused.
int file_is_another_users_in_shared_folder(const std::string& path);

// 1 when the links a save would follow from the path, those standing for a
// folder of the path as well as the name itself, meet one that another user
// planted: a link in a sticky folder that everyone may write (/tmp and the
// like) whose owner is neither whoever saves nor the folder's owner. The
// kernel does not follow such a link for a stranger (fs.protected_symlinks);
// a save, which resolves its path itself, keeps to the same rule at every
// link, whatever the system's setting.
int file_is_planted_link(const std::string& path);
// The same for a file-system path, as the system spells it.
int native_file_is_planted_link(const std::string& native);

// 1 when a file (not a folder) exists at the path.
int file_exists(const std::string& path);
// 1 when the system finds nothing at the path (through links): no file or
// folder of that name, no folder on the way to it, or a link that names
// nothing.
int file_is_missing(const std::string& path);

// ---- Saves in a folder held open ----------------------------------------------

// Where a save writes: the folder, held open from the moment the path was
// resolved and checked, and the file's name in it. The steps of a save made
// at such a place look nothing up by the path again: a folder of the path
// that is swapped for a link meanwhile changes nothing, and the old file
// stays as it was whenever the save is refused.
struct SavePlace {
  int folder = -1;   // the open folder; -1 while none is held
  std::string name;  // the file's name in it
  SavePlace() = default;
  ~SavePlace();
  SavePlace(const SavePlace&) = delete;
  SavePlace& operator=(const SavePlace&) = delete;
};
// Closes the folder the place holds, if any.
void release_save_place(SavePlace& place);
// The folder of the path's own last name (a file-system path), found the way
// a save resolves its path (see file_is_planted_link), and that name; a link
// at the name itself is not followed. What stands beside the file the path
// names goes there (the settings store's lock). 1 when found.
int find_path_place(const std::string& native, SavePlace& place);
// The file a save to the name at `beside` replaces: that name, or the file
// that a link there names, held to the same rule. 1 when found, whether or
// not the file exists yet.
int find_save_place(const SavePlace& beside, SavePlace& target);
// read_native_file of the regular file at the place (never through a link).
int read_place(const SavePlace& place, std::string& bytes, size_t largest = SIZE_MAX);
// write_native_file's save, made at a place that find_save_place found.
int write_place(const SavePlace& target, const std::string& bytes, int* error = nullptr);
