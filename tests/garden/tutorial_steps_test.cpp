// The tutorial's steps, played on a real garden: what each points at, what it lets through, and how a play ends.
#include "base/format.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/tutorial.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "scene/tap_guide_field.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

constexpr auto kCategory = TutorialCategoryType::System1;

class TutorialSteps : public GardenTest {
 protected:
  TutorialMB Row(int64_t id, TutorialType type, std::string targetName = {}, std::string sentence = {}) {
    TutorialMB row{.id = id, .categoryNumber = kCategory, .type = type, .targetName = std::move(targetName)};
    row.playType = ApplicationContext::UserData().userDetail->tutorialPlayType;
    row.sentence.forms.front() = std::move(sentence);
    return row;
  }

  void Play(std::vector<TutorialMB> rows) {
    MasterRecord::SetMasterOf<TutorialMB>(std::move(rows));
    TutorialManager::Execute(kCategory, false, false);
    Advance(1);
  }

  static int64_t Progress() { return LocalPrefsUtil::Tutorial::PlayedTutorialId.Get(); }
  static WorldObject TapGuide() { return WorldObject(SceneObject::FindByName("tapGuideField")); }

  // A blocked target cannot be tapped by name: a tap at its place is what a player's finger does.
  void TapWhere(const std::string& target) {
    const Vec2 centre = Look(target).at(0).rect.Center();
    Tap(Format("@{0},{1}", centre.x, centre.y));
  }

  void TapOn(const WorldObject& object) {
    LookAt({object.Position().x, object.Position().z}, 40);
    Tap(At(object.WorldCollider()->center));
  }
};

TEST_F(TutorialSteps, AFingerOnAButtonLetsOnlyThatButtonThrough) {
  EnterGarden();
  MasterRecord::SetMasterOf<TutorialMB>(
      {Row(1, TutorialType::TapGuideUILower, "gardenUIScriptQuestButton"), Row(2, TutorialType::None)});
  TutorialManager::Execute(kCategory, false, false);
  // The finger points at once; the way through to the button opens a moment later.
  Advance(0.1);
  EXPECT_TRUE(Sees("tutorial_screen/tapGuideFingerLower"));
  EXPECT_FALSE(Sees("tutorial_screen/tapGuideGlow"));
  Advance(0.4);
  EXPECT_TRUE(Sees("tutorial_screen/tapGuideGlow"));
  Shot("tutorial_finger");
  // Beside the target, nothing opens.
  for (const char* other : {"pictureBookButton", "taskButton", "optionSettingsButton"}) {
    TapWhere(other);
    EXPECT_FALSE(Sees("quest_dialog")) << other;
    EXPECT_EQ(Progress(), 0) << other;
  }
  // On the target the dummy laid over it takes the tap and passes it on.
  TapWhere("questButton");
  WaitFor("quest_dialog");
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
  EXPECT_EQ(Progress(), 2);
}

TEST_F(TutorialSteps, AGuideOnAPlotTakesTheTapThatTheGardenWouldNot) {
  EnterGarden();
  Play({Row(1, TutorialType::TapGuideField, "firstFarm"), Row(2, TutorialType::WaitCropGrowth, "neither")});
  const WorldObject guide = TapGuide();
  ASSERT_TRUE(guide);
  Shot("tutorial_field_guide");
  // An area that is no target takes no tap while the guide is up.
  TapOn(WorldObject(SceneObject::FindByName("farm2")));
  EXPECT_EQ(Progress(), 0);
  EXPECT_FALSE(Sees("seed_dialog"));
  TapOn(guide);
  // The tap goes on to the plot under the guide, as a tap on the plot would.
  WaitFor("seed_dialog");
  // A crop wait on a name that is neither tag ends at once.
  Advance(1);
  EXPECT_FALSE(TapGuide());
  EXPECT_EQ(Progress(), 2);
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
}

TEST_F(TutorialSteps, AMissingGuideIsPassedOverWithoutLockingTheGarden) {
  EnterGarden();
  AllowError("Not found TapGuideField prefab. targetName:nowhere");
  AllowError("Not found prefab:nothing");
  Play({Row(1, TutorialType::TapGuideField, "nowhere"), Row(2, TutorialType::WaitHarvestWithTapGuideField, "nowhere"),
        Row(3, TutorialType::SentenceWithUnmask, "nothing", "Look here.")});
  Tap("tutorial_screen/tutorialBalloon");
  Advance(1);
  EXPECT_EQ(Progress(), 3);
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
}

