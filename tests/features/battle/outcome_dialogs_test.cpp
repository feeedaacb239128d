// What the outcome dialogs offer after a battle: the next stage after a first clear, a retry at today's price, and
// after a loss the stage's hint and the ways to stronger objes; and the notice of an achievement pack that a first
// clear put on sale.
#include "features/battle/battle_flows.h"
#include "features/battle/battle_result_dialog.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "prefs/battle.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using enum AfterBattleActionType;
using testing::IsEmpty;

// The player of these tests owns 100 free orbs and no objes and keeps the default VIP level; the
// expected prices and limits rest on that.
class OutcomeDialogs : public InterfaceTest {
 protected:
  OutcomeDialogs() {
    auto& data = ApplicationContext::UserData();
    data.user = UserInfo{.id = 1};
    data.userDetail = UserDetailInfo{.userId = 1, .name = "Mio", .gender = GenderType::Female};
    data.userCurrency = UserCurrencyInfo{};
    // Enough for the retry at 10 orbs, so that the tap there comes to the question about spending
    // and not to a message about missing orbs.
    data.userCurrency->free = 100;
  }

  // This hides the Record of InterfaceTest, which collects what an observable emits; the fixture
  // and its tests must write InterfaceTest::Record to reach that one.
  static UserBattleInfo Record(int64_t stageId, int clears) {
    return {.battleStageId = stageId, .completeTime = DateTime{2024, 5, 10, 12, 0}, .totalClearNum = clears};
  }

  // The returned list fills up later, when the dialog answers, so a test keeps it, makes its taps
  // and looks at it last. The clock moves on first so that the dialog is up before anything is
  // looked for.
  auto Open(BattleResultDialogRequest request) {
    auto answers = InterfaceTest::Record(BattleResultDialogFactory::Create(std::move(request)));
    Advance(1);
    return answers;
  }
};

TEST_F(OutcomeDialogs, AFirstClearOffersTheNextStageOfTheAreaOnlyWhenThereIsOne) {
  struct Case {
    int64_t stageId;
    int clears;
    bool offersNext;
  };
  // Stage 103 is a first clear too, but no stage of its area follows it. The second clear of 101
  // has a next stage and still does not offer it.
  for (const Case& test : {Case{101, 1, true}, Case{101, 2, false}, Case{103, 1, false}}) {
    BattleResultDialogRequest request;
    request.isWin = true;
    request.battleStageId = test.stageId;
    request.userBattleList = {Record(test.stageId, test.clears)};
    request.userItemList =
        ItemUtil::CreateUserItemInfo(std::vector<ItemMI>{{.itemType = ItemType::Currency, .num = 30}});
    const auto answers = Open(request);
    EXPECT_EQ(Sees("nextStageButton"), test.offersNext) << test.stageId << " " << test.clears;
    // The price goes by the clears and not by the next stage: 103 at its first clear shows neither
    // the button nor the price.
    EXPECT_EQ(Sees("costPanel"), test.clears > 1) << test.stageId;
    if (test.offersNext) Shot("battle_won_first_clear");
    Tap("closeButton");
    Advance(0.5);
    ASSERT_EQ(answers->size(), 1);
    EXPECT_EQ(answers->front().battleResult.actionType, Finish);
  }
}

TEST_F(OutcomeDialogs, AWinWithoutRewardsSaysSoAndARetryAtAPriceAsksFirst) {
  BattleResultDialogRequest request;
  request.isWin = true;
  request.battleStageId = 101;
  request.challengedNum = 3;  // The fourth battle of the day costs 10.
  request.userBattleList = {Record(101, 2)};
  const auto answers = Open(request);
  EXPECT_TRUE(Sees("[NO_ITEMS_EARNED]"));
  EXPECT_EQ(TextOf("costNumText"), "10");
  Tap("retryButton");
  EXPECT_TRUE(Sees("=Spend 10 orbs on this battle?"));
  Tap("[YES]");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1);
  EXPECT_EQ(answers->front().battleResult.actionType, Continue);
  EXPECT_EQ(answers->front().battleResult.battleStageId, 101);
}

