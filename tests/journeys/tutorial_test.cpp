// The welcome as a newcomer meets it: broken off by a kill, it starts again from the step it stood at, and afterwards
// the garden is the player's again.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "tests/journeys/steps.h"

namespace velmora {
namespace {

TEST(Tutorial, AWelcomeBrokenOffResumesAtItsStepAndGivesTheGardenBack) {
  DevServer server;
  Player kai(server);
  FillInRegistration(kai, "Kai");
  kai.Tap("user_registration_dialog/okButton");
  kai.WaitFor("[TAP_TO_START]", 120);
  kai.Tap("[TAP_TO_START]");
  kai.WaitUntilGone("dummy_title_canvas");
  kai.WaitFor("tutorial_screen/tutorialBalloon");
  kai.Advance(2);
  kai.Tap("tutorial_screen/tutorialBalloon");
  kai.WaitFor("~Sow seeds");
  // A tap beside the balloon goes nowhere.
  kai.Tap("@540,400");
  EXPECT_TRUE(kai.Sees("~Sow seeds"));
  EXPECT_FALSE(kai.Sees("quest_dialog"));

  kai.Advance(2);
  kai.Tap("tutorial_screen/tutorialBalloon");
  kai.WaitFor("~Finish tasks");
  // The settings reach the disk a moment after they change, on a clock of their own.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  kai.Kill();
  kai.Start();
  kai.WaitFor("[TAP_TO_START]", 120);
  kai.Tap("[TAP_TO_START]");
  kai.WaitUntilGone("dummy_title_canvas");
  kai.WaitFor("tutorial_screen/tutorialBalloon");
  kai.Advance(2);
  EXPECT_THAT(kai.TextOf("tutorial_screen/text"), testing::StartsWith("Sow seeds")) << "the last step done plays again";
  WalkThroughTutorial(kai);
  EXPECT_FALSE(kai.Sees("tutorial_screen"));
  EXPECT_THAT(server.Requests("tutorial/step"), testing::SizeIs(1));
  DismissNotices(kai);
  kai.Tap("questButton");
  kai.WaitFor("quest_dialog");
}

}  // namespace
}  // namespace velmora
