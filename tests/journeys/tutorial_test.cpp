// The welcome as a newcomer meets it: the first crop from seed to harvest, the first task, the birthday; broken off
// by a kill, it starts again from the step it stood at, and afterwards the garden is the player's again.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "master/constants/system.h"
#include "master/constants/user.h"
#include "records/endpoints/tutorial.h"
#include "rules/garden_progress.h"
#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

constexpr int64_t kFirstTask = 10010001;
constexpr int kFirstPlot = 1;

void StartAsNewcomer(Player& player, const std::string& name) {
  FillInRegistration(player, name);
  player.Tap("user_registration_dialog/okButton");
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  player.WaitUntilGone("dummy_title_canvas");
  player.WaitFor("tutorial_screen/tutorialBalloon");
}

void StartAgain(Player& player) {
  player.SaveSettings();
  player.Kill();
  player.Start();
  player.WaitFor("[TAP_TO_START]", 120);
  player.Tap("[TAP_TO_START]");
  player.WaitUntilGone("dummy_title_canvas");
}

// Lets the sentence that begins so be typed to its end, and goes on.
void Read(Player& player, const std::string& beginning) {
  player.WaitFor("tutorial_screen/forwardImage");
  EXPECT_THAT(player.TextOf("tutorial_screen/text"), testing::StartsWith(beginning));
  player.Tap("tutorial_screen/tutorialBalloon");
}

// A tap where the target is seen, whatever covers it.
void TapWhere(Player& player, const std::string& target) {
  const Vec2 centre = player.Look(target).at(0).rect.Center();
  player.Tap(Format("@{0},{1}", centre.x, centre.y));
}

void TapGlow(Player& player) {
  player.WaitFor("tutorial_screen/tapGuideGlow");
  const Vec2 centre = player.Look("tutorial_screen/tapGuideGlow").front().rect.Center();
  player.Tap(Format("@{0},{1}", centre.x, centre.y));
}

const UserFarmInfo* FirstPlot(const UserDataInfo& data, int64_t userGardenId) {
  return FindIf(data.userFarmList, [&](const UserFarmInfo& farm) {
    return farm.userGardenId == userGardenId && farm.slotNumber == kFirstPlot;
  });
}

