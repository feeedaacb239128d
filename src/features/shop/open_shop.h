// The ways into the shop: on a tab, or on the goods that hold a wanted item. Each emits when the shop has closed.
#pragma once

#include "features/shop/shop_dialog.h"
#include "master/item.h"

namespace velmora {

struct ShopItemMB;

namespace ShopUtil {

// With the purchase histories that the shop needs.
Observable<ShopDialogRequest> GetShopDialogRequestObservable(ShopTabType tabType);

Observable<ShopDialogResponse> GetHistoryAndOpenDialogObservable(ShopTabType tabType);
Observable<ShopDialogResponse> OpenShopWithVipDialogObservable(ShopTabType tabType);

// On the first goods that hold the item, or without an id any of its type. The tab is for when none are on sale.
Observable<ShopDialogResponse> OpenShopDialogObservable(ItemType itemType, std::optional<int64_t> itemId,
                                                        ShopTabType defaultTabType);
Observable<ShopDialogResponse> OpenShopDialogObservable(ItemType itemType, ShopTabType defaultTabType);
Observable<ShopDialogResponse> OpenShopDialogObservable(PropertyType property, ShopTabType defaultTabType);

Observable<ShopDialogResponse> OpenOrbShopDialogObservable();
Observable<ShopDialogResponse> OpenCoinShopDialogObservable();
Observable<ShopDialogResponse> OpenMatchingCardShopDialogObservable();
Observable<ShopDialogResponse> OpenSuperMatchingCardShopDialogObservable();
Observable<ShopDialogResponse> OpenBoostTicketShopDialogObservable();
Observable<ShopDialogResponse> OpenEmblemShopDialogObservable(PropertyType emblem);
Observable<ShopDialogResponse> OpenGachaTicketShopDialogObservable();
Observable<ShopDialogResponse> OpenStampShopDialogObservable();
Observable<ShopDialogResponse> OpenMaterialShopDialogObservable(int64_t materialId);

// Whether a purchase may go on. Goods for a partner need their garden, and the player's consent if the partner has
// left.
Observable<bool> ExistsTargetUserGardenObservable(const ShopItemMB* shopItem, int64_t targetUserGardenId);

}  // namespace ShopUtil
}  // namespace velmora
