// Rewards that were just received fly into the harvest basket, each with a toast.
#pragma once

#include <vector>

#include "master/item.h"

namespace velmora {

class HarvestBasketItem;
class IconItem;
class Widget;

namespace ItemUtil {

// One after another.
void PlayRewardReceiveAnimationFromButton(const std::vector<ItemMI>& rewardItemList, const Widget& button,
                                          HarvestBasketItem& harvestBasket);
// All at once, each from the icon at its index, which is left empty.
void PlayRewardReceiveAnimationFromIconItem(const std::vector<ItemMI>& rewardItemList,
                                            const std::vector<IconItem*>& iconItemList,
                                            HarvestBasketItem& harvestBasket);

}  // namespace ItemUtil
}  // namespace velmora
