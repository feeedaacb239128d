/*
 * Turns sales and purchases into requests, one per call. The sale of a single item is wrapped in a
 * list and goes through the list sale, so both share one request type. Reading the rising purchase
 * history does more than answer: it also stores the received list in the user cache.
 */
#include "server/api/endpoints/shop.h"

#include "server/api/request.h"
#include "server/context/user_cache.h"

namespace velmora::APIConnection {

Observable<ShopSellApiResponse> SellItem(const std::vector<ShopSellSetMI>& shopSellSetList, bool isDoublePrice,
                                         bool isOnlyDuplicates) {
  ShopSellApiRequest request;
  request.shopSellSetList = shopSellSetList;
  request.isDoublePrice = isDoublePrice;
  request.isOnlyDuplicates = isOnlyDuplicates;
  return Send(request);
}

Observable<ShopSellApiResponse> SellItem(int64_t userItemId, ItemType itemType, int32_t num, int64_t ownerUserId,
                                         bool isDoublePrice) {
  ShopSellSetMI sale;
  sale.userItemId = userItemId;
  sale.itemType = itemType;
  sale.num = num;
  sale.ownerUserId = ownerUserId;
  // The braces make a vector of one entry, which selects the list overload; isOnlyDuplicates keeps
  // its default of false.
  return SellItem({sale}, isDoublePrice);
}

Observable<ShopBuyApiResponse> BuyItem(int64_t shopItemId, int32_t num, int64_t targetUserGardenId) {
  ShopBuyApiRequest request;
  request.shopItemId = shopItemId;
  request.num = num;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

Observable<ShopGetLimitedShopItemPurchaseHistoryApiResponse> ShopGetLimitedShopItemPurchaseHistory() {
  return Send(ShopGetLimitedShopItemPurchaseHistoryApiRequest{});
}

Observable<RisingPurchaseBuyApiResponse> BuyRisingPurchase(RisingPurchaseTableGroupType groupId, int32_t num) {
  RisingPurchaseBuyApiRequest request;
  request.groupId = groupId;
  request.num = num;
  return Send(request);
}

Observable<RisingPurchaseGetHistoryApiResponse> GetHistoryRisingPurchase(bool isShowLoadingView) {
  return Send(RisingPurchaseGetHistoryApiRequest{}, {.displayLoadingView = isShowLoadingView})
      .Do([](const RisingPurchaseGetHistoryApiResponse& response) {
        // Runs as the answer passes through, so a subscriber finds the cache already updated.
        // BuyRisingPurchase has no such step.
        ApplicationContext::UserCache().userRisingPurchaseHistory.SetCacheList(response.userRisingPurchaseHistoryList);
      });
}

}  // namespace velmora::APIConnection
