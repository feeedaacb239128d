// What the server's notifications leave behind: stored notices, badges, pushed preferences and new master tables.

#include <optional>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "features/notices/notification_manager.h"
#include "master/constants/const_manager.h"
#include "master/constants/shop.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "platform/device/settings_store.h"
#include "prefs/badge.h"
#include "prefs/config.h"
#include "prefs/icon_badge.h"
#include "prefs/invite.h"
#include "prefs/matching.h"
#include "prefs/stackable_dialog.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "records/user/couple_life.h"
#include "records/user/system.h"
#include "server/context/locale/text.h"
#include "services/core/downloads/download_broker.h"
#include "services/core/other_users.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/profiles.h"
#include "ui/dialogs/login_bonus_dialog.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
namespace Stored = LocalPrefsUtil::StackableDialog;
using Event = NotificationNoticeEventType;

constexpr int64_t kPartner = 41;
const DateTime kNow{2030, 1, 10, 12, 0, 0};

UserNotificationInfo NoticeOf(Event event, std::string message = "") {
  return {.createAt = kNow.AddHours(-1),
          .notificationType = NotificationType::NoticeEvent,
          .notificationNoticeEventType = event,
          .notificationValue = kPartner,
          .message = std::move(message)};
}

class ServerNotifications : public InterfaceTest {
 protected:
  ServerNotifications() {
    RecordsHooks().serverNow = [] { return kNow; };
    UserDataInfo data;
    data.user = {.id = 7};
    data.userGardenList = {{.id = 1, .gardenId = 1}, {.id = 2, .gardenId = 2, .shareUserId = kPartner}};
    ApplicationContext::SetUserData(data);
  }
};

TEST_F(ServerNotifications, AWithdrawalIsStoredWithItsMessageAndTime) {
  NotificationManager::ExecuteNotificate(NoticeOf(Event::PairWithdrawn, "Take care"));
  EXPECT_EQ(Stored::PairWithdrawnIdList.Get(), std::vector<int64_t>{kPartner});
  EXPECT_EQ(Stored::PairWithdrawnMessage(kPartner).Get(), "Take care");
  EXPECT_EQ(Stored::PairWithdrawnNotificationCreateDateTime(kPartner).Get(), kNow.AddHours(-1));
}

// The age-verification result is kept as the whole notification: a message that the server left out stays absent in
// the stored record, as it does in a record made anew, and a given one, empty or not, is kept as it came.
TEST_F(ServerNotifications, TheAgeVerificationResultKeepsAnAbsentMessageAbsent) {
  EXPECT_THAT(ToJson(UserNotificationInfo{}), HasSubstr(R"("message":null)"));
  const struct {
    const char* sent;
    const char* stored;
  } cases[] = {{"", R"("message":null)"},
               {R"(,"message":null)", R"("message":null)"},
               {R"(,"message":"")", R"("message":"")"},
               {R"(,"message":"3")", R"("message":"3")"}};
  for (const auto& [sent, stored] : cases) {
    SCOPED_TRACE(sent);
    const auto notice = FromJson<UserNotificationInfo>(
        std::string(R"({"notificationType":127,"notificationNoticeEventType":51,"notificationValue":41)") + sent + "}");
    NotificationManager::ExecuteNotificate(notice);
    EXPECT_THAT(Device::Settings().GetString("_stackableDialog/AgeVerificationResult"), HasSubstr(stored));
    EXPECT_TRUE(Stored::AgeVerificationResult.Get().Same(notice));
  }
}

// An offer to be a couple is stored for its notice and counted on the icon badge, and marked nowhere else: what shows
// an offer waiting is read from the offers that the server lists.
TEST_F(ServerNotifications, ACoupleOfferIsStoredAndCountedOnTheIconBadgeOnly) {
  NotificationManager::ExecuteNotificate(NoticeOf(Event::CoupleOffered));
  EXPECT_EQ(Stored::CoupleOfferedIdList.Get(), std::vector<int64_t>{kPartner});
  EXPECT_EQ(LocalPrefsUtil::IconBadge::CoupleOfferCount.Get(kPartner), 1);
  EXPECT_FALSE(LocalPrefsUtil::Badge::CoupleOfferWaitingUserIdList.Contains(kPartner));
}

