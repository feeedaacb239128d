// Asks how many of an item to buy. It buys nothing itself.
#pragma once

#include <vector>

#include "master/tables/shop.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct RisingPurchaseTableMB;
struct ShopItemMB;

struct BuyItemDialogRequest : GenericDialogParamBase {
  const ShopItemMB* shopItem = nullptr;
  const RisingPurchaseTableMB* risingPurchaseItem = nullptr;  // For an item whose price rises with each purchase.
  int purchaseCount = 0;                                      // Of that item, so far.
  int64_t shareUserId = 0;                                    // For whom a ticket is bought.
  int buyNum = 1;
  std::vector<ShopItemPurchaseHistoryMI> shopItemPurchaseHistoryList;
};

struct BuyItemDialogResponse {
  int num = 0;  // 0 when the dialog was closed.
};

namespace BuyItemDialogFactory {
Observable<BuyItemDialogResponse> CreateBuyItem(BuyItemDialogRequest request);
Observable<BuyItemDialogResponse> CreateBuyGachaTicket(BuyItemDialogRequest request);
}  // namespace BuyItemDialogFactory

}  // namespace velmora
