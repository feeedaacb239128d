#include <algorithm>
#include <cmath>

#include "avatar/garden_player.h"
#include "base/format.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "scene/garden_scenery.h"
#include "server/api/endpoints/timeline.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "tests/garden/garden_test.h"
#include "tests/support/log_sink.h"
#include "ui/framework/overlays.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class GardenScreen : public GardenTest, public testing::WithParamInterface<InAppLanguage> {};

TEST_P(GardenScreen, EveryCaptionFits) {
  CompleteTask(10020002);
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
  LanguageUtil::SetTempInAppLanguage(GetParam());
  EnterGarden();
  Shot(Format("home_{0}", EnumName(GetParam())));
  EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, GardenScreen,
                         testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese));

// The plants lean in the wind, but each leans anew only once it has leaned far enough to be seen, and so is not drawn
// again at every step of the garden's life.
TEST_F(GardenTest, PlantsSwayInFewerStepsThanTheGardensLife) {
  EnterGarden();
  const std::vector<WorldObject> pieces = Object("scenery").Children();
  constexpr int kSteps = 4 * kAmbientStepsPerSecond;
  std::vector<std::vector<float>> leans(pieces.size());
  for (int step = 0; step < kSteps; ++step) {
    Advance(1.0 / kAmbientStepsPerSecond);
    for (size_t piece = 0; piece < pieces.size(); ++piece) leans[piece].push_back(pieces[piece].Rotation());
  }
  int swaying = 0;
  for (const std::vector<float>& lean : leans) {
    const auto [least, most] = std::ranges::minmax(lean);
    if (least == most) continue;
    ++swaying;
    int changes = 0;
    for (size_t step = 1; step < lean.size(); ++step) changes += lean[step] != lean[step - 1];
    EXPECT_LE(changes, kSteps / 2);
  }
  EXPECT_GT(swaying, 3);
}

class GardenBadges : public GardenTest {
 protected:
  bool HasBadge(const std::string& control) {
    Rect area = Look(control).at(0).rect;
    area = {area.x - kBadgeReach, area.y - kBadgeReach, area.width + 2 * kBadgeReach, area.height + 2 * kBadgeReach};
    return std::ranges::any_of(Look("badge"),
                               [&](const Sighting& badge) { return area.Contains(badge.rect.Center()); });
  }

  static constexpr float kBadgeReach = 20;  // A badge sits on its control's corner.
};

// A badge on a locked tab would point at something that cannot be opened yet.
TEST_F(GardenBadges, ALockedTabKeepsItsBadgeHiddenUntilItsTaskIsDone) {
  LocalPrefsUtil::Badge::ChatTabBadge.Set(true);
  EnterGarden();
  EXPECT_FALSE(HasBadge("chatTab"));
  for (const std::string locked : {"chatTab", "countdownText", "gpRankingButton"}) {
    Tap("lockTap", locked);
    Advance(0.5);
    EXPECT_FALSE(Sees("~Opens after the task")) << locked;
  }

  CompleteTask(10030012);
  GardenManager::UpdateLockStateUIByTask();
  GardenManager::ActivateBadge(false);
  Advance(0.1);
  EXPECT_TRUE(HasBadge("chatTab"));
}

