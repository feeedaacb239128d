// The confirmation of a user found nearby.
#include <gmock/gmock.h>

#include "features/matching/search/gps_matching_confirm_dialog.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"

namespace velmora {
namespace {

using GpsMatchingConfirmDialog = InterfaceTest;

// The name and profile line are there as soon as the profile is, whether or not the avatar has been drawn yet.
TEST_F(GpsMatchingConfirmDialog, ShowsTheFoundUserBeforeTheAvatarIsDrawn) {
  ApplicationContext::UserData() = ProfileOf(7, "Ren");
  UserDataInfo found = ProfileOf(41, "Fumi");
  found.userDetail->emblemLevel = 3;
  found.userAvatar->backgroundId = 5002;
  UserDataCacheManager::Set(found);

  const auto answers = Record(GpsMatchingConfirmDialogFactory::Create({.foundUserId = 41}));
  Advance(0.05);
  EXPECT_THAT(TextOf("gps_matching_confirm_dialog/userText"), testing::StartsWith("Fumi\n"));
  EXPECT_TRUE(Sees("gps_matching_confirm_dialog/emblemDetailButton"));
  Advance(2);
  Shot("gps_matching_confirm_found_user");
  // The emblem plays at the effect's own size.
  EXPECT_NEAR(Look("emblem_fx").at(0).rect.width, 320, 1);
  EXPECT_TRUE(answers->empty());
  Tap("gps_matching_confirm_dialog/closeButton");
  Advance(1);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_FALSE(answers->front().IsYes());
}

}  // namespace
}  // namespace velmora
