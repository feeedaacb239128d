// Where a player stands in a collection event. In an event for two, the partner's points in that garden count as well.

#include "server/records/endpoints/collection_event.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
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

CollectionEventGetReceivableRewardApiResponse GetReceivableReward(
    Call& call, const CollectionEventGetReceivableRewardApiRequest& request) {
  const CollectionEventMB* event = GetMasterOf<CollectionEventMB>().Get(request.collectionEventId);
  if (!event) Refuse("CollectionEvent not found");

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

const Endpoints kEndpoints{GetReceivableReward};

}  // namespace
}  // namespace velmora::devserver