// A footer window leaves towards the side of the tab that was tapped, whichever side it came in from, and the next
// one comes in from the other side. The obje box and the gacha window lie over the footer and only report the tab.
TEST_F(GardenTest, FooterWindowsLeaveTowardsTheTabTappedNext) {
  for (const int64_t task : {10010004, 10020002, 10030012}) CompleteTask(task);
  EnterGarden();
  const auto frameX = [this](const std::string& view) {
    const std::vector<Sighting> frame = Look(view + "/windowFrame");
    return frame.empty() ? std::nanf("") : frame.front().rect.x;
  };
  // Under the dummy buttons of the windows that lie over the footer; y runs up.
  const std::string homeTab = "@108,84", chatTab = "@756,84";
  const struct {
    const char* tap;
    const char* leaving;
    bool isLeavingLeft;
    const char* coming;
  } steps[] = {
      {"objeBoxTab", nullptr, false, "obje_box_window"},
      {chatTab.c_str(), "obje_box_window", true, "timeline_window"},
      {"timeline_window/closeButton", "timeline_window", false, nullptr},
      {"gachaTab", nullptr, false, "gacha_window"},
      {chatTab.c_str(), "gacha_window", false, "timeline_window"},
      {"timeline_window/closeButton", "timeline_window", false, nullptr},
      {"avatarTab", nullptr, false, "avatar_window"},
      {homeTab.c_str(), "avatar_window", false, nullptr},
  };
  for (int index = 0; const auto& step : steps) {
    ++index;
    // The slides take a tenth of a second: the farthest place of each frame seen tells its side.
    Do("tap", {{"target", step.tap}, {"settle", 0.0}});
    float leavingX = 0, comingX = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Advance(0.01);
      for (auto [view, farthest] : {std::pair{step.leaving, &leavingX}, std::pair{step.coming, &comingX}}) {
        const float x = view ? frameX(view) : std::nanf("");
        if (std::isfinite(x) && std::abs(x) > std::abs(*farthest)) *farthest = x;
      }
      if (frame == 7) Shot(Format("footer_sliding_{0}", index));
    }
    if (step.leaving) {
      EXPECT_NE(leavingX, 0) << step.leaving << " slides";
      EXPECT_EQ(leavingX < 0, step.isLeavingLeft) << step.leaving << " after " << step.tap;
    }
    if (step.coming) {
      EXPECT_NE(comingX, 0) << step.coming << " slides";
      EXPECT_EQ(comingX > 0, step.isLeavingLeft || !step.leaving) << step.coming << " after " << step.tap;
      WaitFor(std::string(step.coming) + "/windowFrame");
    }
    Advance(1.5);
  }
  EXPECT_FALSE(Sees("timeline_window/windowFrame"));
  EXPECT_TRUE(Sees("homeTab"));
}

// Re-applying the task locks, as a rush event's new group does, touches only the locked parts: the received pair
// offers' button keeps the state it was given, even when the settings that it goes by have changed since.
TEST_F(GardenTest, ReapplyingTheTaskLocksLeavesTheOtherButtonsAsTheyAre) {
  for (const int64_t task : {10010004, 10020002, 10030012}) CompleteTask(task);
  EnterGarden();
  Advance(1);
  ASSERT_TRUE(Sees("receivedPairOfferButton"));
  ApplicationContext::UserData().userOptionSettings->enableExclusiveMode = true;
  GardenManager::UpdateLockStateUIByTask();
  Advance(1);
  EXPECT_TRUE(Sees("receivedPairOfferButton"));
  GardenManager::RefreshTopLeftButtonPosition();
  Advance(1);
  EXPECT_FALSE(Sees("receivedPairOfferButton"));
}

// The footer starts with no tab chosen: the first tap on the home tab shows the garden where it is, a second one looks
// for the avatar.
TEST_F(GardenTest, OnlyASecondTapOnTheHomeTabLooksForTheAvatar) {
  EnterGarden();
  const Vec3 away =
      CameraController::ClampPosition(GardenManager::GetPlayer()->object().Position() + Vec3{-12, 40, -52});
  CameraController::GlideTo(away);
  Advance(1);
  const Vec3 before = CameraController::Position();
  Tap("homeTab");
  Advance(1);
  EXPECT_LT(Distance(CameraController::Position(), before), 0.01f);
  Tap("homeTab");
  Advance(1);
  EXPECT_GT(Distance(CameraController::Position(), before), 1.0f);
}

// Turning on from the code the tab that is on already changes nothing, where a tap on it does: the camera stays where
// it was moved to, and the open window stays without asking the server again.
TEST_F(GardenTest, ActivatingTheTabThatIsOnLeavesItAsItIs) {
  for (const int64_t task : {10010004, 10020002, 10030012}) CompleteTask(task);
  EnterGarden();
  Tap("homeTab");
  Advance(1);
  CameraController::GlideTo(
      CameraController::ClampPosition(GardenManager::GetPlayer()->object().Position() + Vec3{-12, 40, -52}));
  Advance(1);
  const Vec3 away = CameraController::Position();
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  Advance(1);
  EXPECT_LT(Distance(CameraController::Position(), away), 0.01f) << "the home tab, on already";
  EXPECT_TRUE(Sees("headerPanel"));

  Tap("gachaTab");
  WaitFor("gacha_window/windowFrame");
  Advance(1);
  const size_t asked = server.Requests("gacha/getGachaBoxList").size();
  GardenManager::ActivateFooterTab(FooterTabType::Gacha, 1, 0);
  Advance(1);
  EXPECT_TRUE(Sees("gacha_window/windowFrame"));
  EXPECT_EQ(server.Requests("gacha/getGachaBoxList").size(), asked) << "the gacha tab, on already";
}

