/*
 * Plays through the app's settings dialogs with a simulated Player and checks the screen as well
 * as the records that a DevServer holds afterwards. The plain journeys come first: switches,
 * language, name, deletion, take-over by another device and the age document. Two parameterized
 * suites then repeat many of these steps while the server refuses one request, and expect the same
 * end as without the refusal. State passes between app and server only through requests, so a
 * change made straight on the server is followed by a restart before the app is expected to know
 * of it. Each test has a server of its own, made before the players that connect to it.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/json.h"
#include "records/endpoints/account.h"
#include "records/endpoints/settings.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/tutorial.h"
#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

// An amount of currency as an item for DevServer::Grant. Callers that need an exact balance pass
// the target less OrbsOf, so the sum that registration gave does not matter: with 30 there
// already, 500 - 30 grants 470.
constexpr ItemMI Orbs(int32_t num) { return {.itemType = ItemType::Currency, .num = num}; }

// Expects the garden on the screen. The wait is for a button inside the box, not just for the box,
// so that the next tap finds its control.
void OpenSettings(Player& player) {
  player.Tap("optionSettingsButton");
  player.WaitFor("option_settings_box_dialog/systemButton");
}

// The tutorial has asked for the birthday; the first age check asks whether it is right.
void ConfirmBirthday(Player& player) { player.Tap("common_dialog/okButton"); }

// Registers the mail and password that another device takes the account over with.
void RegisterMail(Player& player) {
  // The mail and password typed below are typed again by the second device in the take-over tests,
  // and must stay the same in both places. Only the inner dialog is gone at the end; the settings
  // box under it is not closed here.
  OpenSettings(player);
  player.Tap("accountResisterButton");
  player.Type("mailField", "mio@garden.com");
  player.Type("passwordField", "sunflower");
  player.Tap("registerButton");
  player.WaitFor("[ACCOUNT_REGISTER_COMPLETED]");
  player.Tap("[OK]");
  player.WaitUntilGone("option_settings_dialog");
}

// Reads the balance from the server's record, not from the app's copy, so it shows what was really
// paid. The user must be registered.
int OrbsOf(DevServer& server, int64_t userId) { return server.UserData(userId).userCurrency->total(); }

TEST(SettingsJourney, SwitchesReachTheServerWhenTheirDialogCloses) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  // Mio is the only one this test registers, so the first id is hers.
  const int64_t userId = server.UserIds().front();

  OpenSettings(mio);
  mio.Tap("pushNotificationButton");
  // Several switches carry the same label; the second argument picks the one that belongs to the
  // harvest notice.
  mio.Tap("[OFF]", "[FARM_HARVEST_NOTICE]");
  mio.Shot("settings_notifications");
  mio.Tap("option_settings_dialog/closeButton");
  mio.WaitUntilGone("option_settings_dialog");
  // Asks the server anew at each call, so the same check serves before and after the restart.
  const auto isIgnored = [&](PushNotificationType type) {
    // The list is copied out of the temporary response, since find and end below must work on one
    // container that is still alive.
    const std::vector<PushNotificationType> ignored =
        server.CallAs(userId, PushNotificationGetUserSettingApiRequest{}).userPushNotificationSetting.ignoreList;
    return std::ranges::find(ignored, type) != ignored.end();
  };
  EXPECT_TRUE(isIgnored(PushNotificationType::FarmHarvestNotice));
  // Nobody has touched this switch: night notices are ignored from the start, and the first list
  // sent has to carry that along with the harvest notice.
  EXPECT_TRUE(isIgnored(PushNotificationType::MidnightNotice));
  // The counterpart: a type left alone and not ignored by default stays out, so a list that simply
  // held everything would fail here.
  EXPECT_FALSE(isIgnored(PushNotificationType::PairOfferNotice));

  // The settings box is still open under the dialog just closed, so it need not be opened again.
  mio.Tap("matchingSettingButton");
  mio.Tap("[ON]", "[UNPUBLISH_AGE_MODE]");
  mio.Tap("option_settings_dialog/closeButton");
  mio.WaitUntilGone("option_settings_dialog");
  EXPECT_TRUE(server.UserData(userId).userOptionSettings->enableAgeUnpublishingMode);

  // The kill leaves no time to write the switches, which reach the disk only a moment after they change.
  mio.SaveSettings();
  mio.Restart();
  EnterGarden(mio);
  OpenSettings(mio);
  // The switches are kept on the device: turning night quiet off sends the list again, harvest still off.
  mio.Tap("pushNotificationButton");
  // This switch works the other way round from the harvest one: it stands for quiet at night, so
  // "[OFF]" takes the type out of the ignore list instead of putting it in.
  mio.Tap("[OFF]", "[MIDNIGHT_NOTICE]");
  mio.Tap("option_settings_dialog/closeButton");
  mio.WaitUntilGone("option_settings_dialog");
  EXPECT_TRUE(isIgnored(PushNotificationType::FarmHarvestNotice));
  EXPECT_FALSE(isIgnored(PushNotificationType::MidnightNotice));
}

TEST(SettingsJourney, AnotherLanguageRestartsAtTheTitleInIt) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  OpenSettings(mio);
  ChooseLanguage(mio, "~Korean");
  // The record holds the language as a plain number, hence the cast of the enum.
  EXPECT_EQ(server.UserData(server.UserIds().front()).userOptionSettings->inAppLanguage,
            static_cast<uint8_t>(InAppLanguage::Korean));
  const std::string greeting = mio.TextOf("[TAP_TO_START]");
  // A text in English letters has only bytes below 0x80, while a Korean one in UTF-8 has bytes
  // above. The cast is needed where char is signed: the byte 0xED would be read as -19 and never
  // reach 0x80.
  EXPECT_TRUE(std::ranges::any_of(greeting, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) << greeting;
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  // Comparing with the text of the first title shows that the choice was kept on a new start, not
  // just applied to the running app.
  EXPECT_EQ(mio.TextOf("[TAP_TO_START]"), greeting);
}

// The phone's language is the one a newcomer starts in; a language chosen in Settings then stands on later starts,
// though the phone still speaks another.
TEST(SettingsJourney, TheLanguageChosenInSettingsOutlivesThePhones) {
  DevServer server;
  Player mio(server, {.language = "ko"});
  Register(mio, "Mio");
  const int64_t userId = server.UserIds().front();
  const auto stored = [&] { return server.UserData(userId).userOptionSettings->inAppLanguage; };
  // Nothing was chosen yet, so this value can only come from the phone's "ko".
  EXPECT_EQ(stored(), static_cast<uint8_t>(InAppLanguage::Korean));

  OpenSettings(mio);
  ChooseLanguage(mio, "[IN_APP_LANGUAGE_CANADIAN_ENGLISH]");
  mio.Advance(2);
  EXPECT_EQ(stored(), static_cast<uint8_t>(InAppLanguage::CanadianEnglish));
  EXPECT_EQ(mio.TextOf("[TAP_TO_START]"), "Tap to start");

  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  EXPECT_EQ(mio.TextOf("[TAP_TO_START]"), "Tap to start");
  mio.Shot("settings/language_over_the_phones");
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  // Checked once more past the title: an app that reported the phone's language when it starts to
  // play would put Korean back into the record.
  EXPECT_EQ(stored(), static_cast<uint8_t>(InAppLanguage::CanadianEnglish));
}

TEST(SettingsJourney, ANameChangesOnceAndADeletedAccountIsTurnedAway) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = server.UserIds().front();
  // Brings the balance to exactly 500, the price itself, to try the edge at which the change is
  // still refused.
  server.Grant(userId, {Orbs(500 - OrbsOf(server, userId))});
  // The grant was made on the server alone; the new start lets the app load the balance.
  mio.Restart();
  EnterGarden(mio);

  OpenSettings(mio);
  mio.Tap("changeUserNameButton");
  mio.Type("nameInputField", "Rio");
  mio.Tap("user_name_change_dialog/okButton");
  mio.WaitFor("common_dialog");
  mio.Tap("common_dialog/okButton");
  EXPECT_EQ(OrbsOf(server, userId), 500) << "exactly the price is not enough";

  // 500 were left untouched, so this makes 600, and the change at 500 leaves the 100 expected
  // below.
  server.Grant(userId, {Orbs(100)});
  // The refusal left the name dialog open, so it is closed before the restart.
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
  // The second change is turned down as soon as the button is tapped, before a name can be typed.
  mio.Tap("changeUserNameButton");
  mio.WaitFor("[USER_NAME_CHANGE_FAILURE_REASON]");
  mio.Tap("[OK]");

  mio.Tap("accountDeleteButton");
  mio.Tap("[YES]");
  // A reason has to be picked between the two confirmations; this finds it by a part of its text.
  mio.Tap("~no longer");
  mio.Tap("account_delete_reason_selection_dialog/okButton");
  mio.Tap("[YES]");
  mio.WaitFor("[ACCOUNT_DELETED]");
  mio.Tap("[OK]");
  mio.WaitFor("dummy_title_canvas", 60);
  // Reaching the title does not yet prove the deletion. The same device starts again and must be
  // told that its account is closed.
  mio.Restart();
  mio.WaitFor("[ACCOUNT_BANNED_CONTENT_2]", 60);
  mio.Shot("settings_deleted_account");
}

TEST(SettingsJourney, AnotherDeviceTakesTheAccountOver) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  RegisterMail(mio);

  // A second device on the same server, with no account of its own yet.
  Player phone(server);
  phone.WaitFor("loginToContinueButton", 120);
  phone.Tap("loginToContinueButton");
  phone.Type("mailField", "mio@garden.com");
  // A wrong password first: the refusal must leave the dialog usable, with the mail still in its
  // field, as only the password is typed again below.
  phone.Type("passwordField", "moonflower");
  phone.Tap("login_to_continue_dialog/nextButton");
  phone.WaitFor("[ACCOUNT_CHECK_API_ERROR_REASON]");
  phone.Tap("[OK]");
  phone.Type("passwordField", "sunflower");
  phone.Tap("login_to_continue_dialog/nextButton");
  // The app shows whose account was found before anything moves to this device.
  phone.WaitFor("~Mio");
  phone.Shot("settings_take_over_confirm");
  // Despite its key, this button goes on with the take-over; it is not a way back.
  phone.Tap("[RETURN]");
  phone.WaitFor("[LOGIN_TO_CONTINUE_COMPLETE_CONTENT]");
  phone.Tap("[OK]");
  // The new device has not seen the terms yet.
  phone.WaitFor("service_terms_dialog", 60);
  for (const char* box : {"[AGREE_TO_TERMS]", "[AGREE_TO_PRIVACY]", "[AGREE_ADULT]"}) phone.Tap(box);
  phone.Tap("service_terms_dialog/okButton");
  EnterGarden(phone);
  EXPECT_EQ(phone.UserData().userDetail->name, "Mio");

  // Only now, after the take-over is complete, is the first device started again: its old login
  // must fail.
  mio.Restart();
  mio.WaitFor("[LOGIN_FAILURE_REASON]", 60);
}

// A request that the server refuses once leaves the dialog open and free of blockers, and the same taps then succeed.
struct FailingStep {
  // The endpoint whose next call is refused.
  const char* path;
  // The button in the settings box that opens the dialog. It is tapped once, outside act, because
  // act may run a second time in the same open dialog.
  const char* opener;
  // The taps that send the request, starting from the open dialog. They must bear repeating:
  // "[ON]" and "[OFF]" choose a state and the fields are typed anew, so a second run asks for the
  // same thing.
  std::function<void(Player&)> act;
  // Asks the server whether the change arrived, whatever the app shows.
  std::function<bool(DevServer&, int64_t)> isDone;
};

// The parameter is an index into Steps, not a value of its own.
class SettingsOnAFailingServer : public testing::TestWithParam<int> {
 protected:
  // Built at the first call and kept for the whole run, so the test may hold a reference to one of
  // its steps.
  static const std::vector<FailingStep>& Steps() {
    static const std::vector<FailingStep> steps = {
        {"pushNotification/putUserSetting", "pushNotificationButton",
         [](Player& player) {
           player.Tap("[OFF]", "[FARM_HARVEST_NOTICE]");
           player.Tap("option_settings_dialog/closeButton");
         },
         [](DevServer& server, int64_t userId) {
           const auto ignored =
               server.CallAs(userId, PushNotificationGetUserSettingApiRequest{}).userPushNotificationSetting.ignoreList;
           return std::ranges::find(ignored, PushNotificationType::FarmHarvestNotice) != ignored.end();
         }},
        {"optionSettings/update", "matchingSettingButton",
         [](Player& player) {
           player.Tap("[ON]", "[UNPUBLISH_AGE_MODE]");
           player.Tap("option_settings_dialog/closeButton");
         },
         [](DevServer& server, int64_t userId) {
           return server.UserData(userId).userOptionSettings->enableAgeUnpublishingMode;
         }},
        {"account/register", "accountResisterButton",
         [](Player& player) {
           player.Type("mailField", "mio@garden.com");
           player.Type("passwordField", "sunflower");
           player.Tap("registerButton");
         },
         [](DevServer& server, int64_t) {
           // A client without the account tries the mail and password; no refusal means that they
           // were stored with it.
           ApiUser stranger(server);
           return stranger.RefusalOf(AccountCheckApiRequest{.mail = "mio@garden.com", .pass = "sunflower"}).empty();
         }},
    };
    return steps;
  }
};

TEST_P(SettingsOnAFailingServer, StaysUsableAndInStep) {
  const FailingStep& step = Steps().at(GetParam());
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = server.UserIds().front();
  OpenSettings(mio);
  mio.Tap(step.opener);

  // Set only after registration and the opening of the dialog, so that the refusal falls on the
  // request of the step itself.
  server.RefuseNext(step.path, "Out of order");
  mio.AllowError("Out of order");
  step.act(mio);
  mio.WaitFor("common_dialog");
  mio.Tap("common_dialog/okButton");
  mio.Advance(2);
  // The error's dialog may have sent the request again; if not, the dialog is still there to try once more.
  if (mio.Sees("option_settings_dialog") && !mio.Sees("common_dialog")) step.act(mio);
  mio.Advance(2);
  // A registration that succeeds ends with a notice of its own, as in RegisterMail, while the
  // switches close without one; hence the tap only if a dialog is there.
  if (mio.Sees("common_dialog/okButton")) mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("option_settings_dialog");
  EXPECT_TRUE(step.isDone(server, userId)) << step.path;
  // Nothing is left blocking the screen.
  mio.Tap("option_settings_box_dialog/closeButton");
  mio.WaitUntilGone("option_settings_box_dialog");
}

// Range leaves out its end, so this runs the indices 0, 1 and 2. A step added to Steps runs only
// when the end is raised too; an end beyond the list makes at() throw.
INSTANTIATE_TEST_SUITE_P(EachRequest, SettingsOnAFailingServer, testing::Range(0, 3));

// A tiny photograph, and the device settings under which the gallery hands it over.
std::string PhotoSettings(const DevServer& server, const std::string& folder, size_t padding = 0) {
  // The length is given because the bytes contain zeros, at which a string made from the bare
  // literal would stop. It must change together with the bytes.
  std::string photo(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08"
      "\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xe0\x00\x44\x0c"
      "\x0e\x0d\xff\x81\x08\x00\x30\xf2\x06\xfd\xcd\x8b\xd5\xca\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      76);
  // Zeros after the picture make the file larger and leave the picture's own bytes as they are;
  // the default adds none.
  photo.append(padding, '\0');
  const std::string photoPath = folder + "/document.photo.png";
  WriteFileAtomically(photoPath, photo);
  // Starts from the server's own settings and sets only the device entry, so an app started with
  // the new file keeps all the rest of them.
  JsonValue settings = FromJson<JsonValue>(ReadFile(server.settingsPath()));
  settings.Set("device", JsonValue::Object({{"pickedImage", photoPath}}));
  const std::string settingsPath = folder + "/photo-settings.json";
  WriteFileAtomically(settingsPath, ToJson(settings));
  return settingsPath;
}

TEST(SettingsJourney, AnAgeDocumentIsSentOnceAndItsReviewIsAnnounced) {
  DevServer server;
  // Declared before the player, and so destroyed after it: the photo and the settings file are
  // there as long as the app runs.
  TemporaryFolder folder;
  Player mio(server, {.language = "ja", .arguments = {"--settings", PhotoSettings(server, folder.path())}});
  Register(mio, "Mio", "");
  const int64_t userId = server.UserIds().front();

  OpenSettings(mio);
  mio.Tap("ageVerificationButton");
  ConfirmBirthday(mio);
  mio.WaitFor("age_verification_dialog/albumButton");
  mio.Tap("albumButton");
  // The placeholder goes when the picked photo is shown, so the upload is not tapped before there
  // is something to send.
  mio.WaitUntilGone("[AGE_VERIFICATION_PREVIEW_PLACEHOLDER]");
  mio.Shot("settings_age_document_picked");
  mio.Tap("uploadButton");
  mio.WaitFor("[IMAGE_UPLOADED]");
  mio.Tap("[OK]");
  mio.WaitUntilGone("age_verification_dialog");
  EXPECT_EQ(server.UserData(userId).userDetail->certImageStatusType, CertImageStatusType::Uploaded);
  EXPECT_EQ(server.Requests("certAge/sendImage").size(), 1);

  // While the review is open, the same button gives a notice instead of the upload dialog.
  mio.Tap("ageVerificationButton");
  mio.WaitFor("[IN_AGE_VERIFICATION]");
  mio.Tap("[OK]");

  server.EndAgeReview(userId, CertImageStatusType::DoneOK);
  mio.Tap("option_settings_box_dialog/closeButton");
  mio.Restart();
  EnterGarden(mio);
  OpenSettings(mio);
  mio.Tap("ageVerificationButton");
  mio.WaitFor("[AGE_VERIFIED]");
}

// In a partner's garden the upload is told to the partner, once a game day, and the review's end is announced once.
TEST(SettingsJourney, AnAgeDocumentSentInAPartnersGardenIsToldToThePartnerOnce) {
  DevServer server;
  TemporaryFolder folder;
  Player mio(server, {.language = "ja", .arguments = {"--settings", PhotoSettings(server, folder.path())}});
  // Ren gets no app, only an account on the server; whatever Ren sees is asked through CallAs.
  const auto [mioId, renId, gardenId] =
      PairUp(server, mio, "Mio", nullptr, "Ren", {.country = "", .backInGardens = true});
  mio.Tap("#gardenUIScriptPair1Button");
  mio.WaitUntilGone("dummy_garden_canvas");
  DismissNotices(mio);

  OpenSettings(mio);
  mio.Tap("ageVerificationButton");
  ConfirmBirthday(mio);
  mio.Tap("albumButton");
  mio.WaitUntilGone("[AGE_VERIFICATION_PREVIEW_PLACEHOLDER]");
  mio.Tap("uploadButton");
  mio.WaitFor("[IMAGE_UPLOADED]");
  mio.Tap("[OK]");
  mio.WaitFor("send_fixed_message_dialog");
  mio.Shot("settings_age_tell_partner");
  mio.Tap("send_fixed_message_dialog/sendFixedMessageButton");
  mio.WaitFor("[SENT_MESSAGE]");
  mio.Tap("[OK]");
  EXPECT_EQ(server.UserData(mioId).userDetail->certImageStatusType, CertImageStatusType::Uploaded);
  // Read as Ren, to see what the partner gets. The count is far above the one message expected, so
  // a second one would show up too.
  const auto told = server
                        .CallAs(renId, TimelineGetApiRequest{.targetUserGardenId = gardenId,
                                                             .count = 100,
                                                             .timelineTypeList = {{TimelineType::Message}}})
                        .userTimelineList;
  // An ASSERT, since the lines below read the first entry and must not run on an empty list.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].userId, mioId);
  EXPECT_EQ(told[0].timelineValue, static_cast<int64_t>(FixedMessageType::PerformingAgeVerification));

  // Asked again the same day: still under review, and nothing more to tell.
  mio.Tap("ageVerificationButton");
  mio.WaitFor("[IN_AGE_VERIFICATION]");
  mio.Tap("[OK]");
  // Gives the dialog time to come up; without this, the check that it is absent could pass too
  // early.
  mio.Advance(2);
  EXPECT_FALSE(mio.Sees("send_fixed_message_dialog"));

  server.EndAgeReview(mioId, CertImageStatusType::DoneOK);
  mio.Tap("option_settings_box_dialog/closeButton");
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  int results = 0;
  // Started in the shared garden for the first time, the app has its tutorial to walk as well.
  for (mio.Advance(3); mio.Sees("[OK]") || mio.Sees("tutorial_screen"); mio.Advance(3)) {
    // The tutorial goes first, and then the loop looks at the screen afresh, as walking it may
    // change which notices are up.
    if (mio.Sees("tutorial_screen")) {
      WalkThroughTutorial(mio);
      continue;
    }
    // Counted before the tap, which closes the dialog. The loop ends once neither a notice nor the
    // tutorial shows, and a count of 0 or 2 fails the test as much as a missing dialog would.
    if (mio.Sees("age_verification_result_dialog")) ++results;
    mio.Tap("[OK]");
  }
  EXPECT_EQ(results, 1);
  OpenSettings(mio);
  mio.Tap("ageVerificationButton");
  mio.WaitFor("[AGE_VERIFIED]");
}

TEST(SettingsJourney, ADocumentOverTheLimitIsNotSent) {
  DevServer server;
  TemporaryFolder folder;
  // 20 << 20 is 20,971,520 bytes of padding, added to the 76 of the photo.
  Player mio(server, {.language = "ja", .arguments = {"--settings", PhotoSettings(server, folder.path(), 20 << 20)}});
  Register(mio, "Mio", "");
  OpenSettings(mio);
  mio.Tap("ageVerificationButton");
  ConfirmBirthday(mio);
  mio.Tap("albumButton");
  // No wait for the preview here, unlike in the tests above: a photo that is too large is answered
  // with a failure notice.
  mio.Tap("uploadButton");
  mio.WaitFor("[IMAGE_LOAD_FAILURE_REASON]");
  mio.Tap("[OK]");
  // The app itself stops the file; the server never hears of it.
  EXPECT_TRUE(server.Requests("certAge/sendImage").empty());
  EXPECT_TRUE(mio.Sees("age_verification_dialog/uploadButton"));
}

// The account's requests, each refused once: a reconnect sends it again, a notice lets the same taps send it again,
// and the end is that of a smooth run, done once.
class AccountOnAFailingServer : public testing::TestWithParam<const char*> {
 protected:
  // Tells whether the refusal came, and answers it.
  static bool AnswerRefusal(Player& player, const std::function<void()>& again) {
    // There are two kinds of refusal. After the reconnect dialog the OK sends the request again by
    // itself, so again must not run as well, or the deed would be done twice. After a plain notice
    // nothing is sent until again repeats the taps. If neither shows, the result is false and the
    // test fails at its end.
    player.Advance(2);
    if (player.Sees("common_dialog/[RECONNECTION]")) {
      player.Tap("common_dialog/okButton");
      player.Advance(2);
      return true;
    }
    if (!player.Sees("~Out of order")) return false;
    // The notice is closed and given time to go before the taps are repeated, since they are meant
    // for the dialog under it.
    player.Tap("common_dialog/okButton");
    player.Advance(1);
    again();
    return true;
  }

  // Every parameter gets a new fixture, so a refusal left over from one request cannot reach the
  // test of another. Both members outlive the players, which are locals of the test body.
  DevServer server;
  TemporaryFolder folder;
};

TEST_P(AccountOnAFailingServer, StaysUsableAndEndsDoneOnce) {
  // Held as a string so that the comparisons below compare the text and not pointers.
  const std::string path = GetParam();
  Player mio(server, {.language = "ja", .arguments = {"--settings", PhotoSettings(server, folder.path())}});
  Register(mio, "Mio", "");
  const int64_t userId = server.UserIds().front();
  mio.AllowError("Out of order");
  // Stays false unless the refusal is seen, so a run in which the request was never refused cannot
  // pass as a success.
  bool refused = false;

  if (path == "certAge/sendImage") {
    OpenSettings(mio);
    mio.Tap("ageVerificationButton");
    ConfirmBirthday(mio);
    mio.Tap("albumButton");
    mio.WaitUntilGone("[AGE_VERIFICATION_PREVIEW_PLACEHOLDER]");
    server.RefuseNext(path, "Out of order");
    mio.Tap("uploadButton");
    refused = AnswerRefusal(mio, [&] { mio.Tap("uploadButton"); });
    mio.WaitFor("[IMAGE_UPLOADED]");
    mio.Tap("[OK]");
    EXPECT_EQ(server.UserData(userId).userDetail->certImageStatusType, CertImageStatusType::Uploaded);
  } else if (path == "account/changeName") {
    // 600 pays the price of 500 once and leaves 100; any further charge would show in the balance
    // checked below.
    server.Grant(userId, {Orbs(600 - OrbsOf(server, userId))});
    mio.Restart();
    EnterGarden(mio);
    OpenSettings(mio);
    mio.Tap("changeUserNameButton");
    mio.Type("nameInputField", "Rio");
    // Starts at the OK button, not at the name field: the typed name has to survive the refusal
    // for the second run to succeed.
    const auto rename = [&] {
      mio.Tap("user_name_change_dialog/okButton");
      mio.Tap("[YES]");
    };
    server.RefuseNext(path, "Out of order");
    rename();
    refused = AnswerRefusal(mio, rename);
    mio.WaitFor("[USER_NAME_CHANGED]");
    mio.Tap("[OK]");
    EXPECT_EQ(OrbsOf(server, userId), 100) << "the price is paid once";
    EXPECT_EQ(server.UserData(userId).userDetail->name, "Rio");
    EXPECT_EQ(mio.UserData().userDetail->name, "Rio");
    EXPECT_EQ(mio.UserData().userCurrency->total(), 100);
  } else if (path == "account/delete") {
    OpenSettings(mio);
    // The whole way from the delete button, unlike the rename: after a refusal the reason and both
    // confirmations are gone through again.
    const auto remove = [&] {
      mio.Tap("accountDeleteButton");
      mio.Tap("[YES]");
      mio.Tap("~no longer");
      mio.Tap("account_delete_reason_selection_dialog/okButton");
      mio.Tap("[YES]");
    };
    server.RefuseNext(path, "Out of order");
    remove();
    refused = AnswerRefusal(mio, remove);
    mio.WaitFor("[ACCOUNT_DELETED]");
    mio.Tap("[OK]");
    mio.WaitFor("dummy_title_canvas", 60);
    mio.Restart();
    mio.WaitFor("[ACCOUNT_BANNED_CONTENT_2]", 60);
  } else {
    // Serves both account/check and account/migrate, which follow each other in one take-over: the
    // next button sends the first and "[RETURN]" the second.
    RegisterMail(mio);
    Player phone(server);
    phone.AllowError("Out of order");
    phone.WaitFor("loginToContinueButton", 120);
    phone.Tap("loginToContinueButton");
    phone.Type("mailField", "mio@garden.com");
    phone.Type("passwordField", "sunflower");
    // Set before the check in either case. When migrate is the path, the check goes through and
    // the refusal waits for the confirmation.
    server.RefuseNext(path, "Out of order");
    phone.Tap("login_to_continue_dialog/nextButton");
    if (path == "account/check")
      refused = AnswerRefusal(phone, [&] { phone.Tap("login_to_continue_dialog/nextButton"); });
    phone.WaitFor("~Mio");
    phone.Tap("[RETURN]");
    if (path == "account/migrate") refused = AnswerRefusal(phone, [&] { phone.Tap("[RETURN]"); });
    phone.WaitFor("[LOGIN_TO_CONTINUE_COMPLETE_CONTENT]");
    phone.Tap("[OK]");
    phone.WaitFor("service_terms_dialog", 60);
    for (const char* box : {"[AGREE_TO_TERMS]", "[AGREE_TO_PRIVACY]", "[AGREE_ADULT]"}) phone.Tap(box);
    phone.Tap("service_terms_dialog/okButton");
    EnterGarden(phone);
    // Compares ids, as a new account with the same name would not be a take-over.
    EXPECT_EQ(phone.UserData().user->id, userId);
    mio.Restart();
    mio.WaitFor("[LOGIN_FAILURE_REASON]", 60);
  }
  EXPECT_TRUE(refused) << path << " was never refused";
}

INSTANTIATE_TEST_SUITE_P(EachRequest, AccountOnAFailingServer,
                         testing::Values("certAge/sendImage", "account/changeName", "account/delete", "account/check",
                                         "account/migrate"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Names each case by the part after the slash, as GoogleTest takes only
                           // letters, digits and underscores in such names: "account/changeName"
                           // becomes "ChangeName". These parts must differ from one path to the
                           // next, since the names have to be unique.
                           std::string name = std::string(info.param).substr(std::string(info.param).find('/') + 1);
                           name[0] = static_cast<char>(std::toupper(name[0]));
                           return name;
                         });

}  // namespace
}  // namespace velmora
