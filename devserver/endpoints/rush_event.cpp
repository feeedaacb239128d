// Where a player stands in the groups of a rush event.

#include "server/records/endpoints/rush_event.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

struct RushEventGroup {
  int64_t id = 0;
  RushEventRankingInfo ranking;
  std::vector<int64_t> rewardedUserIdList;
  VELMORA_FIELDS(id, ranking, rewardedUserIdList)
};

RushEventGetStatusApiResponse GetStatus(Call& call, const RushEventGetStatusApiRequest& request) {
  if (!GetMasterOf<RushEventMB>().Get(request.rushEventId)) Refuse("RushEvent not found");
  const int64_t userId = call.player().id();
  RushEventGetStatusApiResponse status;
  for (const auto& [groupId, ranking, rewardedUserIdList] : call.All<RushEventGroup>()) {
    const bool isMember = FindBy(ranking.rankingUserList, &RushEventRankingUserInfo::userId, userId);
    if (ranking.rushEventId != request.rushEventId || !isMember) continue;
    ++status.joinedCount;
    if (DateTimeUtil::IsInSession(ranking.startDate, ranking.endDate)) {
      status.isJoining = true;
      status.groupId = groupId;
    }
    if (DateTimeUtil::IsInSession(ranking.aggregateDate, ranking.expireDate) && !Contains(rewardedUserIdList, userId)) {
      status.receivableRankingRewardGroupIdList.push_back(groupId);
    }
  }
  return status;
}

RushEventGetRankingApiResponse GetRanking(Call& call, const RushEventGetRankingApiRequest& request) {
  return {.rankingInfo = call.All<RushEventGroup>().Require(request.groupId).ranking};
}

// The reward of the player's final place in the group, once. Each place has a band of its own.
RushEventReceiveRankingRewardApiResponse ReceiveRankingReward(Call& call,
                                                              const RushEventReceiveRankingRewardApiRequest& request) {
  RushEventGroup& group = call.All<RushEventGroup>().Require(request.groupId);
  const RushEventMB& event = GetMasterOf<RushEventMB>().Require(group.ranking.rushEventId);
  if (!DateTimeUtil::IsInSession(group.ranking.aggregateDate, group.ranking.expireDate))
    Refuse("Not in the result period");
  const int64_t userId = call.player().id();
  const RushEventRankingUserInfo* entry =
      FindBy(group.ranking.rankingUserList, &RushEventRankingUserInfo::userId, userId);
  if (entry == nullptr) Refuse("Not in the group");
  if (Contains(group.rewardedUserIdList, userId)) Refuse("Already received");
  const auto& bands = event.groupRankingRewardItemListForEachRankList;
  const auto band =
      std::ranges::find_if(bands, [rank = entry->rank](const RushEventRankingRewardItemListForEachRankMI& b) {
        return b.rankFrom <= rank && rank <= b.rankTo;
      });
  if (band == bands.end()) Refuse("Not ranked for a reward");
  group.rewardedUserIdList.push_back(userId);
  Grant(call.player(), band->rewardItemList);
  return {.rewardItemList = band->rewardItemList};
}

const Endpoints kEndpoints{GetStatus, GetRanking, ReceiveRankingReward};

}  // namespace
}  // namespace velmora::devserver