TEST(Tutorial, ANewcomerGrowsAHarvestCompletesATaskAndGivesABirthday) {
  DevServer server;
  Player kai(server);
  StartAsNewcomer(kai, "Kai");
  const int64_t userId = server.UserIds().front();
  const int64_t gardenId = server.UserData(userId).userGardenList.front().id;

  // The first tap finishes the sentence that is being typed, the second goes on.
  kai.Advance(0.6);
  EXPECT_FALSE(kai.Sees("tutorial_screen/forwardImage")) << "still typing";
  kai.Tap("tutorial_screen/tutorialBalloon");
  EXPECT_TRUE(kai.Sees("tutorial_screen/forwardImage"));
  EXPECT_EQ(kai.TextOf("tutorial_screen/text"), "Welcome to your garden, Kai!");
  kai.Tap("tutorial_screen/tutorialBalloon");
  kai.WaitFor("~Let's grow");
  kai.Shot("tutorial_first_crop");
  // A tap beside the balloon goes nowhere.
  kai.Tap("@540,400");
  EXPECT_TRUE(kai.Sees("~Let's grow"));
  Read(kai, "Let's grow");

  // The plot takes the tap that the arrow asks for; nothing beside it does.
  kai.WaitFor("tapGuideField");
  kai.Shot("tutorial_plot_guide");
  kai.Tap("@540,400");
  TapWhere(kai, "questButton");
  EXPECT_FALSE(kai.Sees("quest_dialog"));
  EXPECT_FALSE(kai.Sees("seed_dialog"));
  kai.Tap("tapGuideField");
  kai.WaitFor("seed_dialog");
  kai.WaitFor("tutorial_screen/tapGuideFingerLower");
  kai.Shot("tutorial_seed_finger");
  TapWhere(kai, "seed_dialog/closeButton");
  EXPECT_TRUE(kai.Sees("seed_dialog")) << "only the guided seed takes a tap";
  TapGlow(kai);
  kai.WaitUntilGone("seed_dialog");
  kai.Advance(1);
  ASSERT_NE(FirstPlot(server.UserData(userId), gardenId), nullptr);
  EXPECT_EQ(FirstPlot(server.UserData(userId), gardenId)->seedId, ConstTutorial::SeedId());

  // Fertilized, the crop is ripe at once and is harvested where the guide points.
  Read(kai, "Planted!");
  kai.WaitFor("tapGuideField");
  kai.Tap("tapGuideField");
  kai.WaitFor("farm_window");
  TapGlow(kai);
  kai.WaitFor("fertilizer_dialog");
  kai.Shot("tutorial_fertilizer_finger");
  TapGlow(kai);
  kai.WaitUntilGone("fertilizer_dialog");
  Read(kai, "It's ripe");
  kai.WaitFor("tapGuideField");
  kai.Tap("tapGuideField");
  kai.WaitFor("new_item_get_panel/okButton");
  kai.Tap("new_item_get_panel/okButton");
  kai.WaitFor("crop_dialog");
  TapGlow(kai);
  kai.WaitUntilGone("crop_dialog");
  EXPECT_EQ(FirstPlot(server.UserData(userId), gardenId)->currentState, UserFarmCurrentStateType::None);

  // The stars of the harvest pay for the first task.
  Read(kai, "Harvests earn you stars");
  TapGlow(kai);
  kai.WaitFor("task_dialog");
  kai.Shot("tutorial_task_finger");
  TapGlow(kai);
  WalkThroughTutorial(kai);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_TRUE(TaskUtil::IsCompleted(*FindBy(stored.userTaskList, &UserTaskInfo::taskId, kFirstTask)));
  EXPECT_NE(stored.userDetail->birthday, ConstUser::DefaultBirthday());
  EXPECT_EQ(server.CallAs(userId, TutorialGetApiRequest{}).tutorialInfo.type, TutorialCategoryType::System1);
  EXPECT_THAT(server.Requests("tutorial/step"), testing::SizeIs(1));

  // The garden is the player's again: the avatar walks where the ground is tapped.
  DismissNotices(kai);
  const Vec2 before = kai.Look("#playerContainer").at(0).rect.Center();
  kai.Tap("@300,1040");
  kai.Advance(3);
  EXPECT_NE(kai.Look("#playerContainer").at(0).rect.Center(), before);
  kai.Tap("questButton");
  kai.WaitFor("quest_dialog");
}

TEST(Tutorial, AWelcomeBrokenOffResumesAtItsStepAndGivesTheGardenBack) {
  DevServer server;
  Player kai(server);
  StartAsNewcomer(kai, "Kai");
  Read(kai, "Welcome");
  Read(kai, "Let's grow");
  kai.WaitFor("tapGuideField");
  StartAgain(kai);
  kai.WaitFor("tutorial_screen/tutorialBalloon");
  kai.Advance(2);
  EXPECT_THAT(kai.TextOf("tutorial_screen/text"), testing::StartsWith("Let's grow"))
      << "the last step done plays again";
  WalkThroughTutorial(kai);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  EXPECT_THAT(server.Requests("tutorial/step"), testing::SizeIs(1));
  DismissNotices(kai);
  kai.Tap("questButton");
  kai.WaitFor("quest_dialog");
}

// Killed as its last step is saved, the welcome resumes there: the server has it saved already, which ends it.
TEST(Tutorial, KilledRightAfterItsSaveTheWelcomeEndsAndTheGardenAnswers) {
  DevServer server;
  Player kai(server);
  StartAsNewcomer(kai, "Kai");
  const int64_t userId = server.UserIds().front();
  // One move of the walk at a time, so that the kill comes as soon as the save is sent.
  for (int step = 0; step < 400 && server.Requests("tutorial/step").empty(); ++step) WalkOneStep(kai);
  ASSERT_THAT(server.Requests("tutorial/step"), testing::SizeIs(1));
  kai.Kill();
  // Started again before the last step was stored, it is played and saved once more.
  kai.Start();
  kai.WaitFor("[TAP_TO_START]", 120);
  kai.Tap("[TAP_TO_START]");
  kai.WaitUntilGone("dummy_title_canvas");
  kai.Advance(3);
  WalkThroughTutorial(kai);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  EXPECT_EQ(server.CallAs(userId, TutorialGetApiRequest{}).tutorialInfo.type, TutorialCategoryType::System1);
  DismissNotices(kai);
  kai.Tap("questButton");
  kai.WaitFor("quest_dialog");
}

