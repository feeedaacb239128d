// A garden screen without an interface: it holds the avatars and the builder, and shows the partner as the own avatar's
// twin.
#pragma once

#include "avatar/garden_player.h"
#include "core/application_context.h"
#include "garden/realtime/garden_mq_publisher.h"
#include "garden/scene/garden_avatars.h"
#include "garden/scene/garden_window.h"

namespace velmora {

// Only the partner's coming and going does real work. The other overrides do nothing or finish at
// once, so code that drives a window can run without panels to draw.
class BareWindow : public GardenWindow {
 public:
  BareWindow(std::shared_ptr<GardenPlayer> avatar, std::shared_ptr<BackgroundLoader> loader) {
    player = std::move(avatar);
    bgLoader = std::move(loader);
    publisher = std::make_shared<GardenMQPublisher>();
  }

  bool IsPairLoggedIn() const override { return pair != nullptr; }
  // The twin is made from the player's own avatar data and arrives through the subscription, so
  // IsPairLoggedIn stays false until then. The callback keeps a plain pointer to this window,
  // which must still be alive at that moment.
  void AddPairPlayer(float x, float y, float z, bool isLoveArea) override {
    GardenAvatars::CreateAvatarObservable(*ApplicationContext::UserData().userAvatar, true, {x, y, z}, isLoveArea)
        .Subscribe([this](std::shared_ptr<GardenPlayer> twin) { pair = std::move(twin); });
  }
  void RemovePairPlayer() override {
    // The member is emptied before the object is destroyed, so the window already reports no
    // partner during the destruction. A second call finds nothing and does nothing.
    if (pair) std::exchange(pair, nullptr)->object().Destroy();
  }

  SceneObject windowObject() const override { return {}; }
  void SetCanShowAvatar(bool) override {}
  void Sync() override {}
  void ShowPanels(bool, bool) override {}
  void ShowFooter(bool) override {}
  void ShowArrowButton(bool) override {}
  void ExpandPairButton(bool, bool) override {}
  void PlayCurrentGardenPairButtonSelectedAnimation() override {}
  void SetMyThumbnailFrameImage(int64_t) override {}
  void SetMyThumbnail() override {}
  void RefreshPairButton() override {}
  void RefreshTopLeftButtonPosition() override {}
  void SetGardenPowerPanel(bool) override {}
  void SetGpPanelOperatingStatus(bool) override {}
  void ActivateFooterTab(FooterTabType, int, int64_t, FooterCustomActionType) override {}
  void UpdateLockStateUIByTutorialId() override {}
  void UpdateLockStateUIByTask() override {}
  void ActivateBadge(bool) override {}
  void ActivateBadge(GardenBadge) override {}
  // Each of these emits one Unit straight away, so a flow that waits for the animation or refresh
  // carries on.
  Observable<Unit> PlayFadeInAnimationObservable(float) override { co_return {}; }
  Observable<Unit> ChangeGardenObservable(UserGardenInfo) override { co_return {}; }
  Observable<Unit> RefreshObservable(bool) override { co_return {}; }
  Observable<Unit> RefreshDateObservable() override { co_return {}; }
};

}  // namespace velmora
