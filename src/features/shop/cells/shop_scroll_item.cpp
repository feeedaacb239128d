/*
 * Fills the rows of goods for sale: pictures, limits, purchases left, daily counts and the
 * countdown of an offer. Values come from the shop item and the purchase history at the moment of
 * the call; only the timer goes on updating a row by itself. When the offer ends, it stops and
 * greys out the button.
 */
#include "features/shop/cells/shop_scroll_item.h"

#include <algorithm>

#include "base/format.h"
#include "base/scheduler.h"
#include "base/string_util.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"

namespace velmora {

void ShopScrollItem::SetShopItemIcon(const ShopItemMB& shopItem) {
  // The count of a single item is told on its picture; its name leaves it out, as the buy confirmation tells it beside
  // the name.
  const bool isCounted = shopItem.itemList.size() == 1 && shopItem.itemList.front().num > 1;
  // Written in both cases, so a row used again loses the count of earlier goods.
  iconItem().SetNumText(isCounted ? Format("x{0}", shopItem.itemList.front().num) : "");
  if (shopItem.iconId > 0) return iconItem().SetIconImage(IconItemType::Shop, shopItem.iconId);
  if (!shopItem.itemList.empty())
    iconItem().SetIconImage(shopItem.itemList.front().itemType, shopItem.itemList.front().itemId);
}

void ShopScrollItem::SetLimitTimesPanel(ShopItemLimitType limitType, int limitTimes) {
  _limitTimesText.SetText(limitType == ShopItemLimitType::None ? "" : TextUtil::GetLimitTimes(limitType, limitTimes));
}

void ShopScrollItem::SetBuyableTimesPanel(const ShopItemMB& shopItem, const ShopUtil::PurchaseHistory& history) {
  // Held at 0 when more was bought than the limit allows: 3 allowed and 5 bought shows 0, not -2.
  const int64_t timesLeft = std::max<int64_t>(0, shopItem.limitTimes - ShopUtil::GetPurchasedNum(shopItem, history));
  _buyableTimesText.SetText(shopItem.limitType == ShopItemLimitType::None ? "" : Text("[TIMES]", timesLeft));
}

void ShopScrollItem::SetGrayOutPanel(const ShopItemMB& shopItem, const ShopUtil::PurchaseHistory& history) {
  SetGrayOutPanel(!ShopUtil::CanBuy(ApplicationContext::UserData(), shopItem, history));
}

void ShopScrollItem::SetTimer(DateTime endTime) {
  // Without this a row given a new end time would be updated by two timers.
  DisposeTimer();
  _timer = Interval(1).Subscribe([this, endTime] { UpdateTimer(endTime); }).AddTo(*this);
  // Draws at once instead of at the first tick. It comes after the subscription so that an offer
  // already over can dispose the new timer right here.
  UpdateTimer(endTime);
}

void ShopScrollItem::UpdateTimer(DateTime endTime) {
  _timerText.SetText(TextUtil::GetRemindTimeText(endTime, true));
  // The end moment itself already counts as over.
  if (endTime > QenEnv::Now()) return;
  DisposeTimer();
  SetGrayOutPanel(true);
}

void PropertyScrollItem::SetBigShopItemIcon(const ShopItemMB& shopItem) {
  // Without an icon of its own the item leaves the picture as it is.
  if (shopItem.iconId > 0) SetShopItemIcon(shopItem);
}

void PropertyBigScrollItem::SetBuyPanel(int buyCount, int maxValue) {
  _todayBuyCountText.SetText(Format("{0}/{1}", buyCount, maxValue));
}

void PropertyBigScrollItem::SetIcon(RisingPurchaseTableGroupType groupType) {
  iconItem().SetIconImage(groupType == RisingPurchaseTableGroupType::Coin ? "IconImage/Shop/shop_coin"
                                                                          : "IconImage/Shop/shop_timefe");
}

void ShopRisingPurchaseScrollItem::SetUI(bool isRisingPurchase) {
  // Only cleared here; for a rising purchase SetBuyPanel writes it.
  if (!isRisingPurchase) _todayBuyCountText.SetText("");
  const std::string refreshTime = StringUtil::GetTimeText(ForeignVersionUtil::GetLocalRefreshTime());
  _cautionText.SetText(isRisingPurchase ? Text("[TODAYS_BUY_COUNT_DESCRIPTION]", refreshTime) : "");
}

}  // namespace velmora
