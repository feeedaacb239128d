// The pipe between a journey and its apps: an app that dies ends the journey at once, saying how it died.

#include "tests/journeys/player.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Far longer than it takes to see the death, and never waited out: the apps are killed as soon as it is seen.
constexpr double kLongAdvance = 100 * 3600;
constexpr auto kPromptly = 10s;

TEST(Player, AnAppThatIsKilledEndsTheCommandAtOnceSayingHow) {
  DevServer server;
  Player mio(server);
  Player ren(server);
  for (Player* app : {&mio, &ren}) app->WaitFor("userRegistrationButton");

  // The other app, as the kernel kills one when memory runs out, and the app that is being waited on.
  for (Player* victim : {&ren, &mio}) {
    SCOPED_TRACE(victim == &mio ? "the app waited on" : "the other app");
    const int victimId = victim->processId();
    const auto start = std::chrono::steady_clock::now();
    std::jthread killer([victimId] {
      std::this_thread::sleep_for(1s);
      kill(victimId, SIGKILL);
    });
    try {
      mio.Advance(kLongAdvance);
      ADD_FAILURE() << "The advance went on after an app died";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("was killed by signal 9"));
      if (victim == &ren) EXPECT_THAT(error.what(), testing::HasSubstr(Format("process {0}", victimId)));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPromptly);
    mio.Restart();
    ren.Restart();
  }
}

// Keys reach a field as a keyboard's do: the cursor moves, and letters go before and after it.
TEST(Player, TypedTextIsEditedAtTheCursor) {
  DevServer server;
  // The Japanese edition asks for the name first.
  Player mio(server, {.language = "ja"});
  mio.Tap("userRegistrationButton");
  mio.Type("nameField", "Mio");
  for (const char* key : {"left", "backspace"}) mio.PressKey(key);
  mio.Do("type", {{"text", "e"}, {"insert", true}});
  for (const char* key : {"home", "delete", "end"}) mio.PressKey(key);
  mio.Do("type", {{"text", "花"}, {"insert", true}});
  EXPECT_EQ(mio.TextOf("nameField"), "eo花");
}

// The app opens its connections ahead as it starts; one that is still being opened when the app ends is let go of,
// with nothing left behind.
TEST(Player, AnAppThatEndsAsItStartsLeavesNothingBehind) {
  DevServer server;
  for (const double seconds : {0.0, 0.02, 0.05, 0.1, 0.2, 0.4}) {
    Player mio(server);
    mio.Advance(seconds);
  }
}

}  // namespace
}  // namespace velmora
