// Taps on an element: trying its decorations on, and buying and applying the chosen one.
#pragma once

#include <memory>

namespace velmora {

class GardenElementProperty;

// False for an element that offers no choice, which leaves the tap to what lies under it.
bool OnClickGardenElement(std::shared_ptr<GardenElementProperty> property);

}  // namespace velmora
