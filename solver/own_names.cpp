// Names of their own for parts whose ids hold the marks the solver and the
// diagram's fold read in terminal texts.
#include <array>
#include <cstdint>

#include "base/gbk.h"
#include "base/symbols.h"
#include "solver/internal.h"
#include "solver/solver.h"

namespace {
// Each mark, and what a name of its own writes for it: 拟 and ※ stay with an
// "_" after them, the others become ※ and a digit. The program never puts
// "_" or a digit after either (拟组件, 拟电源, "※§※"), and what an own name
// writes reads back one way only, so two ids keep two names.
struct OwnMark {
  const char* mark;
  const char* written;
  bool record;        // 拟, which a test of the fold may keep (OwnMarks::kAllButRecords)
  bool in_terminals;  // a part's terminal holds it besides its id: the halves' 左 and 右
};
constexpr OwnMark kOwnMarks[] = {
    {"拟", "拟_", true, false},       {"※", "※_", false, false},       {kEndLeft, "※1", false, false},
    {kEndMiddle, "※2", false, false}, {kEndRight, "※3", false, false}, {kLeft, "※4", false, true},
    {kRight, "※5", false, true},
};

// One bit for each pair of bytes, set where the pair is a mark: a solve asks
// of every wire end, and each character is read off at once.
constexpr std::array<uint8_t, 8192> kMarkPairs = [] {
  std::array<uint8_t, 8192> pairs{};
  for (const OwnMark& m : kOwnMarks) {
    const unsigned pair = static_cast<unsigned char>(m.mark[0]) << 8 | static_cast<unsigned char>(m.mark[1]);
    pairs[pair >> 3] = static_cast<uint8_t>(pairs[pair >> 3] | 1u << (pair & 7));
  }
  return pairs;
}();

// The mark of those given that the character of two bytes at `at` is, or
// nullptr.
const OwnMark* mark_at(std::string_view text, size_t at, OwnMarks marks) {
  const unsigned pair = static_cast<unsigned char>(text[at]) << 8 | static_cast<unsigned char>(text[at + 1]);
  if (!(kMarkPairs[pair >> 3] >> (pair & 7) & 1)) return nullptr;
  for (const OwnMark& m : kOwnMarks)
    if (m.mark[0] == text[at] && m.mark[1] == text[at + 1])
      return m.record && marks == OwnMarks::kAllButRecords ? nullptr : &m;
  return nullptr;
}

// The bytes that end a mark: a text without any holds none, which a look at
// each byte tells sooner than a walk over its characters.
constexpr std::array<bool, 256> kMarkTrails = [] {
  std::array<bool, 256> trails{};
  for (const OwnMark& m : kOwnMarks) trails[static_cast<unsigned char>(m.mark[1])] = true;
  return trails;
}();

// Whether the text holds one of the marks given, or of those no part's
// terminal holds besides its id, stepping by characters as gbk_char_len does.
bool holds_mark(std::string_view text, OwnMarks marks, bool in_terminals_too) {
  bool may = false;
  for (const char c : text) may |= kMarkTrails[static_cast<unsigned char>(c)];
  if (!may) return false;
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(text[i]) < 0x81 || i + 1 >= n) {
      ++i;
      continue;
    }
    const OwnMark* m = mark_at(text, i, marks);
    if (m && (in_terminals_too || !m->in_terminals)) return true;
    i += 2;
  }
  return false;
}
}  // namespace

std::string own_name(std::string_view id, OwnMarks marks) {
  std::string named;
  named.reserve(id.size() + 4);
  const size_t n = id.size();
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(id[i]) < 0x81 || i + 1 >= n) {
      named += id[i++];
      continue;
    }
    if (const OwnMark* m = mark_at(id, i, marks)) named += m->written;
    else named.append(id, i, 2);
    i += 2;
  }
  return named;
}

bool holds_own_mark(std::string_view text, OwnMarks marks) { return holds_mark(text, marks, true); }

bool ids_hold_own_marks(const ComponentList& parts, OwnMarks marks) {
  for (const Component& c : parts)
    if (holds_mark(c.id, marks, true)) return true;
  return false;
}

bool joined_text_holds_own_mark(std::string_view text, OwnMarks marks) { return holds_mark(text, marks, false); }

OwnTerminalNames::OwnTerminalNames(const ComponentList& parts, OwnMarks marks) : marks_(marks) {
  for (const Component& c : parts) {
    if (is_text(c.kind, "变阻器") || is_text(c.kind, "双掷")) halved_.insert(c.id);
    if (ends_in_mark(c.id, kLeft) || ends_in_mark(c.id, kRight)) named_as_halves_.insert(c.id);
  }
}

std::string OwnTerminalNames::operator()(const std::string& terminal) const {
  if (!has_two_terminal_end(terminal)) return own_name(terminal, marks_);
  const std::string_view body = std::string_view(terminal).substr(0, terminal.size() - 2);
  const std::string_view end = std::string_view(terminal).substr(terminal.size() - 2);
  // A half's end names the part before the half, unless that is no part
  // with halves and the whole is a part of its own.
  if (ends_in_mark(body, kLeft) || ends_in_mark(body, kRight)) {
    const std::string id(body.substr(0, body.size() - 2));
    if (halved_.count(id) > 0 || named_as_halves_.count(std::string(body)) == 0)
      return own_name(id, marks_).append(body.substr(body.size() - 2)).append(end);
  }
  return own_name(body, marks_).append(end);
}

bool OwnTerminalNames::rename(std::string& terminal) const {
  // A text of no mark is its own name.
  if (!holds_mark(terminal, marks_, true)) return false;
  std::string own = (*this)(terminal);
  if (own == terminal) return false;
  terminal = std::move(own);
  return true;
}
