/*
 * Tests a player against a condition row by joining groups of criteria, where a criterion the row
 * leaves unset passes. The row's own criteria must hold, and then at least one of its alternatives
 * if it lists any. Alternatives take a path of their own that does not recurse, so rows that name
 * each other cannot loop. The reasons against a new match are ranked here too, and one criterion
 * of the row draws on that ranking.
 */
#include "rules/condition.h"

#include <algorithm>

#include "master/master_record.h"
#include "master/tables/condition.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "rules/item.h"

namespace velmora::ConditionUtil {

namespace {

// A limit below 1 is not set.
bool AtLeast(int value, int limit) { return limit < 1 || value >= limit; }
bool AtMost(int value, int limit) { return limit < 1 || value <= limit; }
// A limit of 0 means unset, so a row cannot ask for a value of exactly 0: Exactly(5, 0) holds,
// while Exactly(5, 3) does not.
bool Exactly(int value, int limit) { return limit < 1 || value == limit; }
bool Below(int value, int limit) { return limit < 1 || value < limit; }

// Both arguments are computed before the call, so this does not spare the work of a test that is
// not required.
bool Implies(bool isRequired, bool isMet) { return !isRequired || isMet; }

bool MeetsRegistration(const PlayerState& player, const ConditionMB& row) {
  const DateTime registered = player.data.user.value_or(UserInfo{}).registerTime;
  // The upper column is the least age of the account and the lower one the greatest. With 24 and
  // 72 the row holds from 24 to 72 hours after registration, both ends included. For the two dates
  // below it is the other way round: upper is the latest registration, lower the earliest.
  const int minHours = row.upperLimitHoursFromUserRegist;
  const int maxHours = row.lowerLimitHoursFromUserRegist;
  return Implies(minHours > 0, registered.AddHours(minHours) <= player.now) &&
         Implies(maxHours > 0, registered.AddHours(maxHours) >= player.now) &&
         Implies(DateTimeUtil::IsSet(row.upperLimitRegisterDate), registered <= row.upperLimitRegisterDate) &&
         Implies(DateTimeUtil::IsSet(row.lowerLimitRegisterDate), registered >= row.lowerLimitRegisterDate);
}

// Flags that exclude each other are not reconciled: a row that asks for both odd and even ids, or
// for both domestic and foreign players, holds for nobody. A country id of 0 counts as domestic.
bool MeetsIdentity(const PlayerState& player, const ConditionMB& row) {
  const UserDetailInfo& detail = player.data.userDetail.value_or(UserDetailInfo{});
  const bool isOdd = (player.data.user.value_or(UserInfo{}).id & 1) != 0;
  const bool isForeign = detail.countryId > 0;
  return Implies(row.isOddUserId, isOdd) && Implies(row.isEvenUserId, !isOdd) && Implies(row.isDomestic, !isForeign) &&
         Implies(row.isForeign, isForeign) &&
         Implies(row.genderType != GenderType::None, detail.gender == row.genderType);
}

// The match test uses a plain short circuit instead of Implies, so its chain of garden checks runs
// only for rows that ask for it.
bool MeetsPartners(const PlayerState& player, const ConditionMB& row) {
  return Implies(row.hasPair, GardenUtil::HasPair(player.data)) &&
         Implies(row.hasCouple, GardenUtil::FindCoupleGarden(player.data) != nullptr) &&
         (!row.canMatching || CanMatching(player.data, player.now));
}

bool MeetsTutorials(const PlayerState& player, const ConditionMB& row) {
  // A tutorial counts as played once the main progress has reached its number, or when it was
  // played on its own as a spot tutorial.
  const auto isPlayed = [&](int number) {
    const auto category = static_cast<TutorialCategoryType>(number);
    return player.playedTutorial >= category || player.hasPlayedSpotTutorial(category);
  };
  const int reached = static_cast<int>(player.playedTutorial);
  // The lower limit is the furthest progress allowed and the upper limit the least: with 50 and
  // 20, progress from 20 to 50 passes. The all-lists hold by themselves when empty, but the
  // any-lists would fail, which is why those two test for empty first.
  return AtMost(reached, row.lowerLimitTutorialNumber) && AtLeast(reached, row.upperLimitTutorialNumber) &&
         std::ranges::all_of(row.playedAllTutorialNumberList, isPlayed) &&
         std::ranges::none_of(row.unplayedAllTutorialNumberList, isPlayed) &&
         (row.playedAnyTutorialNumberList.empty() || std::ranges::any_of(row.playedAnyTutorialNumberList, isPlayed)) &&
         (row.unplayedAnyTutorialNumberList.empty() ||
          !std::ranges::all_of(row.unplayedAnyTutorialNumberList, isPlayed));
}

// For VIP and user levels the upper column is an inclusive minimum and the lower one an exclusive
// maximum: with upperVipRank 3 and lowerVipRank 6, levels 3, 4 and 5 pass. The battle score
// differs in that its maximum is itself allowed.
bool MeetsLevels(const PlayerState& player, const ConditionMB& row) {
  const UserDetailInfo& detail = player.data.userDetail.value_or(UserDetailInfo{});
  return AtLeast(detail.vipLevel, row.upperVipRank) && Exactly(detail.vipLevel, row.justVipRank) &&
         Below(detail.vipLevel, row.lowerVipRank) && Exactly(detail.emblemLevel, row.justEmblemLevel) &&
         AtLeast(detail.level, row.upperUserLevel) && Exactly(detail.level, row.justUserLevel) &&
         Below(detail.level, row.lowerUserLevel) &&
         AtMost(player.maxProgressScore, row.lowerLimitBattleStageProgressScore) &&
         AtLeast(player.maxProgressScore, row.upperLimitBattleStageProgressScore);
}

bool MeetsOwnCriteria(const PlayerState& player, const ConditionMB& row) {
  return DateTimeUtil::IsInSession(row.startDate, row.endDate, player.now) && MeetsRegistration(player, row) &&
         MeetsIdentity(player, row) && MeetsPartners(player, row) && MeetsTutorials(player, row) &&
         MeetsLevels(player, row) && ItemUtil::HasProperty(player.data, row.allAchievementPackPropertyTypeList, true);
}

// Alternatives are one level deep: one that lists its own never holds.
bool MeetsAlternative(const PlayerState& player, int64_t conditionId) {
  // An id below 1 inside a list of alternatives holds as well, and so satisfies the whole list.
  if (conditionId < 1) return true;
  const ConditionMB* row = GetMasterOf<ConditionMB>().Get(conditionId);
  return row && row->orConditionIdList.empty() && MeetsOwnCriteria(player, *row);
}

}  // namespace

bool ValidateUserCondition(const PlayerState& player, int64_t conditionId) {
  if (conditionId < 1) return true;
  const ConditionMB* row = GetMasterOf<ConditionMB>().Get(conditionId);
  return row && ValidateUserCondition(player, *row);
}

bool ValidateUserCondition(const PlayerState& player, const ConditionMB& condition) {
  const auto holds = [&](int64_t alternativeId) { return MeetsAlternative(player, alternativeId); };
  return MeetsOwnCriteria(player, condition) &&
         (condition.orConditionIdList.empty() || std::ranges::any_of(condition.orConditionIdList, holds));
}

bool ValidateUpperVipRankCondition(const UserDataInfo& data, int64_t conditionId) {
  if (conditionId < 1) return true;
  const ConditionMB* row = GetMasterOf<ConditionMB>().Get(conditionId);
  // An id without a row fails here too, while a row that leaves upperVipRank unset passes at any
  // level.
  return row && AtLeast(data.userDetail.value_or(UserDetailInfo{}).vipLevel, row->upperVipRank);
}

// The order decides which reason is reported when several apply: a user with a couple garden and
// no blank heartplot gets HasCouple. Exclusive mode comes last, so it shows up only for a user who
// could otherwise be matched.
MatchingStatus GetMatchingStatus(const UserDataInfo& data, DateTime now) {
  if (!UserDetailExtends::CanMatching(data.userDetail.value_or(UserDetailInfo{}))) return MatchingStatus::Underage;
  if (GardenUtil::FindCoupleGarden(data)) return MatchingStatus::HasCouple;
  if (!GardenUtil::ExistsBlankHeartplot(data, now)) return MatchingStatus::NoBlankHeartplot;
  return data.userOptionSettings.value_or(UserOptionSettingsInfo{}).enableExclusiveMode ? MatchingStatus::ExclusiveMode
                                                                                        : MatchingStatus::Available;
}

bool CanMatching(const UserDataInfo& data, DateTime now) {
  return GetMatchingStatus(data, now) == MatchingStatus::Available;
}

}  // namespace velmora::ConditionUtil
