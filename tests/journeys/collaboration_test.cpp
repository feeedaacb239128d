#include "base/lists.h"
#include "records/endpoints/lusken_collaboration.h"
#include "rules/game_calendar.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kCollaboration = 2;
// The task that puts the collaboration's sign in the garden.
constexpr int64_t kSignTask = 10010005;

// A player whose partner account is linked receives the collaboration's completed quest from the garden's sign: it
// pays once, through a failure of each of the collaboration's requests, and the row leaves the list.
TEST(Collaboration, ALinkedPlayersCompletedQuestPaysOnceAndLeaves) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  server.CompleteTask(userId, kSignTask);
  server.CallAs(userId,
                LuskenCollaborationRegisterApiRequest{.luskenCollaborationId = kCollaboration, .luskenUserId = 4455});
  mio.Restart();
  EnterGarden(mio);
  const auto quests = [&] {
    return server.CallAs(userId, LuskenCollaborationGetApiRequest{}).userLuskenCollaborationQuestList;
  };
  const auto received = [&] {
    return std::ranges::count_if(
        quests(), [](const UserLuskenCollaborationQuestInfo& quest) { return DateTimeUtil::IsSet(quest.receiveTime); });
  };
  const auto orbs = [&] { return server.UserData(userId).userCurrency->total(); };
  ASSERT_EQ(received(), 0);

  // The sign may stand off the first view: the garden is dragged to bring it to the middle.
  ASSERT_NO_FATAL_FAILURE(DragToTheMiddle(mio, "GardenLuskenCollaborationProperty"));
  const size_t baskets = mio.Look("harvest_basket_item").size();
  // From here on the server fails the first call of each of the collaboration's requests; the player says OK and taps
  // again.
  mio.AllowError("The server failed");
  server.RefuseEachPathOnce("luskenCollaboration/*", "The server failed");
  TapThroughFailures(mio, "GardenLuskenCollaborationProperty", "lusken_collaboration_optimized_dialog");
  mio.Advance(1);
  mio.Shot("journey_collaboration");
  ASSERT_TRUE(mio.Sees("completeStampImage"));
  const int before = orbs();
  const auto rows = mio.Look("quest_scroll_item/button").size();

  mio.Tap("quest_scroll_item/button");
  // The receipt fails, and after its retry the fetch of the quests that follows it.
  EXPECT_GE(AcknowledgeFailures(mio), 1);
  mio.Advance(2);
  if (received() == 0) mio.Tap("quest_scroll_item/button");
  for (mio.Advance(2); mio.Sees("[OK]"); mio.Advance(1)) mio.Tap("[OK]");
  EXPECT_EQ(received(), 1);
  const int paid = orbs();
  EXPECT_GE(paid, before);
  EXPECT_EQ(mio.UserData().userCurrency->total(), paid) << "the app counts what the server paid";
  EXPECT_LT(mio.Look("quest_scroll_item/button").size(), rows) << "the row leaves";
  mio.Shot("journey_collaboration_received");

  mio.Tap("lusken_collaboration_optimized_dialog/closeButton");
  mio.WaitUntilGone("lusken_collaboration_optimized_dialog");
  EXPECT_EQ(mio.Look("harvest_basket_item").size(), baskets) << "the dialog's basket goes with it";
  mio.Restart();
  EnterGarden(mio);
  EXPECT_EQ(received(), 1) << "paid once";
}

}  // namespace
}  // namespace velmora
