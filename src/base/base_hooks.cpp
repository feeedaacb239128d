/*
 * Keeps the one hook table, made at the first call.
 */
#include "base/base_hooks.h"

namespace velmora {

BaseHookTable& BaseHooks() {
  static BaseHookTable hooks;
  return hooks;
}

}  // namespace velmora
