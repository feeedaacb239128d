#include "services/core/core_hooks.h"

namespace velmora {

CoreHookTable& CoreHooks() {
  static CoreHookTable hooks;
  return hooks;
}

}  // namespace velmora
