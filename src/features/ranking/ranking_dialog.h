// The rankings of garden power, of couples and of battles.
#pragma once

#include <optional>
#include <vector>

#include "server/records/endpoints/battle.h"
#include "server/records/endpoints/garden_point.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct RankingDialogRequest : GenericDialogParamBase {
  int firstTabValue = 0;
  std::vector<GPRankingInfo> gpRankingList;
  std::vector<GPRankingInfo> hgpRankingList;
  std::vector<BattleRankingInfo> battleRankingList;
  std::optional<GPRankingInfo> gpRanking;  // The player's own rows, from here on.
  std::optional<GPRankingInfo> hgpRanking;
  std::optional<BattleRankingInfo> battleRanking;
  std::optional<GPRankingInfo> dailyGPRanking;
  std::optional<GPRankingInfo> dailyHgpRanking;
  std::optional<GPRankingInfo> dailyTopGPRanking;  // The leaders of the day, from here on.
  std::optional<GPRankingInfo> dailyTopHgpRanking;
  std::optional<BattleRankingInfo> dailyTopBattleRanking;
};

struct RankingDialogResponse {};

namespace RankingDialogFactory {
Observable<RankingDialogResponse> Create(RankingDialogRequest request);
}

}  // namespace velmora
