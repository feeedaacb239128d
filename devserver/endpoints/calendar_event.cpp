// The couple calendar: private and shared events, the pair's special days, and the notice on an event's day.

#include "records/endpoints/calendar_event.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/gardens.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "records/user/pair.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Keeps each player's calendar as a list of events, where a shared event exists twice: once in
// each partner's list, under the same id. Post, Update, RegisterSpecial and KeepPairEvent write
// through Store, which works out the next date and mirrors the copy. Refresh runs at login and on
// request: it first brings the pair's own days in line with the gardens, then recalculates the
// next dates and sends the notice for events that fall today. Days are counted with a shift in
// minutes, so a player's day need not start at the server's midnight.
constexpr int64_t kPairingEventId = 2;
// Both ids are looked up in CalendarEventMB. Without a row there, KeepPairEvent removes the event
// it finds under that id.
constexpr int64_t kCouplingEventId = 5;

// The day on which a player was last told of an event's day, so that the notice comes once.
struct CalendarDayNotice {
  int64_t id = 0;
  int64_t userCalendarEventId = 0;
  DateTime day;
  VELMORA_FIELDS(id, userCalendarEventId, day)
};

// A pair's own day is dated on the day that it marks, and first falls one offset after it: the months as a couple
// count from the coupling, which the app reads from this event's date.
DateTime FirstOccurrence(const UserCalendarEventInfo& event) {
  const CalendarEventMB* master = GetMasterOf<CalendarEventMB>().Get(event.calendarEventId);
  // Events written by players have no master row and fall on their own date. A pair's day dated 10
  // March with an offset of one month first falls on 10 April.
  if (!master || master->referenceDateType == ReferenceDateType::None) return event.eventDate;
  return DateTimeExtends::AddInterval(event.eventDate, master->referenceDateIntervalType,
                                      master->referenceDateIntervalValue);
}

// The minutes by which the player's calendar day starts later than the server's, as registered at sign-up. An event
// keeps the shift of its registration, so that its day stays the one the owner chose.
int32_t DayShiftOf(Player player) { return player.One<UserInfo>().dateSwitchReferenceMinute; }

// The server's date of the player's own calendar day that holds the moment.
DateTime LocalDayStart(DateTime moment, int32_t dayShift) {
  // The shift is taken off before the cut to midnight and put back after it. With a shift of 120,
  // 01:30 on 5 May becomes 23:30 on 4 May, is cut to 00:00 on 4 May and ends as 02:00 on 4 May:
  // the player's 5 May has not begun yet.
  return moment.AddMinutes(-dayShift).Date().AddMinutes(dayShift);
}

void Recalculate(UserCalendarEventInfo& event) {
  // nextEventDate is derived, so a change to the date, the repeat or the shift has to pass through
  // here. The event's own stored shift is used, not the player's current one.
  event.nextEventDate = DateTimeExtends::GetNextEventDate(FirstOccurrence(event), event.repeatIntervalType,
                                                          event.repeatIntervalValue, event.dateSwitchReferenceMinute);
}

// The other copy of a shared event, in the partner's list.
UserCalendarEventInfo* PartnerCopy(Call& call, const UserCalendarEventInfo& event) {
  // A shareUserId of 0 marks a private event. The result is also null when the partner or their
  // copy is not found, so callers must test it.
  if (event.shareUserId < 1) return nullptr;
  const std::optional<Player> partner = call.FindPlayer(event.shareUserId);
  return partner ? partner->All<UserCalendarEventInfo>().Get(event.id) : nullptr;
}

// Writes one event to its owner's list and, when it is shared, the mirrored copy to the partner's.
void Store(Call& call, Player owner, UserCalendarEventInfo event) {
  // The event comes by value, so the recalculated date exists in the stored copies and not in the
  // caller's variable. It has to be worked out before the mirroring, so that both copies get it.
  Recalculate(event);
  // Here the owner is the player whose list is written first. That may differ from ownerUserId,
  // which is left as the caller set it.
  event.userId = owner.id();
  // The id decides between change and addition, so new and edited events can take the same path.
  if (UserCalendarEventInfo* held = owner.All<UserCalendarEventInfo>().Get(event.id)) {
    *held = event;
  } else {
    owner.All<UserCalendarEventInfo>().Add(event);
  }
  if (event.shareUserId < 1) return;
  Player partner = call.RequirePlayer(event.shareUserId);
  // The copies differ in two fields that are swapped. If player 7 shares with player 9, the first
  // copy has userId 7 and shareUserId 9, and the mirrored one has 9 and 7.
  UserCalendarEventInfo mirrored = event;
  mirrored.userId = partner.id();
  mirrored.shareUserId = owner.id();
  if (UserCalendarEventInfo* held = partner.All<UserCalendarEventInfo>().Get(event.id)) {
    *held = mirrored;
  } else {
    partner.All<UserCalendarEventInfo>().Add(mirrored);
  }
}