TEST_F(TutorialSteps, AnUnmaskStaysOverOneTargetAndTheBalloonMoves) {
  EnterGarden();
  std::vector<TutorialMB> rows = {Row(1, TutorialType::SentenceWithUnmask, "gardenUIScriptTaskButton", "Tasks, {0}."),
                                  Row(2, TutorialType::SentenceWithUnmask, "gardenUIScriptTaskButton", "Here."),
                                  Row(3, TutorialType::Sentence, {}, "<pairUserName> waits.")};
  rows[1].sentencePosition = 2;
  Play(rows);
  Advance(1);
  EXPECT_EQ(TextOf("tutorial_screen/text"), "Tasks, Mio.");
  ASSERT_TRUE(Sees("unmask"));
  EXPECT_TRUE(Look("unmask").at(0).rect.Contains(Look("taskButton").at(0).rect.Center()));
  Shot("tutorial_unmask");
  const float low = Look("tutorial_screen/tutorialBalloon").at(0).rect.Center().y;
  Tap("tutorial_screen/tutorialBalloon");
  EXPECT_EQ(TextOf("tutorial_screen/text"), "Here.");
  EXPECT_TRUE(Sees("unmask"));
  EXPECT_GT(std::abs(Look("tutorial_screen/tutorialBalloon").at(0).rect.Center().y - low), 500);
  // A plain sentence takes the glow down; in the own garden there is no partner's name to put in.
  Tap("tutorial_screen/tutorialBalloon");
  EXPECT_FALSE(Sees("unmask"));
  EXPECT_EQ(TextOf("tutorial_screen/text"), " waits.");
  Tap("tutorial_screen/tutorialBalloon");
  EXPECT_EQ(Progress(), 3);
}

TEST_F(TutorialSteps, CameraWorkAndADelayBothEndBeforeTheStep) {
  EnterGarden();
  TutorialMB moving = Row(1, TutorialType::Sentence, {}, "Look.");
  moving.startTime = 3;
  moving.cameraWork = CameraWorkMI{
      .playTime = 0.5f, .movingTime = 1, .targetPositionX = 6, .targetPositionY = 40, .targetPositionZ = -30};
  Play({moving, Row(2, TutorialType::None)});
  // The panel waits for the delay; the camera goes meanwhile.
  EXPECT_FALSE(Sees("tutorial_screen/tutorialBalloon"));
  Advance(2.5);
  EXPECT_EQ(CameraController::initialPosition(), CameraController::ClampPosition({6, 40, -30}));
  Advance(1);
  EXPECT_EQ(Progress(), 0) << "the message is still to be read";
  Tap("tutorial_screen/tutorialBalloon");
  EXPECT_EQ(Progress(), 2);
}

TEST_F(TutorialSteps, TheSideBlockersFollowThePanelsAndAButtonWaitEndsOnItsTap) {
  EnterGarden();
  // Every plot of a new garden is empty, so the harvest wait ends at once; a crop wait holds the side blockers up.
  Play({Row(1, TutorialType::WaitHarvestAll), Row(2, TutorialType::WaitCropGrowth, "firstFarm")});
  EXPECT_EQ(Progress(), 1);
  const Rect before = Look("headerRightUIBlockerRect").at(0).rect;
  EXPECT_FALSE(Look("questButton").at(0).isReachable);
  TutorialManager::MoveTapBlocker(100, -100, 100, -100, 0.2f);
  Advance(0.5);
  EXPECT_FLOAT_EQ(Look("headerRightUIBlockerRect").at(0).rect.x, before.x + 100);
  TutorialManager::Stop();

  Play({Row(11, TutorialType::WaitButtonClick, "gardenUIScriptQuestButton"), Row(12, TutorialType::None)});
  EXPECT_FALSE(Look("levelPlate").at(0).isReachable) << "the header is blocked";
  Tap("questButton");
  WaitFor("quest_dialog");
  EXPECT_EQ(Progress(), 12);
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
}

