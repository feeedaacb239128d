// The list of crumb rewards and the receipt of one: which rows may be received, in what order, and who to thank.
#include "features/battle/battle_fast_reach_reward_crumb_list_dialog.h"
#include "features/battle/battle_receive_crumb_reward_dialog.h"
#include "master/language.h"
#include "master/master_record.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"

namespace velmora {
namespace {

using ResultType = BattleFastReachRewardCrumbListDialogResultType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kWoodland = 1;  // Master order: first.
constexpr int64_t kMeadow = 2;    // Two crumbs: coins and orbs, for the first stage.
constexpr int64_t kRiko = 7001;

// Replaces the whole user data with the profile of user 1, so everyone who reaches a reward in
// these tests is somebody else and their names must come from the cache of other users.
class CrumbRewards : public InterfaceTest {
 protected:
  CrumbRewards() { ApplicationContext::UserData() = ProfileOf(1, "Me"); }

  static UserBattleFastReachRewardInfo Reached(int64_t rewardId, int64_t userId, int rank) {
    // The id is built from reward and rank, so reward 2 at rank 1 becomes 201 and at rank 2
    // becomes 202; entries stay distinct as long as ranks are below 100.
    return {.id = rewardId * 100 + rank, .userId = userId, .battleFastReachRewardId = rewardId, .rank = rank};
  }

  // The names of the rows from the top, with their buttons' texts.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const Sighting& name : Look("quest_scroll_item/itemName")) rows.push_back(name.text);
    return rows;
  }
};

// Three states come from two lists. Someone having reached the reward makes it Completed, but a
// received id outranks that: the last case is Received even though nobody is listed as having
// reached it.
TEST_F(CrumbRewards, TheStateOfARowFollowsWhoReachedItAndWhatWasReceived) {
  const auto& woodland = GetMasterOf<BattleFastReachRewardMB>().Require(kWoodland);
  const std::vector reached = {Reached(kWoodland, kRiko, 1)};
  EXPECT_EQ(GetBattleCrumbRewardState(woodland, {}, {}), BattleCrumbRewardState::NotCleared);
  EXPECT_EQ(GetBattleCrumbRewardState(woodland, reached, {}), BattleCrumbRewardState::Completed);
  EXPECT_EQ(GetBattleCrumbRewardState(woodland, reached, {kWoodland}), BattleCrumbRewardState::Received);
  EXPECT_EQ(GetBattleCrumbRewardState(woodland, {}, {kWoodland}), BattleCrumbRewardState::Received);
}

// The rows' names are the table's own text, one for every reader.
TEST_F(CrumbRewards, TheRowsAreNamedAsTheTableHoldsThemInEveryLanguage) {
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean}) {
    SetCurrentLanguage(language);
    // The dialog is opened anew for each language and closed at the end of the round, so the rows
    // read are those of one list only.
    const auto answers = Record(BattleFastReachRewardCrumbListDialogFactory::Create({}));
    Advance(1);
    EXPECT_THAT(Rows(), ElementsAre("Won the Woodland Cup", "Beat Mio the Apprentice")) << static_cast<int>(language);
    Tap("closeButton");
    Advance(0.5);
  }
}