void CheckWords(const std::string& title, const std::string& description) {
  CheckPlayerText(title, PlayerText::CalendarTitle, "title");
  CheckPlayerText(description, PlayerText::CalendarDescription, "description");
}

Garden RequireGardenWith(Player player, int64_t shareUserId) {
  const std::optional<Garden> garden = player.GardenSharedWith(shareUserId);
  if (!garden) Refuse("ShareUserGarden not found.");
  return *garden;
}

UserCalendarEventInfo& RequireEvent(Player player, int64_t id) {
  UserCalendarEventInfo* event = player.All<UserCalendarEventInfo>().Get(id);
  if (!event) Refuse("userCalendarEvent has been deleted.");
  return *event;
}

CalendarEventPostApiResponse Post(Call& call, const CalendarEventPostApiRequest& request) {
  const Player player = call.player();
  // The garden itself is not used. The call is there to refuse sharing with someone who is not a
  // partner.
  if (request.shareUserId != 0) RequireGardenWith(player, request.shareUserId);
  CheckWords(request.title, request.description);
  UserCalendarEventInfo event{.id = call.store().NewId(),
                              .shareUserId = request.shareUserId,
                              .ownerUserId = player.id(),
                              .title = request.title,
                              .description = request.description,
                              .isFixedTop = request.isFixedTop,
                              .eventDate = request.eventDate,
                              .repeatIntervalType = request.repeatIntervalType,
                              .repeatIntervalValue = request.repeatIntervalValue,
                              .notificationIntervalType = request.notificationIntervalType,
                              .notificationIntervalValue = request.notificationIntervalValue,
                              .dateSwitchReferenceMinute = DayShiftOf(player)};
  Store(call, player, event);
  // The answer is read back from the list because Store filled in nextEventDate on its own copy.
  return {.userCalendarEvent = *player.All<UserCalendarEventInfo>().Get(event.id)};
}

// Only the owner changes an event; what decides the presents and whom it is shared with stays the server's.
void Update(Call& call, const CalendarEventUpdateApiRequest& request) {
  const Player player = call.player();
  UserCalendarEventInfo& held = RequireEvent(player, request.userCalendarEvent.id);
  // An ownerUserId of 0 belongs to the pair's own days, which KeepPairEvent stores without an
  // owner. Neither partner is turned away here for those.
  if (held.ownerUserId != 0 && held.ownerUserId != player.id()) Refuse("Not the owner of the event");
  const CalendarEventMB* master = GetMasterOf<CalendarEventMB>().Get(held.calendarEventId);
  if (master && !master->isSpecial) Refuse("The event cannot be changed");

  // The change starts from the held event, so fields that are not copied below, such as the ids
  // and the day shift, keep their values whatever the app sends.
  UserCalendarEventInfo changed = held;
  const UserCalendarEventInfo& sent = request.userCalendarEvent;
  // The title of an event with a master row stays, so the held title is checked and the sent one
  // is ignored.
  CheckWords(master ? held.title : sent.title, sent.description);
  // With a master row, the date, the repeat and the pinning are fixed as well. What remains open
  // is the description and the notification interval.
  if (!master) {
    changed.title = sent.title;
    changed.eventDate = sent.eventDate;
    changed.isFixedTop = sent.isFixedTop;
    changed.repeatIntervalType = sent.repeatIntervalType;
    changed.repeatIntervalValue = sent.repeatIntervalValue;
  }
  changed.description = sent.description;
  changed.notificationIntervalType = sent.notificationIntervalType;
  changed.notificationIntervalValue = sent.notificationIntervalValue;
  Store(call, player, changed);
}

