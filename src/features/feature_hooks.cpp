#include "features/feature_hooks.h"

namespace velmora {

FeatureHookTable& FeatureHooks() {
  static FeatureHookTable hooks;
  return hooks;
}

}  // namespace velmora
