#include "server/records/endpoints/campaign.h"

#include <gmock/gmock.h>

#include "devserver/services/items.h"
#include "server/records/endpoints/lusken_collaboration.h"
#include "server/records/endpoints/user.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

TEST(Campaigns, OnlyPaidOrbsEarnChargeBonusesAndEachOnce) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const ChargeBonusGetApiRequest get{.chargeBonusId = 1};
  server.Grant(mio.id(), {devserver::OrbItem(50'000)});
  EXPECT_EQ(mio.Call(get).paidOrb, 0);

  server.Grant(mio.id(), {devserver::OrbItem(50'000, CurrencyConsumeType::Paid)});
  const ChargeBonusReceiveApiRequest receive{.chargeBonusRewardIdList =
                                                 mio.Call(get).receivableChargeBonusRewardIdList};
  EXPECT_FALSE(mio.Call(receive).rewardItemList.empty());
  EXPECT_EQ(mio.Call(get).receivedChargeBonusRewardIdList, receive.chargeBonusRewardIdList);
  EXPECT_EQ(mio.RefusalOf(receive), "Not receivable");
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
  server.MoveClock(TimeSpan::FromDays(8));
  const auto late = ren.Call(UserDataApiRequest{});
  EXPECT_EQ(late.dailyLoginBonusInfoList.size(), 1);
  EXPECT_THAT(late.specialLoginBonusInfoList, testing::IsEmpty());
  const auto continuing = mio.Call(UserDataApiRequest{}).specialLoginBonusInfoList;
  ASSERT_EQ(continuing.size(), 1);
  EXPECT_EQ(continuing[0].receivedCount, 2);
}

TEST(Campaigns, APartnerIdRegistersOnePlayerWhileTheCollaborationRuns) {
  DevServer server;
  const LuskenCollaborationRegisterApiRequest link{.luskenCollaborationId = 2, .luskenUserId = 55};
  // Before the collaboration, then during it.
  server.MoveClock(DateTime(2024, 6, 1) - server.Now());
  EXPECT_EQ(server.NewUser().RefusalOf(link), "Invalid event specified.");

  server.MoveClock(DateTime(2099, 6, 1) - server.Now());
  ApiUser ren = server.NewUser("Ren");
  ren.Call(link);
  EXPECT_EQ(server.NewUser("Aoi").RefusalOf(link), "already used.");

  const auto quests = ren.Call(LuskenCollaborationGetApiRequest{}).userLuskenCollaborationQuestList;
  const LuskenCollaborationQuestReceiveApiRequest receive{.userLuskenCollaborationQuestIdList = {quests.at(0).id}};
  EXPECT_FALSE(ren.Call(receive).rewardItemList.empty());
  EXPECT_EQ(ren.RefusalOf(receive), "Accomplished data exists.");
}

}  // namespace
}  // namespace velmora
