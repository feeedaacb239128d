#include "context/application_context.h"
#include "context/locale/language_util.h"
#include "garden/scene/garden_manager.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "tests/garden/garden_test.h"
#include "ui/framework/stackable_dialog_manager.h"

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
    Shot(Format("garden_locked_told_{0}", locked));
    EXPECT_TRUE(Sees("~Opens after the task")) << locked;
    Advance(3);
  }

  CompleteTask(10030012);
  GardenManager::UpdateLockStateUIByTask();
  GardenManager::ActivateBadge(false);
  Advance(0.1);
  EXPECT_TRUE(HasBadge("chatTab"));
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

}  // namespace
}  // namespace velmora