constexpr int64_t kTaskBeforeTheWell = 10020004;
constexpr int64_t kTaskBeforeMatching = 10030007;

ItemMI Clovers(int32_t num) {
  return {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = num};
}

// Completes the task of that name from the task list, and answers what follows until its tutorial has begun.
void CompleteTaskUntilItsTutorial(Player& player, const std::string& taskName) {
  player.Tap("taskButton");
  player.Tap("[TASK_DO]", "=" + taskName);
  for (int step = 0; step < 30 && !player.Sees("tutorial_screen"); ++step) {
    if (player.Sees("changeElementButton")) {
      player.Tap("changeElementButton");
    } else if (player.Sees("[OK]")) {
      player.Tap("[OK]");
    } else {
      player.Advance(1);
    }
  }
  ASSERT_TRUE(player.Sees("tutorial_screen")) << taskName;
}

// The chapters after the welcome: the well's task teaches the first dig, the task that opens matching asks for the
// residence, and the first visit to a shared garden greets the partner by name.
TEST(Tutorial, LaterChaptersFollowTheirTasksAndTheFirstSharedGarden) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = server.UserIds().front();
  const auto tutorial = [&] { return server.CallAs(userId, TutorialGetApiRequest{}).tutorialInfo; };
  server.CompleteTask(userId, kTaskBeforeTheWell);
  server.Grant(userId, {Clovers(500)});
  mio.Restart();
  EnterGarden(mio);

  CompleteTaskUntilItsTutorial(mio, "Make room for the wishing well");
  for (int step = 0; step < 60 && !mio.Sees("tapGuideField"); ++step) WalkOneStep(mio);
  mio.Shot("tutorial_first_dig");
  // A player who looks a while first still finds the guide: the mines' update, once a minute, leaves it standing.
  mio.Advance(65);
  EXPECT_TRUE(mio.Sees("tapGuideField"));
  WalkThroughTutorial(mio);
  EXPECT_FALSE(mio.Sees("tutorial_screen"));
  EXPECT_EQ(tutorial().type, TutorialCategoryType::System3);
  DismissNotices(mio);
  EXPECT_FALSE(server.UserData(userId).userMaterialList.empty()) << "the sparkle was dug";

  server.CompleteTask(userId, kTaskBeforeMatching);
  mio.Restart();
  EnterGarden(mio);
  CompleteTaskUntilItsTutorial(mio, "Plant the rose arch");
  for (int step = 0; step < 60 && !mio.Sees("select_from_list_dialog"); ++step) WalkOneStep(mio);
  mio.Shot("tutorial_residence");
  WalkThroughTutorial(mio);
  EXPECT_EQ(tutorial().type, TutorialCategoryType::System6);
  EXPECT_GT(server.UserData(userId).userDetail->residenceId, 0);
  mio.WaitFor("matching_dialog");
  mio.Shot("tutorial_matching");

  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  server.Pair(userId, ren.id());
  mio.SaveSettings();
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  // The pair's notices come first; then the pair's button leads to the shared garden.
  for (int step = 0; step < 30; ++step) {
    if (mio.Sees("[OK]")) {
      mio.Tap("[OK]");
    } else if (mio.Sees("pairing_dialog/closeButton")) {
      mio.Tap("pairing_dialog/closeButton");
    } else if (mio.Sees("private_question_box_dialog/closeButton")) {
      mio.Tap("private_question_box_dialog/closeButton");
    } else {
      mio.Advance(1);
      if (!mio.Sees("[OK]") && !mio.Sees("pairing_dialog") && !mio.Sees("private_question_box_dialog")) break;
    }
  }
  EXPECT_FALSE(mio.Sees("tutorial_screen")) << "not in the player's own garden";
  mio.Tap("#gardenUIScriptPair1Button");
  mio.WaitUntilGone("dummy_garden_canvas");
  // The shared garden's chapter starts as the garden opens in it.
  mio.SaveSettings();
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  mio.WaitFor("tutorial_screen/forwardImage");
  mio.Shot("tutorial_shared_garden");
  EXPECT_EQ(mio.TextOf("tutorial_screen/text"), "Welcome to the garden you share with Ren!");
  WalkThroughTutorial(mio);
  EXPECT_FALSE(mio.Sees("tutorial_screen"));
  EXPECT_THAT(tutorial().GetSpotList(), testing::Contains(TutorialCategoryType::System8));
}

