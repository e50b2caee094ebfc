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

// A GBK text read one character at a time as to_utf8 converts it, without
// converting it (to measure the characters of a text megabytes long). Each
// character has a place among all that a GBK text can hold: the single
// bytes (0 .. 0xFF), then the two-byte codes (lead 0x81 .. 0xFE, trail
// 0x40 .. 0xFE).
constexpr size_t kGbkCharPlaces = 0x100 + 126 * 191;
// What each place converts to, one UTF-16 unit (GBK holds no character
// beyond them), or kNotConverted where to_utf8 converts nothing: made once
// by whoever reads many texts.
constexpr char16_t kNotConverted = 0xFFFF;
std::vector<char16_t> gbk_char_codes();
// The place of the character at byte pos (below text.size()), pos stepped
// past it. A byte that starts no character to_utf8 converts stands for the
// '?' it becomes there, one byte long.
inline size_t next_gbk_char(const std::vector<char16_t>& codes, const std::string& text, size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (lead >= 0x81 && lead <= 0xFE && pos + 1 < text.size()) {
    const unsigned char trail = static_cast<unsigned char>(text[pos + 1]);
    if (trail >= 0x40 && trail <= 0xFE) {
      const size_t place = 0x100 + static_cast<size_t>(lead - 0x81) * 191 + (trail - 0x40);
      if (codes[place] != kNotConverted) {
        pos += 2;
        return place;
      }
    }
  }
  ++pos;
  return codes[lead] != kNotConverted ? lead : '?';
}
// 1 when GBK holds every character of the UTF-8 text, so that from_utf8
// gives it back whole: a name that GBK does not hold would, as GBK, name
// another file or folder.
int gbk_holds(const std::string& utf8);
