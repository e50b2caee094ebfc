// Whole-file reads and writes of the program's own files. Paths are GBK texts
// like every other text of the program; they are converted for the system here.
#pragma once
#include <string>

// Reads the whole file as bytes. 1 on success; 0 (bytes emptied) when the file
// cannot be opened or read.
int read_whole_file(const std::string& path, std::string& bytes);

// Writes bytes as the whole content of the file. The bytes go to a temporary
// file in the same folder, are flushed to the disk and then renamed over the
// target, so a failed write leaves an existing file as it was. 1 on success.
int write_whole_file(const std::string& path, const std::string& bytes);

// 1 when a file (not a folder) exists at the path.
int file_exists(const std::string& path);
