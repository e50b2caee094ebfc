// Prints the pair rule's pattern table, one block a line, in the table's own
// notation (UTF-8), for holding it against the catalogue.
#include <cstdio>

#include "diagram/pattern_rule/pattern_table.h"

int main() {
  for (const PatternBlock& block : pattern_table()) std::printf("%s\n", render_pattern_block(block, false).c_str());
  return 0;
}
