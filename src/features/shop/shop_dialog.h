// The shop.
#pragma once

#include <vector>

#include "master/enums/shop.h"
#include "master/tables/shop.h"
#include "records/user/progress.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ShopDialogRequest : GenericDialogParamBase {
  std::vector<UserRisingPurchaseHistoryInfo> userRisingPurchaseHistoryList;
  std::vector<ShopItemPurchaseHistoryMI> shopItemPurchaseHistoryList;
  ShopTabType tabType = ShopTabType::Orb;
  int64_t focusedShopItemId = 0;
  bool isOpenWithVipDialog = false;
};

struct ShopDialogResponse {};

// The rising-price tab's rows: the fertilizer at its rising price on top, then the goods of the tab.
namespace ShopRowHeights {
inline constexpr float RISING_PURCHASE_FERTILIZER_ROW_HEIGHT = 541;
inline constexpr float RISING_PURCHASE_SHOP_ITEM_ROW_HEIGHT = 397;

// The height of the tab's row at that index.
float RisingPurchaseRowHeight(int index);
}  // namespace ShopRowHeights

namespace ShopDialogFactory {
Observable<ShopDialogResponse> Create(ShopDialogRequest request);
}

}  // namespace velmora
