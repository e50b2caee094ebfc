/*
 * Defines the shared hook table and registers its two hooks.
 */
#include "platform/platform_hooks.h"

#include "base/hooks.h"

PlatformHooks platform_hooks;
REGISTER_HOOK(platform_hooks.preferences_message);
REGISTER_TEST_HOOK(platform_hooks.message_box);
