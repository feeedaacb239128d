/*
 * Opens the two location dialogs and reads their texts and buttons by name. The read-out runs the
 * location service for as long as it is open, while the matching test must wait for the player.
 */
#include "debug/tools/gps_dialog.h"
#include "debug/tools/gps_library_dialog.h"
#include "platform/device/sensors.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class LocationTests : public InterfaceTest {};

TEST_F(LocationTests, TheReadOutStartsTheServiceAndShowsItsFix) {
  GpsLibraryDialogFactory::Create({}).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("statusText"), "ステータス:Running");
  EXPECT_EQ(TextOf("latitudeText"), "緯度:35.6812");
  EXPECT_EQ(TextOf("longitudeText"), "経度:139.7671");
  EXPECT_THAT(TextOf("dateTimeText"), testing::StartsWith("更新時刻:"));
  Shot("location_read_out");
  Tap("gps_library_dialog/closeButton");
  // Closing takes time, so the service's state is read once the dialog has gone.
  WaitUntilGone("gps_library_dialog/statusText");
  EXPECT_EQ(LocationService::Status(), LocationService::State::Stopped);
}

TEST_F(LocationTests, TheMatchingTestOpensIdleWithItsWayOut) {
  GpsDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_EQ(TextOf("getText"), "GPSテスト");
  EXPECT_TRUE(Sees("matchingButton"));
  EXPECT_TRUE(Sees("gps_dialog/closeButton"));
  // There is nothing to cancel until a matching has begun.
  EXPECT_FALSE(Sees("cancelMatchingButton"));
  Shot("location_matching_idle");
}

}  // namespace
}  // namespace velmora
