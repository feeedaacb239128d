// Where the camera goes to look at things.
#include "scene/camera_controller.h"
#include "scene/garden_layout.h"

namespace velmora::CameraController {
namespace {

constexpr int64_t kFeedSpaceAreaId = 2002;
constexpr float kTaskClearedFocusTime = 2;

// The offset from which the screen spans `tall` world units and has its middle `up` units above an object's foot.
Vec3 Framing(float tall, float up) {
  constexpr float kSine45 = 0.70710678f;
  const float distance = tall / 2 / std::tan(Camera{}.fieldOfView / 2 * kRadiansPerDegree);
  return adjustFocusPosition(Vec3{0, up + distance, up - distance} * kSine45);
}

// Windows cover the lower half of the screen, so what they are about is shown above the middle.
Vec3 AboveWindow() { return Framing(15, -1); }

Vec3 OverSpot(std::string_view name) { return GardenLayout::Instance().PlaceOfSpot(name) + Framing(18, 1.2f); }

}  // namespace

Vec3 adjustFocusPosition(Vec3 position, Vec2 screen, float fieldOfView) {
  constexpr float kUsualAspect = 1.7777778f;
  const float tallness = std::max(screen.y / screen.x / kUsualAspect, 1.0f);
  const float away = position.y * (tallness - 1) / std::cos(fieldOfView * kRadiansPerDegree);
  return position + Vec3{0, away, -away};
}

Vec3 objeFocusPosition() { return AboveWindow(); }
Vec3 objeGradeUpFirstFocusPosition() { return Framing(9, 1.4f); }
Vec3 objeGradeUpSecondFocusPosition() { return Framing(12, 1); }
// The avatar's card stands whole between the dress-up window's top buttons and its option panel, which the pet's
// places take on the pet tab.
Vec3 avatarFocusPosition() { return Framing(9.4f, -0.67f); }
Vec3 avatarFaceFocusPosition() { return Framing(4.4f, 1); }
Vec3 avatarPoseFocusPosition() { return Framing(8.6f, -0.3f); }
Vec3 avatarPetFocusPosition() { return avatarFocusPosition(); }
Vec3 avatarScreenShotFocusPosition() { return Framing(4.12f, 1.1f); }
Vec3 hideBackgroundAvatarScreenShotFocusPosition() { return Framing(4, 1.05f); }
Vec3 taskCompletedFocusPosition() { return Framing(11, 1.2f); }

Vec3 feedSpaceFocusPosition() {
  const GardenLayout::Area* area = GardenLayout::Instance().FindArea(kFeedSpaceAreaId);
  return (area ? OnGround(area->objeSlots.at(0)) : Vec3{}) + AboveWindow();
}

Vec3 houseFocusPosition() { return OnGround(GardenLayout::Instance().house) + Framing(19, -1); }
Vec3 battlePropertyFocusPosition() { return OverSpot("GardenBattleProperty"); }
Vec3 shopPropertyFocusPosition() { return OverSpot("GardenShopProperty"); }
Vec3 luskenCollaborationPropertyFocusPosition() { return OverSpot("GardenLuskenCollaborationProperty"); }

Observable<Unit> FocusObservable(Vec3 position, float time, Ease ease) {
  const float height = Position().y;
  const Vec3 target = ClampPosition({position.x, height, position.y + position.z - height});
  return PlayAnimationObservable(time, target, true, ease);
}

Observable<Unit> FocusOnFarmPropertyObservable(const WorldScript& farm) {
  return FocusObservable(farm.object().Position());
}

Observable<Unit> FocusOnAnimalObservable(const WorldScript& animal) {
  return FocusObservable(ClampPosition(animal.object().Position()));
}

Observable<Unit> FocusOnAvatarObservable(const WorldScript& player, bool isTaskCleared, float positionY) {
  const Vec3 position = player.object().Position();
  if (!isTaskCleared) return FocusObservable(position);
  return PlayAnimationObservable(kTaskClearedFocusTime, position + Vec3{0, positionY, -positionY}, true,
                                 Ease::InOutSine);
}

Observable<Unit> FocusOnBattlePropertyObservable(bool isImmediately) {
  return FocusObservable(battlePropertyFocusPosition(), isImmediately ? 0.0f : *UIConfig::focusAnimationTime);
}

Observable<Unit> FocusOnShopPropertyObservable() { return FocusObservable(shopPropertyFocusPosition()); }

Observable<Unit> FocusOnLuskenCollaborationPropertyObservable() {
  return FocusObservable(luskenCollaborationPropertyFocusPosition());
}

Observable<Unit> FocusOnOshamasPropertyObservable() { return FocusObservable(adjustFocusPosition({6.5f, 53, -43})); }

}  // namespace velmora::CameraController
