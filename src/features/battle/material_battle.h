// Getting a material that an obje lacks: from a battle at a stage that drops it, or from the shop. The obje's window,
// which stands below the battle, reaches it through FeatureHooks().obtainMaterial.
#pragma once

#include <cstdint>

#include "base/observable.h"

namespace velmora::BattleUtil {

// Offers the stages that drop the material once battles are open, and the shop where none does; says why if neither
// can.
Observable<Unit> ObtainMaterialObservable(int64_t materialId);

}  // namespace velmora::BattleUtil
