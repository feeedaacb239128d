/*
 * Works out the player's local calendar days, the months an event has counted, and which events
 * deserve the present badge. Server dates pass through one day shift before days are compared, so
 * countdowns and badges change at the player's midnight. The badge refresh first removes stored
 * ids that no longer qualify, then adds events that do, and both passes ask the shop rules whether
 * a present can still be bought. The texts look up the event's master row, find the date it counts
 * from, and put the number of months into the title or description.
 */
#include "services/util/calendar_event_util.h"

#include "base/format.h"
#include "base/lists.h"
#include "master/constants/chat.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "prefs/badge.h"
#include "prefs/calendar_event.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "services/util/text_util.h"

namespace velmora {

// Supplies the purchase history stored on the device to the overload that holds the rule.
ShopUtil::ShopItemList ShopUtil::GetBuyableCalendarEventShopItemList(const UserCalendarEventInfo& userCalendarEvent) {
  return GetBuyableCalendarEventShopItemList(
      userCalendarEvent, LocalPrefsUtil::CalendarEvent::CalendarEventShopItemPurchaseHistoryList.Get());
}

namespace CalendarEventUtil {

using ApplicationContext::UserData;

namespace {

constexpr int kMonthsPerYear = 12;
// A reference to the stored key under a shorter name, so Add and Remove below change the stored
// list itself.
constexpr const auto& kBadgeIds = LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList;

// The user record is read only outside the Japanese version, since the conditional evaluates just
// the branch it takes.
TimeSpan DayShift() {
  return TimeSpan::FromMinutes(
      AgeVerificationUtil::IsJapaneseVersion() ? 0 : UserData().user.value().dateSwitchReferenceMinute);
}

const CalendarEventMB* RowOf(const UserCalendarEventInfo& userEvent) {
  return GetMasterOf<CalendarEventMB>().Get(userEvent.calendarEventId);
}

// Accepts null, so callers can pass the result of RowOf unchecked.
bool IsMonthly(const CalendarEventMB* row) { return row && row->referenceDateIntervalType == IntervalType::Months; }

bool HasBuyablePresent(const UserCalendarEventInfo& userEvent) {
  return !ShopUtil::GetBuyableCalendarEventShopItemList(userEvent).empty();
}

// Reports each point that the refresh passes, by its number in the login's error reports.
using Trace = std::function<void(int point)>;

// Decides whether a stored id stays. It stays on the event's local day while a present can be
// bought.
bool KeepsBadge(int64_t userEventId, const Trace& trace) {
  trace(2);
  const UserCalendarEventInfo* userEvent =
      FindBy(UserData().userCalendarEventList, &UserCalendarEventInfo::id, userEventId);
  trace(3);
  // An id with no event in the user data, or whose event has no calendar id, is left in the list.
  if (!userEvent || userEvent->calendarEventId == 0) return true;
  trace(4);
  // The countdown expects a local date, so the server's date is converted first; passing it
  // directly would apply the shift to only one side.
  const int countdown = GetCountdownNum(ConvertToLocalDate(userEvent->nextEventDate));
  trace(5);
  if (countdown != 0) {
    trace(6);
    return false;
  }
  trace(7);
  const CalendarEventMB* row = RowOf(*userEvent);
  trace(8);
  if (!row || row->firstShopItemIdList.empty()) {
    trace(9);
    return false;
  }
  trace(10);
  if (HasBuyablePresent(*userEvent)) return true;
  trace(11);
  return false;
}

// Decides whether an event's id is to be added. The shop lookup comes last and runs only when the
// row offers something for the event's present stage.
bool EarnsBadge(const UserCalendarEventInfo& userEvent, const Trace& trace) {
  const DateTime today = LocalDay(QenEnv::Now());
  trace(13);
  // Whole days are compared, so an event dated earlier today still counts.
  if (LocalDay(userEvent.nextEventDate) < today) return false;
  trace(14);
  if (kBadgeIds.Contains(userEvent.id)) return false;
  trace(15);
  const CalendarEventMB* row = RowOf(userEvent);
  trace(16);
  if (!row) return false;
  const bool wasBoughtFrom = DateTimeUtil::IsSet(userEvent.shopItemPurchaseTime);
  const bool offersFirst = !wasBoughtFrom && !row->firstShopItemIdList.empty();
  trace(17);
  // After a purchase the later items count from the next local day on: bought on the 10th, the
  // event earns nothing more on the 10th and can earn the badge again on the 11th.
  const bool offersLater =
      wasBoughtFrom && LocalDay(userEvent.shopItemPurchaseTime) < today && !row->secondOrLaterShopItemIdList.empty();
  trace(18);
  return (offersFirst || offersLater) && HasBuyablePresent(userEvent);
}

// The date from which months are counted. An unshared event looks for the garden whose partner id
// is 0, a shared one for the garden with that partner. The result is empty when no such garden
// exists, or when a coupling date is asked for without a partner or an anniversary event.
std::optional<DateTime> ReferenceDate(const UserCalendarEventInfo& userEvent, const CalendarEventMB& row) {
  const int64_t partnerId = row.isShare ? userEvent.shareUserId : 0;
  const UserGardenInfo* garden = FindBy(UserData().userGardenList, &UserGardenInfo::shareUserId, partnerId);
  if (!garden) return std::nullopt;
  if (row.referenceDateType != ReferenceDateType::Coupling) return garden->createAt;

  const auto* anniversary = FindBy(UserData().userCalendarEventList, &UserCalendarEventInfo::calendarEventId,
                                   ConstCalendarEvent::CoupleCalendarEventId());
  if (partnerId == 0 || !anniversary) return std::nullopt;
  return anniversary->eventDate;
}

}  // namespace

DateTime ConvertToLocalDate(DateTime serverDate) { return serverDate - DayShift(); }

DateTime ConvertToServerDate(DateTime localDate) { return localDate + DayShift(); }

DateTime LocalDay(DateTime serverDate) { return ConvertToLocalDate(serverDate).Date(); }

bool IsLocalToday(DateTime serverDate) { return LocalDay(serverDate) == LocalDay(QenEnv::Now()); }

// Counts a started day as a whole one. For an event at midnight, 15:00 on the day before leaves 9
// hours, giving 0 + 1 = 1; at 15:00 on the day itself the rest is negative, nothing is added and
// the result is 0.
int GetCountdownNum(DateTime eventDate) {
  const TimeSpan left = eventDate - ConvertToLocalDate(QenEnv::Now());
  return left.Days() + (left > TimeSpan() ? 1 : 0);
}

// Points 2 to 11 repeat for each stored id and 13 to 18 for each event, so the last number logged
// before 99 shows the step that failed. Keep the numbers stable when adding steps, as the reports
// are read by them.
void RefreshBadgePrefs(const std::function<void(std::string_view label)>& addLogAction) {
  const Trace trace = [&](int point) {
    if (addLogAction) addLogAction(Format("[{0}]RefreshBadgePrefs", point));
  };
  try {
    trace(1);
    // Removal runs before adding because EarnsBadge skips the ids that are still stored.
    for (const int64_t id : kBadgeIds.Get()) {
      if (!KeepsBadge(id, trace)) kBadgeIds.Remove(id);
    }
    trace(12);
    for (const UserCalendarEventInfo& userEvent : UserData().userCalendarEventList) {
      if (EarnsBadge(userEvent, trace)) kBadgeIds.Add(userEvent.id);
    }
    trace(19);
  } catch (const std::exception& error) {
    if (addLogAction) addLogAction(Format("[99]RefreshBadgePrefs Error:{0}", error.what()));
  }
}

std::string ConvertElapsedDurationText(const UserCalendarEventInfo& userEvent) {
  const CalendarEventMB* row = RowOf(userEvent);
  const std::optional<DateTime> since = IsMonthly(row) ? ReferenceDate(userEvent, *row) : std::nullopt;
  if (!since) return "";
  const DateTime next = userEvent.nextEventDate;
  // Days of the month play no part. From November 2023 to February 2025 this gives 2 * 12 + 2 - 11
  // = 15.
  return ToString((next.Year() - since->Year()) * kMonthsPerYear + next.Month() - since->Month());
}

std::string ConvertElapsedDurationText(const UserCalendarEventInfo& userEvent, bool isTitle) {
  const CalendarEventMB* row = RowOf(userEvent);
  const bool isMasterText = row && ConstCalendarEvent::IsUseMasterEventDetail() > 0;
  // The event's own text is also the fallback when it has no master row, whatever the constant
  // says.
  const std::string text =
      isMasterText ? (isTitle ? row->title : row->description) : (isTitle ? userEvent.title : userEvent.description);
  return IsMonthly(row) ? ConvertedElapsedMonthsText(text, userEvent) : text;
}

std::string ConvertedElapsedMonthsText(std::string_view text, const UserCalendarEventInfo& userEvent) {
  return TextUtil::ReplaceElapsedMonthsText(text, ConvertElapsedDurationText(userEvent));
}

}  // namespace CalendarEventUtil

}  // namespace velmora