TEST_F(OutcomeDialogs, ALossShowsTheHintAndLeadsToTheObjesOrTheGacha) {
  for (const auto& [button, action] : {std::pair{"objeButton", MoveToObje}, std::pair{"gachaButton", MoveToGacha}}) {
    BattleResultDialogRequest request;
    // Neither a win nor an earlier clear is set, so the stage counts as never won.
    request.battleStageId = 101;
    const auto answers = Open(request);
    EXPECT_TRUE(Sees("hintTitleText"));
    EXPECT_FALSE(Sees("challengedCountPanel")) << "a free first victory is still to be had";
    Shot("battle_lost");
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    Tap(button);
    Advance(0.5);
    ASSERT_EQ(answers->size(), 1);
    EXPECT_EQ(answers->front().battleResult.actionType, action);
  }
}

TEST_F(OutcomeDialogs, ALossAtTheDailyLimitExplainsItInsteadOfRetrying) {
  BattleResultDialogRequest request;
  request.battleStageId = 101;
  // Six battles are the daily limit at VIP 0, so the tap opens an explanation, and turning that
  // down leaves the result dialog open without an answer.
  request.challengedNum = 6;
  request.userBattleList = {Record(101, 1)};
  const auto answers = Open(request);
  EXPECT_FALSE(Sees("retryButtonGrayOutPanel")) << "VIP 0 can still reach a higher limit";
  Tap("retryButton");
  EXPECT_TRUE(Sees("[BATTLE_SELECT_FAILURE_REASON_2]"));
  Tap("[NO]");
  EXPECT_THAT(*answers, IsEmpty());
}

// The pack is put on sale by reaching the first stage; its notice leads to the shop from the battle, which is not it.
TEST_F(OutcomeDialogs, APackThatTheBattleReleasedOffersTheWayToTheShop) {
  constexpr int64_t kReachedFirstStage = 7;
  // The pack hangs on condition 7, whose score is 1: a progress of 0 falls short and 1 meets it.
  // What makes it an achievement pack is its item, a Property with the id of AchievementPack1.
  ShopItemMB pack{.id = 5003, .conditionId = kReachedFirstStage};
  pack.itemList.emplace_back().itemType = ItemType::Property;
  pack.itemList.back().itemId = static_cast<int64_t>(PropertyType::AchievementPack1);
  MasterRecord::SetMasterOf<ShopItemMB>({pack});
  MasterRecord::SetMasterOf<ConditionMB>({{.id = kReachedFirstStage, .upperLimitBattleStageProgressScore = 1}});

  LocalPrefsUtil::Battle::MaxProgressScore.Set(0);
  const auto none = InterfaceTest::Record(BattleUtil::OfferReleasedAchievementPackObservable());
  Advance(0.6);
  EXPECT_FALSE(Sees("achievement_pack_release_dialog")) << "before the stage, nothing is released";
  // The observable answers even when it has nothing to show, so a flow that waits for it can go
  // on.
  EXPECT_THAT(*none, testing::ElementsAre(None));

  LocalPrefsUtil::Battle::MaxProgressScore.Set(1);
  for (const auto& [tap, action] :
       {std::pair{"shopButton", MoveToShop}, std::pair{"achievement_pack_release_dialog/closeButton", None}}) {
    // The progress stays at 1 through both passes and the notice comes up again, so closing it by
    // either button does not use up the release.
    const auto answers = InterfaceTest::Record(BattleUtil::OfferReleasedAchievementPackObservable());
    Advance(0.6);
    ASSERT_TRUE(Sees("shopButton")) << "the battle's notice hides the way to the shop";
    if (action == MoveToShop) Shot("battle_achievement_pack_released");
    Tap(tap);
    Advance(0.6);
    EXPECT_THAT(*answers, testing::ElementsAre(action)) << tap;
  }
}

}  // namespace
}  // namespace velmora
