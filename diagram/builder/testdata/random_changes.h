// Random changes to the groups a working set holds, for the tests of what
// follows a fold's changes (the rule watches, the fold tracker).
#pragma once
#include <random>
#include <string>

#include "solver/working_set.h"

namespace diagram_fixture {

// One to three changes as any rule of the working set may make them: a
// terminal renamed (to one of the texts, or to a new record's end, which
// record_end() gives) or taken out, one added, a group dropped or added.
template <class RecordEnd>
void change_groups_at_random(std::mt19937& random, const TextArray& texts, WorkingSet& ws, RecordEnd record_end) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (size_t change = 1 + pick(3); change > 0; --change) {
    const size_t g = pick(ws.group_slots());
    switch (pick(6)) {
      case 0:
      case 1: {
        if (!ws.live(g) || ws.terms(g).empty()) break;
        const int old = ws.terms(g)[pick(ws.terms(g).size())];
        const int renamed = pick(3) == 0 ? -1 : ws.id(texts[pick(texts.size())]);
        ws.rewrite(g, &old, &renamed, 1);
        break;
      }
      case 2:
        if (ws.live(g)) ws.append(g, ws.id(texts[pick(texts.size())]));
        break;
      case 3:
        if (ws.live(g)) ws.drop(g);
        break;
      case 4: {
        const size_t added = ws.add_group();
        for (size_t k = 1 + pick(3); k > 0; --k) ws.append(added, ws.id(texts[pick(texts.size())]));
        break;
      }
      default: {
        if (!ws.live(g) || ws.terms(g).empty()) break;
        const int old = ws.terms(g)[pick(ws.terms(g).size())];
        const int made = ws.id(record_end());
        ws.rewrite(g, &old, &made, 1);
      }
    }
  }
}

}  // namespace diagram_fixture
