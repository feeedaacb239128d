// The shop.
#pragma once

#include <vector>

#include "master/enums/shop.h"
#include "master/tables/shop.h"
#include "server/records/user/progress.h"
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

namespace ShopDialogFactory {
Observable<ShopDialogResponse> Create(ShopDialogRequest request);
}

}  // namespace velmora
