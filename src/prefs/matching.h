// What the matching and withdrawal flows remember.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Matching {

// Gardens for which the player chose not to be asked again.
inline constexpr IdListKey PairWithdrawConfirmDialogSkipUserGardenIdList{
    "matching/pairWithdrawConfirmDialogSkipUserGardenIdList"};
inline constexpr IdListKey ShadowbanWithdrawConfirmDialogSkipUserGardenIdList{
    "matching/shadowbanWithdrawConfirmDialogSkipUserGardenIdList"};
constexpr DateKey LastPairWithdrawConfirmDateTime(int64_t userGardenId) {
  return {{"matching/lastPairWithdrawConfirmDateTime_{}", userGardenId}};
}
// Until when leaving that partner carries no penalty.
constexpr DateKey ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(int64_t userId) {
  return {{"matching/shadowbanWithdrawConfirmIgnorePenaltyExpireDate_{}", userId}};
}

// Since when the player can be matched.
inline constexpr DateKey MatchableReferenceDate{"matching/matchableReferenceDate"};
inline constexpr IntKey MatchingDialogDisplayCount{"matching/matchingDialogDisplayCount"};
inline constexpr DateKey EmblemPromotionDialogLastDisplayTime{"matching/emblemPromotionDialogLastDisplayTime"};
inline constexpr IdListKey ChatRestrictionAppliedUserIdList{"matching/chatRestrictionAppliedUserIdList"};

}  // namespace velmora::LocalPrefsUtil::Matching
