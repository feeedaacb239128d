/*
 * Builds requests for the shop dialog and opens it with them. Each route into the shop first
 * fetches two purchase histories, then either keeps the tab it was given or searches the goods on
 * sale for a wanted item and moves to the tab of the best match. The short openers only choose the
 * item type, id and fallback tab for that search. Apart from these, the last function decides
 * whether a purchase that may need a partner's garden can go on.
 */
#include "features/shop/open_shop.h"

#include "base/lists.h"
#include "master/tables/shop.h"
#include "rules/heartplot.h"
#include "rules/shop.h"
#include "server/api/endpoints/shop.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::ShopUtil {

// The two calls run in sequence, and the request is built only once both have answered.
Observable<ShopDialogRequest> GetShopDialogRequestObservable(ShopTabType tabType) {
  const auto rising = co_await APIConnection::GetHistoryRisingPurchase();
  const auto limited = co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory();
  co_return {.userRisingPurchaseHistoryList = rising.userRisingPurchaseHistoryList,
             .shopItemPurchaseHistoryList = limited.shopItemPurchaseHistoryList,
             .tabType = tabType};
}

Observable<ShopDialogResponse> GetHistoryAndOpenDialogObservable(ShopTabType tabType) {
  co_return co_await ShopDialogFactory::Create(co_await GetShopDialogRequestObservable(tabType));
}

Observable<ShopDialogResponse> OpenShopWithVipDialogObservable(ShopTabType tabType) {
  ShopDialogRequest request = co_await GetShopDialogRequestObservable(tabType);
  // The shop reads this flag in its Init and opens the VIP dialog over itself, so the caller still
  // waits only for the shop.
  request.isOpenWithVipDialog = true;
  co_return co_await ShopDialogFactory::Create(std::move(request));
}

Observable<ShopDialogResponse> OpenShopDialogObservable(ItemType itemType, std::optional<int64_t> itemId,
                                                        ShopTabType defaultTabType) {
  ShopDialogRequest request = co_await GetShopDialogRequestObservable(defaultTabType);
  const auto isWanted = [&](const ItemMI& item) {
    // Without an id the type alone decides. With one, both must agree: a material whose id equals
    // the number of PropertyType::Coin is no match for coins.
    return item.itemType == itemType && (!itemId || item.itemId == itemId);
  };
  const ShopItemList offers =
      Filter(GetBuyableShopItemList(CurrentPlayer(), request.shopItemPurchaseHistoryList),
             [&](const ShopItemMB* goods) { return std::ranges::any_of(goods->itemList, isWanted); });
  // The lowest sortOrder wins across all tabs: offers with 30 and 12 lead to the tab of the
  // second. Without a match the request keeps the default tab and no goods are singled out.
  if (const auto* first = MinElement(offers, &ShopItemMB::sortOrder)) {
    request.tabType = (*first)->tabType;
    request.focusedShopItemId = (*first)->id;
  }
  co_return co_await ShopDialogFactory::Create(std::move(request));
}

Observable<ShopDialogResponse> OpenShopDialogObservable(ItemType itemType, ShopTabType defaultTabType) {
  return OpenShopDialogObservable(itemType, std::nullopt, defaultTabType);
}

Observable<ShopDialogResponse> OpenShopDialogObservable(PropertyType property, ShopTabType defaultTabType) {
  // The enum value of a property serves as its item id, so properties go through the same search
  // as everything else.
  return OpenShopDialogObservable(ItemType::Property, static_cast<int64_t>(property), defaultTabType);
}

Observable<ShopDialogResponse> OpenOrbShopDialogObservable() {
  return OpenShopDialogObservable(ItemType::Currency, ShopTabType::Orb);
}

Observable<ShopDialogResponse> OpenCoinShopDialogObservable() {
  return OpenShopDialogObservable(PropertyType::Coin, ShopTabType::Orb);
}

Observable<ShopDialogResponse> OpenMatchingCardShopDialogObservable() {
  return OpenShopDialogObservable(PropertyType::MatchingCard, ShopTabType::Expensive);
}

Observable<ShopDialogResponse> OpenSuperMatchingCardShopDialogObservable() {
  return OpenShopDialogObservable(PropertyType::SuperMatchingCard, ShopTabType::Expensive);
}

Observable<ShopDialogResponse> OpenBoostTicketShopDialogObservable() {
  return OpenShopDialogObservable(PropertyType::BoostTicket, ShopTabType::Orb);
}

Observable<ShopDialogResponse> OpenEmblemShopDialogObservable(PropertyType emblem) {
  return OpenShopDialogObservable(emblem, ShopTabType::Expensive);
}

Observable<ShopDialogResponse> OpenGachaTicketShopDialogObservable() {
  return OpenShopDialogObservable(ItemType::GachaTicket, ShopTabType::Present);
}

Observable<ShopDialogResponse> OpenStampShopDialogObservable() {
  return OpenShopDialogObservable(ItemType::Stamp, ShopTabType::Expensive);
}

Observable<ShopDialogResponse> OpenMaterialShopDialogObservable(int64_t materialId) {
  return OpenShopDialogObservable(ItemType::Material, materialId, ShopTabType::Expensive);
}

Observable<bool> ExistsTargetUserGardenObservable(const ShopItemMB* shopItem, int64_t targetUserGardenId) {
  const auto isForBuyer = [](const DistributionItemMI& item) {
    return item.distributionType == ItemDistributionType::None;
  };
  // Goods with nothing to distribute skip the request for gardens. An empty item list passes too,
  // because all_of holds when there is nothing to test.
  if (std::ranges::all_of(shopItem->itemList, isForBuyer)) co_return true;

  const auto response = co_await APIConnection::GetUserGardenList(ApplicationContext::userId());
  const UserGardenInfo* garden = GardenUtil::FindGarden(response.targetUserData, targetUserGardenId);
  if (!garden) {
    co_await CommonDialogFactory::CreateNotice(Text("[BUY_DISTRIBUTION_ITEM_FAILURE_REASON]"));
    co_return false;
  }
  // An id above 0 means that a partner shares the garden, so no question is asked. Otherwise the
  // player has to say yes, and any other answer gives false.
  if (garden->shareUserId > 0) co_return true;
  co_return (
      co_await CommonDialogFactory::CreateConfirm(Text("[BUY_DISTRIBUTION_ITEM_WITHOUT_TARGET_CONFIRM_CONTENT]")))
      .IsYes();
}

}  // namespace velmora::ShopUtil
