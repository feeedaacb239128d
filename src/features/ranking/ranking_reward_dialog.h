// The rewards of an event's ranking, place by place.
#pragma once

#include <vector>

#include "master/item.h"
#include "master/tables/event.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct RankingRewardData {
  int rankFrom = 0;
  int rankTo = 0;  // The same for a single place.
  std::vector<ItemMI> rewardItemList;
};

struct RankingRewardDialogRequest : GenericDialogParamBase {
  std::vector<RankingRewardData> rankingRewardDataList;
};

struct RankingRewardDialogResponse {};

// "4～10th: rewards", in the words of the in-app language.
std::string RankingRewardRangeText(const RankingRewardData& data);

namespace RankingRewardDialogFactory {
Observable<RankingRewardDialogResponse> Create(RankingRewardDialogRequest request);
// The table of an event's reward bands, as its master row lists them.
RankingRewardDialogRequest RequestOf(const std::vector<CollectionEventRankingRewardItemListForEachRankMI>& bands);
Observable<RankingRewardDialogResponse> Create(
    const std::vector<CollectionEventRankingRewardItemListForEachRankMI>& bands);
}  // namespace RankingRewardDialogFactory

}  // namespace velmora
