// Chooses a parting present, or none. No when it is closed without a choice.
#pragma once

#include <string>
#include <vector>

#include "master/tables/shop.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct ShopItemMB;

struct WithdrawPresentDialogRequest : GenericDialogParamBase {
  std::vector<ShopItemPurchaseHistoryMI> shopItemPurchaseHistoryList;
  std::string shareUserName;
  std::vector<const ShopItemMB*> selectablePairWithdrawPresentShopItemList;
};

struct WithdrawPresentDialogResponse : CommonDialogResponse {
  int64_t presentShopItemId = 0;  // 0 for no present.
};

namespace WithdrawPresentDialogFactory {
Observable<WithdrawPresentDialogResponse> Create(WithdrawPresentDialogRequest request);
}

}  // namespace velmora
