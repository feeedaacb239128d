// The window of a growing crop: its countdown, and when the fertilizer button goes.
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "features/farm/farm_window.h"
#include "master/constants/system.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "scene/field/garden_farm_property.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/scoped_value.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kCrop = 101;  // Ripe 30 seconds after planting.
constexpr int64_t kSeed = 10130001;
constexpr int kDuration = 30;

class FarmWindow : public InterfaceTest {
 protected:
  // Opens the window of a plot planted `secondsAgo`, in the given state.
  void Open(int secondsAgo, UserFarmCurrentStateType state = UserFarmCurrentStateType::Farming,
            int64_t seedId = kSeed) {
    auto plot = std::make_shared<GardenFarmProperty>(false, 1);
    plot->userFarm = UserFarmInfo{.currentState = state,
                                  .seedId = seedId,
                                  .cropId = kCrop,
                                  .plantTime = now.AddSeconds(-secondsAgo),
                                  .harvestDuration = kDuration};
    FarmUIfactory::Create({.property = plot}).Subscribe();
    Advance(0.5);
  }

  bool ShowsFertilizerButton() { return Sees("farm_window/fertilizerButton"); }
  std::string Timer() { return TextOf("farm_window/timerText"); }

  DateTime now = QenEnv::Now();
  // The hook reads the member above it, so a test moves the clock by assigning to now. The order
  // of the two matters: now takes its first value before the hook is in place and outlives it.
  // Advance runs frames but does not move this clock.
  ScopedValue<Hook<DateTime()>> clock{RecordsHooks().serverNow, [this] { return now; }};
};

TEST_F(FarmWindow, TheButtonGoesWithTheLastSecondOrAHarvestWaitingAlone) {
  const std::string waiting = Text("[HARVEST_WAITING]");
  struct Case {
    const char* what;
    int secondsAgo;
    UserFarmCurrentStateType state;
    // How far the clock moves after the opening, and how long the window then runs.
    int clockShift;
    double seconds;
    bool showsButton;
    bool isWaiting;
  };
  using enum UserFarmCurrentStateType;
  // The text follows the clock and the button follows the state or the window's own count. Planted
  // 20 seconds ago and shifted by 12, the crop is at 32 of 30 and reads as waiting, while the
  // count of 10 has barely begun and the button stays. Planted 28 seconds ago and shifted by 2, it
  // is at exactly 30, not yet past, but the count of 2 has run out and the button goes.
  const Case cases[] = {
      {"growing", 10, Farming, 0, 0, true, false},
      {"its time past, the plot not told yet", 40, Farming, 0, 0, true, true},
      {"waiting for its harvest", 40, WaitingForHarvest, 0, 0, false, true},
      {"ripe while the window is open, before its count ends", 20, Farming, 12, 1.1, true, true},
      {"at the count's last second", 28, Farming, 2, 2.2, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Set back for each case, or the shifts of earlier cases would add up.
    now = QenEnv::Epoch().AddDays(9000);
    Open(test.secondsAgo, test.state);
    now = now.AddSeconds(test.clockShift);
    Advance(test.seconds);
    EXPECT_EQ(ShowsFertilizerButton(), test.showsButton);
    EXPECT_EQ(Timer() == waiting, test.isWaiting) << Timer();
    UIManager::CloseAllWindow(true, WindowAnimationType::None);
    Advance(0.5);
  }
}

TEST_F(FarmWindow, TheTutorialSeedCountsNothing) {
  // Planted 10 seconds ago like the growing case above, so the missing timer is due to the seed
  // alone.
  Open(10, UserFarmCurrentStateType::Farming, ConstTutorial::SeedId());
  EXPECT_FALSE(Sees("farm_window/timerText"));
  EXPECT_TRUE(ShowsFertilizerButton());
}

}  // namespace
}  // namespace velmora
