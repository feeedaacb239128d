// The ranking of the player's rush-event group, running or final.
#pragma once

#include "server/records/endpoints/rush_event.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class RushEventDialogType { PointSpawn, Result };

struct RushEventDialogRequest : GenericDialogParamBase {
  RushEventDialogType dialogType{};
  RushEventRankingInfo rankingInfo;
};

struct RushEventDialogResponse {};

namespace RushEventDialogFactory {
Observable<RushEventDialogResponse> Create(RushEventDialogRequest request);
// Queues the whole flow of fetching the result, showing it and receiving its reward.
Observable<Unit> PushResult(int64_t groupId);
bool IsStacked();
}  // namespace RushEventDialogFactory

}  // namespace velmora
