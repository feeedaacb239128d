/*
 * Checks when local reminders for harvests, mines, calendar events and ending offers are scheduled
 * and cancelled, how they are worded, and how the push token and permission are told. The tests
 * put crops, mines, events or offers straight into the shared user data, then call
 * UpdateLocalPushNotification, with true for going to the background and false for coming back, or
 * one of the Register functions. The outcome is mostly read from NotificationCenter::Scheduled().
 * Constants, user data and notice switches live outside the fixture, so its constructor sets a
 * common starting point for them.
 */
#include "platform/device/notifications.h"
#include "base/json.h"
#include "master/constants/system.h"
#include "master/tables/condition.h"
#include "master/tables/farm.h"
#include "master/tables/system.h"
#include "platform/device/permissions.h"
#include "prefs/config.h"
#include "prefs/local_push_notification.h"
#include "server/api/hooks.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/util/notification_util.h"
#include "services/util/reminders/reminders.h"
#include "tests/services/core/device_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/shipped_master.h"

namespace velmora::VelmoraPushNotificationManager {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Notifications : DeviceTest {
  Notifications() {
    UseShippedMaster();
    // Empties the constants that came with the shipped tables, so that a test meets only the ones
    // it sets itself.
    SetConstants({});
    // With this switch off the night holds no reminder back, so the scheduling tests do not depend
    // on the hour at which a reminder falls.
    LocalPrefsUtil::Config::MidnightNotice.Set(false);
    ApplicationContext::SetUserData(FromJson<UserDataInfo>(R"({"user": {"id": 1}, "userGachaTicketList": []})"));
  }
  // This cancels only the kinds whose switch is on. A test that registers a kind directly while
  // its switch is off has to unregister it itself.
  ~Notifications() override { UpdateLocalPushNotification(false); }

  // Replaces the whole table, so constants from an earlier call are gone. The ids run from 1,
  // because the size is read before the row goes in. The cache is cleared last, so that no value
  // looked up before the call outlives it.
  static void SetConstants(const std::map<std::string, std::string>& values) {
    std::vector<ConstMB> rows;
    for (const auto& [key, value] : values) rows.push_back({.id = std::ssize(rows) + 1, .name = key, .value = value});
    MasterRecord::SetMasterOf(std::move(rows));
    ConstManager::ClearCache();
  }

  // Each crop is planted at 10:00 on the same day, so the duration also fixes the time at which it
  // is ripe: 3600 gives 11:00.
  void Plant(int64_t seedId, int secondsFromTen) {
    data.userFarmList.push_back({.currentState = UserFarmCurrentStateType::Farming,
                                 .seedId = seedId,
                                 .cropId = GetMasterOf<CropMB>().begin()->id,
                                 .plantTime = DateTime(2024, 5, 1, 10),
                                 .harvestDuration = secondsFromTen});
  }

  // On the device's clock, which is years from the server's here.
  static std::vector<int64_t> MinutesUntilEach() {
    std::vector<int64_t> minutes;
    // The minutes come in the order of the ids in Scheduled(), on which the ElementsAre checks
    // rely. Rounding takes away fractions of a minute between the two clock readings.
    for (const auto& [id, notification] : NotificationCenter::Scheduled())
      minutes.push_back(std::llround((notification.fireTime - Device::LocalNow()).TotalMinutes()));
    return minutes;
  }

