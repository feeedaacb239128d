/*
 * Puts an object and all its descendants on one layer, overwriting whatever layer each had before.
 */
#include "services/util/layer_mask.h"

namespace velmora::LayerMaskUtil {

void ChangeLayersRecursively(const WorldObject& root, LayerMaskType layer) {
  root.SetLayer(GetLayerIndex(layer));
  for (const WorldObject& child : root.Children()) ChangeLayersRecursively(child, layer);
}

}  // namespace velmora::LayerMaskUtil
