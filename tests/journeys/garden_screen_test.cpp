#include <gtest/gtest.h>

#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

constexpr int64_t kMatchingTaskId = 10030012;
constexpr int64_t kBattleTaskId = 10060001;
constexpr auto kFirstPairButton = "#gardenUIScriptPair1Button";

TEST(GardenScreenJourney, ButtonsOpenWithProgressAndAPairButtonLeadsToTheSharedGarden) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("taskButton"));
  EXPECT_TRUE(mio.Sees("countdownText"));
  EXPECT_FALSE(mio.Sees("shopButton"));
  mio.Shot("home_new");

  const int64_t userId = server.UserIds().front();
  for (const int64_t taskId : {kMatchingTaskId, kBattleTaskId}) server.CompleteTask(userId, taskId);
  server.Pair(userId, server.NewUser("Ren", GenderType::Male).id());
  mio.Restart();
  EnterGarden(mio);
  mio.Advance(2);
  EXPECT_TRUE(mio.Sees("shopButton") && mio.Sees("battleButton"));
  EXPECT_FALSE(mio.Sees("countdownText"));
  mio.Shot("home_open");

  server.ClearRequests();
  mio.Tap(kFirstPairButton);
  mio.WaitUntilGone("dummy_garden_canvas");
  EXPECT_FALSE(server.Requests("mq/tellConnection").empty());

  // Only a start in a shared garden greets the partner.
  server.ClearRequests();
  mio.Restart();
  EnterGarden(mio);
  EXPECT_FALSE(server.Requests("mq/tellConnection").empty());
  mio.Shot("home_shared");
}

}  // namespace
}  // namespace velmora
