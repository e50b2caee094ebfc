// Terminal names and the small text functions on node groups.
#include <unordered_set>

#include "base/gbk.h"
#include "base/symbols.h"
#include "solver/solver.h"

// Every end mark (∧ ∨ ◎ ○ ●) is one double-byte character and ids end in
// ASCII digits, so the item is the name less its last two bytes.
std::string component_of_terminal(const std::string& terminal) {
  if (terminal.size() <= 2) return {};
  return terminal.substr(0, terminal.size() - 2);
}

namespace {
// 1 when the last character of the text is the two-byte mark. Walks the
// characters without building the last one: the rules ask this thousands
// of times per solve.
// The start of the character that holds the last but one byte (as
// gbk_char_len steps: a byte from 0x81 up leads two bytes when one follows).
size_t last_two_bytes_start(const std::string& text) {
  const size_t n = text.size();
  size_t i = 0;
  while (i + 2 < n) i += static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1;
  return i;
}

bool last_char_is(const std::string& text, const char* mark) {
  if (text.size() < 2 || text.compare(text.size() - 2, 2, mark) != 0) return false;
  return last_two_bytes_start(text) == text.size() - 2;
}
}  // namespace

std::string opposite_terminal(const std::string& terminal) {
  const bool up = last_char_is(terminal, kEndUp);
  if (!up && !last_char_is(terminal, kEndDown)) return kNoTerminal;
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
  for (size_t i = 0; i + 1 < text.size() && !maybe; ++i)
    maybe = static_cast<unsigned char>(text[i]) == 0xA1 && (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0xF0;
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

int node_group_has_three_terminal_end(const NodeGroup& group) {
  for (const std::string& t : group.terminals)
    if (is_three_terminal_end(t)) return 1;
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
