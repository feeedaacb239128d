// Battles on the development server: what a challenge checks and costs, what it grows, and the rewards after it.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/shop.h"
#include "rules/battle.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using testing::HasSubstr;

constexpr int64_t kLastTaskBeforeBattles = 10050016;  // Completes the garden area that opens the first cup.
constexpr int64_t kGnome = 300001;
constexpr int64_t kFrog = 300002;
constexpr int64_t kGoldenGnome = 300010;  // The gnome's secret.
constexpr int64_t kDefaultObje = 100001;

// GoogleTest builds this fixture anew for each test, so no test sees the battles, orbs or rewards
// of another. The constructor finishes the task that opens the first cup and grants the three
// objes that the formations are built from.
class Battles : public testing::Test {
 protected:
  Battles() {
    server.CompleteTask(mio.id(), kLastTaskBeforeBattles);
    server.Grant(mio.id(), {{.itemType = ItemType::Obje, .itemId = kGnome, .num = 1},
                            {.itemType = ItemType::Obje, .itemId = kFrog, .num = 1},
                            {.itemType = ItemType::Obje, .itemId = kGoldenGnome, .num = 1}});
  }

  // Gives the id of the user's own row for an obje, not the id of its kind, and 0 if none is
  // owned. The data stays in a local so that the pointer found in its list is still valid when the
  // id is read.
  int64_t UserObjeOf(int64_t objeId) {
    const auto data = mio.Data();
    const auto* obje = FindBy(data.userObjeList, &UserObjeInfo::objeId, objeId);
    return obje ? obje->id : 0;
  }
  int Orbs() { return mio.Data().userCurrency->total(); }
  void GiveOrbs(int num) { server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 1, .num = num}}); }
  // Reads the count from the purchase history instead of a challenge's answer, so it also works
  // after a refusal. With no battle entry it gives -1, which cannot be mistaken for a true count
  // of 0.
  int TodaysBattles() {
    for (const auto& entry : mio.Call(RisingPurchaseGetHistoryApiRequest{}).userRisingPurchaseHistoryList)
      if (entry.groupId == RisingPurchaseTableGroupType::Battle) return entry.count;
    return -1;
  }
  // The formation goes by the kinds of its objes.
  BattleChallengeApiRequest Challenge(int64_t stageId, std::vector<int64_t> objes = {}) {
    // An empty list stands for the usual pair, so this helper cannot build a challenge without
    // objes; the "No obje" case fills in its request by hand.
    if (objes.empty()) objes = {kGnome, kFrog};
    return {.battleStageId = stageId, .objeIdList = std::move(objes)};
  }
  // A stage without a record comes back as a default-constructed one, so an expectation that a
  // default value meets does not prove that a record exists.
  UserBattleInfo RecordOf(int64_t stageId) {
    const auto battles = mio.Call(BattleGetUserBattleListApiRequest{}).userBattleList;
    const auto* battle = FindBy(battles, &UserBattleInfo::battleStageId, stageId);
    return battle ? *battle : UserBattleInfo{};
  }

  // Must stay above the user: members are initialized in the order of declaration, and the user's
  // initializer calls the server.
  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(Battles, AChallengeIsRefusedForALockedStageOrAFormationThatCannotFight) {
  // Owned on purpose, so that its refusal below is about the kind of obje and not about ownership.
  server.Grant(mio.id(), {{.itemType = ItemType::Obje, .itemId = kDefaultObje, .num = 1}});
  struct Case {
    BattleChallengeApiRequest request;
    const char* refusal;
  };
  // The gnome's row id is refused as not owned because a formation names kinds. The formation of
  // four also holds the obje that cannot battle, yet "Too many" is expected, so the size has to be
  // checked before the kinds.
  const Case cases[] = {
      {Challenge(102), "not opened"},
      {Challenge(101, {kDefaultObje}), "cannot battle"},
      {Challenge(101, {987654}), "not owned"},
      {Challenge(101, {UserObjeOf(kGnome)}), "not owned"},
      {{.battleStageId = 101}, "No obje"},
      {Challenge(101, {kGnome, kFrog, kGoldenGnome, kDefaultObje}), "Too many"},
      {{.battleStageId = 101, .objeIdList = {kFrog}, .secretObjeIdList = {kGoldenGnome}}, "without its base"},
  };
  for (const Case& test : cases) EXPECT_THAT(mio.RefusalOf(test.request), HasSubstr(test.refusal)) << test.refusal;
  EXPECT_EQ(TodaysBattles(), 0) << "a refused challenge is not counted";
}

