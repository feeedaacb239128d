// Where a player stands in the groups of a rush event.

#include "records/endpoints/rush_event.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/players.h"
#include "devserver/services/ranks.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Keeps the groups in which players compete for points during a rush event, and pays rewards by
// place. A player gets into a group by taking a quest or through Entry; both look for a running
// group first and found one with bots only when there is none. Both then call Rank, so the reading
// endpoints can return the list as stored. Each group carries its own dates, which decide whether
// it is running or in its result period, and notes who has been rewarded. The groups are read
// through the call, not the player, so a search for a player's groups must filter by event and
// member.
struct RushEventGroup {
  int64_t id = 0;
  RushEventRankingInfo ranking;
  // Members who have taken their reward: GetStatus stops offering it to them, and
  // ReceiveRankingReward refuses them a second time.
  std::vector<int64_t> rewardedUserIdList;
  VELMORA_FIELDS(id, ranking, rewardedUserIdList)
};

constexpr int kPointsPerQuest = 10;
constexpr int kMostBotPoints = 40;
struct BotName {
  std::string_view name;
  GenderType gender;
};
// The names must stay distinct and number at least two: FoundGroup drops the one that equals the
// player's name and divides by the number left.
constexpr BotName kBotNames[] = {{"Hana", GenderType::Female}, {"Sora", GenderType::Male},  {"Mei", GenderType::Female},
                                 {"Kai", GenderType::Male},    {"Yui", GenderType::Female}, {"Ren", GenderType::Male},
                                 {"Rin", GenderType::Female},  {"Taro", GenderType::Male},  {"Emi", GenderType::Female},
                                 {"Nao", GenderType::Male}};

// Replaces the whole list with its ranked form, so a pointer to an entry taken before this call
// must not be used after it.
void Rank(RushEventRankingInfo& ranking) {
  ranking.rankingUserList = Ranked(std::move(ranking.rankingUserList), &RushEventRankingUserInfo::point);
}

// A new group of the event, filled up with players of the server's own who have gathered a few points already.
RushEventGroup& FoundGroup(Call& call, const RushEventMB& event, Player player) {
  const DateTime now = QenEnv::Now();
  RushEventGroup group;
  // The periods count from the founding, not from the event's dates, and the last two both start
  // at the group's end. With 3600, 600 and 7200 seconds, a group founded at 12:00 ends at 13:00,
  // gives results from 13:10 and expires at 15:00. It may therefore outlast the event.
  group.ranking = {.rushEventId = event.id,
                   .groupRank = 1,
                   .startDate = now,
                   .endDate = now.AddSeconds(event.groupRankingEndSeconds),
                   .aggregateDate = now.AddSeconds(event.groupRankingEndSeconds + event.groupRankingAggregateSeconds),
                   .expireDate = now.AddSeconds(event.groupRankingEndSeconds + event.groupRankingExpireSeconds)};
  group.ranking.rankingUserList.push_back({.userId = player.id()});
  // No one of the server's own bears the player's name, so that the player's row is the only one that reads it.
  std::vector<BotName> names;
  std::ranges::copy_if(kBotNames, std::back_inserter(names),
                       [&](const BotName& bot) { return bot.name != player.detail().name; });
  // The player takes one place, so a capacity of 10 leaves 9 bots. A capacity of 0 would give -1,
  // which becomes no bots.
  const int botCount = std::max(event.groupMaxCapacity - 1, 0);
  for (int index = 0; index < botCount; ++index) {
    const Player bot = CreatePlayer(call);
    // Names repeat in turn once the bots outnumber them.
    const BotName& name = names[index % names.size()];
    RegisterPlayer(bot, std::string(name.name), name.gender);
    group.ranking.rankingUserList.push_back({.userId = bot.id(), .point = Random::Range(0, kMostBotPoints + 1)});
  }
  RushEventGroup& stored = call.All<RushEventGroup>().Add(std::move(group));
  // The id is read from the stored record, and copied into the ranking because GetRanking and
  // GetRankingHistory send the ranking without the group around it.
  stored.ranking.groupId = stored.id;
  // The list is not ranked yet: both callers do that, one of them after adding the first points.
  return stored;
}