// A footer window whose request is given up does not open, and the side panels stay away until a tab is tapped again:
// the same tab tries once more.
TEST_F(GardenTest, AFooterWindowWhoseRequestIsGivenUpLeavesThePanelsAwayUntilTheNextTab) {
  for (const int64_t task : {10010004, 10020002, 10030012}) CompleteTask(task);
  EnterGarden();
  ASSERT_TRUE(Sees("headerPanel"));
  server.RefuseNext("gacha/getGachaBoxList", "Out of order");
  AllowError("Out of order");  // A refused call is logged with the server's words.
  Tap("gachaTab");
  Tap("=To title");
  Advance(1);
  EXPECT_FALSE(Sees("gacha_window/windowFrame"));
  EXPECT_FALSE(Sees("headerPanel"));
  Shot("footer_window_given_up");
  Tap("gachaTab");
  WaitFor("gacha_window/windowFrame");
  Tap("gacha_window/footerDummyLeaveButton", "homeTab");
  WaitUntilGone("gacha_window/windowFrame");
  Advance(1);
  EXPECT_TRUE(Sees("headerPanel"));
}

// A new day replaces the user data and the garden, which a flow that is under way still works on.
TEST_F(GardenTest, ANewDayWaitsUntilNoFlowHoldsTheNotices) {
  EnterGarden();
  Advance(1);
  ApplicationContext::UserData().user->lastAccess = DateTimeExtends::GetStartOfDay(QenEnv::Now()).AddDays(-1);
  server.ClearRequests();
  {
    const Hold flow = StackableDialogManager::HoldNotices();
    Advance(1);
    EXPECT_THAT(server.Requests("risingPurchase/getHistory"), testing::IsEmpty());
  }
  Advance(3);
  EXPECT_THAT(server.Requests("risingPurchase/getHistory"), testing::SizeIs(1));
}

// A refresh of the new day that fails only opens the way for the notices again: the call's error event has said what
// failed, and the refresh adds nothing of its own.
TEST_F(GardenTest, ANewDayWhoseRefreshFailsLogsNoErrorOfItsOwn) {
  EnterGarden();
  Advance(1);
  // Another call holds the line, so that the refresh gives up waiting for its turn.
  server.Inject({.path = "timeline/get", .kind = FaultKind::Stall});
  APIConnection::TimelineGet(0, 0, 10).Subscribe();
  Advance(0.5);
  ApplicationContext::UserData().user->lastAccess = DateTimeExtends::GetStartOfDay(QenEnv::Now()).AddDays(-1);
  std::vector<std::string> errors;
  {
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    Hurry(32);
    server.ClearFaults();
    Advance(2);
  }
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("API waiter timed out: ")));
}

// The developer's overlay stands in a gap of the garden screen, and where a hold moves it, another gap: it never lies
// over one of the screen's buttons, which it would take the taps of.
TEST_F(GardenTest, TheDebugOverlayCoversNoButtonWhereverAHoldMovesIt) {
  // Every button that progress opens is on the screen.
  UIManager::isUnlockAllUI = true;
  Pair();
  EnterGarden();
  UIManager::ShowDebugUI(true, false);
  Advance(1);
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const char* place : {"at first", "moved once", "moved back"}) {
    const Rect overlay = Look("moveObjectBase").at(0).rect;
    for (const Sighting& seen : Look()) {
      if (!seen.takesTaps || seen.view != "garden_ui") continue;
      EXPECT_FALSE(overlaps(overlay, seen.rect)) << place << ": the overlay lies over " << seen.name;
    }
    Shot(Format("debug_overlay_garden_{0}", place));
    LongPress("resetButton", 0.5);
    Advance(0.6);
    if (Sees("test_dialog/closeButton")) Tap("test_dialog/closeButton");
    Advance(0.4);
  }
  UIManager::ShowDebugUI(false, false);
}

}  // namespace
}  // namespace velmora
