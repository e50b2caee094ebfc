/*
 * Turns manifest text into checked entries and expands the "${...}" placeholders of templates.
 * Expansion is recursive: the inside of a placeholder is expanded first, and its first character
 * then selects a fragment, an expression or a parameter. parse_manifest runs each line through the
 * same expansion before splitting it into words, with a generator that refuses fragments.
 * Functions that can fail return 0, and the two public ones with an error argument also fill in a
 * text. Numbers are read and written through the C library, so they need a numeric locale that
 * uses a decimal point.
 */
#include "tools/svg_template.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

std::vector<std::string> split_words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Needs both numbers positive and nothing after them, so "10x0" and "10x10px" fail. The outputs
// may already be changed when it returns 0.
int parse_size(const std::string& s, int& w, int& h) {
  char sep = 0;
  std::istringstream in(s);
  if (!(in >> w >> sep >> h) || sep != 'x' || w <= 0 || h <= 0) return 0;
  std::string rest;
  return (in >> rest) ? 0 : 1;
}

// Negative numbers pass here; parse_manifest rejects them later, when it checks the crop against
// the canvas.
int parse_point(const std::string& s, int& x, int& y) {
  char sep = 0;
  std::istringstream in(s);
  if (!(in >> x >> sep >> y) || sep != ',') return 0;
  std::string rest;
  return (in >> rest) ? 0 : 1;
}

// Recursive descent with one method per precedence level: sum calls product, product calls
// primary, and primary goes back to sum for a bracket. An error clears ok and parsing carries on,
// so the result counts only if ok is still set at the end. It keeps a reference to the text, which
// must outlive it.
struct ExprParser {
  const std::string& s;
  size_t i = 0;
  bool ok = true;
  void skip() {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  }
  double primary() {
    skip();
    if (i < s.size() && s[i] == '(') {
      ++i;
      double v = sum();
      skip();
      if (i >= s.size() || s[i] != ')') ok = false;
      else ++i;
      return v;
    }
    if (i < s.size() && s[i] == '-') {
      ++i;
      // The sign binds to the next primary alone, which is what allows "5*-4".
      return -primary();
    }
    const char* start = s.c_str() + i;
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start) {
      ok = false;
      return 0;
    }
    i += static_cast<size_t>(end - start);
    return v;
  }
  // Works from left to right, so "8/4/2" is 2 / 2 = 1. A zero divisor clears ok instead of
  // producing an infinity.
  double product() {
    double v = primary();
    for (;;) {
      skip();
      if (i < s.size() && s[i] == '*') {
        ++i;
        v *= primary();
      } else if (i < s.size() && s[i] == '/') {
        ++i;
        double d = primary();
        if (d == 0) ok = false;
        else v /= d;
      } else return v;
    }
  }
  double sum() {
    double v = product();
    for (;;) {
      skip();
      if (i < s.size() && s[i] == '+') {
        ++i;
        v += product();
      } else if (i < s.size() && s[i] == '-') {
        ++i;
        v -= product();
      } else return v;
    }
  }
};

// The position of the "}" that closes the "${" at open, counting nested ones.
size_t closing_brace(const std::string& text, size_t open) {
  // The scan starts on the opening "${" itself, so depth is 1 after the first step. For
  // "${A:-${B}}" it runs 1, 2, 1, 0 and the last brace is returned. A bare "{" is not counted.
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '{') {
      ++depth;
      ++i;
    } else if (text[i] == '}' && --depth == 0) return i;
  }
  return std::string::npos;
}