bool IsMember(const RushEventGroup& group, int64_t userId) {
  return FindBy(group.ranking.rankingUserList, &RushEventRankingUserInfo::userId, userId) != nullptr;
}

// The group of the event whose ranking is running with the player in it, if any.
RushEventGroup* RunningGroupOf(Call& call, const RushEventMB& event, Player player) {
  // The loop does not stop at a match, so the last running group in the store would win if there
  // were several.
  RushEventGroup* joined = nullptr;
  for (RushEventGroup& group : call.All<RushEventGroup>()) {
    if (IsMember(group, player.id()) && group.ranking.rushEventId == event.id &&
        DateTimeUtil::IsInSession(group.ranking.startDate, group.ranking.endDate)) {
      joined = &group;
    }
  }
  return joined;
}

// Counts groups that are over as well as a running one: two finished and one running give 3.
int64_t JoinedCount(Call& call, const RushEventMB& event, Player player) {
  return std::ranges::count_if(call.All<RushEventGroup>(), [&](const RushEventGroup& group) {
    return group.ranking.rushEventId == event.id && IsMember(group, player.id());
  });
}

// A quest taken during the event puts the player in a group, and it and each one after add points there until the
// group's ranking ends.
void CountQuestForRush(const QuestReceived& received) {
  Call& call = received.player.call();
  const DateTime now = QenEnv::Now();
  // One quest may count for several events held at the same time, each with its own group and its
  // own result entry.
  for (const RushEventMB& event : GetMasterOf<RushEventMB>()) {
    if (!DateTimeUtil::IsInSession(event.startDate, event.endDate, now)) continue;
    if (Contains(event.ignoreQuestIdList, received.questId)) continue;
    RushEventGroup* joined = RunningGroupOf(call, event, received.player);
    QuestRushEventResultInfo result{.questId = received.questId, .rushEventId = event.id};
    // The quest that brings the player in also earns points: there is no early exit after the
    // founding.
    if (joined == nullptr) {
      joined = &FoundGroup(call, event, received.player);
      result.isJoined = true;
    }
    // Never null: RunningGroupOf returns only groups that have the player in them, and FoundGroup
    // puts the player first in the list.
    auto* entry = FindBy(joined->ranking.rankingUserList, &RushEventRankingUserInfo::userId, received.player.id());
    entry->point += kPointsPerQuest;
    result.isPointAdded = true;
    result.point = kPointsPerQuest;
    // Comes after the points are added, and `entry` is not touched again because the list is
    // replaced here.
    Rank(joined->ranking);
    result.groupId = joined->id;
    // An existing quest result is kept and added to; an empty one is created only when there is
    // none.
    if (!call.outcome.questResult) call.outcome.questResult.emplace();
    call.outcome.questResult->rushEventResultInfoList.push_back(result);
  }
}

RushEventGetStatusApiResponse GetStatus(Call& call, const RushEventGetStatusApiRequest& request) {
  if (!GetMasterOf<RushEventMB>().Get(request.rushEventId)) Refuse("RushEvent not found");
  const int64_t userId = call.player().id();
  RushEventGetStatusApiResponse status;
  for (const auto& [groupId, ranking, rewardedUserIdList] : call.All<RushEventGroup>()) {
    const bool isMember = FindBy(ranking.rankingUserList, &RushEventRankingUserInfo::userId, userId);
    if (ranking.rushEventId != request.rushEventId || !isMember) continue;
    // Counted before the dates are looked at, so finished groups are included, as in JoinedCount.
    ++status.joinedCount;
    if (DateTimeUtil::IsInSession(ranking.startDate, ranking.endDate)) {
      status.isJoining = true;
      status.groupId = groupId;
    }
    // Between the end and the aggregate date a group is neither joined nor receivable. In a group
    // that ends at 13:00 and gives results from 13:10, a member sees nothing at 13:05 and a
    // receivable reward at 13:20, until it is taken.
    if (DateTimeUtil::IsInSession(ranking.aggregateDate, ranking.expireDate) && !Contains(rewardedUserIdList, userId)) {
      status.receivableRankingRewardGroupIdList.push_back(groupId);
    }
  }
  return status;
}