TEST_F(TutorialSteps, DialogStepsEndWhenTheServerHasTheAnswer) {
  // The step names a picture that nothing draws.
  AllowError("Not found asset. address:Image/System/Tutorial/none");
  EnterGarden();
  Play({Row(1, TutorialType::Dialog, "none", "Read this first."), Row(2, TutorialType::ResisterResidence),
        Row(3, TutorialType::ResisterBirthDay), Row(4, TutorialType::MoveScroll, "nothingToScroll")});
  EXPECT_TRUE(Sees("=Read this first."));
  Tap("common_sprite_dialog/okButton");
  Tap("toggle_item/=Kanto");
  Tap("select_from_list_dialog/okButton");
  Advance(1);
  EXPECT_EQ(Progress(), 2);
  EXPECT_EQ(server.UserData(ApplicationContext::userId()).userDetail->residenceId, 3);
  Tap("birthday_dialog/okButton");
  Tap("[YES]");
  Advance(1);
  EXPECT_EQ(Progress(), 4);
  EXPECT_EQ(server.UserData(ApplicationContext::userId()).userDetail->birthday, DateTime(1990, 1, 1));
  EXPECT_THAT(server.Requests("optionSettings/update"), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
}

TEST_F(TutorialSteps, AFailedStepAndAStopBothGiveTheGardenBack) {
  EnterGarden();
  server.RefuseNext("tutorial/mineGenerate", "no mine to fill");
  AllowError("no mine to fill");
  Play({Row(1, TutorialType::MineGenerate), Row(2, TutorialType::Save)});
  Tap("common_dialog/closeButton");
  Advance(1);
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
  EXPECT_FALSE(Sees("tutorial_screen"));
  EXPECT_TRUE(GardenManager::CanShowAvatar());
  EXPECT_TRUE(server.Requests("tutorial/step").empty());

  // A save that the error handling gives up on ends the play as well; one that the server had already is a save.
  server.RefuseNext("tutorial/step", "out of order");
  AllowError("out of order");
  Play({Row(1, TutorialType::Save), Row(2, TutorialType::Sentence, {}, "Saved.")});
  Tap("common_dialog/closeButton");
  Advance(1);
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
  EXPECT_TRUE(GardenManager::CanShowAvatar());
  EXPECT_EQ(Progress(), 0);
  server.RefuseNext("tutorial/step", "this tutorial already cleared");
  Play({Row(1, TutorialType::Save), Row(2, TutorialType::Sentence, {}, "Saved.")});
  EXPECT_TRUE(Sees("=Saved."));
  EXPECT_EQ(Progress(), 1);
  Tap("tutorial_screen/tutorialBalloon");
  Advance(1);
  EXPECT_FALSE(TutorialManager::isPlayingTutorial());
  LocalPrefsUtil::Tutorial::PlayedTutorialId.Set(0);

  Play({Row(1, TutorialType::Sentence, {}, "Hello."), Row(2, TutorialType::Save)});
  EXPECT_TRUE(TutorialManager::isPlayingTutorial());
  TutorialManager::Stop();
  Advance(1);
  EXPECT_FALSE(Sees("tutorial_screen"));
  EXPECT_TRUE(GardenManager::CanShowAvatar());
  EXPECT_EQ(Progress(), 0);
}

TEST_F(TutorialSteps, ABrokenOffPlayThatCannotResumeIsFinishedInItsOwnFamily) {
  EnterGarden();
  struct Case {
    bool isLove, isSpot;
    LocalPrefsUtil::LongKey progress;
    int64_t finished;  // The progress that it leaves, and whether the server hears of it.
    bool isReported;
  };
  const Case cases[] = {
      {false, false, LocalPrefsUtil::Tutorial::PlayedTutorialId, 2, true},
      {true, true, LocalPrefsUtil::Tutorial::PlayedHeartplotTutorialId(kCategory), 2, true},
      {false, true, LocalPrefsUtil::Tutorial::PlayedSpotTutorialId(kCategory), 2, true},
      // A partner's category outside the spots reads the main line, but neither stores nor sends.
      {true, false, LocalPrefsUtil::Tutorial::PlayedTutorialId, 1, false},
  };
  for (const Case& c : cases) {
    std::vector<TutorialMB> rows = {Row(1, TutorialType::Sentence), Row(2, TutorialType::Sentence)};
    for (TutorialMB& row : rows) row.isLove = c.isLove, row.isSpot = c.isSpot;
    MasterRecord::SetMasterOf<TutorialMB>(std::move(rows));
    c.progress.Set(1);
    const size_t reported = server.Requests("tutorial/step").size();
    TutorialManager::Execute(kCategory, c.isLove, c.isSpot);
    Advance(1);
    EXPECT_FALSE(TutorialManager::isPlayingTutorial()) << c.isLove << c.isSpot;
    EXPECT_EQ(c.progress.Get(), c.finished) << c.isLove << c.isSpot;
    EXPECT_EQ(server.Requests("tutorial/step").size(), reported + (c.isReported ? 1 : 0)) << c.isLove << c.isSpot;
    c.progress.Set(0);
  }
}

// A restart resumes a category only where its rows name the step it was broken off at, on the main line and in a
// spot's own family alike.
TEST_F(TutorialSteps, TheRestartTriggerResumesOnlyAtARestartPoint) {
  EnterGarden();
  struct Case {
    bool isSpot;
    int64_t restartTutorialId;  // Of the second row, where the play was broken off.
    bool resumes;
  };
  const Case cases[] = {{false, 2, true}, {true, 2, true}, {false, 0, false}, {true, 0, false}};
  for (const Case& c : cases) {
    std::vector<TutorialMB> rows = {Row(1, TutorialType::Sentence, {}, "One."),
                                    Row(2, TutorialType::Sentence, {}, "Two."),
                                    Row(3, TutorialType::Sentence, {}, "Three.")};
    for (TutorialMB& row : rows) row.isSpot = c.isSpot;
    rows[1].restartTutorialId = c.restartTutorialId;
    MasterRecord::SetMasterOf<TutorialMB>(std::move(rows));
    const LocalPrefsUtil::LongKey progress = c.isSpot ? LocalPrefsUtil::Tutorial::PlayedSpotTutorialId(kCategory)
                                                      : LocalPrefsUtil::Tutorial::PlayedTutorialId;
    progress.Set(2);
    TutorialManager::RestartTriggered::PlayIfNeeded();
    Advance(1);
    EXPECT_EQ(TutorialManager::isPlayingTutorial(), c.resumes) << c.isSpot << c.restartTutorialId;
    if (c.resumes) EXPECT_EQ(TextOf("tutorial_screen/text"), "Two.");
    TutorialManager::Stop();
    progress.Set(0);
  }
}

}  // namespace
}  // namespace velmora
