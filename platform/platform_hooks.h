// The platform layer's calls into the program and the tests' stand-in for
// the user at a message box; an empty one is skipped (tests).
#pragma once
#include <string>

struct MessageRequest;  // platform/messages.h

struct PlatformHooks {
  // A preference could not be stored (read_preference / write_preference):
  // the windows point the hook at a message box.
  void (*preferences_message)(const std::string& text) = nullptr;
  // Filled by a test (or a tool) only: the message boxes are not shown, the
  // hook gets each request and its result is the answer (1 yes, 0 no;
  // ignored for information boxes).
  int (*message_box)(const MessageRequest& request) = nullptr;
};
extern PlatformHooks platform_hooks;
