// Prints the single-item block table as the rule reads it, one block a line:
// block | symbol | condition | members | sides | width | height | rewrite (UTF-8).
#include <cstdio>

#include "base/gbk.h"
#include "diagram/builder/single_item_rule/single_item_table.h"

int main() {
  const CompiledSingleItemTable& table = single_item_table();
  if (!table.ok) {
    std::fprintf(stderr, "block table unreadable: %s\n", table.error.c_str());
    return 1;
  }
  for (size_t i = 0; i < table.blocks.size(); ++i)
    std::printf("%s\n", to_utf8(describe_single_item_block(table, static_cast<int>(i))).c_str());
  return 0;
}
