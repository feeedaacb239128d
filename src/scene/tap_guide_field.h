// The tutorial's pointer in the garden. It hears a tap before anything else does, and lets it through.
#pragma once

#include <string>

#include "scene/field_object.h"

namespace velmora {

class TapGuideField : public FieldObject {
 public:
  TapPriority GetTapPriority() const override { return TapPriority::Tutorial; }

  // The name or tag of what it points at.
  std::string targetName;
};

}  // namespace velmora
