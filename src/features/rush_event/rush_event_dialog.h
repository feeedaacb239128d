// The ranking of the player's rush-event group, running or final.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/endpoints/rush_event.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class RushEventDialogType { PointSpawn, Result };

struct RushEventDialogRequest : GenericDialogParamBase {
  RushEventDialogType dialogType{};
  RushEventRankingInfo rankingInfo;
};

struct RushEventDialogResponse {};

struct RushEventRankingRewardItemListForEachRankMI;

// The rewards of the band that starts at the place; null when none starts there or it pays nothing.
const std::vector<ItemMI>* RushEventRewardOfRank(const std::vector<RushEventRankingRewardItemListForEachRankMI>& bands,
                                                 int rank);

namespace RushEventDialogFactory {
Observable<RushEventDialogResponse> Create(RushEventDialogRequest request);
// Queues the whole flow of fetching the result, showing it and receiving its reward.
Observable<Unit> PushResult(int64_t groupId);
bool IsStacked();
}  // namespace RushEventDialogFactory

}  // namespace velmora
