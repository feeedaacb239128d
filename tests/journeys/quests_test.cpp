#include <gmock/gmock.h>

#include <algorithm>

#include "base/lists.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/quest.h"
#include "records/endpoints/tutorial.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"
#include "tests/support/harvests.h"

namespace velmora {
namespace {

constexpr int64_t kTurnipSeed = 10130001;

// Registers Mio, who finds the quests open at her next sign-in, and brings her back to her garden. Gives her user id.
int64_t RegisterAndSignInAgain(Player& mio) {
  Register(mio, "Mio");
  mio.Restart();
  EnterGarden(mio);
  return mio.UserData().user->id;
}

// The quest button's list, its plant shortcut, and the picturebook button, as a new player finds them.
TEST(Quests, APlantShortcutLeadsToTheSeedDialogAndTheBooksOpenAndClose) {
  DevServer server;
  Player mio(server);
  const int64_t userId = RegisterAndSignInAgain(mio);
  const auto freePlots = [&] {
    std::vector<int64_t> plots;
    const UserDataInfo data = server.UserData(userId);
    for (const UserFarmInfo& farm : data.userFarmList) {
      if (farm.userGardenId == data.userGardenList.front().id && farm.currentState == UserFarmCurrentStateType::None)
        plots.push_back(farm.id);
    }
    return plots;
  };
  const std::vector<int64_t> freeBefore = freePlots();
  ASSERT_FALSE(freeBefore.empty());

  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
  mio.Shot("journey_quests");
  mio.Tap("quest_scroll_item/[PLANT]", "=Harvest 10 turnips");
  mio.WaitFor("seed_dialog");
  EXPECT_FALSE(mio.Sees("quest_dialog"));
  mio.Shot("journey_quest_seed_dialog");
  // The seeds that the quest asks for go into a field that was free.
  mio.Tap("seed_dialog/[PLANT]", "=Turnip Seeds");
  mio.WaitUntilGone("seed_dialog");
  mio.Advance(1);
  const std::vector<int64_t> freeAfter = freePlots();
  ASSERT_EQ(freeAfter.size() + 1, freeBefore.size());
  const UserDataInfo planted = server.UserData(userId);
  for (const int64_t plot : freeBefore) {
    if (std::ranges::find(freeAfter, plot) == freeAfter.end())
      EXPECT_EQ(FindBy(planted.userFarmList, &UserFarmInfo::id, plot)->seedId, kTurnipSeed);
  }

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

constexpr int64_t kTurnipQuest = 10001;

void HarvestTurnipsUntilTheQuestIsDone(DevServer& server, int64_t userId) {
  HarvestUntilTheQuestIsDone(server, userId, kTurnipSeed, kTurnipQuest);
}

// Turnips sown on every plot from the seed dialog and gathered with one stroke, round after round, until the quest is
// done. The seeds of each round come from the server.
void HarvestTurnipsByHandUntilTheQuestIsDone(DevServer& server, Player& mio, int64_t userId) {
  const auto isDone = [&] { return IsQuestDone(server, userId, kTurnipQuest); };
  // The soil of each plot of the garden as the camera shows it now, from the last slot to the first.
  const auto plots = [&] {
    const UserDataInfo data = server.UserData(userId);
    const auto owned =
        std::ranges::count(data.userFarmList, data.userGardenList.front().id, &UserFarmInfo::userGardenId);
    std::vector<std::string> soils;
    for (int slot = 1; slot <= owned; ++slot) soils.insert(soils.begin(), Plot(mio, slot));
    return soils;
  };
  for (int round = 0; round < 8 && !isDone(); ++round) {
    const int sown = static_cast<int>(plots().size());
    ASSERT_GT(sown, 0);
    server.Grant(userId, {{.itemType = ItemType::Seed, .itemId = kTurnipSeed, .num = sown}});
    ComeBackToTheApp(mio);
    mio.Tap(plots().back());
    mio.WaitFor("seed_dialog");
    if (round == 0) mio.Tap("plantAllToggle");
    mio.Tap("seed_dialog/button", "=Turnip Seeds");
    mio.WaitUntilGone("seed_dialog");
    server.MoveClock(TimeSpan::FromHours(1));
    ComeBackToTheApp(mio);
    mio.Drag(plots());
    for (mio.Advance(3); mio.Sees("new_item_get_panel"); mio.Advance(2)) mio.Tap("new_item_get_panel/okButton");
    mio.WaitFor("crop_all_dialog");
    mio.Tap("crop_all_dialog/okButton");
    mio.WaitUntilGone("crop_all_dialog");
    mio.Advance(1);
  }
  EXPECT_TRUE(isDone()) << "ten turnips harvested by hand complete the quest";
}

// Receives the completed turnip quest from the quest list. The first quest received shows, over its rewards, where
// quests, their hints and the picturebook are; its two clovers are paid once. With `failsOnce`, the first receipt fails
// and the OK of its error sends it again.
void ReceiveTheTurnipQuest(DevServer& server, Player& mio, int64_t userId, bool failsOnce) {
  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
  EXPECT_TRUE(mio.Sees("quest_dialog/badge"));
  const int clovers = ItemUtil::GetPossessionNum(server.UserData(userId), PropertyType::Clover);
  if (failsOnce) FailOnce(server, mio, "quest/receive");
  mio.Tap("quest_scroll_item/[REWARD_RECEIVE]", "=Harvest 10 turnips");
  if (failsOnce) AcknowledgeFailures(mio);
  mio.WaitFor("~Quest cleared!");
  mio.Advance(2);
  if (!failsOnce) mio.Shot("journey_quest_tutorial");
  WalkThroughTutorial(mio);
  EXPECT_FALSE(mio.Sees("tutorial_screen"));
  EXPECT_THAT(server.CallAs(userId, TutorialGetApiRequest{}).tutorialInfo.GetSpotList(),
              testing::Contains(TutorialCategoryType::System2));
  mio.WaitFor("[OK]");
  if (!failsOnce) mio.Shot("journey_quest_received");
  mio.Tap("[OK]");
  mio.Advance(1);
  EXPECT_FALSE(mio.Sees("=Harvest 10 turnips"));
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_EQ(ItemUtil::GetPossessionNum(stored, PropertyType::Clover), clovers + 2);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.UserData(), PropertyType::Clover), clovers + 2);
  EXPECT_TRUE(DateTimeUtil::IsSet(FindBy(stored.userQuestList, &UserQuestInfo::questId, kTurnipQuest)->receiveTime));
  EXPECT_EQ(server.Requests("quest/receive").size(), failsOnce ? 2u : 1u);
}

TEST(Quests, ACompletedQuestIsReceivedOnceAndLeavesTheList) {
  DevServer server;
  Player mio(server);
  const int64_t userId = RegisterAndSignInAgain(mio);
  HarvestTurnipsByHandUntilTheQuestIsDone(server, mio, userId);
  mio.Shot("journey_quest_harvested");
  ComeBackToTheApp(mio);
  ReceiveTheTurnipQuest(server, mio, userId, false);
  // The list stays open after the claim and closes as any other time, with the news that waited behind it; the
  // garden's side buttons come back with it.
  mio.Tap("quest_dialog/closeButton");
  mio.WaitUntilGone("quest_dialog");
  DismissNotices(mio);
  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
}

TEST(Quests, AQuestReceiptThatFailsOnceIsSentAgainAndPaysOnce) {
  DevServer server;
  Player mio(server);
  const int64_t userId = RegisterAndSignInAgain(mio);
  HarvestTurnipsUntilTheQuestIsDone(server, userId);
  ComeBackToTheApp(mio);
  ReceiveTheTurnipQuest(server, mio, userId, true);
}

TEST(Quests, AHarvestedCropIsClaimedInThePicturebookOnceEvenAfterARefusal) {
  DevServer server;
  Player mio(server);
  const int64_t userId = RegisterAndSignInAgain(mio);
  HarvestTurnipsUntilTheQuestIsDone(server, userId);
  ComeBackToTheApp(mio);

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

constexpr int64_t kFirstLoveQuest = 20001;
constexpr int64_t kStrawberryQuest = 20002;
constexpr int64_t kStrawberrySeed = 20130001;

const UserQuestInfo* QuestOf(const UserDataInfo& data, int64_t userGardenId, int64_t questId) {
  return FindIf(data.userQuestList, [&](const UserQuestInfo& quest) {
    return quest.userGardenId == userGardenId && quest.questId == questId;
  });
}

// The partner plants strawberries on every free plot of the shared farm and harvests them, until the quest is done.
void HarvestStrawberriesTogether(DevServer& server, int64_t userId, int64_t sharedGardenId) {
  for (int round = 0; round < 12; ++round) {
    UserDataInfo data = server.UserData(userId, sharedGardenId);
    const UserQuestInfo* quest = QuestOf(data, sharedGardenId, kStrawberryQuest);
    if (quest && DateTimeUtil::IsSet(quest->completeTime)) return;
    std::vector<int64_t> plots;
    for (const UserFarmInfo& farm : data.userFarmList) {
      if (farm.userGardenId == sharedGardenId && farm.currentState == UserFarmCurrentStateType::None)
        plots.push_back(farm.id);
    }
    ASSERT_FALSE(plots.empty()) << "the shared farm has no free plot";
    server.Grant(userId,
                 {{.itemType = ItemType::Seed, .itemId = kStrawberrySeed, .num = static_cast<int>(plots.size())}});
    data = server.UserData(userId, sharedGardenId);
    FarmPlantListApiRequest planting;
    planting.userGardenId = sharedGardenId;
    for (const int64_t plot : plots) {
      planting.plantSeedSetList.push_back(
          {FindBy(data.userSeedList, &UserSeedInfo::seedId, kStrawberrySeed)->id, plot});
    }
    const auto planted = server.CallAs(userId, planting).userFarmList;
    server.MoveClock(TimeSpan::FromSeconds(planted.at(0).harvestDuration));
    FarmHarvestListApiRequest harvest{.userFarmIdList = plots};
    harvest.userGardenId = sharedGardenId;
    server.CallAs(userId, harvest);
  }
  FAIL() << "the strawberry quest never completed";
}

// Whether the notice of the partner's quests comes up within some seconds, saying OK to other messages meanwhile.
bool QuestNoticeComes(Player& player) {
  for (int step = 0; step < 10; ++step) {
    if (player.Sees("quest_clear_dialog")) return true;
    if (player.Sees("common_dialog/okButton")) player.Tap("common_dialog/okButton");
    player.Advance(1);
  }
  return false;
}

// From the start of the app to its garden, leaving the notices that come up there on screen.
void StartWithoutDismissing(Player& player) {
  player.Restart();
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  player.WaitUntilGone("dummy_title_canvas");
  WalkThroughTutorial(player);
}

TEST(Quests, APartnersClearedLoveQuestIsAnnouncedOnceAndNotAgainAfterARestart) {
  DevServer server;
  Player mio(server);
  const auto [mioId, renId, sharedGardenId] = PairUp(server, mio, "Mio", nullptr, "Ren", {.backInGardens = true});

  // Ren clears the first harvest quest of the shared garden and receives it.
  server.SetDebugUser(renId);
  DevelopQuestForceToCompleteApiRequest first{.questId = kFirstLoveQuest};
  first.userGardenId = sharedGardenId;
  server.CallAs(renId, first);
  HarvestStrawberriesTogether(server, renId, sharedGardenId);
  const UserQuestInfo cleared = *QuestOf(server.UserData(renId, sharedGardenId), sharedGardenId, kStrawberryQuest);
  QuestReceiveApiRequest receive{.userQuestId = cleared.id};
  receive.userGardenId = sharedGardenId;
  server.CallAs(renId, receive);

  mio.Raise("pause");
  mio.Raise("resume");
  ASSERT_TRUE(QuestNoticeComes(mio));
  EXPECT_TRUE(mio.Sees("quest_clear_dialog/~Ren"));
  EXPECT_EQ(mio.Look("quest_scroll_item/=Harvest 20 strawberries").size(), 1u);
  mio.Shot("journey_partner_quest_notice");
  mio.Tap("quest_clear_dialog/okButton");
  mio.WaitUntilGone("quest_clear_dialog");
  DismissNotices(mio);
  EXPECT_FALSE(QuestNoticeComes(mio));

  // That the notice was told is a setting, which reaches the disk a moment after it closed.
  mio.SaveSettings();
  StartWithoutDismissing(mio);
  EXPECT_FALSE(QuestNoticeComes(mio));
  const UserDataInfo stored = server.UserData(mioId, sharedGardenId);
  const UserQuestInfo* mine = QuestOf(stored, sharedGardenId, kStrawberryQuest);
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(DateTimeUtil::IsSet(mine->receiveTime));
}

// The pair's first love quest asks for three messages: those written in the chat count, and the third clears it.
TEST(Quests, ThreeMessagesWrittenInTheChatClearThePairsFirstLoveQuest) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio(server);
  const auto [mioId, renId, sharedGardenId] = PairUp(server, mio, "Mio", nullptr, "Ren", {.backInGardens = true});
  const auto progress = [&] {
    const UserDataInfo stored = server.UserData(mioId, sharedGardenId);
    const UserQuestInfo* quest = QuestOf(stored, sharedGardenId, kFirstLoveQuest);
    return quest ? *quest : UserQuestInfo{};
  };
  ASSERT_EQ(progress().questId, kFirstLoveQuest);
  EXPECT_EQ(progress().num, 0);

  OpenChat(mio, "Ren");
  for (const char* message : {"Hello, Ren", "The turnips are up", "See you in the garden"}) {
    mio.Type("inputField", message);
    mio.Tap("sendButton");
    mio.WaitFor(Format("={0}", message), 5);
  }
  mio.WaitFor("~Send 3 messages", 5);
  mio.Shot("journey_love_quest_messages_cleared");

  const UserQuestInfo cleared = progress();
  EXPECT_EQ(cleared.num, 3);
  EXPECT_TRUE(DateTimeUtil::IsSet(cleared.completeTime));
  const UserDataInfo seen = mio.UserData();
  const UserQuestInfo* known = QuestOf(seen, sharedGardenId, kFirstLoveQuest);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->completeTime, cleared.completeTime);
}

}  // namespace
}  // namespace velmora
