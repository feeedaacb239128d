/*
 * Schedules and cancels the device's local reminders for harvests, mines, calendar events and
 * limited offers. Each kind has its own list, which refuses times in the night window and
 * near-duplicates and keeps the ids needed to cancel. Registering works out due times from the
 * user data, stored dates and constants, and hands text and time to the list; unregistering
 * empties it. UpdateLocalPushNotification drives both directions. Harvest and mine times are
 * converted from the server's clock to the device's, calendar and offer times are not.
 */
#include "services/util/reminders/reminders.h"

#include "base/format.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/process_state.h"
#include "base/string_util.h"
#include "master/constants/chat.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "platform/device/device_info.h"
#include "prefs/config.h"
#include "prefs/local_push_notification.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/util/reminders/calendar_reminder.h"

namespace velmora::VelmoraPushNotificationManager {
namespace {

// The limit itself counts: a reminder exactly 180 seconds from another about the same subject is
// refused.
constexpr TimeSpan kDuplicateWindow = TimeSpan::FromSeconds(180);
constexpr float kMineRefillFactor = 1.7f;

// The scheduled reminders of one kind. Two about the same subject at nearly the same time are one too many.
class ReminderList {
 public:
  // The larger of the two opposite differences is the distance in time, whichever comes first.
  // Callers that leave subject at 0 compete with every other such entry in their list.
  bool Wants(DateTime fireTime, int64_t subject = 0) const {
    const auto isDuplicate = [&](const Entry& entry) {
      return entry.subject == subject &&
             std::max(entry.fireTime - fireTime, fireTime - entry.fireTime) <= kDuplicateWindow;
    };
    return WillSendLocalPushNotificationEvenAtMidnight(fireTime) && std::ranges::none_of(_entries, isDuplicate);
  }

  bool ScheduleIfWanted(const std::string& text, DateTime fireTime, int64_t subject = 0) {
    if (!Wants(fireTime, subject)) return false;
    // The id that scheduling returns is kept, as cancelling needs it.
    _entries.push_back({SendLocalNotification(Text("[APP_NAME]"), text, fireTime), fireTime, subject});
    return true;
  }

  bool CancelAll() {
    // The list is emptied before the cancelling, and the taken entries tell whether there was
    // anything to cancel.
    const auto entries = std::exchange(_entries, {});
    for (const Entry& entry : entries) CancelLocalNotification(entry.id);
    return !entries.empty();
  }

 private:
  struct Entry {
    int id;
    DateTime fireTime;
    int64_t subject;
  };

