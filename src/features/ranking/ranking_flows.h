// Gathers the rankings of the player's group for their dialog, and keeps the ranks for the badges.
#pragma once

#include "base/observable.h"
#include "records/user/battle.h"

namespace velmora::RankingUtil {

// The tabs are 0 for gardens, 1 for couples and 2 for battles.
Observable<Unit> OpenRankingDialogObservable(int firstTabValue);
void UpdateReceivableBattleCrumbRewardExistsPrefsWithRefreshBadge(
    const std::vector<UserBattleFastReachRewardInfo>& rewardList, const std::vector<int64_t>& receivedIdList);

}  // namespace velmora::RankingUtil
