// Experiment and hand-drawing files on disk: the record text, enciphered.
#pragma once
#include <string>

// Shown (title "提示") when a file cannot be read or is not an intact file of ours.
extern const char* const kUnreadableFileMessage;
// Shown (title "提示") when a save could not be written; the old file is then untouched.
extern const char* const kSaveFailedMessage;

// Reads and deciphers the file at path (GBK). 1 with its text; 0 with the text
// emptied when it cannot be read or deciphered.
int read_experiment_file(const std::string& path, std::string& text);
// Enciphers the text and writes it as the whole file. 1 when written; on 0 an
// older file at path is left as it was.
int write_experiment_file(const std::string& path, const std::string& text);
