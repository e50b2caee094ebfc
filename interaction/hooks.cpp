#include "interaction/hooks.h"

InteractionHooks interaction_hooks;
