/*
 * Shows received rewards as icons flying to the basket, with a toast for each. Both entry points
 * lay a fresh icon over its source, fill it, announce the reward and hand the icon to the basket,
 * which destroys it on landing. Neither waits for the flights.
 */
#include "ui/items/reward_fly_in.h"

#include <algorithm>

#include "rules/item.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/layers.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/toast/toast_manager.h"

namespace velmora::ItemUtil {
namespace {

constexpr float kFirstDelaySeconds = 0.1f;
constexpr float kStaggerSeconds = 0.2f;

std::shared_ptr<IconItem> CreateIconOver(const Widget& source) {
  // Parented among the dialogs rather than to the source, so the flight does not depend on the
  // source's widget.
  const auto icon = UIManager::CreateContent<IconItem>(UIManager::DialogParent());
  icon->widget().SetCanvasPosition(source.CanvasPosition());
  return icon;
}

void Announce(const ItemMI& reward) {
  ToastManager::Add(Text("[ITEM_GET_MESSAGE]", TextUtil::GetItemName(reward), reward.num));
}

}  // namespace

void PlayRewardReceiveAnimationFromButton(const std::vector<ItemMI>& rewardItemList, const Widget& button,
                                          HarvestBasketItem& harvestBasket) {
  float delay = kFirstDelaySeconds;
  for (const ItemMI& reward : rewardItemList) {
    const auto icon = CreateIconOver(button);
    icon->SetIconImage(reward.itemType, reward.itemId);
    Announce(reward);
    harvestBasket.FlyInObservable(icon->widget(), delay).Subscribe();
    // Three rewards leave after 0.1, 0.3 and 0.5 seconds, though their toasts are all added at
    // once.
    delay += kStaggerSeconds;
  }
}

void PlayRewardReceiveAnimationFromIconItem(const std::vector<ItemMI>& rewardItemList,
                                            const std::vector<IconItem*>& iconItemList,
                                            HarvestBasketItem& harvestBasket) {
  // Stops at the shorter list: with three rewards and two icons, the third gets neither flight nor
  // toast.
  for (size_t index = 0; index < std::min(rewardItemList.size(), iconItemList.size()); ++index) {
    const ItemMI& reward = rewardItemList[index];
    const auto icon = CreateIconOver(iconItemList[index]->widget());
    // With no item info the icon still flies, just without SetIcon.
    if (const UserItemPtr holding = CreateUserItemInfo(reward)) icon->SetIcon(*holding);
    iconItemList[index]->SetEmpty();
    Announce(reward);
    harvestBasket.FlyInObservable(icon->widget()).Subscribe();
  }
}

}  // namespace velmora::ItemUtil
