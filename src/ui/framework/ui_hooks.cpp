#include "ui/framework/ui_hooks.h"

namespace velmora {

UIHooks uiHooks;

}  // namespace velmora
