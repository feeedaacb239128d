// The signed-in player, for the rules that need more than the user data.
#pragma once

#include "records/user/battle.h"
#include "rules/condition.h"

namespace velmora {

// As of now, with the tutorial and battle progress that the device has stored.
PlayerState CurrentPlayer();

namespace ConditionUtil {

inline bool ValidateUserCondition(int64_t conditionId) { return ValidateUserCondition(CurrentPlayer(), conditionId); }

}  // namespace ConditionUtil

namespace BattleUtil {

// Stores the best score among the completed stages, if there are any.
void UpdateMaxProgressScorePrefs(const std::vector<UserBattleInfo>& userBattleList);

}  // namespace BattleUtil

}  // namespace velmora
