/*
 * Keeps the one hook table that all callers share, created on first use.
 */
#include "rules/rules_hooks.h"

#include "base/process_state.h"

namespace velmora {

RulesHookTable& RulesHooks() {
  static Resettable<RulesHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
