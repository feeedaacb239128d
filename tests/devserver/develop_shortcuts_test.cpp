/*
 * Sends two debug-only requests to a DevServer, one that fills a user's empty mines at once and
 * one that records an invitation. Each test sends its request as an ordinary user first and
 * expects a refusal, then calls SetDebugUser and sends it again. The outcome is read back from the
 * server's user data, so the refusal has to be checked before the switch.
 */
#include <gmock/gmock.h>

#include "records/endpoints/develop.h"
#include "records/endpoints/mine.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::HasSubstr;

constexpr int64_t kMineTaskId = 10030012;
constexpr int64_t kInviteEventId = 1;

// A materialId of 0 marks an empty mine, so only mines holding something are counted.
int FilledMines(const UserDataInfo& data) {
  return std::ranges::count_if(data.userMineList, [](const UserMineInfo& mine) { return mine.materialId != 0; });
}

TEST(DevelopShortcuts, EveryEmptyMineFillsAtOnceForADebugUserOnly) {
  UseShippedMaster();
  DevServer server;
  ApiUser mio = server.NewUser();
  server.CompleteTask(mio.id(), kMineTaskId);
  mio.Call(MineUpdateApiRequest{});
  // Picked mines stay empty for some minutes.
  for (const UserMineInfo& mine : server.UserData(mio.id()).userMineList) {
    mio.Call(MinePickApiRequest{.userMineId = mine.id});
  }
  mio.Call(MineUpdateApiRequest{});
  const UserDataInfo before = server.UserData(mio.id());
  ASSERT_FALSE(before.userMineList.empty());
  // Without this the last check would prove nothing, since the mines might have been full before
  // the shortcut ran.
  ASSERT_EQ(FilledMines(before), 0);
  EXPECT_THAT(mio.RefusalOf(DevelopMineForceGenerateApiRequest{}), HasSubstr("debug user"));

  server.SetDebugUser(mio.id());
  mio.Call(DevelopMineForceGenerateApiRequest{});
  const UserDataInfo after = server.UserData(mio.id());
  EXPECT_EQ(FilledMines(after), std::ssize(after.userMineList));
}

TEST(DevelopShortcuts, ADebugUserBecomesInvitedAsByALinkButOnlyOnce) {
  UseShippedMaster();
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const DevelopInviteCompleteApiRequest request = [&] {
    DevelopInviteCompleteApiRequest made;
    made.inviteEventId = kInviteEventId;
    made.invitingUserId = mio.id();
    return made;
  }();
  EXPECT_THAT(ren.RefusalOf(request), HasSubstr("debug user"));

  server.SetDebugUser(ren.id());
  EXPECT_TRUE(ren.Call(request).isInvited);
  // Ren sends the request, but the invitation is kept in the data of Mio, who invited him.
  const auto invites = server.UserData(mio.id()).userInviteList;
  ASSERT_EQ(std::ssize(invites), 1);
  EXPECT_EQ(invites.begin()->invitedUserId, ren.id());
  // An account is brought by one invitation only.
  EXPECT_FALSE(ren.Call(request).isInvited);
}

}  // namespace
}  // namespace velmora
