#include <memory>

#include "platform/device/permissions.h"
#include "platform/device/sensors.h"
#include "prefs/config.h"
#include "services/core/location/gps_manager.h"
#include "services/core/shake/furufuru_manager.h"
#include "services/core/vibration/vibration.h"
#include "tests/services/core/device_test.h"

namespace velmora {
namespace {

using Sensors = DeviceTest;

TEST_F(Sensors, AShakeStartsAtTheFifthJoltAndEndsWhenTheJoltsHaveAged) {
  std::string reports;
  VelmoraFurufuruManager manager;
  manager.Activate([&] { reports += "started "; }, [&] { reports += "finished"; });
  Pass(4);
  Platform::Raise(Platform::DeviceEvent::Shake);
  Pass(0.35);
  EXPECT_EQ(reports, "");
  Pass(3);
  EXPECT_EQ(reports, "started ");
  Pass(2);
  EXPECT_EQ(reports, "started finished");
}

// The search panels listen for the start alone.
TEST_F(Sensors, AShakeWithoutAnActionForOneEndIsStillTracked) {
  for (const bool isStartEmpty : {false, true}) {
    int reports = 0;
    VelmoraFurufuruManager manager;
    const std::function<void()> report = [&] { ++reports; };
    manager.Activate(isStartEmpty ? nullptr : report, isStartEmpty ? report : nullptr);
    Platform::Raise(Platform::DeviceEvent::Shake);
    Pass(3);
    EXPECT_EQ(reports, isStartEmpty ? 0 : 1);
    Pass(3);
    EXPECT_EQ(reports, 1) << isStartEmpty;
  }
}

// The app has one detector: of two screens that listen, the one that started listening last is told, also once the
// other has gone.
TEST_F(Sensors, OnlyTheLastActivationIsToldOfAShake) {
  std::string reports;
  VelmoraFurufuruManager later;
  auto earlier = std::make_unique<VelmoraFurufuruManager>();
  earlier->Activate([&] { reports += "earlier "; }, {});
  later.Activate([&] { reports += "later "; }, {});
  Platform::Raise(Platform::DeviceEvent::Shake);
  Pass(3);
  EXPECT_EQ(reports, "later ");

  earlier.reset();
  Pass(3);
  Platform::Raise(Platform::DeviceEvent::Shake);
  Pass(3);
  EXPECT_EQ(reports, "later later ");
}

TEST_F(Sensors, AFixHasThePlaceOrTellsThatLocationIsRefused) {
  UserGpsInfo fix;
  const auto read = [&] {
    VelmoraGpsManager::GetGpsObservable().Subscribe([&](const UserGpsInfo& value) { fix = value; });
    Pass(1);
  };
  Device::Traits().location.latitude = 43.5f;
  read();
  EXPECT_EQ(fix.latitude, 43.5);
  EXPECT_EQ(fix.dateTime, serverNow);
  EXPECT_EQ(LocationService::Status(), LocationService::State::Stopped);

  Device::Traits().permissions[std::string(Permissions::kFineLocation)] = PermissionState::Denied;
  read();
  EXPECT_EQ(fix.latitude, 0);
  EXPECT_EQ(fix.dateTime, QenEnv::Epoch());
  EXPECT_THAT(Actions("permissions"), testing::ElementsAre("request"));
}

// The service is looked at as it starts and after each of the first three waits of 0.3 s; the pass after the fourth
// wait gives up without a look. So a first fix that comes later than 0.9 s after the start is not read.
TEST_F(Sensors, AFixIsLookedForFourTimes) {
  const struct {
    double secondsToFirstFix;
    bool isFixed;
  } cases[] = {{0.2, true}, {0.8, true}, {1.1, false}};
  for (const auto& [secondsToFirstFix, isFixed] : cases) {
    Device::Traits().location.secondsToFirstFix = secondsToFirstFix;
    std::optional<UserGpsInfo> fix;
    VelmoraGpsManager::GetGpsObservable().Subscribe([&](const UserGpsInfo& value) { fix = value; });
    Pass(2);
    ASSERT_TRUE(fix) << secondsToFirstFix;
    EXPECT_EQ(fix->latitude != 0, isFixed) << secondsToFirstFix;
    EXPECT_EQ(fix->dateTime, serverNow) << secondsToFirstFix;
    EXPECT_EQ(LocationService::Status(), LocationService::State::Stopped) << secondsToFirstFix;
  }
  Device::Traits().location = {};
}

// The shake challenge goes on only when the partner's own profile came back; a profile that lacks its user record,
// or another user's, is not the partner.
TEST_F(Sensors, ThePartnerIsFoundOnlyInAProfileThatIsTheirs) {
  const auto profile = [](std::optional<int64_t> userId) {
    UserDataInfo data;
    if (userId) data.user = UserInfo{.id = *userId};
    data.userDetail = UserDetailInfo{.userId = 7};
    return data;
  };
  struct Case {
    std::vector<UserDataInfo> profiles;
    bool isFound;
  };
  for (const Case& c : {Case{{}, false}, Case{{profile(std::nullopt)}, false}, Case{{profile(8)}, false},
                        Case{{profile(std::nullopt), profile(7)}, true}, Case{{profile(7)}, true}}) {
    EXPECT_EQ(VelmoraGpsManager::IsAmong(c.profiles, 7), c.isFound) << c.profiles.size();
  }
}

TEST_F(Sensors, OnlyVibratesWhenSwitchedOnAndGivenALength) {
  VibrationManager::Vibrate(VibrationConfig::harvestCrop);
  LocalPrefsUtil::Config::EnableVibration.Set(true);
  VibrationManager::Vibrate(VibrationConfig::matching);
  VibrationManager::Vibrate(VibrationConfig::titleScreen);
  ASSERT_EQ(Actions("vibrator").size(), 1);
  EXPECT_EQ(Journal::Read("vibrator")[0].details.at("milliseconds"), "75");
}

}  // namespace
}  // namespace velmora
