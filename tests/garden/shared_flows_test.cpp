// The flows that many screens share, against a real server.

#include <gmock/gmock.h>

#include <regex>

#include "features/collaboration/lusken_flows.h"
#include "features/feature_hooks.h"
#include "features/matching/offer_flows.h"
#include "features/rush_event/rush_event_flows.h"
#include "features/shop/open_shop.h"
#include "features/title/sign_in.h"
#include "master/tables/campaign.h"
#include "master/tables/event.h"
#include "master/tables/garden.h"
#include "master/tables/shop.h"
#include "platform/device/settings_store.h"
#include "prefs/lusken.h"
#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"
#include "services/core/links/lusken_link.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"
#include "ui/dialogs/reward_notice_dialogs.h"

namespace velmora {
namespace {

using SharedFlows = GardenTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(SharedFlows, APairOfferThatCannotBeMadeSaysWhyAndSendsNothing) {
  Device::Traits().edition = AppEdition::Japanese;
  const DateTime adult(2000, 5, 5);
  ApplicationContext::UserData().userDetail->birthday = adult;
  const auto expectRefusal = [&](DateTime targetBirthday, const std::string& reason) {
    const auto done = Record(MatchingUtil::SendPairOfferObservable({.userId = 99, .birthday = targetBirthday}, false));
    WaitFor(reason);
    Tap("=OK");
    EXPECT_THAT(*done, SizeIs(1));
  };
  expectRefusal(QenEnv::Now().AddYears(-17), "[PAIR_OFFER_FAILURE_REASON_6]");
  ApplicationContext::UserData().userOptionSettings->enableExclusiveMode = true;
  expectRefusal(adult, "[PAIR_OFFER_FAILURE_REASON_4]");

  Run(MatchingUtil::CoupleOfferObservable(" 　", {.shareUserId = 99}));
  EXPECT_THAT(server.Requests("pair/"), IsEmpty());
  EXPECT_THAT(server.Requests("couple/"), IsEmpty());
}

// A feature reaches the windows and flows of one above it only through FeatureHooks(), which the interface fills as it
// starts: left unfilled, each would finish at once and show nothing.
TEST_F(SharedFlows, TheHooksOfTheFeaturesLeadToTheFeaturesAbove) {
  Device::Traits().edition = AppEdition::Japanese;
  ApplicationContext::UserData().userDetail->birthday = DateTime(2000, 5, 5);
  const auto offered =
      Record(FeatureHooks().sendPairOffer({.userId = 99, .birthday = QenEnv::Now().AddYears(-17)}, false));
  WaitFor("[PAIR_OFFER_FAILURE_REASON_6]");
  Tap("=OK");
  EXPECT_THAT(*offered, SizeIs(1));

  constexpr int64_t kMaterialSoldNowhere = 999999;
  const auto obtained = Record(FeatureHooks().obtainMaterial(kMaterialSoldNowhere));
  WaitFor("[BATTLE_OPEN_TASK_NOT_CLEARED_MESSAGE]");
  Tap("=OK");
  EXPECT_THAT(*obtained, SizeIs(1));

  for (const auto& [window, opened] : {std::pair("ranking_dialog", FeatureHooks().openRanking(2)),
                                       {"option_settings_dialog", FeatureHooks().openChatSettings()}}) {
    const auto closed = Record(opened);
    WaitFor(window);
    Tap(std::string(window) + "/closeButton");
    WaitUntilGone(window);
    EXPECT_THAT(*closed, SizeIs(1)) << window;
  }

  LocalPrefsUtil::StackableDialog::OfferWallRewardItemList.Set(
      {{.itemType = ItemType::Currency, .itemId = 1, .num = 10}});
  FeatureHooks().restackNotices();
  EXPECT_TRUE(OfferWallRewardDialogFactory::IsStacked()) << "the stored notices are queued again";
}

TEST_F(SharedFlows, GoodsForAPartnerNeedTheirGarden) {
  const ShopItemMB gift{.itemList = {{.distributionType = ItemDistributionType::CurrentShareUser}}};
  const int64_t sharedGardenId =
      server.Pair(ApplicationContext::userId(), server.NewUser("Ren", GenderType::Male).id());
  const auto shared = Record(ShopUtil::ExistsTargetUserGardenObservable(&gift, sharedGardenId));

  const auto alone = Record(ShopUtil::ExistsTargetUserGardenObservable(&gift, ApplicationContext::userGardenId()));
  WaitFor("[BUY_DISTRIBUTION_ITEM_WITHOUT_TARGET_CONFIRM_CONTENT]");
  Advance(0.5);
  Shot("gift_without_partner");
  Tap("=Yes");

  const auto gone = Record(ShopUtil::ExistsTargetUserGardenObservable(&gift, sharedGardenId + 1000));
  WaitFor("[BUY_DISTRIBUTION_ITEM_FAILURE_REASON]");
  Tap("=OK");
  EXPECT_THAT(*shared, ElementsAre(true));
  EXPECT_THAT(*alone, ElementsAre(true));
  EXPECT_THAT(*gone, ElementsAre(false));
}

TEST_F(SharedFlows, TheRegistrationIsFetchedOnceAndAnUnreadableLinkIsDropped) {
  for (int load = 0; load < 2; ++load) Run(LuskenCollaborationUtil::InitLuskenCollaborationPrefsIfNeededObservable());
  LocalPrefsUtil::Lusken::ReceivedDeepLink.Set("nonsense");
  Run(LuskenCollaborationUtil::RegisterObservable());
  EXPECT_EQ(LocalPrefsUtil::Lusken::ReceivedDeepLink.Get(), "");
  EXPECT_THAT(server.Requests("luskenCollaboration/"), SizeIs(1));
}

// The player's own id is read to check a link; where it cannot be, the registration ends with the reason and the link
// in the log, and the link stays for another try.
TEST_F(SharedFlows, ALinkThatCannotBeCheckedIsLoggedWithItself) {
  const std::string link = LuskenCollaborationUtil::GetDynamicLuskenQuery(
      {.velmoraPlayerId = 12, .luskenCollaborationId = 2, .endDate = QenEnv::Now().AddDays(1), .luskenUserId = 34});
  LocalPrefsUtil::Lusken::ReceivedDeepLink.Set(link);
  auto& user = ApplicationContext::UserData().user;
  const auto signedIn = std::exchange(user, std::nullopt);
  std::vector<std::string> errors;
  AllowError(" link: " + link);
  {
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
      sink.PassOn(level, line);
    });
    Run(LuskenCollaborationUtil::RegisterByDeepLinkObservable());
  }
  user = signedIn;
  EXPECT_THAT(errors, ElementsAre(testing::EndsWith(" link: " + link)));
  EXPECT_EQ(LocalPrefsUtil::Lusken::ReceivedDeepLink.Get(), link);
  EXPECT_THAT(server.Requests("luskenCollaboration/register"), IsEmpty());
}

