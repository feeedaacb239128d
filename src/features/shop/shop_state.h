// What the shop lists on each tab, how far the player stands from the next VIP level, and what a number of goods
// costs: functions of the user data and the master rows.
#pragma once

#include <optional>

#include "master/tables/shop.h"
#include "rules/player_state.h"
#include "rules/shop.h"

namespace velmora::ShopState {

using ShopUtil::PurchaseHistory;
using ShopUtil::ShopItemList;

// Open to the player: its condition holds, and it has no open condition or one of a task of their own garden
// that they have completed.
bool IsValid(const PlayerState& player, const ShopItemMB& shopItem);
// Goods bought up once and for all leave the shop.
bool IsShown(const ShopItemMB& shopItem, const PurchaseHistory& history);
// Goods that hand out a pack count as bought once the pack is held.
bool CanStillBuy(const UserDataInfo& data, const ShopItemMB& shopItem, const PurchaseHistory& history);
// The rows of a tab in display order: with `sortsPurchased`, what can still be bought comes first.
ShopItemList GetTabRows(const PlayerState& player, ShopTabType tab, const PurchaseHistory& history,
                        bool sortsPurchased);

struct VipProgress {
  int level = 0;
  std::optional<int> remainingOrbs;  // To the next level; none at the last.
  float fill = 0;                    // Of the bar, from 0 to 1.
};
VipProgress GetVipProgress(const UserDataInfo& data);

// What the player holds of a currency; royal tokens count as none.
int GetHeldAmount(const UserDataInfo& data, ShopItemCurrencyType currency);

// The price of `num` more purchases of a group whose price rises, after `purchasedNum` today.
int GetTierTotalPrice(RisingPurchaseTableGroupType group, int purchasedNum, int num);
// The most that `held` pays for within the day's `limit`.
int GetTierMaxBuyNum(RisingPurchaseTableGroupType group, int purchasedNum, int limit, int held);
// The day's limit at a VIP level: fertilizer by its own number, every other group by the coins'.
int GetTierLimit(RisingPurchaseTableGroupType group, int vipLevel);
// Whether a level above the player's allows more than `limit`.
bool HasHigherLimit(RisingPurchaseTableGroupType group, int limit);

}  // namespace velmora::ShopState
