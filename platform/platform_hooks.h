// The platform layer's calls into the program, filled by the program; an
// empty one is skipped (tests).
#pragma once
#include <string>

struct PlatformHooks {
  // A preference could not be stored (read_preference / write_preference):
  // the windows point the hook at a message box.
  void (*preferences_message)(const std::string& text) = nullptr;
};
inline PlatformHooks platform_hooks;
