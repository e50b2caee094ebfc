// Hooks: nullable function pointers through which a lower layer calls the
// parts above it. The program fills them once at start-up (app/wiring.cpp and
// the install_*_hooks() functions). Every hook is registered by name where it
// is defined, so that one left empty shows at once instead of silently doing
// nothing.
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct RegisteredHook {
  const char* name;
  void* address;  // the pointer variable (or the struct member)
  size_t size;    // its bytes
  bool (*filled)();
  int at_start_up;  // 0: not asked for at start-up (a window's hook, or a test's stand-in)
};

// Adds a hook to the registry; returns 1 (it runs as a static initialiser).
int register_hook(const char* name, void* address, size_t size, bool (*filled)(), int at_start_up = 1);
// Every hook registered by the parts linked into this executable.
const std::vector<RegisteredHook>& registered_hooks();
// The names of the registered start-up hooks that are still empty.
std::vector<std::string> unfilled_hooks();
// Run once the wiring is done. A debug build stops here, naming every empty
// hook; a release build names them on stderr and goes on. Returns how many
// are empty.
int check_hooks_filled();

// What every registered hook holds, for a test that wires the program as it
// starts: it takes them first and puts them back as it ends, and so leaves
// the hooks as it found them.
using HookValues = std::vector<unsigned char>;
HookValues save_hook_values();
void restore_hook_values(const HookValues& values);

// The size of a hook, which is saved and put back as bytes: a plain pointer.
template <class T>
constexpr size_t hook_size(const T&) {
  static_assert(std::is_trivially_copyable_v<T>, "a hook is a plain pointer");
  return sizeof(T);
}

// Calls a hook. An empty one does nothing and gives its result type's
// default value: tests and windows not yet open leave hooks empty.
template <class R, class... P, class... A>
R call_hook(R (*hook)(P...), A&&... args) {
  if (hook) return hook(std::forward<A>(args)...);
  return R();
}

// The same for a hook whose empty answer is not its type's default: an
// empty one gives if_empty (often the value its answer would replace).
template <class D, class R, class... P, class... A>
R call_hook_or(D&& if_empty, R (*hook)(P...), A&&... args) {
  if (hook) return hook(std::forward<A>(args)...);
  return static_cast<R>(std::forward<D>(if_empty));
}

#define MARVOLANT_HOOK_JOIN2(a, b) a##b
#define MARVOLANT_HOOK_JOIN(a, b) MARVOLANT_HOOK_JOIN2(a, b)
// Registers a hook defined in this file: a function pointer variable, or a
// member of a struct of them ("interaction_hooks.message").
#define REGISTER_HOOK(hook)                                                              \
  [[maybe_unused]] static const int MARVOLANT_HOOK_JOIN(registered_hook_, __COUNTER__) = \
      register_hook(#hook, &(hook), hook_size(hook), [] { return (hook) != nullptr; })
// Registers a hook that a window fills while it is open and empties when it
// closes; the start-up check leaves it out.
#define REGISTER_WINDOW_HOOK(hook)                                                                      \
  [[maybe_unused]] static const int MARVOLANT_HOOK_JOIN(registered_hook_, __COUNTER__) = register_hook( \
      #hook, &(hook), hook_size(hook), [] { return (hook) != nullptr; }, 0)
// Registers a hook through which a test (or a tool) stands in for the user;
// the program leaves it empty, and the start-up check leaves it out.
#define REGISTER_TEST_HOOK(hook) REGISTER_WINDOW_HOOK(hook)
