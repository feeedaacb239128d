// What each named effect looks like: showers of particles and, for some, a caption.
#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace velmora::EffectCatalog {

// A new child of `parent` that plays the effect once; absent when there is no effect of that name.
SceneObject Place(std::string_view name, const SceneObject& parent);

}  // namespace velmora::EffectCatalog
