// The signpost that opens the settings of animal notices. A bell floats over it while an announced animal is about.
#pragma once

#include "scene/field/field_marks.h"
#include "scene/field_object.h"

namespace velmora {

class GardenAnimalPushNotificationSettingsProperty : public FieldObject {
 public:
  void UpdateAnimation(bool isNoticed) {
    if (!isNoticed) return _bell.Destroy();
    if (_bell) return;
    // Above the sign, which it must not hide. Seen from 45° above, a point as high as the far top edge of the sign's
    // standing box lies at the top of its picture.
    constexpr float kGap = 0.2f;
    constexpr float kScale = 0.55f;
    const std::optional<Box> sign = object().WorldCollider();
    _bell = AddBubble(object(), "Icon/bell", (sign ? sign->size.y + sign->size.z : 0) + kGap);
    _bell.SetScale(kScale);
  }

 private:
  WorldObject _bell;
};

}  // namespace velmora
