// The garden power of the garden on display: the player's own GP, or the pair's HGP while the camera is over their
// area.
#pragma once

#include "platform/tween/tween.h"
#include "ui/framework/ui_script.h"
#include "ui/widgets/badges.h"

namespace velmora {

// On a `GardenPowerPlate` block.
class GardenPowerPanel : public UIScript {
 public:
  void SetIsShowHGP(bool isShowHGP) { _isShowHGP = isShowHGP; }
  // Flips over and shows the present value.
  void Sync();

  // While it is operating, the panel does not follow the camera.
  void SetOperatingStatus(bool isOperating) { _isOperating = isOperating; }
  // Operating until the next gesture on the garden.
  void OnStartOperationUI();

  void SubscribeShowBadgeFunc(std::function<bool()> isShow) { _gpRankingButton.SubscribeShowFunc(std::move(isShow)); }
  void ActivateBadge() const { _gpRankingButton.ActivateBadge(); }

 private:
  void Awake() override;
  void FollowCamera();
  void Draw();

  Label _gardenPowerText{this, "gardenPowerText"};
  Button _gpStatusShowButton{this, "gpStatusShowButton"};
  ButtonWithBadge _gpRankingButton{this, "gpRankingButton"};
  Subscription _nextGesture;
  Tween _flip;
  bool _isShowHGP = false;
  bool _isOperating = false;
};

}  // namespace velmora
