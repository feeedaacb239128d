/*
 * Gives every caller the same hook table, built on first use.
 */
#include "services/core/core_hooks.h"

#include "base/process_state.h"

namespace velmora {

CoreHookTable& CoreHooks() {
  static Resettable<CoreHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
