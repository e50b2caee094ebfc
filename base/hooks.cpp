#include "base/hooks.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::vector<RegisteredHook>& registry() {
  static std::vector<RegisteredHook> hooks;
  return hooks;
}
}  // namespace

int register_hook(const char* name, const void* address, bool (*filled)(), int at_start_up) {
  registry().push_back({name, address, filled, at_start_up});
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