// The couple ranking's stored rank is written as 0, as a parting at home or an offer taken does: the key stays.
TEST_F(ServerNotifications, APartingOrATakenBuddyOfferWritesTheCoupleRankingRankAs0) {
  const LocalPrefsUtil::IntKey storedOrMissing{"badge/hgpRankingRank", -1};
  for (const Event event : {Event::PairWithdrawn, Event::BuddyAccepted}) {
    LocalPrefsUtil::Badge::HgpRankingRank.Set(3);
    NotificationManager::ExecuteNotificate(NoticeOf(event));
    EXPECT_EQ(storedOrMissing.Get(), 0) << static_cast<int>(event);
  }
}

TEST_F(ServerNotifications, AShadowbannedMatchExemptsFromThePenaltyOnceAtATime) {
  const LocalPrefsUtil::DateKey exemption =
      LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(kPartner);
  NotificationManager::ExecuteNotificate(NoticeOf(Event::MatchedWithShadowbannedUser));
  EXPECT_EQ(exemption.Get(), kNow.AddMinutes(60));

  exemption.Set(kNow.AddMinutes(5));
  NotificationManager::ExecuteNotificate(NoticeOf(Event::MatchedWithShadowbannedUser));
  EXPECT_EQ(exemption.Get(), kNow.AddMinutes(5)) << "a running exemption stays";

  exemption.Set(kNow.AddMinutes(-5));
  NotificationManager::ExecuteNotificate(NoticeOf(Event::MatchedWithShadowbannedUser));
  EXPECT_EQ(exemption.Get(), kNow.AddMinutes(60));
}

// The exemption is taken out of the store, not overwritten with the date that stands for none.
TEST_F(ServerNotifications, ACanceledShadowbanDeletesTheExemption) {
  const LocalPrefsUtil::DateKey exemption =
      LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(kPartner);
  exemption.Set(kNow.AddMinutes(30));
  NotificationManager::ExecuteNotificate(NoticeOf(Event::ShadowBanCanceled));
  EXPECT_FALSE(Device::Settings().HasKey("matching/shadowbanWithdrawConfirmIgnorePenaltyExpireDate_41"));
  EXPECT_EQ(exemption.Get(), QenEnv::Epoch());
}

TEST_F(ServerNotifications, AChatLineBadgesTheChatTabOnlyWhenItIsNewerThanWhatWasSeen) {
  LocalPrefsUtil::Badge::ChatMessageLastSeenTime(kPartner).Set(kNow);
  const auto lineAt = [](DateTime createAt) {
    const UserTimelineInfo line{
        .timelineType = TimelineType::Message, .fromUserId = kPartner, .message = "hi", .createAt = createAt};
    return UserNotificationInfo{
        .notificationType = NotificationType::UpdateTimeline, .notificationValue = 2, .message = ToJson(line)};
  };
  NotificationManager::ExecuteNotificate(lineAt(kNow));
  EXPECT_FALSE(LocalPrefsUtil::Badge::ChatTabBadge.Get());
  EXPECT_EQ(LocalPrefsUtil::IconBadge::ChatCount.Get(kPartner), 0);

  NotificationManager::ExecuteNotificate(lineAt(kNow.AddSeconds(1)));
  EXPECT_TRUE(LocalPrefsUtil::Badge::ChatTabBadge.Get());
  EXPECT_EQ(LocalPrefsUtil::IconBadge::ChatCount.Get(kPartner), 1);
}

TEST_F(ServerNotifications, PushedPreferencesAreReadAloneAndAFailingOneIsSkipped) {
  AllowError("SetInt failed for config/skipAnimation");
  const UserNotificationInfo edits{.notificationType = NotificationType::UpdateLocalPrefs, .message = R"([
      {"commandType": 2, "key": "config/cameraHeight", "value": "1.5"},
      {"commandType": 1, "key": "config/skipAnimation", "value": "many"},
      {"commandType": 1, "key": "config/skipAnimation", "value": "2"}])"};
  NotificationManager::ExecuteNotificate(edits);
  EXPECT_EQ(LocalPrefsUtil::Config::CameraHeight.Get(), 1.5f);
  EXPECT_EQ(LocalPrefsUtil::Config::SkipAnimation.Get(), 2);
}

TEST_F(ServerNotifications, ARestartIsAskedForOnceAndAnUnreadableNoticeIsSkipped) {
  AllowError("A notification was skipped");
  for (int time = 0; time < 2; ++time)
    NotificationManager::ExecuteNotificate({.notificationType = NotificationType::RestartApplication});
  EXPECT_TRUE(Stored::NeedRestart.Get());

  NotificationManager::ExecuteNotificate(NoticeOf(Event::TaskCompleted, "{not json"));
  const UserTaskInfo task{.id = 5, .userGardenId = 2, .taskId = GetMasterOf<TaskMB>().GetAll().front().id};
  NotificationManager::ExecuteNotificate(NoticeOf(Event::TaskCompleted, ToJson(task)));
  EXPECT_EQ(Stored::ClearedTaskIdList(kPartner).Get(), std::vector<int64_t>{task.taskId});
}

