#include <limits>

#include "platform/device/device_info.h"
#include "platform/device/sensors.h"
#include "shell/debug/tools/gps_dialog.h"
#include "shell/debug/tools/gps_library_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class LocationTests : public InterfaceTest {};

TEST_F(LocationTests, TheReadOutStartsTheServiceAndShowsItsFix) {
  // A fix a day after 1970 began, in UTC, reads as nine in the morning on the server's clock.
  Device::Traits().location.altitude = 12.5f;
  Device::Traits().location.timestamp = 86'400;
  GpsLibraryDialogFactory::Create({}).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("statusText"), "ステータス:Running");
  EXPECT_EQ(TextOf("latitudeText"), "緯度:35.6812");
  EXPECT_EQ(TextOf("longitudeText"), "経度:139.7671");
  EXPECT_EQ(TextOf("altitudeText"), "高度:12.5");
  // In the default text form of a date and time.
  EXPECT_EQ(TextOf("dateTimeText"), "更新時刻:1970/01/02 9:00:00");
  Shot("location_read_out");
  Tap("gps_library_dialog/closeButton");
  WaitUntilGone("gps_library_dialog/statusText");
  EXPECT_EQ(LocationService::Status(), LocationService::State::Stopped);
  Device::Traits().location = {};
}

// Each value is written in the app's default text of a number, with no exponent and with "NaN" for a value that is
// none.
TEST_F(LocationTests, TheReadOutWritesEachValueInTheDefaultTextOfANumber) {
  Device::Traits().location.latitude = 0.0001f;
  Device::Traits().location.altitude = 1'000'000;
  Device::Traits().location.horizontalAccuracy = std::numeric_limits<float>::quiet_NaN();
  Device::Traits().location.verticalAccuracy = -0.5f;
  GpsLibraryDialogFactory::Create({}).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("latitudeText"), "緯度:0.0001");
  EXPECT_EQ(TextOf("altitudeText"), "高度:1000000");
  EXPECT_EQ(TextOf("horizontalAccuracyText"), "平面精度:NaN");
  EXPECT_EQ(TextOf("verticalAccuracyText"), "高度精度:-0.5");
  Tap("gps_library_dialog/closeButton");
  WaitUntilGone("gps_library_dialog/statusText");
  Device::Traits().location = {};
}

TEST_F(LocationTests, TheMatchingTestOpensIdleWithItsWayOut) {
  GpsDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_EQ(TextOf("getText"), "GPSテスト");
  EXPECT_TRUE(Sees("matchingButton"));
  EXPECT_TRUE(Sees("gps_dialog/closeButton"));
  EXPECT_FALSE(Sees("cancelMatchingButton"));
  Shot("location_matching_idle");
}

}  // namespace
}  // namespace velmora
