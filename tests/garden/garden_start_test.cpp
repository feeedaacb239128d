
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/tutorial.h"
#include "prefs/config.h"
#include "prefs/invite.h"
#include "prefs/stackable_dialog.h"
#include "prefs/tutorial.h"
#include "records/endpoints/popup_questionnaire.h"
#include "scene/camera_controller.h"
#include "server/context/application_context.h"
#include "shell/start/garden_start.h"
#include "shell/start/local_state.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"
#include "ui/covers/title_canvas.h"
#include "ui/framework/overlays.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

namespace Invite = LocalPrefsUtil::Invite;
namespace Played = LocalPrefsUtil::Tutorial;

class GardenStart : public GardenTest {
 protected:
  int64_t ReceiveInvitation() {
    const ApiUser friendly = server.NewUser("Aki");
    Invite::ReceivedDeepLink.Set(Format("playerId={0}&inviteEventId={1}", friendly.Data().user->playerId,
                                        GetMasterOf<InviteEventMB>().begin()->id));
    return friendly.id();
  }
};

TEST_F(GardenStart, TheTitleStaysUntilTheStartButtonIsTapped) {
  const auto title = UIManager::CreateContent<DummyTitleCanvas>();
  const auto done = Record(controller->Activate({.dummyCanvas = title}));
  WaitFor("tap_to_start_button");
  EXPECT_TRUE(Sees("cache_clear_button") && done->empty());
  Tap("tap_to_start_button");
  Advance(0.9);
  Shot("garden_behind_the_title");
  Advance(3);
  EXPECT_EQ(done->size(), 1u);
  EXPECT_FALSE(Sees("cache_clear_button") || Sees("title_cloud") || UIManager::IsTapBlockerShown());
  EXPECT_EQ(CameraController::Position(), CameraController::GardenStartPosition());
}

// Only the garden's own jobs run side by side: the rest of the master is read once the avatar and the garden window
// are there, and the start waits for it before the loading bar goes.
TEST_F(GardenStart, TheRestOfTheMasterIsReadOnceTheGardenWindowIsOpen) {
  std::atomic<bool> isRestRead = false;
  std::unique_ptr<ScopedLogSink> sink;
  sink = std::make_unique<ScopedLogSink>([&](LogLevel level, std::string_view line) {
    if (line.find("Complete Load Rest MasterBook MSTR") != std::string_view::npos) isRestRead = true;
    sink->PassOn(level, line);
  });
  const auto done = Record(controller->Activate({.isShowStartButton = false}));
  std::optional<bool> wasWindowOpen;
  for (int step = 0; step < 1200 && !wasWindowOpen; ++step) {
    Advance(0.02);
    if (isRestRead) wasWindowOpen = Sees("homeTab");
  }
  Advance(1);
  ASSERT_EQ(done->size(), 1u);
  ASSERT_TRUE(isRestRead);
  EXPECT_EQ(wasWindowOpen, true);
}

// What fails in the start's last step is told, and the tap blocker goes with its line in the log all the same.
TEST_F(GardenStart, AFailureInTheLastStepOfTheStartIsLoggedAndTheBlockerGoes) {
  Run(controller->Activate({.isShowStartButton = false}));
  // Counting the day of the login reads the user record.
  ApplicationContext::UserData().user.reset();
  std::mutex linesLock;
  std::vector<std::string> lines;
  std::unique_ptr<ScopedLogSink> sink;
  sink = std::make_unique<ScopedLogSink>([&](LogLevel level, std::string_view line) {
    {
      const std::scoped_lock lock(linesLock);
      lines.emplace_back(line);
    }
    sink->PassOn(level, line);
  });
  AllowError("bad optional access");
  controller->OnLoadComplete();
  Advance(1);
  sink.reset();
  EXPECT_FALSE(UIManager::IsTapBlockerShown());
  const auto failure = std::ranges::find_if(
      lines, [](const std::string& line) { return line.find("bad optional access") != std::string::npos; });
  ASSERT_NE(failure, lines.end());
  EXPECT_NE(std::find(failure, lines.end(), "UIManager.Instance.TryHideTapBlocker"), lines.end());
}

