/*
 * Plays rush events through the API of a DevServer. A player gets into a group either by receiving
 * a completed quest during the event or by a direct entry call, and the groupId that comes back
 * leads to the ranking, the profiles and the reward. The first test depends on its order of calls,
 * because points come from received quests and the reward is refused until the clock has moved on.
 * The other two enter event 1 directly and look at repeated entries and at the names within a
 * group.
 */
#include <gmock/gmock.h>

#include "base/lists.h"
#include "records/endpoints/invite.h"
#include "records/endpoints/quest.h"
#include "records/endpoints/rush_event.h"
#include "records/endpoints/user.h"
#include "rules/game_calendar.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

TEST(RushEvents, AQuestTakenDuringTheEventJoinsAGroupOfBotsAndEachAddsPoints) {
  DevServer server;
  ApiUser host = server.NewUser("Mio");
  const auto invite = [&](const char* name) {
    server.NewUser(name).Call(
        InviteCompleteApiRequest{.inviteEventId = 1, .invitingPlayerId = host.Data().user->playerId});
  };
  invite("Ren");
  // Lists quests that are done but whose reward is still waiting. Receiving a quest drops it from
  // the list, so a size of 1 after the later invitations means one newly completed quest, not the
  // first one again.
  const auto completed = [&host] {
    std::vector<int64_t> ids;
    for (const UserQuestInfo& quest : host.Data().userQuestList) {
      if (DateTimeUtil::IsSet(quest.completeTime) && !DateTimeUtil::IsSet(quest.receiveTime)) ids.push_back(quest.id);
    }
    return ids;
  };
  ASSERT_EQ(completed().size(), 1u);

  const auto first = host.Call(QuestReceiveApiRequest{.userQuestId = completed().front()});
  ASSERT_TRUE(first.questResultInfo);
  const auto& joined = first.questResultInfo->rushEventResultInfoList;
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_TRUE(joined.front().isJoined);
  EXPECT_TRUE(joined.front().isPointAdded) << "the quest that joins counts too";
  // Kept to show that the second quest adds its points to the same group instead of joining
  // another.
  const int64_t groupId = joined.front().groupId;

  // The invitation's next quest is done at the third guest.
  invite("Aoi");
  invite("Kai");
  ASSERT_EQ(completed().size(), 1u);

  const auto second = host.Call(QuestReceiveApiRequest{.userQuestId = completed().front()});
  ASSERT_TRUE(second.questResultInfo);
  EXPECT_TRUE(second.questResultInfo->rushEventResultInfoList.at(0).isPointAdded);
  EXPECT_EQ(second.questResultInfo->rushEventResultInfoList.at(0).groupId, groupId);

  const auto ranking = host.Call(RushEventGetRankingApiRequest{.groupId = groupId}).rankingInfo.value();
  EXPECT_EQ(ranking.rankingUserList.size(), 10u) << "filled up with bots";
  const auto* own = FindBy(ranking.rankingUserList, &RushEventRankingUserInfo::userId, host.id());
  ASSERT_NE(own, nullptr);
  // Both received quests count: after only one of them the total would still be below 20.
  EXPECT_EQ(own->point, 20);

  // The same request goes out three times: refused while the event runs, paid after the clock
  // moves two hours, then refused as a repeat.
  const RushEventReceiveRankingRewardApiRequest reward{.rushEventId = 1, .groupId = groupId};
  EXPECT_EQ(host.RefusalOf(reward), "Not in the result period");
  server.MoveClock(TimeSpan::FromHours(2));
  EXPECT_FALSE(host.Call(reward).rewardItemList.empty());
  EXPECT_EQ(host.RefusalOf(reward), "Already received");
}

}  // namespace
// An entry joins a group at once, a second entry keeps it, and the history lists the groups the player stood in.
TEST(RushEvents, AnEntryJoinsOneRunningGroupAndTheHistoryListsIt) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  const auto entry = mio.Call(RushEventEntryApiRequest{.rushEventId = 1});
  EXPECT_TRUE(entry.isJoined);
  EXPECT_EQ(entry.joinedCount, 1);
  const auto again = mio.Call(RushEventEntryApiRequest{.rushEventId = 1});
  EXPECT_FALSE(again.isJoined);
  EXPECT_EQ(again.groupId, entry.groupId);
  const auto history = mio.Call(RushEventGetRankingHistoryApiRequest{.rushEventId = 1}).rankingInfoList;
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history.front().groupId, entry.groupId);
  EXPECT_EQ(mio.RefusalOf(RushEventEntryApiRequest{.rushEventId = 999}), "RushEvent not found");
}

// The server's own players in a group never bear the name of the player who founded it.
TEST(RushEvents, NoBotOfAGroupSharesThePlayersName) {
  DevServer server;
  for (const char* name : {"Ren", "Hana", "Nao"}) {
    ApiUser player = server.NewUser(name);
    const auto entry = player.Call(RushEventEntryApiRequest{.rushEventId = 1});
    const auto ranking = player.Call(RushEventGetRankingApiRequest{.groupId = entry.groupId}).rankingInfo.value();
    std::vector<int64_t> ids;
    for (const RushEventRankingUserInfo& row : ranking.rankingUserList) ids.push_back(row.userId);
    const auto profiles = player.Call(UserGetUserDataProfileApiRequest{.userIdList = ids}).userDataProfileList;
    // Each ranked user needs a profile, bots included, or a bot of the same name could go
    // uncounted below.
    ASSERT_EQ(profiles.size(), ids.size()) << name;
    // The player's own row is the one expected match; a count of 2 would mean that a bot bears the
    // name too.
    const auto named = std::ranges::count_if(
        profiles, [&](const auto& profile) { return profile.userDetail.value_or(UserDetailInfo()).name == name; });
    EXPECT_EQ(named, 1) << name;
  }
}

}  // namespace velmora
