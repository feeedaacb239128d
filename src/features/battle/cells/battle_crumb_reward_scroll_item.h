// A row of the crumb rewards: what was reached, how far, the rewards and the button to receive them.
#pragma once

#include <vector>

#include "master/item.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class BattleCrumbRewardScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "battle_crumb_reward_scroll_item";

  void SetProgressBarAndText(int current, int max);
  void SetRewardItemList(std::vector<ItemMI> itemList);
  void ShowCompleteStamp(bool isShow) { _completeStampImage.SetActive(isShow); }
  void ShowButtonGrayOut(bool isShow) { _buttonGrayOutPanel.SetActive(isShow); }

 private:
  Widget _progressBar{this, "progressBar"};
  Label _progressText{this, "progressText"};
  RecyclingList<SmallIconItem> _iconPanel{this, "iconPanel"};
  Widget _completeStampImage{this, "completeStampImage"};
  Widget _buttonGrayOutPanel{this, "buttonGrayOutPanel"};
};

}  // namespace velmora
