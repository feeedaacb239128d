#include "scene/field_object.h"

#include <numbers>

namespace velmora {

void FieldObject::OnClick() const {
  // A copy, as the action may clear itself.
  if (const std::function<void()> action = _onClickCallback) action();
}

Box StandingBox(float width, float height) {
  // Seen from 45° above, a box as deep as it is high covers its diagonal, wherever on the screen it is.
  const float side = height / std::numbers::sqrt2_v<float>;
  return {.center = {0, side / 2, side / 2}, .size = {width, side, side}};
}

void ShowTappablePicture(const WorldObject& object, std::string_view address, float topMargin) {
  const Vec2 size = Pictures::SizeOf(address) / kPictureUnitsPerWorldUnit;
  object.SetPicture(address);
  object.SetCollider(StandingBox(size.x, size.y * (1 - topMargin)));
}

void GardenInviteProperty::Awake() { object().SetTag("inviteBird"); }

void LockableFieldObjectByValue::ActivateBadge() const {
  if (_isShow) _badge.SetActive(_isShow());
}

}  // namespace velmora
