// The rows of the stage selection: a battle area with how much of it is cleared, and one stage of an area.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

class BattleAreaScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "battle_area_scroll_item";

  void ShowClearedImage(bool isShow) { _clearedImage.SetActive(isShow); }
  void ShowLockedImage(bool isShow) { _lockedImage.SetActive(isShow); }
  // The share cleared, rounded down; an area without stages shows a full bar.
  void SetProgressBar(int current, int max);

 private:
  Widget _clearedImage{this, "clearedImage", Presence::Optional};
  Widget _lockedImage{this, "lockedImage", Presence::Optional};
  Widget _progressBarRect{this, "progressBarRect"};
  Label _percentText{this, "percentText"};
};

class BattleStageScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "battle_stage_scroll_item";

  void SetClearedImage(bool isShow) { _clearedImage.SetActive(isShow); }
  void ShowLockImage(bool isShow) { _lockImage.SetActive(isShow); }

 private:
  Widget _clearedImage{this, "clearedImage", Presence::Optional};
  Widget _lockImage{this, "lockImage", Presence::Optional};
};

}  // namespace velmora
