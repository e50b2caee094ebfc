// Terminal names and the small text functions on node groups.
#include <cstring>
#include <unordered_set>

#include "base/gbk.h"
#include "base/symbols.h"
#include "solver/internal.h"
#include "solver/solver.h"

// Every end mark (∧ ∨ ◎ ○ ●) is one double-byte character and ids end in
// ASCII digits, so the item is the name less its last two bytes.
std::string component_of_terminal(const std::string& terminal) {
  if (terminal.size() <= 2) return {};
  return terminal.substr(0, terminal.size() - 2);
}

bool ends_in_mark(std::string_view text, const char* mark) {
  const size_t n = text.size();
  if (n < 2 || text[n - 2] != mark[0] || text[n - 1] != mark[1]) return false;
  // The last two bytes are one character when the bytes from 0x81 up just
  // before them are even in number: a byte below 0x81 ends a character (of
  // one byte, or a trail), and after it each byte from 0x81 up leads two
  // (as gbk_char_len steps). The rules ask thousands of times per solve
  // whether a text ends in a two-byte mark; this reads the run alone.
  size_t run = 0;
  for (size_t i = n - 2; i > 0 && static_cast<unsigned char>(text[i - 1]) >= 0x81; --i) ++run;
  return run % 2 == 0;
}

bool has_two_terminal_end(const std::string& terminal) {
  return ends_in_mark(terminal, kEndUp) || ends_in_mark(terminal, kEndDown);
}

std::string opposite_terminal(const std::string& terminal) {
  if (!has_two_terminal_end(terminal)) return kNoTerminal;
  const bool up = terminal.compare(terminal.size() - 2, 2, kEndUp) == 0;
  std::string opposite = terminal;
  opposite.replace(opposite.size() - 2, 2, up ? kEndDown : kEndUp);
  return opposite;
}

void replace_terminals_in_node_group(NodeGroup& group, const std::string& old1, const std::string& new1,
                                     const std::string& old2, const std::string& new2, const std::string& old3,
                                     const std::string& new3, const std::string& old4, const std::string& new4,
                                     const std::string& old5, const std::string& new5) {
  const std::string* olds[5] = {&old1, &old2, &old3, &old4, &old5};
  const std::string* news[5] = {&new1, &new2, &new3, &new4, &new5};
  TextArray result;
  result.reserve(group.terminals.size());
  for (const std::string& t : group.terminals) {
    const std::string* replacement = nullptr;
    // The first pair is compared even when its old text is empty.
    if (t == old1) replacement = &new1;
    for (int k = 1; k < 5 && !replacement; ++k)
      if (!olds[k]->empty() && t == *olds[k]) replacement = news[k];
    if (!replacement) result.push_back(t);
    else if (!replacement->empty()) result.push_back(*replacement);
  }
  group.terminals = std::move(result);
}

int is_three_terminal_end(const std::string& text) {
  // The three marks are A1 F0..F2 in GBK; a text without such a byte pair
  // cannot hold one, which spares the character walk for nearly every terminal.
  bool maybe = false;
  if (text.size() >= 2) {
    const char* at = text.data();
    const char* const last = text.data() + text.size() - 1;  // a pair starts before it
    while (!maybe && (at = static_cast<const char*>(std::memchr(at, 0xA1, static_cast<size_t>(last - at))))) {
      maybe = (static_cast<unsigned char>(at[1]) & 0xFC) == 0xF0;
      ++at;
    }
  }
  if (!maybe) return 0;
  // One walk over the characters: a mark is one double-byte character.
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    if (static_cast<unsigned char>(text[i]) < 0x81 || i + 1 >= n) {
      ++i;
      continue;
    }
    for (const char* end : {kEndLeft, kEndRight, kEndMiddle})
      if (text[i] == end[0] && text[i + 1] == end[1]) return 1;
    i += 2;
  }
  return 0;
}

void fill_text_array(TextArray& array, const std::string& t1, const std::string& t2, const std::string& t3,
                     const std::string& t4, const std::string& t5, const std::string& t6, const std::string& t7) {
  array.clear();
  for (const std::string* t : {&t1, &t2, &t3, &t4, &t5, &t6, &t7}) {
    if (t->empty()) break;
    array.push_back(*t);
  }
}

int text_array_contains(const TextArray& array, const std::string& text) {
  for (const std::string& t : array)
    if (t == text) return 1;
  return 0;
}

void collect_component_names(const NodeGroupList& node_groups, TextArray& names) {
  names.clear();
  std::unordered_set<std::string> seen;
  for (const NodeGroup& g : node_groups)
    for (const std::string& t : g.terminals) {
      std::string item = component_of_terminal(t);
      if (!item.empty() && seen.insert(item).second) names.push_back(std::move(item));
    }
}
