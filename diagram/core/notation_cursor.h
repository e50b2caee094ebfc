// The one tokenizer of the diagram's table notations (the drawing case rows,
// the pair rule's pattern rows, the single-item blocks and the resolution
// rules): a place in one text, blanks (spaces and tabs) skipped before every
// look, whole tokens taken, and the first failure kept with where it happened.
// The texts are UTF-8 or GBK; a token is compared byte for byte from a token
// boundary, so a GBK trail byte is never read as an ASCII character.
#pragma once
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

class NotationCursor {
 public:
  explicit NotationCursor(std::string text = {}) : s_(std::move(text)) {}

  void skip() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  bool at_end() {
    skip();
    return pos_ >= s_.size();
  }
  bool peek(std::string_view token) {
    skip();
    return s_.compare(pos_, token.size(), token) == 0;
  }
  bool accept(std::string_view token) {
    if (!peek(token)) return false;
    pos_ += token.size();
    return true;
  }
  // A word that must not run on into a longer name.
  bool accept_word(std::string_view word) {
    if (!peek(word)) return false;
    const size_t end = pos_ + word.size();
    if (end < s_.size() && (is_letter(s_[end]) || is_digit(s_[end]))) return false;
    pos_ = end;
    return true;
  }
  // The longest of the tokens that stands here, taken; empty when none does.
  std::string accept_longest(std::span<const char* const> tokens) {
    skip();
    std::string_view best;
    for (std::string_view t : tokens)
      if (t.size() > best.size() && s_.compare(pos_, t.size(), t) == 0) best = t;
    pos_ += best.size();
    return std::string(best);
  }
  // A run of digits and points, read as a number; false when none stands here.
  bool number(double& value, std::string* written = nullptr) {
    skip();
    size_t end = pos_;
    while (end < s_.size() && (is_digit(s_[end]) || s_[end] == '.')) ++end;
    if (end == pos_) return false;
    const std::string digits = s_.substr(pos_, end - pos_);
    value = std::strtod(digits.c_str(), nullptr);
    if (written) *written = digits;
    pos_ = end;
    return true;
  }
  // Letters, then letters and digits; empty when no letter stands here.
  std::string identifier() {
    skip();
    const size_t start = pos_;
    if (pos_ < s_.size() && is_letter(s_[pos_]))
      while (pos_ < s_.size() && (is_letter(s_[pos_]) || is_digit(s_[pos_]))) ++pos_;
    return s_.substr(start, pos_ - start);
  }
  // Exactly count digits here, read as a number; false when they are not.
  bool digits(size_t count, int& value) {
    skip();
    if (pos_ + count > s_.size()) return false;
    int v = 0;
    for (size_t k = 0; k < count; ++k) {
      if (!is_digit(s_[pos_ + k])) return false;
      v = v * 10 + (s_[pos_ + k] - '0');
    }
    value = v;
    pos_ += count;
    return true;
  }
  bool at_digit() {
    skip();
    return pos_ < s_.size() && is_digit(s_[pos_]);
  }
  bool expect(std::string_view token) { return accept(token) || fail("\"" + std::string(token) + "\" expected"); }
  // Keeps the first failure with the text where it happened and reads no
  // further; always false.
  bool fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at \"" + s_.substr(pos_, 40) + "\"";
    pos_ = s_.size();
    return false;
  }

  const std::string& error() const { return error_; }
  size_t pos() const { return pos_; }
  const std::string& text() const { return s_; }

  static bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

 protected:
  std::string s_;
  size_t pos_ = 0;
  std::string error_;
};
