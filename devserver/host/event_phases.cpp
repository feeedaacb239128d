/*
 * Works out a point in time that lies in a given phase of an event, from the dates in the event's
 * master row. `FindDates` picks the table by its name and brings the row's differently named dates
 * into one `EventDates`; `MomentOfPhase` then fills the gaps and steps a little past the date that
 * opens the phase. Nothing is changed here: the caller moves the clock.
 */
#include "devserver/host/event_phases.h"

#include "base/format.h"
#include "devserver/core/refusal.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/contest.h"
#include "master/tables/event.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// The dates of an event's phases; an unset one falls back to the phase before it.
struct EventDates {
  DateTime entry;
  // The one date without a fallback, so every table must supply it.
  DateTime start;
  DateTime end;
  DateTime result;
  DateTime expiry;
};

// Far enough inside a phase that a request made at once still finds it.
constexpr TimeSpan kInside = TimeSpan::FromMinutes(1);
// Used only for events that have no entry date of their own.
constexpr TimeSpan kBeforeStart = TimeSpan::FromHours(1);

// `Row` must be named at the call, since it cannot be deduced from a lambda; the lambdas capture
// nothing, so that they convert to the function pointer.
template <class Row>
std::optional<EventDates> DatesOf(int64_t id, EventDates (*dates)(const Row&)) {
  const Row* row = GetMasterOf<Row>().Get(id);
  if (!row) return std::nullopt;
  return dates(*row);
}

// Empty for an unknown table as for an unknown row. Dates that a table lacks are left at their
// default, which counts as unset.
std::optional<EventDates> FindDates(std::string_view table, int64_t id) {
  if (table == "collectionEvent")
    return DatesOf<CollectionEventMB>(id, [](const CollectionEventMB& row) {
      return EventDates{
          .start = row.startDate, .end = row.endDate, .result = row.aggregateDate, .expiry = row.expireDate};
    });
  if (table == "rushEvent")
    return DatesOf<RushEventMB>(id, [](const RushEventMB& row) {
      return EventDates{.start = row.startDate, .end = row.endDate, .expiry = row.expireDate};
    });
  if (table == "popupQuestionnaire")
    return DatesOf<PopupQuestionnaireMB>(
        id, [](const PopupQuestionnaireMB& row) { return EventDates{.start = row.startDate, .end = row.endDate}; });
  if (table == "inviteEvent")
    return DatesOf<InviteEventMB>(
        id, [](const InviteEventMB& row) { return EventDates{.start = row.startDate, .end = row.endDate}; });
  if (table == "LuskenCollaboration")
    return DatesOf<LuskenCollaborationMB>(
        id, [](const LuskenCollaborationMB& row) { return EventDates{.start = row.startDate, .end = row.endDate}; });
  if (table == "fashionContest")
    return DatesOf<FashionContestMB>(id, [](const FashionContestMB& row) {
      return EventDates{.entry = row.settingDate, .start = row.startDate, .end = row.endDate, .result = row.resultDate};
    });
  if (table == "oshamas")
    return DatesOf<OshamasMB>(id, [](const OshamasMB& row) {
      return EventDates{.entry = row.settingDate,
                        .start = row.startDate,
                        .end = row.endDate,
                        .result = row.aggregateDate,
                        .expiry = row.expireDate};
    });
  return std::nullopt;
}

// Compares nothing: a date that is set wins, even over a later `earlier`.
DateTime OrEarlier(DateTime date, DateTime earlier) { return DateTimeUtil::IsSet(date) ? date : earlier; }

}  // namespace

DateTime MomentOfPhase(std::string_view table, int64_t id, EventPhase phase) {
  const auto dates = FindDates(table, id);
  if (!dates) Refuse(Format("There is no event {0} in {1}", id, table));
  // The order matters: the result falls back to the settled end, and the expiry to the settled
  // result. For a rush event from 10:00 to 12:00 that expires at 15:00, Entry gives 9:00, Running
  // 10:01, Aggregation and Result both 12:01, and Ended 15:01.
  const DateTime end = OrEarlier(dates->end, dates->start);
  const DateTime result = OrEarlier(dates->result, end);
  switch (phase) {
    case EventPhase::Entry:
      return DateTimeUtil::IsSet(dates->entry) ? dates->entry + kInside : dates->start - kBeforeStart;
    case EventPhase::Running: return dates->start + kInside;
    case EventPhase::Aggregation: return end + kInside;
    case EventPhase::Result: return result + kInside;
    case EventPhase::Ended: return OrEarlier(dates->expiry, result) + kInside;
  }
  // Reached only by a value outside the enum; `Refuse` throws, so no return follows.
  Refuse("There is no such phase");
}

}  // namespace velmora::devserver
