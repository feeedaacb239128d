#include <gtest/gtest.h>

#include "tests/journeys/steps.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

constexpr int64_t kMatchingTaskId = 10030012;
constexpr int64_t kBattleTaskId = 10060001;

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
  mio.Shot("home_open");
}

}  // namespace
}  // namespace velmora
