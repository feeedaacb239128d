// The covers that hide a change of scene. Make one with UIManager::CreateContent; whoever fades it out destroys it.
#pragma once

#include "master/enums/garden.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

class DummyCanvas : public UIScript {
 public:
  virtual Observable<Unit> PlayFadeOutAnimationObservable() = 0;
};

// A cover that starts transparent.
class FadingDummyCanvas : public DummyCanvas {
 public:
  Observable<Unit> PlayFadeInAnimationObservable();
  Observable<Unit> PlayFadeOutAnimationObservable() override;
};

class DummyBattleCanvas : public FadingDummyCanvas {
 public:
  static constexpr auto kTemplate = "dummy_battle_canvas";
};

class DummySimulatedGardenCanvas : public FadingDummyCanvas {
 public:
  static constexpr auto kTemplate = "dummy_simulated_garden_canvas";
};

// On the way into the garden shared with a partner.
class DummyGardenCanvas : public FadingDummyCanvas {
 public:
  static constexpr auto kTemplate = "dummy_garden_canvas";

  void SetHeartColor(GardenColorType color);
  void SetThumbnailIcon(int64_t shareUserId);
  // Shows the garden's name once the partner's has been fetched.
  void SetNameText(int64_t shareUserId);

 private:
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Image _heartImage{this, "heartImage"};
  Label _nameText{this, "nameText"};
};

}  // namespace velmora
