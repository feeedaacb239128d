// Tests a player against the rows of the condition table, which gate goods, stages, bonuses and parts of the garden.
#pragma once

#include "rules/player_state.h"

namespace velmora {

struct ConditionMB;

enum class MatchingStatus { Available, Underage, HasCouple, NoBlankHeartplot, ExclusiveMode };

namespace ConditionUtil {

// An id below 1 always holds, and one without a row never.
bool ValidateUserCondition(const PlayerState& player, int64_t conditionId);
bool ValidateUserCondition(const PlayerState& player, const ConditionMB& condition);
// Tests the row's lowest VIP level and nothing else.
bool ValidateUpperVipRankCondition(const UserDataInfo& data, int64_t conditionId);

// The first thing that keeps the user from a new match.
MatchingStatus GetMatchingStatus(const UserDataInfo& data, DateTime now = QenEnv::Now());
bool CanMatching(const UserDataInfo& data, DateTime now = QenEnv::Now());

}  // namespace ConditionUtil

}  // namespace velmora
