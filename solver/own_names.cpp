// Names of their own for parts whose ids hold the marks the solver and the
// diagram's fold read in terminal texts, and how the texts that join
// terminals read under them.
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
  bool record;  // 拟, which a test of the fold may keep (OwnMarks::kAllButRecords)
};
constexpr OwnMark kOwnMarks[] = {
    {"拟", "拟_", true},      {"※", "※_", false},   {kEndLeft, "※1", false}, {kEndMiddle, "※2", false},
    {kEndRight, "※3", false}, {kLeft, "※4", false}, {kRight, "※5", false},
};
// read_back_own_name reads what is written by the table's order.
static_assert([] {
  for (size_t k = 2; k < std::size(kOwnMarks); ++k) {
    const std::string_view written = kOwnMarks[k].written;
    if (written.substr(0, 2) != "※" || written[2] != static_cast<char>('1' + (k - 2))) return false;
  }
  return std::string_view(kOwnMarks[0].written) == "拟_" && std::string_view(kOwnMarks[1].written) == "※_";
}());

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

// Appends the name of its own of `text`, the bytes between its marks as
// they stand; whether it held a mark.
bool append_own(std::string_view text, OwnMarks marks, std::string& out) {
  const size_t n = text.size();
  size_t kept = 0;  // the start of the bytes not yet appended
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(text[i]) < 0x81 || i + 1 >= n) {
      ++i;
      continue;
    }
    if (const OwnMark* m = mark_at(text, i, marks)) {
      out.append(text, kept, i - kept).append(m->written);
      kept = i + 2;
    }
    i += 2;
  }
  out.append(text, kept);
  return kept > 0;
}

}  // namespace

std::string own_name(std::string_view id, OwnMarks marks) {
  std::string named;
  if (!may_hold_mark(id)) return named.assign(id);
  append_own(id, marks, named);
  return named;
}

void read_back_own_name(std::string& text) {
  // A name of its own writes each mark as ※ or 拟 and one byte after it:
  // "_" for themselves, a digit for the others in the table's order.
  static constexpr std::string_view kReference = "※", kRecord = "拟";
  bool may = false;
  for (const char c : text) may |= c == kReference[1] || c == kRecord[1];
  if (!may) return;
  char* const bytes = text.data();
  const size_t n = text.size();
  size_t to = 0;
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(bytes[i]) < 0x81 || i + 1 >= n) {
      bytes[to++] = bytes[i++];
      continue;
    }
    const char* mark = nullptr;
    if (i + 2 < n) {
      const bool record = bytes[i] == kRecord[0] && bytes[i + 1] == kRecord[1];
      const bool reference = bytes[i] == kReference[0] && bytes[i + 1] == kReference[1];
      const char code = bytes[i + 2];
      if (record && code == '_') mark = kOwnMarks[0].mark;
      else if (reference && code == '_') mark = kOwnMarks[1].mark;
      else if (reference && code >= '1' && code <= '5') mark = kOwnMarks[2 + (code - '1')].mark;
    }
    bytes[to] = mark ? mark[0] : bytes[i];
    bytes[to + 1] = mark ? mark[1] : bytes[i + 1];
    to += 2;
    i += mark ? 3 : 2;
  }
  text.resize(to);
}

bool holds_own_mark(std::string_view text, OwnMarks marks) { return holds_mark(text, marks); }

bool ids_hold_own_marks(const ComponentList& parts, OwnMarks marks) {
  for (const Component& c : parts)
    if (holds_mark(c.id, marks)) return true;
  return false;
}

OwnTerminalNames::OwnTerminalNames(const ComponentList& parts, OwnMarks marks) : parts_(parts), marks_(marks) {
  for (const Component& c : parts) {
    if (is_text(c.kind, "变阻器") || is_text(c.kind, "双掷")) halved_.insert(c.id);
    ids_marked_ = ids_marked_ || holds_mark(c.id, marks);
  }
}

bool OwnTerminalNames::is_halved(std::string_view id) const { return halved_.count(id) > 0; }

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
  // A half's end names the part before the half: one with halves first,
  // then, unless the whole is a part's id, any part. The half stays as it
  // is. A half of no part is an item of no part, its 左 or 右 renamed.
  size_t renamed_to = body.size();
  if (ends_in_mark(body, kLeft) || ends_in_mark(body, kRight)) {
    const std::string_view part = body.substr(0, body.size() - 2);
    if (is_halved(part) || ((!ids_marked_ || !is_id(body)) && is_id(part))) {
      if (!may_hold_mark(part)) return TextReading::kItself;
      renamed_to = part.size();
    }
  }
  own.clear();
  if (!append_own(body.substr(0, renamed_to), marks_, own)) return TextReading::kItself;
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
