// Confirms a trade. It trades nothing itself.
#pragma once

#include <vector>

#include "master/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class TradeItemCostType { GachaPoint, RoyalToken };

struct TradeItemDialogRequest : GenericDialogParamBase {
  std::vector<ItemMI> itemList;
  TradeItemCostType costType{};
};

struct TradeItemDialogResponse {
  bool isOK = false;
};

namespace TradeItemDialogFactory {
Observable<TradeItemDialogResponse> Create(TradeItemDialogRequest request);
}

}  // namespace velmora
