/*
 * Keeps one shared hook table, built on the first call.
 */
#include "ui/framework/ui_hooks.h"

#include "base/process_state.h"

namespace velmora {

UIHookTable& UIHooks() {
  static Resettable<UIHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
