#include "base/hooks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void (*test_plain_hook)(int) = nullptr;
struct TestHooks {
  int (*member)() = nullptr;
};
TestHooks test_hooks;
void (*test_window_hook)() = nullptr;
REGISTER_HOOK(test_plain_hook);
REGISTER_HOOK(test_hooks.member);
REGISTER_WINDOW_HOOK(test_window_hook);

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A hook is registered under its own name and address, and reported empty
// until something fills it; a window's hook is not asked for at start-up.
TEST(Hooks, EmptyHooksAreNamedUntilFilled) {
  const auto& hooks = registered_hooks();
  ASSERT_EQ(hooks.size(), 3u);
  EXPECT_STREQ(hooks[0].name, "test_plain_hook");
  EXPECT_EQ(hooks[0].address, &test_plain_hook);
  EXPECT_STREQ(hooks[1].name, "test_hooks.member");
  EXPECT_EQ(hooks[1].address, &test_hooks.member);
  EXPECT_EQ(hooks[1].at_start_up, 1);
  EXPECT_EQ(hooks[2].at_start_up, 0);

  test_plain_hook = nullptr;
  test_hooks.member = nullptr;
  EXPECT_EQ(unfilled_hooks(), (std::vector<std::string>{"test_plain_hook", "test_hooks.member"}));

  test_plain_hook = [](int) {};
  EXPECT_FALSE(listed(unfilled_hooks(), "test_plain_hook"));
  EXPECT_TRUE(listed(unfilled_hooks(), "test_hooks.member"));
#ifdef NDEBUG
  EXPECT_EQ(check_hooks_filled(), 1);
#else
  EXPECT_DEATH(check_hooks_filled(), "hook not filled at start-up: test_hooks.member");
#endif

  test_hooks.member = [] { return 1; };
  EXPECT_TRUE(unfilled_hooks().empty());
  EXPECT_EQ(check_hooks_filled(), 0);
  test_plain_hook = nullptr;
  test_hooks.member = nullptr;
}

// Saved hooks are put back as they were: a filled one emptied since and an
// empty one filled since, a struct member as a plain variable.
TEST(Hooks, SavedValuesArePutBack) {
  void (*const plain)(int) = [](int) {};
  test_plain_hook = plain;
  test_hooks.member = nullptr;
  test_window_hook = nullptr;
  const HookValues saved = save_hook_values();
  test_plain_hook = nullptr;
  test_hooks.member = [] { return 2; };
  test_window_hook = [] {};
  restore_hook_values(saved);
  EXPECT_EQ(test_plain_hook, plain);
  EXPECT_EQ(test_hooks.member, nullptr);
  EXPECT_EQ(test_window_hook, nullptr);
  test_plain_hook = nullptr;
}

// An empty hook is skipped and gives its result type's default; a filled one
// gets the arguments as given, references too.
TEST(Hooks, CallHookSkipsAnEmptyHookAndPassesArgumentsToAFilledOne) {
  int (*sum)(int, int) = nullptr;
  EXPECT_EQ(call_hook(sum, 2, 3), 0);
  sum = [](int a, int b) { return a + b; };
  EXPECT_EQ(call_hook(sum, 2, 3), 5);

  void (*fill)(int& out) = nullptr;
  int out = 7;
  call_hook(fill, out);
  EXPECT_EQ(out, 7);
  fill = [](int& value) { value = 9; };
  call_hook(fill, out);
  EXPECT_EQ(out, 9);

  std::string (*text)() = nullptr;
  EXPECT_EQ(call_hook(text), "");
}

// With a result for the empty hook: that result while it is empty, the hook's
// own answer (even the type's default) once it is filled.
TEST(Hooks, CallHookOrGivesItsResultOnlyForAnEmptyHook) {
  int (*checked)() = nullptr;
  EXPECT_EQ(call_hook_or(1, checked), 1);
  checked = [] { return 0; };
  EXPECT_EQ(call_hook_or(1, checked), 0);

  std::string (*text)(const std::string&) = nullptr;
  EXPECT_EQ(call_hook_or("kept", text, "given"), "kept");
  text = [](const std::string& given) { return given + "!"; };
  EXPECT_EQ(call_hook_or("kept", text, "given"), "given!");
}

}  // namespace
