/*
 * Weighs a draw's cost against what the player holds. `CanPay` first turns away the kinds of item
 * that cannot pay, then follows one branch each for tickets, orbs and properties. The checks only
 * read the user's data and take the time as an argument, so asking does not spend anything.
 */
#include "rules/gacha_cost.h"

#include <algorithm>

#include "master/constants/shop.h"
#include "rules/item.h"

namespace velmora::GachaCostUtil {

bool IsPayableIn(ItemType itemType) {
  switch (itemType) {
    case ItemType::Currency:
    case ItemType::Property:
    case ItemType::GachaTicket: return true;
    // These are named rather than left to a `default`, so that a compiler which warns about
    // unhandled enumerators points here when a kind is added.
    case ItemType::Seed:
    case ItemType::Crop:
    case ItemType::Fertilizer:
    case ItemType::Obje:
    case ItemType::Material:
    case ItemType::AvatarEquipment:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  return false;
}

CurrencyConsumeType OrbsTaken(const ItemMI& cost) {
  return ItemUtil::IsPaidOrbs(cost) ? CurrencyConsumeType::Paid : CurrencyConsumeType::FreeAndPaid;
}

bool CanPayWith(const UserGachaTicketInfo& ticket, const ItemMI& cost, DateTime now) {
  return ItemUtil::IsRunning(ticket, now) && ticket.num >= cost.num;
}

bool CanPay(const UserDataInfo& data, const ItemMI& cost, DateTime now) {
  if (!IsPayableIn(cost.itemType)) return false;
  if (cost.itemType == ItemType::GachaTicket) {
    // A single ticket has to cover the cost: two running tickets of 3 each do not pay for a cost
    // of 5.
    return std::ranges::any_of(data.userGachaTicketList,
                               [&](const UserGachaTicketInfo& ticket) { return CanPayWith(ticket, cost, now); });
  }
  if (cost.itemType == ItemType::Currency) {
    const UserCurrencyInfo orbs = data.userCurrency.value_or(UserCurrencyInfo{});
    return (OrbsTaken(cost) == CurrencyConsumeType::Paid ? orbs.paid : orbs.total()) >= cost.num;
  }
  return ItemUtil::GetPossessionNum(data, static_cast<PropertyType>(cost.itemId)) >= cost.num;
}

bool IsBelowDrawLimit(int drawnNum, int limitCount) { return limitCount < 1 || drawnNum < limitCount; }

bool IsTradedForRoyalTokens(DateTime openingStartDate, DateTime now) {
  return openingStartDate <= now.AddMonths(-ConstRoyalToken::DisplayableMonthAgo());
}

}  // namespace velmora::GachaCostUtil