TEST_F(CrumbRewards, WithNobodyThereEveryRowIsGreyAndNoProfileIsAsked) {
  const auto answers = Record(BattleFastReachRewardCrumbListDialogFactory::Create({}));
  Advance(1);
  Shot("battle_crumb_list_empty");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  EXPECT_THAT(Rows(), ElementsAre("Won the Woodland Cup", "Beat Mio the Apprentice"));
  // Both rows count how many have reached them, 0 of 1 here. They are grey without being stamped,
  // and their buttons still offer the receipt instead of calling it already received.
  EXPECT_EQ(Look("progressText").size(), 2);
  EXPECT_EQ(TextOf("progressText"), "0 / 1");
  EXPECT_EQ(Look("buttonGrayOutImage").size(), 2);
  EXPECT_FALSE(Sees("completeStampImage"));
  EXPECT_TRUE(Sees("[RECEIVE_2]"));
  EXPECT_FALSE(Sees("[ALREADY_RECEIVED]"));
  // Coins and orbs for the meadow, orbs for the woodland.
  EXPECT_EQ(Look("small_icon_item/iconToggle").size(), 3);
  // A grey button is drawn but cannot be reached by a tap, so the close button is the only way to
  // an answer here, and it reports No.
  EXPECT_FALSE(Look("button").front().isReachable);
  Tap("closeButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1);
  EXPECT_EQ(answers->front().result, ResultType::No);
}

TEST_F(CrumbRewards, AReceiptIsReportedWithTheFirstToReachAndTheRefreshMovesTheRowLast) {
  // The profiles are in the cache before the list opens. The entry of rank 2 is passed ahead of
  // that of rank 1, so taking simply the first entry would thank Sora; Riko is right because of
  // the rank.
  UserDataCacheManager::Set({ProfileOf(kRiko, "Riko"), ProfileOf(7002, "Sora")});
  const auto answers = Record(BattleFastReachRewardCrumbListDialogFactory::Create(
      {.userBattleFastReachRewardInfoList = {Reached(kMeadow, 7002, 2), Reached(kMeadow, kRiko, 1)}}));
  Advance(1);
  // The receivable meadow comes first.
  EXPECT_THAT(Rows(), ElementsAre("Beat Mio the Apprentice", "Won the Woodland Cup"));
  // One grey button and one stamp split the two rows: the meadow can be received, the woodland has
  // not been reached.
  EXPECT_EQ(Look("buttonGrayOutImage").size(), 1);
  EXPECT_EQ(Look("completeStampImage").size(), 1);
  Shot("battle_crumb_list_receivable");

  Tap("[RECEIVE_2]");
  ASSERT_EQ(answers->size(), 1);
  // Copied out of the recorded answers, because its refresh action is called further down, after
  // the list has been checked unchanged.
  const auto receipt = answers->front();
  EXPECT_EQ(receipt.result, ResultType::Receive);
  EXPECT_EQ(receipt.targetBattleFastReachRewardId, kMeadow);
  EXPECT_EQ(receipt.fastReachUserProfile.userDetail->name, "Riko");
  EXPECT_THAT(Rows(), ElementsAre("Beat Mio the Apprentice", "Won the Woodland Cup")) << "unchanged until refreshed";

  // The dialog does not mark a row as received by itself; the caller passes the received ids back
  // through this action. The meadow then drops from Completed to Received and moves behind the
  // woodland, which gives the order receivable, not reached, received.
  receipt.refreshListAction({kMeadow});
  Advance(0.5);
  EXPECT_THAT(Rows(), ElementsAre("Won the Woodland Cup", "Beat Mio the Apprentice"));
  EXPECT_TRUE(Sees("[ALREADY_RECEIVED]"));
  EXPECT_EQ(Look("buttonGrayOutImage").size(), 2);
  EXPECT_TRUE(Sees("battle_fast_reach_reward_crumb_list_dialog/closeButton")) << "the list stays open across receipts";
}

// Riko's profile is cached, so the silence comes from the rank alone: with nobody at rank 1 there
// is no one to thank, and the tap leaves the list without an answer.
TEST_F(CrumbRewards, ARowWithoutAFirstPlaceReportsNothing) {
  UserDataCacheManager::Set(ProfileOf(kRiko, "Riko"));
  const auto answers = Record(BattleFastReachRewardCrumbListDialogFactory::Create(
      {.userBattleFastReachRewardInfoList = {Reached(kMeadow, kRiko, 2)}}));
  Advance(1);
  Tap("[RECEIVE_2]");
  EXPECT_THAT(*answers, IsEmpty());
}

TEST_F(CrumbRewards, TheReceiptNamesWhoToThankAndOffersOnlyWhenAllowed) {
  // Turns the meadow's reward into the form the receipt takes. It holds two items, which is why
  // two rows are expected in either round.
  const auto items =
      ItemUtil::CreateUserItemInfo(GetMasterOf<BattleFastReachRewardMB>().Require(kMeadow).crumbRewardItemList);
  for (const bool isShowOfferButton : {true, false}) {
    const auto answers = Record(BattleReceiveCrumbRewardDialogFactory::Create(
        {.userDataProfile = ProfileOf(kRiko, "Riko"), .userItemList = items, .isShowOfferButton = isShowOfferButton}));
    Advance(1);
    EXPECT_EQ(Sees("offerButton"), isShowOfferButton);
    EXPECT_EQ(TextOf("contentText"), "Riko got there first, and shared this with you!");
    EXPECT_EQ(Look("common_receive_scroll_item/itemName").size(), 2);
    // The layout with the offer button is the fuller one, so the picture and the check for clipped
    // text are taken from it.
    if (isShowOfferButton) {
      Shot("battle_crumb_receipt");
      EXPECT_THAT(ClippedTexts(), IsEmpty());
    }
    Tap("closeButton");
    Advance(0.5);
    EXPECT_EQ(answers->size(), 1);
  }
}

}  // namespace
}  // namespace velmora