void Delete(Call& call, const CalendarEventDeleteApiRequest& request) {
  const Player player = call.player();
  const UserCalendarEventInfo& held = RequireEvent(player, request.userCalendarEventId);
  if (held.ownerUserId != 0 && held.ownerUserId != player.id()) Refuse("Not the owner of the event");
  // Events from the master table stay. A pair's day would come back anyway, since KeepPairEvent
  // stores it again when it is missing.
  if (held.calendarEventId >= 1) Refuse("The event cannot be deleted");
  // The partner's copy goes first, while held can still be read: it points into the player's list,
  // from which the next line removes it.
  if (PartnerCopy(call, held)) call.RequirePlayer(held.shareUserId).All<UserCalendarEventInfo>().Remove(held.id);
  player.All<UserCalendarEventInfo>().Remove(held.id);
}

CalendarEventRegisterSpecialEventApiResponse RegisterSpecial(
    Call& call, const CalendarEventRegisterSpecialEventApiRequest& request) {
  const Player player = call.player();
  const CalendarEventMB* master = GetMasterOf<CalendarEventMB>().Get(request.calendarEventId);
  if (!master || !master->isSpecial) Refuse("Not a special event");
  const Garden garden = RequireGardenWith(player, request.shareUserId);
  if (!garden.isShared()) Refuse("userGarden is not heartPlot.");
  if (master->isCoupleOnly && !garden.info().isCouple) Refuse("userGarden is not couple.");
  // The partner is part of the comparison, so the same special event can be registered once for
  // each shared garden.
  const bool exists = std::ranges::any_of(player.All<UserCalendarEventInfo>(), [&](const UserCalendarEventInfo& e) {
    return e.calendarEventId == master->id && e.shareUserId == request.shareUserId;
  });
  if (exists) Refuse("UserCalendarEvent already registered.");

  // The date is the one value taken from the request. The texts come from the master row, which is
  // why CheckWords is not called.
  UserCalendarEventInfo event{.id = call.store().NewId(),
                              .shareUserId = master->isShare ? request.shareUserId : 0,
                              .ownerUserId = player.id(),
                              .calendarEventId = master->id,
                              .title = master->title,
                              .description = master->description,
                              .isFixedTop = master->isFixedTop,
                              .eventDate = request.eventDate,
                              .repeatIntervalType = master->repeatIntervalType,
                              .repeatIntervalValue = master->repeatIntervalValue,
                              .notificationIntervalType = master->notificationIntervalType,
                              .notificationIntervalValue = master->notificationIntervalValue,
                              .dateSwitchReferenceMinute = DayShiftOf(player)};
  // A special event that is not the pair's still belongs to this garden's calendar: it names the partner.
  event.shareUserId = request.shareUserId;
  Store(call, player, event);
  return {.userCalendarEvent = *player.All<UserCalendarEventInfo>().Get(event.id)};
}

std::optional<DateTime> CouplingDate(Player player, Player partner) {
  // An offer lies with the player who received it, and either partner may have made it, so both
  // directions are searched. The first accepted one found gives the date.
  for (const auto& [receiver, sender] : {std::pair(player, partner), std::pair(partner, player)}) {
    for (const UserCoupleOfferInfo& offer : receiver.All<UserCoupleOfferInfo>()) {
      if (offer.shareUserId == sender.id() && DateTimeUtil::IsSet(offer.acceptedDate)) return offer.acceptedDate;
    }
  }
  return std::nullopt;
}

