// What src/base asks of the folders above it. src/app fills these in; until then they do nothing.
#pragma once

#include "base/hook.h"

namespace velmora {

struct BaseHookTable {
  // Gives the player a short notice that what they tapped is not there yet.
  Hook<void()> tellNotBuiltYet;
};

BaseHookTable& BaseHooks();

}  // namespace velmora
