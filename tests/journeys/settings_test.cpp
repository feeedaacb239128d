#include <gtest/gtest.h>

#include "server/records/endpoints/account.h"
#include "server/records/endpoints/settings.h"
#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

constexpr ItemMI Orbs(int32_t num) { return {.itemType = ItemType::Currency, .num = num}; }

void OpenSettings(Player& player) {
  player.Tap("optionSettingsButton");
  player.WaitFor("option_settings_box_dialog/systemButton");
}

int OrbsOf(DevServer& server, int64_t userId) { return server.UserData(userId).userCurrency->total(); }

TEST(SettingsJourney, SwitchesReachTheServerWhenTheirDialogCloses) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = server.UserIds().front();

  OpenSettings(mio);
  mio.Tap("pushNotificationButton");
  mio.Tap("[OFF]", "[FARM_HARVEST_NOTICE]");
  mio.Shot("settings_notifications");
  mio.Tap("option_settings_dialog/closeButton");
  mio.WaitUntilGone("option_settings_dialog");
  const auto isIgnored = [&](PushNotificationType type) {
    const std::vector<PushNotificationType> ignored =
        server.CallAs(userId, PushNotificationGetUserSettingApiRequest{}).userPushNotificationSetting.ignoreList;
    return std::ranges::find(ignored, type) != ignored.end();
  };
  EXPECT_TRUE(isIgnored(PushNotificationType::FarmHarvestNotice));
  EXPECT_TRUE(isIgnored(PushNotificationType::MidnightNotice));
  EXPECT_FALSE(isIgnored(PushNotificationType::PairOfferNotice));

  mio.Tap("matchingSettingButton");
  mio.Tap("[ON]", "[UNPUBLISH_AGE_MODE]");
  mio.Tap("option_settings_dialog/closeButton");
  mio.WaitUntilGone("option_settings_dialog");
  EXPECT_TRUE(server.UserData(userId).userOptionSettings->enableAgeUnpublishingMode);

  mio.Restart();
  EnterGarden(mio);
  OpenSettings(mio);
  // The switches are kept on the device: turning night quiet off sends the list again, harvest still off.
  mio.Tap("pushNotificationButton");
  mio.Tap("[OFF]", "[MIDNIGHT_NOTICE]");
  mio.Tap("option_settings_dialog/closeButton");
  mio.WaitUntilGone("option_settings_dialog");
  EXPECT_TRUE(isIgnored(PushNotificationType::FarmHarvestNotice));
  EXPECT_FALSE(isIgnored(PushNotificationType::MidnightNotice));
}

TEST(SettingsJourney, ANameChangesOnceAndADeletedAccountIsTurnedAway) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = server.UserIds().front();
  server.Grant(userId, {Orbs(500 - OrbsOf(server, userId))});
  mio.Restart();
  EnterGarden(mio);

  OpenSettings(mio);
  mio.Tap("changeUserNameButton");
  mio.Type("nameInputField", "Rio");
  mio.Tap("user_name_change_dialog/okButton");
  mio.WaitFor("common_dialog");
  mio.Tap("common_dialog/okButton");
  EXPECT_EQ(OrbsOf(server, userId), 500) << "exactly the price is not enough";

  server.Grant(userId, {Orbs(100)});
  mio.Tap("user_name_change_dialog/closeButton");
  mio.Restart();
  EnterGarden(mio);
  OpenSettings(mio);
  mio.Tap("changeUserNameButton");
  mio.Type("nameInputField", "Rio");
  mio.Tap("user_name_change_dialog/okButton");
  mio.Tap("[YES]");
  mio.WaitFor("[USER_NAME_CHANGED]");
  mio.Tap("[OK]");
  EXPECT_EQ(OrbsOf(server, userId), 100);
  EXPECT_EQ(server.UserData(userId).userDetail->name, "Rio");
  mio.Tap("changeUserNameButton");
  mio.WaitFor("[USER_NAME_CHANGE_FAILURE_REASON]");
  mio.Tap("[OK]");

  mio.Tap("accountDeleteButton");
  mio.Tap("[YES]");
  mio.Tap("~no longer");
  mio.Tap("account_delete_reason_selection_dialog/okButton");
  mio.Tap("[YES]");
  mio.WaitFor("[ACCOUNT_DELETED]");
  mio.Tap("[OK]");
  mio.WaitFor("dummy_title_canvas", 60);
  mio.Restart();
  mio.WaitFor("[ACCOUNT_BANNED_CONTENT_2]", 60);
  mio.Shot("settings_deleted_account");
}

TEST(SettingsJourney, AnotherDeviceTakesTheAccountOver) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  OpenSettings(mio);
  mio.Tap("accountResisterButton");
  mio.Type("mailField", "mio@garden.com");
  mio.Type("passwordField", "sunflower");
  mio.Tap("registerButton");
  mio.WaitFor("[ACCOUNT_REGISTER_COMPLETED]");
  mio.Tap("[OK]");
  mio.WaitUntilGone("option_settings_dialog");

  Player phone(server);
  phone.WaitFor("loginToContinueButton", 120);
  phone.Tap("loginToContinueButton");
  phone.Type("mailField", "mio@garden.com");
  phone.Type("passwordField", "moonflower");
  phone.Tap("login_to_continue_dialog/nextButton");
  phone.WaitFor("[ACCOUNT_CHECK_API_ERROR_REASON]");
  phone.Tap("[OK]");
  phone.Type("passwordField", "sunflower");
  phone.Tap("login_to_continue_dialog/nextButton");
  phone.WaitFor("~Mio");
  phone.Shot("settings_take_over_confirm");
  phone.Tap("[RETURN]");
  phone.WaitFor("[LOGIN_TO_CONTINUE_COMPLETE_CONTENT]");
  phone.Tap("[OK]");
  // The new device has not seen the terms yet.
  phone.WaitFor("service_terms_dialog", 60);
  for (const char* box : {"[AGREE_TO_TERMS]", "[AGREE_TO_PRIVACY]", "[AGREE_ADULT]"}) phone.Tap(box);
  phone.Tap("service_terms_dialog/okButton");
  EnterGarden(phone);
  EXPECT_EQ(phone.UserData().userDetail->name, "Mio");

  mio.Restart();
  mio.WaitFor("[LOGIN_FAILURE_REASON]", 60);
}

}  // namespace
}  // namespace velmora
