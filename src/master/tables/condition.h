// The master table of reusable tests of a user's state, which other tables name by `conditionId`.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"
#include "master/enums/user.h"
#include "master/master_entry.h"

namespace velmora {

// A criterion that is 0, false, empty or not after the epoch is not set. An "upper" value is a floor that the user must
// reach, a "lower" value a ceiling to stay under.
struct ConditionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/condition"};

  int64_t id = 0;
  int32_t upperLimitHoursFromUserRegist = 0;
  int32_t lowerLimitHoursFromUserRegist = 0;
  int32_t upperLimitDaysFromLastLogin = 0;
  int32_t lowerLimitDaysFromLastLogin = 0;
  bool hasPair = false;
  bool hasCouple = false;
  int32_t lowerLimitTutorialNumber = 0;
  int32_t upperLimitTutorialNumber = 0;
  std::vector<int32_t> playedAllTutorialNumberList;
  std::vector<int32_t> unplayedAllTutorialNumberList;
  std::vector<int32_t> playedAnyTutorialNumberList;
  std::vector<int32_t> unplayedAnyTutorialNumberList;
  int32_t upperVipRank = 0;
  int32_t justVipRank = 0;
  int32_t lowerVipRank = 0;
  bool canMatching = false;
  int32_t justEmblemLevel = 0;
  int32_t lowerMatchingCardProperty = 0;
  bool isOddUserId = false;
  bool isEvenUserId = false;
  DateTime upperLimitRegisterDate;
  DateTime lowerLimitRegisterDate;
  bool isDomestic = false;
  bool isForeign = false;
  GenderType genderType{};
  std::vector<int32_t> orConditionIdList;
  DateTime startDate;
  DateTime endDate;
  int32_t upperUserLevel = 0;
  int32_t justUserLevel = 0;
  int32_t lowerUserLevel = 0;
  int32_t lowerLimitBattleStageProgressScore = 0;
  int32_t upperLimitBattleStageProgressScore = 0;
  std::vector<PropertyType> allAchievementPackPropertyTypeList;
  VELMORA_FIELDS(id, upperLimitHoursFromUserRegist, lowerLimitHoursFromUserRegist, upperLimitDaysFromLastLogin,
                 lowerLimitDaysFromLastLogin, hasPair, hasCouple, lowerLimitTutorialNumber, upperLimitTutorialNumber,
                 playedAllTutorialNumberList, unplayedAllTutorialNumberList, playedAnyTutorialNumberList,
                 unplayedAnyTutorialNumberList, upperVipRank, justVipRank, lowerVipRank, canMatching, justEmblemLevel,
                 lowerMatchingCardProperty, isOddUserId, isEvenUserId, upperLimitRegisterDate, lowerLimitRegisterDate,
                 isDomestic, isForeign, genderType, orConditionIdList, startDate, endDate, upperUserLevel,
                 justUserLevel, lowerUserLevel, lowerLimitBattleStageProgressScore, upperLimitBattleStageProgressScore,
                 allAchievementPackPropertyTypeList)
};

}  // namespace velmora