// The welcome as it reads in each edition: every sentence, finger and guide is looked at, and no text overflows.
class TutorialInLanguage : public testing::TestWithParam<std::string> {};

TEST_P(TutorialInLanguage, EveryStepFitsItsPlace) {
  const bool isJapanese = GetParam() == "ja";
  DevServer server;
  Player kai(server, {.language = GetParam()});
  // The Japanese edition asks for no country.
  FillInRegistration(kai, isJapanese ? "かい" : "Kai", isJapanese ? "" : "=USA");
  kai.Tap("user_registration_dialog/okButton");
  kai.WaitFor("[TAP_TO_START]", 120);
  kai.Tap("[TAP_TO_START]");
  kai.WaitUntilGone("dummy_title_canvas");
  kai.WaitFor("tutorial_screen");
  int shots = 0;
  for (int step = 0; step < 400 && kai.Sees("tutorial_screen"); ++step) {
    const bool isSettled = kai.Sees("tutorial_screen/forwardImage") || kai.Sees("tutorial_screen/tapGuideGlow") ||
                           kai.Sees("tapGuideField");
    if (isSettled) {
      const std::string name = Format("tutorial_{0}_{1}", GetParam(), shots++);
      kai.Shot(name);
      EXPECT_THAT(kai.ClippedTexts(), testing::IsEmpty()) << name;
    }
    WalkOneStep(kai);
  }
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  EXPECT_GE(shots, 10);
}

INSTANTIATE_TEST_SUITE_P(Editions, TutorialInLanguage, testing::Values("en", "ja", "ko", "zh-TW"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

// Each request of the welcome fails once: the error is told, the request is sent again, and the welcome ends with the
// server holding what the player gave.
class TutorialOnAFailingServer : public testing::TestWithParam<std::string> {};

TEST_P(TutorialOnAFailingServer, EndsOnceTheRequestIsSentAgain) {
  DevServer server;
  Player kai(server);
  server.RefuseNext(GetParam(), "Out of order");
  kai.AllowError("Out of order");
  StartAsNewcomer(kai, "Kai");
  const int64_t userId = server.UserIds().front();
  int errors = 0;
  for (int step = 0; step < 400 && kai.Sees("tutorial_screen"); ++step) {
    if (kai.Sees("common_dialog/okButton")) {
      kai.Shot("tutorial_failed_request");
      kai.Tap("common_dialog/okButton");
      ++errors;
    } else {
      WalkOneStep(kai);
    }
  }
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_NE(stored.userDetail->birthday, ConstUser::DefaultBirthday());
  EXPECT_EQ(server.CallAs(userId, TutorialGetApiRequest{}).tutorialInfo.type, TutorialCategoryType::System1);
  DismissNotices(kai);
  kai.Tap("questButton");
  kai.WaitFor("quest_dialog");
}

INSTANTIATE_TEST_SUITE_P(EachRequest, TutorialOnAFailingServer,
                         testing::Values("tutorial/step", "tutorial/registerBirthday"),
                         [](const auto& info) { return info.index == 0 ? "Step" : "Birthday"; });

}  // namespace
}  // namespace velmora
