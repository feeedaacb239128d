/*
 * Computes when a calendar reminder is due and composes its text. The message builds the title,
 * looks up the partner, may swap the title for a fixed one, and then fills the shared or the
 * individual template. The partner's data thus bears on both the masking and the template.
 */
#include "services/util/reminders/calendar_reminder.h"

#include "base/string_util.h"
#include "master/constants/chat.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/core_hooks.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "services/util/text_util.h"

namespace velmora::CalendarReminder {
namespace {

bool IsShared(const UserCalendarEventInfo& event) {
  // The master row decides when there is one; otherwise a partner's id on the event marks it as
  // shared.
  const CalendarEventMB* row = GetMasterOf<CalendarEventMB>().Get(event.calendarEventId);
  return row ? row->isShare : event.shareUserId > 0;
}

Observable<std::optional<UserDetailInfo>> FetchPartner(int64_t shareUserId) {
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  // Only a user with whom a garden is shared now is fetched; for others the result is empty
  // without a request.
  if (shareUserId < 1 || std::ranges::count(gardens, shareUserId, &UserGardenInfo::shareUserId) == 0)
    co_return std::nullopt;
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId);
  co_return partner ? partner->userDetail : std::nullopt;
}

Observable<std::string> Title(const UserCalendarEventInfo& event) {
  return TextUtil::ReplaceNameObservable(CalendarEventUtil::ConvertElapsedDurationText(event, true), event.shareUserId);
}

bool IsTitleHidden(const UserCalendarEventInfo& event, bool isShareUserAgeVerified) {
  return CoreHooks().isCalendarEntryMasked(event, isShareUserAgeVerified);
}

std::string IntervalText(const UserCalendarEventInfo& event) {
  return TextUtil::GetPushNotificationIntervalText(event.notificationIntervalType, event.notificationIntervalValue);
}

}  // namespace

DateTime DueTime(const UserCalendarEventInfo& event) {
  return DateTimeExtends::SubtractInterval(event.nextEventDate, event.notificationIntervalType,
                                           event.notificationIntervalValue);
}

// Taken by value because the body goes on after each wait, when the caller's event may be gone.
Observable<std::string> Message(UserCalendarEventInfo event) {
  std::string title = co_await Title(event);
  const auto partner = co_await FetchPartner(event.shareUserId);
  // No partner counts as not verified.
  if (IsTitleHidden(event, partner && partner->certImageStatusType == CertImageStatusType::DoneOK))
    title = Text("[EVENT_2]");

  // Without a partner to name, a shared event is announced like the player's own.
  if (partner && IsShared(event)) {
    // The words fill the template by position: name, title and interval here, title and interval
    // below.
    co_return StringUtil::ReplaceDefinedWords(ConstCalendarEvent::LocalPushNotificationMessageShare(),
                                              {partner->name, title, IntervalText(event)});
  }
  co_return StringUtil::ReplaceDefinedWords(ConstCalendarEvent::LocalPushNotificationMessageIndividual(),
                                            {title, IntervalText(event)});
}

}  // namespace velmora::CalendarReminder
