// The tuning constants of matching, pairs and the nearby search.
#pragma once

#include "master/constants/const_manager.h"

namespace velmora {

namespace ConstMatching {
inline constexpr Constant<int> MinAge{"MatchingMinAge", 18};
inline constexpr Constant<int> DaysToIgnoreRecentlyOffer{"MatchingDaysToIgnoreRecentlyOffer", 7};
// The five user counts from here on are independent rows, and raising one takes nothing from the
// others. Their defaults add up to 2000.
inline constexpr Constant<int> ConditionAgeGetUserCount{"MatchingConditionAgeGetUserCount", 400};
inline constexpr Constant<int> ConditionAreaGetUserCount{"MatchingConditionAreaGetUserCount", 400};
inline constexpr Constant<int> ConditionActiveGetUserCount{"MatchingConditionActiveGetUserCount", 600};
inline constexpr Constant<int> ConditionLastLoginGetUserCount{"MatchingConditionLastLoginGetUserCount", 200};
inline constexpr Constant<int> ConditionRegisterGetUserCount{"MatchingConditionRegisterGetUserCount", 400};
inline constexpr Constant<int> ConditionAgeDeference{"MatchingConditionAgeDeference", 10};
inline constexpr Constant<int> ConditionAreaDistance{"MatchingConditionAreaDistance", 160};
// This and `MaxScoringAgeDeference` start equal to the two `Condition` limits above, 160 and 10.
// They are separate rows, so changing a limit in one place leaves its counterpart as it was.
inline constexpr Constant<int> MaxScoringAreaDistance{"MatchingMaxScoringAreaDistance", 160};
inline constexpr Constant<int> MaxScoringAgeDeference{"MatchingMaxScoringAgeDeference", 10};
inline constexpr Constant<int> MaxScoringLastLoginElapsedTime{"MatchingMaxScoringLastLoginElapsedTime", 1440};
inline constexpr Constant<int> MaxScoringGPDeference{"MatchingMaxScoringGPDeference", 100000};
// Scores are whole points, not percentages: the defaults of the six `Allocation` constants add up
// to 750.
inline constexpr Constant<int> AllocationAreaScore{"MatchingAllocationAreaScore", 300};
inline constexpr Constant<int> ScorePreferenceMatch{"MatchingScorePreferenceMatch", 225};
inline constexpr Constant<int> ScoreAreaGroupMatch{"MatchingScoreAreaGroupMatch", 120};
inline constexpr Constant<int> AllocationAgeScore{"MatchingAllocationAgeScore", 200};
inline constexpr Constant<int> AllocationLastLoginScore{"MatchingAllocationLastLoginScore", 100};
inline constexpr Constant<int> AllocationGPScore{"MatchingAllocationGPScore", 50};
inline constexpr Constant<int> AllocationHeartplotScore{"MatchingAllocationHeartplotScore", 50};
inline constexpr Constant<int> AllocationLoginTimeZoneScore{"MatchingAllocationLoginTimeZoneScore", 50};
inline constexpr Constant<int> OlderDifference{"MatchingOlderDifference", 3};
// The sign is part of the value, so a row has to say "-3". A plain 3 would make it the same as
// `OlderDifference`.
inline constexpr Constant<int> YoungerDifference{"MatchingYoungerDifference", -3};
inline constexpr Constant<int64_t> OpenTaskId{"MatchingOpenTaskId", 10030012};
inline constexpr Constant<int> ProfileCacheTime{"MatchingProfileCacheTime", 60};
inline constexpr Constant<int> ConditionCacheTime{"MatchingConditionCacheTime", 10};
inline constexpr Constant<int> ParameterRedisStringCacheTime{"MatchingParameterRedisStringCacheTime", 60};
inline constexpr Constant<int> ActivePeriodDays{"MatchingActivePeriodDays", 3};
inline constexpr Constant<int> DormantStartDays{"MatchingDormantStartDays", 30};
inline constexpr Constant<int64_t> EmblemPromotionConditionId{"MatchingEmblemPromotionConditionId", 0};
// This key and the next carry no `Matching` prefix, unlike their neighbours. The key must equal
// the row's name, so adding the prefix here would miss an existing row and quietly fall back to
// the default.
inline constexpr Constant<int> IntervalDaysToShowEmblemPromotion{"IntervalDaysToShowEmblemPromotion", 5};
inline constexpr Constant<int> RequiredDaysOfMatchableToShowEmblemPromotion{
    "RequiredDaysOfMatchableToShowEmblemPromotion", 7};
// `Matching` belongs to the C++ name here, so key and name are the same and no second prefix is
// added.
inline constexpr Constant<int> MatchingDialogDisplayCountToShowEmblemPromotion{
    "MatchingDialogDisplayCountToShowEmblemPromotion", 2};
// In a condition any nonzero number counts as on, a negative one too.
inline constexpr Constant<int> IsEnabledNewUI{"MatchingIsEnabledNewUI", 0};
inline constexpr Constant<int> IsEnabledMessageReadCheck{"MatchingIsEnabledMessageReadCheck", 0};
// Minutes.
inline constexpr Constant<int> BoostTime{"MatchingBoostTime", 60};
inline constexpr Constant<int> BoostScore{"MatchingBoostScore", 250};
// Read as an `int`, while `EmblemPromotionConditionId` takes 64 bits, so an id stored here has to
// fit into 32 bits.
inline constexpr Constant<int> ReceivedPairOfferFilterEnabledConditionId{
    "MatchingReceivedPairOfferFilterEnabledConditionId", 87};
}  // namespace ConstMatching

namespace ConstPair {
inline constexpr Constant<int> DefaultFindCount{"PairDefaultFindCount", 10};
inline constexpr Constant<int> PairFindBaseUserCount{"PairFindBaseUserCount", 1000};
// Keep it at or above `DefaultFindCount`; the two come from separate rows, and nothing here
// compares them.
inline constexpr Constant<int> MaxFindCount{"PairMaxFindCount", 20};
inline constexpr Constant<int> PercentToUseNewLogic{"PairPercentToUseNewLogic", 0};
inline constexpr Constant<int> RestrictedNewPairCreationHours{"PairRestrictedNewPairCreationHours", 12};
inline constexpr Constant<int> ClosenessAdditionalPointAtTimelinePostMessage{
    "PairClosenessAdditionalPointAtTimelinePostMessage", 1};
// No `Pair` prefix in this key, nor in those of the three present grades below, though the keys
// around them have it. A row named with the prefix would not be found.
inline constexpr Constant<int> ClosenessAdditionalDailyCountAtTimelinePostMessage{
    "ClosenessAdditionalDailyCountAtTimelinePostMessage", 20};
inline constexpr Constant<int> ClosenessAdditionalPointAtPresentSendGrade1{
    "ClosenessAdditionalPointAtPresentSendGrade1", 10};
inline constexpr Constant<int> ClosenessAdditionalPointAtPresentSendGrade2{
    "ClosenessAdditionalPointAtPresentSendGrade2", 20};
// Also serves grades 4 and 5, so one row tunes three grades.
inline constexpr Constant<int> ClosenessAdditionalPointAtPresentSendGrade3{
    "ClosenessAdditionalPointAtPresentSendGrade3", 30};
inline constexpr Constant<int> ClosenessAdditionalPointAtTaskComplete{"PairClosenessAdditionalPointAtTaskComplete", 10};
// For scale, the default equals 200 completed tasks at 10 points.
inline constexpr Constant<int> ClosenessAdditionalPointAtCoupleAccept{"PairClosenessAdditionalPointAtCoupleAccept",
                                                                      2000};
// Buddies and couples share a default task, but each has its own row and can be opened separately.
inline constexpr Constant<int64_t> OfferableTaskIdOfBuddy{"PairOfferableTaskIdOfBuddy", 20040018};
inline constexpr Constant<int64_t> OfferableTaskIdOfCouple{"PairOfferableTaskIdOfCouple", 20040018};
inline constexpr Constant<int> DaysToIgnoreWithdrawPenalty{"PairDaysToIgnoreWithdrawPenalty", 3};
inline constexpr Constant<int> ExpireDaysToCheckLocation{"PairExpireDaysToCheckLocation", 0};
inline constexpr Constant<int64_t> TargetRegionStringProfileId{"PairTargetRegionStringProfileId", 3};
// 40,000 km, about twice the distance between opposite points on the globe.
inline constexpr Constant<int> MaxDistanceMeters{"PairMaxDistanceMeters", 40000000};
inline constexpr Constant<int> OfferGetLimit{"PairOfferGetLimit", 100};
inline constexpr Constant<int> OfferSuperGetLimit{"PairOfferSuperGetLimit", 100};
inline constexpr StringConstant IgnoreWithdrawPenaltyRewardItemList{"PairIgnoreWithdrawPenaltyRewardItemList", ""};
inline constexpr StringConstant IgnoreWithDrawPenaltyRewardItemDisplayMessage{
    "PairIgnoreWithDrawPenaltyRewardItemDisplayMessage", ""};

// By default grades 1 to 5 give 10, 20, 30, 30 and 30; anything else, such as 0 or 6, gives 0.
int ClosenessAdditionalPointAtPresentSend(int grade);
}  // namespace ConstPair

namespace ConstGps {
// A `double` for the caller but read as an `int`, so a row holds a whole number. The default takes
// the same way, from 100.0 to "100" and back; a fraction in it would be cut off, 99.5 to 99.
inline constexpr Constant<double, int> MaxSearchDistance{"GpsMaxSearchDistance", 100};
inline constexpr Constant<int> MaxFindSeconds{"GpsMaxFindSeconds", 20};
// Ten minutes.
inline constexpr Constant<int> MaxChallengeSeconds{"GpsMaxChallengeSeconds", 600};
// Without rows all four limits are 0, which makes the range a single point; set the four together.
inline constexpr Constant<float> MinLatitude{"GpsMinLatitude", 0};
inline constexpr Constant<float> MaxLatitude{"GpsMaxLatitude", 0};
// Beyond 128 degrees neighbouring floats lie about 0.000015 degrees apart, less than two metres on
// the ground.
inline constexpr Constant<float> MinLongitude{"GpsMinLongitude", 0};
inline constexpr Constant<float> MaxLongitude{"GpsMaxLongitude", 0};
}  // namespace ConstGps

namespace ConstGpsChallenge {
// 24 hours.
inline constexpr Constant<int> WaitTimeInSeconds{"GpsChallengeWaitTimeInSeconds", 86400};
}  // namespace ConstGpsChallenge

namespace ConstBuddy {
// Read as an `int` but handed out as 64 bits, so the caller's arithmetic is done in 64 bits as
// well: 30 days are 2592000000 milliseconds, more than an `int` holds.
inline constexpr Constant<int64_t, int> ApplyPeriodDays{"BuddyApplyPeriodDays", 3};
}  // namespace ConstBuddy

namespace ConstMatchingFilter {
// The lower and upper age limits have separate rows, so they can open at different levels.
inline constexpr Constant<int> RefineAgeLowerLimitOpenVipLevel{"MatchingFilterRefineAgeLowerLimitOpenVipLevel", 0};
inline constexpr Constant<int> RefineAgeUpperLimitOpenVipLevel{"MatchingFilterRefineAgeUpperLimitOpenVipLevel", 0};
inline constexpr Constant<int> RefineResidenceOpenVipLevel{"MatchingFilterRefineResidenceOpenVipLevel", 0};
}  // namespace ConstMatchingFilter

namespace ConstVip {
// A row whose text is not a whole number shows up as a `ConstError` when this is called, not at
// startup.
inline constexpr Constant<int> RequiredLevelToOpenAdditionalHeartplot{"VipRequiredLevelToOpenAdditionalHeartplot", 9};
}  // namespace ConstVip

}  // namespace velmora
