#include "ui/framework/ui_hooks.h"

namespace velmora {

UIHookTable& UIHooks() {
  static UIHookTable hooks;
  return hooks;
}

}  // namespace velmora
