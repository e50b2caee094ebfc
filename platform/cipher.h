// The container of the experiment and hand-drawing files, and the MD5 digest
// of the help file. Both go through OpenSSL's EVP interface.
//
// A file is "MVL", the version byte 2, a byte naming the kind of content, a
// 16-byte salt, a 12-byte nonce, the text enciphered with AES-256-GCM and the
// 16-byte tag. The key is derived from the program's built-in pass phrase and
// the salt; the header is authenticated too, so any changed, cut or foreign
// byte makes the whole file unreadable. Files of version 1, written before the
// kind byte, still read; their kind is unknown.
#pragma once
#include <cstddef>
#include <string>

// The most bytes an enciphered file can have (16 MiB, what opens in about a
// second); a larger file is none of ours and is refused before it is read.
extern const size_t kLargestFileSize;

// The enciphered bytes of a file text of that kind (1..255); a fresh salt and
// nonce every time. Empty when the text is too long (the file would pass
// kLargestFileSize, so it could not be opened again) or the kind out of range.
std::string encipher_file_text(const std::string& text, int kind);

// 1 with the text when the bytes are an intact file of this program, and its
// kind in *kind when given (0 for a version 1 file); 0 with the text emptied
// when they are damaged, cut short or not ours.
int decipher_file_bytes(const std::string& bytes, std::string& text, int* kind = nullptr);

// 1 when the bytes begin like a file of this program but name a version that a
// later release writes (3 to 9): not damaged, only newer than this program.
int saved_by_newer_version(const std::string& bytes);

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string md5_hex(const std::string& bytes);
