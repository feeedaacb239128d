/*
 * Plays a whole account take-over through the login dialog against a loopback TLS server and
 * checks what is left on the device. The server is first given its replies by path; the dialog is
 * then filled in and tapped through, and the assertions read the dialog's answer, the stored
 * preferences and the last request sent. The settings name the server's URL and the root
 * certificate's file before the connection is wired.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "features/account/login_to_continue_dialog.h"
#include "platform/device/settings_store.h"
#include "prefs/develop.h"
#include "prefs/system.h"
#include "prefs/tutorial.h"
#include "prefs/user.h"
#include "server/context/settings.h"
#include "server/context/velmora_logger.h"
#include "shell/app/server_wiring.h"
#include "tests/server/scripted_server.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using Reply = ScriptedServer::Reply;
using TakeOver = InterfaceTest;

Reply Success(std::string_view result) {
  // Doubled braces come out as single ones and {0} takes the result unquoted, so the argument must
  // be JSON itself: {"userId": 8} becomes "result": {"userId": 8}.
  return {
      Format(R"({{"status": 1, "endTime": "2030-01-02T03:04:05", "onetimeToken": "once", "result": {0}}})", result)};
}

// The device is bound to the account taken over: of the local settings only what the new session needs is left, the
// developer's own among the rest.
TEST_F(TakeOver, LeavesOnlyTheAccountsOwnSettings) {
  // The server presents a certificate issued by this root, and the settings below point to the
  // same root's PEM file; the two have to stay a pair.
  const auto root = TestCertificate::Root("Root");
  ScriptedServer server(root.Issue());
  const TemporaryFolder folder;
  WriteFileAtomically(folder.path() + "/root.pem", root.Pem());
  SetAppSettings({.api = {{"Production", server.Url()}}, .extraTrustedRoot = folder.path() + "/root.pem"});
  WireServerConnection();
  server.Expect("account/check/", Success(R"({"userId": 8})"));
  server.Expect("user/getUserDataCommon/", Success(R"({"userDataCommonList": [{"user": {"id": 8, "playerId": "80"},
      "userDetail": {"name": "Mio"}, "userAvatar": {"userId": 8}, "userOptionSettings": {}}]})"));
  server.Expect("account/migrate/", Success(R"({"userId": 8})"));
  server.Expect("session/new/", Success(R"({"sessionToken": "session-8"})"));
  // Each value set here differs from the one expected at the end, so a setting that the take-over
  // leaves untouched makes the test fail.
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set("developer's folder");
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  LocalPrefsUtil::System::TermsOfUseAgreement.Set(1);
  VelmoraLogger::AddUserActivityLog(VibrationChangeLog{});

  const auto answers = Record(LoginToContinueDialogFactory::Create({}));
  Type("mailField", "mio@garden.com");
  Type("passwordField", "sunflower");
  Tap("login_to_continue_dialog/nextButton");
  WaitFor("[RETURN]");
  Tap("[RETURN]");
  WaitFor("[LOGIN_TO_CONTINUE_COMPLETE_CONTENT]");
  Tap("[OK]");
  ASSERT_EQ(answers->size(), 1);
  EXPECT_TRUE(answers->front().isMigrated);

  EXPECT_EQ(LocalPrefsUtil::User::UserId.Get(), 8);
  EXPECT_FALSE(LocalPrefsUtil::System::ClientKey.Get().empty());
  EXPECT_TRUE(LocalPrefsUtil::Tutorial::NeedRestoration.Get());
  EXPECT_EQ(LocalPrefsUtil::Develop::CustomDownloadSettingData.Get(), "");
  EXPECT_FALSE(LocalPrefsUtil::Develop::AgeVerified.Get());
  EXPECT_EQ(LocalPrefsUtil::System::TermsOfUseAgreement.Get(), 0);

  // The records go with the new session, and only the session establishment at the next start empties the log.
  EXPECT_THAT(server.Requests().back().body, testing::HasSubstr("VibrationChangeLog"));
  EXPECT_THAT(VelmoraLogger::GetLog(), testing::Contains(testing::Field(&ClientLog::subType, "VibrationChangeLog")));
}

}  // namespace
}  // namespace velmora
