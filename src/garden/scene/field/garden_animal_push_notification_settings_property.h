// The signpost that opens the settings of animal notices. A bell floats over it while an announced animal is about.
#pragma once

#include "garden/scene/field/field_marks.h"
#include "garden/scene/field_object.h"

namespace velmora {

class GardenAnimalPushNotificationSettingsProperty : public FieldObject {
 public:
  void UpdateAnimation(bool isNoticed) {
    if (!isNoticed) return _bell.Destroy();
    if (!_bell) _bell = AddBubble(object(), "Icon/bell", 2.6f);
  }

 private:
  WorldObject _bell;
};

}  // namespace velmora
