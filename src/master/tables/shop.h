// The master tables of the shop, rising prices and VIP levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/describe.h"
#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

struct ShopItemConditionToOpenMI {
  ShopItemConditionToOpenType type{};
  int64_t value = 0;
  int32_t maxNumAtOnce = 0;
  int32_t sortOrder = 0;
  int32_t timeSaleSeconds = 0;  // Above 0, the length of a sale that the condition starts.
  VELMORA_FIELDS(type, value, maxNumAtOnce, sortOrder, timeSaleSeconds)
};

struct ShopItemMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/shopItem"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  ShopItemCategoryType category{};
  ShopItemCurrencyType currencyType{};
  int32_t price = 0;
  int32_t limitTimes = 0;
  ShopItemLimitType limitType{};
  std::optional<ShopItemConditionToOpenMI> conditionToOpen;
  int64_t conditionId = 0;
  int32_t maxNumAtOnce = 0;
  int32_t sortOrder = 0;
  std::vector<DistributionItemMI> itemList;
  ShopTabType tabType{};
  int64_t iconId = 0;  // 0 or less shows the first item's icon.
  int32_t salePercent = 0;
  VELMORA_FIELDS(id, name, description, category, currencyType, price, limitTimes, limitType, conditionToOpen,
                 conditionId, maxNumAtOnce, sortOrder, itemList, tabType, iconId, salePercent)
};

// The units bought in the current limit period.
struct ShopItemPurchaseHistoryMI {
  int64_t shopItemId = 0;
  int64_t num = 0;
  VELMORA_FIELDS(shopItemId, num)
};

// One stack of items to sell.
struct ShopSellSetMI {
  int64_t userItemId = 0;
  ItemType itemType{};
  int32_t num = 0;
  int64_t ownerUserId = 0;
  VELMORA_FIELDS(userItemId, itemType, num, ownerUserId)
};

// One price tier of a good whose price rises with each purchase.
struct RisingPurchaseTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/risingPurchaseTable"};

  int64_t id = 0;
  RisingPurchaseTableGroupType groupId{};
  LocalizedText name;
  std::string description;
  std::vector<ItemMI> itemList;
  ShopItemCurrencyType currencyType{};
  int32_t price = 0;
  int32_t count = 0;  // The last purchase of the period, counted from 1, that the tier covers.
  VELMORA_FIELDS(id, groupId, name, description, itemList, currencyType, price, count)
};

struct VipBonusMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/vipBonus"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  // One text for every language, shown as it stands.
  std::string descriptionVipUp;
  int32_t level = 0;
  int32_t orbNum = 0;  // Paid orbs to have bought.
  int64_t specialItemSetId = 0;
  int32_t presentLimit = 0;
  int32_t fertilizerPurchaseLimitNum = 0;
  int32_t coinPurchaseLimitNum = 0;
  int32_t materialPurchaseLimitNum = 0;
  int32_t fashionContestPointBonus = 0;
  int32_t gardenRefreshTime = 0;
  int32_t battlePurchaseLimitNum = 0;
  int32_t oshamasPointBonus = 0;
  VELMORA_FIELDS(id, name, description, descriptionVipUp, level, orbNum, specialItemSetId, presentLimit,
                 fertilizerPurchaseLimitNum, coinPurchaseLimitNum, materialPurchaseLimitNum, fashionContestPointBonus,
                 gardenRefreshTime, battlePurchaseLimitNum, oshamasPointBonus)
};

}  // namespace velmora