// The pair's own days, which no one registers: the day the garden was founded, and the months as a couple.
void KeepPairEvent(Call& call, Garden garden, int64_t calendarEventId, std::optional<DateTime> referenceDate) {
  const Player player = garden.player();
  const int64_t partnerId = garden.info().shareUserId;
  // The event is recognised by its master id and partner, not by its own id, which this method
  // does not know beforehand.
  const auto isIt = [&](const UserCalendarEventInfo& e) {
    return e.calendarEventId == calendarEventId && e.shareUserId == partnerId;
  };
  UserCalendarEventInfo* held = player.All<UserCalendarEventInfo>().Find(isIt);
  const CalendarEventMB* master = GetMasterOf<CalendarEventMB>().Get(calendarEventId);
  // No reference date means that the day does not apply, as for a pair who are not a couple. An
  // event held from earlier then leaves both lists.
  if (!referenceDate || !master) {
    if (held) {
      if (const std::optional<Player> partner = call.FindPlayer(partnerId))
        partner->All<UserCalendarEventInfo>().Remove(held->id);
      player.All<UserCalendarEventInfo>().Remove(held->id);
    }
    return;
  }
  // The held event's shift wins over the caller's, or partners with different shifts would keep
  // moving the day. Say the garden was founded at 01:30 on 5 May: a partner with shift 0 dates it
  // 5 May 00:00, one with shift 120 would make it 4 May 02:00, and each refresh would undo the
  // other's.
  const int32_t dayShift = held ? held->dateSwitchReferenceMinute : DayShiftOf(player);
  const DateTime day = LocalDayStart(*referenceDate, dayShift);
  if (held) {
    // A day kept from before it was dated on the day it marks.
    if (held->eventDate != day) {
      // The change is made on a copy and goes through Store, so that the next date and the
      // partner's copy follow.
      UserCalendarEventInfo moved = *held;
      moved.eventDate = day;
      Store(call, player, moved);
    }
    return;
  }
  // Store gives the partner a copy too. When the partner's own calendar is refreshed, isIt finds
  // that copy and no second event is made.
  Store(call, player,
        {.id = call.store().NewId(),
         .shareUserId = partnerId,
         .calendarEventId = master->id,
         .title = master->title,
         .description = master->description,
         .isFixedTop = master->isFixedTop,
         .eventDate = day,
         .repeatIntervalType = master->repeatIntervalType,
         .repeatIntervalValue = master->repeatIntervalValue,
         .notificationIntervalType = master->notificationIntervalType,
         .notificationIntervalValue = master->notificationIntervalValue,
         .dateSwitchReferenceMinute = dayShift});
}

void KeepPairEvents(Call& call, Player player) {
  for (const Garden garden : player.gardens()) {
    if (!garden.isShared()) continue;
    const std::optional<Player> partner = garden.partner();
    if (!partner) continue;
    KeepPairEvent(call, garden, kPairingEventId, garden.info().createAt);
    // A pair who are not a couple pass an empty date, which makes KeepPairEvent remove the day.
    KeepPairEvent(
        call, garden, kCouplingEventId,
        garden.info().isCouple ? CouplingDate(player, *partner).value_or(QenEnv::Now()) : std::optional<DateTime>());
  }
  // An event shared with someone who is no longer a partner leaves the calendar.
  player.All<UserCalendarEventInfo>().RemoveIf(
      [&](const UserCalendarEventInfo& e) { return e.shareUserId >= 1 && !player.GardenSharedWith(e.shareUserId); });
}

void Refresh(Call& call, Player player) {
  // This comes before the loop, so that a pair's day added just now can still bring its notice
  // today, and events of former partners bring none.
  KeepPairEvents(call, player);
  const DateTime today = LocalDayStart(QenEnv::Now(), DayShiftOf(player));
  for (UserCalendarEventInfo& event : player.All<UserCalendarEventInfo>()) {
    const DateTime before = event.nextEventDate;
    Recalculate(event);
    if (before != event.nextEventDate) {
      // The partner's next date is set directly. Nothing else has changed, so the event need not
      // be stored again.
      if (UserCalendarEventInfo* mirrored = PartnerCopy(call, event)) mirrored->nextEventDate = event.nextEventDate;
    }
    if (LocalDayStart(event.nextEventDate, DayShiftOf(player)) != today) continue;
    auto& notices = player.All<CalendarDayNotice>();
    CalendarDayNotice* told = notices.Find(&CalendarDayNotice::userCalendarEventId, event.id);
    // A second refresh on the same day stops here, since the day was noted at the first one.
    if (told && told->day == today) continue;
    // One record serves an event for good. A monthly event told on 5 May finds the same record on
    // 5 June, sees another day and is told again.
    if (!told) told = &notices.Add({.userCalendarEventId = event.id});
    told->day = today;
    Notify(player, NotificationNoticeEventType::CalendarEventThatDay, event.id);
  }
}

void RecalculateDate(Call& call, const CalendarEventRecalculateDateApiRequest&) { Refresh(call, call.player()); }

void RefreshOnLogin(const LoggedIn& login) { Refresh(login.player.call(), login.player); }

void AddPairingEvent(const GardenFounded& founded) {
  // The first side's run already mirrors the event to the partner, so the second run finds it. No
  // notice is sent from here, as that is left to Refresh.
  for (const Garden side : founded.garden.sides()) KeepPairEvents(side.player().call(), side.player());
}

const Listeners kListeners{RefreshOnLogin, AddPairingEvent};
const Endpoints kEndpoints{Post, Update, Delete, RegisterSpecial, RecalculateDate};

}  // namespace
}  // namespace velmora::devserver
