// How the calendar's dialogs read an event: which garden it belongs to, its title line, its place in the box and
// whether a present can be sent for it today.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/observable.h"
#include "records/user/user_data.h"

namespace velmora::CalendarEventDisplay {

// Who the event is shared with, as far as the calendar is concerned: 0 for the user alone.
int64_t ShareTarget(const UserCalendarEventInfo& event);
// The user's garden with that partner, the own garden for 0, and 0 when there is none.
int64_t EventGardenId(const UserDataInfo& data, const UserCalendarEventInfo& event);

// The days to go, or past (negative); `IsPast` reads it.
int Countdown(const UserCalendarEventInfo& event);
inline bool IsPast(int countdown) { return countdown < 0; }
// The figure of a countdown: the days either way, and a word on the day itself, when no day is left to count.
std::string CountdownFigure(int countdown);
inline bool IsTheDay(int countdown) { return countdown == 0; }

// The title with its months and names filled in, placed into the line of `key`.
Observable<std::string> TitleLine(UserCalendarEventInfo event, std::string key);
// The line of a box row or of the fixed panel: "after" for a past event, "until" otherwise.
Observable<std::string> CountdownTitleLine(UserCalendarEventInfo event);

// The events of the garden shared with `partnerId` (and the private ones), in the box's order.
std::vector<UserCalendarEventInfo> ListedEvents(std::vector<UserCalendarEventInfo> events, int64_t partnerId);
// The event for the panel at the top of the box, if one is fixed there.
std::optional<UserCalendarEventInfo> FixedTopEvent(const std::vector<UserCalendarEventInfo>& listed);

// Forgets the stored badges of events that are gone or more than a day past.
void PruneBadges(const std::vector<UserCalendarEventInfo>& events);
// The event is marked as ready for a present, and it is the player's own day of it: abroad, the server dates an
// event's day from the start of the player's day, so that its calendar date is not the day's.
bool ShowsPresentBadge(const UserCalendarEventInfo& event);

}  // namespace velmora::CalendarEventDisplay
