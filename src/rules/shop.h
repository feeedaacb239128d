// What is on sale for a player, what they can pay for, what the shop buys back, and how prices and VIP levels rise.
#pragma once

#include <vector>

#include "master/tables/bonus.h"
#include "master/tables/shop.h"
#include "rules/player_state.h"

namespace velmora::ShopUtil {

using ShopItemList = std::vector<const ShopItemMB*>;
using PurchaseHistory = std::vector<ShopItemPurchaseHistoryMI>;

bool IsOpened(const UserDataInfo& data);
// In table order. Goods that are sold out for a day, week or month stay listed.
ShopItemList GetBuyableShopItemList(const PlayerState& player, const PurchaseHistory& history);
// Whether the shop is open and has the item among its goods, sold out or not.
bool CanGetFromShop(const PlayerState& player, ItemType itemType, int64_t itemId);
// In display order.
ShopItemList GetBuyableCalendarEventShopItemList(const UserCalendarEventInfo& userCalendarEvent,
                                                 const PurchaseHistory& history, DateTime now = QenEnv::Now());
// The parting gifts that the completed tasks have opened, in display order.
ShopItemList GetPairWithdrawPresentShopItemList(const PlayerState& player,
                                                const std::vector<UserTaskInfo>& userTaskList,
                                                const PurchaseHistory& history);

// Whether the shop's own tabs offer the row now: its user condition holds, and it has no open condition or is opened by
// a completed task of the player's own (one of a pair opens nothing here) with no sale period. A timed offer, or one
// opened any other way, is never on sale in the shop, whatever the buyable list above may show elsewhere.
bool IsOnSaleInShop(const PlayerState& player, const ShopItemMB& shopItem);

// The charge bonus that runs now, from its start up to, not including, its end: the first in table order. The shop's
// bonus window shows it and the development server counts a charge towards it.
bool IsRunning(const ChargeBonusMB& bonus, DateTime now = QenEnv::Now());
const ChargeBonusMB* FindRunningChargeBonus(DateTime now = QenEnv::Now());

bool IsEnoughCurrency(const UserDataInfo& data, const ShopItemMB& shopItem);
int64_t GetPurchasedNum(const ShopItemMB& shopItem, const PurchaseHistory& history);
bool IsBuyTimesValid(const ShopItemMB& shopItem, const PurchaseHistory& history);
bool CanBuy(const UserDataInfo& data, const ShopItemMB& shopItem, const PurchaseHistory& history);

// Coins for one unit of a held item sold back: a crop by its quality, a fertilizer or a material by its price; 0 for
// any other kind, seeds among them, which the shop does not buy back.
int GetUnitSalePrice(const UserItemInfo& userItem);
// The unit prices times the counts.
int GetSalePrice(const std::vector<UserItemPtr>& userItemList);
// What a sale at the doubled price multiplies the coins by.
inline constexpr int kDoublePriceFactor = 2;

bool IsGachaTicket(const ShopItemMB& shopItem);
bool IsSetItem(const ShopItemMB& shopItem);

// The step of a price ladder that covers the next purchase; null past its top.
const RisingPurchaseTableMB* FindRisingPurchase(RisingPurchaseTableGroupType group, int purchasedNum);

// How often a day the group can be bought at that VIP level.
int GetRisingPurchaseLimit(RisingPurchaseTableGroupType group, int vipLevel);

// The highest level whose paid orbs the total reaches; 0 below every row.
int GetVipLevel(int totalPaidUntilNow);

// Whether the paid orbs of these goods reach the next VIP level.
bool IsVipLevelUp(const UserDataInfo& data, const ShopItemMB& shopItem);

}  // namespace velmora::ShopUtil