TEST_F(ServerNotifications, QuestsAndGardenPointsAreToastedOnceEach) {
  MasterRecord::SetMasterOf<QuestMB>({{.id = 1, .name = {{"Water"}}, .category = QuestCategory::Daily},
                                      {.id = 2, .name = {{"Fish"}}, .category = QuestCategory::IslandDaily}});
  NotificationManager::ShowQuestCompleteToast({.questId = 1});
  NotificationManager::ShowQuestCompleteToast({.questId = 2});
  EXPECT_TRUE(ToastManager::ExistsSameMessage("Daily quest complete: Water"));
  EXPECT_TRUE(ToastManager::ExistsSameMessage("Quest complete: Fish"));

  ApplicationContext::SetUserGardenId(1);
  ApplicationContext::SetCurrentUserGardenId(2);
  const std::vector<UserGardenInfo> before = {{.id = 1, .gardenId = 1, .gp = 10}, {.id = 2, .gardenId = 1, .gp = 10}};
  std::vector<UserGardenInfo> after = before;
  for (UserGardenInfo& garden : after) garden.gp = 30;
  ToastManager::Dispose();
  ToastManager::Init();
  ToastManager::SetReadyToShowToast(true);
  NotificationManager::ShowGPToastIfNecessary(before, after);
  Advance(1);
  EXPECT_TRUE(Sees("~GP"));
  Advance(3);
  EXPECT_FALSE(Sees("~GP")) << "two equal changes make one toast";
}

// An invitation quest's toast opens with the inviting player's name as the server has it: a deleted account's word
// stays the server's outside Japanese too, as it does inside the quest's own name.
TEST_F(ServerNotifications, AnInvitationQuestToastNamesTheInviterAsTheServerDoes) {
  const std::string deleted = ConstUserProfile::DeletedUserName();
  constexpr int64_t kInviter = 9;
  ApplicationContext::UserData().userDetail.emplace().name = "Mio";
  UserDataCacheManager::Set(ProfileOf(kInviter, deleted));
  LocalPrefsUtil::Invite::InvitingUserId.Set(kInviter);
  MasterRecord::SetMasterOf<QuestMB>({{.id = 3, .name = {{"Walk"}}, .category = QuestCategory::InviteEvent}});

  NotificationManager::ShowQuestCompleteToast({.questId = 3});
  Advance(0.1);
  EXPECT_TRUE(ToastManager::ExistsSameMessage(deleted + Text("[INVITE_QUEST_ARCHIVED]", "Walk")));
}

// Each notification is logged with its type's name, value and message before it acts; a timeline message that is no
// JSON is logged as it came.
TEST_F(ServerNotifications, EachNotificationIsLoggedAsItComes) {
  std::vector<std::string> lines;
  std::optional<ScopedLogSink> watching;
  watching.emplace([&](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    watching->PassOn(level, line);
  });
  NotificationManager::ExecuteNotificate(
      {.notificationType = NotificationType::UpdateTimeline, .notificationValue = 2, .message = "{not json"});
  NotificationManager::ExecuteNotificate(NoticeOf(Event::PairDenied, "why"));
  watching.reset();
  const std::vector<std::string> expected{"UserNotification.UpdateTimeline[2]: {not json",
                                          "Illegal Json format: {not json", "UserNotification.NoticeEvent[41]: why"};
  for (const std::string& line : expected) {
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& seen) { return seen.ends_with(line); })) << line;
  }
}

class LoginBonusNotice : public GardenTest {};

// Away from the garden the bonuses of a refresh wait in the notice queue. A refresh that brings none queues nothing:
// bonuses stored before it wait for whatever queues them; one that brings some queues every stored bonus.
TEST_F(LoginBonusNotice, ARefreshQueuesTheStoredBonusesOnlyWhenItBringsSome) {
  const SpecialLoginBonusInfo earlier{.specialLoginBonusId = 9001, .receivedCount = 1};
  const auto refresh = [&] {
    NotificationManager::ExecuteNotificate({.notificationType = NotificationType::GetUserDataInfo});
    for (int step = 0; step < 40; ++step) Advance(0.05);
  };
  Stored::DailyLoginBonus.Set({});
  Stored::SpecialLoginBonus.Set({earlier});

  refresh();
  EXPECT_TRUE(Stored::DailyLoginBonus.Get().empty());
  EXPECT_FALSE(LoginBonusDialogFactory::IsStacked(earlier));

  server.MoveClock(TimeSpan::FromHours(24));
  refresh();
  const std::vector<DailyLoginBonusInfo> brought = Stored::DailyLoginBonus.Get();
  ASSERT_FALSE(brought.empty());
  EXPECT_TRUE(LoginBonusDialogFactory::IsStacked(earlier));
}

