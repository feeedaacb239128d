// What pays for a gacha draw, as the option's cost names it: orbs, a property or a gacha ticket; how many draws an
// option allows; and which past boxes royal tokens buy from. The app greys a draw, asks for what is missing and lists
// the boxes by these rules, and the development server takes the payment and the trade by them.
#pragma once

#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora::GachaCostUtil {

// Orbs, any property, or gacha tickets; no other kind of item pays for a draw.
bool IsPayableIn(ItemType itemType);
// A cost in orbs takes the paid ones alone when it names them, and else free and paid alike.
CurrencyConsumeType OrbsTaken(const ItemMI& cost);
// A ticket pays while it runs (`ItemUtil::IsRunning`) and holds the cost's count.
bool CanPayWith(const UserGachaTicketInfo& ticket, const ItemMI& cost, DateTime now);
// Whether the player holds what a draw costs: the orbs it takes, the property's count, or one ticket that can pay.
bool CanPay(const UserDataInfo& data, const ItemMI& cost, DateTime now);

// A limit below 1 is none: the count drawn, today's or ever, stays below the limit.
bool IsBelowDrawLimit(int drawnNum, int limitCount);
// A box whose opening started `ConstRoyalToken::DisplayableMonthAgo` calendar months before now or earlier; one
// without a start date started at the epoch.
bool IsTradedForRoyalTokens(DateTime openingStartDate, DateTime now);

}  // namespace velmora::GachaCostUtil
