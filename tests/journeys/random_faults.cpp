#include "tests/journeys/random_faults.h"

namespace velmora {
namespace {

constexpr int kTimeOutSeconds = 30;  // The app's, for most calls.

}  // namespace

// Failed requests are logged as errors. QML warnings, missing assets and raw text keys still fail the test. A
// connection cut before the answer reads "Connection closed", or "Unknown error" when it is cut at another moment.
void Faults::Expect(Player& player) {
  for (const char* expected : {"Injected", "Connection closed", "Unknown error", "Json Decoding", "API", "Api",
                               "Error ChangeScene", "Title initialization", "download"})
    player.AllowError(expected);
}

// A fault is meant for a call that the app makes: it names a group of paths, or the path of an earlier call (those
// called often the most often), and waits for the next call that it matches. Half of the faults are stalls and late
// answers, which last until the app has given up, however slowly play moves its clock: the player is asked "Try
// again?", and a late answer has been applied by then.
void Faults::InjectAny() {
  using enum FaultKind;
  std::vector<std::string> paths;
  for (const LoggedRequest& request : _server.Requests()) {
    if (request.headers.contains(ToLower(VornApiHeaderNames::kRequestId))) paths.push_back(request.path);
  }
  _server.Inject(
      {.path = !paths.empty() && _chance.Below(2)
                   ? _chance.Any(paths)
                   : _chance.Any<std::string>({"user/*", "farm/*", "shop/*", "task/*", "timeline/*", "present/*",
                                               "coax/*", "pair/*", "mq/*", "gacha/*", "*"}),
       .kind = _chance.Any<FaultKind>({Error, Stall, Stall, LateAnswer, LateAnswer, DropRequest, DropAnswer, Garble}),
       .error = {.message = "Injected"},
       .duration = TimeSpan::FromSeconds(kTimeOutSeconds * 4)});
}

}  // namespace velmora
