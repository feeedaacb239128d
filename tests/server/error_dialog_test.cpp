/*
 * Drives the error dialogs through the interface while the calling code holds a tap blocker. A
 * scripted server refuses the same call twice, with error codes 500 and 503. The test answers the
 * first dialog by reconnecting and closes the second, then checks that the call has ended with no
 * blocker or loading view left.
 */
#include "server/api/user_data.h"
#include "server/context/settings.h"
#include "shell/app/server_wiring.h"
#include "tests/server/scripted_server.h"
#include "tests/support/interface_test.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ErrorDialogs = InterfaceTest;

Observable<Unit> FetchBehindTapBlocker() {
  // The hold is a local of the coroutine, so it lasts across the co_await, for as long as the
  // dialogs wait for an answer.
  const Hold blocker = UIManager::ShowTapBlocker();
  co_await APIConnection::UserFetch();
  co_return {};
}

TEST_F(ErrorDialogs, CanBeAnsweredWhileTheCallerBlocksTapsAndLeaveNothingBlocked) {
  const auto root = TestCertificate::Root("Root");
  ScriptedServer server(root.Issue());
  const TemporaryFolder folder;
  WriteFileAtomically(folder.path() + "/root.pem", root.Pem());
  // Points the client at the local server and at the root that issued its certificate, before the
  // connection is wired.
  SetAppSettings({.api = {{"Production", server.Url()}}, .extraTrustedRoot = folder.path() + "/root.pem"});
  WireServerConnection();
  server.Expect("user/fetch/", {R"({"status": 2, "error": {"apiCode": 2, "errorCode": 500}})"});
  server.Expect("user/fetch/", {R"({"status": 2, "error": {"apiCode": 2, "errorCode": 503}})"});

  AllowError("【API_ERROR】[2] \n◆API Endpoint:" + server.Url() + "user/fetch/");
  const Subscription flow = FetchBehindTapBlocker().Subscribe();
  WaitFor("[SYSTEM_ERROR_CONTENT_2]");
  Advance(1);
  Shot("request_failed");
  Tap("[RECONNECTION]");
  WaitFor("[SERVER_ERROR_TITLE]");
  Tap("closeButton");
  EXPECT_FALSE(flow.IsActive() || UIManager::IsTapBlockerShown() || UIManager::IsLoadingViewShown());
}

}  // namespace
}  // namespace velmora
