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

// Writes bytes as the whole content of the file. The bytes go to a temporary
// file in the same folder, are flushed to the disk and then renamed over the
// target, so a failed write leaves an existing file as it was. A symbolic link
// at the path stays, and the file it names is replaced; a replaced file keeps
// its permission bits. A read-only file (see file_is_read_only) is refused and
// left as it was. 1 on success.
int write_whole_file(const std::string& path, const std::string& bytes);

// 1 when a file exists at the path (through links) and its owner may not
// write it. Saves go by these bits, not by who runs the program: the
// administrator may write any file, yet a file marked read-only stays so.
int file_is_read_only(const std::string& path);

// 1 when a file (not a folder) exists at the path.
int file_exists(const std::string& path);
