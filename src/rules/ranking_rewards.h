// Which band of a ranking's rewards a place falls into, by the rows whose window holds the moment. The app draws its
// badges and icons with these, and the development server pays with them.
#pragma once

#include <vector>

#include "master/tables/battle.h"
#include "master/tables/event.h"
#include "records/qen_env.h"

namespace velmora::RankingRewardUtil {

// In table order.
std::vector<const GPRankingRewardMB*> CurrentGPRankingRewards(RankingType rankingType, DateTime now = QenEnv::Now());
// The first current row whose band holds the rank; none for rank 0, a place not taken.
const GPRankingRewardMB* FindGPRankingReward(RankingType rankingType, int rank, DateTime now = QenEnv::Now());
const BattleRankingRewardMB* FindBattleRankingReward(int rank, DateTime now = QenEnv::Now());
bool IsAnyBattleRankingRewardCurrent(DateTime now = QenEnv::Now());

}  // namespace velmora::RankingRewardUtil
