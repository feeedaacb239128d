// When the player is reminded of a calendar event, and in which words.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/user/couple_life.h"

namespace velmora::CalendarReminder {

DateTime DueTime(const UserCalendarEventInfo& event);
// May have to fetch the partner's data.
Observable<std::string> Message(UserCalendarEventInfo event);

}  // namespace velmora::CalendarReminder
