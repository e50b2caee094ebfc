/*
 * Keeps one list of hook addresses, filled by static initialisers, and walks it to find hooks
 * still empty or to copy their pointers out and back.
 */
#include "base/hooks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
std::vector<RegisteredHook>& registry() {
  // Built on first use, so static initialisers in other files can register in whatever order they
  // run.
  static std::vector<RegisteredHook> hooks;
  return hooks;
}
}  // namespace

int register_hook(const char* name, void* address, size_t size, bool (*filled)(), int at_start_up) {
  registry().push_back({name, address, size, filled, at_start_up});
  return 1;
}

const std::vector<RegisteredHook>& registered_hooks() { return registry(); }

std::vector<std::string> unfilled_hooks() {
  std::vector<std::string> names;
  for (const RegisteredHook& hook : registry())
    if (hook.at_start_up && !hook.filled()) names.push_back(hook.name);
  return names;
}

int check_hooks_filled() {
  const std::vector<std::string> empty = unfilled_hooks();
  for (const std::string& name : empty) std::fprintf(stderr, "hook not filled at start-up: %s\n", name.c_str());
#ifndef NDEBUG
  if (!empty.empty()) std::abort();
#endif
  return static_cast<int>(empty.size());
}

HookValues save_hook_values() {
  HookValues values;
  for (const RegisteredHook& hook : registry()) {
    const auto* bytes = static_cast<const unsigned char*>(hook.address);
    // Packed without names or sizes, so restoring relies on the same hooks in the same order.
    values.insert(values.end(), bytes, bytes + hook.size);
  }
  return values;
}

void restore_hook_values(const HookValues& values) {
  size_t at = 0;
  for (const RegisteredHook& hook : registry()) {
    // With 16 bytes saved and three 8-byte hooks, 16 + 8 > 16 leaves the third as it is.
    if (at + hook.size > values.size()) return;
    std::memcpy(hook.address, values.data() + at, hook.size);
    at += hook.size;
  }
}
