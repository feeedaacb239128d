// The developer tool of the calendar: today's events queued as notices.
#include "features/calendar/calendar_event_detail_dialog.h"
#include "records/qen_env.h"
#include "rules/game_calendar.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"

namespace velmora::DebugActionSets {
namespace {

void QueueTodaysEvents() {
  const DateTime now = QenEnv::Now();
  for (const UserCalendarEventInfo& event : ApplicationContext::UserData().userCalendarEventList) {
    if (DateTimeExtends::IsSameDate(event.nextEventDate, now))
      CalendarEventDetailDialogFactory::Push(event).Subscribe();
  }
}

EntryList Entries() {
  return {MakeEntry(DebugCategory::Debug, "予定日カレンダースタッカブル追加", &QueueTodaysEvents)};
}

}  // namespace

std::unique_ptr<ITestAction> CalendarEvent() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