// After a collaboration has ended, the quests completed and not received are recorded, once for each collaboration;
// with none, nothing is written.
TEST_F(SharedFlows, TheQuestsLeftWhenACollaborationEndsAreRecordedOnce) {
  namespace Stored = LocalPrefsUtil::Lusken;
  const auto& cleared = LocalPrefsUtil::StackableDialog::ClearedUserLuskenCollaborationQuestIdList;
  const auto isStored = [](const LocalPrefsUtil::Key& key) {
    return Device::Settings().HasKey(LocalPrefsUtil::FullKey(key.Name()));
  };
  // Here no collaboration object stands in the garden, so the collaboration has ended; the server's runs on, and
  // linking completes its first quest.
  MasterRecord::SetMasterOf<LockableFieldObjectMB>({});
  MasterRecord::SetMasterOf<LuskenCollaborationQuestMB>({{.id = 1, .numToClear = 1}});
  const auto collaborationWith = [](std::vector<int64_t> questIds) {
    MasterRecord::SetMasterOf<LuskenCollaborationMB>({{.id = 2,
                                                       .startDate = QenEnv::Now().AddDays(-1),
                                                       .endDate = QenEnv::Now().AddDays(1),
                                                       .initialLuskenCollaborationQuestIdList = std::move(questIds)}});
    return &GetMasterOf<LuskenCollaborationMB>().Require(2);
  };
  Run(LuskenCollaborationUtil::RegisterObservable(77, collaborationWith({})));

  // None of the server's quests belongs to the collaboration as this app knows it.
  Run(LuskenCollaborationUtil::AllQuestReceiveObservable());
  EXPECT_EQ(Stored::LatestEndAllReceivedCollaborationId.Get(), 2);
  EXPECT_FALSE(isStored(cleared));
  EXPECT_FALSE(isStored(Stored::ReceivedCollaborationQuestIdList));

  collaborationWith({1});
  Run(LuskenCollaborationUtil::AllQuestReceiveObservable());
  EXPECT_FALSE(isStored(cleared)) << "the collaboration was recorded already";

  Stored::LatestEndAllReceivedCollaborationId.Set(0);
  for (int run = 0; run < 2; ++run) Run(LuskenCollaborationUtil::AllQuestReceiveObservable());
  EXPECT_THAT(cleared.Get(), SizeIs(1));
  EXPECT_THAT(Stored::ReceivedCollaborationQuestIdList.Get(), ElementsAre(1));
}

// Only a registered partner user id or the -1 of "none registered" spares the request; a pushed update may store
// any other number.
TEST_F(SharedFlows, TheRegistrationIsFetchedUnlessItIsKnown) {
  const std::pair<int64_t, size_t> cases[] = {{0, 1}, {-1, 0}, {-2, 1}, {7, 0}};
  size_t sent = 0;
  for (const auto& [stored, requests] : cases) {
    LocalPrefsUtil::Lusken::LatestRegisteredLuskenUserId.Set(stored);
    Run(LuskenCollaborationUtil::InitLuskenCollaborationPrefsIfNeededObservable());
    sent += requests;
    EXPECT_THAT(server.Requests("luskenCollaboration/get"), SizeIs(sent)) << "stored " << stored;
  }
}

TEST_F(SharedFlows, ARushEventWithoutAnOpeningTaskIsOpenToAll) {
  MasterRecord::SetMasterOf<RushEventMB>({{.id = 1}});
  Run(RushEventUtil::UpdateRushEventPrefsObservable());
  EXPECT_THAT(server.Requests("rushEvent/getStatus"), SizeIs(1));
  EXPECT_FALSE(RushEventUtil::GetIsUserOpened());
}

// The line gives the same wall time twice, the second time with its distance from UTC.
TEST_F(SharedFlows, TheDeviceSettingsAreLoggedWithTheClockAndItsZone) {
  const std::vector<std::string> lines = [this] {
    const LoggedLines logged("System Language: ");
    Run(SignIn::SendDeviceSpecificSetting());
    return logged.lines();
  }();
  ASSERT_THAT(lines, SizeIs(1));
  std::smatch parts;
  const std::regex form(R"(Device DateTime: (.+), Device DateTimeOffset: (.+) [+-]\d\d:\d\d, Time Zone ID: )");
  ASSERT_TRUE(std::regex_search(lines[0], parts, form)) << lines[0];
  EXPECT_EQ(parts[1], parts[2]);
  EXPECT_THAT(server.Requests("user/setDeviceSpecificSetting"), SizeIs(1));
}

}  // namespace
}  // namespace velmora
