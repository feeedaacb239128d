// The rankings of garden power, of couples and of battles.
#pragma once

#include <optional>
#include <vector>

#include "records/endpoints/battle.h"
#include "records/endpoints/garden_point.h"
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

// The first moment at or after the opening that lies a whole number of intervals before the next game day, in
// server time; the next game day itself without an interval.
DateTime RankingNextRefreshTime(DateTime opened, int intervalSeconds);
// The users whose profiles the dialog shows, each once.
std::vector<int64_t> RankingProfileIds(const RankingDialogRequest& request);

namespace RankingDialogFactory {
Observable<RankingDialogResponse> Create(RankingDialogRequest request);
}

}  // namespace velmora