TEST(GardenCamera, BothGardensStartAtTheStoredHeightClampedToTheZoomRange) {
  using CameraController::kMaxZoomPosition;
  using CameraController::kMinZoomPosition;
  const struct {
    float stored;
    float height;
  } cases[] = {
      {0, kMinZoomPosition},  // never stored
      {-3, kMinZoomPosition},
      {40, 40},
      {kMaxZoomPosition + 10, kMaxZoomPosition},
  };
  for (const auto [stored, height] : cases) {
    LocalPrefsUtil::Config::CameraHeight.Set(stored);
    const Vec3 start = CameraController::SimulatedGardenStartPosition();
    EXPECT_EQ(start.x, 0) << stored;
    EXPECT_FLOAT_EQ(start.y, height) << stored;
    // The default position looks down at the garden from as far behind as it is high.
    EXPECT_FLOAT_EQ(start.z, -height) << stored;
  }
  // The garden itself starts where the simulated one does: with no height stored, at the lowest.
  for (const auto [stored, height] : cases) {
    LocalPrefsUtil::Config::CameraHeight.Set(stored);
    EXPECT_EQ(CameraController::GardenStartPosition(), CameraController::SimulatedGardenStartPosition()) << stored;
  }
}

// A questionnaire is stored to be asked while the server has no answer to it; one whose answer reached the server
// as the app was closed, before the app forgot it, is not asked again.
TEST_F(GardenStart, AQuestionnaireIsAskedOnlyUntilTheServerHoldsItsAnswer) {
  const auto& stored = LocalPrefsUtil::StackableDialog::PopupQuestionnaireIdList;
  const int64_t questionnaire = GetMasterOf<PopupQuestionnaireMB>().begin()->id;
  // The questionnaire asks players who registered some days ago.
  ApplicationContext::UserData().user->registerTime = QenEnv::Now().AddHours(-100);
  Run(::velmora::GardenStart::RunSideJobsObservable());
  EXPECT_THAT(stored.Get(), testing::ElementsAre(questionnaire));

  server.CallAs(ApplicationContext::userId(), PopupQuestionnairePutApiRequest{.popupQuestionnaireId = questionnaire,
                                                                              .popupQuestionnaireValueList = {0}});
  Run(::velmora::GardenStart::RunSideJobsObservable());
  EXPECT_THAT(stored.Get(), testing::IsEmpty());
}

TEST_F(GardenStart, APendingInvitationIsCompleted) {
  const int64_t inviterId = ReceiveInvitation();
  EnterGarden();
  EXPECT_EQ(Invite::ReceivedDeepLink.Get(), "");
  EXPECT_EQ(Invite::InvitingUserId.Get(), inviterId);
}

TEST_F(GardenStart, AFailedInvitationStillLetsThePlayerIn) {
  ReceiveInvitation();
  server.RefuseNext("invite/complete", "Out of order");
  AllowError("Out of order");  // A refused call is logged with the server's words.
  EnterGarden();
  Tap("=To title");
  Advance(1);
  EXPECT_FALSE(UIManager::IsTapBlockerShown());
  EXPECT_NE(Invite::ReceivedDeepLink.Get(), "");
  ToastManager::Add("Welcome");
  WaitFor("=Welcome");
}

// An event id that is a number only in its first digits, or one given with no digits at all, is a broken link:
// nothing is sent, the failure is logged with the link, and the link stays stored. Only a link without the id reads 0.
TEST_F(GardenStart, AnInvitationWhoseEventIdIsNotWhollyANumberIsLoggedAndKept) {
  const ApiUser friendly = server.NewUser("Aki");
  const std::string playerId = friendly.Data().user->playerId;
  for (const std::string& link :
       {Format("playerId={0}&inviteEventId={1}.5", playerId, GetMasterOf<InviteEventMB>().begin()->id),
        Format("playerId={0}&inviteEventId=", playerId)}) {
    SCOPED_TRACE(link);
    Invite::ReceivedDeepLink.Set(link);
    std::vector<std::string> errors;
    const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    AllowError(" link: " + link);
    EnterGarden();
    EXPECT_EQ(Invite::ReceivedDeepLink.Get(), link);
    EXPECT_EQ(Invite::InvitingUserId.Get(), 0);
    EXPECT_THAT(server.Requests("invite/complete"), testing::IsEmpty());
    EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& line) { return line.ends_with(" link: " + link); }))
        << "the broken link is logged";
    Run(controller->Deactivate());
  }
}

