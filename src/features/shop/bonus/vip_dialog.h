// Lists the VIP levels and what each brings.
#pragma once

#include <vector>

#include "master/tables/shop.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct VipDialogRequest : GenericDialogParamBase {};

struct VipDialogResponse {
  std::vector<ShopItemPurchaseHistoryMI> shopItemPurchaseHistoryList;  // As the dialog last knew it.
};

namespace VipDialogFactory {
Observable<VipDialogResponse> Create(VipDialogRequest request);
}

}  // namespace velmora
