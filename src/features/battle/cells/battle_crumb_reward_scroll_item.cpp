/*
 * Fills the progress and the reward icons of one crumb reward row.
 */
#include "features/battle/cells/battle_crumb_reward_scroll_item.h"

#include "base/format.h"

namespace velmora {

void BattleCrumbRewardScrollItem::SetProgressBarAndText(int current, int max) {
  _progressText.SetText(Format("{0} / {1}", current, max));
  // The cast keeps the fraction, so 3 of 4 gives 0.75 and not 0; a max of 0 gives an empty bar.
  _progressBar.Set("value", max > 0 ? static_cast<double>(current) / max : 0.0);
}

void BattleCrumbRewardScrollItem::SetRewardItemList(std::vector<ItemMI> itemList) {
  _iconPanel.Show(std::move(itemList), [](SmallIconItem& icon, const ItemMI& item) {
    icon.SetItem(item);
    icon.SetNum(item.num);
  });
  _iconPanel->ChangeScrollPositionEdge(true);
}

}  // namespace velmora
