#include "platform/app.h"

#include <cstdio>

#include "app/app.h"
#include "base/scheduler.h"

namespace velmora {
namespace {

// The app has gone as far as it can without a player once no request or download has run for a while.
Observable<Unit> QuitWhenIdle() {
  constexpr double kPollSeconds = 0.05;
  constexpr double kIdleSeconds = 3;
  for (double idle = 0; idle < kIdleSeconds; idle = Scheduler::HasBackgroundWork() ? 0 : idle + kPollSeconds) {
    co_await Delay(kPollSeconds);
  }
  Platform::Quit();
  co_return {};
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  int exitCode = 1;
  try {
    Platform::SetOptions({argv + 1, argv + argc});
    Platform::Start(Platform::Option("check") ? Platform::Display::Offscreen : Platform::Display::Window);
    StartApp();
    if (Platform::Option("check")) QuitWhenIdle().Subscribe();
    exitCode = Platform::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s\n", error.what());
  }
  Platform::Stop();
  return exitCode;
}