class MasterUpdateNotice : public GardenTest {};

// The tables are read again only once the new files are in place. A constant already read keeps its value through
// the update: the constants are read anew only when the developers' reload empties their cache.
TEST_F(MasterUpdateNotice, LoadsTheTablesThatItHasDownloaded) {
  EnterGarden();
  const TemporaryFolder assets;
  MasterRecord::SetAssetsFolder(assets.path());
  MasterRecord::ClearMasterCache();
  ConstManager::ClearCache();
  // Served as 1.
  ASSERT_EQ(ConstShop::IsEnabledMultipleBuyByRisingPurchase(), 0);

  bool isDone = false;
  {
    std::optional<ScopedLogSink> watching;
    watching.emplace([&](LogLevel level, std::string_view line) {
      if (line.find("データ更新が完了しました") != std::string_view::npos) isDone = true;
      watching->PassOn(level, line);
    });
    NotificationManager::ExecuteNotificate({.notificationType = NotificationType::UpdateMasterData});
    for (int step = 0; step < 600 && !isDone; ++step) Advance(0.05);
  }
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(GetMasterOf<TaskMB>().GetAll().empty());
  EXPECT_EQ(ConstShop::IsEnabledMultipleBuyByRisingPurchase(), 0);
  ConstManager::ClearCache();
  EXPECT_EQ(ConstShop::IsEnabledMultipleBuyByRisingPurchase(), 1);
}

// A download that fails closes the windows and shows its notice first; the error line, the exception's description
// and its message, is written once the notice is on the screen.
TEST_F(MasterUpdateNotice, AFailedDownloadIsLoggedOnceItsNoticeShows) {
  EnterGarden();
  const TemporaryFolder assets;
  MasterRecord::SetAssetsFolder(assets.path());
  MasterRecord::ClearMasterCache();
  server.Inject({.path = "master-data/c*", .kind = FaultKind::Garble, .times = Fault::kUntilCleared});
  std::optional<bool> isNoticeShownWhenLogged;
  {
    std::optional<ScopedLogSink> watching;
    watching.emplace([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error && line.starts_with("velmora::") && !isNoticeShownWhenLogged)
        isNoticeShownWhenLogged = !Look("common_dialog").empty();
      if (level != LogLevel::Error) watching->PassOn(level, line);
    });
    const Subscription download = DownloadBroker::DownloadInGame().Subscribe();
    for (int step = 0; step < 600 && !isNoticeShownWhenLogged; ++step) Advance(0.05);
  }
  server.ClearFaults();
  ASSERT_TRUE(isNoticeShownWhenLogged.has_value());
  EXPECT_TRUE(*isNoticeShownWhenLogged);
}

// A constant read before the first tables were on the device keeps its default for the rest of the run, also once the
// download has brought the table; only emptying the constants' cache, as the developers' reload does, reads it again.
TEST_F(MasterUpdateNotice, ConstantsReadBeforeTheTitlesDownloadKeepTheirDefaults) {
  const TemporaryFolder assets;
  MasterRecord::SetAssetsFolder(assets.path());
  MasterRecord::ClearMasterCache();
  ConstManager::ClearCache();
  // Served as 1.
  ASSERT_EQ(ConstShop::IsEnabledMultipleBuyByRisingPurchase(), 0);

  std::optional<int> readOnceLoaded;
  const Subscription download = DownloadBroker::DownloadAndLoad({.onCompletedInitMasterAction = [&] {
                                  readOnceLoaded = ConstShop::IsEnabledMultipleBuyByRisingPurchase();
                                }}).Subscribe();
  for (int step = 0; step < 600 && !readOnceLoaded; ++step) Advance(0.05);
  download.Dispose();

  ASSERT_TRUE(readOnceLoaded.has_value());
  EXPECT_FALSE(GetMasterOf<TaskMB>().GetAll().empty());
  EXPECT_EQ(*readOnceLoaded, 0);
  EXPECT_EQ(ConstShop::IsEnabledMultipleBuyByRisingPurchase(), 0);
  ConstManager::ClearCache();
  EXPECT_EQ(ConstShop::IsEnabledMultipleBuyByRisingPurchase(), 1);
}

}  // namespace
}  // namespace velmora
