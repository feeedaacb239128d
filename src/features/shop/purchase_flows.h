// What comes before and after a purchase: the gifts on offer when a pair ends, and the news of a higher VIP level.
#pragma once

#include "base/observable.h"
#include "rules/shop.h"

namespace velmora::ShopUtil {

Observable<ShopItemList> GetSelectablePairWithdrawPresentShopItemListObservable(int64_t targetUserGardenId,
                                                                                PurchaseHistory history);
// Celebrates each level gained, then shows what the next one brings.
Observable<Unit> CheckVipLevelUpObservable(int beforePurchaseVipLevel);

}  // namespace velmora::ShopUtil
