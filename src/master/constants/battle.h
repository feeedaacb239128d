// The tuning constants of battles and rankings.
#pragma once

#include "master/constants/const_manager.h"

namespace velmora {

namespace ConstBattle {
// The key repeats the subject that the namespace gives in C++. That keeps this OpenTaskId apart
// from the one in ConstGPRanking, whose key starts with "GPRanking". The compiler cannot check a
// key, so a typing error in one goes unnoticed by the build.
inline constexpr Constant<int64_t> OpenTaskId{"BattleOpenTaskId", 10060001};
inline constexpr Constant<float> CalculatePointMultiplyValue{"BattleCalculatePointMultiplyValue", 0.35f};
// A switch held as a number, here a 64-bit one; the switch in ConstBattleRanking is an int.
inline constexpr Constant<int64_t> IsEnabledNewSystem{"BattleIsEnabledNewSystem", 0};
inline constexpr Constant<float> SecretObjeBonusCoefficient{"BattleSecretObjeBonusCoefficient", 1};
inline constexpr StringConstant SubObjeDescriptionPopupTitle{"BattleSubObjeDescriptionPopupTitle", ""};
inline constexpr StringConstant SubObjeDescriptionPopupUrl{"BattleSubObjeDescriptionPopupUrl", ""};
inline constexpr Constant<int64_t> IsEnabledBattleFastReachReward{"BattleIsEnabledBattleFastReachReward", 0};
inline constexpr Constant<int> EnabledAreaIdToOpenConditionId{"BattleEnabledAreaIdToOpenConditionId", 0};
}  // namespace ConstBattle

namespace ConstBattleRanking {
inline constexpr Constant<int> IsEnabled{"BattleRankingIsEnabled", 0};
// The unit is part of the name: days here, seconds in the constants that end the "Seconds" way.
inline constexpr Constant<int> DataExpirationDays{"BattleRankingDataExpirationDays", 30};
inline constexpr Constant<int> CacheChangeTermSeconds{"BattleRankingCacheChangeTermSeconds", 0};
inline constexpr Constant<int> DataExpirationDaysOnTheDay{"BattleRankingDataExpirationDaysOnTheDay", 1};
// 3600 seconds are one hour, a much shorter time than the 1 day of the constant above, so the two
// must not be mixed up.
inline constexpr Constant<int> DataExpirationSecondsOnTheDay{"BattleRankingDataExpirationSecondsOnTheDay", 3600};
}  // namespace ConstBattleRanking

namespace ConstGPRanking {
// The doubled "GPRanking" in the key is the subject followed by a name that starts with the same
// word; shortening it would make another key.
inline constexpr Constant<int> GPRankingNumberPerGroup{"GPRankingGPRankingNumberPerGroup", 3000};
inline constexpr Constant<int> HgpRankingNumberPerGroup{"GPRankingHgpRankingNumberPerGroup", 3000};
inline constexpr Constant<int64_t> OpenTaskId{"GPRankingOpenTaskId", 10040012};
// The lower end of a range of group ids; the next constant is the upper end, so change them as a
// pair.
inline constexpr Constant<int64_t> UseRawSqlMinGroupId{"GPRankingUseRawSqlMinGroupId", 0};
inline constexpr Constant<int64_t> UseRawSqlMaxGroupId{"GPRankingUseRawSqlMaxGroupId", 0};
inline constexpr Constant<int> RawSqlMaxCount{"GPRankingRawSqlMaxCount", 100};
inline constexpr Constant<int> GetDeletedUserGroupDividerSize{"GPRankingGetDeletedUserGroupDividerSize", 1000};
inline constexpr Constant<int> GetDeletedUserUsingRangeQueryThreshold{"GPRankingGetDeletedUserUsingRangeQueryThreshold",
                                                                      100};
// Reads as a bool in code, with int as the second type, unlike the switches above that are plain
// numbers.
inline constexpr Constant<bool, int> GetDeletedUserIsEnableDebugLog{"GPRankingGetDeletedUserIsEnableDebugLog", false};
inline constexpr Constant<bool, int> IsEnableRedisCache{"GPRankingIsEnableRedisCache", false};
}  // namespace ConstGPRanking

}  // namespace velmora
