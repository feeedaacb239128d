// The tuning constants of events and contests.
#pragma once

#include "master/constants/const_manager.h"
#include "master/enums/item.h"

namespace velmora {

namespace ConstCollectionEvent {
// A constant holds just its key and default, fixed at compile time. The table is consulted when
// the constant is called, so declaring one costs no lookup and needs no loaded tables. The default
// here is ten minutes.
inline constexpr Constant<int> CacheChangeTermSeconds{"CollectionEventCacheChangeTermSeconds", 600};
inline constexpr Constant<int> TopRankingCount{"CollectionEventTopRankingCount", 100};
inline constexpr Constant<int> NearByLength{"CollectionEventNearByLength", 10};
// An `int`, not a `bool`: the caller gets the table's number unchanged, so a row of 2 arrives as 2
// and not as 1.
inline constexpr Constant<int> IsEnabledAutoRankingRefresh{"CollectionEventIsEnabledAutoRankingRefresh", 1};
inline constexpr Constant<int> DefaultGroupDivideNum{"CollectionEventDefaultGroupDivideNum", 50000};
// The four rarity coefficients from here to UR apply to harvests of at most six hours;
// `HarvestPointRarityCoefficient` chooses among them.
inline constexpr Constant<float> HarvestPointRarityCoefficientN{"CollectionEventHarvestPointRarityCoefficientN", 1};
inline constexpr Constant<float> HarvestPointRarityCoefficientR{"CollectionEventHarvestPointRarityCoefficientR", 1.2f};
inline constexpr Constant<float> HarvestPointRarityCoefficientSR{"CollectionEventHarvestPointRarityCoefficientSR",
                                                                 2.5f};
inline constexpr Constant<float> HarvestPointRarityCoefficientUR{"CollectionEventHarvestPointRarityCoefficientUR",
                                                                 3.4f};
// From here on the values for harvests above six hours. They have rows of their own, so tuning a
// short harvest leaves the long one as it was. By default R rises from 1.2 to 1.8, while SR falls
// from 2.5 to 2.3 and UR from 3.4 to 3.2.
inline constexpr Constant<float> HarvestPointRarityCoefficientOver6HoursN{
    "CollectionEventHarvestPointRarityCoefficientOver6HoursN", 1};
inline constexpr Constant<float> HarvestPointRarityCoefficientOver6HoursR{
    "CollectionEventHarvestPointRarityCoefficientOver6HoursR", 1.8f};
inline constexpr Constant<float> HarvestPointRarityCoefficientOver6HoursSR{
    "CollectionEventHarvestPointRarityCoefficientOver6HoursSR", 2.3f};
inline constexpr Constant<float> HarvestPointRarityCoefficientOver6HoursUR{
    "CollectionEventHarvestPointRarityCoefficientOver6HoursUR", 3.2f};
// The quality defaults for up to six hours climb from 1 for C to 1.15 for SS, a much narrower
// spread than the 1 to 3.4 of the rarities.
inline constexpr Constant<float> HarvestPointQualityCoefficientC{"CollectionEventHarvestPointQualityCoefficientC", 1};
inline constexpr Constant<float> HarvestPointQualityCoefficientB{"CollectionEventHarvestPointQualityCoefficientB",
                                                                 1.02f};
inline constexpr Constant<float> HarvestPointQualityCoefficientA{"CollectionEventHarvestPointQualityCoefficientA",
                                                                 1.05f};
inline constexpr Constant<float> HarvestPointQualityCoefficientS{"CollectionEventHarvestPointQualityCoefficientS",
                                                                 1.09f};
inline constexpr Constant<float> HarvestPointQualityCoefficientSS{"CollectionEventHarvestPointQualityCoefficientSS",
                                                                  1.15f};
// Above six hours the quality defaults lie closer together still, from 1 for C to 1.1 for SS.
inline constexpr Constant<float> HarvestPointQualityCoefficientOver6HoursC{
    "CollectionEventHarvestPointQualityCoefficientOver6HoursC", 1};
inline constexpr Constant<float> HarvestPointQualityCoefficientOver6HoursB{
    "CollectionEventHarvestPointQualityCoefficientOver6HoursB", 1.01f};
inline constexpr Constant<float> HarvestPointQualityCoefficientOver6HoursA{
    "CollectionEventHarvestPointQualityCoefficientOver6HoursA", 1.03f};
inline constexpr Constant<float> HarvestPointQualityCoefficientOver6HoursS{
    "CollectionEventHarvestPointQualityCoefficientOver6HoursS", 1.06f};
inline constexpr Constant<float> HarvestPointQualityCoefficientOver6HoursSS{
    "CollectionEventHarvestPointQualityCoefficientOver6HoursSS", 1.1f};
// A default of 0 is still a default: without a row the read gives 0 and does not throw
// `ConstError`.
inline constexpr Constant<int> HarvestPointCropNumCap{"CollectionEventHarvestPointCropNumCap", 0};
// Write the row with a decimal point. Commas are dropped before a float is parsed, so "0,5" would
// turn into "05" and read as 5.
inline constexpr Constant<float> HarvestPointCropNumCapConversionRate{
    "CollectionEventHarvestPointCropNumCapConversionRate", 0};
inline constexpr Constant<int> HarvestPointCropNumGraduatedCap{"CollectionEventHarvestPointCropNumGraduatedCap", 0};
// Handed out as raw text for the caller to split. Commas stay in it, unlike in a
// `Constant<float>`, and a malformed entry raises no error at this point.
inline constexpr StringConstant HarvestPointCropNumGraduatedCapConversionRateList{
    "CollectionEventHarvestPointCropNumGraduatedCapConversionRateList", "1.0"};
// The default lies just below the 32-bit limit of 2147483647; the 64-bit type lets a row go above
// it.
inline constexpr Constant<int64_t> HarvestPointTotalMax{"CollectionEventHarvestPointTotalMax", 2100000000};
inline constexpr Constant<int64_t> OpenTaskId{"CollectionEventOpenTaskId", 10050016};
inline constexpr Constant<int> EnableLimitedOpen{"CollectionEventEnableLimitedOpen", 0};
inline constexpr StringConstant LimitedOpenUserIds{"CollectionEventLimitedOpenUserIds", ""};
// 0 without a row, and dividing an integer by 0 is undefined, so test the value before using it as
// a divisor.
inline constexpr Constant<int> LimitedOpenUnitDenominator{"CollectionEventLimitedOpenUnitDenominator", 0};
inline constexpr Constant<int> IsEnabledFormationDateCheck{"CollectionEventIsEnabledFormationDateCheck", 0};
inline constexpr Constant<int> IsEnabledDummyUserOnEmptyRanking{"CollectionEventIsEnabledDummyUserOnEmptyRanking", 1};
inline constexpr Constant<int> IsEnabledUserAnonymization{"CollectionEventIsEnabledUserAnonymization", 1};
// One string, not a list: the caller has to split it at the commas.
inline constexpr StringConstant DummyUserIdList{"CollectionEventDummyUserIdList", "1000,1001,1002"};

// Pass the duration in seconds. The result is read from the tuning constants at each call, so it
// can change after `ConstManager::ClearCache()`.
float HarvestPointRarityCoefficient(RarityType rarity, int harvestDuration);
float HarvestPointQualityCoefficient(QualityType quality, int harvestDuration);
}  // namespace ConstCollectionEvent

namespace ConstRushEvent {
// Half an hour.
inline constexpr Constant<int> GroupMemberSelectableTimeDifferenceSeconds{
    "RushEventGroupMemberSelectableTimeDifferenceSeconds", 1800};
// The switch travels as a whole number: `true` becomes "1", is parsed as an `int` and cast back. A
// row therefore holds a number, and any nonzero one reads as on.
inline constexpr Constant<bool, int> IsAddPointOnQuestCompletion{"RushEventIsAddPointOnQuestCompletion", true};
inline constexpr Constant<bool, int> IsAlwaysRecalculatePoint{"RushEventIsAlwaysRecalculatePoint", true};
// Comma-separated; empty admits everyone.
inline constexpr StringConstant LimitedOpenUserIds{"RushEventLimitedOpenUserIds", ""};
inline constexpr Constant<int64_t> OpenTaskId{"RushEventOpenTaskId", 0};
}  // namespace ConstRushEvent

namespace ConstFashionContest {
inline constexpr Constant<int> EachBrandPartsWeight{"FashionContestEachBrandPartsWeight", 10};
inline constexpr Constant<int> AvatarAggregatePeriodDays{"FashionContestAvatarAggregatePeriodDays", 7};
inline constexpr Constant<int> BoostHours{"FashionContestBoostHours", 1};
inline constexpr Constant<int> ExtractCandidateCount{"FashionContestExtractCandidateCount", 2};
inline constexpr Constant<int> MaxRankingCount{"FashionContestMaxRankingCount", 100};
// Also opens the vote event.
inline constexpr Constant<int> OpenTaskId{"FashionContestOpenTaskId", 10030012};
inline constexpr Constant<float> MaxDisplayContributionRate{"FashionContestMaxDisplayContributionRate", 1};
inline constexpr Constant<int> DisplayNumToIgnoreDisplayContributionRate{
    "FashionContestDisplayNumToIgnoreDisplayContributionRate", 10};
// The three profile ids are not consecutive by default (8, 11, 12), so one cannot be computed from
// another.
inline constexpr Constant<int64_t> FirstProfileId{"FashionContestFirstProfileId", 8};
inline constexpr Constant<int64_t> SecondProfileId{"FashionContestSecondProfileId", 11};
inline constexpr Constant<int64_t> ThirdProfileId{"FashionContestThirdProfileId", 12};
inline constexpr Constant<int> SinglePickUpCount{"FashionContestSinglePickUpCount", 3};
inline constexpr Constant<int> PairPickUpCount{"FashionContestPairPickUpCount", 2};
}  // namespace ConstFashionContest

namespace ConstOshamas {
// An `int`, unlike the `bool` switches further down in this group, so the caller sees the stored
// number itself.
inline constexpr Constant<int> IsEnabled{"OshamasIsEnabled", 0};
inline constexpr Constant<int> IsVisibleHomeWinRate{"OshamasIsVisibleHomeWinRate", 1};
inline constexpr Constant<int> IsVisibleVotedResultWinRate{"OshamasIsVisibleVotedResultWinRate", 1};
// Starts at the same ten minutes as the collection event's term, but under its own key, so the two
// can be tuned apart.
inline constexpr Constant<int> CacheChangeTermSeconds{"OshamasCacheChangeTermSeconds", 600};
inline constexpr Constant<int> TopRankingCount{"OshamasTopRankingCount", 100};
inline constexpr Constant<int> VotedResultHistoryGetCount{"OshamasVotedResultHistoryGetCount", 100};
// The second template argument sends the read through `ConstValueAsInt`; without it a `bool` would
// take the 64-bit read, the last branch of `Constant`.
inline constexpr Constant<bool, int> IsExpiredVoteTicketDaily{"OshamasIsExpiredVoteTicketDaily", false};
// `BoostEffectTicketPoint` maps the three ticket types to this and the next two constants, by
// default 5, 10 and 15.
inline constexpr Constant<int> BoostEffectTicket1Point{"OshamasBoostEffectTicket1Point", 5};
inline constexpr Constant<int> BoostEffectTicket2Point{"OshamasBoostEffectTicket2Point", 10};
inline constexpr Constant<int> BoostEffectTicket3Point{"OshamasBoostEffectTicket3Point", 15};
// The second and third tickets give 10 activations each by default, so the third gains on the
// second through its points alone.
inline constexpr Constant<int> BoostEffectTicket1ActivationCount{"OshamasBoostEffectTicket1ActivationCount", 5};
inline constexpr Constant<int> BoostEffectTicket2ActivationCount{"OshamasBoostEffectTicket2ActivationCount", 10};
inline constexpr Constant<int> BoostEffectTicket3ActivationCount{"OshamasBoostEffectTicket3ActivationCount", 10};
// For scale, the default counts of 20 first tickets, or of 10 second or third ones, add up to this
// number.
inline constexpr Constant<int> BoostEffectActivationCapacity{"OshamasBoostEffectActivationCapacity", 100};
inline constexpr Constant<float> MaxDisplayContributionRate{"OshamasMaxDisplayContributionRate", 1};
inline constexpr Constant<int> DisplayNumToIgnoreDisplayContributionRate{
    "OshamasDisplayNumToIgnoreDisplayContributionRate", 10};
inline constexpr Constant<int> RequiredOrbChangeAvatar{"OshamasRequiredOrbChangeAvatar", 1000};
inline constexpr Constant<int> RequiredOrbDelayEntry{"OshamasRequiredOrbDelayEntry", 0};
inline constexpr Constant<bool, int> IsEnabledExtractSameGroupCandidate{"OshamasIsEnabledExtractSameGroupCandidate",
                                                                        false};
inline constexpr Constant<bool, int> IsEnabledEntryAfterStartDate{"OshamasIsEnabledEntryAfterStartDate", false};
inline constexpr Constant<bool, int> IsEnabledExtractSameGenderCandidate{"OshamasIsEnabledExtractSameGenderCandidate",
                                                                         false};

// Accepts any property type and gives 0 for one that is not a boost ticket. A ticket whose row
// says 0 looks the same to the caller.
int BoostEffectActivationCount(PropertyType ticket);
// Points and activation counts come from separate rows; by default the third ticket has 15 points
// and 10 activations.
int BoostEffectTicketPoint(PropertyType ticket);
}  // namespace ConstOshamas

namespace ConstLuskenCollaboration {
// The C++ name starts with a small letter but the key does not. Lookup goes by the key alone, and
// the cache tells capitals from small letters.
inline constexpr Constant<int> expireDateRoundUpSeconds{"LuskenCollaborationExpireDateRoundUpSeconds", 1};
inline constexpr Constant<int64_t> OpenTaskId{"LuskenCollaborationOpenTaskId", 10010005};
inline constexpr Constant<int64_t> ActiveOptimizationConditionId{"LuskenCollaborationActiveOptimizationConditionId", 0};
inline constexpr Constant<int64_t> InitialLuskenCollaborationId{"LuskenCollaborationInitialLuskenCollaborationId", 2};
}  // namespace ConstLuskenCollaboration

namespace ConstChargeBonus {
// Several groups have an `OpenTaskId`. The namespaces part them in C++, but the cache is shared,
// so it is the prefix in the key that keeps their values apart.
inline constexpr Constant<int64_t> OpenTaskId{"ChargeBonusOpenTaskId", 0};
}  // namespace ConstChargeBonus

}  // namespace velmora
