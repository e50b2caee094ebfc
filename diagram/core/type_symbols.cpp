/*
 * Scans the static register for a symbol, so the returned pointer stays valid.
 */
#include "diagram/core/type_symbols.h"

const TypeSymbolEntry* find_type_symbol(const std::string& symbol) {
  for (const TypeSymbolEntry& entry : kTypeSymbolRegister)
    if (symbol == entry.symbol) return &entry;
  return nullptr;
}
