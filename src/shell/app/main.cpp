#include "platform/app.h"

#include <cstdio>

#include "base/log.h"
#include "base/scheduler.h"
#include "shell/app/app.h"

namespace velmora {
namespace {

bool hasLoggedError = false;

// A check fails on any error that the app logs, so that a start that went wrong does not pass for a good one.
void WatchForErrors() {
  static const LogSink next = SetLogSink([](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) hasLoggedError = true;
    next(level, message);
  });
}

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
    const bool isCheck = Platform::Option("check").has_value();
    if (isCheck) WatchForErrors();
    Platform::Start(isCheck ? Platform::Display::Offscreen : Platform::Display::Window);
    StartApp();
    if (isCheck) QuitWhenIdle().Subscribe();
    exitCode = Platform::Run();
    if (isCheck && hasLoggedError) exitCode = 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s\n", error.what());
  }
  Platform::Stop();
  return exitCode;
}