// Joins a group of the running event at once, as a quest would; a player already in a running group stays there.
RushEventEntryApiResponse Entry(Call& call, const RushEventEntryApiRequest& request) {
  const RushEventMB* event = GetMasterOf<RushEventMB>().Get(request.rushEventId);
  if (!event) Refuse("RushEvent not found");
  if (!DateTimeUtil::IsInSession(event->startDate, event->endDate)) Refuse("RushEvent is not held");
  RushEventEntryApiResponse response;
  RushEventGroup* joined = RunningGroupOf(call, *event, call.player());
  if (!joined) {
    joined = &FoundGroup(call, *event, call.player());
    // No points are added on this way in, but the new list still has to be ranked before anyone
    // reads it.
    Rank(joined->ranking);
    response.isJoined = true;
  }
  response.groupId = joined->id;
  // Counted after the founding, so that a group joined just now is included.
  response.joinedCount = JoinedCount(call, *event, call.player());
  return response;
}

// Every group of the event the player has stood in, the latest first.
RushEventGetRankingHistoryApiResponse GetRankingHistory(Call& call,
                                                        const RushEventGetRankingHistoryApiRequest& request) {
  if (!GetMasterOf<RushEventMB>().Get(request.rushEventId)) Refuse("RushEvent not found");
  RushEventGetRankingHistoryApiResponse response;
  for (const RushEventGroup& group : call.All<RushEventGroup>()) {
    // Each match goes to the front, which turns the order of the store round: groups stored as A,
    // B, C come out as C, B, A.
    if (group.ranking.rushEventId == request.rushEventId && IsMember(group, call.player().id()))
      response.rankingInfoList.insert(response.rankingInfoList.begin(), group.ranking);
  }
  return response;
}

RushEventGetRankingApiResponse GetRanking(Call& call, const RushEventGetRankingApiRequest& request) {
  return {.rankingInfo = call.All<RushEventGroup>().Require(request.groupId).ranking};
}

// The reward of the player's final place in the group, once. Each place has a band of its own.
RushEventReceiveRankingRewardApiResponse ReceiveRankingReward(Call& call,
                                                              const RushEventReceiveRankingRewardApiRequest& request) {
  RushEventGroup& group = call.All<RushEventGroup>().Require(request.groupId);
  const RushEventMB& event = GetMasterOf<RushEventMB>().Require(group.ranking.rushEventId);
  // The same period that GetStatus uses to offer the reward; the two must change together.
  if (!DateTimeUtil::IsInSession(group.ranking.aggregateDate, group.ranking.expireDate))
    Refuse("Not in the result period");
  const int64_t userId = call.player().id();
  const RushEventRankingUserInfo* entry =
      FindBy(group.ranking.rankingUserList, &RushEventRankingUserInfo::userId, userId);
  if (entry == nullptr) Refuse("Not in the group");
  if (Contains(group.rewardedUserIdList, userId)) Refuse("Already received");
  const auto& bands = event.groupRankingRewardItemListForEachRankList;
  // Both ends of a band belong to it: with bands 1 to 1 and 2 to 3, rank 3 finds the second, while
  // rank 4 finds none and is refused.
  const auto band =
      std::ranges::find_if(bands, [rank = entry->rank](const RushEventRankingRewardItemListForEachRankMI& b) {
        return b.rankFrom <= rank && rank <= b.rankTo;
      });
  if (band == bands.end()) Refuse("Not ranked for a reward");
  // Noted only after every check has passed, so a refused request does not use up the reward.
  group.rewardedUserIdList.push_back(userId);
  Grant(call.player(), band->rewardItemList);
  return {.rewardItemList = band->rewardItemList};
}

const Listeners kListeners{CountQuestForRush};
const Endpoints kEndpoints{GetStatus, Entry, GetRanking, GetRankingHistory, ReceiveRankingReward};

}  // namespace
}  // namespace velmora::devserver
