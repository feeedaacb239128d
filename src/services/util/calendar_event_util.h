// The couple's calendar as the player reads it: local dates, countdowns, titles, and the badge for presents to send.
#pragma once

#include <functional>
#include <string>

#include "rules/shop.h"

namespace velmora {

namespace CalendarEventUtil {

// Abroad, the calendar's day is shifted by the minutes that the user registered with.
DateTime ConvertToLocalDate(DateTime serverDate);
DateTime ConvertToServerDate(DateTime localDate);
// The player's own calendar day of a server date, and whether it is the player's today.
DateTime LocalDay(DateTime serverDate);
bool IsLocalToday(DateTime serverDate);
// The days until a local date: 0 on the day, and negative after it.
int GetCountdownNum(DateTime eventDate);

// Brings the stored list of events for which a present can be sent up to date. It never throws; `addLogAction` is told
// how far it came, for the report of a failed login.
void RefreshBadgePrefs(const std::function<void(std::string_view label)>& addLogAction = {});

// The months that a monthly event will have counted at its next date; empty for any other.
std::string ConvertElapsedDurationText(const UserCalendarEventInfo& userEvent);
// The title or the description, with those months filled in.
std::string ConvertElapsedDurationText(const UserCalendarEventInfo& userEvent, bool isTitle);
std::string ConvertedElapsedMonthsText(std::string_view text, const UserCalendarEventInfo& userEvent);

}  // namespace CalendarEventUtil

namespace ShopUtil {

// By the purchases that the device has stored.
ShopItemList GetBuyableCalendarEventShopItemList(const UserCalendarEventInfo& userCalendarEvent);

}  // namespace ShopUtil

}  // namespace velmora
