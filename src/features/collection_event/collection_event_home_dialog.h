// The home of a collection event. It reports each wish to receive a milestone reward and stays open for more.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "master/tables/event.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class CollectionEventHomeDialogResultType { Close, ReceiveMilestoneReward, Gacha, Shop };

using MilestoneRewardList = std::vector<CollectionEventMilestoneRewardItemListForEachPointMI>;

struct CollectionEventHomeDialogRequest : GenericDialogParamBase {
  int64_t collectionEventId = 0;
  bool isAssignedEvent = false;               // The player takes part in a ranking.
  int initRankingReflashRemainingSecond = 0;  // Until the ranking may be fetched again.
  std::vector<CollectionEventRankingInfo> topRankingList;
  std::vector<CollectionEventRankingInfo> thresholdRankingList;  // The rows at which the rewards change.
  std::optional<CollectionEventRankingInfo> selfRanking;
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> mainEffectAvatarEquipmentCoefficientList;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> subEffectAvatarEquipmentCoefficientList;
  int shareMainEffectAvatarEquipmentCoefficient = 0;
  int shareSubEffectAvatarEquipmentCoefficient = 0;
  MilestoneRewardList receivableMilestoneRewardList;
  MilestoneRewardList receivableRoyalMilestoneRewardList;
  std::vector<int64_t> receivedRoyalMilestoneRewardPointList;
};

struct CollectionEventHomeDialogResponse {
  int64_t receivedMilestoneRewardPoint = 0;
  bool isRoyalMilestoneReward = false;
  std::function<void(MilestoneRewardList receivable, MilestoneRewardList receivableRoyal,
                     std::vector<int64_t> receivedPoints, std::vector<int64_t> receivedRoyalPoints)>
      refreshReceivableMilestoneRewardListAction;
  CollectionEventHomeDialogResultType result{};
};

enum class MilestoneRewardState { CanReceive, NotReceived, Received };

// On one track: receivable now, received before, or neither.
MilestoneRewardState GetMilestoneRewardState(const CollectionEventMilestoneRewardItemListForEachPointMI& milestone,
                                             const MilestoneRewardList& receivable,
                                             const std::vector<int64_t>& receivedPoints);
// The rows worth listing: some points, and for pairs and couples a partner.
std::vector<CollectionEventRankingInfo> PrepareCollectionEventRanking(
    const std::vector<CollectionEventRankingInfo>& rows, CollectionEventSubType subType);
// The stand-in shown for a partner: the one kept for them, else one of the free ids, kept from then on, else any id.
int64_t GetCollectionEventDummyUserId(int64_t userId, std::vector<int64_t>& freeDummyIds,
                                      const std::vector<int64_t>& allDummyIds);

namespace CollectionEventHomeDialogFactory {
Observable<CollectionEventHomeDialogResponse> Create(CollectionEventHomeDialogRequest request);
}

}  // namespace velmora
