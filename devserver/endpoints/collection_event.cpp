// Where a player stands in a collection event. In an event for two, the partner's points in that garden count as well.

#include "server/records/endpoints/collection_event.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "devserver/services/ranks.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/event.h"

namespace velmora::devserver {
namespace {

struct ReceivedMilestone {
  int64_t id = 0;
  int64_t collectionEventId = 0;
  int64_t point = 0;
  VELMORA_FIELDS(id, collectionEventId, point)
};

int64_t PointsIn(Garden garden, const CollectionEventMB& event) {
  const bool isSingle = event.subType == CollectionEventSubType::Single;
  int64_t points = 0;
  for (const Garden side : isSingle ? std::vector{garden} : garden.sides()) {
    for (const auto& gain : side.player().All<UserCollectionEventPointHistoryInfo>()) {
      if (gain.collectionEventId == event.id && (isSingle || gain.userGardenId == garden.id()))
        points += gain.additionalPoint;
    }
  }
  return points;
}

const CollectionEventMB& RequireEvent(int64_t id) {
  const CollectionEventMB* event = GetMasterOf<CollectionEventMB>().Get(id);
  if (!event) Refuse("CollectionEvent not found");
  return *event;
}

CollectionEventGetRankingApiResponse GetRanking(Call& call, const CollectionEventGetRankingApiRequest& request) {
  const CollectionEventMB& event = RequireEvent(request.collectionEventId);
  const bool isSingle = event.subType == CollectionEventSubType::Single;
  std::vector<CollectionEventRankingInfo> entries;
  for (const Player player : call.PlayersWith<UserGardenInfo>()) {
    for (const Garden garden : player.gardens()) {
      const bool isRanked = player.IsRegistered() && garden.isShared() != isSingle && garden.info().isParent;
      if (const int64_t point = isRanked ? PointsIn(garden, event) : 0; point > 0) {
        entries.push_back({.collectionEventId = event.id,
                           .userId = player.id(),
                           .shareUserId = garden.info().shareUserId,
                           .point = point});
      }
    }
  }
  const auto ranking = Ranked(std::move(entries), &CollectionEventRankingInfo::point);
  return {.topRankingList = RanksBetween(ranking, 1, ConstCollectionEvent::TopRankingCount()),
          .thresholdRankingList = Filter(ranking,
                                         [&](const CollectionEventRankingInfo& entry) {
                                           return FindBy(event.rankingRewardItemListForEachRankList,
                                                         &CollectionEventRankingRewardItemListForEachRankMI::rankTo,
                                                         entry.rank);
                                         }),
          .userRanking = EntryOf(ranking, call.player().id()),
          .lastUpdateTime = QenEnv::Now()};
}

// A bonus holds for whoever owns its item.
CollectionEventGetSpecialEffectApiResponse GetSpecialEffect(Call& call,
                                                            const CollectionEventGetSpecialEffectApiRequest& request) {
  CollectionEventGetSpecialEffectApiResponse response;
  for (const auto& bonus : RequireEvent(request.collectionEventId).mainEffectAvatarEquipmentCoefficientList) {
    response.mainEffectAvatarEquipmentCoefficientList.push_back({
        .avatarEquipmentId = bonus.avatarEquipmentId,
        .brandId = bonus.brandId,
        .gachaBoxId = bonus.gachaBoxId,
        .grade = bonus.grade,
        .avatarEquipmentType = bonus.avatarEquipmentType,
        .coefficient = bonus.coefficient,
        .coefficientFloat = bonus.coefficientFloat,
        .isValid =
            CountOf(call.player(), {.itemType = ItemType::AvatarEquipment, .itemId = bonus.avatarEquipmentId}) > 0,
    });
  }
  return response;
}

CollectionEventGetReceivableRewardApiResponse GetReceivableReward(
    Call& call, const CollectionEventGetReceivableRewardApiRequest& request) {
  const CollectionEventMB* event = &RequireEvent(request.collectionEventId);

  CollectionEventGetReceivableRewardApiResponse response;
  response.collectionEventPoint = PointsIn(call.garden(), *event);
  for (const Garden garden : call.player().gardens()) {
    response.maxCollectionEventPoint = std::max(response.maxCollectionEventPoint, PointsIn(garden, *event));
  }
  for (const ReceivedMilestone& received : call.player().All<ReceivedMilestone>()) {
    if (received.collectionEventId == event->id) response.receivedMilestoneRewardPointList.push_back(received.point);
  }
  response.milestoneRewardList = Filter(event->milestoneRewardItemListForEachPointList, [&](const auto& milestone) {
    return milestone.point <= response.maxCollectionEventPoint &&
           !Contains(response.receivedMilestoneRewardPointList, milestone.point);
  });
  return response;
}

const Endpoints kEndpoints{GetRanking, GetSpecialEffect, GetReceivableReward};

}  // namespace
}  // namespace velmora::devserver
