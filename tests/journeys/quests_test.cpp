#include <gmock/gmock.h>

#include "base/lists.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "server/records/endpoints/farm.h"
#include "server/records/endpoints/tutorial.h"
#include "tests/journeys/steps.h"
#include "tests/support/harvests.h"

namespace velmora {
namespace {

// The quest button's list, its plant shortcut, and the picturebook button, as a new player finds them.
TEST(Quests, APlantShortcutLeadsToTheSeedDialogAndTheBooksOpenAndClose) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  // The quests open at the next sign-in.
  mio.Restart();
  EnterGarden(mio);

  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
  mio.Shot("journey_quests");
  mio.Tap("quest_scroll_item/[PLANT]", "=Harvest 10 turnips");
  mio.WaitFor("seed_dialog");
  EXPECT_FALSE(mio.Sees("quest_dialog"));
  mio.Tap("seed_dialog/closeButton");
  mio.WaitUntilGone("seed_dialog");

  mio.Tap("pictureBookButton");
  mio.WaitFor("picturebook_dialog");
  // The turnip of the welcome is in, to be claimed.
  EXPECT_FALSE(mio.Sees("[NO_PICTUREBOOK]"));
  EXPECT_FALSE(mio.Look("picturebook_item/badge").empty());
  mio.Tap("picturebook_dialog/closeButton");
  mio.WaitUntilGone("picturebook_dialog");
  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
}

constexpr int64_t kTurnipSeed = 10130001;
constexpr int64_t kTurnipQuest = 10001;

void HarvestTurnipsUntilTheQuestIsDone(DevServer& server, int64_t userId) {
  HarvestUntilTheQuestIsDone(server, userId, kTurnipSeed, kTurnipQuest);
}

TEST(Quests, ACompletedQuestIsReceivedOnceAndLeavesTheList) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Restart();
  EnterGarden(mio);
  const int64_t userId = mio.UserData().user->id;
  HarvestTurnipsUntilTheQuestIsDone(server, userId);
  mio.Raise("pause");
  mio.Raise("resume");
  mio.Advance(3);
  DismissNotices(mio);

  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
  EXPECT_TRUE(mio.Sees("quest_dialog/badge"));
  const int clovers = ItemUtil::GetPossessionNum(server.UserData(userId), PropertyType::Clover);
  mio.Tap("quest_scroll_item/[REWARD_RECEIVE]", "=Harvest 10 turnips");
  // The first quest received shows, over its rewards, where quests, their hints and the picturebook are.
  mio.WaitFor("~Quest cleared!");
  mio.Advance(2);
  mio.Shot("journey_quest_tutorial");
  WalkThroughTutorial(mio);
  EXPECT_FALSE(mio.Sees("tutorial_screen"));
  EXPECT_THAT(server.CallAs(userId, TutorialGetApiRequest{}).tutorialInfo.GetSpotList(),
              testing::Contains(TutorialCategoryType::System2));
  mio.WaitFor("[OK]");
  mio.Shot("journey_quest_received");
  mio.Tap("[OK]");
  mio.Advance(1);
  EXPECT_FALSE(mio.Sees("=Harvest 10 turnips"));
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_EQ(ItemUtil::GetPossessionNum(stored, PropertyType::Clover), clovers + 2);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.UserData(), PropertyType::Clover), clovers + 2);
  EXPECT_TRUE(DateTimeUtil::IsSet(FindBy(stored.userQuestList, &UserQuestInfo::questId, kTurnipQuest)->receiveTime));
}

TEST(Quests, AHarvestedCropIsClaimedInThePicturebookOnceEvenAfterARefusal) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Restart();
  EnterGarden(mio);
  const int64_t userId = mio.UserData().user->id;
  HarvestTurnipsUntilTheQuestIsDone(server, userId);
  mio.Raise("pause");
  mio.Raise("resume");
  mio.Advance(3);
  DismissNotices(mio);

  mio.Tap("pictureBookButton");
  mio.WaitFor("picturebook_dialog");
  // Each harvested kind of turnip has its first stage to claim.
  const size_t badges = mio.Look("picturebook_item/badge").size();
  ASSERT_GE(badges, 1u);
  // A claim that the server refuses as outdated reloads and draws again, and shows nothing.
  server.RefuseNext("picturebook/complete", "already completed.");
  mio.AllowError("already completed.");
  mio.Tap("receiveBonusButton");
  mio.Advance(2);
  EXPECT_FALSE(mio.Sees("common_receive_dialog"));
  EXPECT_TRUE(server.UserData(userId).userPicturebookList.empty());
  EXPECT_EQ(mio.Look("picturebook_item/badge").size(), badges);

  mio.Tap("receiveBonusButton");
  mio.WaitFor("[OK]");
  mio.Shot("journey_picturebook_claimed");
  mio.Tap("[OK]");
  mio.Advance(2);
  EXPECT_EQ(mio.Look("picturebook_item/badge").size(), badges - 1);
  EXPECT_EQ(mio.UserData().userPicturebookList.size(), server.UserData(userId).userPicturebookList.size());
  EXPECT_FALSE(server.UserData(userId).userPicturebookList.empty());
}

}  // namespace
}  // namespace velmora