TEST_F(GardenStart, RestorationRunsOnlyWhenDueAndAgainAfterAFailure) {
  Run(GardenLocalState::RestorationLocalPrefsIfNeededObservable());
  EXPECT_THAT(server.Requests("tutorial/get"), testing::IsEmpty());

  Played::NeedRestoration.Set(true);
  server.RefuseNext("tutorial/get", "Out of order");
  AllowError("Out of order");  // A refused call is logged with the server's words.
  const auto done = Record(GardenLocalState::RestorationLocalPrefsIfNeededObservable());
  Tap("=To title");
  EXPECT_EQ(done->size(), 1u);
  EXPECT_TRUE(Played::NeedRestoration.Get());

  Run(GardenLocalState::RestorationLocalPrefsIfNeededObservable());
  EXPECT_FALSE(Played::NeedRestoration.Get());
  // Once for the calendar's history, once more for the shop's.
  EXPECT_EQ(server.Requests("shop/getLimitedShopItemPurchaseHistory").size(), 2u);
}

TEST_F(GardenStart, TutorialsBehindThePlayerCountAsPlayedAndTheLatestRestarts) {
  const int32_t playType = ApplicationContext::UserData().userDetail->tutorialPlayType;
  const auto step = [&](int64_t id, int category, int32_t taskId, int64_t restartId) {
    return TutorialMB{.id = id,
                      .playType = playType,
                      .categoryNumber = static_cast<TutorialCategoryType>(category),
                      .triggerType = taskId != 0,
                      .triggerTargetId = taskId,
                      .restartTutorialId = restartId};
  };
  MasterRecord::SetMasterOf<TutorialMB>({step(1, 1, 10010001, 1), step(2, 1, 0, 0), step(3, 2, 10010002, 0),
                                         step(4, 2, 0, 3), step(5, 2, 0, 0), step(6, 3, 10010003, 0)});
  CompleteTask(10010001);
  server.MoveClock(TimeSpan::FromSeconds(5));
  CompleteTask(10010002);
  // Stopped at step 1, the player has passed both tasks: the first category counts as played, and the latest restarts
  // from where that left the progress, not back in the first.
  for (const auto [stored, expected] : {std::pair{0, 5}, {1, 5}, {4, 3}, {6, 6}}) {
    Played::PlayedTutorialId.Set(stored);
    GardenLocalState::UpdateMyGardenTutorialPrefsByTrigger();
    EXPECT_EQ(Played::PlayedTutorialId.Get(), expected) << stored;
  }
}

TEST_F(GardenStart, AGardenThatIsGoneGivesWayToASharedOneOrWithANoticeToTheOwn) {
  constexpr int64_t kGone = 987654;
  ApplicationContext::SetAndSaveCurrentUserGardenId(kGone);
  GardenLocalState::ChooseCurrentUserGardenObservable().Subscribe();
  WaitFor("[LOGIN_TO_MY_GARDEN]");
  Tap("[OK]");
  EXPECT_EQ(ApplicationContext::currentUserGardenId(), ApplicationContext::userGardenId());

  const int64_t sharedId = Pair().currentGardenId;
  ApplicationContext::SetAndSaveCurrentUserGardenId(kGone);
  Run(GardenLocalState::ChooseCurrentUserGardenObservable());
  EXPECT_EQ(ApplicationContext::currentUserGardenId(), sharedId);
}

}  // namespace
}  // namespace velmora
