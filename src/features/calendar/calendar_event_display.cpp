/*
 * Derives what the calendar shows about an event from its record, its master row when it has one,
 * and the player's local day. The countdown is worked out from the next date on each call and
 * decides both the wording of the title line and the sorting. ListedEvents first narrows the
 * events to one partner and sorts them, and FixedTopEvent then picks from such a list. The present
 * badges are ids kept in local preferences: PruneBadges trims them and ShowsPresentBadge reads
 * them.
 */
#include "features/calendar/calendar_event_display.h"

#include <algorithm>

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/context/locale/text.h"
#include "services/util/calendar_event_util.h"
#include "services/util/text_util.h"

namespace velmora::CalendarEventDisplay {
namespace {

constexpr const auto& kBadgeIds = LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList;

const CalendarEventMB* RowOf(const UserCalendarEventInfo& event) {
  return GetMasterOf<CalendarEventMB>().Get(event.calendarEventId);
}

bool IsSpecial(const UserCalendarEventInfo& event) {
  const CalendarEventMB* row = RowOf(event);
  // An event without a master row counts as not special.
  return row && row->isSpecial;
}

}  // namespace

int64_t ShareTarget(const UserCalendarEventInfo& event) {
  // The master row outranks the record: with isShare off the answer is 0 even if the event carries
  // a shareUserId.
  if (const CalendarEventMB* row = RowOf(event)) return row->isShare ? event.shareUserId : 0;
  return event.shareUserId >= 1 ? event.shareUserId : 0;
}

int64_t EventGardenId(const UserDataInfo& data, const UserCalendarEventInfo& event) {
  const int64_t target = ShareTarget(event);
  const UserGardenInfo* garden =
      target == 0 ? GardenUtil::FindOwnGarden(data) : GardenUtil::FindGardenSharedWith(data, target);
  return garden ? garden->id : 0;
}

int Countdown(const UserCalendarEventInfo& event) {
  return CalendarEventUtil::GetCountdownNum(CalendarEventUtil::ConvertToLocalDate(event.nextEventDate));
}

std::string CountdownFigure(int countdown) {
  return IsTheDay(countdown) ? Text("[CALENDAR_EVENT_COUNTDOWN_TODAY]") : std::to_string(std::abs(countdown));
}

Observable<std::string> TitleLine(UserCalendarEventInfo event, std::string key) {
  // The event and the key are taken by value, so they stay alive in the coroutine while the names
  // are looked up.
  const std::string title = co_await TextUtil::ReplaceNameObservable(
      CalendarEventUtil::ConvertElapsedDurationText(event, true), event.shareUserId);
  co_return Text(key, title);
}

Observable<std::string> CountdownTitleLine(UserCalendarEventInfo event) {
  // Read before the event is moved into TitleLine; afterwards its dates could no longer be relied
  // on.
  const bool isPast = IsPast(Countdown(event));
  return TitleLine(std::move(event), isPast ? "[CALENDAR_EVENT_AFTER]" : "[CALENDAR_EVENT_UNTIL]");
}

std::vector<UserCalendarEventInfo> ListedEvents(std::vector<UserCalendarEventInfo> events, int64_t partnerId) {
  std::erase_if(events, [&](const UserCalendarEventInfo& event) {
    return event.shareUserId != 0 && event.shareUserId != partnerId;
  });
  const auto key = [](const UserCalendarEventInfo& event) {
    const int countdown = Countdown(event);
    // False sorts before true, so coming events precede past ones. Countdowns 5, -3, 0 and -10
    // come out as 0, 5, -10, -3. On the same day, events with a calendarEventId of 1 or more go
    // first, then the lower id.
    return std::tuple(IsPast(countdown), countdown, event.calendarEventId < 1, event.id);
  };
  std::ranges::stable_sort(events, {}, key);
  return events;
}

std::optional<UserCalendarEventInfo> FixedTopEvent(const std::vector<UserCalendarEventInfo>& listed) {
  std::vector<UserCalendarEventInfo> fixed =
      Filter(listed, [](const UserCalendarEventInfo& event) { return event.isFixedTop; });
  if (fixed.empty()) return std::nullopt;
  const auto key = [](const UserCalendarEventInfo& event) {
    const int countdown = Countdown(event);
    // Special events win a tie on the same day. Further ties keep the order of `listed`, because
    // the sort is stable.
    return std::tuple(IsPast(countdown), countdown, !IsSpecial(event));
  };
  std::ranges::stable_sort(fixed, {}, key);
  return fixed.front();
}

void PruneBadges(const std::vector<UserCalendarEventInfo>& events) {
  const DateTime dayAgo = QenEnv::Now().AddDays(-1);
  for (const int64_t id : kBadgeIds.Get()) {
    // An id that is not found in `events` loses its badge, so pass the whole list here: one
    // narrowed by ListedEvents would also drop the badges of events shared with other partners.
    const UserCalendarEventInfo* event = FindBy(events, &UserCalendarEventInfo::id, id);
    if (!event || event->nextEventDate < dayAgo) kBadgeIds.Remove(id);
  }
}

bool ShowsPresentBadge(const UserCalendarEventInfo& event) {
  return Contains(kBadgeIds.Get(), event.id) && CalendarEventUtil::IsLocalToday(event.nextEventDate);
}

}  // namespace velmora::CalendarEventDisplay
