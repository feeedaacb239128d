// Buying and selling for in-game currency.
#pragma once

#include <vector>

#include "master/enums/shop.h"
#include "master/item.h"
#include "master/tables/shop.h"
#include "records/api_base.h"

namespace velmora {

// Covers ordinary buying and selling, the purchase history of limited goods, and goods whose price
// rises as they are bought. The two buy replies report the amounts spent by currency along with
// the items gained, so a caller can show the cost without working it out. For rising prices, the
// reply's count and the getHistory call tell how far the price has climbed.
struct ShopBuyApiResponse : VelmoraApiResponse {
  int32_t orb = 0;  // This and the next three are what was spent.
  int32_t coin = 0;
  int32_t yen = 0;
  int32_t coinBox = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, orb, coin, yen, coinBox, rewardItemList)
};

struct ShopBuyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "shop/buy";
  using Response = ShopBuyApiResponse;

  int64_t shopItemId = 0;
  // Starts at 0, unlike num in RisingPurchaseBuyApiRequest, so the caller has to set it even for
  // one piece.
  int32_t num = 0;
  int64_t targetUserGardenId = 0;  // Only for a present: a calendar event's, or a parting one.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shopItemId, num, targetUserGardenId)
};

struct ShopSellApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct ShopSellApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "shop/sell";
  using Response = ShopSellApiResponse;

  std::vector<ShopSellSetMI> shopSellSetList;
  // This and isOnlyDuplicates apply to the whole request, so sets that need different flags go in
  // separate requests.
  bool isDoublePrice = false;
  bool isOnlyDuplicates = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shopSellSetList, isDoublePrice, isOnlyDuplicates)
};

// Also takes a garden id in its request, so histories for different gardens are fetched one at a
// time.
struct ShopGetLimitedShopItemPurchaseHistoryApiResponse : VelmoraApiResponse {
  std::vector<ShopItemPurchaseHistoryMI> shopItemPurchaseHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, shopItemPurchaseHistoryList)
};

struct ShopGetLimitedShopItemPurchaseHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "shop/getLimitedShopItemPurchaseHistory";
  using Response = ShopGetLimitedShopItemPurchaseHistoryApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct RisingPurchaseBuyApiResponse : VelmoraApiResponse {
  int32_t orb = 0;  // This and the next three are what was spent.
  int32_t coin = 0;
  int32_t yen = 0;
  int32_t coinBox = 0;
  std::vector<ItemMI> rewardItemList;
  int32_t count = 0;  // How often the group has been bought now.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, orb, coin, yen, coinBox, rewardItemList, count)
};

// Buys goods whose price rises with each purchase.
struct RisingPurchaseBuyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "risingPurchase/buy";
  using Response = RisingPurchaseBuyApiResponse;

  // Goods are bought by price group, not by shopItemId, and the braces start it at the enumerator
  // with value 0.
  RisingPurchaseTableGroupType groupId{};
  // A request that only sets groupId buys one.
  int32_t num = 1;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, groupId, num)
};

struct RisingPurchaseGetHistoryApiResponse : VelmoraApiResponse {
  std::vector<UserRisingPurchaseHistoryInfo> userRisingPurchaseHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userRisingPurchaseHistoryList)
};

struct RisingPurchaseGetHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "risingPurchase/getHistory";
  using Response = RisingPurchaseGetHistoryApiResponse;
};

}  // namespace velmora
