// The developer tools of slow answers: requests that the server holds, to watch the loading view and time-outs.
#include "server/api/endpoints/develop.h"
#include "shell/debug/actions/action_sets.h"

namespace velmora::DebugActionSets {
namespace {

void Hold(double seconds, bool raiseTimeoutError, bool displayLoadingView) {
  APIConnection::DevelopCreateAnyTimeConnection(TimeSpan::FromSeconds(seconds), raiseTimeoutError, displayLoadingView)
      .Subscribe();
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "API通信40秒", [] { Hold(40, false, true); }),
      MakeEntry(Develop, "API通信10秒(ロード無し)", [] { Hold(10, false, false); }),
      MakeEntry(Develop, "API通信10秒(エラー発生)", [] { Hold(10, true, false); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> ErrorAPIConnection() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