  // Bound before the constructor's body runs, so it relies on SetUserData filling the same object
  // that UserData() returns.
  UserDataInfo& data = ApplicationContext::UserData();
};

TEST_F(Notifications, RegistrationFinishesWithATokenEvenWhenRefused) {
  Device::Traits().permissions[std::string(Permissions::kPostNotifications)] = PermissionState::Denied;
  bool hasFinished = false;
  InitObservable().Subscribe([&] { hasFinished = true; });
  EXPECT_TRUE(hasFinished);
  // A refusal keeps notices from being shown but does not hold up the start: the observable
  // finishes and a token is there.
  EXPECT_NE(DeviceToken(), "");
  EXPECT_FALSE(IsEnabled());

  // The token stays subscribed to after the start has finished, so a later one replaces the first.
  PushService::Tokens().OnNext("refreshed");
  EXPECT_EQ(DeviceToken(), "refreshed");
  Device::Traits().permissions.clear();
  // The permission is read anew at each question: nothing was initialised again since it was
  // refused.
  EXPECT_TRUE(IsEnabled());
}

TEST_F(Notifications, TheBackgroundSchedulesHarvestsOnceAndComingBackCancelsThem) {
  Plant(1, 3600);
  Plant(1, 3720);
  Plant(2, 3720);
  Plant(3, 1200);
  UpdateLocalPushNotification(true);
  UpdateLocalPushNotification(true);
  // The server's time is 10:20 here. The crop of 3600 s is ripe at 11:00, 40 minutes on, and the
  // two of 3720 s at 11:02 share one reminder although their seeds differ. The crop of 1200 s is
  // ripe at this very moment and gets none. The second call adds no duplicates.
  EXPECT_THAT(MinutesUntilEach(), ElementsAre(40, 42));
  UpdateLocalPushNotification(false);
  EXPECT_THAT(MinutesUntilEach(), IsEmpty());
}

// The debug menu schedules a kind whatever its switch; only a kind whose switch is on is cancelled on coming back.
TEST_F(Notifications, ComingBackCancelsOnlyTheKindsWhoseNoticeIsOn) {
  UserObjeInfo& obje = data.userObjeList.emplace_back();
  obje.id = 7;
  // At level 0 the mine would have no reminder and the registration below would return false.
  obje.level = 1;
  data.userMineList.push_back({.userObjeId = 7, .lastPickedTime = serverNow});
  Plant(1, 3600);
  for (const auto& [isFarmOn, isMineOn, kept] :
       {std::tuple{true, true, 0}, {false, true, 1}, {true, false, 1}, {false, false, 2}}) {
    LocalPrefsUtil::Config::FarmHarvestNotice.Set(isFarmOn);
    LocalPrefsUtil::Config::MinePickNotice.Set(isMineOn);
    ASSERT_TRUE(RegisterFarmHarvestTimerLocalPushNotification());
    ASSERT_TRUE(RegisterMinePickTimerLocalPushNotification());
    UpdateLocalPushNotification(false);
    EXPECT_EQ(NotificationCenter::Scheduled().size(), kept) << isFarmOn << isMineOn;
    // The last round leaves both switches off, so the fixture's destructor would cancel neither
    // kind.
    UnregisterFarmHarvestTimerLocalPushNotification();
    UnregisterMinePickTimerLocalPushNotification();
  }
}

// The constants that word the reminders are shown as they stand, their placeholders filled: one that looks like a text
// key is not looked up.
TEST_F(Notifications, TheWordingConstantsAreShownAsTheyStand) {
  SetConstants({{"FarmLocalPushNotificationMessage", "[NOTIFICATION_MESSAGE_FARM]"},
                {"MineLocalPushNotificationMessage", "[NOTIFICATION_MESSAGE_MINE]"},
                {"CalendarEventLocalPushNotificationMessageIndividual", "[{title}] {intervalText}"}});
  Plant(1, 3600);
  ASSERT_TRUE(RegisterFarmHarvestTimerLocalPushNotification());
  UserObjeInfo& obje = data.userObjeList.emplace_back();
  obje.id = 7;
  obje.level = 1;
  data.userMineList.push_back({.userObjeId = 7, .lastPickedTime = serverNow});
  ASSERT_TRUE(RegisterMinePickTimerLocalPushNotification());
  data.userCalendarEventList.push_back({.id = 1,
                                        .title = "Picnic",
                                        .nextEventDate = serverNow.AddDays(3),
                                        .notificationIntervalType = IntervalType::Days,
                                        .notificationIntervalValue = 2});
  // The texts can be read right after subscribing, since this event has no partner whose profile
  // must be fetched first.
  RegisterUserCalendarEventLocalPushNotificationObservable().Subscribe();
  std::vector<std::string> texts;
  for (const auto& [id, notification] : NotificationCenter::Scheduled()) texts.push_back(notification.text);
  // The brackets around the title come from the constant and stay, while {title} inside them is
  // replaced. The text of the interval is left open.
  EXPECT_THAT(texts, testing::UnorderedElementsAre("[NOTIFICATION_MESSAGE_FARM]", "[NOTIFICATION_MESSAGE_MINE]",
                                                   testing::StartsWith("[Picnic] ")));
  UnregisterFarmHarvestTimerLocalPushNotification();
  UnregisterMinePickTimerLocalPushNotification();
  UnregisterUserCalendarEventLocalPushNotification();
}

TEST_F(Notifications, MinesAreAnnouncedWhenWhatWasPickedHasRefilled) {
  LocalPrefsUtil::Config::MinePickNotice.Set(true);
  SetConstants({{"MineUpdateTimeInSeconds", "600"}});
  data.userObjeList.emplace_back().id = 7;
  for (const int64_t materialId : {0, 0, 1})
    data.userMineList.push_back(
        {.userObjeId = 7, .materialId = materialId, .lastPickedTime = serverNow.AddMinutes(-4)});
  // The object still has level 0, for which nothing is registered, even though its mine has been
  // picked three times.
  EXPECT_FALSE(RegisterMinePickTimerLocalPushNotification());

  data.userObjeList[0].level = 1;
  UpdateLocalPushNotification(true);
  UpdateLocalPushNotification(true);
  // Three picks of two materials from one object lead to a single reminder, and asking twice does
  // not double it.
  EXPECT_THAT(MinutesUntilEach(), ElementsAre(30));
}

// Before anyone has signed in the debug menu may still ask: nothing is scheduled, and the log tells of no empty list.
TEST_F(Notifications, WithoutUserDataNothingIsScheduledNorAListMissed) {
  // Assigns through the reference, so the user record and every list are emptied in the shared
  // data itself.
  data = {};
  std::vector<std::string> lines;
  // Lines of every level are collected, so even an informative one would fail the last check.
  const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(RegisterFarmHarvestTimerLocalPushNotification());
  EXPECT_FALSE(RegisterMinePickTimerLocalPushNotification());
  EXPECT_FALSE(RegisterLimitedTimeLocalPushNotification());
  EXPECT_THAT(NotificationCenter::Scheduled(), IsEmpty());
  EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Notifications, ACalendarEventIsAnnouncedAheadOfItsDateUnshifted) {
  for (const auto& [type, days] :
       {std::pair{IntervalType::Days, 2}, {IntervalType::Days, 4}, {IntervalType::None, 2}}) {
    // The event is three days off in each case. Two days ahead falls on tomorrow; four days ahead
    // would have been yesterday, so it is dropped; the interval None asks for no reminder at all.
    data.userCalendarEventList.push_back({.id = std::ssize(data.userCalendarEventList) + 1,
                                          .title = "Picnic",
                                          .nextEventDate = serverNow.AddDays(3),
                                          .notificationIntervalType = type,
                                          .notificationIntervalValue = days});
  }
  UpdateLocalPushNotification(true);
  UpdateLocalPushNotification(true);
  ASSERT_EQ(NotificationCenter::Scheduled().size(), 1);
  const LocalNotification& reminder = NotificationCenter::Scheduled().begin()->second;
  // The time is compared with the server's clock directly, whereas harvests and mines are measured
  // against the device's clock.
  EXPECT_EQ(reminder.fireTime, serverNow.AddDays(1));
  EXPECT_THAT(reminder.text, testing::StartsWith("Picnic"));
}

// Each event's reminder is scheduled as soon as its own text is ready: one whose partner is still being fetched keeps
// no other event waiting.
TEST_F(Notifications, ACalendarEventWaitsForNoOtherEventsPartner) {
  // The answer never comes, so the event with partner 7 stays without its text for the whole test.
  ApiHooks().sendHttp = [](const HttpRequest&) { return Observable<HttpResponse>::Never(); };
  data.userGardenList.push_back({.id = 11, .userId = 1, .shareUserId = 7});
  // The waiting event stands first in the list; were the events handled one after another, it
  // would hold up the second.
  for (const auto& [id, partner, title] : {std::tuple{1, 7, "Anniversary"}, {2, 0, "Picnic"}}) {
    data.userCalendarEventList.push_back({.id = id,
                                          .shareUserId = partner,
                                          .title = title,
                                          .nextEventDate = serverNow.AddDays(3),
                                          .notificationIntervalType = IntervalType::Days,
                                          .notificationIntervalValue = 2});
  }
  UpdateLocalPushNotification(true);
  ASSERT_EQ(NotificationCenter::Scheduled().size(), 1);
  EXPECT_THAT(NotificationCenter::Scheduled().begin()->second.text, testing::StartsWith("Picnic"));
}

// An offer's reminder comes when the device's clock reads the server's time of it, as a calendar event's does.
TEST_F(Notifications, EndingOffersAreAnnouncedAtTheirServerTimeUnshifted) {
  using namespace LocalPrefsUtil::LocalPushNotification;
  ShopNotificationDateList.Set({serverNow, serverNow.AddMinutes(60)});
  GachaNotificationDateList.Set({serverNow.AddMinutes(62)});
  data.userGachaTicketList.emplace_back().endDate = serverNow.AddHours(74);
  // Without the constant set below, the dates alone schedule nothing.
  EXPECT_FALSE(RegisterLimitedTimeLocalPushNotification());

  SetConstants({{"LocalPushNotificationIsEnabledNearLimited", "1"}});
  UpdateLocalPushNotification(true);
  std::vector<DateTime> fireTimes;
  for (const auto& [id, notification] : NotificationCenter::Scheduled()) fireTimes.push_back(notification.fireTime);
  // The shop's first date is the present moment and is left out. The gacha's date at 62 minutes
  // gets no reminder of its own beside the shop's at 60. The ticket ends in 74 hours, and three
  // days before that is 2 hours from now.
  EXPECT_THAT(fireTimes, ElementsAre(serverNow.AddMinutes(60), serverNow.AddHours(2)));
}

TEST_F(Notifications, AnOfferIsRemindedOfThreeDaysBeforeItsEnd) {
  SetConstants({{"LocalPushNotificationIsEnabledNearLimited", "1"}});
  MasterRecord::SetMasterOf<ConditionMB>(
      {{.id = 1, .lowerLimitHoursFromUserRegist = 168}, {.id = 2, .lowerLimitHoursFromUserRegist = 48}, {.id = 3}});
  data.user->registerTime = serverNow;
  // The first condition ends 168 hours after registration, and 168 - 72 = 96; naming it twice
  // still gives one date. The conditions with 48 hours and with no hours leave a single Epoch
  // between them.
  EXPECT_THAT(NotificationUtil::GetLocalPushNotificationDateTimeList({1, 2, 3, 1}),
              ElementsAre(serverNow.AddHours(96), QenEnv::Epoch()));
}

TEST_F(Notifications, TheNightMayCrossMidnightAndIncludesBothEnds) {
  // In seconds of the day: 79200 / 3600 = 22, so the night starts at 22:00, later in the day than
  // it ends.
  SetConstants({{"PushNotificationMidnightNoticeStartTime", "79200"}});
  const std::pair<TimeSpan, bool> cases[] = {
      {{21, 59, 59}, true}, {{22, 0, 0}, false}, {{5, 0, 0}, false}, {{6, 59, 59}, false}, {{7, 0, 0}, true}};
  // The player's switch is still off, so even 0:00 is allowed.
  EXPECT_TRUE(WillSendLocalPushNotificationEvenAtMidnight(serverNow.Date()));
  LocalPrefsUtil::Config::MidnightNotice.Set(true);
  // The first second of the night, 22:00:00, and its last, 6:59:59, are both held back; 7:00:00 is
  // free again.
  for (const auto& [time, isSent] : cases)
    EXPECT_EQ(WillSendLocalPushNotificationEvenAtMidnight(serverNow.Date() + time), isSent) << time.ToString();
}

}  // namespace
}  // namespace velmora::VelmoraPushNotificationManager
