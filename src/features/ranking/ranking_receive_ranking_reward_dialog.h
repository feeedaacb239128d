// Shows the reward for the player's place in a ranking.
#pragma once

#include <optional>
#include <vector>

#include "features/ranking/ranking_scroll_item.h"
#include "records/endpoints/garden_point.h"
#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct RankingReceiveRankingRewardDialogRequest : GenericDialogParamBase {
  RankingReceiveRewardType rankingReceiveRewardType{};
  std::vector<UserItemPtr> userItemList;
  std::optional<GPRankingInfo> gpRanking;
  bool isPresent = false;  // Words it as a plain receipt.
};

struct GPRankingReceiveRankingRewardDialogResponse {};

namespace RankingReceiveRankingRewardDialogFactory {
Observable<GPRankingReceiveRankingRewardDialogResponse> Create(RankingReceiveRankingRewardDialogRequest request);
}

}  // namespace velmora
