// The card that stands behind a garden avatar while it is dressed up or photographed, and the veil over the garden.
#pragma once

#include <functional>

#include "platform/tween/tween.h"
#include "platform/world/world_object.h"

namespace velmora {

// Drawing orders within the avatar's layer while the card shows. A pet goes just before or behind the avatar.
namespace AvatarCardOrder {
inline constexpr int kGrayoutPanel = 80;
inline constexpr int kCard = 90;
inline constexpr int kPetBehind = 95;
inline constexpr int kAvatar = 100;
inline constexpr int kPetInFront = 105;
inline constexpr int kCopyright = 110;
}  // namespace AvatarCardOrder

class AvatarBackground : public WorldScript {
 public:
  // A missing picture leaves the one before.
  void SetImage(int64_t backgroundId) const;
  // Each fade takes the place of that panel's running one, whose `onFaded` is then never called.
  void FadeBackgroundPanel(bool isOn, float seconds, std::function<void()> onFaded);
  void FadeGrayoutPanel(bool isOn, float seconds, std::function<void()> onFaded);
  void ShowCopyright(bool isShow) const;

  const WorldObject& backgroundPanel() const { return _backgroundPanel; }
  const WorldObject& grayoutPanel() const { return _grayoutPanel; }

 private:
  void Awake() override;
  WorldObject CreatePart(std::string_view name, int order) const;

  WorldObject _grayoutPanel = CreatePart("GrayoutPanel", AvatarCardOrder::kGrayoutPanel);
  WorldObject _backgroundPanel = CreatePart("BackgroundPanel", AvatarCardOrder::kCard);
  WorldObject _oldCopyright = CreatePart("OldCopyright", AvatarCardOrder::kCopyright);
  WorldObject _copyright = CreatePart("Copyright", AvatarCardOrder::kCopyright);
  Tween _backgroundFade;
  Tween _grayoutFade;
};

}  // namespace velmora
