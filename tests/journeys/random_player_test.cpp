// Plays without a plan while the server misbehaves. For a long run:
//
//   VELMORA_ACTIONS=50000 VELMORA_SEED=7 build/dev/bin/test_journeys --gtest_filter='RandomPlayer.*'
#include <cstdlib>
#include <random>

#include "tests/journeys/steps.h"

namespace velmora {
namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class RandomPlayer : public testing::Test {
 protected:
  void Act() {
    const int roll = Below(100);
    if (roll < 58) return Tap(Point(Any(Controls()).rect.Center()));
    if (roll < 78) return Tap(AnyPoint());
    if (roll < 86) return player.Drag({AnyPoint(), AnyPoint(), AnyPoint()}, {.secondsPerLeg = 0.15, .holdAfter = 0});
    if (roll < 88) return player.Wheel(AnyPoint(), Below(7) - 3);
    if (roll < 91) return Type();
    if (roll < 93) return LeaveForAWhile();
    if (roll < 97) return player.Advance(1);
    InjectFault();
  }

  // Everything that takes a tap. A screen may be busy for a while, but not for good.
  std::vector<Sighting> Controls() {
    for (int second = 0; second < kPatienceSeconds; ++second) {
      std::vector<Sighting> controls = player.Look();
      std::erase_if(controls, [](const Sighting& seen) {
        return !seen.takesTaps || !seen.isReachable || seen.view.empty() || IsWayOut(seen);
      });
      if (!controls.empty()) return controls;
      player.Advance(1);
    }
    player.Shot("failed/random_player");
    throw std::runtime_error("There is no way on from this screen");
  }

  // A player who deletes the account has left the game for good; that way is walked by its own journey.
  static bool IsWayOut(const Sighting& seen) { return seen.name == "accountDeleteButton"; }

  // Once the server behaves, the errors that the faults left open are answered and the title is left, as a player
  // would. A request that waits in an error dialog would hold back the refresh.
  void ComeBackToTheGarden() {
    for (int second = 0; second < kPatienceSeconds; ++second) {
      const bool hasTapped = TapIfReachable("common_dialog/okButton") || TapIfReachable("[TAP_TO_START]");
      if (!hasTapped && player.Sees("garden_ui") && !player.Sees("dummy_title_canvas")) return;
      player.Advance(1);
    }
    player.Shot("failed/random_player");
    throw std::runtime_error("The garden cannot be reached again");
  }

  DevServer server;
  Player player{server};

 private:
  static constexpr int kPatienceSeconds = 90;

  int Below(size_t limit) { return static_cast<int>(_random() % limit); }
  template <class T>
  T Any(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }
  static std::string Point(Vec2 point) {
    return Format("@{0},{1}", static_cast<int>(point.x), static_cast<int>(point.y));
  }
  std::string AnyPoint() {
    return Point(Vec2{Below(1000) / 1000.0f * kCanvasSize.x, Below(1000) / 1000.0f * kCanvasSize.y});
  }

  bool TapIfReachable(const std::string& target) {
    const std::vector<Sighting> seen = player.Look(target);
    if (seen.empty() || !seen.front().isReachable) return false;
    player.Tap(target);
    return true;
  }

  // Often too soon for the screen to have settled.
  void Tap(const std::string& point) {
    player.Do("tap", {{"target", point}, {"settle", Any<double>({0.02, 0.2, 0.6})}});
  }

  void Type() {
    player.Do("type", {{"text", Any<std::string>({"", "Mio", "<b>🌷</b>", "はる\n{0}", std::string(300, 'w')})}});
  }

  void LeaveForAWhile() {
    player.Raise("pause");
    server.MoveClock(TimeSpan::FromMinutes(Any<int>({1, 10, 90, 1500})));
    player.Raise("resume");
  }

  void InjectFault() {
    using enum FaultKind;
    server.ClearFaults();
    server.Inject({.path = Any<std::string>({"farm/*", "shop/*", "task/*", "user/*", "*"}),
                   .kind = Any<FaultKind>({Error, Stall, DropRequest, DropAnswer, Garble}),
                   .error = {.message = "Injected"},
                   .duration = TimeSpan::FromSeconds(0.2)});
  }

  std::mt19937 _random{static_cast<unsigned>(Setting("VELMORA_SEED", 1))};
};

TEST_F(RandomPlayer, NeverCrashesGetsStuckOrLosesTrack) {
  Register(player, "Mio");
  const int64_t userId = player.UserData().user->id;
  // Failed requests are logged as errors. QML warnings, missing assets and raw text keys still fail the test.
  for (const char* expected : {"Injected", "Connection closed", "Json Decoding", "API", "Api", "Error ChangeScene",
                               "Title initialization", "download"})
    player.AllowError(expected);
  for (int action = Setting("VELMORA_ACTIONS", 300); action > 0 && !HasFailure(); --action) Act();

  server.ClearFaults();
  ComeBackToTheGarden();
  player.Raise("pause");
  player.Raise("resume");
  player.Advance(3);
  const UserDataInfo held = player.UserData();
  const UserDataInfo stored = server.UserData(userId);
  const auto expectSame = [&](const auto UserDataInfo::* rows, const char* name) {
    EXPECT_EQ(ToJson(held.*rows), ToJson(stored.*rows)) << name;
  };
  expectSame(&UserDataInfo::userFarmList, "plots");
  expectSame(&UserDataInfo::userSeedList, "seeds");
  expectSame(&UserDataInfo::userCropList, "crops");
  expectSame(&UserDataInfo::userFertilizerList, "fertilizers");
  expectSame(&UserDataInfo::userPropertyList, "properties");
  expectSame(&UserDataInfo::userTaskList, "tasks");
  expectSame(&UserDataInfo::userAreaList, "areas");
}

}  // namespace
}  // namespace velmora
