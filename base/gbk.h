// GBK texts: every character operation of the program steps by characters
// (one byte below 0x81, else two), never by bytes, so a trail byte is never
// taken for an ASCII character.
#pragma once
#include <string>
#include <vector>

using TextArray = std::vector<std::string>;

// Length in bytes of the character that starts at byte pos (0 at the end).
int gbk_char_len(const std::string& text, size_t pos);
// The characters of the text in order.
TextArray gbk_chars(const std::string& text);
// Byte position of the first occurrence of needle that starts on a character
// boundary at or after byte from, or std::string::npos.
size_t gbk_find(const std::string& text, const std::string& needle, size_t from = 0);
// The same search when the caller knows that boundary is a character boundary
// (0, or a position that stepping by characters reached): it does not walk
// from the first byte, so a loop over the text stays one pass.
size_t gbk_find_at_boundary(const std::string& text, const std::string& needle, size_t boundary);
bool gbk_contains(const std::string& text, const std::string& needle);
// The last character (empty for the empty text) and the text without it.
std::string gbk_last_char(const std::string& text);
std::string gbk_without_last_char(const std::string& text);
// The last n characters (the whole text when it has fewer).
std::string gbk_right_chars(const std::string& text, int n);
// The first n characters (the whole text when it has fewer); it reads no
// further into the text than they reach.
std::string gbk_left_chars(const std::string& text, int n);
// Splits at every occurrence of sep found by gbk_find; an empty text gives one
// empty piece, like the platform's split.
TextArray gbk_split(const std::string& text, const std::string& sep);
std::string join_texts(const TextArray& parts, const std::string& sep);
// Replaces every occurrence found by gbk_find.
std::string gbk_replace_all(const std::string& text, const std::string& from, const std::string& to);
// 1 when no byte is 0x80 or above (the empty text gives 1).
int is_single_byte_text(const std::string& text);

// Conversions at the edges (display, input, file names); what does not
// convert becomes '?', so a damaged text never stops the program. Into GBK,
// a character GBK lacks becomes one '?', as the code-page conversion of the
// desktop the files come from does, and so does each damaged or cut-off
// UTF-8 sequence; out of GBK, each byte that does not convert.
std::string to_utf8(const std::string& gbk);
// The start of to_utf8(gbk): its first whole characters, at most `most`
// bytes of them; `whole` when that is all of it.
std::string to_utf8_start(const std::string& gbk, size_t most, bool& whole);
std::string from_utf8(const std::string& utf8);
// 1 when GBK holds every character of the UTF-8 text, so that from_utf8
// gives it back whole: a name that GBK does not hold would, as GBK, name
// another file or folder.
int gbk_holds(const std::string& utf8);
