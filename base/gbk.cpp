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

std::string gbk_left_chars(const std::string& text, int n) {
  size_t end = 0;
  for (int k = 0; k < n && end < text.size(); ++k) end += gbk_char_len(text, end);
  return text.substr(0, end);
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

namespace {

// Bytes of the well-formed UTF-8 character at the start of s (left bytes
// there), or 0 when none starts there; *subpart is then the length of the
// longest start of a well-formed character found there (at least 1), which
// stands for one damaged character.
size_t utf8_char_length(const unsigned char* s, size_t left, size_t* subpart) {
  const unsigned char lead = s[0];
  size_t need = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) need = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) need = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) need = 4;
  if (lead == 0xE0) low = 0xA0;  // no overlong forms
  if (lead == 0xED) high = 0x9F;  // no surrogates
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  size_t n = need ? 1 : 0;
  while (n < need && n < left) {
    const unsigned char b = s[n];
    if (b < (n == 1 ? low : 0x80) || b > (n == 1 ? high : 0xBF)) break;
    ++n;
  }
  if (need && n == need) return need;
  *subpart = n ? n : 1;
  return 0;
}

// Bytes the conversion steps over at a place it cannot convert, writing one
// '?' for them: for UTF-8, a whole character GBK lacks or one damaged
// character; for GBK, one byte.
size_t utf8_unconvertible(const unsigned char* s, size_t left) {
  size_t subpart = 1;
  const size_t whole = utf8_char_length(s, left, &subpart);
  return whole ? whole : subpart;
}
size_t gbk_unconvertible(const unsigned char*, size_t) { return 1; }

// Converts the text from its start into at most `most` bytes, whole
// characters; what does not convert becomes one '?' and is stepped over as
// `unconvertible` says. `whole`: the text was converted to its end.
std::string convert(const std::string& in, const char* to, const char* from,
                    size_t (*unconvertible)(const unsigned char*, size_t), size_t most, bool& whole) {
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
    // A character the target lacks, or an invalid or cut-off sequence.
    const size_t skip = std::min(left, unconvertible(reinterpret_cast<const unsigned char*>(src), left));
    out[used++] = '?';
    src += skip;
    left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  whole = left == 0;
  out.resize(used);
  return out;
}

}  // namespace

std::string to_utf8(const std::string& gbk) {
  bool whole = true;
  return convert(gbk, "UTF-8", "GBK", gbk_unconvertible, std::string::npos, whole);
}

std::string to_utf8_start(const std::string& gbk, size_t most, bool& whole) {
  return convert(gbk, "UTF-8", "GBK", gbk_unconvertible, most, whole);
}

std::string from_utf8(const std::string& utf8) {
  bool whole = true;
  return convert(utf8, "GBK", "UTF-8", utf8_unconvertible, std::string::npos, whole);
}

int gbk_holds(const std::string& utf8) { return to_utf8(from_utf8(utf8)) == utf8 ? 1 : 0; }

std::vector<char16_t> gbk_char_codes() {
  // Every place at once, each followed by a line feed (which no character
  // takes as its second byte): a place that does not convert comes out as
  // '?' and whatever its second byte makes alone.
  std::string all;
  all.reserve(kGbkCharPlaces * 3);
  for (int byte = 0; byte <= 0xFF; ++byte) all += {static_cast<char>(byte), '\n'};
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) all += {static_cast<char>(lead), static_cast<char>(trail), '\n'};
  const std::string utf8 = to_utf8(all);
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  std::vector<char16_t> codes(kGbkCharPlaces, kNotConverted);
  size_t at = 0;
  for (size_t place = 0; place < kGbkCharPlaces && at < utf8.size(); ++place) {
    size_t subpart = 1;
    const size_t length = std::max<size_t>(1, utf8_char_length(s + at, utf8.size() - at, &subpart));
    char32_t code = length == 1 ? s[at] : s[at] & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (s[at + k] & 0x3F);
    const bool converted =
        (code != '?' || place == '?') && code <= 0xFFFF && at + length < utf8.size() && s[at + length] == '\n';
    if (converted) {
      codes[place] = static_cast<char16_t>(code);
      at += length + 1;
    } else {
      const size_t end = utf8.find('\n', at + 1);
      at = end == std::string::npos ? utf8.size() : end + 1;
    }
  }
  return codes;
}