// Counts from 1 within the text it is given, so for a nested placeholder or a fragment the number
// is relative to that piece.
int line_of(const std::string& text, size_t pos) {
  int line = 1;
  for (size_t i = 0; i < pos && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

std::string svg_number(double v) {
  // Such values would round to zero, and a negative one would print as "-0.000"; returning early
  // avoids the sign.
  if (std::fabs(v) < 0.0005) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  // The three decimals always include a point, so stripping zeros cannot eat into the whole part:
  // 100 goes from "100.000" to "100." and then "100".
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

int evaluate_expression(const std::string& text, double& value) {
  ExprParser p{text};
  double v = p.sum();
  p.skip();
  // The whole text must be used up: "2 3" parses as 2 and stops at the 3, so it fails. value is
  // left untouched on failure.
  if (!p.ok || p.i != text.size()) return 0;
  value = v;
  return 1;
}

// Appends to entries without clearing them, and the lines before a bad one stay in the list after
// a failure.
int parse_manifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string& error,
                   const std::map<std::string, std::string>& places) {
  std::istringstream in(text);
  std::string raw;
  std::set<std::string> names;
  int line_no = 0;
  const FragmentGenerator no_fragments = [](const std::string& name, const std::vector<std::string>&, std::string&,
                                            std::string& err) {
    err = "a manifest line takes no fragment (" + name + ")";
    return 0;
  };
  while (std::getline(in, raw)) {
    ++line_no;
    auto fail = [&](const std::string& why) {
      error = "manifest line " + std::to_string(line_no) + ": " + why;
      return 0;
    };
    std::vector<std::string> w = split_words(raw);
    // Comments are tested on the raw line, before expansion, so a "${" inside one cannot fail.
    if (w.empty() || w[0][0] == '#') continue;
    std::string line, why;
    // Expanding before the split lets an expression contain spaces: "at=${=65 + 1},95" becomes the
    // single word "at=66,95".
    if (!expand_template(raw, places, no_fragments, line, why)) return fail(why);
    w = split_words(line);
    if (w.size() < 4) return fail("expected name, format, size and template");
    ManifestEntry e;
    e.name = w[0];
    e.format = w[1];
    e.line = line_no;
    for (char c : e.name)
      if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
        return fail("bad name " + e.name);
    if (e.format != "png" && e.format != "jpg") return fail("format must be png or jpg");
    if (!parse_size(w[2], e.width, e.height)) return fail("bad size " + w[2]);
    e.templ = w[3];
    e.key = e.format == "jpg" ? "none" : "white";
    for (size_t k = 4; k < w.size(); ++k) {
      // Only the first "=" separates, so a value may contain more of them or be empty.
      size_t eq = w[k].find('=');
      if (eq == std::string::npos || eq == 0) return fail("bad parameter " + w[k]);
      std::string key = w[k].substr(0, eq), value = w[k].substr(eq + 1);
      if (key == "canvas") {
        if (!parse_size(value, e.canvas_width, e.canvas_height)) return fail("bad canvas " + value);
      } else if (key == "at") {
        if (!parse_point(value, e.crop_x, e.crop_y)) return fail("bad crop point " + value);
      } else if (key == "key") {
        if (value != "white" && value != "none" && value != "alpha") return fail("bad key " + value);
        if (e.format == "jpg" && value != "none") return fail("a JPEG cannot keep a transparent colour");
        e.key = value;
      } else {
        e.params[key] = value;
      }
    }
    // parse_size rejects zero, so a width of 0 can only mean that no canvas was given; the picture
    // is then its own canvas.
    if (e.canvas_width == 0) {
      e.canvas_width = e.width;
      e.canvas_height = e.height;
    }
    if (e.crop_x < 0 || e.crop_y < 0 || e.crop_x + e.width > e.canvas_width || e.crop_y + e.height > e.canvas_height)
      return fail("the picture does not lie inside its canvas");
    // The format plays no part here, so a PNG and a JPEG cannot share a name either.
    if (!names.insert(e.name).second) return fail("repeated name " + e.name);
    entries.push_back(e);
  }
  return 1;
}

int expand_template(const std::string& text, const std::map<std::string, std::string>& params,
                    const FragmentGenerator& generate, std::string& out, std::string& error) {
  std::string result;
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find("${", i);
    if (open == std::string::npos) {
      result.append(text, i, std::string::npos);
      break;
    }
    result.append(text, i, open - i);
    size_t close = closing_brace(text, open);
    if (close == std::string::npos) {
      error = "line " + std::to_string(line_of(text, open)) + ": unclosed ${";
      return 0;
    }
    std::string inner;
    // Expanding the inside first lets placeholders stand in arguments, expressions and defaults.
    // With LEVEL at 3, "${=${LEVEL}*2+1}" becomes "=3*2+1" and then 7.
    if (!expand_template(text.substr(open + 2, close - open - 2), params, generate, inner, error)) return 0;
    std::string value;
    if (!inner.empty() && inner[0] == '@') {
      std::vector<std::string> words = split_words(inner.substr(1));
      if (words.empty()) {
        error = "empty ${@}";
        return 0;
      }
      std::string name = words[0];
      words.erase(words.begin());
      std::string fragment;
      if (!generate(name, words, fragment, error)) return 0;
      // Fragments may hold parameters of their own (shared parts of templates).
      if (!expand_template(fragment, params, generate, value, error)) return 0;
    } else if (!inner.empty() && inner[0] == '=') {
      double v = 0;
      if (!evaluate_expression(inner.substr(1), v)) {
        error = "bad expression " + inner.substr(1);
        return 0;
      }
      value = svg_number(v);
    } else {
      std::string name = inner, fallback;
      bool has_default = false;
      // The default was already expanded with the rest of the inside, so an unknown parameter in
      // it fails even when the name itself is set. "${A:-}" is a valid empty default.
      size_t dash = inner.find(":-");
      if (dash != std::string::npos) {
        name = inner.substr(0, dash);
        fallback = inner.substr(dash + 2);
        has_default = true;
      }
      auto it = params.find(name);
      // A parameter's value goes in as it stands and, unlike a fragment, is not expanded again.
      if (it != params.end()) value = it->second;
      else if (has_default) value = fallback;
      else {
        error = "unknown parameter " + name;
        return 0;
      }
    }
    result += value;
    i = close + 1;
  }
  // Assigned only on success, so a failure leaves the caller's out unchanged.
  out = result;
  return 1;
}
