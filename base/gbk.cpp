#include "base/gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

int gbk_char_len(const std::string& text, size_t pos) {
  if (pos >= text.size()) return 0;
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c < 0x81 || pos + 1 >= text.size()) return 1;
  return 2;
}

TextArray gbk_chars(const std::string& text) {
  TextArray out;
  for (size_t i = 0; i < text.size();) {
    int n = gbk_char_len(text, i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The first character boundary at or after byte from.
static size_t boundary_at_or_after(const std::string& text, size_t from) {
  size_t i = 0;
  while (i < from && i < text.size()) i += gbk_char_len(text, i);
  return i;
}

size_t gbk_find_at_boundary(const std::string& text, const std::string& needle, size_t boundary) {
  if (needle.empty()) return boundary <= text.size() ? boundary : std::string::npos;
  for (size_t i = boundary; i + needle.size() <= text.size(); i += gbk_char_len(text, i)) {
    if (text[i] == needle[0] && text.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string::npos;
}

size_t gbk_find(const std::string& text, const std::string& needle, size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string::npos;
  return gbk_find_at_boundary(text, needle, boundary_at_or_after(text, from));
}

bool gbk_contains(const std::string& text, const std::string& needle) {
  return gbk_find(text, needle) != std::string::npos;
}

static size_t last_char_start(const std::string& text) {
  size_t last = 0;
  for (size_t i = 0; i < text.size(); i += gbk_char_len(text, i)) last = i;
  return last;
}

std::string gbk_last_char(const std::string& text) {
  if (text.empty()) return {};
  return text.substr(last_char_start(text));
}

std::string gbk_without_last_char(const std::string& text) {
  if (text.empty()) return {};
  return text.substr(0, last_char_start(text));
}

std::string gbk_right_chars(const std::string& text, int n) {
  TextArray chars = gbk_chars(text);
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= chars.size()) return text;
  std::string out;
  for (size_t i = chars.size() - n; i < chars.size(); ++i) out += chars[i];
  return out;
}

TextArray gbk_split(const std::string& text, const std::string& sep) {
  TextArray out;
  if (sep.empty()) {
    out.push_back(text);
    return out;
  }
  // One pass: the search goes on from the character boundary where the last
  // piece ended (or the first boundary after it, when the separator ends in
  // the middle of a character), exactly where gbk_find would start.
  size_t start = 0;
  size_t at = 0;
  for (;;) {
    size_t hit = gbk_find_at_boundary(text, sep, at);
    if (hit == std::string::npos) break;
    out.push_back(text.substr(start, hit - start));
    start = hit + sep.size();
    at = hit;
    while (at < start && at < text.size()) at += gbk_char_len(text, at);
  }
  out.push_back(text.substr(start));
  return out;
}

std::string join_texts(const TextArray& parts, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::string gbk_replace_all(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  return join_texts(gbk_split(text, from), to);
}

int is_single_byte_text(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return 0;
  return 1;
}

// Converts the text from its start into at most `most` bytes, whole
// characters; a sequence that does not convert becomes '?' and is stepped
// over by one byte. `whole`: the text was converted to its end.
static std::string convert(const std::string& in, const char* to, const char* from, size_t most, bool& whole) {
  whole = true;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  // Straight into the result, room for all of it at once (GBK and UTF-8
  // texts are at most twice as long as each other): glibc converts GBK
  // through a buffer of its own and, handed a small piece at a time,
  // converts much of that buffer again for every piece.
  std::string out(std::min(most, in.size() * 2 + 16), '\0');
  size_t used = 0;
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = out.data() + used;
    size_t room = out.size() - used;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    const int error = r == static_cast<size_t>(-1) ? errno : 0;
    used = static_cast<size_t>(dst - out.data());
    if (error == 0) continue;
    if (error == E2BIG || used == out.size()) {
      if (out.size() >= most) break;
      out.resize(std::min(most, std::max<size_t>(16, out.size() * 2)));
      if (error == E2BIG) continue;
    }
    // An invalid or cut-off sequence: write '?' and step over one byte.
    out[used++] = '?';
    ++src;
    --left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  whole = left == 0;
  out.resize(used);
  return out;
}

std::string to_utf8(const std::string& gbk) {
  bool whole = true;
  return convert(gbk, "UTF-8", "GBK", std::string::npos, whole);
}

std::string to_utf8_start(const std::string& gbk, size_t most, bool& whole) {
  return convert(gbk, "UTF-8", "GBK", most, whole);
}

std::string from_utf8(const std::string& utf8) {
  bool whole = true;
  return convert(utf8, "GBK", "UTF-8", std::string::npos, whole);
}
