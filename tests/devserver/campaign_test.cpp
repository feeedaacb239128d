/*
 * Checks rewards and registrations that open under a condition and are granted once. Each test
 * starts its own DevServer, brings about the condition by granting items, completing a task,
 * moving the clock or setting an event phase, then sends the request. Most repeat it afterwards to
 * see the refusal or the empty result.
 */
#include "records/endpoints/campaign.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "devserver/services/items.h"
#include "records/endpoints/lusken_collaboration.h"
#include "records/endpoints/user.h"
#include "rules/game_calendar.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

TEST(Campaigns, OnlyPaidOrbsEarnChargeBonusesAndEachOnce) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const ChargeBonusGetApiRequest get{.chargeBonusId = 1};
  // Orbs granted without a consume type do not count as paid, so the bonus total stays at 0
  // despite the 50,000.
  server.Grant(mio.id(), {devserver::OrbItem(50'000)});
  EXPECT_EQ(mio.Call(get).paidOrb, 0);

  server.Grant(mio.id(), {devserver::OrbItem(50'000, CurrencyConsumeType::Paid)});
  // The ids are taken from the server's answer after the paid grant, and the same request is sent
  // again below to prove that a second receipt is refused.
  const ChargeBonusReceiveApiRequest receive{.chargeBonusRewardIdList =
                                                 mio.Call(get).receivableChargeBonusRewardIdList};
  EXPECT_FALSE(mio.Call(receive).rewardItemList.empty());
  EXPECT_EQ(mio.Call(get).receivedChargeBonusRewardIdList, receive.chargeBonusRewardIdList);
  EXPECT_EQ(mio.RefusalOf(receive), "Not receivable");
}

// Each pack quest has a record from the start; one is completed with its garden task and received once.
TEST(Campaigns, AchievementPackQuestsAreReceivedOnceTheirTaskIsDone) {
  DevServer server;
  ApiUser mio = server.NewUser();
  // Fetches the list anew on each call, so it shows the state after the latest request. A missing
  // quest records a failure and yields an empty record, which avoids dereferencing the end
  // iterator.
  const auto recordOf = [&](int64_t questId) {
    const auto list = mio.Call(AchievementPackFetchApiRequest{}).userAchievementPackQuestList;
    const auto found = std::ranges::find(list, questId, &UserAchievementPackQuestInfo::achievementPackQuestId);
    EXPECT_NE(found, list.end());
    return found == list.end() ? UserAchievementPackQuestInfo{} : *found;
  };
  const UserAchievementPackQuestInfo before = recordOf(1);
  EXPECT_EQ(before.achievementPackId, 1);
  EXPECT_FALSE(DateTimeUtil::IsSet(before.completeTime));
  const AchievementPackQuestReceiveApiRequest receive{.userAchievementPackQuestIdList = {before.id}};
  EXPECT_EQ(mio.RefusalOf(receive), "Not completed");

  server.CompleteTask(mio.id(), 10030012);
  EXPECT_TRUE(DateTimeUtil::IsSet(recordOf(1).completeTime));
  // Completing the task behind quest 1 must leave its neighbour open.
  EXPECT_FALSE(DateTimeUtil::IsSet(recordOf(2).completeTime));
  // Taken just before the receipt, so the difference of 200 can only be the reward.
  const int orbs = server.UserData(mio.id()).userCurrency.value().total();
  const std::vector<ItemMI> reward = mio.Call(receive).rewardItemList;
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0].num, 200);
  EXPECT_EQ(server.UserData(mio.id()).userCurrency.value().total(), orbs + 200);
  EXPECT_TRUE(DateTimeUtil::IsSet(recordOf(1).receiveTime));
  EXPECT_EQ(mio.RefusalOf(receive), "Already received");
  EXPECT_EQ(mio.RefusalOf(AchievementPackQuestReceiveApiRequest{.userAchievementPackQuestIdList = {before.id + 999}}),
            "Quest not found");
}

// The welcome week is for those who registered within a week, and goes on for them once begun.
TEST(Campaigns, LoginBonusesArePaidToThoseTheirConditionAdmits) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  server.MoveClock(TimeSpan::FromDays(1));
  const auto firstDay = mio.Call(UserDataApiRequest{});
  EXPECT_EQ(firstDay.dailyLoginBonusInfoList.size(), 1);
  ASSERT_EQ(firstDay.specialLoginBonusInfoList.size(), 1);
  EXPECT_EQ(firstDay.specialLoginBonusInfoList[0].receivedCount, 1);
  EXPECT_THAT(mio.Call(UserDataApiRequest{}).specialLoginBonusInfoList, testing::IsEmpty()) << "once a day";

  ApiUser ren = server.NewUser("Ren");
  // The clock is shared: Ren is now eight days old and past the welcome week, while Mio, at nine
  // days, had already begun hers.
  server.MoveClock(TimeSpan::FromDays(8));
  const auto late = ren.Call(UserDataApiRequest{});
  EXPECT_EQ(late.dailyLoginBonusInfoList.size(), 1);
  EXPECT_THAT(late.specialLoginBonusInfoList, testing::IsEmpty());
  const auto continuing = mio.Call(UserDataApiRequest{}).specialLoginBonusInfoList;
  ASSERT_EQ(continuing.size(), 1);
  // The count follows receipts and not elapsed days: eight days after the first one it reads 2.
  EXPECT_EQ(continuing[0].receivedCount, 2);
}

TEST(Campaigns, APartnerIdRegistersOnePlayerWhileTheCollaborationRuns) {
  DevServer server;
  const LuskenCollaborationRegisterApiRequest link{.luskenCollaborationId = 2, .luskenUserId = 55};
  // Before the collaboration, then during it.
  server.SetEventPhase("LuskenCollaboration", 2, devserver::EventPhase::Entry);
  EXPECT_EQ(server.NewUser().RefusalOf(link), "Invalid event specified.");

  server.SetEventPhase("LuskenCollaboration", 2, devserver::EventPhase::Running);
  ApiUser ren = server.NewUser("Ren");
  ren.Call(link);
  // A different player with the same luskenUserId is turned away, because Ren's registration has
  // taken it.
  EXPECT_EQ(server.NewUser("Aoi").RefusalOf(link), "already used.");

  const auto quests = ren.Call(LuskenCollaborationGetApiRequest{}).userLuskenCollaborationQuestList;
  // The quest records are read after registering, and at() throws if the list is empty instead of
  // reading out of bounds.
  const LuskenCollaborationQuestReceiveApiRequest receive{.userLuskenCollaborationQuestIdList = {quests.at(0).id}};
  EXPECT_FALSE(ren.Call(receive).rewardItemList.empty());
  EXPECT_EQ(ren.RefusalOf(receive), "Accomplished data exists.");
}

}  // namespace
}  // namespace velmora