  std::vector<Entry> _entries;
};

Resettable<ReminderList> farmReminders;
Resettable<ReminderList> mineReminders;
Resettable<ReminderList> calendarReminders;
Resettable<ReminderList> offerReminders;
Subscription calendarRegistration;

// When the device's clock will have reached that time of the server's; nothing when it has passed.
std::optional<DateTime> FireTimeOf(DateTime due) {
  // Carries the remaining time over instead of the date. If the server reads 12:00, the device
  // 12:05 and the due time is 13:00, the result is 13:05. A remainder of zero counts as passed.
  const TimeSpan remaining = due - QenEnv::Now();
  if (remaining <= TimeSpan()) return std::nullopt;
  return Device::LocalNow() + remaining;
}

bool RegisterHarvest(const UserFarmInfo& farm) {
  if (farm.currentState != UserFarmCurrentStateType::Farming || farm.cropId <= 0) return false;
  const CropMB* crop = GetMasterOf<CropMB>().Get(farm.cropId);
  const auto fireTime = FireTimeOf(farm.plantTime.AddSeconds(farm.harvestDuration));
  if (!crop || !fireTime) return false;
  // The family does not give away which crop the seed turned into.
  const CropFamilyMB* family = GetMasterOf<CropFamilyMB>().Get(crop->cropFamily);
  const std::string text =
      StringUtil::ReplaceDefinedWord(ConstFarm::LocalPushNotificationMessage(), family ? family->name() : crop->name());
  // The seed is the subject, so two farms with one seed ripening 100 seconds apart give one
  // reminder, while different seeds get their own.
  return farmReminders->ScheduleIfWanted(text, *fireTime, farm.seedId);
}

bool HasWorkingMine(const UserDataInfo& data) {
  return std::ranges::any_of(data.userObjeList, [&](const UserObjeInfo& obje) {
    return obje.level > 0 && std::ranges::count(data.userMineList, obje.id, &UserMineInfo::userObjeId) > 0;
  });
}

// What the last picking left to refill among the mines of one object.
struct Refill {
  int count = 0;
  DateTime pickedAt = QenEnv::Epoch();
};

Refill RefillOf(const std::vector<UserMineInfo>& mines, int64_t userObjeId) {
  auto own = mines | std::views::filter([&](const UserMineInfo& mine) { return mine.userObjeId == userObjeId; });
  // Starts at the lowest date so that any real picking time replaces it.
  Refill refill{.pickedAt = DateTime::MinValue()};
  for (const UserMineInfo& mine : own) refill.pickedAt = std::max(refill.pickedAt, mine.lastPickedTime);
  // Needs the final pickedAt, hence the second pass. A mine counts when it has no material or was
  // updated after the last picking: with a picking at 10:00, one mine empty, one updated at 10:05
  // and one at 9:50 count as 2.
  for (const UserMineInfo& mine : own) refill.count += mine.materialId < 1 || mine.lastUpdateTime > refill.pickedAt;
  return refill;
}

std::optional<DateTime> WhenMinesAreFull(const std::vector<UserMineInfo>& mines) {
  Refill largest;
  std::set<int64_t> seenObjes;
  for (const UserMineInfo& mine : mines) {
    if (!seenObjes.insert(mine.userObjeId).second) continue;
    const Refill refill = RefillOf(mines, mine.userObjeId);
    // Ties are taken too, and the later picking time stays: 3 at 10:00 followed by 3 at 9:00
    // remains 3 at 10:00.
    if (refill.count >= largest.count) largest = {refill.count, std::max(largest.pickedAt, refill.pickedAt)};
  }
  if (largest.count == 0) return std::nullopt;
  // With 4 to refill and an update time of 600 seconds, this is 4 × 600 × 1.7 = 4080 seconds after
  // the picking.
  return largest.pickedAt.AddSeconds(static_cast<float>(largest.count * ConstMine::UpdateTimeInSeconds()) *
                                     kMineRefillFactor);
}

std::vector<DateTime> TicketReminderTimes() {
  const auto& tickets = ApplicationContext::UserData().userGachaTicketList;
  if (tickets.empty()) {
    Log("VelmoraPushNotificationManager: UserGachaTicketList is null or empty. So that skip to register local push "
        "notification about avatar ticket.");
  }
  std::vector<DateTime> times;
  for (const UserGachaTicketInfo& ticket : tickets) {
    if (ItemUtil::IsRunning(ticket, QenEnv::Now()))
      times.push_back(ticket.endDate.AddHours(-static_cast<double>(ConstLocalPushNotification::IntervalHour())));
  }
  // Earliest first, because the list keeps the first of two close times and refuses the next.
  std::ranges::sort(times);
  return times;
}

}  // namespace

bool WillSendLocalPushNotificationEvenAtMidnight(DateTime date) {
  if (!LocalPrefsUtil::Config::MidnightNotice.Get()) return true;
  const int64_t second = date.TimeOfDay().Ticks() / kTicksPerSecond;
  const int start = ConstPushNotification::MidnightNoticeStartTime();
  const int end = ConstPushNotification::MidnightNoticeEndTime();
  // Both ends belong to the night. A start after the end spans midnight: with 79200 to 21600,
  // 23:00 is 82800 and falls in, 12:00 is 43200 and does not.
  const bool isNight = start <= end ? start <= second && second <= end : start <= second || second <= end;
  return !isNight;
}

bool RegisterFarmHarvestTimerLocalPushNotification() {
  bool hasScheduled = false;
  // The |= calls RegisterHarvest for each farm, even after one has succeeded.
  for (const UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) hasScheduled |= RegisterHarvest(farm);
  return hasScheduled;
}

bool RegisterMinePickTimerLocalPushNotification() {
  const UserDataInfo& data = ApplicationContext::UserData();
  if (!data.user) return false;
  if (data.userMineList.empty()) {
    Log("VelmoraPushNotificationManager: UserMineList is null or empty. So that skip to register local push "
        "notification about mine pick.");
    return false;
  }
  const auto due = HasWorkingMine(data) ? WhenMinesAreFull(data.userMineList) : std::nullopt;
  const auto fireTime = due ? FireTimeOf(*due) : std::nullopt;
  // Checked before the cancelling, so a time that would be refused leaves the earlier reminder in
  // place.
  if (!fireTime || !WillSendLocalPushNotificationEvenAtMidnight(*fireTime)) return false;
  mineReminders->CancelAll();
  return mineReminders->ScheduleIfWanted(ConstMine::LocalPushNotificationMessage(), *fireTime);
}

Observable<bool> RegisterUserCalendarEventLocalPushNotificationObservable() {
  // A copy, since fetching a partner may change the user data.
  const std::vector<UserCalendarEventInfo> events = ApplicationContext::UserData().userCalendarEventList;
  // Each reminder is scheduled as soon as its text is ready, so that no partner still being fetched holds back the
  // others.
  std::vector<Observable<Unit>> reminders;
  for (const UserCalendarEventInfo& event : events) {
    if (event.notificationIntervalType == IntervalType::None) continue;
    // An anniversary falls on the same date and hour wherever the player is, so this time is not shifted.
    const DateTime fireTime = CalendarReminder::DueTime(event);
    // Asked before the message is built, to spare a fetch for a reminder that would be refused;
    // ScheduleIfWanted asks again, as other entries may have arrived meanwhile.
    if (fireTime < QenEnv::Now() || !calendarReminders->Wants(fireTime, event.id)) continue;
    reminders.push_back(CalendarReminder::Message(event).Select([fireTime, id = event.id](const std::string& text) {
      calendarReminders->ScheduleIfWanted(text, fireTime, id);
      return Unit{};
    }));
  }
  if (reminders.empty()) co_return false;
  co_await WhenAll(reminders);
  co_return true;
}

bool RegisterLimitedTimeLocalPushNotification() {
  using namespace LocalPrefsUtil::LocalPushNotification;
  if (ConstLocalPushNotification::IsEnabledNearLimited() <= 0 || !ApplicationContext::UserData().user) return false;
  // All four kinds share one list and subject 0, so order is priority: a scheduled shop reminder
  // keeps out a gacha one within 180 seconds of it.
  const std::pair<std::vector<DateTime>, std::string> offers[] = {
      {ShopNotificationDateList.Get(), Text("[NOTIFICATION_MESSAGE_SHOP]")},
      {GachaNotificationDateList.Get(), Text("[NOTIFICATION_MESSAGE_GACHA]")},
      {TicketReminderTimes(), Text("[NOTIFICATION_MESSAGE_AVATAR_TICKET]")},
      {GachaRevivalNotificationDateList.Get(), Text("[NOTIFICATION_MESSAGE_GACHA_REVIVAL]")},
  };
  bool hasScheduled = false;
  for (const auto& [dueTimes, text] : offers) {
    for (const DateTime due : dueTimes) {
      // The offer's end is a time of the server's clock, and the reminder comes when the device's clock reads it.
      if (due > QenEnv::Now()) hasScheduled |= offerReminders->ScheduleIfWanted(text, due);
    }
  }
  return hasScheduled;
}

bool UnregisterFarmHarvestTimerLocalPushNotification() { return farmReminders->CancelAll(); }

bool UnregisterMinePickTimerLocalPushNotification() { return mineReminders->CancelAll(); }

bool UnregisterUserCalendarEventLocalPushNotification() {
  // Disposed first, so that a message still being prepared cannot add a reminder after the list is
  // emptied.
  calendarRegistration.Dispose();
  return calendarReminders->CancelAll();
}

bool UnregisterLimitedTimeLocalPushNotification() { return offerReminders->CancelAll(); }

void UpdateLocalPushNotification(bool isRegistered) {
  // Without the ticket list nothing is done, not even cancelling.
  if (!ApplicationContext::UserData().userGachaTicketList.IsPresent()) {
    Log(
        Format("VelmoraPushNotificationManager: UserData or UserGachaTicketList is null. So that skip to update local "
               "push notification. isRegistered:{0}",
               isRegistered));
    return;
  }
  // A switch that is off leaves alone what the debug menu scheduled of its kind, in both directions.
  const bool isFarmOn = LocalPrefsUtil::Config::FarmHarvestNotice.Get();
  const bool isMineOn = LocalPrefsUtil::Config::MinePickNotice.Get();
  if (!isRegistered) {
    if (isFarmOn) UnregisterFarmHarvestTimerLocalPushNotification();
    if (isMineOn) UnregisterMinePickTimerLocalPushNotification();
    UnregisterUserCalendarEventLocalPushNotification();
    UnregisterLimitedTimeLocalPushNotification();
    return;
  }
  // Repeated calls don't pile up: a harvest already in the list comes out at nearly the same time
  // and is refused.
  if (isFarmOn) RegisterFarmHarvestTimerLocalPushNotification();
  if (isMineOn) RegisterMinePickTimerLocalPushNotification();
  // While an earlier run still waits for messages, no second one is started.
  if (!calendarRegistration.IsActive())
    calendarRegistration = RegisterUserCalendarEventLocalPushNotificationObservable().Subscribe();
  RegisterLimitedTimeLocalPushNotification();
}

}  // namespace velmora::VelmoraPushNotificationManager
