// Small parts that stand over the garden.
#pragma once

#include "ui/framework/ui_script.h"

namespace velmora {

struct HintMB;

// The letterbox of a staged animation.
class PlayAnimationBlackBelt : public UIScript {
 public:
  static constexpr auto kTemplate = "play_animation_black_belt";

  Observable<Unit> ShowBlackBeltObservable(bool isShow);
  void ShowBlockPanel(bool isShow) { _blockPanel.SetActive(isShow); }

 private:
  Widget _upperBelt{this, "upperBelt"};
  Widget _lowerBelt{this, "lowerBelt"};
  Widget _blockPanel{this, "blockPanel"};
};

class HintPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "hint_panel";

  void SetText(const HintMB& hint);

 private:
  Label _hintTitleText{this, "hintTitleText"};
  Label _hintDescriptionText{this, "hintDescriptionText"};
};

enum class TrackIconType { None, HarvestSickle, WateringPot };

// The tool that follows the finger while it harvests or waters.
class TapTrackerIcon : public UIScript {
 public:
  static constexpr auto kTemplate = "tap_tracker_icon";

  void SetTrackIcon(TrackIconType type);
  void SetPosition(Vec2 canvasPosition) { widget().SetCanvasPosition(canvasPosition); }
};

}  // namespace velmora
