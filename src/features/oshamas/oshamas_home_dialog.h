// The home of an Oshamas event. It reports each wish to receive a milestone reward and stays open for more.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "features/oshamas/oshamas_dialog_base.h"
#include "master/tables/event.h"
#include "server/records/endpoints/collection_event.h"
#include "server/records/endpoints/gacha.h"
#include "server/records/endpoints/oshamas.h"
#include "server/records/user/contest.h"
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
};

struct OshamasHomeDialogResponse {
  int64_t receivedMilestoneRewardPoint = 0;
  std::function<void(std::vector<CollectionEventMilestoneRewardItemListForEachPointMI>)>
      refreshReceivableMilestoneRewardListAction;
  OshamasHomeDialogResultType result{};
};

namespace OshamasHomeDialogFactory {
Observable<OshamasHomeDialogResponse> Create(OshamasHomeDialogRequest request);
}

}  // namespace velmora
