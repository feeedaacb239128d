// The calls for buying and selling for in-game currency.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/shop.h"

namespace velmora::APIConnection {

Observable<ShopSellApiResponse> SellItem(const std::vector<ShopSellSetMI>& shopSellSetList, bool isDoublePrice,
                                         bool isOnlyDuplicates = false);
Observable<ShopSellApiResponse> SellItem(int64_t userItemId, ItemType itemType, int32_t num, int64_t ownerUserId,
                                         bool isDoublePrice);
Observable<ShopBuyApiResponse> BuyItem(int64_t shopItemId, int32_t num, int64_t targetUserGardenId = 0);
Observable<ShopGetLimitedShopItemPurchaseHistoryApiResponse> ShopGetLimitedShopItemPurchaseHistory();

Observable<RisingPurchaseBuyApiResponse> BuyRisingPurchase(RisingPurchaseTableGroupType groupId, int32_t num = 1);

// Also keeps the list in the user cache.
Observable<RisingPurchaseGetHistoryApiResponse> GetHistoryRisingPurchase(bool isShowLoadingView = true);

}  // namespace velmora::APIConnection
