// Experiment and hand-drawing files on disk: the record text, enciphered.
#pragma once
#include <string>

// Shown (title "提示") when a file cannot be read or is not an intact file of ours.
extern const char* const kUnreadableFileMessage;
// Shown (title "提示") in its place when there is no file of the name to
// open (see file_is_missing), and when the name is longer than the system
// can hold (see file_name_is_too_long).
extern const char* const kNoSuchFileMessage;
extern const char* const kNameTooLongOpenMessage;
// Shown (title "提示") when a file of this program was saved by a later
// version whose file this version cannot read.
extern const char* const kNewerVersionFileMessage;
// Shown (title "提示") when a hand-drawing file is opened as an experiment, or
// an experiment file on the board; the current work stays as it was.
extern const char* const kHandDrawingNotExperimentMessage;
extern const char* const kExperimentNotHandDrawingMessage;
// Shown (title "提示") when a save could not be written over an older file,
// which is then untouched; and when it could not be written as a new file.
extern const char* const kSaveFailedMessage;
extern const char* const kNewFileSaveFailedMessage;
// Shown (title "提示") when the chosen file is read-only: nothing is written.
extern const char* const kReadOnlyFileMessage;
// Shown (title "提示") when the chosen file has further names (hard links),
// which a save would split from it: nothing is written.
extern const char* const kOtherNamesFileMessage;
// Shown (title "提示") when the chosen name is a link that another user
// planted in a shared folder (see file_is_planted_link): nothing is written.
extern const char* const kPlantedLinkFileMessage;
// Shown (title "提示") when the chosen name is no file a save can replace: a
// folder, a device or a pipe, or a name ending in a slash (see
// file_is_not_regular): nothing is written.
extern const char* const kNotAFileMessage;
// Shown (title "提示") when the chosen file is another user's in a shared
// folder that is not the saver's either, where the system lets only its
// owner, the folder's owner or the administrator replace it (see
// file_is_another_users_in_shared_folder): nothing is written.
extern const char* const kOtherUsersFileMessage;

// Shown (title "提示") when the chosen name is longer than the system can
// hold (see file_name_is_too_long): nothing is written. A write the system
// refuses for the name's length says the same.
extern const char* const kNameTooLongFileMessage;

// The message a save to path (GBK) stops with before it writes anything: the
// name is too long for the system, is a planted link or names no file (a
// folder, a device, a pipe), the file is read-only, has further names or is
// another user's in a shared folder. nullptr when the save may go ahead.
const char* save_refusal(const std::string& path);
// The message of a save whose write failed with the system's error number
// `error` (see write_whole_file): the name too long for the system, or else
// `failed`, the caller's message for a failed write.
const char* write_failure(int error, const char* failed);

// Reads and deciphers the file at path (GBK) as a file of that type (1
// experiment, 2 hand drawing). 1 with its text; 0 with the text emptied and
// `refusal` pointing at the message to show when the file cannot be read
// (its name too long for the system, no such file, or one that cannot be
// read) or deciphered, or holds the other type. Every open of a named file
// reads through here.
int read_experiment_file(const std::string& path, int type, std::string& text, const char*& refusal);
// The same for a file's bytes already read.
int file_text_of_type(const std::string& bytes, int type, std::string& text, const char*& refusal);
// Enciphers the text of that type and writes it as the whole file. 1 when
// written; on 0 an older file at path is left as it was, and *error (when
// given) is as write_whole_file gives it.
int write_experiment_file(const std::string& path, int type, const std::string& text, int* error = nullptr);
