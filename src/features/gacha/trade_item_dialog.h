// Confirms a trade. It trades nothing itself.
#pragma once

#include <vector>

#include "master/enums/shop.h"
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

struct AvatarEquipmentMB;

// What one item costs in points or tokens; a grade without a price costs 0.
int GetRequiredCost(const AvatarEquipmentMB& avatarEquipment, TradeItemCostType costType);
// Which of the two royal tokens pays for it.
ShopItemCurrencyType RoyalTokenCurrencyOf(const AvatarEquipmentMB& avatarEquipment);
PropertyType RoyalTokenPropertyOf(const AvatarEquipmentMB& avatarEquipment);

namespace TradeItemDialogFactory {
Observable<TradeItemDialogResponse> Create(TradeItemDialogRequest request);
}

}  // namespace velmora
