#include "platform/app.h"

#include <cstdio>

#include "app/app.h"

int main(int argc, char** argv) {
  using namespace velmora;
  int exitCode = 1;
  try {
    Platform::SetOptions({argv + 1, argv + argc});
    Platform::Start(Platform::Option("check") ? Platform::Display::Offscreen : Platform::Display::Window);
    StartApp();
    exitCode = Platform::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s\n", error.what());
  }
  Platform::Stop();
  return exitCode;
}
