// The home of an Oshamas event. It reports each wish to receive a milestone reward and stays open for more.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "features/oshamas/oshamas_dialog_base.h"
#include "master/tables/event.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/gacha.h"
#include "records/endpoints/oshamas.h"
#include "records/user/contest.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class OshamasHomeDialogResultType { Close, ReceiveMilestoneReward, Gacha, Shop, Avatar };

struct OshamasHomeDialogRequest : OshamasDialogBaseDialogRequest {
  std::vector<OshamasRankingInfo> topRankingList;
  std::vector<OshamasRankingInfo> thresholdRankingList;  // The rows at which the rewards change.
  std::optional<OshamasRankingInfo> selfRanking;
  DateTime rankingLastUpdateTime;
  std::optional<UserOshamasInfo> userOshamas;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> receivableMilestoneRewardItemList;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> stockedEffectAvatarEquipmentCoefficientList;
  std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> equippedEffectAvatarEquipmentCoefficientList;
  // The partner's bonuses in percent, as the server counts them.
  float shareStockedEffectAvatarEquipmentCoefficient = 0;
  float shareEquippedEffectAvatarEquipmentCoefficient = 0;
};

struct OshamasHomeDialogResponse {
  int64_t receivedMilestoneRewardPoint = 0;
  std::function<void(std::vector<CollectionEventMilestoneRewardItemListForEachPointMI>)>
      refreshReceivableMilestoneRewardListAction;
  OshamasHomeDialogResultType result{};
};

// The milestones in the order of the home's list: those to receive, those ahead, those received; each by point.
std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> OshamasMilestoneOrder(
    const std::vector<CollectionEventMilestoneRewardItemListForEachPointMI>& track,
    const std::vector<CollectionEventMilestoneRewardItemListForEachPointMI>& receivable,
    const std::vector<int64_t>& receivedPoints);
// The nearest reference place ahead of `point`, if there is one.
std::optional<OshamasRankingInfo> OshamasMarkRanking(const std::vector<OshamasRankingInfo>& thresholds, int64_t point);

namespace OshamasHomeDialogFactory {
Observable<OshamasHomeDialogResponse> Create(OshamasHomeDialogRequest request);
}

}  // namespace velmora
