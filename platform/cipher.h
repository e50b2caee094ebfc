// The container of the experiment and hand-drawing files, and the MD5 digest
// of the help file. Both go through OpenSSL's EVP interface.
//
// A file is "MVL", a version byte, a 16-byte salt, a 12-byte nonce, the text
// enciphered with AES-256-GCM and the 16-byte tag. The key is derived from the
// program's built-in pass phrase and the salt; the header is authenticated too,
// so any changed, cut or foreign byte makes the whole file unreadable.
#pragma once
#include <string>

// The enciphered bytes of a file text; a fresh salt and nonce every time.
std::string encipher_file_text(const std::string& text);

// 1 with the text when the bytes are an intact file of this program; 0 with
// the text emptied when they are damaged, cut short or not ours.
int decipher_file_bytes(const std::string& bytes, std::string& text);

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string md5_hex(const std::string& bytes);
