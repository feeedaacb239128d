/*
 * Logs at Info level, which the default sink drops, then calls the notice hook if asked.
 */
#include "base/not_built_yet.h"

#include <string>

#include "base/base_hooks.h"
#include "base/log.h"

namespace velmora {
void NotBuiltYet(std::string_view what, TellPlayer tell) {
  Log("Not built yet: " + std::string(what));
  if (tell == TellPlayer::Yes) BaseHooks().tellNotBuiltYet();
}

}  // namespace velmora
