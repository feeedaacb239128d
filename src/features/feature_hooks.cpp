/*
 * Keeps one hook table for the process, built on first use.
 */
#include "features/feature_hooks.h"

#include "base/process_state.h"

namespace velmora {

FeatureHookTable& FeatureHooks() {
  static Resettable<FeatureHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
