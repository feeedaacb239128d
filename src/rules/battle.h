// The battle stages that a player is offered, what a challenge costs and which music it plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/tables/battle.h"
#include "records/user/battle.h"
#include "rules/player_state.h"

namespace velmora::BattleUtil {

// Every battle ground has this many plots a side, and the server grows one crop on each.
inline constexpr int kFarmPlotNum = 5;

using StageList = std::vector<const BattleStageMB*>;
// The app's are `ApplicationContext::UserCache().userBattle`.
using UserBattleList = std::vector<UserBattleInfo>;

int GetBattleStagePlayType(const PlayerState& player);
// In table order.
StageList GetBattleStageListWithPlayType(const PlayerState& player);
// Those of them whose opening stage and garden area are completed.
StageList GetChallengeableStageList(const PlayerState& player, const UserBattleList& userBattleList);
// The stages that may drop the material, the latest first: all that are open and the next few that are not.
StageList GetStageList(const PlayerState& player, int64_t materialId, const UserBattleList& userBattleList,
                       int unopenedStageNum);

bool GetIsBattleStageCleared(const UserBattleList& userBattleList, int64_t battleStageId);
bool GetIsFreeCost(const UserBattleList& userBattleList, int64_t battleStageId);
// 0 for a free stage, and past the top of the price ladder.
int GetBattleCost(const UserBattleList& userBattleList, int64_t battleStageId, int challengedNum);
// The price of `num` skips after `challengedNum` battles today: each at the step that covers it.
int CalculateSkipPrice(int challengedNum, int num);
// How many battles a day the VIP level allows, and whether a higher level would allow more.
int GetBattlePurchaseLimit(int vipLevel);
bool IsHigherLimitReachable(int vipLevel);

// The last stage of an area has the boss's music.
std::string GetBattleBgmPath(const PlayerState& player, int64_t battleStageId);
// Nothing before a stage is completed.
std::optional<int> GetMaxProgressScore(const UserBattleList& userBattleList);

}  // namespace velmora::BattleUtil
