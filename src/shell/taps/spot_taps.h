// Taps on the garden's buildings and stands, each of which is the door to a feature.
#pragma once

#include <memory>

namespace velmora {

class FieldObject;

// Nothing happens for an object that is no such door.
void OnClickGardenSpot(const std::shared_ptr<FieldObject>& spot);

}  // namespace velmora
