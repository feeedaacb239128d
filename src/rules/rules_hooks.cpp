#include "rules/rules_hooks.h"

namespace velmora {

RulesHookTable& RulesHooks() {
  static RulesHookTable hooks;
  return hooks;
}

}  // namespace velmora
