// The purchases made in the calendar-event shop, as the server last reported them.
#pragma once

#include "master/tables/shop.h"
#include "prefs/json_key.h"

namespace velmora::LocalPrefsUtil::CalendarEvent {

inline constexpr JsonListKey<ShopItemPurchaseHistoryMI> CalendarEventShopItemPurchaseHistoryList{
    "calendarEvent/calendarEventShopItemPurchaseHistoryList"};

}  // namespace velmora::LocalPrefsUtil::CalendarEvent
