// Names of their own for parts whose ids hold the marks the solver and the
// diagram's fold read in terminal texts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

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

bool may_hold_mark(std::string_view text) {
  bool may = false;
  for (const char c : text) may |= kMarkTrails[static_cast<unsigned char>(c)];
  return may;
}

// Whether the text holds one of the marks given, stepping by characters as
// gbk_char_len does.
bool holds_mark(std::string_view text, OwnMarks marks) {
  if (!may_hold_mark(text)) return false;
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(text[i]) < 0x81 || i + 1 >= n) {
      ++i;
      continue;
    }
    if (mark_at(text, i, marks)) return true;
    i += 2;
  }
  return false;
}

// Appends the name of its own of `text`, whose marks are `count`.
void append_own(std::string_view text, OwnMarks marks, size_t count, std::string& out) {
  if (count == 0) {
    out.append(text);
    return;
  }
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(text[i]) < 0x81 || i + 1 >= n) {
      out += text[i++];
      continue;
    }
    if (const OwnMark* m = mark_at(text, i, marks)) out += m->written;
    else out.append(text, i, 2);
    i += 2;
  }
}

// The marks the text holds, stepping by characters; the place of its last
// character and the mark that is, if any.
size_t count_marks(std::string_view text, OwnMarks marks, size_t& last_at, const OwnMark*& last) {
  size_t count = 0;
  last = nullptr;
  last_at = 0;
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    last_at = i;
    if (static_cast<unsigned char>(text[i]) < 0x81 || i + 1 >= n) {
      last = nullptr;
      ++i;
      continue;
    }
    last = mark_at(text, i, marks);
    count += last != nullptr;
    i += 2;
  }
  return count;
}

}  // namespace

std::string own_name(std::string_view id, OwnMarks marks) {
  size_t last_at = 0;
  const OwnMark* last = nullptr;
  const size_t count = may_hold_mark(id) ? count_marks(id, marks, last_at, last) : 0;
  std::string named;
  named.reserve(id.size() + count);  // each mark written one byte longer
  append_own(id, marks, count, named);
  return named;
}

bool holds_own_mark(std::string_view text, OwnMarks marks) { return holds_mark(text, marks); }

bool ids_hold_own_marks(const ComponentList& parts, OwnMarks marks) {
  for (const Component& c : parts)
    if (holds_mark(c.id, marks)) return true;
  return false;
}

OwnTerminalNames::OwnTerminalNames(const ComponentList& parts, OwnMarks marks) : parts_(parts), marks_(marks) {
  for (const Component& c : parts) {
    if (is_text(c.kind, "变阻器") || is_text(c.kind, "双掷")) halved_.push_back(c.id);
    ids_marked_ = ids_marked_ || holds_mark(c.id, marks);
  }
  std::sort(halved_.begin(), halved_.end());
}

bool OwnTerminalNames::is_halved(std::string_view id) const {
  return std::binary_search(halved_.begin(), halved_.end(), id);
}

bool OwnTerminalNames::is_id(std::string_view text) const {
  // Looked up in a set made at the first question: the terminals of the
  // rheostats and the double-throw switches of a file's own making ask none.
  if (ids_.empty() && !parts_.empty()) {
    ids_.reserve(parts_.size());
    for (const Component& c : parts_) ids_.insert(c.id);
  }
  return ids_.count(text) > 0;
}

TextReading OwnTerminalNames::read(std::string_view terminal, std::string& own) const {
  if (terminal.empty()) return TextReading::kItself;  // a free end
  if (!ends_in_mark(terminal, kEndUp) && !ends_in_mark(terminal, kEndDown)) return TextReading::kJoinsNothing;
  const std::string_view body = terminal.substr(0, terminal.size() - 2);
  if (!may_hold_mark(body)) return TextReading::kItself;
  size_t last_at = 0;
  const OwnMark* last = nullptr;
  size_t count = count_marks(body, marks_, last_at, last);
  if (count == 0) return TextReading::kItself;
  // A half's end names the part before the half: one with halves first,
  // then, unless the whole is a part's id, any part. The half stays as it
  // is. A half of no part is an item of no part, its 左 or 右 renamed.
  size_t renamed_to = body.size();
  if (last && last->in_terminals) {
    const std::string_view part = body.substr(0, last_at);
    if (is_halved(part) || ((!ids_marked_ || !is_id(body)) && is_id(part))) {
      if (--count == 0) return TextReading::kItself;
      renamed_to = last_at;
    }
  }
  own.clear();
  own.reserve(terminal.size() + count);
  append_own(body.substr(0, renamed_to), marks_, count, own);
  own.append(terminal, renamed_to);
  return TextReading::kRenamed;
}

std::string OwnTerminalNames::operator()(const std::string& terminal) const {
  std::string own;
  switch (read(terminal, own)) {
    case TextReading::kItself: return terminal;
    case TextReading::kRenamed: return own;
    case TextReading::kJoinsNothing: break;
  }
  return {};
}