TEST_F(Battles, AChallengeGrowsOneCropAPlotAndAFirstClearPaysOnce) {
  const int orbs = Orbs();
  const auto fought = mio.Call(Challenge(101));
  // An assertion that stops the test, since front() on an empty list below would be undefined.
  ASSERT_EQ(fought.userBattleCropResultList.size(), BattleUtil::kFarmPlotNum);
  ASSERT_EQ(fought.enemyUserBattleCropResultList.size(), BattleUtil::kFarmPlotNum);
  EXPECT_GT(fought.userBattleCropResultList.front().point, 0);
  EXPECT_EQ(fought.dailyChallengeNum, 1);
  EXPECT_EQ(TodaysBattles(), 1);
  EXPECT_EQ(Orbs(), orbs) << "a free first victory";
  ASSERT_TRUE(fought.isWin) << "the apprentice falls to two objes";
  EXPECT_EQ(RecordOf(101).totalClearNum, 1);
  // Winning records the clear but pays nothing; the reward waits for the separate call below.
  EXPECT_FALSE(RecordOf(101).isFirstRewardItemReceived);

  const auto reward = mio.Call(BattleReceiveRewardApiRequest{.battleStageId = 101});
  // Searches the whole list, since the 30 orbs need not be the first or the sole item.
  const bool hasFirstOrbs = std::ranges::any_of(
      reward.rewardItemList, [](const ItemMI& item) { return item.itemType == ItemType::Currency && item.num == 30; });
  EXPECT_TRUE(hasFirstOrbs);
  constexpr int kFirstToReach = 100;  // The meadow's first-reach reward of rank 1.
  // One call pays both rewards, 30 for the first clear and 100 for being first to reach the stage:
  // 130 orbs over the balance taken before the battle.
  EXPECT_EQ(Orbs(), orbs + 30 + kFirstToReach);
  EXPECT_TRUE(RecordOf(101).isFirstRewardItemReceived);
  // A repeated request is answered with an empty list and is not an error.
  EXPECT_TRUE(mio.Call(BattleReceiveRewardApiRequest{.battleStageId = 101}).rewardItemList.empty()) << "paid once";
  EXPECT_EQ(Orbs(), orbs + 30 + kFirstToReach);
}

TEST_F(Battles, PaidBattlesAndSkipsClimbTheLadderUpToTheDailyLimit) {
  // The first clear comes before the skips, which are refused for a stage not yet cleared. It also
  // counts as the first of the day's three free battles.
  mio.Call(Challenge(101));
  mio.Call(BattleReceiveRewardApiRequest{.battleStageId = 101});
  GiveOrbs(1000);
  // Three free steps, then 10 each up to the sixth battle; VIP 0 allows six a day.
  for (int i = 0; i < 2; ++i) mio.Call(Challenge(101));
  EXPECT_EQ(TodaysBattles(), 3);
  // Taken anew before each paid step, so that each price is checked by itself.
  int orbs = Orbs();
  EXPECT_EQ(mio.Call(Challenge(101)).orb, 10);
  EXPECT_EQ(Orbs(), orbs - 10);
  const int skipPrice = 20;  // The fifth and the sixth.
  orbs = Orbs();
  // The 2 is the number of skips, and each counts as a battle: four were fought, so the day stands
  // at 4 + 2 = 6, and the price is 2 x 10 = 20 orbs.
  const auto skipped = mio.Call(BattleSkipApiRequest{{.battleStageId = 101}, 2});
  EXPECT_EQ(skipped.dailyChallengeNum, 6);
  EXPECT_EQ(Orbs(), orbs - skipPrice);
  EXPECT_EQ(TodaysBattles(), 6);
  // Challenges and skips share one daily count, so both are refused at six.
  EXPECT_THAT(mio.RefusalOf(Challenge(101)), HasSubstr("limit"));
  EXPECT_THAT(mio.RefusalOf(BattleSkipApiRequest{{.battleStageId = 101}, 1}), HasSubstr("limit"));
  // The limit is already reached here, so this message also shows that the clear is checked before
  // the limit.
  EXPECT_THAT(mio.RefusalOf(BattleSkipApiRequest{{.battleStageId = 102}, 1}), HasSubstr("not cleared"));
}

TEST_F(Battles, AnUnreceivedRewardStaysOwedAndTheFirstToReachAreRankedForCrumbs) {
  // The meadow's first-reach row is its first stage.
  const int64_t group = mio.Data().userGardenList.front().groupId;
  EXPECT_TRUE(mio.Call(BattleGetFastReachRewardInformationApiRequest{.groupId = group})
                  .userBattleFastReachRewardInfoList.empty());
  // The win alone enters the player in the ranking, before any reward is received.
  ASSERT_TRUE(mio.Call(Challenge(101)).isWin);
  const auto before = mio.Call(BattleGetFastReachRewardInformationApiRequest{.groupId = group});
  ASSERT_EQ(before.userBattleFastReachRewardInfoList.size(), 1u);
  EXPECT_EQ(before.userBattleFastReachRewardInfoList.front().rank, 1);
  EXPECT_EQ(before.userBattleFastReachRewardInfoList.front().userId, mio.id());

  // A later battle does not take the first clear's reward away.
  mio.Call(Challenge(101));
  const auto reward = mio.Call(BattleReceiveRewardApiRequest{.battleStageId = 101});
  EXPECT_FALSE(reward.fastReachRewardItemList.empty());
  EXPECT_TRUE(RecordOf(101).isFirstRewardItemReceived);

  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t rowId = before.userBattleFastReachRewardInfoList.front().battleFastReachRewardId;
  const auto crumb = mio.Call(BattleReceiveFastReachRewardCrumbApiRequest{.battleFastReachRewardIdList = {rowId}});
  EXPECT_FALSE(crumb.rewardItemList.empty());
  // The crumb is paid once for each row; the row's id then shows up in the player's received list.
  EXPECT_THAT(mio.RefusalOf(BattleReceiveFastReachRewardCrumbApiRequest{.battleFastReachRewardIdList = {rowId}}),
              HasSubstr("already"));
  const auto after = mio.Call(BattleGetFastReachRewardInformationApiRequest{.groupId = group});
  EXPECT_THAT(after.receivedCrumpBattleFastReachRewardIdList, testing::ElementsAre(rowId));
  EXPECT_THAT(ren.RefusalOf(BattleReceiveFastReachRewardCrumbApiRequest{.battleFastReachRewardIdList = {1}}),
              HasSubstr("Nobody"));
}

}  // namespace
}  // namespace velmora
